/*
 * Checks what PlayerRepository writes for watched, favourite and continue-watching entries, down
 * to the exact text that ends up under each storage key. Most cases are table rows holding a small
 * script of calls; runCalls plays the script against the repository, and the test then compares
 * the returned flags or reads the raw text back through StorageRepository. A fixture gives each
 * run an empty folder with playlist "1" opened, because the repository works on whichever playlist
 * its storage has open. Separate cases cover refused input, switching playlists, reopening the
 * same folder, and reading progress back from stored entries.
 */
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QCoroTask>

#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"

using namespace Qt::StringLiterals;

namespace {

// Turns a script word into a content type. An unknown word gives the same result as "none", so a
// misspelt type does not stop the run as a misspelt operation does.
ContentsType typeOf(const QString &name)
{
    static const QHash<QString, ContentsType> types = {
        {u"movie"_s, ContentsType::movie},     {u"series"_s, ContentsType::series},
        {u"episod"_s, ContentsType::episod},   {u"channel"_s, ContentsType::channel},
        {u"program"_s, ContentsType::program}, {u"none"_s, ContentsType::none}};
    return types.value(name, ContentsType::none);
}

// Runs "op type id [progress]; ..." against the repository and gives the
// results of the calls.
QList<bool> runCalls(PlayerRepository &repo, const QString &calls)
{
    // Holds one flag per call, in script order, so a test can check both the outcomes and how many
    // calls ran.
    QList<bool> results;
    for (const QString &call : calls.split(u';', Qt::SkipEmptyParts)) {
        // Words must be separated by exactly one space, since a doubled space would add an empty
        // word and shift the rest. "resume movie 7 0.456" puts the type in w[1], the id in w[2]
        // and the progress in w[3], while "unresume 7" has no type and carries its id in w[1].
        const QStringList w = call.trimmed().split(u' ');
        if (w[0] == u"watched")
            results << repo.watched(typeOf(w[1]), w[2]);
        else if (w[0] == u"liked")
            results << repo.liked(typeOf(w[1]), w[2]);
        else if (w[0] == u"resume")
            results << repo.saveToContinueWatching(typeOf(w[1]), w[2], w[3].toDouble());
        else if (w[0] == u"unresume")
            results << repo.removeFromContinueWatching(w[1]);
        else
            qFatal("unknown call %s", qPrintable(w[0]));
    }
    return results;
}

} // namespace

