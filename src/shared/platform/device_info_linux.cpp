/*
 * Finds a MAC address in Qt's interface list and reads the machine identifier from a file. The
 * adapter coroutine awaits nothing, so its result is ready when the call returns.
 */
#include <QtGlobal>

#ifndef Q_OS_WIN

#include "device_info.h"

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>

namespace {

class LinuxDeviceInfo final : public DeviceInfoSource
{
public:
    QCoro::Task<QString> adapterMacAddress() override
    {
        static const QRegularExpression mac(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : interfaces) {
            const auto flags = iface.flags();
            if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
                || flags.testFlag(QNetworkInterface::IsLoopBack))
                continue;
            const QString address = iface.hardwareAddress();
            // Six hex pairs are required, so an empty or longer hardware address is skipped, as is
            // the all-zero one.
            if (!mac.match(address).hasMatch() || address == u"00:00:00:00:00:00")
                continue;
            // The first match in list order wins, in upper case.
            co_return address.toUpper();
        }
        co_return QString();
    }

    QString machineIdentifier() override
    {
        QFile file(QStringLiteral("/etc/machine-id"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Reads at most 256 bytes; trimming drops the trailing newline.
        return QString::fromUtf8(file.read(256)).trimmed();
    }
};

} // namespace

std::shared_ptr<DeviceInfoSource> DeviceInfoSource::platform()
{
    return std::make_shared<LinuxDeviceInfo>();
}

#endif
