/*
 * Tests how the device identifier is found: first the text parser parseGetmacOutput() alone, then
 * DeviceIdentity::getDeviceId() with a fake system source and a real StorageRepository in a
 * temporary folder. The expected order is stored identifier, adapter address, machine identifier
 * without its braces, and the result must end up both in AppGlobals and in storage. AppGlobals is
 * shared by the whole process, while folder, storage and source are made anew for each run. The
 * last test asks the real platform source and checks only the form of its answers, as they depend
 * on the machine.
 */
#include <QCoroTask>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "repositories/storage/storage_repository.h"
#include "repositories/util/device_identity.h"
#include "shared/platform/device_info.h"
#include "shared/utils/app_globals.h"
#include "repositories/storage/storage_keys.h"

namespace {

// Stands in for the operating system: fixed answers, and a count of how often
// it was asked.
class FixedDeviceInfo final : public DeviceInfoSource
{
public:
    // An empty text plays the part of a system that has no such value.
    FixedDeviceInfo(QString mac, QString machineId) : m_mac(std::move(mac)), m_machineId(std::move(machineId)) {}
    QCoro::Task<QString> adapterMacAddress() override
    {
        ++asked;
        co_return m_mac;
    }
    QString machineIdentifier() override
    {
        ++asked;
        return m_machineId;
    }
    // Both questions raise the same counter, so zero proves that neither the address nor the
    // machine identifier was asked for.
    int asked = 0;

private:
    QString m_mac;
    QString m_machineId;
};

// The blank line, the titles and the rule of "=" signs come before the adapters, so the scan has
// to pass them without taking them for an address or stopping there.
const QString kHeader =
    QStringLiteral("\r\nPhysical Address    Transport Name\r\n"
                   "=================== ==========================================================\r\n");

} // namespace

