// ContentBloc: the load in its fixed order, every status pair, the record
// updates in place and handlers that interleave.
#include <QSignalSpy>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "catalog_fixture.h"
#include "repositories/storage/storage_keys.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

// The statusPairs table keeps its expected statuses in a column of this type, and addColumn and
// QFETCH identify a column's type through Qt's metatype system.
Q_DECLARE_METATYPE(QList<Status>)

namespace {

// Every published status, in order.
struct StatusRecorder {
    // Both lists grow in the same handler, so one index describes the same signal in each. The
    // search test below uses this: it finds SEARCHED in seen and reads the matching entry of
    // states.
    QList<Status> seen;
    // Copies of the state, but the records inside are shared. A snapshot freezes which records are
    // listed, not the fields of those records.
    QList<ContentState> states;
    // Recording starts at construction, so tests that don't want the statuses of a first load
    // create the recorder after loadCatalogue(). The lambda holds this while the connection
    // belongs to the bloc, so the recorder must stay in place, neither copied nor moved, for as
    // long as the bloc may emit.
    StatusRecorder(ContentBloc &bloc)
    {
        QObject::connect(&bloc, &BlocObject::stateChanged, &bloc, [this, &bloc] {
            seen << bloc.status();
            states << bloc.state();
        });
    }
};

// The ids are chosen for the checks below: "11" and "20" are categories that no record refers to,
// and the two films of "10" stand at rows 0 and 2 with a film of "12" between them. Changing a
// record here shifts expected ids, sizes and positions in several tests.
void fillCatalogue(MemoryContentSource &source)
{
    source.movieCategories =
        withSpecials(ContentsType::movie, {category(u"10"_s), category(u"11"_s), category(u"12"_s)});
    source.seriesCategories = withSpecials(ContentsType::series, {category(u"20"_s), category(u"21"_s)});
    source.channelCategories = withSpecials(ContentsType::channel, {category(u"30"_s), category(u"31"_s)});
    source.movies = {content(u"m1"_s, u"10"_s), content(u"m2"_s, u"12"_s), content(u"m3"_s, u"10"_s)};
    source.series = {content(u"s1"_s, u"21"_s)};
    source.channels = {channel(u"c1"_s, u"30"_s), channel(u"c2"_s, u"31"_s)};
}

// Reduces the categories to their ids in list order, so that one QCOMPARE checks membership and
// order together.
QStringList ids(const QList<CategoryPtr> &list)
{
    QStringList out;
    for (const auto &c : list)
        out << c->id;
    return out;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. The usual shape is: call the bloc, wait with settle(), then check the status,
// the state, the calls logged by the source or the text left in the store. Q_OBJECT in a .cpp file
// is why the .moc file is included at the end.
class TestContentBloc : public QObject
{
    Q_OBJECT
private:
    // The bloc works on the source and store objects handed to it: tests alter the source after
    // the bloc is built and read the store after it has acted. Hence the bloc is declared last and
    // goes first.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<MemoryContentSource> m_source;
    std::unique_ptr<ContentBloc> m_bloc;

    // Gives a test a completed load to start from. A failing check returns from this helper only:
    // the test is marked as failed, but its remaining lines still run.
    void loadCatalogue()
    {
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::LOADED);
    }

private Q_SLOTS:
    // QtTest calls this before each test and before each data row, so stored text, the call log
    // and failOn never carry over from one row to the next.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_source = std::make_unique<MemoryContentSource>();
        fillCatalogue(*m_source);
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
    }
    // Releases in the reverse order of init(), the bloc before the objects it uses. After
    // destroyedWhileLoadWaits the bloc pointer is already empty, and resetting it again does
    // nothing.
    void cleanup()
    {
        m_bloc.reset();
        m_source.reset();
        m_store.reset();
    }