class TestPlayerRepository : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Declared before m_repo, which is built on *m_storage, so that implicit destruction also
    // drops the repository first.
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<PlayerRepository> m_repo;

    // Blocks until the playlist's store is open, so the next line can use it. A failing QVERIFY
    // returns from this helper only; the calling test is marked failed but runs on.
    void openPlaylist(const QString &id) { QVERIFY(QCoro::waitFor(m_storage->initDataStroage(id))); }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so rows never see
    // one another's entries.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_storage = std::make_unique<StorageRepository>();
        // m_dir is shared by the whole test object; the random subfolder is what makes the store
        // start empty.
        m_storage->setStoragePath(m_dir.path() + u'/' + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
        m_repo = std::make_unique<PlayerRepository>(*m_storage);
        openPlaylist(u"1"_s);
    }
    void cleanup()
    {
        // The repository goes first because it was constructed over the storage object released
        // next.
        m_repo.reset();
        m_storage.reset();
    }

    // Each row gives a script, a storage key and the exact text expected there. Watched and resume
    // lists grow at the front and end in a comma, whereas favourites grow at the back and start
    // with one, so the two shapes are not interchangeable.
    void storedTexts_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("watched twice") << "watched movie 7; watched movie 7"
                                       << "watched-movies"
                                       << "7,";
        QTest::newRow("watched newest first") << "watched movie 7; watched movie 9"
                                              << "watched-movies"
                                              << "9,7,";
        // Watching 7 and then 9 gives "9,7,"; the repeated 7 is already listed and keeps its
        // place.
        QTest::newRow("old entry not moved") << "watched movie 7; watched movie 9; watched movie 7"
                                             << "watched-movies"
                                             << "9,7,";
        QTest::newRow("liked once") << "liked movie 7"
                                    << "favorite-movies"
                                    << ",7";
        // A second like takes the entry out again, so ",7" goes back to an empty text, and the
        // call still reports success.
        QTest::newRow("liked twice") << "liked movie 7; liked movie 7"
                                     << "favorite-movies"
                                     << "";
        QTest::newRow("favourites in added order") << "liked movie 7; liked movie 9"
                                                   << "favorite-movies"
                                                   << ",7,9";
        QTest::newRow("unlike the middle one") << "liked movie 7; liked movie 8; liked movie 9; liked movie 8"
                                               << "favorite-movies"
                                               << ",7,9";
        QTest::newRow("resume rounds") << "resume movie 7 0.456"
                                       << "continue-watch-movies"
                                       << "7-0.46,";
        QTest::newRow("resume replaced") << "resume movie 7 0.456; resume movie 7 0.5"
                                         << "continue-watch-movies"
                                         << "7-0.50,";
        // Unlike a watched entry, a resumed one moves: "7-0.10," becomes "9-0.20,7-0.10,", then
        // the old 7 is dropped and "7-0.30" goes in front.
        QTest::newRow("resume newest first") << "resume movie 7 0.1; resume movie 9 0.2; resume movie 7 0.3"
                                             << "continue-watch-movies"
                                             << "7-0.30,9-0.20,";
        // Series progress shares the films' key; only the episode rows use a separate one.
        QTest::newRow("resume of a series goes to films") << "resume series 4 0.25"
                                                          << "continue-watch-movies"
                                                          << "4-0.25,";
        // Resume ids of episodes use a colon, which leaves the dash to divide id from progress.
        QTest::newRow("episode resume") << "resume episod 12:55 0.3"
                                        << "continue-watch-episods"
                                        << "12:55-0.30,";
        QTest::newRow("episode resume replaced")
            << "resume episod 12:55 0.3; resume episod 12:56 0.1; resume episod 12:55 0.9"
            << "continue-watch-episods"
            << "12:55-0.90,12:56-0.10,";
        QTest::newRow("resume removed") << "resume movie 7 0.4; resume movie 9 0.2; unresume 7"
                                        << "continue-watch-movies"
                                        << "9-0.20,";
        // Removing an id that isn't listed counts as success and leaves the text as it was.
        QTest::newRow("remove of an absent id keeps the rest") << "resume movie 7 0.4; unresume 8"
                                                               << "continue-watch-movies"
                                                               << "7-0.40,";
        QTest::newRow("remove never touches episodes") << "resume episod 7:1 0.4; unresume 7"
                                                       << "continue-watch-episods"
                                                       << "7:1-0.40,";
        // Progress is capped before it is formatted, so 1.7 is stored as 1.00.
        QTest::newRow("progress above one kept in range") << "resume movie 7 1.7"
                                                          << "continue-watch-movies"
                                                          << "7-1.00,";
        QTest::newRow("episode keys") << "watched episod 12-55; liked episod 12-55"
                                      << "watched-episods"
                                      << "12-55,";
        QTest::newRow("episode favourite") << "liked episod 12-55"
                                           << "favorite-episods"
                                           << ",12-55";
        QTest::newRow("series list") << "watched series 3"
                                     << "watched-series"
                                     << "3,";
        QTest::newRow("channel list") << "watched channel 5; liked channel 5"
                                      << "watched-channels"
                                      << "5,";
        // Same script as the row above, read under the other key, to show that the two lists are
        // kept apart.
        QTest::newRow("channel favourites") << "watched channel 5; liked channel 5"
                                            << "favorite-channels"
                                            << ",5";
    }
    void storedTexts()
    {
        QFETCH(QString, calls);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        const QList<bool> results = runCalls(*m_repo, calls);
        // Repeats, unlikes and removals of absent ids must also return true; false is kept for
        // refused calls.
        QVERIFY(!results.contains(false));
        QCOMPARE(m_storage->getStringData(key), stored);
    }

    // An entry is stored as typed: a cleared list ("") starts afresh.
    void clearedListStartsAfresh()
    {
        m_storage->saveStringData(StorageKeys::WATCHED_MOVIES, u"5,"_s);
        m_storage->saveStringData(StorageKeys::WATCHED_MOVIES, QString());
        QVERIFY(m_repo->watched(ContentsType::movie, u"7"_s));
        QCOMPARE(m_storage->getStringData(StorageKeys::WATCHED_MOVIES), u"7,"_s);
        // The trailing comma in "7," splits into "7" and an empty string, so readers of this list
        // must expect an empty last element.
        QCOMPARE(m_storage->getWatchedContents(ContentsType::movie), QStringList({u"7"_s, QString()}));
    }

    // A comma separates stored entries, so an id such as "7,8" would read back as two; program and
    // none are refused as types.
    void refusedCalls_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::newRow("watched program") << "watched program 7";
        QTest::newRow("liked none") << "liked none 7";
        QTest::newRow("watched id with a comma") << "watched movie 7,8";
        QTest::newRow("liked id with a comma") << "liked channel 7,8";
        QTest::newRow("resume id with a comma") << "resume movie 7,8 0.5";
    }
    void refusedCalls()
    {
        QFETCH(QString, calls);
        // Comparing with a one-element list also proves that the script ran exactly one call.
        QCOMPARE(runCalls(*m_repo, calls), QList<bool>{false});
        for (const QString &key :
             {StorageKeys::WATCHED_MOVIES, StorageKeys::FAVORITE_CHANNELS, StorageKeys::CONTINUE_WATCH_MOVIES})
            QCOMPARE(m_storage->getStringData(key), QString());
    }

    // This local storage has a path but no playlist opened, so there is nowhere to write and the
    // four operations return false.
    void withoutDataBoxEveryCallFails()
    {
        StorageRepository storage;
        storage.setStoragePath(m_dir.path() + u"/nobox"_s);
        PlayerRepository repo(storage);
        QCOMPARE(runCalls(repo, u"watched movie 1; liked movie 1; resume movie 1 0.5; unresume 1"_s),
                 QList<bool>({false, false, false, false}));
    }

    void historyIsPerPlaylist()
    {
        QVERIFY(m_repo->watched(ContentsType::movie, u"7"_s));
        QVERIFY(m_repo->liked(ContentsType::channel, u"3"_s));
        QVERIFY(m_repo->saveToContinueWatching(ContentsType::movie, u"7"_s, 0.25));

        // Switches the playlist on the same storage object; m_repo is not rebuilt and must follow
        // it.
        openPlaylist(u"2"_s);
        QCOMPARE(m_storage->getWatchedContents(ContentsType::movie), QStringList());
        QCOMPARE(m_storage->getFavoriteContents(ContentsType::channel), QStringList());
        QVERIFY(m_repo->watched(ContentsType::movie, u"9"_s));
        // "9," rather than "9,7," shows that the first playlist's history did not leak in.
        QCOMPARE(m_storage->getStringData(StorageKeys::WATCHED_MOVIES), u"9,"_s);

        openPlaylist(u"1"_s);
        QCOMPARE(m_storage->getStringData(StorageKeys::WATCHED_MOVIES), u"7,"_s);
        QCOMPARE(m_storage->getStringData(StorageKeys::FAVORITE_CHANNELS), u",3"_s);
        QCOMPARE(m_storage->getStringData(StorageKeys::CONTINUE_WATCH_MOVIES), u"7-0.25,"_s);

        // And it survives a restart: a new store over the same folder.
        QVERIFY(m_storage->waitForWrites());
        // The path has to be read before m_storage is released, and the first store is closed
        // before another opens the same folder.
        const QString folder = m_storage->storagePath();
        m_repo.reset();
        m_storage.reset();
        StorageRepository reopened;
        reopened.setStoragePath(folder);
        QVERIFY(QCoro::waitFor(reopened.initDataStroage(u"2"_s)));
        QCOMPARE(reopened.getStringData(StorageKeys::WATCHED_MOVIES), u"9,"_s);
        QVERIFY(QCoro::waitFor(reopened.initDataStroage(u"1"_s)));
        QCOMPARE(reopened.getStringData(StorageKeys::WATCHED_MOVIES), u"7,"_s);
    }

    void resumeEntryReading_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("progress");
        QTest::newRow("plain") << QStringList{u"123-0.45"_s} << "123" << 0.45;
        // Empty elements are skipped and the first match wins: 0.10 is returned, not the later
        // 0.90.
        QTest::newRow("first entry counts") << QStringList{u""_s, u"5-0.10"_s, u"5-0.90"_s} << "5" << 0.10;
        QTest::newRow("episode key") << QStringList{u"12:55-0.30"_s, u""_s} << "12:55" << 0.30;
        QTest::newRow("absent") << QStringList{u"12-0.30"_s} << "1" << 0.0;
        // The whole id must match, so "12" does not pick up the entry of "123".
        QTest::newRow("prefix is not a match") << QStringList{u"123-0.45"_s} << "12" << 0.0;
        // Unreadable progress gives 0.0, the same value as an absent id, so callers cannot tell
        // the two apart.
        QTest::newRow("garbled progress") << QStringList{u"7-abc"_s} << "7" << 0.0;
    }
    void resumeEntryReading()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, id);
        QFETCH(double, progress);
        QCOMPARE(PlayerRepository::progressOf(entries, id), progress);
    }
};

// Runs with a QCoreApplication and no window system, which still provides the event loop that
// QCoro::waitFor spins.
QTEST_GUILESS_MAIN(TestPlayerRepository)
#include "tst_player_repository.moc"