class TestDeviceIdentity : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseGetmac_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one connected adapter, three spaces")
            << kHeader + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1B2C3D4E-0000-1111-2222-333344445555}\r\n"
            << "00:1A:2B:3C:4D:5E";
        QTest::newRow("media disconnected is skipped") << kHeader + "00-1A-2B-3C-4D-5E   Media disconnected\r\n"
                                                       << "";
        QTest::newRow("media disconnected in any letter case") << kHeader
                                                                      + "AA-BB-CC-DD-EE-01   \\Device\\Tcpip_{A}\r\n"
                                                                        "AA-BB-CC-DD-EE-02   MEDIA DISCONNECTED\r\n"
                                                                        "AA-BB-CC-DD-EE-03   Media Disconnected\r\n"
                                                               << "AA:BB:CC:DD:EE:01";
        // The addresses differ only in the last byte, so the result shows which line was taken.
        QTest::newRow("two connected: the later wins") << kHeader
                                                              + "AA-BB-CC-DD-EE-01   \\Device\\Tcpip_{A}\r\n"
                                                                "AA-BB-CC-DD-EE-02   \\Device\\Tcpip_{B}\r\n"
                                                       << "AA:BB:CC:DD:EE:02";
        // Both extra lines have a second column but no address in the first. They must not replace
        // the address already found.
        QTest::newRow("disabled and absent adapters are skipped")
            << kHeader
                   + "AA-BB-CC-DD-EE-01   \\Device\\Tcpip_{A}\r\n"
                     "N/A                 Hardware not present\r\n"
                     "Disabled            Disconnected\r\n"
            << "AA:BB:CC:DD:EE:01";
        QTest::newRow("four spaces give an empty transport part that counts")
            << QStringLiteral("AA-BB-CC-DD-EE-01    \\Device\\Tcpip_{A}") << "AA:BB:CC:DD:EE:01";
        // By the rule that the later wins, the third line would give ...:03. The second line has
        // no second column and stops the scan, so ...:01 stays.
        QTest::newRow("address without transport ends the scan") << kHeader
                                                                        + "AA-BB-CC-DD-EE-01   \\Device\\Tcpip_{A}\r\n"
                                                                          "AA-BB-CC-DD-EE-02\r\n"
                                                                          "AA-BB-CC-DD-EE-03   \\Device\\Tcpip_{C}\r\n"
                                                                 << "AA:BB:CC:DD:EE:01";
        // The second line alone would be accepted. The empty result shows that the scan stopped at
        // the first line instead of skipping it.
        QTest::newRow("single space is no column break: the scan ends")
            << QStringLiteral("AA-BB-CC-DD-EE-01 \\Device\\Tcpip_{A}\nAA-BB-CC-DD-EE-02   \\Device\\Tcpip_{B}") << "";
        QTest::newRow("leading white space is trimmed")
            << QStringLiteral("\t  AA-BB-CC-DD-EE-01   \\Device\\Tcpip_{A}  \n") << "AA:BB:CC:DD:EE:01";
        QTest::newRow("Unix line ends") << QStringLiteral("AA-BB-CC-DD-EE-07   x\n") << "AA:BB:CC:DD:EE:07";
        QTest::newRow("header only") << kHeader << "";
        QTest::newRow("empty output") << QString() << "";
    }

    void parseGetmac()
    {
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QCOMPARE(parseGetmacOutput(output), expected);
    }

    // An empty "stored", "mac" or "machineId" means that this source has nothing to give.
    // "systemAsked" tells whether the fake source may be touched at all.
    void getDeviceId_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("machineId");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("systemAsked");

        QTest::newRow("stored id first, system not asked") << "11:22:33:44:55:66"
                                                           << "AA:BB:CC:DD:EE:FF"
                                                           << "{X}" << true << "11:22:33:44:55:66" << false;
        QTest::newRow("adapter address") << ""
                                         << "AA:BB:CC:DD:EE:FF"
                                         << "{X}" << true << "AA:BB:CC:DD:EE:FF" << true;
        QTest::newRow("machine id without braces")
            << ""
            << ""
            << "{4C4C4544-0042-3510-8052-B4C04F4E4E32}" << true << "4C4C4544-0042-3510-8052-B4C04F4E4E32" << true;
        QTest::newRow("nothing from the system") << ""
                                                 << ""
                                                 << "" << false << "" << true;
        // The answer is not empty until its braces are removed, so the check for an empty
        // identifier has to come after that step. Otherwise an empty identifier would count as
        // success.
        QTest::newRow("only braces from the system") << ""
                                                     << ""
                                                     << "{}" << false << "" << true;
    }

    void getDeviceId()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mac);
        QFETCH(QString, machineId);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        QFETCH(bool, systemAsked);

        // A new folder for each row keeps an identifier saved by one row from being found as the
        // stored one in the next.
        QTemporaryDir dir;
        StorageRepository storage;
        storage.setStoragePath(dir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        // With an empty column the key is not written at all, as on a first start.
        if (!stored.isEmpty())
            storage.saveCoreData(StorageKeys::DEVICE_ID, stored);
        // The singleton outlives the row. Without this, an identifier left by an earlier row could
        // hide that getDeviceId() set nothing.
        AppGlobals::instance().deviceId.clear();

        // The test keeps its own reference, because the counter is read after the call.
        auto source = std::make_shared<FixedDeviceInfo>(mac, machineId);
        QCOMPARE(QCoro::waitFor(DeviceIdentity::getDeviceId(&storage, source)), result);
        QCOMPARE(AppGlobals::instance().deviceId, expected);
        // An identifier taken from the system must also have been saved; in the failing rows
        // nothing may be stored.
        QCOMPARE(storage.getCoreData(StorageKeys::DEVICE_ID), expected);
        QCOMPARE(source->asked > 0, systemAsked);
    }

    // The identifier must not change when the hardware does. An adapter address normally comes
    // before the machine identifier, yet "ID-1" from the first call has to win over both values of
    // the second source.
    void identifierKeptOnceStored()
    {
        QTemporaryDir dir;
        StorageRepository storage;
        storage.setStoragePath(dir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));

        // First start on a machine without adapters, then an adapter appears.
        QVERIFY(QCoro::waitFor(DeviceIdentity::getDeviceId(&storage, std::make_shared<FixedDeviceInfo>("", "{ID-1}"))));
        auto later = std::make_shared<FixedDeviceInfo>("AA:BB:CC:DD:EE:FF", "{ID-2}");
        QVERIFY(QCoro::waitFor(DeviceIdentity::getDeviceId(&storage, later)));
        QCOMPARE(AppGlobals::instance().deviceId, QStringLiteral("ID-1"));
        QCOMPARE(later->asked, 0);
    }

    // Runs against the real machine. No adapter address is a valid answer, since a build machine
    // may have no connected adapter.
    void platformSource()
    {
        auto source = DeviceInfoSource::platform();
        const QString mac = QCoro::waitFor(source->adapterMacAddress());
        if (!mac.isEmpty()) {
            QVERIFY2(QRegularExpression("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$").match(mac).hasMatch(), qPrintable(mac));
            // The pattern above accepts an address of zeros, so it is ruled out separately.
            QVERIFY(mac != u"00:00:00:00:00:00");
        }
#ifndef Q_OS_WIN
        // Outside Windows the identifier must equal this file's text without the line end, or be
        // empty where the file cannot be opened.
        QFile file("/etc/machine-id");
        if (file.open(QIODevice::ReadOnly))
            QCOMPARE(source->machineIdentifier(), QString::fromUtf8(file.readAll()).trimmed());
        else
            QVERIFY(source->machineIdentifier().isEmpty());
#endif
    }
};

// No window system is needed, but the application object is, because QCoro::waitFor() runs an
// event loop.
QTEST_GUILESS_MAIN(TestDeviceIdentity)
#include "tst_device_identity.moc"