    void loadRunsInFixedOrderAndDropsEmptyCategories()
    {
        StatusRecorder rec(*m_bloc);
        m_bloc->loadContents();
        QVERIFY(rec.seen.isEmpty()); // only queued
        QVERIFY(settle(*m_bloc));
        QCOMPARE(rec.seen, (QList<Status>{Status::LOADING, Status::LOADED}));
        // The log has one entry per request, so this comparison also shows that nothing is fetched
        // twice. All categories come before the first content list.
        QCOMPARE(m_source->calls, (QStringList{u"movie-categories"_s, u"series-categories"_s, u"channel-categories"_s,
                                               u"movies"_s, u"series"_s, u"channels"_s}));
        // For films, three special categories and three from the provider make six entries;
        // dropping "11" leaves the five expected below.
        const ContentState &s = m_bloc->state();
        // "11" has no film and "20" no series: gone; the special ones stay even when empty.
        QCOMPARE(ids(s.movieCategories),
                 (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"10"_s, u"12"_s}));
        QCOMPARE(ids(s.seriesCategories), (QStringList{u"recent"_s, u"all"_s, u"favorites"_s, u"21"_s}));
        QCOMPARE(ids(s.channelCategories), (QStringList{u"recent"_s, u"all"_s, u"favorites"_s, u"30"_s, u"31"_s}));
        // Comparing the lists compares the pointers in them, so a copied record with equal fields
        // would not pass.
        QCOMPARE(s.movies, m_source->movies); // the very records, not copies
        QCOMPARE(s.channels.size(), 2);
        QVERIFY(s.index);
        // The index answers with rows of the film list: m1 is row 0 and m3 is row 2, while row 1
        // holds m2 of category "12".
        QCOMPARE(s.index->movies.positions(u"10"_s), (QList<int>{0, 2}));
    }

    void loadFromM3uTakesTheParsedLists()
    {
        // The provider lists filled by init() are still in the source. Finding a single film and
        // no series afterwards shows that the two origins are not mixed.
        m_source->m3u.movieCategories = withSpecials(ContentsType::movie, {category(u"News"_s)});
        m_source->m3u.movies = {content(u"0"_s, u"News"_s)};
        // No series at all: empty lists, no error.
        m_bloc->loadContents(u"http://127.0.0.1/list.m3u"_s);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::LOADED);
        // With an address given, the load makes one source call in place of the six provider
        // requests.
        QCOMPARE(m_source->calls, QStringList{u"m3u http://127.0.0.1/list.m3u"_s});
        QCOMPARE(m_bloc->state().movies.size(), 1);
        QVERIFY(m_bloc->state().series.isEmpty());
        QVERIFY(m_bloc->state().seriesCategories.isEmpty());
    }

    // A playlist that gives nothing is a failed load: the sections say so.
    void failedM3uParseIsAFailedLoad()
    {
        m_source->m3u = M3uContents::failed();
        StatusRecorder rec(*m_bloc);
        m_bloc->loadContents(u"/nowhere.m3u"_s);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(rec.seen, (QList<Status>{Status::LOADING, Status::FAILED}));
        QCOMPARE(m_bloc->loadPhase(), ContentBloc::Failed);
        // One parse supplies films, series and channels together, so its failure counts for all
        // three kinds.
        QCOMPARE(m_bloc->failedKinds().size(), 3);
        // Sizes cannot be negative, so a sum of 0 means that each of the three lists is empty.
        QCOMPARE(m_bloc->state().movies.size() + m_bloc->state().series.size() + m_bloc->state().channels.size(), 0);
    }

    // The texts are the request names seen in the source's call log. The rows fail at the first,
    // the fifth and the sixth request, so the last one shows that lists already fetched by the
    // same load are not kept either.
    void failureGivesFailedWithEmptyLists_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::newRow("film categories") << "movie-categories";
        QTest::newRow("series") << "series";
        QTest::newRow("channels, the last step") << "channels";
    }
    void failureGivesFailedWithEmptyLists()
    {
        QFETCH(QString, failOn);
        loadCatalogue(); // a previous catalogue is emptied by the new load
        // Set only after the first load, which has to succeed so that there is a catalogue to
        // lose.
        m_source->failOn = failOn;
        StatusRecorder rec(*m_bloc);
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(rec.seen, (QList<Status>{Status::LOADING, Status::FAILED}));
        QCOMPARE(m_bloc->state().movies.size() + m_bloc->state().series.size() + m_bloc->state().channels.size(), 0);
        QVERIFY(m_bloc->state().movieCategories.isEmpty());
    }

    void loadClearsSearchTextKeepsSelection()
    {
        m_bloc->searchTitle(u"abc"_s);
        // No catalogue is loaded yet and index 4 is still accepted, so the selection is not
        // checked against the category list.
        m_bloc->selectChannel(true, 4);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->secondSearchTitle(), u"abc"_s);
        loadCatalogue();
        QCOMPARE(m_bloc->secondSearchTitle(), QString());
        QCOMPARE(m_bloc->selectedChannelCategoryIndex(), 4);
    }

    // One action after a completed load: the statuses it publishes.
    void statusPairs_data()
    {
        QTest::addColumn<QString>("action");
        // Holds the statuses of the whole action, in order and across all of its steps.
        QTest::addColumn<QList<Status>>("expected");
        using L = QList<Status>;
        QTest::newRow("watch film") << "watch movie m1" << L{Status::WATCH, Status::WATCHED};
        // An id that matches no record still closes the pair, so a listener waiting for the
        // closing status gets it.
        QTest::newRow("watch absent film") << "watch movie nope" << L{Status::WATCH, Status::WATCHED};
        QTest::newRow("watch programme kind") << "watch program x" << L{Status::WATCH, Status::WATCHED};
        QTest::newRow("like channel") << "like channel c1" << L{Status::LIKE, Status::LIKED};
        QTest::newRow("like absent series") << "like series nope" << L{Status::LIKE, Status::LIKED};
        // Unlike watching, liking a kind without a list stops after its opening status. This row
        // and "watch programme kind" pin that difference.
        QTest::newRow("like kind without list") << "like program x" << L{Status::LIKE};
        QTest::newRow("resume film") << "resume m1" << L{Status::WATCH, Status::WATCHED};
        QTest::newRow("resume absent film") << "resume nope" << L{Status::WATCH, Status::WATCHED};
        QTest::newRow("remove resume") << "unresume m1" << L{Status::WATCH, Status::WATCHED};
        QTest::newRow("clear films") << "clear movie" << L{Status::CLEAR, Status::CLEARED};
        QTest::newRow("clear series") << "clear series" << L{Status::CLEAR, Status::CLEARED};
        QTest::newRow("clear channels") << "clear channel" << L{Status::CLEAR, Status::CLEARED};
        QTest::newRow("search") << "search abc" << L{Status::SEARCH, Status::SEARCHED};
        QTest::newRow("clear search") << "clearsearch" << L{Status::SEARCH, Status::SEARCHED};
        // Selecting the same index again publishes nothing, so two calls give one status. The same
        // holds for the channel row below.
        QTest::newRow("category twice") << "category 2; category 2" << L{Status::SELECTED_CATEGORY};
        QTest::newRow("channel twice") << "channel 1; channel 1" << L{Status::SELECTED_CONTENT};
        // The channel index starts at -1, so choosing -1 changes nothing and no status is
        // expected.
        QTest::newRow("clear selection unchanged") << "channel -1" << L{};
        QTest::newRow("programmes") << "programs" << L{Status::UPDATE_PROGRAMS, Status::UPDATED_PROGRAMS};
        // Programmes don't follow the rule for unchanged indexes: choosing 3 twice publishes the
        // full pair twice, four statuses in all.
        QTest::newRow("programme twice") << "program 3; program 3"
                                         << L{Status::SELECT_PROGRAM, Status::SELECTED_PROGRAM, Status::SELECT_PROGRAM,
                                              Status::SELECTED_PROGRAM};
        QTest::newRow("clear all") << "clear" << L{Status::INIT};
    }
    void statusPairs()
    {
        QFETCH(QString, action);
        QFETCH(QList<Status>, expected);
        loadCatalogue();
        StatusRecorder rec(*m_bloc);
        static const QHash<QString, ContentsType> kinds{{u"movie"_s, ContentsType::movie},
                                                        {u"series"_s, ContentsType::series},
                                                        {u"channel"_s, ContentsType::channel},
                                                        {u"program"_s, ContentsType::program}};
        // Steps are separated by semicolons and words by spaces: "category 2; category 2" gives
        // two steps, each with the words "category" and "2". A new action word needs its own
        // branch below, since an unknown one is skipped without an error.
        for (const QString &step : action.split(u';')) {
            const QStringList w = step.trimmed().split(u' ');
            if (w[0] == u"watch")
                m_bloc->watched(kinds[w[1]], w[2]);
            else if (w[0] == u"like")
                m_bloc->liked(kinds[w[1]], w[2], true);
            else if (w[0] == u"resume")
                m_bloc->addToContinueMovies(w[1], 0.5);
            else if (w[0] == u"unresume")
                m_bloc->removeFromContinueMovies(w[1]);
            else if (w[0] == u"clear" && w.size() > 1)
                m_bloc->clearLocalContent(kinds[w[1]]);
            else if (w[0] == u"clear")
                m_bloc->clear();
            else if (w[0] == u"search")
                m_bloc->searchTitle(w[1]);
            else if (w[0] == u"clearsearch")
                m_bloc->clearSearch(false);
            else if (w[0] == u"category")
                m_bloc->selectChannel(true, w[1].toInt());
            else if (w[0] == u"channel")
                m_bloc->selectChannel(false, w[1].toInt());
            else if (w[0] == u"programs")
                m_bloc->updatePrograms({});
            else if (w[0] == u"program")
                m_bloc->selectProgram(w[1].toInt());
            // Waiting inside the loop lets a step finish before the next is sent, so the "twice"
            // rows really meet an index that is already set.
            QVERIFY(settle(*m_bloc));
        }
        QCOMPARE(rec.seen, expected);
        // The emptiness test must come first, because last() needs a non-empty list. The INIT row
        // is left out because clear() empties the lists.
        if (!expected.isEmpty() && expected.last() != Status::INIT) // the lists travel along
            QCOMPARE(m_bloc->state().movies, m_source->movies);
    }

    void watchAndResumeChangeTheSharedRecordsAndTheStore()
    {
        loadCatalogue();
        // A copy and not a reference: if the bloc replaced records instead of changing them, this
        // copy would keep the old values and the checks below would fail.
        const ContentState before = m_bloc->state();
        m_bloc->watched(ContentsType::movie, u"m3"_s);
        m_bloc->watched(ContentsType::channel, u"c2"_s);
        m_bloc->addToContinueMovies(u"m1"_s, 0.456);
        QVERIFY(settle(*m_bloc));
        // The earlier state holds the same records, changed in place.
        QVERIFY(before.movies[2]->watched);
        QVERIFY(!before.movies[0]->watched);
        QVERIFY(before.channels[1]->watched);
        // The record keeps the exact progress, while the stored text is rounded to two decimals:
        // 0.456 becomes "m1-0.46,".
        QCOMPARE(before.movies[0]->progress, 0.456);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_MOVIES), u"m3,"_s);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_CHANNELS), u"c2,"_s);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::CONTINUE_WATCH_MOVIES), u"m1-0.46,"_s);

        m_bloc->removeFromContinueMovies(u"m1"_s);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(before.movies[0]->progress, 0.0);
        // Removing the only entry leaves no separator behind. A null QString equals an empty one,
        // so this check does not tell a blank value from an absent one.
        QCOMPARE(m_store->storage.getStringData(StorageKeys::CONTINUE_WATCH_MOVIES), QString());
    }

    // The record takes the value asked for, whatever the stored toggle did.
    void likeSetsTheRequestedValue_data()
    {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("storedAfter");
        // The store toggles the id: an absent one is added with a comma in front, giving ",c1",
        // and a present one is taken out.
        QTest::newRow("new favourite") << "" << true << ",c1";
        // Here the two sides part: the toggle removes c1 from the stored text although true was
        // asked for, while the record ends up liked.
        QTest::newRow("already stored, asked true") << ",c1" << true << "";
        QTest::newRow("unlike") << ",c1" << false << "";
    }
    void likeSetsTheRequestedValue()
    {
        QFETCH(QString, storedBefore);
        QFETCH(bool, requested);
        QFETCH(QString, storedAfter);
        m_store->storage.saveStringData(StorageKeys::FAVORITE_CHANNELS, storedBefore);
        loadCatalogue();
        m_bloc->liked(ContentsType::channel, u"c1"_s, requested);
        QVERIFY(settle(*m_bloc));
        // The result is used without a null check, which holds because fillCatalogue() includes
        // c1.
        QCOMPARE(m_bloc->findChannel(u"c1"_s)->liked, requested);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::FAVORITE_CHANNELS), storedAfter);
    }

    void clearHistoryLeavesFavouritesAndEpisodeResumePoints_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QStringList>("blanked");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("films") << ContentsType::movie
                               << QStringList{StorageKeys::WATCHED_MOVIES, StorageKeys::CONTINUE_WATCH_MOVIES}
                               << QStringList{StorageKeys::FAVORITE_MOVIES, StorageKeys::WATCHED_SERIES,
                                              StorageKeys::CONTINUE_WATCH_EPISODS, StorageKeys::WATCHED_CHANNELS};
        // Clearing series also blanks the watched episodes, but the resume points of episodes
        // stay, as do the favourites.
        QTest::newRow("series") << ContentsType::series
                                << QStringList{StorageKeys::WATCHED_SERIES, StorageKeys::WATCHED_EPISODS}
                                << QStringList{StorageKeys::FAVORITE_SERIES, StorageKeys::FAVORITE_EPISODS,
                                               StorageKeys::CONTINUE_WATCH_EPISODS, StorageKeys::WATCHED_MOVIES,
                                               StorageKeys::CONTINUE_WATCH_MOVIES};
        QTest::newRow("channels") << ContentsType::channel << QStringList{StorageKeys::WATCHED_CHANNELS}
                                  << QStringList{StorageKeys::FAVORITE_CHANNELS, StorageKeys::WATCHED_MOVIES,
                                                 StorageKeys::WATCHED_SERIES};
    }
    void clearHistoryLeavesFavouritesAndEpisodeResumePoints()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QStringList, blanked);
        QFETCH(QStringList, kept);
        // All keys start with the same marker, so afterwards an empty text means cleared and an
        // unchanged "x," means untouched.
        for (const QString &key : blanked + kept)
            m_store->storage.saveStringData(key, u"x,"_s);
        loadCatalogue();
        // The state is const, but that covers the list and not the records its pointers lead to.
        // Setting the flags directly makes the starting point independent of what the load reads
        // from the store.
        for (const auto &m : m_bloc->state().movies) {
            m->watched = true;
            m->progress = 0.3;
            m->liked = true;
        }
        for (const auto &s : m_bloc->state().series) {
            s->watched = true;
            s->progress = 0.3;
        }
        for (const auto &c : m_bloc->state().channels)
            c->watched = true;
        m_bloc->clearLocalContent(kind);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::CLEARED);
        for (const QString &key : blanked)
            QCOMPARE(m_store->storage.getStringData(key), QString());
        for (const QString &key : kept)
            QCOMPARE(m_store->storage.getStringData(key), u"x,"_s);
        const ContentState &s = m_bloc->state();
        // One set of checks serves the three rows: only the cleared kind loses its flags. For
        // films, movies[0] must be unwatched at progress 0.0, while the series stays watched at
        // 0.3 and the channel stays watched. The film's liked flag survives in all rows.
        QCOMPARE(s.movies[0]->watched, kind != ContentsType::movie);
        QCOMPARE(s.movies[0]->progress, kind == ContentsType::movie ? 0.0 : 0.3);
        QVERIFY(s.movies[0]->liked);
        QCOMPARE(s.series[0]->watched, kind != ContentsType::series);
        QCOMPARE(s.series[0]->progress, kind == ContentsType::series ? 0.0 : 0.3);
        QCOMPARE(s.channels[0]->watched, kind != ContentsType::channel);
    }

    void clearHistoryWithoutDataBoxStopsBeforeCleared()
    {
        // The store from init() is usable, so this case builds its own repository, player and
        // bloc. They are declared in order of dependence, so the bloc is destroyed before the
        // repository.
        StorageRepository noBox;
        PlayerRepository player(noBox);
        ContentBloc bloc(*m_source, player, noBox);
        StatusRecorder rec(bloc);
        bloc.clearLocalContent(ContentsType::movie);
        QVERIFY(settle(bloc));
        // The handler announces CLEAR and ends there. settle() must still succeed, so stopping
        // early does not leave the bloc busy.
        QCOMPARE(rec.seen, QList<Status>{Status::CLEAR});
    }

    void selectionRules()
    {
        m_bloc->selectChannel(false, 5);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->selectedChannelIndex(), 5);
        m_bloc->selectChannel(true, 2); // a new category resets the channel
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->selectedChannelCategoryIndex(), 2);
        QCOMPARE(m_bloc->selectedChannelIndex(), -1);
        // Sets a channel and a text on top of category 2, so that the checks after clearSearch()
        // start from values that differ from the defaults.
        m_bloc->selectChannel(false, 3);
        m_bloc->searchTitle(u"news"_s);
        QVERIFY(settle(*m_bloc));
        // Leaving a screen: false then true clears the text and the live selection.
        m_bloc->clearSearch(false);
        // Sent without waiting for the call before it, so the end result must hold with both
        // requests pending together.
        m_bloc->clearSearch(true);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->secondSearchTitle(), QString());
        QCOMPARE(m_bloc->selectedChannelIndex(), -1);
        QCOMPARE(m_bloc->selectedChannelCategoryIndex(), -1);
    }

    void programmesAndTheirSelection()
    {
        auto p = std::make_shared<ProgramModel>();
        // Choosing a programme before there is a list must not make hasPrograms() true. The list
        // that arrives next leaves the index at -1, not at 2.
        m_bloc->selectProgram(2);
        QVERIFY(settle(*m_bloc));
        QVERIFY(!m_bloc->hasPrograms());
        m_bloc->updatePrograms({p});
        QVERIFY(settle(*m_bloc));
        QVERIFY(m_bloc->hasPrograms());
        QCOMPARE(m_bloc->state().programs->size(), 1);
        QCOMPARE(m_bloc->selectedProgramIndex(), -1);
        m_bloc->selectProgram(0);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->selectedProgramIndex(), 0);
    }

    // ---- handlers that interleave ----

    void searchAndSelectionWhileLoadWaitsAreKept()
    {
        // The delay keeps the load suspended inside a source call, which gives other handlers room
        // to run in between.
        m_source->delay = std::chrono::milliseconds(30);
        StatusRecorder rec(*m_bloc);
        m_bloc->loadContents();
        QTRY_VERIFY(m_source->calls.size() == 1); // the load waits in its first call
        m_bloc->searchTitle(u"abc"_s);
        m_bloc->selectChannel(true, 3);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(rec.seen.first(), Status::LOADING);
        QCOMPARE(rec.seen.last(), Status::LOADED);
        QVERIFY(rec.seen.contains(Status::SEARCHED));
        // Shows that the search finished inside the load and was not held back until its end.
        QVERIFY(rec.seen.indexOf(Status::SEARCHED) < rec.seen.indexOf(Status::LOADED));
        // The closing publication of the load must build on the current state. Had it used values
        // taken when the load began, the text and the index set meanwhile would be lost here.
        QCOMPARE(m_bloc->secondSearchTitle(), u"abc"_s);
        QCOMPARE(m_bloc->selectedChannelCategoryIndex(), 3);
        QCOMPARE(m_bloc->state().movies.size(), 3);
        // And the search saw the load's emptied lists while it ran.
        const ContentState &searched = rec.states[rec.seen.indexOf(Status::SEARCHED)];
        QVERIFY(searched.movies.isEmpty());
    }

    void watchWhileLoadWaitsStillCloses()
    {
        loadCatalogue();
        // Set after the first load, so only the second one is slowed down.
        m_source->delay = std::chrono::milliseconds(30);
        StatusRecorder rec(*m_bloc);
        m_bloc->loadContents();
        // Six calls come from the finished first load, and the seventh is the first request of the
        // second load, which is now waiting.
        QTRY_VERIFY(m_source->calls.size() == 7);
        m_bloc->watched(ContentsType::movie, u"m1"_s); // not in the emptied lists
        QVERIFY(settle(*m_bloc));
        QCOMPARE(rec.seen, (QList<Status>{Status::LOADING, Status::WATCH, Status::WATCHED, Status::LOADED}));
        // The id reaches the store even though no record was found for it, so the history does not
        // depend on the lists being filled.
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_MOVIES), u"m1,"_s);
    }

    void twoSearchesTypedQuicklyEndWithTheLast()
    {
        // Both calls are made before either handler is waited for, so the first must not write its
        // text after the second.
        m_bloc->searchTitle(u"a"_s);
        m_bloc->searchTitle(u"ab"_s);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->secondSearchTitle(), u"ab"_s);
    }

    void newerLoadOrClearWinsOverAWaitingLoad()
    {
        m_source->delay = std::chrono::milliseconds(20);
        m_bloc->loadContents();
        QTRY_VERIFY(!m_source->calls.isEmpty());
        m_bloc->clear(); // the selected playlist was deleted meanwhile
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::INIT);
        QCOMPARE(m_bloc->state().movies.size(), 0);
        // The overtaken load stopped at its next await: it fetched nothing more.
        QTest::qWait(200);
        QCOMPARE(m_source->calls, QStringList{u"movie-categories"_s});

        // The provider load takes six calls, the M3U load one: the M3U load,
        // sent last, finishes first, and the older load must not overwrite it.
        m_source->m3u.movies = {content(u"0"_s, u"News"_s)};
        // Emptied so that the final comparison counts only the two loads that follow.
        m_source->calls.clear();
        m_bloc->loadContents();
        m_bloc->loadContents(u"/second.m3u"_s);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::LOADED);
        QCOMPARE(m_bloc->state().movies.size(), 1);
        QCOMPARE(m_bloc->state().movies.first()->id, u"0"_s);
        QTest::qWait(200);
        // The older load had already sent its first request when the newer one took over, so that
        // entry remains, but the other five never follow.
        QCOMPARE(m_source->calls, (QStringList{u"movie-categories"_s, u"m3u /second.m3u"_s}));
    }

    void destroyedWhileLoadWaits()
    {
        m_source->delay = std::chrono::milliseconds(20);
        m_bloc->loadContents();
        m_bloc->searchTitle(u"x"_s);
        QTRY_VERIFY(!m_source->calls.isEmpty());
        // Only the bloc goes away. The source and the store live on until cleanup(), so the
        // pending source call can still complete.
        m_bloc.reset();
        // There is nothing left to compare: the test passes if the resumed handlers return without
        // touching the destroyed bloc.
        QTest::qWait(200); // the handlers resume and find the holder gone
    }
};

// Runs the tests under a QCoreApplication, which provides the event loop that queued handlers and
// delays need, without requiring a display.
QTEST_GUILESS_MAIN(TestContentBloc)
#include "tst_content_bloc.moc"
