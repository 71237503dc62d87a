// What QML sees of the state holders: one change signal per property, sent
// only when that field changed; outcomes as signals with their data; list
// models that learn of new lists by revision and of marks by row; the
// playlists as rows that a selection does not reset.
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "blocs/content/catalog_query.h"
#include "blocs/episods/episod_models.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "catalog_fixture.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;

namespace {

// Names of the change signals (…Changed) an object sent while it lives.
class ChangeLog
{
public:
    // QSignalSpy records only from the moment it connects, so the log must be created after the
    // setup has settled. Signals sent by the setup are then left out of sent().
    explicit ChangeLog(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        // Starting at propertyOffset() skips the properties inherited from base classes, such as
        // objectName of QObject. A property that moves to a base class would drop out of the log.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) { // the holder's own
            const QMetaProperty p = meta->property(i);
            if (p.hasNotifySignal())
                m_spies.emplace_back(p.notifySignal().name(), std::make_unique<QSignalSpy>(source, p.notifySignal()));
        }
    }
    // Returns the names only, not how often each was sent: a signal sent twice looks the same here
    // as one sent once.
    QStringList sent() const
    {
        QStringList out;
        for (const auto &[name, spy] : m_spies) {
            if (spy->count() > 0)
                out << QString::fromLatin1(name);
        }
        // Properties that share a notify signal each have their own spy, so one emission would
        // list the name once per property. Sorting makes the result independent of declaration
        // order, which is why the expected lists must be in alphabetical order.
        out.removeDuplicates();
        out.sort();
        return out;
    }

private:
    // A QSignalSpy can't be copied or moved, so each one lives on the heap and the vector can
    // still grow.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

// Makes a new record on each call, even for an id used before. playlistRows() relies on this to
// send the same ids in different objects.
PlayListPtr playlist(const QString &id, const QString &title)
{
    auto p = std::make_shared<PlayListModel>();
    p->id = id;
    p->title = title;
    p->url = u"http://127.0.0.1/"_s + id;
    return p;
}

} // namespace

// Each test gets its own store, source and loaded holder. The tests act on a holder, wait with
// settle() and only then compare what the spies have collected.
class TestHolderSignals : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<MemoryContentSource> m_source;
    std::unique_ptr<ContentBloc> m_bloc;

