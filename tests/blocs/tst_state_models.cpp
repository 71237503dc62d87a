// The catalogue query over the holder while it loads, marks and clears, and
// the episode list models under QAbstractItemModelTester while their holder
// changes.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QTest>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episod_models.h"
#include "catalog_fixture.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;

// The holder is built for each test but not loaded. Each test loads it itself, which lets one of
// them query the empty state first.
class TestStateModels : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<MemoryContentSource> m_source;
    std::unique_ptr<ContentBloc> m_bloc;

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_source = std::make_unique<MemoryContentSource>();
        // withSpecials() puts "continue-watching", "all" and "favorites" in front of the given
        // categories, as the id list in marksFollowTheHolder() shows.
        m_source->movieCategories = withSpecials(ContentsType::movie, {category(u"10"_s), category(u"11"_s)});
        m_source->channelCategories = withSpecials(ContentsType::channel, {category(u"30"_s)});
        // The order matters: queries answer with positions in this list, so m2 is 1 and m4 is 3.
        // "Alpha" and "Alphabet" overlap on purpose for the search rows.
        m_source->movies = {content(u"m1"_s, u"10"_s, u"Alpha"_s), content(u"m2"_s, u"11"_s, u"Beta"_s),
                            content(u"m3"_s, u"10"_s, u"Alphabet"_s), content(u"m4"_s, u"11"_s, u"Gamma"_s)};
        m_source->channels = {channel(u"c1"_s, u"30"_s, u"News One"_s), channel(u"c2"_s, u"30"_s, u"Sport"_s),
                              channel(u"c3"_s, u"30"_s, u"TÉLÉ Zürich"_s)};
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
    }
    void cleanup()
    {
        // The holder uses the source and the store, so it has to go before them.
        m_bloc.reset();
        m_source.reset();
        m_store.reset();
    }

    void itemsByCategoryAndSearch_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("no category: all") << ContentsType::movie << ""
                                          << "" << QStringList{"m1", "m2", "m3", "m4"};
        QTest::newRow("all") << ContentsType::movie << "all"
                             << "" << QStringList{"m1", "m2", "m3", "m4"};
        QTest::newRow("one category") << ContentsType::movie << "10"
                                      << "" << QStringList{"m1", "m3"};
        // "bet" occurs in both "Beta" and "Alphabet". Only the latter, m3, is in category 10, so
        // this row fails if either filter is left out, or if the search minds the case.
        QTest::newRow("category and search") << ContentsType::movie << "10"
                                             << "BET" << QStringList{"m3"};
        QTest::newRow("all and search") << ContentsType::movie << "all"
                                        << "alpha" << QStringList{"m1", "m3"};
        QTest::newRow("unknown category") << ContentsType::movie << "99"
                                          << "" << QStringList{};
        QTest::newRow("channels") << ContentsType::channel << "30"
                                  << "" << QStringList{"c1", "c2", "c3"};
        // Both sides mix upper and lower case in accented letters, so folding ASCII letters alone
        // would not find c3.
        QTest::newRow("accents lower-case too") << ContentsType::channel << "30"
                                                << "télé zÜ" << QStringList{"c3"};
        // "ort" ends with the last letter of "Sport", which catches a search that stops one
        // position too early.
        QTest::newRow("match at the end") << ContentsType::channel << ""
                                          << "ort" << QStringList{"c2"};
        // The search text starts with the whole title "Alphabet" and goes on beyond it. A title
        // that is only a prefix of the search must not match.
        QTest::newRow("longer than any title") << ContentsType::movie << "all"
                                               << "alphabetical order" << QStringList{};
        QTest::newRow("channel search") << ContentsType::channel << ""
                                        << "news" << QStringList{"c1"};
        QTest::newRow("no series") << ContentsType::series << "all"
                                   << "" << QStringList{};
    }
    void itemsByCategoryAndSearch()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QString, categoryId);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        CatalogRequest request;
        request.search = search;
        // Before the first load each row must give an empty list, whatever it asks for. The same
        // request is then used again on the loaded state.
        QCOMPARE(queryIds(m_bloc->state(), kind, categoryId, request), QStringList{});
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(queryIds(m_bloc->state(), kind, categoryId, request), ids);
    }

    void marksFollowTheHolder()
    {
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        // Both helpers read the holder's state at each call, so they follow later changes. The
        // tuple holds the ids at 0 and the counts at 2, in the same order.
        const auto ids = [this] { return std::get<0>(queryCategories(m_bloc->state(), ContentsType::movie)); };
        const auto counts = [this] { return std::get<2>(queryCategories(m_bloc->state(), ContentsType::movie)); };
        QCOMPARE(ids(), (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"10"_s, u"11"_s}));
        QCOMPARE(counts(), (QStringList{u"0"_s, u"4"_s, u"0"_s, u"2"_s, u"2"_s}));
        QCOMPARE(queryIds(m_bloc->state(), ContentsType::movie, u"favorites"_s), QStringList{});

        // One query kept across marks of the same catalogue sees them.
        ContentQuery query;
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        m_bloc->liked(ContentsType::movie, u"m4"_s, true);
        m_bloc->addToContinueMovies(u"m2"_s, 0.5);
        QVERIFY(settle(*m_bloc));
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        // Positions in the load order: m4, now liked, is 3, and m2, now begun, is 1.
        QCOMPARE(query.itemsOf(*category(u"favorites"_s), {}), std::vector<int>{3});
        QCOMPARE(query.itemsOf(*category(u"continue-watching"_s), {}), std::vector<int>{1});
        // The marks raise "continue-watching" and "favorites" from 0 to 1. The other counts stay,
        // since a marked movie remains in its own category.
        QCOMPARE(counts(), (QStringList{u"1"_s, u"4"_s, u"1"_s, u"2"_s, u"2"_s}));

        // A new load replaces the rows; clear() empties them.
        m_source->movies = {content(u"m9"_s, u"11"_s)};
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        // The kept query must have dropped the old positions: m9 is now the only movie, at 0.
        QCOMPARE(query.itemsOf(*category(u"11"_s), {}), std::vector<int>{0});
        QCOMPARE(query.items().at(0)->id, u"m9"_s);
        // Category 10 is still in the source but has no movie left, so it is not listed. The
        // special categories are listed even with a count of 0, as the first check showed.
        QCOMPARE(ids(), (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"11"_s}));
        m_bloc->clear();
        QVERIFY(settle(*m_bloc));
        query.setCatalog(m_bloc->state(), ContentsType::movie);
        QCOMPARE(query.itemsOf(*category(u"11"_s), {}), std::vector<int>{});
        // After clear() the special categories are gone as well, unlike after a load that leaves
        // them empty.
        QCOMPARE(ids(), QStringList{});
    }

    void episodeModels()
    {
        // Set explicitly because the singleton keeps its value from one test to the next.
        AppGlobals::instance().isM3uPlaylist = false;
        auto series = content(u"12"_s, u"20"_s, u"Show"_s);
        EpisodsBloc bloc(m_store->storage, m_store->player, *m_bloc);
        SeasonListModel seasons;
        EpisodListModel episodes;
        EpisodListModel everything;
        // The testers are attached while the models are still empty, so they watch every later
        // change. The holder is declared before the models and therefore outlives them.
        QAbstractItemModelTester t1(&seasons, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&episodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&everything, QAbstractItemModelTester::FailureReportingMode::QtTest);
        seasons.setBloc(&bloc);
        episodes.setBloc(&bloc);
        everything.setBloc(&bloc);
        // This model lists the episodes of all seasons, 2 + 1 = 3, while the other one shows those
        // of the selected season.
        everything.setAllSeasons(true);
        const QJsonObject details = QJsonDocument::fromJson(R"({"episodes": {
            "1": [{"id": "1", "title": "Pilot", "season": 1}, {"id": "2", "title": "Two", "season": 1}],
            "2": [{"id": "3", "title": "Return", "season": 2}]}})")
                                        .object();
        bloc.loadEpisods(series, details);
        QVERIFY(settle(bloc));
        QCOMPARE(column(seasons, SeasonListModel::SeasonNumberRole), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(column(episodes, EpisodListModel::IdRole), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(everything.rowCount(), 3);

        // With true the index chooses a season, counted from 0: 1 is season 2, whose only episode
        // has the id 3.
        bloc.selectEpisod(true, 1);
        QVERIFY(settle(bloc));
        QCOMPARE(column(episodes, EpisodListModel::IdRole), QStringList{u"3"_s});

        // The id joins series 12 and episode 3. That episode is alone in the selected season, so
        // its mark shows in row 0.
        bloc.watched(u"12-3"_s);
        QVERIFY(settle(bloc));
        QCOMPARE(episodes.index(0, 0).data(EpisodListModel::WatchedRole).toBool(), true);

        // "pil" matches only "Pilot" in season 1. Season 2 is still selected, so its model becomes
        // empty while the one for all seasons finds the episode.
        bloc.searchTitle(u"pil"_s);
        QVERIFY(settle(bloc));
        QCOMPARE(episodes.rowCount(), 0);
        QCOMPARE(column(everything, EpisodListModel::TitleRole), QStringList{u"Pilot"_s});

        bloc.clear();
        QVERIFY(settle(bloc));
        QCOMPARE(seasons.rowCount(), 0);
        QCOMPARE(everything.rowCount(), 0);
        // The content holder was passed to the episode holder, so it is settled as well before
        // cleanup() destroys it.
        QVERIFY(settle(*m_bloc));
    }
};

QTEST_GUILESS_MAIN(TestStateModels)
#include "tst_state_models.moc"
