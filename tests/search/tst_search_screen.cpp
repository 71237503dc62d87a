// The search screen in the home screen, on the application root's catalogue
// from the development server: a channel found there opens in the live TV
// screen's own lists (its category order, its hidden categories), and the
// "Find Movie" page opens over the cast filmography the way that screen
// opens it, and gives it back when it closes.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/controls/navigation.h"
#include "views/controls/parental_session.h"
#include "views/controls/popup_service.h"
#include "views/home/home_controller.h"
#include "views/live/channels_controller.h"
#include "views/search/search_controller.h"
#include "views/vod/cast_movies_controller.h"
#include "views/vod/series_detail_controller.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

namespace {

// The shell's page stack and the home screen, as the application has them.
const QByteArray shell = R"(
import QtQuick
import QtQuick.Controls
import Vantoro.Controls
import Vantoro.Home
Item {
    readonly property alias stack: stack
    StackView {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: HomeScreen {}
        onDepthChanged: Navigation.setDepth(depth)
        Component.onCompleted: Navigation.setDepth(depth)
    }
    Connections {
        target: Navigation
        function onPushRequested(page, properties) { stack.push(page, properties) }
        function onPopRequested() { stack.pop() }
        function onPopToFirstRequested() { stack.pop(null) }
    }
}
)";

// The id of the live screen's channel row `row`; empty when there is none.
QString channelIdAt(const LiveChannelModel &model, int row)
{
    const ChannelPtr channel = model.at(row);
    return channel ? channel->id : QString();
}

