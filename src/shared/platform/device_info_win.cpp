#include <QtGlobal>

#ifdef Q_OS_WIN

#include "device_info.h"

#include <QCoroProcess>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <windows.h>

namespace {

// Full path of getmac.exe in the system folder, so that no program of the same
// name in the working folder or on PATH runs instead.
QString getmacPath()
{
    wchar_t dir[MAX_PATH];
    const UINT len = GetSystemDirectoryW(dir, MAX_PATH);
    if (len == 0 || len >= MAX_PATH)
        return {};
    return QDir(QString::fromWCharArray(dir, int(len))).filePath(QStringLiteral("getmac.exe"));
}

class WindowsDeviceInfo final : public DeviceInfoSource
{
public:
    QCoro::Task<QString> adapterMacAddress() override
    {
        const QString program = getmacPath();
        if (program.isEmpty())
            co_return QString();
        // No arguments and no shell: nothing from outside reaches the command line.
        QProcess process;
        process.setProgram(program);
        process.setArguments({});
        process.start(QIODevice::ReadOnly);
        const bool started = co_await qCoro(process).waitForStarted();
        if (!started)
            co_return QString();
        co_await qCoro(process).waitForFinished(std::chrono::seconds(30));
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
            co_return QString();
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            co_return QString();
        co_return parseGetmacOutput(QString::fromLocal8Bit(process.readAllStandardOutput()));
    }

    QString machineIdentifier() override
    {
        const QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\SQMClient"),
                            QSettings::Registry64Format);
        return key.value(QStringLiteral("MachineId")).toString();
    }
};

} // namespace

std::shared_ptr<DeviceInfoSource> DeviceInfoSource::platform()
{
    return std::make_shared<WindowsDeviceInfo>();
}

#endif
