// The films and series controllers: the browser's rules over an in-memory
// catalogue, the detail rules, and the pages against the development server.
#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "blocs/episods/episods_bloc.h"
#include "catalog_fixture.h"
#include "dev_server.h"
#include "race_evidence.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_keys.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "views/vod/contents_controller.h"
#include "views/vod/cast_movies_controller.h"
#include "views/vod/series_detail_controller.h"
#include "views/vod/vod_text.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Date and rating are plain text here, so a row can carry values that do not read as numbers, such
// as "x" or an empty rating. Progress is a fraction, where 0.3 means 30 percent watched.
ContentPtr film(const QString &id, const QString &category, const QString &title, const QString &added,
                const QString &rating, double progress = 0)
{
    ContentPtr c = content(id, category, title);
    c->added = added;
    c->rating = rating;
    c->progress = progress;
    return c;
}

// Catches the URLs handed to the system's launcher.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices finds this handler by its name, so it has to stay a slot that takes one
    // QUrl.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The tests drive the controllers directly, without any view. Every test, and every data row, gets
// its own store, source and bloc from init, while one development server serves the whole run.
// Tests of the browser's rules use the in-memory catalogue; the page tests take their details from
// the server through a repository of their own.
class TestVodControllers : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<MemoryContentSource> m_source;
    // Built on the source and on the player and storage of m_store, so it has to go before both of
    // them.
    std::unique_ptr<ContentBloc> m_bloc;
    // Started in initTestCase and shared by the tests, so the switches and the request log that
    // one test leaves behind are visible to the next unless they are reset.
    DevServer *m_server = nullptr;

    // A small catalogue: four provider categories (the last an adult one) and items.
    void loadCatalogue()
    {
        // The items are chosen for their edge cases: m2 has no rating, m3 has an unreadable date,
        // m6 belongs to a category that is not in the list, m7 has an adult title inside an
        // ordinary category, and m8 has a plain title inside the adult one. Upper and lower case
        // titles are mixed to show whether sorting ignores case. Changing a value here changes the
        // expected orders in several tests.
        m_source = std::make_unique<MemoryContentSource>();
        m_source->movieCategories =
            withSpecials(ContentsType::movie, {category(u"c10"_s, u"Action"_s), category(u"c11"_s, u"Comedy abc"_s),
                                               category(u"c12"_s, u"Kids"_s), category(u"c13"_s, u"VOD | Adult"_s)});
        m_source->movies = {film(u"m1"_s, u"c10"_s, u"Beta"_s, u"300"_s, u"7.5"_s),
                            film(u"m2"_s, u"c10"_s, u"alpha"_s, u"100"_s, u""_s),
                            film(u"m3"_s, u"c11"_s, u"Gamma"_s, u"x"_s, u"9"_s),
                            film(u"m4"_s, u"c12"_s, u"delta"_s, u"200"_s, u"8.1"_s),
                            film(u"m5"_s, u"c12"_s, u"Xabc"_s, u"50"_s, u"2"_s),
                            film(u"m6"_s, u"c99"_s, u"abcY"_s, u"60"_s, u"3"_s),
                            film(u"m7"_s, u"c10"_s, u"Hot XXX night"_s, u"70"_s, u"1"_s),
                            film(u"m8"_s, u"c13"_s, u"Late show"_s, u"80"_s, u"1"_s)};
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
        m_bloc->loadContents();
        // A failed check returns from this helper alone. init calls it last, so nothing there runs
        // on with a half-loaded bloc.
        QVERIFY(settle(*m_bloc));
    }

    // Gives a new controller over the shared bloc and storage. Stored lists and item fields that
    // the browser should see at its start must be set before this call.
    std::unique_ptr<ContentsController> browser()
    {
        auto c = std::make_unique<ContentsController>();
        c->setStorage(&m_store->storage);
        c->setBloc(m_bloc.get());
        // The testers check the models' signals and indexes at each later change and report a
        // breach as a test failure. As children of the controller they need no cleanup of their
        // own.
        new QAbstractItemModelTester(c->categories(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        new QAbstractItemModelTester(c->contents(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        return c;
    }

    // A context and services over the development server.
    PlaylistContextPtr serverContext()
    {
        // The addresses and the key live in a process-wide object, so they are set before the
        // context is made from the run-time values. Nothing puts them back; each test that needs
        // the server calls this again.
        AppGlobals &g = AppGlobals::instance();
        g.providerApiUrl = m_server->playerApiUrl();
        g.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
        g.movieDbApiUrl = m_server->tmdbApiBase();
        g.movieDbImageUrl = m_server->tmdbImageBase() + u"/t/p/"_s;
        return PlaylistContext::fromRunTimeValues(m_store->storage.currentData());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If the server does not start, the check below fails and Qt Test runs none of the test
        // functions, rather than letting them time out one by one.
        m_server = new DevServer({u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }
    void cleanupTestCase() { delete m_server; }

    void init()
    {
        // Some tests leave "hold" or "empty" switched on when they end, or stop at a failed check
        // before releasing an answer. Resetting here keeps that from reaching the next test.
        QVERIFY(m_server->resetSwitches());
        m_store = std::make_unique<TempStore>();
        loadCatalogue();
    }
    void cleanup()
    {
        // The order matters: the bloc was built on the source and the store, so it goes first. The
        // wait for background work comes last, after the objects that could start more of it are
        // gone.
        m_bloc.reset();
        m_source.reset();
        m_store.reset();
        finishBackgroundWork();
    }

    // ---------------------------------------------------------------- browser

    void firstVisitShowsAllWithTheFirstPosterSelected()
    {
        auto c = browser();
        // Row 0 is "continue-watching" and row 1 is "all". The eight items include m6, whose
        // category is unknown, and both adult ones: listing them needs no PIN, opening them does.
        QCOMPARE(c->selectedCategoryIndex(), 1);
        QCOMPARE(c->selectedCategoryId(), CategoryModel::ALL);
        QCOMPARE(c->contents()->count(), 8);
        QCOMPARE(c->selectedContentIndex(), 0);
        QCOMPARE(c->selectedTitle(), c->contents()->at(0)->title);
        // The sort button names the ordering in force: by date added.
        QCOMPARE(c->sortIndex(), 0);
        QCOMPARE(c->sortKeys().first(), u"order_by_added"_s);
    }

    void orderings_data()
    {
        // The option is the index passed to setSort. The test selects category c10, which holds
        // m1, m2 and m7, so each expected list has three ids. By date added that is 300, 100, 70.
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("ids");
        // Category "Action" plus "Kids": m1 Beta 300 7.5, m2 alpha 100 "", m7 Hot 70 1.
        QTest::newRow("added, newest first") << 0 << QStringList{u"m1"_s, u"m2"_s, u"m7"_s};
        // The provider's order is the order of the catalogue itself, which for these three films
        // coincides with newest first.
        QTest::newRow("provider") << 1 << QStringList{u"m1"_s, u"m2"_s, u"m7"_s};
        // The ratings are 7.5, 1 and empty. The empty one counts as 0 and so falls below the 1 of
        // m7.
        QTest::newRow("rating, empty counts 0") << 2 << QStringList{u"m1"_s, u"m7"_s, u"m2"_s};
        // alpha, Beta, Hot. A comparison by character code would put the capital B before the
        // small a and give m1 first.
        QTest::newRow("A to Z, any case") << 3 << QStringList{u"m2"_s, u"m1"_s, u"m7"_s};
        QTest::newRow("Z to A") << 4 << QStringList{u"m7"_s, u"m1"_s, u"m2"_s};
    }
    void orderings()
    {
        QFETCH(int, option);
        QFETCH(QStringList, ids);
        auto c = browser();
        // The row is looked up by id because the special categories stand before the provider's
        // own and hidden ones shift the rows.
        c->selectCategory(c->categories()->indexOfId(u"c10"_s));
        // The spy starts after the category is chosen, so it counts what setSort alone causes. The
        // first data row picks the ordering already in force, and even then one scroll to the top
        // is expected.
        QSignalSpy scrolled(c.get(), &ContentsController::scrollGridToTop);
        c->setSort(option);
        QCOMPARE(column(*c->contents(), PosterGridModel::IdRole), ids);
        QCOMPARE(scrolled.size(), 1);
    }

    void orderingsOfTheWholeList()
    {
        auto c = browser();
        // An unreadable added date counts 0: "Gamma" (x) comes last.
        QCOMPARE(column(*c->contents(), PosterGridModel::IdRole),
                 (QStringList{u"m1"_s, u"m4"_s, u"m2"_s, u"m8"_s, u"m7"_s, u"m6"_s, u"m5"_s, u"m3"_s}));
        // Option 3 is A to Z. With case ignored, "abcY" comes before "alpha" because b sorts
        // before l, and "Xabc" ends the list.
        c->setSort(3);
        QCOMPARE(column(*c->contents(), PosterGridModel::TitleRole),
                 (QStringList{u"abcY"_s, u"alpha"_s, u"Beta"_s, u"delta"_s, u"Gamma"_s, u"Hot XXX night"_s,
                              u"Late show"_s, u"Xabc"_s}));
    }

    void searchListsNamedCategoriesThenThoseOfMatchingItems()
    {
        auto c = browser();
        // Created before the text is set, so that a signal sent at any time after that is
        // recorded.
        QSignalSpy searched(m_bloc.get(), &ContentBloc::secondSearchTitleChanged);
        c->setSearchText(u"ABC"_s);
        // "Comedy abc" by name, then Kids (Xabc) and the unknown c99 (abcY) in item order.
        QCOMPARE(column(*c->categories(), VodCategoryModel::IdRole), (QStringList{u"c11"_s, u"c12"_s, u"c99"_s}));
        // Category c99 has no entry in the provider's list, so its title is made from its id.
        QCOMPARE(column(*c->categories(), VodCategoryModel::TitleRole).last(), u"Unknown-c99"_s);
        QCOMPARE(c->selectedCategoryIndex(), 0);
        // The category matched by name shows all its items.
        QCOMPARE(column(*c->contents(), PosterGridModel::IdRole), QStringList{u"m3"_s});
        // Row 1 is Kids, which was found through an item and not by its name. It therefore shows
        // the matching film alone: m5 "Xabc" is listed and m4 "delta" is not.
        c->selectCategory(1);
        QCOMPARE(column(*c->contents(), PosterGridModel::IdRole), QStringList{u"m5"_s});
        // wait() counts signals that arrive after it is called. The lists above are already
        // filtered by then, so the bloc is told of the text later, from the event loop, within one
        // second.
        QVERIFY(searched.wait(1000));
        QCOMPARE(m_bloc->secondSearchTitle(), u"ABC"_s);
        c->setSearchText(u"no such title"_s);
        QCOMPARE(c->categories()->count(), 0);
        QCOMPARE(c->contents()->count(), 0);
        // With nothing listed the selection is -1 and not 0, so that no row number points into an
        // empty list.
        QCOMPARE(c->selectedContentIndex(), -1);
    }

    void moveGoesByIdWithHiddenCategories()
    {
        // Locking c11 takes it out of the rows but not out of the stored order. From row 4 on, a
        // visible row number and an index in that order therefore differ by one.
        m_store->storage.saveListData(StorageKeys::LOCKED_MOVIES, {u"c11"_s});
        auto c = browser();
        QCOMPARE(column(*c->categories(), VodCategoryModel::IdRole),
                 (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"c10"_s, u"c12"_s, u"c13"_s}));
        // Row 5 (c13) onto row 3 (c10): c13 moves, whatever the stored order's index 5 holds.
        // Dropped, the adult category is chosen as a click chooses it: after the PIN.
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        // The full order is continue-watching, all, favorites, c10, c11, c12, c13. Index 5 there
        // is c12, while visible row 5 is c13, which is why the call takes the id of the moved
        // category and not its row.
        QVERIFY(c->moveCategory(u"c13"_s, 3));
        QCOMPARE(asked.size(), 1);
        QVERIFY(c->selectedCategoryId() != u"c13"_s);
        // The first argument of lockRequested is the number of the question, and the answer has to
        // carry the same number. The move did not wait for it; the selection did.
        PopupService::instance()->answer(asked.first().first().toInt(), true);
        QCOMPARE(column(*c->categories(), VodCategoryModel::IdRole),
                 (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"c13"_s, u"c10"_s, u"c12"_s}));
        // The stored list still holds the hidden c11, in its place between c10 and c12, so
        // unlocking it later brings it back where it was.
        QCOMPARE(
            m_store->storage.getListData(StorageKeys::CATEGORY_ORDER_MOVIE),
            (QStringList{u"continue-watching"_s, u"all"_s, u"favorites"_s, u"c13"_s, u"c10"_s, u"c11"_s, u"c12"_s}));
        QCOMPARE(c->selectedCategoryId(), u"c13"_s);
        // The special rows neither move nor take a drop.
        QVERIFY(!c->moveCategory(u"all"_s, 4));
        // Row 2 is "favorites". A drop there would put a provider category among the special rows.
        QVERIFY(!c->moveCategory(u"c12"_s, 2));
        // A new browser reads the stored order.
        auto again = browser();
        QCOMPARE(again->categories()->idAt(3), u"c13"_s);
    }

    void moveGoesByIdDuringASearch()
    {
        auto c = browser();
        c->setSearchText(u"a"_s);
        const QStringList before = column(*c->categories(), VodCategoryModel::IdRole);
        // Rows 3 and 4 are read below, so fewer than five results would make the test read past
        // the end of the list.
        QVERIFY(before.size() >= 5);
        // The unknown category of a search result has no place in the order.
        QVERIFY(!c->moveCategory(before.last(), 3));
        // The moved category takes the place of the row it was dropped on.
        const QString moved = before.at(4);
        // The place is taken from the full order and before the move. Rows of the filtered list do
        // not give it, since the search leaves categories out.
        const qsizetype place = c->categoryOrder().indexOf(before.at(3));
        QVERIFY(c->moveCategory(moved, 3));
        QCOMPARE(m_store->storage.getListData(StorageKeys::CATEGORY_ORDER_MOVIE).indexOf(moved), place);
        QCOMPARE(c->selectedCategoryId(), moved);
    }

    void storedOrderWithAnotherSetOfIdsIsIgnored()
    {
        // Two ids against the seven of this catalogue. The provider's order is then used, which
        // puts c10 in row 3, directly after the three special ones.
        m_store->storage.saveListData(StorageKeys::CATEGORY_ORDER_MOVIE, {u"c12"_s, u"c10"_s});
        auto c = browser();
        QCOMPARE(c->categories()->idAt(3), u"c10"_s);
        // Ignoring the stored order must not overwrite it: the old list stays in storage as it
        // was.
        QCOMPARE(m_store->storage.getListData(StorageKeys::CATEGORY_ORDER_MOVIE), (QStringList{u"c12"_s, u"c10"_s}));
    }

    void resumedFilmComesFirstWhateverTheOrdering()
    {
        // The records are held by shared pointers, so a value set here reaches the loaded
        // catalogue without another load. It must be set before the browser is created.
        m_source->movies[0]->progress = 0.3; // m1 Beta
        m_source->movies[2]->progress = 0.5; // m3 Gamma
        m_source->movies[3]->progress = 0.2; // m4 delta
        // Each entry is an id, a dash and the progress, ended by a comma. The first entry, m1, is
        // the film resumed last. m4 has progress but no entry, and it is still expected in the
        // list.
        m_store->storage.saveStringData(StorageKeys::CONTINUE_WATCH_MOVIES, u"m1-0.30,m3-0.50,"_s);
        auto c = browser();
        c->selectCategory(0);
        // Only the resumed film is lifted out of the ordering. The other two follow Z to A, so
        // Gamma comes before delta and the result is m1, m3, m4.
        c->setSort(4); // Z to A would give Gamma, delta, Beta
        QCOMPARE(column(*c->contents(), PosterGridModel::IdRole), (QStringList{u"m1"_s, u"m3"_s, u"m4"_s}));
    }

    void emptyCatalogueAndOutOfRangeCallsDoNothing()
    {
        // The special categories sit in this same list, so clearing it leaves the browser with no
        // rows, not even "all". The bloc must load again to see the change.
        m_source->movieCategories.clear();
        m_source->movies.clear();
        m_bloc->loadContents();
        QVERIFY(settle(*m_bloc));
        auto c = browser();
        QSignalSpy opened(c.get(), &ContentsController::openDetail);
        QCOMPARE(c->categories()->count(), 0);
        QCOMPARE(c->contents()->count(), 0);
        c->openContent(0);
        c->selectContent(3);
        c->selectCategory(2);
        QVERIFY(!c->moveCategory(u"c10"_s, 3));
        // There are five orderings, 0 to 4, so 9 has to be ignored and not used as an index.
        c->setSort(9);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(c->selectedContentIndex(), -1);
        // A refused openContent must not count as an open page. If it did, navigation would stay
        // blocked with no page there to close.
        QVERIFY(c->canNavigate());
    }

    void adultTitleAsksForThePinAndOnePagePerClick()
    {
        auto c = browser();
        PopupService *popups = PopupService::instance();
        QSignalSpy asked(popups, &PopupService::lockRequested);
        QSignalSpy opened(c.get(), &ContentsController::openDetail);
        c->selectCategory(c->categories()->indexOfId(u"c10"_s));
        // m7 is in the ordinary category c10, so the question comes from its title, not from where
        // it is listed.
        const int adult = c->contents()->indexOfId(u"m7"_s);
        c->openContent(adult);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(asked.size(), 1);
        // A refused PIN opens nothing and leaves nothing blocked: the next openContent asks again,
        // with a new question number, which is why the last signal is read below.
        popups->answer(asked.first().first().toInt(), false);
        QCOMPARE(opened.size(), 0);
        c->openContent(adult);
        popups->answer(asked.last().first().toInt(), true);
        QTRY_COMPARE(opened.size(), 1);
        // The second argument of openDetail is the id of the item.
        QCOMPARE(opened.first().at(1).toString(), u"m7"_s);
        // While the page is open, clicks open nothing.
        c->openContent(0);
        c->openContent(0);
        QCOMPARE(opened.size(), 1);
        // Closing the page is what allows the next one. Without this call the following
        // openContent would be ignored like the two above.
        c->detailClosed();
        c->openContent(c->contents()->indexOfId(u"m1"_s));
        QCOMPARE(opened.size(), 2);
        c->detailClosed();

        // An adult category asks once; its items then open without a question.
        asked.clear();
        c->selectCategory(c->categories()->indexOfId(u"c13"_s));
        QCOMPARE(asked.size(), 1);
        // The old category stays selected while the question is open, so the adult items are not
        // shown behind the popup.
        QVERIFY(c->selectedCategoryId() != u"c13"_s);
        popups->answer(asked.first().first().toInt(), true);
        QTRY_COMPARE(c->selectedCategoryId(), u"c13"_s);
        // Row 0 is m8, the one item of c13. The count of questions stays at one because the PIN
        // given for the category covers it.
        c->openContent(0);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(opened.size(), 3);
    }

    void progressIsClampedInTheGrid()
    {
        m_source->movies[0]->progress = 1.7;
        m_source->movies[1]->progress = -0.4;
        auto c = browser();
        // Provider order puts m1 and m2 in rows 0 and 1. By date added, row 1 would be m4 and the
        // second check would look at the wrong film.
        c->setSort(1);
        QCOMPARE(c->contents()->index(0).data(PosterGridModel::ProgressRole).toDouble(), 1.0);
        QCOMPARE(c->contents()->index(1).data(PosterGridModel::ProgressRole).toDouble(), 0.0);
        // A comparison with NaN is false both ways, so a plain lower and upper limit would let it
        // through. It has to be turned into 0 by a test of its own.
        QCOMPARE(VodText::clampProgress(std::nan("")), 0.0);
    }

    void autoPlayPreference_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        // A preference that was never stored means on. Once something is stored, "1" means on, and
        // the other values tried here mean off.
        QTest::newRow("never set") << QString() << true;
        QTest::newRow("1") << u"1"_s << true;
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("other") << u"yes"_s << false;
    }
    void autoPlayPreference()
    {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        QCOMPARE(ContentsController::channelAutoPlayOf(stored), on);
    }

    // ---------------------------------------------------------------- rules

    void detailFields_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("series");
        QTest::addColumn<QStringList>("expected"); // year, duration, languages, rating, genre, codec, backdrop
        // 01:45:00 becomes "1hr 45min", the two countries in "UK, FR" give a language count of 2,
        // and the size part "original" of the backdrop address is replaced by "w780". The rating
        // is a number here and text in the next row; both must be read.
        QTest::newRow("complete")
            << QByteArray("{\"releasedate\":\"2001-05-17\",\"duration\":\"01:45:00\",\"country\":\"UK, FR\", "
                          "\"rating\":7.5,\"genre\":\"Drama\",\"video\":{\"codec_name\":\"hevc\"},\"backdrop_path\":["
                          "\"http://i/t/p/original/b.jpg\"]}")
            << false
            << QStringList{
                   u"2001"_s, u"1hr 45min"_s, u"2"_s, u"7.5"_s, u"Drama"_s, u"hevc"_s, u"http://i/t/p/w780/b.jpg"_s};
        // One bad field leaves the others read.
        QTest::newRow("duration without colon")
            << QByteArray("{\"releasedate\":\"1999\",\"duration\":\"95\",\"rating\":\"6\",\"genre\":\"Comedy\", "
                          "\"backdrop_path\":[\"http://i/w1280/b.jpg\"]}")
            << false << QStringList{u"1999"_s, u""_s, u""_s, u"6"_s, u"Comedy"_s, u""_s, u"http://i/w780/b.jpg"_s};
        // A length that has a colon but no numbers is left empty. The empty backdrop list falls
        // back to the poster passed to read().
        QTest::newRow("duration not numbers")
            << QByteArray("{\"duration\":\"aa:bb\",\"backdrop_path\":[],\"genre\":\"X\"}") << false
            << QStringList{u""_s, u""_s, u""_s, u""_s, u"X"_s, u""_s, u"poster.png"_s};
        // A series spells the key "releaseDate" and a film "releasedate". When no codec is named,
        // a series gets "h264", while the film in the next row gets nothing.
        QTest::newRow("series without codec")
            << QByteArray("{\"releaseDate\":\"2019-09-01\",\"video\":{\"width\":3}}") << true
            << QStringList{u"2019"_s, u""_s, u""_s, u""_s, u""_s, u"h264"_s, u"poster.png"_s};
        // The video field is an array here where the other rows have an object, and it must be
        // read as having no codec.
        QTest::newRow("film with an empty video")
            << QByteArray("{\"video\":[]}") << false
            << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"poster.png"_s};
        // What the provider does not know is left out, not shown as zero.
        QTest::newRow("zero length, one country")
            << QByteArray("{\"duration\":\"00:00:00\",\"country\":\"United Kingdom\"}") << false
            << QStringList{u""_s, u""_s, u"1"_s, u""_s, u""_s, u""_s, u"poster.png"_s};
        // Ten seconds come to 0 hours and 0 minutes, and that is shown as nothing rather than as
        // "0hr 0min".
        QTest::newRow("under a minute")
            << QByteArray("{\"duration\":\"00:00:10\"}") << false
            << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"poster.png"_s};
        // The hour part stays even when it is 0, as long as there are minutes to show.
        QTest::newRow("minutes only")
            << QByteArray("{\"duration\":\"00:45:00\"}") << false
            << QStringList{u""_s, u"0hr 45min"_s, u""_s, u""_s, u""_s, u""_s, u"poster.png"_s};
        // Splitting " , " at the comma gives two blank parts. Blank parts do not count as
        // countries, so the field is empty and not "2".
        QTest::newRow("empty country")
            << QByteArray("{\"country\":\" , \"}") << false
            << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"poster.png"_s};
        QTest::newRow("null country")
            << QByteArray("{\"country\":null}") << false
            << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"poster.png"_s};
    }
    void detailFields()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, series);
        QFETCH(QStringList, expected);
        // The poster is handed in as the picture to use when the details name no backdrop.
        const auto f = VodText::DetailFacts::read(QJsonDocument::fromJson(info).object(), u"poster.png"_s, series);
        QCOMPARE((QStringList{f.releaseYear, f.durationText, f.languageCount, f.ratingText, f.genre, f.codecName,
                              f.backdrop}),
                 expected);
    }

    void posterAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        // The size part "w220_and_h330_face" becomes "w154", whatever number the function has in
        // its name. The rewrite depends on the image base passed as the second argument, so the
        // same path on another host comes back unchanged.
        QTest::newRow("movie database") << u"https://image.tmdb.org/t/p/w220_and_h330_face/a.jpg"_s
                                        << u"https://image.tmdb.org/t/p/w154/a.jpg"_s;
        QTest::newRow("other host") << u"https://cdn.example/t/p/w220_and_h330_face/a.jpg"_s
                                    << u"https://cdn.example/t/p/w220_and_h330_face/a.jpg"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void posterAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(VodText::convertToW300(address, u"https://image.tmdb.org/t/p/"_s), expected);
    }

    void trailerAddress_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"https://www.youtube.com/"_s << u"abc_D-1"_s
                               << u"https://www.youtube.com/watch?v=abc_D-1"_s;
        // The id is one query value. Left as they are, "&" and "#" would end it early: the site
        // would be asked for "a" alone.
        QTest::newRow("query characters encoded") << u"https://www.youtube.com/"_s << u"a&b=c#d e/f"_s
                                                  << u"https://www.youtube.com/watch?v=a%26b%3Dc%23d%20e%2Ff"_s;
        // A site that is not https gives an empty address, which the caller can tell from a real
        // one.
        QTest::newRow("not https") << u"http://www.youtube.com/"_s << u"abc"_s << QString();
        QTest::newRow("scheme in the id stays data")
            << u"https://videos.example:8443/"_s << u"javascript:alert(1)"_s
            << u"https://videos.example:8443/watch?v=javascript%3Aalert%281%29"_s;
        QTest::newRow("empty id") << u"https://www.youtube.com/"_s << QString() << QString();
    }
    void trailerAddress()
    {
        QFETCH(QString, site);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        // FullyEncoded compares the address as it is sent. The default form of toString() decodes
        // some characters, such as %20, for display.
        QCOMPARE(VodText::trailerUrl(site, id).toString(QUrl::FullyEncoded), expected);
    }

    void episodeLengths()
    {
        QCOMPARE(VodText::episodeMinutes(u"2700"_s), u"45 Min"_s);
        // 2759 seconds are 45 minutes and 59 seconds. The length is cut to whole minutes, not
        // rounded up to 46.
        QCOMPARE(VodText::episodeMinutes(u"2759"_s), u"45 Min"_s);
        QCOMPARE(VodText::episodeMinutes(QString()), u"0 Min"_s);
        // Each entry is series id, colon, episode id, dash, progress. Series 12 was last at
        // episode 55.
        QCOMPARE(SeriesDetailController::resumedEpisodeId(u"7:70-0.20,12:55-0.30,"_s, u"12"_s), u"55"_s);
        // Series 1 must not match the entry of series 12, so the whole id is compared and not a
        // part of it. The leading comma leaves an empty entry, which has to be skipped.
        QCOMPARE(SeriesDetailController::resumedEpisodeId(u",12:55-0.30"_s, u"1"_s), QString());
    }

    // ---------------------------------------------------------------- development server

    void detailsAgreeWithTheListing()
    {
        // The player address already has a query part, so the action is added with "&".
        const auto api = [this](const QString &action) {
            return QJsonDocument::fromJson(devFetch(m_server->playerApiUrl() + u"&action="_s + action).body);
        };
        // The same value can come as a number in one answer and as text in another, so both are
        // compared as text.
        const auto text = [](const QJsonValue &v) {
            return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
        };
        // Has to come first: the bitrate check below reads the size of the media files on disk.
        QVERIFY(m_server->prepareMedia());
        const QJsonArray films = api(u"get_vod_streams"_s).array();
        for (int i = 0; i < 12; ++i) {
            const QJsonObject listed = films.at(i).toObject();
            const QJsonObject details = api(u"get_vod_info&vod_id="_s + text(listed[u"stream_id"_s])).object();
            const QJsonObject info = details[u"info"_s].toObject();
            const QJsonObject data = details[u"movie_data"_s].toObject();
            QCOMPARE(text(info[u"rating"_s]), text(listed[u"rating"_s]));
            QCOMPARE(data[u"added"_s], listed[u"added"_s]);
            QCOMPARE(data[u"category_ids"_s], listed[u"category_ids"_s]);
            QVERIFY(data[u"category_ids"_s].toArray().first().isDouble());
            // An unknown film is null in the listing but empty text in its details, so null is
            // mapped to empty before the comparison.
            QCOMPARE(info[u"tmdb_id"_s].toString(), listed[u"tmdb"_s].isNull() ? QString() : text(listed[u"tmdb"_s]));
            QCOMPARE(info[u"youtube_trailer"_s].toString(), listed[u"trailer"_s].toString());
            const QString name = listed[u"name"_s].toString();
            // Names that end with a bracket carry the year, which must agree with the first four
            // characters of the release date. Other names have nothing to compare.
            if (name.endsWith(u')'))
                QVERIFY(name.contains(info[u"releasedate"_s].toString().left(4)));
            // The facts of the served clip: 10 s, two audio tracks, its real bitrate.
            QCOMPARE(info[u"duration"_s].toString(), u"00:00:10"_s);
            QCOMPARE(info[u"audio_streams"_s].toArray().size(), 2);
            const QString clip = listed[u"container_extension"_s].toString() == u"mp4" ? u"film.mp4"_s : u"film.mkv"_s;
            const qint64 bytes = QFileInfo(QStringLiteral(VANTORO_BINARY_DIR "/devserver-media/v1/") + clip).size();
            // QFileInfo gives size 0 for a file that does not exist. Without this check a missing
            // clip could pass as a bitrate of 0.
            QVERIFY(bytes > 0);
            // Bytes times 8 are bits, divided by the 10 seconds of the clip and by 1000 for
            // kilobits per second. A file of 1250000 bytes gives 1000. The division is in whole
            // numbers, as the served value is.
            QCOMPARE(info[u"bitrate"_s].toInteger(), bytes * 8 / 10 / 1000);
        }
        const QJsonArray series = api(u"get_series"_s).array();
        for (int i = 0; i < 8; ++i) {
            const QJsonObject listed = series.at(i).toObject();
            const QJsonObject info =
                api(u"get_series_info&series_id="_s + text(listed[u"series_id"_s])).object()[u"info"_s].toObject();
            for (const char *key : {"plot", "releaseDate", "rating", "last_modified", "genre", "youtube_trailer"})
                QCOMPARE(info[QLatin1String(key)], listed[QLatin1String(key)]);
            QCOMPARE(info[u"category_ids"_s], listed[u"category_ids"_s]);
        }
    }

    // ---------------------------------------------------------------- pages on the server

    void filmPageShowsTheListingsValuesAndItsCast()
    {
        // This test needs a catalogue that comes from the server, because it compares the page
        // with the listing. It therefore builds its own bloc and leaves m_bloc alone.
        ContentRepository repository(m_store->storage);
        ContentRepositorySource source(repository);
        ContentBloc bloc(source, m_store->player, m_store->storage);
        const PlaylistContextPtr ctx = serverContext();
        bloc.loadContents(ctx);
        QVERIFY(QTest::qWaitFor([&] { return bloc.status() == Enums::ContentProcessStatus::LOADED; }, 20000));
        const ContentPtr record = bloc.findMovie(u"300000"_s);
        QVERIFY(record);

        UrlCatcher catcher;
        // The handler is registered for the whole process and points to a local object, so it has
        // to be unset before the test ends.
        QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
        ContentDetailController page;
        page.setEnvironment({&bloc, &repository, &m_store->storage, nullptr, nullptr, nullptr, nullptr}, ctx);
        page.setContentType(Enums::ContentsType::movie);
        page.setContentId(u"300000"_s);
        // The title comes from the catalogue's record and is there before start(). The page
        // already counts as loading then, so a view never shows it as finished while its fields
        // are empty.
        QCOMPARE(page.title(), record->title);
        QVERIFY(page.loading());
        page.start();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        // The details agree with the listing.
        QCOMPARE(page.ratingText(), record->rating);
        QCOMPARE(page.releaseYear().size(), 4);
        // The clip is shorter than a minute, so its length is left out.
        QCOMPARE(page.durationText(), QString()); // a 10 second clip
        QCOMPARE(page.codecName(), u"h264"_s);
        QCOMPARE(page.languageCount(), u"1"_s);
        QVERIFY(page.backdrop().contains(u"/images/backdrop/300000"_s));
        QCOMPARE(page.trailerId(), record->trailer);
        // The cast comes from a request of its own and can arrive after loading has ended, so it
        // gets its own wait.
        QTRY_VERIFY_WITH_TIMEOUT(page.casts()->count() > 0, 10000);

        // The trailer goes to the trailer site only, over https.
        page.setTrailerSite(u"https://trailers.example/"_s);
        page.openTrailer();
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"https://trailers.example/watch?v="_s + record->trailer)});
        // An http site gives an empty trailer address, so openTrailer has nothing to launch and
        // the count stays at one.
        page.setTrailerSite(u"http://trailers.example/"_s);
        page.openTrailer();
        QCOMPARE(catcher.urls.size(), 1);
        QDesktopServices::unsetUrlHandler(u"https"_s);

        // Keys: into the cast row, along it, Enter opens one filmography.
        QSignalSpy cast(&page, &ContentDetailController::openCast);
        QSignalSpy played(&page, &ContentDetailController::playRequested);
        // Down moves the focus from the buttons to the first cast member. Left at the first one
        // stays there instead of wrapping to the end.
        page.handleKey(Qt::Key_Down);
        QCOMPARE(page.selectedCastIndex(), 0);
        page.handleKey(Qt::Key_Left);
        QCOMPARE(page.selectedCastIndex(), 0);
        page.handleKey(Qt::Key_Right);
        QCOMPARE(page.selectedCastIndex(), 1);
        page.handleKey(Qt::Key_Return);
        // The second Return comes while the filmography counts as open and must be ignored. It
        // must not start the film either.
        page.handleKey(Qt::Key_Return);
        QCOMPARE(cast.size(), 1);
        QCOMPARE(played.size(), 0);
        // Until the page is told that the other one has closed, it takes no keys. The Up below
        // would otherwise have no effect.
        page.pageClosed();
        page.handleKey(Qt::Key_Up);
        QVERIFY(!page.castFocused());
        // With the focus out of the cast row, the same key now plays the film.
        page.handleKey(Qt::Key_Return);
        QCOMPARE(played.size(), 1);

        // Favourite: the catalogue's record follows.
        QSignalSpy messages(&page, &ContentDetailController::message);
        page.toggleLike();
        // The change goes through the bloc, so the test waits for it to settle before it compares
        // the shared record with the page.
        QVERIFY(settle(bloc));
        QCOMPARE(record->liked, page.liked());
        QCOMPARE(messages.first().first().toString(),
                 page.liked() ? u"Added to favorite"_s : u"Removed from favorite"_s);
    }

    void emptyCastLeavesKeysAliveAndEnterPlays()
    {
        // The client is made here and not by the repository, so that the test can see which
        // answers have been taken from it.
        QNetworkAccessManager *http = MyHttpOverrides::createHttpClient(this);
        const TakenAnswers taken(http);
        ContentRepository repository(m_store->storage, http);
        const PlaylistContextPtr ctx = serverContext();
        ContentDetailController page;
        page.setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, nullptr}, ctx);
        auto record = content(u"300002"_s, u"100"_s, u"No cast"_s); // no movie-database id
        page.setContent(record);
        page.start();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        // The (empty) cast answer has come and been handled.
        QTRY_VERIFY(taken.has(u"&language=en-US"_s));
        delete http;
        QCOMPARE(page.casts()->count(), 0);
        QSignalSpy played(&page, &ContentDetailController::playRequested);
        QSignalSpy cast(&page, &ContentDetailController::openCast);
        for (int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
            QVERIFY(page.handleKey(key));
        QCOMPARE(page.selectedCastIndex(), -1);
        QVERIFY(!page.castFocused());
        // A click on a row that does not exist must not block navigation, or the Enter below would
        // play nothing.
        page.castClicked(0);
        QVERIFY(page.canNavigate());
        page.handleKey(Qt::Key_Enter);
        // One player per press: the second Enter is ignored until pageClosed() reports that the
        // player has gone.
        page.handleKey(Qt::Key_Enter);
        QCOMPARE(played.size(), 1);
        QCOMPARE(cast.size(), 0);
        page.pageClosed();
        page.handleKey(Qt::Key_Enter);
        QCOMPARE(played.size(), 2);
    }

    // A page left, or destroyed, while its details are on their way: the
    // late answer comes, is taken by the client, and does nothing.
    void workEndsWithThePage_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("left") << false;
        QTest::newRow("destroyed") << true;
    }
    void workEndsWithThePage()
    {
        QFETCH(bool, destroyed);
        QNetworkAccessManager *http = MyHttpOverrides::createHttpClient(this);
        const TakenAnswers taken(http);
        ContentRepository repository(m_store->storage, http);
        const PlaylistContextPtr ctx = serverContext();
        // The log is shared with earlier tests and with the other data row. A request for film
        // 300000 left there would satisfy the waits below too early.
        QVERIFY(m_server->clearRequests());
        // Only get_vod_info is held back. Other requests are answered at once, so a cast request
        // that the page should not send would show up in the log.
        QVERIFY(m_server->setSwitches({{u"hold"_s, true}, {u"only"_s, QJsonArray{u"get_vod_info"_s}}}));
        KeptAfterDestruction<ContentDetailController> kept;
        ContentDetailController *page = kept.create();
        page->setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, nullptr}, ctx);
        page->setContent(content(u"300000"_s, u"100"_s, u"Slow"_s));
        // The spies are created after setContent() and before start(), so they record just the
        // signals of the loading itself.
        QSignalSpy facts(page, &ContentDetailController::factsChanged);
        QSignalSpy loading(page, &ContentDetailController::loadingChanged);
        page->start();
        // The request must have reached the server before the page goes. Leaving earlier could
        // mean that no late answer ever comes, and the test would pass without testing it.
        QTRY_COMPARE(m_server->requestState(u"get_vod_info"_s, u"vod_id=300000"_s), u"held"_s);
        if (destroyed)
            kept.destroy();
        else
            page->leave();
        QVERIFY(m_server->release(u"get_vod_info"_s));
        // Two waits, because "answered" means that the server has sent the answer, while the next
        // line waits until the client has taken it.
        QTRY_COMPARE(m_server->requestState(u"get_vod_info"_s, u"vod_id=300000"_s), u"answered"_s);
        QTRY_VERIFY(taken.has(u"vod_id=300000"_s));
        delete http;
        // The page asked for no cast, and nothing ran on it.
        QCOMPARE(m_server->requestsFor(u"tmdb"_s).size(), 0);
        // The pointer is no longer valid in this case, so the test must return before it reads the
        // page.
        if (destroyed) {
            QVERIFY(kept.untouched());
            return;
        }
        QCOMPARE(facts.size(), 0);
        QCOMPARE(loading.size(), 0);
        // Loading stays true because nobody finished it: a left page does not turn the late answer
        // into a loaded state.
        QVERIFY(page->loading());
        QCOMPARE(page->casts()->count(), 0);
    }

    void seriesPageReopensAtTheResumedEpisode()
    {
        ContentRepository repository(m_store->storage);
        const PlaylistContextPtr ctx = serverContext();
        EpisodsBloc episods(m_store->storage, m_store->player, *m_bloc);
        // A series with a second season; its episode 2 of season 2 was resumed.
        bool checked = false;
        for (int index = 0; index < 8 && !checked; ++index) {
            const QString id = QString::number(600000 + index);
            // The id is built from the series index, the season and the episode, here season 2,
            // episode 2. For index 3 that gives 10000322.
            const QString episode = QString::number(10000000 + index * 100 + 2 * 10 + 2);
            // The entry of another series stands first, so the page has to look for its own id and
            // cannot simply take the first episode.
            m_store->storage.saveStringData(StorageKeys::CONTINUE_WATCH_EPISODS,
                                            u"1:1-0.10,"_s + id + u":"_s + episode + u"-0.40,"_s);
            SeriesDetailController page;
            page.setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, &episods},
                                ctx);
            page.setContent(content(id, u"500"_s, u"Series"_s));
            page.start();
            QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
            QVERIFY(page.seasons()->count() >= 1);
            QVERIFY(!page.description().isEmpty());
            // A series with one season does not contain the resumed episode, so the loop goes on
            // to the next one.
            if (page.seasons()->count() < 2) {
                page.leave();
                continue;
            }
            // Both indexes count from 0, so 1 is the second season and, in the next line, the
            // second episode. The row is waited for because it can be set after loading has ended.
            QCOMPARE(page.selectedSeasonIndex(), 1);
            QTRY_COMPARE(page.selectedEpisodeRow(), 1);
            // One player per click; Play plays the selected episode.
            QSignalSpy played(&page, &SeriesDetailController::playEpisodeRequested);
            // play() asks for the player first, and the click that follows is ignored until
            // pageClosed(). The argument of the signal is the row, here 1.
            page.play();
            page.episodeClicked(0);
            QCOMPARE(played.size(), 1);
            QCOMPARE(played.first().first().toInt(), 1);
            QVERIFY(page.episodeAddress(1).endsWith(episode + u".mp4"_s));
            page.pageClosed();
            page.episodeClicked(0);
            QCOMPARE(played.size(), 2);
            page.leave();
            // The episodes bloc is shared by the pages of this loop, so leaving a page has to
            // bring it back to its initial state.
            QTRY_COMPARE(episods.status(), Enums::EpisodsProcessStatus::INIT);
            checked = true;
        }
        // If none of the eight series had a second season, the loop would end without checking
        // anything. This makes that a failure.
        QVERIFY(checked);
    }

    void seriesWorkEndsWithThePage()
    {
        QNetworkAccessManager *http = MyHttpOverrides::createHttpClient(this);
        const TakenAnswers taken(http);
        ContentRepository repository(m_store->storage, http);
        const PlaylistContextPtr ctx = serverContext();
        EpisodsBloc episods(m_store->storage, m_store->player, *m_bloc);
        // Holds back the series details alone, so that the page can be left while they are on
        // their way.
        QVERIFY(m_server->setSwitches({{u"hold"_s, true}, {u"only"_s, QJsonArray{u"get_series_info"_s}}}));
        SeriesDetailController page;
        page.setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, &episods}, ctx);
        page.setContent(content(u"600001"_s, u"500"_s, u"Series"_s));
        QSignalSpy facts(&page, &SeriesDetailController::factsChanged);
        page.start();
        // The page may be left only after the request has reached the server; otherwise there
        // might be no late answer to test.
        QTRY_COMPARE(m_server->requestState(u"get_series_info"_s, u"series_id=600001"_s), u"held"_s);
        page.leave();
        QVERIFY(m_server->release(u"get_series_info"_s));
        QTRY_VERIFY(taken.has(u"series_id=600001"_s)); // the late answer has come and been handled
        delete http;
        QVERIFY(settle(episods));
        QCOMPARE(facts.size(), 0);
        // Two places could have taken the late answer, the episodes bloc and the page, so both are
        // checked: no episodes in the one and no seasons in the other.
        QCOMPARE(episods.status(), Enums::EpisodsProcessStatus::INIT);
        QCOMPARE(episods.state().episods.size(), 0);
        QCOMPARE(page.seasons()->count(), 0);
    }

    void filmographyKeysAndFindMovie()
    {
        ContentRepository repository(m_store->storage);
        const PlaylistContextPtr ctx = serverContext();
        CastMoviesController page;
        page.setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, nullptr}, ctx);
        page.setCastId(u"1234"_s);
        page.start();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        const int n = page.films()->count();
        // Row 2 is clicked below, so at least three films are needed.
        QVERIFY(n >= 3);
        QCOMPARE(page.selectedFilmIndex(), 0);
        page.handleKey(Qt::Key_Left);
        QCOMPARE(page.selectedFilmIndex(), 0);
        // Two presses more than there are films: the selection must stop at the last one, n - 1,
        // without wrapping or running past the end.
        for (int i = 0; i < n + 2; ++i)
            page.handleKey(Qt::Key_Right);
        QCOMPARE(page.selectedFilmIndex(), n - 1);
        // The vote has one decimal.
        QVERIFY(page.filmVote().contains(u'.'));
        QSignalSpy find(&page, &CastMoviesController::findRequested);
        // One click both selects the film and asks for the search, and the signal carries the
        // title of the film just selected.
        page.filmClicked(2);
        QCOMPARE(page.selectedFilmIndex(), 2);
        QCOMPARE(find.size(), 1);
        QCOMPARE(find.first().first().toString(), page.filmTitle());
        // While the search page is open nothing reacts.
        page.handleKey(Qt::Key_Left);
        page.handleKey(Qt::Key_Return);
        QCOMPARE(page.selectedFilmIndex(), 2);
        QCOMPARE(find.size(), 1);
        page.pageClosed();
        // The selection was still at 2, so the first key that counts again moves it to 1.
        page.handleKey(Qt::Key_Left);
        QCOMPARE(page.selectedFilmIndex(), 1);
    }

    void emptyFilmographyKeepsKeysAlive()
    {
        ContentRepository repository(m_store->storage);
        const PlaylistContextPtr ctx = serverContext();
        // The switch covers the movie database alone, which then answers with empty lists instead
        // of failing.
        QVERIFY(m_server->setSwitches({{u"empty"_s, true}, {u"only"_s, QJsonArray{u"tmdb"_s}}}));
        CastMoviesController page;
        page.setEnvironment({m_bloc.get(), &repository, &m_store->storage, nullptr, nullptr, nullptr, nullptr}, ctx);
        page.setCastId(u"1234"_s);
        page.start();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        QCOMPARE(page.films()->count(), 0);
        QSignalSpy find(&page, &CastMoviesController::findRequested);
        // Return is among the keys: with no film selected it must not ask for a search with an
        // empty title.
        for (int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Return})
            page.handleKey(key);
        page.filmClicked(0);
        QCOMPARE(find.size(), 0);
        QCOMPARE(page.selectedFilmIndex(), -1);
        QVERIFY(page.canNavigate());
        QSignalSpy back(&page, &CastMoviesController::backRequested);
        // Escape has to work even with nothing to select, or the user could not leave an empty
        // page by keyboard.
        page.handleKey(Qt::Key_Escape);
        QCOMPARE(back.size(), 1);
    }
};

// The include below is needed because classes with Q_OBJECT are defined in this source file and
// not in a header. Without it their meta-object code would be missing at link time.
QTEST_MAIN(TestVodControllers)
#include "tst_vod_controllers.moc"