private Q_SLOTS:
    // The first load is done here, before a test creates its spies, so their counts start at zero
    // with two movies and two channels already in the catalogue.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_source = std::make_unique<MemoryContentSource>();
        m_source->movieCategories = withSpecials(ContentsType::movie, {category(u"10"_s)});
        m_source->channelCategories = withSpecials(ContentsType::channel, {category(u"30"_s)});
        m_source->movies = {content(u"m1"_s, u"10"_s), content(u"m2"_s, u"10"_s)};
        m_source->channels = {channel(u"c1"_s, u"30"_s), channel(u"c2"_s, u"30"_s)};
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
    }
    void cleanup()
    {
        // The holder goes first because it was built on the source and on the store's player and
        // storage. QTest runs all tests on one object, so without these resets the members would
        // live on into the next test.
        m_bloc.reset();
        m_source.reset();
        m_store.reset();
    }

    void contentFieldSignals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("category") << "category" << QStringList{"selectedChannelCategoryIndexChanged", "statusChanged"};
        // The selection is made once before the log starts, so the logged call repeats it. Not
        // even statusChanged may come then.
        QTest::newRow("same category again") << "category again" << QStringList{};
        QTest::newRow("channel") << "channel" << QStringList{"selectedChannelIndexChanged", "statusChanged"};
        QTest::newRow("search") << "search" << QStringList{"secondSearchTitleChanged", "statusChanged"};
        QTest::newRow("watch: marks, not a new catalogue") << "watch" << QStringList{"statusChanged"};
        QTest::newRow("programmes") << "programs"
                                    << QStringList{"programsChanged", "selectedProgramIndexChanged", "statusChanged"};
        // The source still returns the same lists here: a reload counts as a new revision even if
        // the content is equal.
        QTest::newRow("reload") << "load" << QStringList{"catalogRevisionChanged", "loadChanged", "statusChanged"};
    }
    void contentFieldSignals()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, sent);
        // These rows need an earlier state: a category that is already selected, or a program
        // index that updatePrograms() can change. It has to settle before the log is created, or
        // its signals would be counted too.
        if (action == u"category again" || action == u"programs") {
            m_bloc->selectChannel(true, 1);
            m_bloc->selectProgram(2);
            QVERIFY(settle(*m_bloc));
        }
        const quint64 revision = m_bloc->catalogRevision();
        ChangeLog log(m_bloc.get());
        // The prefix test sends both "category" and "category again" to the same call. An action
        // that matches no branch ends in loadContents(), so a new row needs its own branch.
        if (action.startsWith(u"category"))
            m_bloc->selectChannel(true, 1);
        else if (action == u"channel")
            m_bloc->selectChannel(false, 1);
        else if (action == u"search")
            m_bloc->searchTitle(u"x"_s);
        else if (action == u"watch")
            m_bloc->watched(ContentsType::movie, u"m1"_s);
        else if (action == u"programs")
            m_bloc->updatePrograms({});
        else
            m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(log.sent(), sent);
        // Ties the value to its signal: the revision must differ exactly in the rows that expect
        // catalogRevisionChanged. For "watch" it has to stay equal.
        QCOMPARE(m_bloc->catalogRevision() != revision, sent.contains(u"catalogRevisionChanged"_s));
    }

    void contentOutcomes()
    {
        QSignalSpy loaded(m_bloc.get(), &ContentBloc::catalogueLoaded);
        QSignalSpy failed(m_bloc.get(), &ContentBloc::catalogueLoadFailed);
        QSignalSpy marked(m_bloc.get(), &ContentBloc::recordMarked);
        QSignalSpy cleared(m_bloc.get(), &ContentBloc::historyCleared);
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(loaded.count(), 1);
        // Matches the fixture's sizes: two movies, two channels, and a 0 for the series, of which
        // it has none.
        QCOMPARE(loaded.first(), (QVariantList{2, 0, 2}));
        // Both marks are requested without a settle() in between, so the checks below also prove
        // that two pending marks give two signals, in the order of the calls.
        m_bloc->liked(ContentsType::channel, u"c2"_s, true);
        m_bloc->addToContinueMovies(u"m2"_s, 0.3);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(marked.count(), 2);
        QCOMPARE(marked.at(0), (QVariantList{QVariant::fromValue(ContentsType::channel), u"c2"_s}));
        QCOMPARE(marked.at(1), (QVariantList{QVariant::fromValue(ContentsType::movie), u"m2"_s}));
        m_bloc->clearLocalContent(ContentsType::movie);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(cleared.count(), 1);
        // Makes the source fail on the next load. That load must report through
        // catalogueLoadFailed alone, so the count of loaded stays at the 1 from the first load.
        m_source->failOn = u"movies"_s;
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(loaded.count(), 1);
    }

    // A mark changes the counts of the same catalogue; a new catalogue of
    // the same size, in new records, is a new revision the query follows.
    void queryFollowsMarksAndRevisions()
    {
        // One query object is kept for the whole test and handed the holder's state again after
        // each change, so anything it remembers from an earlier state would show up in the
        // results.
        ContentQuery query;
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        // itemsOf() gives positions in items(), not ids. Equal vectors before and after the mark
        // mean that the rows have not moved.
        const std::vector<int> before = query.itemsOf(*category(u"10"_s), {});
        m_bloc->watched(ContentsType::movie, u"m2"_s);
        QVERIFY(settle(*m_bloc));
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        QCOMPARE(query.itemsOf(*category(u"10"_s), {}), before);
        QCOMPARE(query.markCounts().watched, 1);
        const CategoryRows rows = query.categories({});
        // rows and counts run in parallel, so the position of category 10 also finds its count. It
        // stays 2, since a watched movie still belongs to its category.
        for (qsizetype r = 0; r < rows.rows.size(); ++r) {
            if (rows.rows[r]->id == u"10")
                QCOMPARE(rows.counts[size_t(r)], 2);
        }

        // Again two movies in category 10, so neither the size nor the positions tell the lists
        // apart. Only the revision does.
        m_source->movies = {content(u"m8"_s, u"10"_s), content(u"m9"_s, u"10"_s)};
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(queryIds(m_bloc->state(), ContentsType::movie, u"10"_s), (QStringList{u"m8"_s, u"m9"_s}));
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        // The position is looked up in items() and compared by id, because the positions alone
        // could be the same for the old and the new list.
        QCOMPARE(query.items().at(query.itemsOf(*category(u"10"_s), {}).at(0))->id, u"m8"_s);
    }

    void episodOutcomesAndRows()
    {
        // This flag sits in a process-wide singleton and outlives a test, so it is set here and
        // not assumed.
        AppGlobals::instance().isM3uPlaylist = false;
        EpisodsBloc bloc(m_store->storage, m_store->player, *m_bloc);
        EpisodListModel episodes;
        // Attached before setBloc(), so the tester also checks the signals of the first fill.
        // Being declared after the holder, the model and its tester are destroyed before it.
        QAbstractItemModelTester tester(&episodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        episodes.setBloc(&bloc);
        QSignalSpy loaded(&bloc, &EpisodsBloc::detailsLoaded);
        QSignalSpy failed(&bloc, &EpisodsBloc::detailsFailed);
        QSignalSpy marked(&bloc, &EpisodsBloc::episodMarked);
        QSignalSpy revision(&bloc, &EpisodsBloc::listsRevisionChanged);
        const auto series = content(u"12"_s, u"20"_s, u"Show"_s);
        bloc.loadEpisods(series, QJsonDocument::fromJson(R"({"episodes": {"1": [
            {"id": "1", "title": "Pilot", "season": 1}, {"id": "2", "title": "Two", "season": 1}]}})")
                                     .object());
        QVERIFY(settle(bloc));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toString(), u"12"_s);
        QCOMPARE(episodes.rowCount(), 2);
        // The number of revisions a load takes is not fixed by this test. It is only stored, to
        // show below that a mark adds none.
        const int revisions = int(revision.count());

        QSignalSpy changed(&episodes, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&episodes, &QAbstractItemModel::modelReset);
        // The mark is addressed by series and episode, "12-2", while episodMarked carries the
        // episode's own id, "2". That episode is second in the list, so dataChanged must name row
        // 1.
        bloc.liked(u"12-2"_s, true);
        QVERIFY(settle(bloc));
        QCOMPARE(marked.count(), 1);
        QCOMPARE(marked.first().first().toString(), u"2"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(revision.count(), revisions);

        // Details without episodes count as a failure, reported with the id of the series that was
        // asked for.
        bloc.loadEpisods(series, QJsonObject{});
        QVERIFY(settle(bloc));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), u"12"_s);
        // The episode holder was given m_bloc, so that one is settled too before cleanup()
        // destroys it.
        QVERIFY(settle(*m_bloc));
    }

    void userExpiry()
    {
        UserBloc user;
        QSignalSpy expireAt(&user, &UserBloc::expireAtChanged);
        QSignalSpy updated(&user, &UserBloc::expiryUpdated);
        QSignalSpy status(&user, &UserBloc::statusChanged);
        user.updateExpired(u"1700000000"_s);
        QVERIFY(settle(user));
        // The same value a second time: the field does not change, so expireAtChanged stays at 1,
        // but the outcome is reported again and expiryUpdated reaches 2.
        user.updateExpired(u"1700000000"_s);
        QVERIFY(settle(user));
        QCOMPARE(expireAt.count(), 1);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated.last().first().toString(), u"1700000000"_s);
        // The spy is not cleared between the updates, so the four status changes are the total for
        // both.
        QCOMPARE(status.count(), 4);
    }

    void playlistRows()
    {
        PlayListBloc bloc;
        PlayListListModel *model = bloc.playlists();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy selected(&bloc, &PlayListBloc::playlistSelected);
        QSignalSpy selectedIndex(&bloc, &PlayListBloc::selectedIndexChanged);

        bloc.updatePlayLists({playlist(u"0"_s, u"Demo"_s), playlist(u"5"_s, u"Home"_s), playlist(u"7"_s, u"Work"_s)});
        QVERIFY(settle(bloc));
        QCOMPARE(column(*model, PlayListListModel::NameRole), (QStringList{u"Demo"_s, u"Home"_s, u"Work"_s}));
        // Three signals for three rows: the model inserts them one at a time and not as one range.
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(bloc.selectedIndex(), -1);

        // Selecting changes the rows involved only.
        bloc.selectPlayList(u"5"_s);
        // Settling after each selection keeps the two apart, so the changed rows of both can be
        // checked.
        QVERIFY(settle(bloc));
        bloc.selectPlayList(u"7"_s);
        QVERIFY(settle(bloc));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().first().toString(), u"7"_s);
        QCOMPARE(bloc.selectedIndex(), 2);
        QCOMPARE(selectedIndex.count(), 2);
        QCOMPARE(column(*model, PlayListListModel::SelectedRole), (QStringList{u"false"_s, u"false"_s, u"true"_s}));
        QList<int> rows;
        for (const QList<QVariant> &args : std::as_const(changed))
            rows << args.at(0).toModelIndex().row();
        // Selecting "5" changes row 1. Selecting "7" then changes row 1, which loses the
        // selection, and row 2, which gains it: 1, 1, 2.
        QCOMPARE(rows, (QList<int>{1, 1, 2}));
        QCOMPARE(reset.count(), 0);

        // The same ids in new records: the rows stay and change.
        changed.clear();
        bloc.updatePlayLists({playlist(u"0"_s, u"Demo"_s), playlist(u"5"_s, u"Home 2"_s), playlist(u"7"_s, u"Work"_s)});
        QVERIFY(settle(bloc));
        // Only the title of "5" differs, yet all three rows report a change, because each record
        // is a new object.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(model->index(1).data(PlayListListModel::NameRole).toString(), u"Home 2"_s);

        // One removed, one added: a removal and an insertion; the selection follows its row.
        bloc.updatePlayLists({playlist(u"0"_s, u"Demo"_s), playlist(u"7"_s, u"Work"_s), playlist(u"9"_s, u"New"_s)});
        QVERIFY(settle(bloc));
        // From 0, 5, 7 to 0, 7, 9: "5" is removed and "9" inserted. The spies keep counting from
        // the start, so the insertions are 3 + 1 = 4.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 4);
        QCOMPARE(column(*model, PlayListListModel::IdRole), (QStringList{u"0"_s, u"7"_s, u"9"_s}));
        // The selection belongs to the id. "7" moves from row 2 to row 1, so the index changes
        // without a new selection, and that is the third selectedIndexChanged after the two
        // selections.
        QCOMPARE(bloc.selectedIndex(), 1);
        QCOMPARE(selectedIndex.count(), 3);
        QCOMPARE(bloc.selectedPlaylistId(), u"7"_s);
        QCOMPARE(reset.count(), 0);
    }
};

// Runs on a QCoreApplication, since nothing here needs a window. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestHolderSignals)
#include "tst_holder_signals.moc"