QQuickItem *findItem(QQuickItem *root, QLatin1String name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *c : children) {
        if (QQuickItem *found = findItem(c, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestSearchScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_shell = nullptr;

    StorageRepository &storage() { return m_services->storage(); }
    ContentBloc &bloc() { return *m_app->content(); }
    QQuickItem *stack() { return m_shell->property("stack").value<QQuickItem *>(); }
    QQuickItem *topPage() { return stack()->property("currentItem").value<QQuickItem *>(); }
    HomeController *home()
    {
        QQuickItem *page = topPage();
        return page ? page->property("controller").value<HomeController *>() : nullptr;
    }
    QQuickItem *body() { return topPage()->property("body").value<QQuickItem *>(); }
    template<typename T>
    static T *controllerOf(QQuickItem *screen)
    {
        return screen ? qobject_cast<T *>(screen->property("controller").value<QObject *>()) : nullptr;
    }
    void key(int k) { QTest::keyClick(m_window.get(), Qt::Key(k)); }

    // The catalogue's channels of live category `categoryId`.
    QList<ChannelPtr> channelsOf(const QString &categoryId)
    {
        QList<ChannelPtr> out;
        for (const ChannelPtr &c : bloc().state().channels) {
            if (c->categoryId == categoryId)
                out << c;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C");
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        AppGlobals &g = AppGlobals::instance();
        g.providerApiUrl = m_server->playerApiUrl();
        g.serverUrl = m_server->baseUrl();
        g.providerUsername = QLatin1String(DevServer::Username);
        g.providerPassword = QLatin1String(DevServer::Password);
        g.isM3uPlaylist = false;
        g.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
        g.movieDbApiUrl = m_server->tmdbApiBase();
        g.movieDbImageUrl = m_server->tmdbImageBase() + u"/t/p/"_s;
        m_services = std::make_unique<AppServices>();
        storage().setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage().initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage().initDataStroage(u"1"_s)));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
        bloc().loadContents();
        QTRY_COMPARE_WITH_TIMEOUT(bloc().status(), Status::LOADED, 30000);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1600, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->requestActivate();
        (void)QTest::qWaitForWindowActive(m_window.get(), 2000);
    }
    void init()
    {
        QQmlComponent component(m_engine.get());
        component.setData(shell, QUrl());
        m_shell = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_shell, qPrintable(component.errorString()));
        m_shell->setParentItem(m_window->contentItem());
        m_shell->setSize(m_window->size());
        QVERIFY(home());
    }
    void cleanup()
    {
        delete m_shell;
        m_shell = nullptr;
        storage().saveStringData(StorageKeys::LOCKED_CHANNELS, QString());
        storage().saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, QString());
    }
    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        m_app.reset();
    }

    // A film of the adult category found by a plain title: its cell shows the
    // lock picture (title kept) and a click asks for the PIN; once given, the
    // poster shows.
    void lockedFilmShowsTheLockPicture()
    {
        const ContentState state = bloc().state();
        QString adult;
        for (const CategoryPtr &c : state.movieCategories) {
            if (UtilRepository::isAdult(c->title))
                adult = c->id;
        }
        ContentPtr film;
        for (const ContentPtr &m : state.movies) {
            if (m->categoryId == adult && !UtilRepository::isAdult(m->title) && !m->icon.isEmpty()) {
                film = m;
                break;
            }
        }
        QVERIFY(film);
        home()->click(1);
        QQuickItem *search = body();
        SearchController *sc = controllerOf<SearchController>(search);
        QVERIFY(sc);
        QTRY_VERIFY(sc->bloc());
        QQuickItem *field = findItem(search, QLatin1String("searchView"));
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        for (const QChar ch : film->title)
            QTest::keyClick(m_window.get(), ch.toLatin1());
        QTRY_COMPARE(sc->searchText(), film->title);
        const int row = [&] {
            for (int i = 0; i < sc->movies()->count(); ++i) {
                if (sc->movies()->idAt(i) == film->id)
                    return i;
            }
            return -1;
        }();
        QVERIFY(row >= 0);
        QQuickItem *movies = findItem(search, QLatin1String("movieRow"));
        QVERIFY(movies);
        QQuickItem *list = movies->property("list").value<QQuickItem *>();
        const auto cell = [&] {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item;
        };
        QTRY_VERIFY(cell());
        QCOMPARE(cell()->property("title").toString(), film->title);
        QCOMPARE(cell()->property("icon").toString(), ParentalSession::lockPicture());
        QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
        // A click on the cell opens it.
        QTRY_VERIFY(cell()->isVisible() && cell()->width() > 0);
        const QPointF centre = cell()->mapToScene(QPointF(cell()->width() / 2, cell()->height() / 3));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCOMPARE(lock.count(), 1);
        PopupService::instance()->answer(lock.last().at(0).toInt(), true);
        QTRY_COMPARE(cell() ? cell()->property("icon").toString() : QString(), film->icon);
    }

    // A found film or series opens its page over the search screen; Back
    // returns to the same screen with its text, its results and the
    // selection as they were.
    void backFromAFoundItemKeepsTheSearch_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QString>("detailPage");
        QTest::newRow("film") << false << u"contentDetailScreen"_s;
        QTest::newRow("series") << true << u"seriesDetailScreen"_s;
    }
    void backFromAFoundItemKeepsTheSearch()
    {
        QFETCH(bool, series);
        QFETCH(QString, detailPage);
        home()->click(1);
        QQuickItem *search = body();
        SearchController *sc = controllerOf<SearchController>(search);
        QVERIFY(sc);
        QTRY_VERIFY(sc->bloc());
        QQuickItem *field = findItem(search, QLatin1String("searchView"));
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        QTest::keyClick(m_window.get(), 'e');
        QTRY_COMPARE(sc->searchText(), u"e"_s);
        SearchResultModel *results = series ? sc->series() : sc->movies();
        QTRY_VERIFY(results->count() > 1);
        // Down from the field through the rows to the first result of the
        // kind, then Enter.
        const SearchController::Row wantedRow = series ? SearchController::SeriesRow : SearchController::MovieRow;
        for (int i = 0; i < 3 && sc->selectedRow() != wantedRow; ++i)
            key(Qt::Key_Down);
        QCOMPARE(sc->selectedRow(), wantedRow);
        const int wanted = sc->selectedIndex();
        const QString id = results->idAt(wanted);
        const int count = results->count();
        QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
        key(Qt::Key_Return);
        if (!lock.isEmpty()) // an adult title asks first
            PopupService::instance()->answer(lock.last().at(0).toInt(), true);
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
        QCOMPARE(topPage()->objectName(), detailPage);
        QCOMPARE(topPage()->property("contentId").toString(), id);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QTRY_VERIFY(topPage()->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_COMPARE(stack()->property("depth").toInt(), 1);
        QCOMPARE(body(), search);
        QCOMPARE(sc->searchText(), u"e"_s);
        QCOMPARE(findItem(field, QLatin1String("searchField"))->property("text").toString(), u"e"_s);
        QCOMPARE(results->count(), count);
        QCOMPARE(sc->selectedRow(), wantedRow);
        QCOMPARE(sc->selectedIndex(), wanted);
    }

    // Enter on a found channel: the body becomes the live TV screen with the
    // channel's category (in the user's order) or, for a category hidden by
    // its protection, "all", and the channel's row selected and current. The
    // protected one asks for the PIN once, in the search screen.
    void foundChannelOpensInTheLiveScreen_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("reordered category") << false;
        QTest::newRow("hidden, protected category") << true;
    }
    void foundChannelOpensInTheLiveScreen()
    {
        QFETCH(bool, hidden);
        const ContentState state = bloc().state();
        // The last provider category that asks no PIN, moved to the front of
        // the user's order.
        qsizetype from = state.channelCategories.size() - 1;
        while (from > 3 && UtilRepository::isAdult(state.channelCategories.at(from)->title))
            --from;
        const CategoryPtr moved = state.channelCategories.at(from);
        QStringList order;
        for (const CategoryPtr &c : state.channelCategories)
            order << c->id;
        order.move(from, 3);
        storage().saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, order.join(u','));
        // A category in the middle, protected (so hidden) or not.
        const CategoryPtr target = hidden ? state.channelCategories.at(5) : moved;
        if (hidden)
            storage().saveStringData(StorageKeys::LOCKED_CHANNELS, target->id);
        const QList<ChannelPtr> inCategory = channelsOf(target->id);
        QVERIFY(inCategory.size() >= 2);
        const ChannelPtr wanted = inCategory.at(1);

        home()->click(1);
        QQuickItem *search = body();
        QCOMPARE(search->objectName(), u"searchScreen"_s);
        SearchController *sc = controllerOf<SearchController>(search);
        QVERIFY(sc);
        QTRY_VERIFY(sc->bloc()); // the application's catalogue, taken once the screen runs
        sc->setSearchText(wanted->title);
        QVERIFY(sc->channels()->count() >= 1);
        QCOMPARE(sc->channels()->idAt(0), wanted->id);
        QSignalSpy lock(PopupService::instance(), &PopupService::lockRequested);
        // The keyboard: the search field has the focus, Down selects the first
        // channel, Enter opens it.
        QQuickItem *field = findItem(search, QLatin1String("searchView"));
        QVERIFY(field);
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        key(Qt::Key_Down);
        QCOMPARE(sc->selectedRow(), SearchController::ChannelRow);
        QCOMPARE(sc->selectedIndex(), 0);
        key(Qt::Key_Return);
        QCOMPARE(lock.count(), hidden ? 1 : 0);
        if (hidden)
            PopupService::instance()->answer(lock.last().at(0).toInt(), true);

        QTRY_COMPARE(body()->objectName(), u"channelsScreen"_s);
        QQuickItem *live = body();
        auto *lc = controllerOf<ChannelsController>(live);
        QVERIFY(lc);
        QCOMPARE(lc->channelId(), wanted->id);
        const QString shownCategory = hidden ? CategoryModel::ALL : target->id;
        QCOMPARE(lc->selectedCategoryId(), shownCategory);
        if (!hidden)
            QCOMPARE(lc->selectedCategoryIndex(), 3); // first after the specials, as the user ordered
        QCOMPARE(lc->categories()->indexOfId(target->id), hidden ? -1 : 3);
        QCOMPARE(channelIdAt(*lc->channels(), lc->selectedChannelIndex()), wanted->id);
        // The lists show the same rows.
        QQuickItem *categoryList = findItem(live, QLatin1String("categoryList"));
        QQuickItem *channelList = findItem(live, QLatin1String("channelList"));
        QVERIFY(categoryList && channelList);
        QCOMPARE(categoryList->property("currentIndex").toInt(), lc->selectedCategoryIndex());
        QTRY_COMPARE(channelList->property("currentIndex").toInt(), lc->selectedChannelIndex());
        QVERIFY(!lc->pinPending());
        QCOMPARE(lock.count(), hidden ? 1 : 0); // asked once, in the search screen
    }

    // A word of the catalogue found among films and series but in no channel
    // title: the arrows go from the search field to the films and on to the
    // series, and back up to the field, passing over the empty channel row.
    void arrowsPassOverAnEmptyRow()
    {
        const ContentState state = bloc().state();
        const auto inAny = [](const auto &list, const QString &word) {
            for (const auto &r : list) {
                if (r->title.toLower().contains(word))
                    return true;
            }
            return false;
        };
        QString word;
        for (const ContentPtr &film : state.movies) {
            for (const QString &w : film->title.toLower().split(u' ', Qt::SkipEmptyParts)) {
                if (word.isEmpty() && w.size() >= 4 && !inAny(state.channels, w) && inAny(state.series, w))
                    word = w;
            }
            if (!word.isEmpty())
                break;
        }
        QVERIFY2(!word.isEmpty(), "the catalogue has a word of films and series only");
        home()->click(1);
        QQuickItem *search = body();
        SearchController *sc = controllerOf<SearchController>(search);
        QVERIFY(sc);
        QTRY_VERIFY(sc->bloc());
        QQuickItem *field = findItem(search, QLatin1String("searchView"));
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        for (const QChar ch : word)
            QTest::keyClick(m_window.get(), ch.toLatin1());
        QTRY_COMPARE(sc->searchText(), word);
        QCOMPARE(sc->channels()->count(), 0);
        QVERIFY(sc->movies()->count() > 0 && sc->series()->count() > 0);
        const QList<std::pair<int, SearchController::Row>> steps{
            {Qt::Key_Down, SearchController::MovieRow},  {Qt::Key_Down, SearchController::SeriesRow},
            {Qt::Key_Down, SearchController::SeriesRow}, {Qt::Key_Up, SearchController::MovieRow},
            {Qt::Key_Up, SearchController::NoRow},
        };
        for (const auto &[k, row] : steps) {
            key(k);
            QCOMPARE(sc->selectedRow(), row);
        }
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
    }

    // The sort button opens the films screen's dark menu with the option in
    // use marked; a click on another option sorts by it and moves the mark.
    void sortMenuMarksTheOptionInUse()
    {
        home()->click(1);
        QQuickItem *search = body();
        SearchController *sc = controllerOf<SearchController>(search);
        QVERIFY(sc);
        QTRY_VERIFY(sc->bloc());
        QQuickItem *field = findItem(search, QLatin1String("searchView"));
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        QQuickItem *button = findItem(search, QLatin1String("orderByButton"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        const auto click = [this](QQuickItem *item) {
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QTest::mouseMove(m_window.get(), centre);
            QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        };
        const auto option = [this](int i) {
            return findItem(m_window->contentItem(),
                            QLatin1String(QByteArray("orderByOption") + QByteArray::number(i)));
        };
        const auto marked = [&](int i) {
            QQuickItem *mark = option(i) ? findItem(option(i), QLatin1String("orderByMark")) : nullptr;
            return mark && mark->isVisible();
        };
        for (const int chosen : {3, 0}) {
            const int before = sc->sortIndex();
            click(button);
            QObject *menu = m_shell->findChild<QObject *>(u"orderByMenu"_s);
            QVERIFY(menu);
            QTRY_VERIFY(menu->property("opened").toBool());
            QTRY_VERIFY(option(chosen) && option(chosen)->isVisible() && option(chosen)->height() > 0);
            for (int i = 0; i < sc->sortKeys().size(); ++i)
                QCOMPARE(marked(i), i == before);
            // The menu is the dark one, not the toolkit's white one.
            QQuickItem *background = option(chosen)->property("background").value<QQuickItem *>();
            QVERIFY(background);
            QVERIFY(background->property("color").value<QColor>().lightnessF() < 0.3);
            click(option(chosen));
            QTRY_COMPARE(sc->sortIndex(), chosen);
            QTRY_VERIFY(!option(chosen) || !option(chosen)->isVisible());
        }
    }

    // Find Movie on the cast filmography, pushed as the film page pushes it:
    // the search page goes on the page stack in page mode with the film's
    // title; Escape closes it and the filmography is still there and can
    // look for a film again.
    void findMovieOpensThePageMode()
    {
        Navigation::instance()->open(Navigation::Filmography,
                                     {{u"castId"_s, u"1234"_s}, {u"castName"_s, u"A cast member"_s}});
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
        QQuickItem *castPage = topPage();
        QCOMPARE(castPage->objectName(), u"castMoviesScreen"_s);
        auto *cc = controllerOf<CastMoviesController>(castPage);
        QVERIFY(cc);
        QTRY_VERIFY_WITH_TIMEOUT(cc->films()->count() >= 2, 10000);
        QTRY_VERIFY(castPage->hasActiveFocus());
        QTRY_COMPARE(cc->selectedFilmIndex(), 0);

        for (int round = 0; round < 2; ++round) {
            const QString title = cc->filmTitle();
            key(Qt::Key_Return);
            QTRY_COMPARE(stack()->property("depth").toInt(), 3);
            QQuickItem *page = topPage();
            QCOMPARE(page->objectName(), u"searchScreen"_s);
            QCOMPARE(page->property("isPage").toBool(), true);
            QCOMPARE(page->property("initialText").toString(), title);
            SearchController *sc = controllerOf<SearchController>(page);
            QVERIFY(sc && sc->pageMode());
            QCOMPARE(sc->searchText(), title);
            QCOMPARE(sc->channels()->count(), 0);
            QQuickItem *back = findItem(page, QLatin1String("searchBack"));
            QVERIFY(back && back->isVisible());
            // While the page is open the filmography does not react.
            QVERIFY(!cc->canNavigate());
            QTRY_VERIFY(page->hasActiveFocus());
            key(Qt::Key_Escape);
            QTRY_COMPARE(stack()->property("depth").toInt(), 2);
            QCOMPARE(topPage(), castPage);
            QTRY_VERIFY(cc->canNavigate());
            castPage->forceActiveFocus();
            key(Qt::Key_Right);
            QCOMPARE(cc->selectedFilmIndex(), round + 1);
        }
    }
};

QTEST_MAIN(TestSearchScreen)
#include "tst_search_screen.moc"
