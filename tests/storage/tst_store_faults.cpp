// The store's faults in the running application, signed in to the development
// server's portal: a damaged playlist box on a later start, a data folder on
// a read-only or full filesystem.
#include <QDir>
#include <QJsonObject>
#include <QJsonArray>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <zlib.h>

#include <memory>

#include "blocs/content/content_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "app_run.h"
#include "dev_server.h"
#include "quick_items.h"
#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "small_filesystem.h"
#include "views/controls/popup_service.h"

namespace {
// A frame whose checksum is right but whose value type byte the format does not have.
QByteArray undecodableFrame()
{
    QByteArray frame = HiveBox::encodeFrame(HiveKey::fromText(QStringLiteral("x")), HiveValue{true, {}});
    frame[frame.size() - 5] = char(3); // the null value's type byte becomes "flag"
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(frame.constData()), uInt(frame.size() - 4)));
    for (int i = 0; i < 4; ++i)
        frame[frame.size() - 4 + i] = char((crc >> (8 * i)) & 0xFF);
    return frame;
}

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DevServer> m_server;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }
    void cleanupTestCase() { m_server.reset(); }
    void init() { QVERIFY(m_server->resetSwitches()); }

    // A frame of the selected playlist's box that cannot be decoded used to
    // keep the start on the splash screen for ever. It is left out, what
    // follows it is kept, the home screen comes and the user is told once.
    void damagedPlaylistBoxReachesHome()
    {
        QTemporaryDir dir;
        QString boxFile;
        {
            Run first;
            QVERIFY(first.start(*m_server, dir.path()));
            QTRY_COMPARE_WITH_TIMEOUT(first.page(), QStringLiteral("homeScreen"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(first.app->root()->content()->catalogRevision() > 0, 20000);
            QVERIFY(first.storage().waitForWrites());
            boxFile = first.storage().dataHive()->filePath();
        }
        QFile f(boxFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(undecodableFrame());
        f.write(HiveBox::encodeFrame(HiveKey::fromText(StorageKeys::FAVORITE_CHANNELS), HiveValue{false, ",1"}));
        f.close();

        QSignalSpy toasts(PopupService::instance(), &PopupService::toastRequested);
        Run second;
        QVERIFY(second.start(*m_server, dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(second.page(), QStringLiteral("homeScreen"), 20000);
        QCOMPARE(second.storage().getFavoriteContents(ContentsType::channel),
                 QStringList({QString(), QStringLiteral("1")}));
        QTRY_VERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.first().first().toString(), StorageRepository::DATA_RESET_TEXT);
        QCOMPARE(toasts.size(), 1);
    }

    // A data folder on a disk that became read-only: the app starts from
    // what the folder holds (it used to end with one line on standard
    // error), tells the user once that changes cannot be saved, and keeps
    // the session's changes in memory.
    void readOnlyDataFolderRunsFromMemory()
    {
        SmallFilesystem fs(16 * 1024);
        if (!fs.isMounted())
            QSKIP(qPrintable(fs.error()));
        QTemporaryDir dir;
        {
            Run first;
            QVERIFY(first.start(*m_server, dir.path(), fs.path()));
            QTRY_COMPARE_WITH_TIMEOUT(first.page(), QStringLiteral("homeScreen"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(first.app->root()->content()->catalogRevision() > 0, 20000);
            QVERIFY(first.storage().waitForWrites());
        }
        QVERIFY(fs.makeReadOnly());

        QSignalSpy toasts(PopupService::instance(), &PopupService::toastRequested);
        Run second;
        QVERIFY(second.start(*m_server, dir.path(), fs.path()));
        QTRY_COMPARE_WITH_TIMEOUT(second.page(), QStringLiteral("homeScreen"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(second.app->root()->content()->catalogRevision() > 0, 20000);
        QTRY_VERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.first().first().toString(),
                 StorageRepository::changesNotSavedText(QStringLiteral("Read-only file system")));
        second.storage().saveStringData(StorageKeys::FAVORITE_CHANNELS, QStringLiteral(",7"));
        QCOMPARE(second.storage().getFavoriteContents(ContentsType::channel),
                 QStringList({QString(), QStringLiteral("7")}));
        QCOMPARE(toasts.size(), 1);
    }

    // The selected playlist's box is held open by another process (its lock
    // taken): the start used to stay on the splash screen for ever. The
    // saved catalogue is read as it is, the user is told once that changes
    // cannot be saved, and the other holder's lock file is left alone.
    void playlistBoxInUseRunsReadOnly()
    {
        QTemporaryDir dir;
        QString boxFile;
        qsizetype channels = 0;
        {
            Run first;
            QVERIFY(first.start(*m_server, dir.path()));
            QTRY_COMPARE_WITH_TIMEOUT(first.page(), QStringLiteral("homeScreen"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(first.app->root()->content()->state().channels.size() > 0, 20000);
            channels = first.app->root()->content()->state().channels.size();
            QVERIFY(first.storage().waitForWrites());
            boxFile = first.storage().dataHive()->filePath();
        }
        const QFileInfo info(boxFile);
        auto held = HiveBox::open(info.absolutePath(), info.completeBaseName());
        QVERIFY(held);
        const QString lockFile = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".lock");
        QVERIFY(QFile::exists(lockFile));

        QSignalSpy toasts(PopupService::instance(), &PopupService::toastRequested);
        {
            Run second;
            QVERIFY(second.start(*m_server, dir.path()));
            QTRY_COMPARE_WITH_TIMEOUT(second.page(), QStringLiteral("homeScreen"), 20000);
            QTRY_VERIFY(!toasts.isEmpty());
            QCOMPARE(toasts.first().first().toString(), StorageRepository::changesNotSavedText(HiveBox::IN_USE_REASON));
            QTRY_COMPARE_WITH_TIMEOUT(second.app->root()->content()->state().channels.size(), channels, 20000);
            QVERIFY(second.storage().dataHive()->isReadOnly());
        }
        QVERIFY(QFile::exists(lockFile));
        // The holder's box still takes writes.
        QVERIFY(held->putText(HiveKey::fromText(StorageKeys::FAVORITE_CHANNELS), QStringLiteral(",3")));
        QVERIFY(held->flush());
    }

    // The core box lost the PIN's frame and nothing else holds the PIN: the
    // PIN prompt asks for a new one instead of taking the default PIN, and
    // the new one opens what was locked and is kept.
    void lostPinMustBeSetAnew_data()
    {
        QTest::addColumn<bool>("portalDown");
        QTest::addColumn<QString>("pin"); // one per row: the portal keeps the device's PIN across rows
        QTest::newRow("portal answers") << false << QStringLiteral("2468");
        // The portal is down when the PIN is set: it gets it at the next start.
        QTest::newRow("portal down") << true << QStringLiteral("1593");
    }
    void lostPinMustBeSetAnew()
    {
        QFETCH(bool, portalDown);
        QFETCH(QString, pin);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data/localData"));
        QVERIFY(QDir().mkpath(folder));
        {
            auto core = HiveBox::open(folder, StorageRepository::CORE_BOX_NAME);
            QVERIFY(core);
            core->putText(HiveKey::fromText(StorageKeys::LANGUAGE_CODE), QStringLiteral("en"));
            QVERIFY(core->flush());
            const qint64 pinAt = core->appendPosition();
            core->putText(HiveKey::fromText(StorageKeys::LOCK_CODE), QStringLiteral("1357"));
            QVERIFY(core->flush());
            core->close();
            QFile f(folder + QStringLiteral("/hive-opal-xtream-box.hive"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(pinAt + 8));
            const char flipped = char(f.peek(1).at(0) ^ 0x5A);
            QVERIFY(f.write(&flipped, 1) == 1);
        }
        Run run;
        QVERIFY(run.start(*m_server, dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(run.page(), QStringLiteral("homeScreen"), 20000);

        if (portalDown)
            QVERIFY(m_server->setSwitches(QJsonObject{{QStringLiteral("only"), QJsonArray{QStringLiteral("portal")}},
                                                      {QStringLiteral("http500"), true}}));
        bool opened = false;
        PopupService::instance()->showLock([&opened] { opened = true; });
        QTRY_VERIFY(run.item(QStringLiteral("pinInput")) && run.item(QStringLiteral("pinInput"))->hasActiveFocus());
        QQuickItem *ask = run.item(QStringLiteral("setNewPin"));
        QVERIFY(ask);
        QVERIFY(ask->isVisible());
        for (const QChar digit : pin)
            QTest::keyClick(run.app->window(), digit.toLatin1());
        QTest::keyClick(run.app->window(), Qt::Key_Return);
        QTRY_VERIFY(opened);
        QCOMPARE(UtilRepository::lockCode(run.storage()), pin);
        QCOMPARE(run.storage().keptLockCode(), pin);
        QCOMPARE(run.storage().getCoreData(StorageKeys::LOCK_CODE), pin);
        // The portal gets the new PIN, as it gets one changed in the settings.
        const QString portal = m_server->baseUrl() + QStringLiteral("/__control/portal?mac_address=")
                               + QString::fromLatin1(QUrl::toPercentEncoding(AppGlobals::instance().macAddress))
                               + QStringLiteral("&pin=") + pin;
        if (portalDown) {
            QTRY_COMPARE(run.storage().getCoreData(StorageKeys::LOCK_CODE_UNSENT), QStringLiteral("1"));
            QVERIFY(m_server->resetSwitches());
            QVERIFY(!devFetch(portal).body.contains("\"pin_matches\":true"));
            run.app.reset();
            QVERIFY(run.start(*m_server, dir.path()));
            QTRY_COMPARE_WITH_TIMEOUT(run.page(), QStringLiteral("homeScreen"), 20000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(devFetch(portal).body.contains("\"pin_matches\":true"), 10000);
        QTRY_COMPARE(run.storage().getCoreData(StorageKeys::LOCK_CODE_UNSENT), QString());
        QCOMPARE(UtilRepository::lockCode(run.storage()), pin);
    }
};

QTEST_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"
