// StorageRepository over real box files in a temporary folder.
#include <QCoroTask>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "small_filesystem.h"

#include <zlib.h>

// Each test function, and each data row, starts from the same state: init() empties the localData
// folder and reopen() leaves m_repo with the core box and the data box of playlist "1234" open.
// The tests then write through the repository and check the result by reading back at once, by
// reopening on the same folder, or by looking at the files themselves. Tests that prepare damaged,
// blocked or unwritable storage first drop m_repo and open a repository of their own, so that two
// of them never work on the same files. waitForWrites() marks the point after which the files may
// be inspected or reopened.
class TestStorageRepository : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so all tests share this root, and only the localData
    // folder in it is emptied between them.
    QTemporaryDir m_root;
    QString m_folder;
    std::unique_ptr<StorageRepository> m_repo;

    // Replaces m_repo with a new repository on the same folder, so what it returns afterwards must
    // come from the files. A failing QVERIFY returns from this helper only; a test that calls it
    // carries on, although it is already marked as failed.
    void reopen()
    {
        // The old repository is destroyed by this assignment, before the new one opens any box, so
        // the two never compete for the same files.
        m_repo = std::make_unique<StorageRepository>();
        m_repo->setStoragePath(m_folder);
        QVERIFY(QCoro::waitFor(m_repo->initCoreStorage()));
        QVERIFY(QCoro::waitFor(m_repo->initDataStroage(QStringLiteral("1234"))));
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and again before each data row, so rows cannot
    // see each other's data.
    void init()
    {
        // The repository must be gone before its folder is deleted beneath it.
        m_repo.reset();
        m_folder = m_root.filePath(QStringLiteral("localData"));
        QDir(m_folder).removeRecursively();
        reopen();
    }

    // With no path set and no box open, a core read gives the caller's fallback, a data read gives
    // an empty text, and a save is dropped.
    void readsBeforeOpening()
    {
        StorageRepository repo;
        QCOMPARE(repo.getCoreData(StorageKeys::MAC_LOCK, QStringLiteral("off")), QStringLiteral("off"));
        QCOMPARE(repo.getStringData(StorageKeys::SAVED_MOVIES), QString());
        repo.saveStringData(StorageKeys::SAVED_MOVIES, QStringLiteral("x")); // ignored, no crash
        QVERIFY(!repo.isCoreOpen());
    }

    void coreAndDataPersist()
    {
        // The folder is new, so the key is absent and the fallback comes back; the later reads
        // pass no fallback and so can only succeed on a stored value.
        QCOMPARE(m_repo->getCoreData(StorageKeys::TIME_FORMAT, QStringLiteral("12-hour")), QStringLiteral("12-hour"));
        m_repo->saveCoreData(StorageKeys::TIME_FORMAT, QStringLiteral("24-hour"));
        // The line break and the non-ASCII letter must both survive the trip through the file.
        m_repo->saveStringData(StorageKeys::SAVED_M3U_DATA, QStringLiteral("#EXTM3U\nÄ"));
        // Reads see the write before it reaches the file.
        QCOMPARE(m_repo->getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
        // Ending the writes here makes a failed write show up as such, not as a missing value
        // after reopening.
        QVERIFY(m_repo->waitForWrites());
        reopen();
        QCOMPARE(m_repo->getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_M3U_DATA), QStringLiteral("#EXTM3U\nÄ"));
        QVERIFY(QFile::exists(m_folder + QStringLiteral("/hive-opal-xtream-box.hive")));
        QVERIFY(QFile::exists(m_folder + QStringLiteral("/zeb-1234.hive")));
    }

    // Catalogue-sized texts: read back at once, as text and as bytes, and
    // found again after reopening.
    void concurrentOpeningsShareOneBox()
    {
        // Two selections of the same playlist at once (in any letter case):
        // both succeed on the one box instead of the second meeting the lock.
        auto first = m_repo->initDataStroage(QStringLiteral("Twice"));
        // The first task has not been awaited when this one starts, so the two openings can
        // overlap.
        auto second = m_repo->initDataStroage(QStringLiteral("twice"));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QVERIFY(QCoro::waitFor(std::move(second)));
        m_repo->saveStringData(StorageKeys::SAVED_MOVIES, QStringLiteral("[]"));
        QVERIFY(m_repo->waitForWrites());
        // The file name is in lower case although the first opening asked for "Twice".
        QVERIFY(QFile::exists(m_folder + QStringLiteral("/zeb-twice.hive")));
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_MOVIES), QStringLiteral("[]"));
    }

    void largeTextsRoundTrip()
    {
        QString big;
        // The size is tested before each entry is added, so the text ends with a whole entry at or
        // just past 400,000 characters. Both %1 markers take the same number, and ñ and € need two
        // and three bytes in UTF-8, so the byte length differs from the character count.
        for (int i = 0; big.size() < 400'000; ++i)
            big += QStringLiteral("{\"stream_id\":%1,\"name\":\"Canal ñ € %1\"},").arg(i);
        m_repo->saveStringData(StorageKeys::SAVED_CHANNELS, big);
        m_repo->saveCoreData(StorageKeys::PLAYLISTS, big);
        // No wait comes before these reads, so they must be right even while the large writes are
        // still under way.
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_CHANNELS), big);
        QCOMPARE(m_repo->getBytesData(StorageKeys::SAVED_CHANNELS), big.toUtf8());
        QCOMPARE(m_repo->getCoreData(StorageKeys::PLAYLISTS), big);
        m_repo->saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, big);
        m_repo->clearLocalContentsData(); // replaces the caches before their writes may have ended
        // Only the saved contents are cleared: the category order written just before must come
        // through whole, both now and after reopening.
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_CHANNELS), QString());
        QVERIFY(m_repo->waitForWrites());
        QCOMPARE(m_repo->getBytesData(StorageKeys::CATEGORY_ORDER_CHANNEL), big.toUtf8());
        reopen();
        QCOMPARE(m_repo->getCoreData(StorageKeys::PLAYLISTS), big);
        QCOMPARE(m_repo->getStringData(StorageKeys::CATEGORY_ORDER_CHANNEL), big);
        // The clearing has to reach the file too, or the old channels would come back with the
        // reopened box.
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_CHANNELS), QString());
    }

    // The "list" column is what getListData() returns, and "watched" is what the getters by
    // contents type return. They differ only for an absent or empty value: the plain list then
    // holds one empty item, while the typed getters give an empty list.
    void listData_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("watched");
        QTest::newRow("absent") << false << QString() << QStringList{QString()} << QStringList{};
        QTest::newRow("empty") << true << QString() << QStringList{QString()} << QStringList{};
        QTest::newRow("one") << true << "12" << QStringList{"12"} << QStringList{"12"};
        QTest::newRow("three") << true << "3,1,2" << QStringList{"3", "1", "2"} << QStringList{"3", "1", "2"};
        // An empty item between two commas keeps its place: "a,,b" gives three items in both kinds
        // of getter.
        QTest::newRow("empty items kept") << true << "a,,b" << QStringList{"a", "", "b"} << QStringList{"a", "", "b"};
    }
    void listData()
    {
        QFETCH(bool, stored);
        QFETCH(QString, value);
        QFETCH(QStringList, list);
        QFETCH(QStringList, watched);
        // For the "absent" row nothing is written, and the box is empty after init(), so the
        // getters meet a missing key instead of an empty text.
        if (stored) {
            m_repo->saveStringData(StorageKeys::WATCHED_MOVIES, value);
            m_repo->saveStringData(StorageKeys::FAVORITE_CHANNELS, value);
            m_repo->saveStringData(StorageKeys::LOCKED_SERIES, value);
        }
        QCOMPARE(m_repo->getListData(StorageKeys::WATCHED_MOVIES), list);
        // Each of the three getters is tried with a different contents type; keysByType() covers
        // the other combinations.
        QCOMPARE(m_repo->getWatchedContents(ContentsType::movie), watched);
        QCOMPARE(m_repo->getFavoriteContents(ContentsType::channel), watched);
        QCOMPARE(m_repo->getLockedCategories(ContentsType::series), watched);
    }

    // A list is stored as one comma-separated text, in the order given and not sorted.
    void listRoundTrip()
    {
        m_repo->saveListData(StorageKeys::CATEGORY_ORDER_CHANNEL, {"7", "3", "9"});
        QCOMPARE(m_repo->getStringData(StorageKeys::CATEGORY_ORDER_CHANNEL), QStringLiteral("7,3,9"));
        QCOMPARE(m_repo->getListData(StorageKeys::CATEGORY_ORDER_CHANNEL), (QStringList{"7", "3", "9"}));
    }

    // An empty key name means that the type has no such list, and its getter must then return an
    // empty list.
    void keysByType_data()
    {
        QTest::addColumn<ContentsType>("type");
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QString>("favorite");
        QTest::addColumn<QString>("locked");
        QTest::newRow("movie") << ContentsType::movie << "watched-movies"
                               << "favorite-movies"
                               << "locked-movies";
        // There is no locked list for this type: the test stores a value under "locked-episods",
        // and getLockedCategories() must still return nothing.
        QTest::newRow("episod") << ContentsType::episod << "watched-episods"
                                << "favorite-episods"
                                << "";
        QTest::newRow("series") << ContentsType::series << "watched-series"
                                << "favorite-series"
                                << "locked-series";
        QTest::newRow("channel") << ContentsType::channel << "watched-channels"
                                 << "favorite-channels"
                                 << "locked-channels";
        QTest::newRow("program") << ContentsType::program << ""
                                 << ""
                                 << "";
        QTest::newRow("none") << ContentsType::none << ""
                              << ""
                              << "";
    }
    void keysByType()
    {
        QFETCH(ContentsType, type);
        QFETCH(QString, watched);
        QFETCH(QString, favorite);
        QFETCH(QString, locked);
        // Fill every list key; each type must read exactly its own.
        for (const char *k : {"watched-movies", "watched-episods", "watched-series", "watched-channels",
                              "favorite-movies", "favorite-episods", "favorite-series", "favorite-channels",
                              "locked-movies", "locked-episods", "locked-series", "locked-channels"})
            m_repo->saveStringData(k, k + QStringLiteral(",x"));
        // Each key was stored with its own name as the first item, so the result shows which key
        // was read: "watched-movies" holds "watched-movies,x" and must come back as the two items
        // "watched-movies" and "x".
        const auto expect = [](const QString &key) { return key.isEmpty() ? QStringList() : QStringList{key, "x"}; };
        QCOMPARE(m_repo->getWatchedContents(type), expect(watched));
        QCOMPARE(m_repo->getFavoriteContents(type), expect(favorite));
        QCOMPARE(m_repo->getLockedCategories(type), expect(locked));
    }

    // Fills every key that is to be cleared, plus one other key in the data box and one in the
    // core box, which must both keep their values.
    void clearLocalContentsData()
    {
        for (const QString &k : StorageKeys::LOCAL_CONTENTS_KEYS)
            m_repo->saveStringData(k, QStringLiteral("[1]"));
        m_repo->saveStringData(StorageKeys::WATCHED_MOVIES, QStringLiteral("5"));
        m_repo->saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, QStringLiteral("2024-01-01 10"));
        m_repo->clearLocalContentsData();
        // Fixes the size of the list, so adding or removing a key there means changing this number
        // as well. The prefix check below keeps user lists such as "watched-movies" from being put
        // among the cleared keys.
        QCOMPARE(StorageKeys::LOCAL_CONTENTS_KEYS.size(), 7);
        for (const QString &k : StorageKeys::LOCAL_CONTENTS_KEYS) {
            QVERIFY(k.startsWith(QStringLiteral("saved-")));
            QCOMPARE(m_repo->getStringData(k), QString());
        }
        QCOMPARE(m_repo->getStringData(StorageKeys::WATCHED_MOVIES), QStringLiteral("5"));
        QCOMPARE(m_repo->getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE), QStringLiteral("2024-01-01 10"));
    }

    void idsDifferingInCaseShareABox()
    {
        // The spy is made after init() has opened "1234", so it counts only the openings in this
        // test.
        QSignalSpy changed(m_repo.get(), &StorageRepository::dataBoxChanged);
        QVERIFY(QCoro::waitFor(m_repo->initDataStroage(QStringLiteral("AbC9"))));
        m_repo->saveStringData(StorageKeys::SAVED_SERIES, QStringLiteral("upper"));
        const auto upperBox = m_repo->dataHive();
        // Selecting again (any case) reuses the open box instead of failing on its lock.
        QVERIFY(QCoro::waitFor(m_repo->initDataStroage(QStringLiteral("abc9"))));
        // Compares the box itself, not just its contents: the second selection must hand back the
        // one already open.
        QCOMPARE(m_repo->dataHive(), upperBox);
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_SERIES), QStringLiteral("upper"));
        // One signal for "AbC9" and one for "abc9": selecting a playlist is announced even when
        // its box is reused.
        QCOMPARE(changed.count(), 2);
        QVERIFY(m_repo->waitForWrites());
        QVERIFY(QFile::exists(m_folder + QStringLiteral("/zeb-abc9.hive")));
        // The previous playlist's box stays open and keeps its data.
        QVERIFY(QCoro::waitFor(m_repo->initDataStroage(QStringLiteral("1234"))));
        // The series text was written to the box of "abc9", so back on "1234" the same key is
        // empty.
        QCOMPARE(m_repo->getStringData(StorageKeys::SAVED_SERIES), QString());
    }

    // An empty boxName marks an id that cannot be used in a file name as it stands; boxNames()
    // then checks the properties of the substitute name instead of its exact text.
    void boxNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("boxName");
        QTest::newRow("digits") << "1234"
                                << "zeb-1234";
        // The name keeps its letter case; only the file's name is put in lower case, as boxNames()
        // checks through filePath().
        QTest::newRow("upper case kept in the name") << "AbC"
                                                     << "zeb-AbC";
        QTest::newRow("uuid") << "3f2a-11ee-be56"
                              << "zeb-3f2a-11ee-be56";
        QTest::newRow("parent folder") << "../../evil"
                                       << "";
        QTest::newRow("windows parent") << "..\\..\\evil"
                                        << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "";
        QTest::newRow("drive letter") << "C:\\evil"
                                      << "";
        QTest::newRow("control character") << "12\n34"
                                           << "";
        QTest::newRow("dots only") << ".."
                                   << "";
    }
    void boxNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, boxName);
        const QString name = StorageRepository::setBoxName(id);
        if (!boxName.isEmpty()) {
            QCOMPARE(name, boxName);
        } else {
            // A substitute name has its own prefix, must be accepted by HiveBox as a file name,
            // and must change when the id changes, so that two unusual playlist ids do not end up
            // in one box.
            QVERIFY2(name.startsWith(QStringLiteral("zeb-x-")), qPrintable(name));
            QVERIFY(!HiveBox::fileBaseName(name).isEmpty());
            QVERIFY(StorageRepository::setBoxName(id + u'x') != name);
        }
        // The raw id is passed here, so opening a box has to apply the same naming as
        // setBoxName().
        QVERIFY(QCoro::waitFor(m_repo->initDataStroage(id)));
        m_repo->saveStringData(StorageKeys::SAVED_CHANNELS, id);
        QVERIFY(m_repo->waitForWrites());
        QCOMPARE(m_repo->dataHive()->filePath(), m_folder + u'/' + name.toLower() + QStringLiteral(".hive"));
        // Nothing appears outside the storage folder.
        QCOMPARE(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"localData"});
        // A path separator left in the name could show up as a subfolder here.
        QCOMPARE(QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    // A frame that cannot be decoded is left out of the box, the rest is
    // kept, and the user is told once however many boxes had one.
    void damagedBoxOpensWithOneNotice()
    {
        m_repo.reset();
        // Good checksum, unknown key type.
        QByteArray bad = HiveBox::encodeFrame(HiveKey::fromInt(1), HiveValue{true, {}});
        // The key type is changed before the checksum is computed, so the frame passes the
        // checksum test and fails only when its key is decoded.
        bad[4] = 9;
        // The checksum covers the whole frame except its own last four bytes.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(bad.constData()), uInt(bad.size() - 4)));
        // Written lowest byte first: a checksum of 0x11223344 is stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i)
            bad[bad.size() - 4 + i] = char((crc >> (8 * i)) & 0xFF);
        for (const QString &id : {QStringLiteral("77"), QStringLiteral("78")}) {
            QFile f(m_folder + QStringLiteral("/zeb-%1.hive").arg(id));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A good frame stands on each side of the bad one, so finding "b" proves that reading
            // goes on after the frame that was left out. The file is closed at the end of each
            // round, before a repository opens it.
            f.write(HiveBox::encodeFrame(HiveKey::fromText("a"), HiveValue{false, "1"}));
            f.write(bad);
            f.write(HiveBox::encodeFrame(HiveKey::fromText("b"), HiveValue{false, "2"}));
        }
        StorageRepository repo;
        repo.setStoragePath(m_folder);
        // Connected before the first opening, since the notice can be raised while the box is
        // being read.
        QSignalSpy notices(&repo, &StorageRepository::noticeRaised);
        QVERIFY(QCoro::waitFor(repo.initDataStroage(QStringLiteral("77"))));
        QCOMPARE(repo.getStringData(QStringLiteral("a")), QStringLiteral("1"));
        QCOMPARE(repo.getStringData(QStringLiteral("b")), QStringLiteral("2"));
        QVERIFY(QCoro::waitFor(repo.initDataStroage(QStringLiteral("78"))));
        QCOMPARE(repo.getStringData(QStringLiteral("b")), QStringLiteral("2"));
        // Two damaged boxes have been opened by now, but there is still one notice, both as a
        // signal and in the kept list.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), StorageRepository::DATA_RESET_TEXT);
        QCOMPARE(repo.notices(), QStringList{StorageRepository::DATA_RESET_TEXT});
    }

    // A disk that is full or read-only: the system's reason reaches the log
    // and the user (once), and the store keeps running on what it holds.
    void diskThatTakesNoWrites_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        // The reasons are the Linux texts for these two errors, as the notice has to carry the
        // system's own wording.
        QTest::newRow("full") << false << QStringLiteral("No space left on device");
        QTest::newRow("read-only") << true << QStringLiteral("Read-only file system");
    }
    void diskThatTakesNoWrites()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        m_repo.reset();
        SmallFilesystem fs(64);
        // Where the small disk cannot be mounted, the test is skipped with the reason instead of
        // failing.
        if (!fs.isMounted())
            QSKIP(qPrintable(fs.error()));
        {
            // Stores one value while the disk still takes writes. The block ends this repository
            // before the disk is made read-only and before the next one opens the same box.
            StorageRepository before;
            before.setStoragePath(fs.path());
            QVERIFY(QCoro::waitFor(before.initCoreStorage()));
            before.saveCoreData(StorageKeys::TIME_FORMAT, QStringLiteral("24-hour"));
            QVERIFY(before.waitForWrites());
        }
        if (readOnly)
            QVERIFY(fs.makeReadOnly());

        StorageRepository repo;
        repo.setStoragePath(fs.path());
        QSignalSpy notices(&repo, &StorageRepository::noticeRaised);
        // Opening must succeed even on the read-only disk, and the stored value must be readable
        // there.
        QVERIFY2(QCoro::waitFor(repo.initCoreStorage()), qPrintable(repo.errorString()));
        QCOMPARE(repo.getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
        // Two writes that do not fit a 64 KiB disk, and a small one.
        const QString big(100 * 1024, u'x');
        // Each of these texts is 102,400 characters, more than the whole disk of 65,536 bytes, so
        // neither can fit however much space is free.
        repo.saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, big);
        repo.saveCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, big);
        repo.saveCoreData(StorageKeys::TIME_FORMAT, QStringLiteral("12-hour"));
        QVERIFY(!repo.waitForWrites());
        // Runs the event loop until the notice arrives, so it may come later than the end of the
        // writes.
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), StorageRepository::changesNotSavedText(reason));
        // A read-only box keeps every change in memory; on a full disk the
        // writes that fit are kept, the others undone.
        QCOMPARE(repo.getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("12-hour"));
        // The size is 102,400 on the read-only disk, where the change stays in memory, and 0 on
        // the full one, where the failed write is undone and the key is absent again.
        QCOMPARE(repo.getCoreData(StorageKeys::CONTENT_UPDATE_PERIOD).size(), readOnly ? big.size() : 0);
        // Gives a second notice that might still be queued the chance to arrive before the count
        // is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), 1);
    }

    // A core box that loses the PIN's frame must not open the parental lock
    // with the default PIN: the copy beside the box stands in, and without
    // one the PIN must be set anew (an empty PIN).
    void pinSurvivesADamagedCoreBox_data()
    {
        QTest::addColumn<QString>("pin");   // set before the damage; empty: never set
        QTest::addColumn<bool>("damage");   // the core box is cut at the PIN's frame
        QTest::addColumn<bool>("dropCopy"); // the copy beside the box is deleted
        QTest::addColumn<QString>("expected");
        // The default PIN is expected in this row only: nothing was ever set and the box is whole.
        QTest::newRow("never set") << "" << false << false << StorageKeys::LOCK_CODE_DEFAULT;
        QTest::newRow("set, box intact") << "1357" << false << false << "1357";
        QTest::newRow("set, box intact, copy lost") << "1357" << false << true << "1357";
        QTest::newRow("set, box damaged") << "1357" << true << false << "1357";
        QTest::newRow("set, box damaged, copy lost") << "1357" << true << true << "";
        // Once a frame is lost, the box cannot show that no PIN was ever set, so the result is the
        // empty PIN and not the default.
        QTest::newRow("never set, box damaged") << "" << true << false << "";
    }
    void pinSurvivesADamagedCoreBox()
    {
        QFETCH(QString, pin);
        QFETCH(bool, damage);
        QFETCH(bool, dropCopy);
        QFETCH(QString, expected);
        m_repo.reset();
        const QString boxFile = m_folder + QStringLiteral("/hive-opal-xtream-box.hive");
        qint64 pinFrameAt = 0;
        {
            StorageRepository repo;
            repo.setStoragePath(m_folder);
            QVERIFY(QCoro::waitFor(repo.initCoreStorage()));
            repo.saveCoreData(StorageKeys::TIME_FORMAT, QStringLiteral("24-hour"));
            QVERIFY(repo.waitForWrites());
            // All earlier writes have ended, so this is the offset at which the next frame, the
            // one to be damaged, will begin.
            pinFrameAt = repo.coreHive()->appendPosition();
            // Without a PIN another setting is written instead, so there is a frame at that offset
            // to damage in either case.
            if (!pin.isEmpty())
                repo.saveLockCode(pin);
            else
                repo.saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, QStringLiteral("a-z"));
            QVERIFY(repo.waitForWrites());
        }
        if (damage) {
            QFile f(boxFile);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(pinFrameAt + 8));
            // peek() leaves the file position alone, so the write hits the very byte that was
            // read, and the XOR with a non-zero value is sure to change it.
            const char flipped = char(f.peek(1).at(0) ^ 0x5A);
            QVERIFY(f.write(&flipped, 1) == 1);
        }
        // The removal must succeed, so this also proves that saveLockCode() had made the copy; the
        // rows that drop it all set a PIN first.
        if (dropCopy)
            QVERIFY(QFile::remove(m_folder + QStringLiteral("/parental-pin")));
        StorageRepository repo;
        repo.setStoragePath(m_folder);
        QVERIFY(QCoro::waitFor(repo.initCoreStorage()));
        // This frame lies before the damaged one and must still be readable.
        QCOMPARE(repo.getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
        QCOMPARE(UtilRepository::lockCode(repo), expected);
        // A PIN set anew is kept in both places.
        repo.saveLockCode(QStringLiteral("2468"));
        QCOMPARE(UtilRepository::lockCode(repo), QStringLiteral("2468"));
        // Reads the copy itself, which must be written again even in the rows where it had been
        // deleted.
        QCOMPARE(repo.keptLockCode(), QStringLiteral("2468"));
    }

    // An opening that fails must return false, leave no data box open and name the file concerned
    // in errorString().
    void failedOpeningReportsTheFile()
    {
        m_repo.reset();
        // The box's file cannot be opened at all: a folder stands in its place.
        // (A box another process holds is opened read-only: tst_store_faults.)
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/zeb-77.hive")));
        StorageRepository repo;
        repo.setStoragePath(m_folder);
        QVERIFY(!QCoro::waitFor(repo.initDataStroage(QStringLiteral("77"))));
        QVERIFY(!repo.isDataOpen());
        QVERIFY2(repo.errorString().contains(QStringLiteral("zeb-77.hive")), qPrintable(repo.errorString()));
    }
};

// Runs the tests under a QCoreApplication, without a GUI; its event handling is what waitFor() and
// the waiting checks depend on.
QTEST_GUILESS_MAIN(TestStorageRepository)
#include "tst_storage_repository.moc"
