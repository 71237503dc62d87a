// The screens' catalogue query: which categories a search lists and in what
// order, what each category then lists, how the rows are counted and sorted,
// the user's order and the hidden categories, and how a title matches. One
// catalogue, one table per question.
#include <QTest>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_bloc.h"
#include "catalog_fixture.h"
#include "repositories/storage/storage_keys.h"

using namespace Qt::StringLiterals;

namespace {

// Changes the item it is given and returns the same pointer, so that marks can be set inside the
// list below.
ContentPtr marked(ContentPtr c, bool watched, bool liked = false, double progress = 0.0)
{
    c->watched = watched;
    c->liked = liked;
    c->progress = progress;
    return c;
}

} // namespace

// Every table reads the same small catalogue, built afresh by init(). Ids starting with m are
// films and those with c channels; the data functions give the expected ids in order, so adding or
// moving an item changes the results of several tables.
class TestCatalogSearch : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<MemoryContentSource> m_source;
    // Built on the source and the store above. Being declared last, it is also destroyed first if
    // cleanup() has not done so.
    std::unique_ptr<ContentBloc> m_bloc;

private Q_SLOTS:
    // Qt Test calls this before each data row, so marks and dates that one row sets on the items
    // do not reach the next.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_source = std::make_unique<MemoryContentSource>();
        m_source->movieCategories =
            withSpecials(ContentsType::movie, {category(u"10"_s, u"World News"_s), category(u"11"_s, u"Sport"_s),
                                               category(u"12"_s, u"Kids"_s)});
        // The position in this list matters: it is the order that unsorted results keep, and
        // sortedItems picks films by index.
        m_source->movies = {
            marked(content(u"m1"_s, u"12"_s, u"Evening News"_s), true), // title matches, category does not
            content(u"m2"_s, u"10"_s, u"Football"_s),                   // category matches, title does not
            marked(content(u"m3"_s, u"11"_s, u"Newsroom"_s), true, true, 0.4),
            content(u"m4"_s, u"12"_s, u"Cartoons"_s),
            content(u"m5"_s, u"99"_s, u"Daily NEWS"_s), // a category the provider does not list
            content(u"m6"_s, u"11"_s, u"λόγος"_s),      // ends in a final sigma
            marked(content(u"m7"_s, u"11"_s, u"Basketball"_s), false, true),
        };
        m_source->channelCategories =
            withSpecials(ContentsType::channel, {category(u"30"_s, u"Sport"_s), category(u"31"_s, u"News 24"_s)});
        m_source->channels = {
            channel(u"c1"_s, u"30"_s, u"Sport News"_s), channel(u"c2"_s, u"31"_s, u"Weather"_s),
            channel(u"c3"_s, u"30"_s, u"Tennis"_s),     channel(u"c4"_s, u"77"_s, u"Local news"_s),
            channel(u"c5"_s, u"31"_s, u"Headlines"_s),
        };
        // Index 2 is c3, the only liked channel at the start. The next loop marks c1 and c3 as
        // watched, in line with the stored list.
        m_source->channels[2]->liked = true;
        for (const int i : {0, 2})
            m_source->channels[i]->watched = true;
        // Watched most recently first: c3, then c1 (and an id without a channel).
        m_store->storage.saveStringData(StorageKeys::WATCHED_CHANNELS, u"c3,gone,c1,"_s);
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
        m_bloc->loadContents();
        // The load is asynchronous; the tests need the finished state, not a half-filled one.
        QVERIFY(settle(*m_bloc));
    }
    void cleanup()
    {
        // The bloc goes first because it was constructed with references to the source and the
        // store.
        m_bloc.reset();
        m_source.reset();
        m_store.reset();
    }

    void categoriesForSearch_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("counts");
        // The counts follow from the marks: m3 is the only film with progress, m3 and m7 are
        // liked. m5 has an unlisted category, so it counts under "all" but in none of the
        // provider's rows, and no row is made for it without a search.
        QTest::newRow("films, no search")
            << ContentsType::movie << "" << QStringList{"continue-watching", "all", "favorites", "10", "11", "12"}
            << QStringList{"Resume to Watch", "ALL", "Favorites", "World News", "Sport", "Kids"}
            << QStringList{"1", "7", "2", "1", "3", "2"};
        // By name first, then by each category's first matching item; an
        // unlisted category gets a row of its own.
        QTest::newRow("films, news") << ContentsType::movie << "news" << QStringList{"10", "12", "11", "99"}
                                     << QStringList{"World News", "Kids", "Sport", "Unknown-99"}
                                     << QStringList{"1", "1", "1", "1"};
        // No category name holds "ball". Football brings in 10 and Basketball 11, which also shows
        // that upper-case text matches.
        QTest::newRow("films, ball: categories of the items only")
            << ContentsType::movie << "BALL" << QStringList{"10", "11"} << QStringList{"World News", "Sport"}
            << QStringList{"1", "1"};
        QTest::newRow("films, nothing matches")
            << ContentsType::movie << "zzz" << QStringList{} << QStringList{} << QStringList{};
        // "Resume to Watch" holds the text: it counts what it then lists.
        QTest::newRow("a special row named like the text")
            << ContentsType::movie << "to" << QStringList{"continue-watching", "12"}
            << QStringList{"Resume to Watch", "Kids"} << QStringList{"0", "1"};
        // "Favorites" holds the text, yet the row is not listed, and no film title brings in a
        // category either.
        QTest::newRow("special rows never match by name")
            << ContentsType::movie << "favor" << QStringList{} << QStringList{} << QStringList{};
        // A category named like the text counts all its channels.
        QTest::newRow("channels, news") << ContentsType::channel << "news" << QStringList{"31", "30"}
                                        << QStringList{"News 24", "Sport"} << QStringList{"2", "1"};
        // Lower-casing leaves the two small sigmas apart, so a text ending in the ordinary one
        // misses the title ending in the final one. Case folding would make them equal.
        QTest::newRow("lower-cased, not case-folded")
            << ContentsType::movie << u"λόγοσ"_s << QStringList{} << QStringList{} << QStringList{};
        // The capitals become small letters and the final sigma stays, so the text equals the
        // title of m6.
        QTest::newRow("non-ASCII title, upper-case text")
            << ContentsType::movie << u"ΛΌΓΟς"_s << QStringList{"11"} << QStringList{"Sport"} << QStringList{"1"};
    }
    void categoriesForSearch()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, counts);
        CatalogRequest request;
        request.search = search;
        // The request carries no stored order and no hidden ids, so these rows show the query's
        // own order.
        const auto [listedIds, listedTitles, listedCounts] = queryCategories(m_bloc->state(), kind, request);
        QCOMPARE(listedIds, ids);
        QCOMPARE(listedTitles, titles);
        QCOMPARE(listedCounts, counts);
    }

    void orderAndHidden_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("ids");
        const QStringList all{"continue-watching", "all", "favorites", "10", "11", "12"};
        // Kids moves ahead of the other two provider rows; the special rows keep the places the
        // list gives them.
        QTest::newRow("the stored order")
            << ContentsType::movie << "" << QStringList{"continue-watching", "all", "favorites", "12", "10", "11"}
            << QStringList{} << QStringList{"continue-watching", "all", "favorites", "12", "10", "11"};
        // The list lacks "11". One missing id sets the whole stored order aside, so "12" does not
        // move forward either.
        QTest::newRow("a stored order missing an id: the provider's")
            << ContentsType::movie << "" << QStringList{"continue-watching", "all", "favorites", "12", "10"}
            << QStringList{} << all;
        // Both "Sport" and "News 24" hold an "s", so only the stored order can put 31 first; the
        // next row shows the provider's order without it.
        QTest::newRow("a search follows the stored order")
            << ContentsType::channel << "s" << QStringList{"recent", "all", "favorites", "31", "30"} << QStringList{}
            << QStringList{"31", "30"};
        QTest::newRow("a search without a stored order")
            << ContentsType::channel << "s" << QStringList{} << QStringList{} << QStringList{"30", "31"};
        // Without hiding, this search lists 10, 12, 11 and 99. Hiding works on a provider's
        // category and on the row made for an unlisted one alike.
        QTest::newRow("hidden rows, also those a search brings")
            << ContentsType::movie << "news" << QStringList{} << QStringList{"12", "99"} << QStringList{"10", "11"};
        QTest::newRow("hidden channel category") << ContentsType::channel << "" << QStringList{} << QStringList{"30"}
                                                 << QStringList{"recent", "all", "favorites", "31"};
        // Live channels of a category the provider does not list bring no row.
        QTest::newRow("channels: no unknown rows")
            << ContentsType::channel << "local" << QStringList{} << QStringList{} << QStringList{};
    }
    void orderAndHidden()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QString, search);
        QFETCH(QStringList, order);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, ids);
        CatalogRequest request;
        request.search = search;
        request.storedOrder = order;
        request.hiddenIds = hidden;
        // Takes the ids alone; titles and counts are covered by categoriesForSearch.
        QCOMPARE(std::get<0>(queryCategories(m_bloc->state(), kind, request)), ids);
    }

    void itemsForSearch_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        // The name match opens the whole category, so "Football" is listed for "news". The next
        // row shows the other case, where Kids is narrowed to m1.
        QTest::newRow("category named like the text: all its films") << ContentsType::movie << "10"
                                                                     << "news" << QStringList{"m2"};
        QTest::newRow("other category: only the matching films") << ContentsType::movie << "12"
                                                                 << "news" << QStringList{"m1"};
        QTest::newRow("category, no search") << ContentsType::movie << "12"
                                             << "" << QStringList{"m1", "m4"};
        // The row for 99 exists only because the search brings it; it lists m5, the item that
        // caused it.
        QTest::newRow("unlisted category: the matching films") << ContentsType::movie << "99"
                                                               << "news" << QStringList{"m5"};
        QTest::newRow("all, films: the matching ones") << ContentsType::movie << "all"
                                                       << "news" << QStringList{"m1", "m3", "m5"};
        // An empty id takes the search screen's path in queryIds, through matching(), and must
        // agree with the "all" row for films.
        QTest::newRow("no category: the matching ones") << ContentsType::movie << ""
                                                        << "NEWS" << QStringList{"m1", "m3", "m5"};
        // Of the watched films m1 and m3, only "Newsroom" holds the text. For films the special
        // rows are narrowed by the search, unlike those of the channels further down.
        QTest::newRow("recent films: watched among the matching") << ContentsType::movie << "recent"
                                                                  << "room" << QStringList{"m3"};
        QTest::newRow("recent films, no search: list order") << ContentsType::movie << "recent"
                                                             << "" << QStringList{"m1", "m3"};
        // m3 is liked too, but its title lacks "basket".
        QTest::newRow("favourite films among the matching") << ContentsType::movie << "favorites"
                                                            << "basket" << QStringList{"m7"};
        QTest::newRow("resume points among the matching") << ContentsType::movie << "continue-watching"
                                                          << "news" << QStringList{"m3"};
        QTest::newRow("final sigma is not folded") << ContentsType::movie << "" << u"λόγοσ"_s << QStringList{};
        // As with films, a category whose name matches lists everything in it, here two channels
        // without the text in their titles.
        QTest::newRow("channels: category named like the text") << ContentsType::channel << "31"
                                                                << "news" << QStringList{"c2", "c5"};
        QTest::newRow("channels: other category filtered") << ContentsType::channel << "30"
                                                           << "news" << QStringList{"c1"};
        // For channels the "all" row ignores the text and lists the five of them, whereas for
        // films it keeps only the matches.
        QTest::newRow("channels: all is every channel") << ContentsType::channel << "all"
                                                        << "news" << QStringList{"c1", "c2", "c3", "c4", "c5"};
        // The order comes from the stored list, not from the catalogue, where c1 stands first. The
        // stored id "gone" has no channel and is passed over.
        QTest::newRow("channels: recent in the watched list's order") << ContentsType::channel << "recent"
                                                                      << "" << QStringList{"c3", "c1"};
        QTest::newRow("channels: recent ignores the text") << ContentsType::channel << "recent"
                                                           << "news" << QStringList{"c3", "c1"};
        // c3 is called "Tennis" and stays listed, so the text plays no part here.
        QTest::newRow("channels: favourites ignore the text") << ContentsType::channel << "favorites"
                                                              << "news" << QStringList{"c3"};
        // Unlike "all", the search screen does filter channels. It also finds c4, which no
        // category row leads to.
        QTest::newRow("search screen: every matching channel") << ContentsType::channel << ""
                                                               << "news" << QStringList{"c1", "c4"};
    }
    void itemsForSearch()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QString, categoryId);
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        CatalogRequest request;
        request.search = search;
        // The recent channels depend on this list; without it the query would have no watched
        // order to follow.
        request.watchedIds = m_bloc->watchedIds(kind);
        QCOMPARE(queryIds(m_bloc->state(), kind, categoryId, request), ids);
    }

    void sortedItems_data()
    {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QStringList>("ids");
        // Basketball, Newsroom, then the Greek title: Latin letters sort before Greek ones.
        QTest::newRow("films A-Z") << ContentsType::movie << "11" << int(CatalogSort::TitleAscending) << ""
                                   << QStringList{"m7", "m3", "m6"};
        QTest::newRow("films Z-A") << ContentsType::movie << "11" << int(CatalogSort::TitleDescending) << ""
                                   << QStringList{"m6", "m3", "m7"};
        // m4, m2 and m1 have dates, set in sortedItems, with the largest number first. The films
        // without one follow in catalogue order, so the sort must be stable.
        QTest::newRow("newest first") << ContentsType::movie << "all" << int(CatalogSort::Added) << ""
                                      << QStringList{"m4", "m2", "m1", "m3", "m5", "m6", "m7"};
        // Ratings are compared as numbers: 8.1, 7, 6.5. The "n/a" of m5 ranks with the missing
        // ones as 0, and those keep the catalogue order.
        QTest::newRow("best rated first, unreadable as 0")
            << ContentsType::movie << "all" << int(CatalogSort::Rating) << ""
            << QStringList{"m2", "m7", "m1", "m3", "m4", "m5", "m6"};
        // By title downwards "Newsroom" would come before "Evening News"; the front id puts m1
        // first regardless.
        QTest::newRow("the resumed film first, whatever the order")
            << ContentsType::movie << "recent" << int(CatalogSort::TitleDescending) << "m1" << QStringList{"m1", "m3"};
        QTest::newRow("resumed first among resume points")
            << ContentsType::movie << "continue-watching" << int(CatalogSort::TitleAscending) << "m3"
            << QStringList{"m3"};
        // In an ordinary category the front id has no effect, so m3 stays second by title.
        QTest::newRow("the resumed film only leads recent rows")
            << ContentsType::movie << "11" << int(CatalogSort::TitleAscending) << "m3" << QStringList{"m7", "m3", "m6"};
        // Headlines, Local news, Sport News, Tennis, Weather: c4 takes part although its category
        // is not listed.
        QTest::newRow("channels A-Z") << ContentsType::channel << "all" << int(CatalogSort::TitleAscending) << ""
                                      << QStringList{"c5", "c4", "c1", "c3", "c2"};
        QTest::newRow("channels Z-A") << ContentsType::channel << "30" << int(CatalogSort::TitleDescending) << ""
                                      << QStringList{"c3", "c1"};
        // By title c1, "Sport News", would come before c3, "Tennis"; the recent row keeps the
        // latest first whatever sort is asked for.
        QTest::newRow("recent channels keep the watched order")
            << ContentsType::channel << "recent" << int(CatalogSort::TitleAscending) << "" << QStringList{"c3", "c1"};
    }
    void sortedItems()
    {
        QFETCH(ContentsType, kind);
        QFETCH(QString, categoryId);
        QFETCH(int, sort);
        QFETCH(QString, front);
        QFETCH(QStringList, ids);
        // The source hands out copied lists of the same shared items, so values set here after
        // loading still reach the query. They must be set before the query sorts.
        m_source->movies[0]->added = u"1700000100"_s;
        m_source->movies[1]->added = u"1700000200"_s;
        m_source->movies[3]->added = u"1700000300"_s;
        m_source->movies[0]->rating = u"6.5"_s;
        // The leading blank is deliberate: the number must still be read as 8.1.
        m_source->movies[1]->rating = u" 8.1"_s;
        m_source->movies[4]->rating = u"n/a"_s;
        m_source->movies[6]->rating = u"7"_s;
        CatalogRequest request;
        request.sort = CatalogSort(sort);
        request.frontId = front;
        request.watchedIds = m_bloc->watchedIds(kind);
        QCOMPARE(queryIds(m_bloc->state(), kind, categoryId, request), ids);
        // Only the "all" row covers every film without a search, so only there can the two orders
        // be compared.
        if (kind == ContentsType::movie && categoryId == CategoryModel::ALL) {
            // The search screen's whole-list order follows the same rule.
            ContentQuery query;
            query.setCatalog(m_bloc->state(), kind);
            QStringList ordered;
            for (const int p : query.order(CatalogSort(sort)))
                ordered << query.items()[p]->id;
            QCOMPARE(ordered, ids);
        }
    }

    // Watching a channel puts it first in "recent", and the counts of the
    // special rows follow the marks of the same catalogue.
    void recentChannelsFollowWatching()
    {
        ChannelQuery query;
        // The query is filled before the marks change and again after, to show that a reused query
        // does not hold on to old results.
        query.setCatalog(m_bloc->state(), ContentsType::channel);
        m_bloc->watched(ContentsType::channel, u"c5"_s);
        m_bloc->liked(ContentsType::channel, u"c2"_s, true);
        // Both calls must have taken effect before the state is read again.
        QVERIFY(settle(*m_bloc));
        query.setCatalog(m_bloc->state(), ContentsType::channel);
        CatalogRequest request;
        request.watchedIds = m_bloc->watchedIds(ContentsType::channel);
        const std::vector<int> recent = query.itemsOf(*category(CategoryModel::RECENT), request);
        QStringList ids;
        // itemsOf gives positions in the query's items, not ids, so they have to be looked up in
        // the same query.
        for (const int p : recent)
            ids << query.items()[p]->id;
        // c5 goes in front of the stored c3 and c1.
        QCOMPARE(ids, (QStringList{u"c5"_s, u"c3"_s, u"c1"_s}));
        // Recent is now 3 and favourites 2, since c2 joins c3. The two provider rows hold two
        // channels each, and c4 counts only among the 5 of "all".
        QCOMPARE(std::get<2>(queryCategories(m_bloc->state(), ContentsType::channel)),
                 (QStringList{u"3"_s, u"5"_s, u"2"_s, u"2"_s, u"2"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogSearch)
#include "tst_catalog_search.moc"
