// The search screen's rules: matching, ordering, the keys, and opening a
// result behind the parental lock.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "shared/config/app_environment.h"
#include "../blocs/catalog_fixture.h"
#include "blocs/content/content_bloc.h"
#include "repositories/storage/storage_keys.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "views/controls/popup_service.h"
#include "views/live/channels_controller.h"
#include "views/search/search_controller.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a film on top of the fixture's content() and fills in the two fields that the sort cases
// need. Both are text, so a case can hand over something that is no number, such as "x", "abc" or
// nothing.
ContentPtr film(const QString &id, const QString &categoryId, const QString &title, const QString &added,
                const QString &rating)
{
    ContentPtr c = content(id, categoryId, title);
    c->added = added;
    c->rating = rating;
    return c;
}

// The id of the live screen's channel row `row`; empty when there is none.
QString channelIdAt(const LiveChannelModel &model, int row)
{
    // A null channel becomes an empty id, so a wrong row makes the caller's comparison fail
    // instead of crashing the test run.
    const ChannelPtr channel = model.at(row);
    return channel ? channel->id : QString();
}

// The titles come in row order, so comparing this list checks the order of the results as well as
// which ones matched.
QStringList titles(const SearchResultModel &model)
{
    return column(model, SearchResultModel::TitleRole);
}

} // namespace

