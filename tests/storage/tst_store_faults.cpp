// The store's faults in the running application, signed in to the development
// server's portal: a damaged playlist box on a later start, a data folder on
// a read-only or full filesystem.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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

    // The core box lost the PIN's frame and nothing else holds the PIN: the
    // PIN prompt asks for a new one instead of taking the default PIN, and
    // the new one opens what was locked and is kept.
    void lostPinMustBeSetAnew()
    {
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

        bool opened = false;
        PopupService::instance()->showLock([&opened] { opened = true; });
        QTRY_VERIFY(run.item(QStringLiteral("pinInput")) && run.item(QStringLiteral("pinInput"))->hasActiveFocus());
        QQuickItem *ask = run.item(QStringLiteral("setNewPin"));
        QVERIFY(ask);
        QVERIFY(ask->isVisible());
        for (const char digit : {'2', '4', '6', '8'})
            QTest::keyClick(run.app->window(), digit);
        QTest::keyClick(run.app->window(), Qt::Key_Return);
        QTRY_VERIFY(opened);
        QCOMPARE(UtilRepository::lockCode(run.storage()), QStringLiteral("2468"));
        QCOMPARE(run.storage().keptLockCode(), QStringLiteral("2468"));
        QCOMPARE(run.storage().getCoreData(StorageKeys::LOCK_CODE), QStringLiteral("2468"));
    }
};

QTEST_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"