// All tests share one catalogue, loaded once in initTestCase, and one settings store, while each
// makes its own SearchController. Whatever a test saves in the store or leaves selected in m_bloc
// is still there for the next one, so a test must set or clear the settings it depends on.
class TestSearchController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    MemoryContentSource m_source;
    ContentBloc *m_bloc = nullptr;

    StorageRepository &storage() { return AppEnvironment::runServices().storage(); }
    // Gives the live screen's controller the test's own bloc together with the application's
    // shared services. Search and live screen therefore see the same catalogue and the same saved
    // locks, order and sort.
    AppEnvironment liveEnvironment()
    {
        AppServices &services = AppEnvironment::runServices();
        return {m_bloc, &services.content(), &services.storage(), &services.util(), nullptr};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The controllers read the settings of the application's store.
        storage().setStoragePath(m_dir.path());
        // The path is set first so that the stores are opened in the temporary directory. Both
        // initialisations are coroutines, and waitFor blocks until each has finished, because the
        // tests save settings without waiting any further.
        QVERIFY(QCoro::waitFor(storage().initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage().initDataStroage(u"1"_s)));

        // The specials take rows 0 to 2, so these three get rows 3, 4 and 5 while nothing is
        // hidden or reordered. "Adult night" is there for its name: that alone must make its
        // channel ask for the PIN.
        m_source.channelCategories =
            withSpecials(ContentsType::channel, {category(u"10"_s, u"News"_s), category(u"11"_s, u"Adult night"_s),
                                                 category(u"12"_s, u"Sport"_s)});
        // News has two channels so that a row other than 0 can be expected, and their capitals
        // differ so that sorting has to ignore case. The last channel names category 99, which is
        // not in the list above.
        m_source.channels = {channel(u"c1"_s, u"10"_s, u"World news"_s), channel(u"c2"_s, u"10"_s, u"newsroom"_s),
                             channel(u"c3"_s, u"11"_s, u"Late show"_s), channel(u"c4"_s, u"12"_s, u"Sport 1"_s),
                             channel(u"c5"_s, u"99"_s, u"Orphan news"_s)};
        m_source.movieCategories = withSpecials(ContentsType::movie, {category(u"20"_s, u"Drama"_s)});
        // The dates and ratings are picked so that the sort options can be told apart. "x" is no
        // usable date, and both the empty rating and "abc" are no usable ratings.
        m_source.movies = {film(u"m1"_s, u"20"_s, u"banana"_s, u"100"_s, u"7.5"_s),
                           film(u"m2"_s, u"20"_s, u"Apple"_s, u"300"_s, u""_s),
                           film(u"m3"_s, u"20"_s, u"cherry news"_s, u"x"_s, u"9"_s),
                           film(u"m4"_s, u"20"_s, u"date"_s, u"200"_s, u"abc"_s)};
        m_source.seriesCategories = withSpecials(ContentsType::series, {category(u"30"_s, u"Shows"_s)});
        m_source.series = {content(u"s1"_s, u"30"_s, u"News of the day"_s), content(u"s2"_s, u"30"_s, u"Comedy"_s)};
        m_bloc = new ContentBloc(m_source, AppEnvironment::runServices().player(), storage(), this);
        m_bloc->loadContents();
        // Every test relies on a loaded catalogue. QTRY_COMPARE keeps the event loop running while
        // it waits, and a failure here stops the tests from running at all.
        QTRY_COMPARE(m_bloc->status(), Enums::ContentProcessStatus::LOADED);
    }

    // Runs before each test and each data row. Only the locks are cleared; a saved category order
    // or channel sort stays until a test overwrites it.
    void init() { storage().saveStringData(StorageKeys::LOCKED_CHANNELS, QString()); }

    void matchesTitlesInEveryKind()
    {
        SearchController search;
        // Attached before the bloc is set, so the model's first filling is checked for consistent
        // signals as well as the later narrowing, widening and emptying.
        QAbstractItemModelTester tester(search.channels());
        search.setBloc(m_bloc);
        // The empty search lists everything.
        QCOMPARE(search.channels()->count(), 5);
        QCOMPARE(search.movies()->count(), 4);
        QCOMPARE(search.series()->count(), 2);
        // Capitals in the text must not matter: "NEWS" finds "World news", "newsroom" and "Orphan
        // news", and leaves out "Late show" and "Sport 1".
        search.setSearchText(u"NEWS"_s);
        QCOMPARE(titles(*search.channels()), (QStringList{u"World news"_s, u"newsroom"_s, u"Orphan news"_s}));
        QCOMPARE(titles(*search.movies()), QStringList{u"cherry news"_s});
        QCOMPARE(titles(*search.series()), QStringList{u"News of the day"_s});
        // A longer text narrows, a shorter one widens again.
        search.setSearchText(u"NEWSR"_s);
        QCOMPARE(titles(*search.channels()), QStringList{u"newsroom"_s});
        search.setSearchText(u"new"_s);
        QCOMPARE(search.channels()->count(), 3);
        // Page mode never lists channels.
        search.setPageMode(true);
        QCOMPARE(search.channels()->count(), 0);
        // The text is still "new", so page mode empties the channels but keeps the film matches,
        // here "cherry news".
        QCOMPARE(search.movies()->count(), 1);
    }

    // The scan over the block of titles finds exactly the titles that hold
    // the text: at a title's start and end, across the vector steps, never
    // across two titles, and not with a text longer than every title.
    void findsExactlyTheTitlesHoldingTheText()
    {
        QList<ChannelPtr> items;
        // The reference list: the same titles in lower case, searched one by one below to get the
        // answer that the block scan has to reproduce.
        QStringList lower;
        const QStringList parts = {u"News"_s, u"nEwsroom"_s, u"Zürich"_s,   u"a"_s,  u"Télé 1"_s, u"ws"_s,
                                   u""_s,     u"Sport 12"_s, u"12 Sport"_s, u"ne"_s, u"שלום"_s};
        for (int i = 0; i < 300; ++i) {
            // Two of three titles get a space between their parts, which decides what may match.
            // Title 11 is "News News" and title 12 starts with "nEwsroom": run together they would
            // hold "wsn", yet title 11 alone does not. Title 0, "NewsNews", does hold it.
            const QString title =
                parts[i % parts.size()] + (i % 3 ? u" "_s : QString()) + parts[(i * 7) % parts.size()];
            items << channel(QString::number(i), u"1"_s, title);
            lower << title.toLower();
        }
        LowerTitles titles;
        titles.build(items);
        QCOMPARE(titles.count(), 300);
        // The needles are already in lower case, as the stored titles are. The last one really
        // contains a zero character, because the _s literal keeps its full length instead of
        // ending at the zero.
        for (const QString &needle : {u"n"_s, u"ne"_s, u"new"_s, u"news"_s, u"wsn"_s, u"ws "_s, u"a"_s, u"1"_s,
                                      u"12 s"_s, u"sport 12"_s, u"zür"_s, u"é"_s, u"ם"_s, u"newsroom"_s,
                                      u"nothing here at all, longer than any title in the list"_s, u"s\0n"_s}) {
            const QString &text = needle;
            std::vector<int> expected;
            for (int i = 0; i < lower.size(); ++i) {
                // A text with a zero character is expected to find nothing. For the others the
                // indexes are collected in ascending order, so find() must return them in that
                // order too.
                if (!text.contains(QChar(0)) && lower[i].contains(text))
                    expected.push_back(i);
            }
            QCOMPARE(titles.find(text), expected);
            // Checked after each search, to show that searching leaves the stored titles as they
            // were. Title 5 is "ws", a space and "Zürich", so "ws zürich" is expected.
            QCOMPARE(titles.at(5), QStringView(lower[5]));
        }
    }

    void sortsFilms_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("expected");
        // The dates are 300, 200 and 100; the film whose date is "x" comes last.
        QTest::newRow("added, newest first") << 0 << QStringList{u"Apple"_s, u"date"_s, u"banana"_s, u"cherry news"_s};
        QTest::newRow("provider") << 1 << QStringList{u"banana"_s, u"Apple"_s, u"cherry news"_s, u"date"_s};
        // 9 comes before 7.5. "Apple" without a rating and "date" with "abc" follow, in the order
        // the source gave them.
        QTest::newRow("rating") << 2 << QStringList{u"cherry news"_s, u"banana"_s, u"Apple"_s, u"date"_s};
        QTest::newRow("a-z") << 3 << QStringList{u"Apple"_s, u"banana"_s, u"cherry news"_s, u"date"_s};
        QTest::newRow("z-a") << 4 << QStringList{u"date"_s, u"cherry news"_s, u"banana"_s, u"Apple"_s};
    }
    void sortsFilms()
    {
        QFETCH(int, sort);
        QFETCH(QStringList, expected);
        SearchController search;
        search.setBloc(m_bloc);
        // Set after the bloc, so the option has to reorder a list that is already filled.
        search.setSortIndex(sort);
        QCOMPARE(titles(*search.movies()), expected);
        // Narrowing keeps the order.
        search.setSearchText(u"a"_s);
        QStringList narrowed = expected;
        // Only "cherry news" has no "a", so three films remain. The test must ignore case here as
        // the search does, or "Apple" would be dropped from the expected list.
        narrowed.removeIf([](const QString &t) { return !t.contains(u'a', Qt::CaseInsensitive); });
        QCOMPARE(titles(*search.movies()), narrowed);
    }

    void keysMoveBetweenRows()
    {
        SearchController search;
        search.setBloc(m_bloc);
        // Both spies exist before the first key, so the count of focus requests further down
        // covers the whole walk.
        QSignalSpy field(&search, &SearchController::searchFieldFocusRequested);
        QSignalSpy scroll(&search, &SearchController::scrollRequested);
        QVERIFY(search.handleKey(Qt::Key_Right)); // nothing selected: channel 0
        QCOMPARE(search.selectedRow(), SearchController::ChannelRow);
        QCOMPARE(search.selectedIndex(), 0);
        search.handleKey(Qt::Key_Left); // no previous cell
        QCOMPARE(search.selectedIndex(), 0);
        search.handleKey(Qt::Key_Right);
        QCOMPARE(search.selectedIndex(), 1);
        search.handleKey(Qt::Key_Down);
        QCOMPARE(search.selectedRow(), SearchController::MovieRow);
        // The channel row was left at index 1, but the film row starts at its first cell: the
        // column is not carried along.
        QCOMPARE(search.selectedIndex(), 0);
        QCOMPARE(scroll.last().at(0).value<SearchController::Row>(), SearchController::MovieRow);
        search.handleKey(Qt::Key_Down);
        QCOMPARE(search.selectedRow(), SearchController::SeriesRow);
        search.handleKey(Qt::Key_Down); // nothing below the series
        QCOMPARE(search.selectedRow(), SearchController::SeriesRow);
        search.handleKey(Qt::Key_Up);
        search.handleKey(Qt::Key_Up);
        QCOMPARE(search.selectedRow(), SearchController::ChannelRow);
        search.handleKey(Qt::Key_Up);
        QCOMPARE(search.selectedRow(), SearchController::NoRow);
        // Only the last Up, from the top row, clears the selection and asks for the search field;
        // the two before it just moved from row to row.
        QCOMPARE(field.count(), 1);
        // Escape is the owner's business.
        QVERIFY(!search.handleKey(Qt::Key_Escape));
        // Moving into an empty row selects nothing.
        search.setSearchText(u"World"_s); // one channel, no film, no series
        QCOMPARE(search.selectedRow(), SearchController::NoRow);
        search.handleKey(Qt::Key_Right);
        // Neither films nor series match "World", so Down finds no row to go to and the channel
        // stays selected.
        search.handleKey(Qt::Key_Down);
        QCOMPARE(search.selectedRow(), SearchController::ChannelRow);
        // A direct select() on an empty row is ignored as well and does not clear the present
        // selection.
        search.select(SearchController::MovieRow, 0);
        QCOMPARE(search.selectedRow(), SearchController::ChannelRow);
    }

    // Opening a channel: protected, adult-named and adult-titled results ask
    // for the PIN once; the live screen then shows it in its own lists, with
    // its category order, its hidden (protected) categories and its sort. A
    // channel of a hidden or unknown category is shown in "all".
    void opensChannelInTheLiveScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lockedIds");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<bool>("asksPin");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<int>("categoryRow");
        QTest::addColumn<int>("channelRow");
        // Sport, Adult, News instead of News, Adult, Sport: News moves from row 3 to row 5, while
        // Adult stays at 4.
        const QString reordered = u"recent,all,favorites,12,11,10"_s;
        // Specials first: recent 0, all 1, favorites 2, then News 3, Adult 4, Sport 5.
        QTest::newRow("plain") << u"World"_s << u""_s << u""_s << u""_s << false << u"c1"_s << u"10"_s << 3 << 0;
        QTest::newRow("second in its category")
            << u"newsroom"_s << u""_s << u""_s << u""_s << false << u"c2"_s << u"10"_s << 3 << 1;
        QTest::newRow("reordered categories")
            << u"newsroom"_s << u""_s << reordered << u""_s << false << u"c2"_s << u"10"_s << 5 << 1;
        // Ignoring case, "newsroom" sorts before "World news", so c2 moves from row 1 to row 0.
        QTest::newRow("a-z in its category")
            << u"newsroom"_s << u""_s << reordered << u"a-z"_s << false << u"c2"_s << u"10"_s << 5 << 0;
        // No id is locked here: the category's name alone brings up the PIN. The category is not
        // hidden by that and keeps its row 4.
        QTest::newRow("adult category") << u"Late"_s << u""_s << u""_s << u""_s << true << u"c3"_s << u"11"_s << 4 << 0;
        // Sport is hidden by its protection: the rows after News move up.
        QTest::newRow("protected, so hidden, category")
            << u"Sport 1"_s << u"12"_s << reordered << u""_s << true << u"c4"_s << u"all"_s << 1 << 3;
        // From z to a, "all" reads World news, Sport 1, Orphan news, newsroom, Late show, which
        // puts c4 at row 1.
        QTest::newRow("hidden category, all sorted z-a")
            << u"Sport 1"_s << u"12"_s << u""_s << u"z-a"_s << true << u"c4"_s << u"all"_s << 1 << 1;
        // With 11 hidden, the saved order leaves 12 at row 3 and 10 at row 4. The channel itself
        // is in News, so no PIN is asked.
        QTest::newRow("another category hidden")
            << u"World"_s << u"11"_s << reordered << u""_s << false << u"c1"_s << u"10"_s << 4 << 0;
        QTest::newRow("unknown category opens in all")
            << u"Orphan"_s << u""_s << u""_s << u""_s << false << u"c5"_s << u"all"_s << 1 << 4;
        // The lock is matched against the channel's own category id, so 99 asks for the PIN
        // although no such category is listed.
        QTest::newRow("unknown but protected id")
            << u"Orphan"_s << u"99"_s << u""_s << u""_s << true << u"c5"_s << u"all"_s << 1 << 4;
    }
    void opensChannelInTheLiveScreen()
    {
        QFETCH(QString, text);
        QFETCH(QString, lockedIds);
        QFETCH(QString, order);
        QFETCH(QString, sort);
        QFETCH(bool, asksPin);
        QFETCH(QString, opened);
        QFETCH(QString, categoryId);
        QFETCH(int, categoryRow);
        QFETCH(int, channelRow);
        // The three settings are saved before either controller is made and are written for every
        // data row, so nothing carries over from the row before.
        storage().saveStringData(StorageKeys::LOCKED_CHANNELS, lockedIds);
        storage().saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, order);
        storage().saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, sort);
        SearchController search;
        search.setBloc(m_bloc);
        search.setSearchText(text);
        // Each text must match exactly one channel, because the test goes on to open row 0 without
        // looking at its id.
        QCOMPARE(search.channels()->count(), 1);
        QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
        QSignalSpy channelOpened(&search, &SearchController::channelOpened);
        search.select(SearchController::ChannelRow, 0);
        QVERIFY(search.handleKey(Qt::Key_Return));
        QCOMPARE(lock.count(), asksPin ? 1 : 0);
        if (asksPin) {
            // Unanswered, the lock opens nothing: were the channel requested,
            // the controller's own open timer would have fired by now.
            QVERIFY(settle(*m_bloc));
            QVERIFY(appTimerHasFired(SearchController::OPEN_CHANNEL_DELAY_MS));
            QCOMPARE(channelOpened.count(), 0);
            // The first argument of lockRequested identifies the request, and the answer has to
            // name it. True stands for a PIN that was accepted.
            PopupService::instance()->answer(lock.last().at(0).toInt(), true);
        }
        QTRY_COMPARE(channelOpened.count(), 1);
        QCOMPARE(channelOpened.last().at(0).toString(), opened);
        QCOMPARE(channelOpened.last().at(1).toBool(), asksPin);

        // The body then makes a new live screen, which places the channel.
        ChannelsController live(liveEnvironment());
        // Must come before setRequestedChannel(), which decides at once whether to ask. Without
        // the flag the live screen would ask for the PIN again.
        live.setProperty("requestedChannelPinGiven", channelOpened.last().at(1));
        live.setRequestedChannel(opened);
        QCOMPARE(live.channelId(), opened);
        QCOMPARE(live.selectedCategoryId(), categoryId);
        QCOMPARE(live.selectedCategoryIndex(), categoryRow);
        QCOMPARE(live.selectedChannelIndex(), channelRow);
        QCOMPARE(channelIdAt(*live.channels(), channelRow), opened);
        QVERIFY(!live.pinPending());
        QCOMPARE(lock.count(), asksPin ? 1 : 0); // the PIN was not asked a second time
        // The holder ends with the live screen's own positions.
        QTRY_COMPARE(m_bloc->selectedChannelCategoryIndex(), categoryRow);
        QTRY_COMPARE(m_bloc->selectedChannelIndex(), channelRow);
        // The bloc outlives this data row, so its selection is put back to -1 and the next row
        // does not start from this channel.
        search.resetLiveSelection();
        QTRY_COMPARE(m_bloc->selectedChannelIndex(), -1);
    }

    // A live screen follows a requested channel at once; one asked without
    // the PIN asks it itself; a search screen that closed before handing its
    // channel over opens nothing.
    void channelRequestsReachTheLiveScreen()
    {
        // init() does not clear these two, so the order and sort saved by the previous test are
        // reset here; the positions expected below depend on that.
        storage().saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, QString());
        storage().saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, QString());
        storage().saveStringData(StorageKeys::LOCKED_CHANNELS, u"12"_s);
        {
            ChannelsController live(liveEnvironment());
            QCOMPARE(live.selectedCategoryId(), u"all"_s);
            live.setRequestedChannel(u"c2"_s);
            QCOMPARE(live.channelId(), u"c2"_s);
            QCOMPARE(live.selectedCategoryId(), u"10"_s);
            QCOMPARE(live.selectedChannelIndex(), 1);

            QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
            live.setRequestedChannel(u"c4"_s); // protected: the live screen asks
            QCOMPARE(lock.count(), 1);
            QVERIFY(live.pinPending());
            // While the PIN is pending the live screen stays on the channel it had; c4 replaces it
            // only after the answer.
            QCOMPARE(live.channelId(), u"c2"_s);
            PopupService::instance()->answer(lock.last().at(0).toInt(), true);
            QCOMPARE(live.channelId(), u"c4"_s);
            // Locking 12 hides Sport, so even with the PIN given the channel is shown in "all".
            QCOMPARE(live.selectedCategoryId(), u"all"_s);
            QCOMPARE(channelIdAt(*live.channels(), live.selectedChannelIndex()), u"c4"_s);
            // An unknown channel leaves the screen as it is.
            live.setProperty("requestedChannelPinGiven", true);
            live.setRequestedChannel(u"nope"_s);
            QCOMPARE(live.channelId(), u"c4"_s);
        }
        int opened = 0;
        {
            // Declared before the search controller and therefore destroyed after it, so the
            // connection still counts a signal sent while the controller is being destroyed.
            QObject receiver;
            SearchController search;
            search.setBloc(m_bloc);
            search.setSearchText(u"World"_s);
            connect(&search, &SearchController::channelOpened, &receiver, [&opened] { ++opened; });
            search.open(SearchController::ChannelRow, 0);
        } // closed within the 100 ms before the live screen is made
        // The count means something only once the delay has passed; checked earlier, it would be 0
        // even if the channel were still going to open.
        QVERIFY(appTimerHasFired(SearchController::OPEN_CHANNEL_DELAY_MS));
        QCOMPARE(opened, 0);
        // Row 1 is "all". The position kept in the bloc has to return there, so that the live
        // screen made next does not start on the abandoned channel's category.
        QTRY_COMPARE(m_bloc->selectedChannelCategoryIndex(), 1);
        ChannelsController live(liveEnvironment());
        QCOMPARE(live.selectedCategoryId(), u"all"_s);
    }

    void wrongPinOpensNothing()
    {
        SearchController search;
        search.setBloc(m_bloc);
        search.setSearchText(u"Late"_s);
        QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
        QSignalSpy opened(&search, &SearchController::channelOpened);
        search.open(SearchController::ChannelRow, 0);
        QCOMPARE(lock.count(), 1);
        // The request is dismissed rather than answered, so the search controller never gets the
        // go-ahead for "Late show".
        PopupService::instance()->dismiss(lock.last().at(0).toInt());
        QVERIFY(settle(*m_bloc));
        QVERIFY(appTimerHasFired(SearchController::OPEN_CHANNEL_DELAY_MS)); // the open timer, had it started
        QCOMPARE(opened.count(), 0);
    }

    void opensFilmsAndSeries()
    {
        SearchController search;
        search.setBloc(m_bloc);
        search.setSearchText(u"news"_s);
        QSignalSpy movie(&search, &SearchController::movieOpened);
        QSignalSpy series(&search, &SearchController::seriesOpened);
        search.open(SearchController::MovieRow, 0);
        search.open(SearchController::SeriesRow, 0);
        // value() gives an empty result when the signal was not sent, so the comparison fails
        // cleanly where at() would go out of range. "news" leaves one film and one series, hence
        // index 0 for both.
        QCOMPARE(movie.value(0).value(0).toString(), u"m3"_s);
        QCOMPARE(series.value(0).value(0).toString(), u"s1"_s);
    }
};

// Supplies main() with an application object and runs the private slots in the order they are
// declared. The include below is needed because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestSearchController)
#include "tst_search_controller.moc"
