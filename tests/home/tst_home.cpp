// The splash and home screens in the running application (run under
// xvfb-run), signed in to the development server's portal: the key table
// driven by real key events, the section switching and its search clearing,
// the header toggle, reload, the exit question, the no-connection view and
// the expiry text.
#include <QDateTime>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "blocs/content/content_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "dev_server.h"
#include "race_evidence.h"
#include "l10n/app_localizations.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"
#include "shared/utils/languages.h"
#include "views/home/exit_question.h"
#include "views/controls/navigation.h"
#include "views/home/home_controller.h"
#include "views/vod/contents_controller.h"
#include "views/vod/series_detail_controller.h"

#include "app_run.h"

using namespace Qt::StringLiterals;

class TestHome : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DevServer> m_server;
    Run m_run; // signed in once; the key-table cases share it

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        QVERIFY(m_run.start(*m_server));
        QTRY_COMPARE_WITH_TIMEOUT(m_run.page(), QStringLiteral("homeScreen"), 20000);
        QTRY_VERIFY(m_run.window()->activeFocusItem());
        // The catalogue has loaded (its load resets the live selection).
        QTRY_VERIFY_WITH_TIMEOUT(m_run.app->root()->content()->catalogRevision() > 0, 20000);
    }
    void cleanupTestCase()
    {
        m_run.app.reset();
        m_server.reset();
    }
    // Each key case starts on the home section with nothing in the header focused.
    void init()
    {
        HomeController *home = m_run.home();
        QVERIFY(home);
        if (m_run.opened("yesNoDialog") || m_run.opened("accountDialog"))
            m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(!m_run.opened("yesNoDialog") && !m_run.opened("accountDialog"));
        home->click(HomeController::Home);
        QTRY_VERIFY(m_run.item(QStringLiteral("homeContent")));
        QTRY_VERIFY(!m_run.focused().startsWith(QLatin1String("header-")));
    }

    void expiryText_data()
    {
        QTest::addColumn<QString>("expireAt");
        QTest::addColumn<QString>("expected");
        const qint64 at = QDateTime(QDate(2031, 5, 17), QTime(12, 0)).toSecsSinceEpoch();
        QTest::newRow("none") << ""
                              << "Unlimited";
        QTest::newRow("epoch seconds") << QString::number(at) << "2031-05-17";
        QTest::newRow("not a number") << "never"
                                      << "Unlimited";
        QTest::newRow("not whole") << "1700000000.5"
                                   << "Unlimited";
        QTest::newRow("beyond any date") << "99999999999999999999"
                                         << "Unlimited";
    }
    void expiryText()
    {
        QFETCH(QString, expireAt);
        QFETCH(QString, expected);
        QCOMPARE(HomeController::formatExpiry(expireAt), expected);
    }

    // The header of each section: its own button left out.
    // The home title's clock names the month in the UI language.
    void clockInTheUiLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << u"de"_s;
        QTest::newRow("French") << u"fr"_s;
        QTest::newRow("Brazilian Portuguese") << u"pt_BR"_s;
        QTest::newRow("Arabic") << u"ar"_s;
        QTest::newRow("English") << u"en"_s;
    }
    void clockInTheUiLanguage()
    {
        QFETCH(QString, code);
        LocalizationBloc *l10n = m_run.app->root()->localization();
        const auto english = qScopeGuard([l10n] { l10n->selectLanguage(u"en"_s); });
        l10n->selectLanguage(code);
        const QLocale locale = Languages::localeFor(code.toLower());
        const QString month = locale.monthName(Clock::now().toLocalTime().date().month(), QLocale::ShortFormat);
        QTRY_VERIFY2(m_run.title().contains(month), qPrintable(m_run.title() + u" lacks "_s + month));
    }

    void headerButtons_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("home") << 0 << QList<int>{1, 9, 8, 6, 7};
        QTest::newRow("live TV") << 2 << QList<int>{0, 4, 5, 3, 7};
        QTest::newRow("catch-up") << 3 << QList<int>{0, 2, 4, 5, 7};
        QTest::newRow("settings") << 6 << QList<int>{0, 2, 4, 5, 3, 7};
    }
    void headerButtons()
    {
        QFETCH(int, section);
        QFETCH(QList<int>, codes);
        m_run.home()->click(section);
        for (int code = 0; code <= 10; ++code)
            QTRY_COMPARE(m_run.item(QStringLiteral("header-%1").arg(code)) != nullptr, codes.contains(code));
        QCOMPARE(m_run.home()->headerCodes(), codes);
    }

    // Tab walks the header; Enter opens the focused section; Escape asks.
    void tabThroughHeaderAndEnter()
    {
        const QStringList order{"header-1", "header-9", "header-8", "header-6", "header-7"};
        for (const QString &name : order) {
            m_run.key(Qt::Key_Tab);
            QTRY_COMPARE(m_run.focused(), name);
        }
        // Past the last button: the tiles; Tab from there: the header again.
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("tile-live"));
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-1"));
        m_run.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("tile-live"));

        m_run.key(Qt::Key_Tab);
        m_run.key(Qt::Key_Tab);
        m_run.key(Qt::Key_Tab);
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-6"));
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.home()->section(), 6);
        QCOMPARE(m_run.title(), AppLocalizations::instance()->text(QStringLiteral("settings")));
        QCOMPARE(m_run.home()->sectionName(), QStringLiteral("settings"));
        QVERIFY(m_run.item(QStringLiteral("header-0")));
    }

    // Arrow down returns to the button of the current section code.
    void arrowDownReturnsToCurrentButton()
    {
        m_run.key(Qt::Key_Tab);
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-9"));
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(m_run.opened("accountDialog"));
        QCOMPARE(m_run.home()->currentCode(), 9);
        QCOMPARE(m_run.item(QStringLiteral("accountMac"))->property("text").toString(), m_run.home()->macAddress());
        QVERIFY(!m_run.home()->macAddress().isEmpty());
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(!m_run.opened("accountDialog"));
        m_run.key(Qt::Key_Tab);
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-6"));
        m_run.key(Qt::Key_Down);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-9"));
        // Left and right move along the header.
        m_run.key(Qt::Key_Right);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-8"));
        m_run.key(Qt::Key_Left);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-9"));
    }

    // With nothing focused, an arrow makes the current code home's and
    // reaches the header; a control in the body keeps its arrows.
    void arrowsReachHeaderOnlyFromAnEmptyBody()
    {
        m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("header-1"));
        for (int i = 0; i < 5; ++i)
            m_run.key(Qt::Key_Tab);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("tile-live"));
        m_run.key(Qt::Key_Right);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("tile-movies"));
        m_run.key(Qt::Key_Down); // the body's: nothing happens
        QVERIFY(frameDrawnAfterNow(m_run.window())); // what the key set going has been drawn
        QCOMPARE(m_run.focused(), QStringLiteral("tile-movies"));
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.home()->section(), 4);
        QCOMPARE(m_run.title(), AppLocalizations::instance()->text(QStringLiteral("movies")));

        // The films screen keeps the focus in its lists; Shift+Tab leaves
        // them for the header, whose arrows then work as on the home section.
        QTRY_VERIFY(m_run.item(QStringLiteral("header-0")));
        QString reached;
        for (int i = 0; i < 6 && !reached.startsWith(u"header-"); ++i) {
            m_run.key(Qt::Key_Backtab);
            QVERIFY(frameDrawnAfterNow(m_run.window())); // what the key set going has been drawn
            reached = m_run.focused();
        }
        QVERIFY2(reached.startsWith(u"header-"), qPrintable(reached));
        // Tab from the header goes back into the films screen.
        m_run.key(Qt::Key_Tab);
        QTRY_VERIFY(!m_run.focused().startsWith(u"header-"));
    }

    // Shows the films (Movies) or series (Series) section, by way of the
    // home tiles (whose section change clears the search first), and
    // returns its poster grid once it holds posters (not the grid of the
    // screen it replaced, which goes a moment later).
    QQuickItem *showPosters(int section)
    {
        m_run.home()->click(HomeController::Home);
        if (!settle(*m_run.app->root()->content()))
            return nullptr;
        m_run.home()->click(section);
        const int type =
            int(section == HomeController::Series ? Enums::ContentsType::series : Enums::ContentsType::movie);
        QQuickItem *grid = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            auto *screen = m_run.item(u"homeScreen"_s)->property("body").value<QQuickItem *>();
            if (!screen || screen->objectName() != u"contentsScreen"_s
                || screen->property("contentType").toInt() != type)
                return false;
            grid = findItem(screen, u"posterGrid"_s);
            return grid && grid->property("count").toInt() > 0;
        });
        return shown ? grid : nullptr;
    }

    // The series page from the keyboard alone: Play holds the focus at start,
    // Right reaches Favourite, Down the season tabs (Right changes the
    // season), Down the episode cards, whose focused one shows its ring and
    // stays on the screen; Up goes back the same way.
    void seriesPageByKeys()
    {
        // The keyboard focus is inside the item of this name (a list gives
        // it on to its current row).
        const auto focusIn = [this](const QString &name) {
            for (QQuickItem *f = m_run.window()->activeFocusItem(); f; f = f->parentItem()) {
                if (f->objectName() == name)
                    return true;
            }
            return false;
        };
        m_run.home()->click(HomeController::Series);
        // The series screen's grid (the one of a screen left before may not be gone yet).
        const auto seriesGrid = [this]() -> QQuickItem * {
            QQuickItem *screen = m_run.item(u"contentsScreen"_s);
            auto *browser = screen ? screen->property("controller").value<ContentsController *>() : nullptr;
            if (!browser || browser->contentType() != Enums::ContentsType::series)
                return nullptr;
            return findItem(screen, u"posterGrid"_s);
        };
        QQuickItem *grid = nullptr;
        QTRY_VERIFY((grid = seriesGrid()) && grid->property("count").toInt() > 0);
        grid->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QQuickItem *page = nullptr;
        // The first series may sit in an adult category: the PIN first.
        QTRY_VERIFY(m_run.item(u"seriesDetailScreen"_s) || m_run.focused() == u"pinField"_s);
        if (m_run.focused() == u"pinField"_s) {
            for (const int digit : {Qt::Key_5, Qt::Key_8, Qt::Key_2, Qt::Key_6})
                m_run.key(digit);
            m_run.key(Qt::Key_Return);
        }
        QTRY_VERIFY((page = m_run.item(u"seriesDetailScreen"_s)));
        auto *series = page->property("controller").value<SeriesDetailController *>();
        QVERIFY(series);
        QTRY_VERIFY_WITH_TIMEOUT(!series->loading(), 10000);
        QTRY_VERIFY(series->episodes()->count() > 1);
        QTRY_COMPARE(m_run.focused(), u"playButton"_s);
        const bool liked = series->liked();
        m_run.key(Qt::Key_Right);
        if (m_run.focused() == u"trailerButton"_s)
            m_run.key(Qt::Key_Right);
        QCOMPARE(m_run.focused(), u"favoriteButton"_s);
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(series->liked(), !liked);
        m_run.key(Qt::Key_Return); // as it was
        QTRY_COMPARE(series->liked(), liked);

        m_run.key(Qt::Key_Down);
        QVERIFY(focusIn(u"seasonTabs"_s));
        QVERIFY(m_run.shown(u"seasonFocus"_s));
        if (series->seasons()->count() > 1) {
            const int season = series->selectedSeasonIndex();
            m_run.key(Qt::Key_Right);
            QTRY_COMPARE(series->selectedSeasonIndex(), season + 1);
            m_run.key(Qt::Key_Left);
            QTRY_COMPARE(series->selectedSeasonIndex(), season);
            QTRY_VERIFY(series->episodes()->count() > 1);
        }

        m_run.key(Qt::Key_Down);
        QVERIFY(focusIn(u"episodeGrid"_s));
        QQuickItem *episodes = m_run.item(u"episodeGrid"_s);
        const auto current = [episodes] { return episodes->property("currentItem").value<QQuickItem *>(); };
        const auto ringShown = [&] {
            QQuickItem *card = current();
            QQuickItem *ring = card ? findItem(card, u"episodeFocus"_s) : nullptr;
            return ring && ring->isVisible();
        };
        const auto onScreen = [&] {
            QQuickItem *card = current();
            if (!card)
                return false;
            const QRectF shown = m_run.window()->contentItem()->boundingRect();
            return shown.contains(card->mapRectToScene(card->boundingRect()));
        };
        QTRY_VERIFY(ringShown());
        QTRY_VERIFY(onScreen());
        m_run.key(Qt::Key_Right);
        QTRY_COMPARE(episodes->property("currentIndex").toInt(), 1);
        QTRY_VERIFY(ringShown());
        QTRY_VERIFY(onScreen());
        m_run.key(Qt::Key_Left);
        m_run.key(Qt::Key_Up);
        QVERIFY(focusIn(u"seasonTabs"_s));
        QVERIFY(!ringShown());
        m_run.key(Qt::Key_Up);
        QCOMPARE(m_run.focused(), u"playButton"_s);
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.item(u"posterGrid"_s));
    }

    // A detail page goes over the home screen, and Back finds the films or
    // series screen exactly as it was left: the same screen (not made
    // again), its category, sort, search text, selected poster and scroll
    // position, the keyboard on the poster grid; the page can open again.
    void backFromADetailPageFindsTheGridAsLeft_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("detailPage");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("film, Enter") << int(HomeController::Movies) << u"contentDetailScreen"_s << false;
        QTest::newRow("film, click") << int(HomeController::Movies) << u"contentDetailScreen"_s << true;
        QTest::newRow("series, Enter") << int(HomeController::Series) << u"seriesDetailScreen"_s << false;
    }
    void backFromADetailPageFindsTheGridAsLeft()
    {
        QFETCH(int, section);
        QFETCH(QString, detailPage);
        QFETCH(bool, byMouse);
        QQuickItem *grid = showPosters(section);
        QVERIFY(grid);
        QQuickItem *screen = grid->parentItem();
        while (screen && screen->objectName() != u"contentsScreen"_s)
            screen = screen->parentItem();
        QVERIFY(screen);
        auto *contents = qobject_cast<ContentsController *>(screen->property("controller").value<QObject *>());
        QVERIFY(contents);
        auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };

        // A search typed in the field.
        QQuickItem *field = m_run.item(u"searchField"_s);
        QVERIFY(field);
        field->forceActiveFocus();
        QTest::keyClick(m_run.window(), 'e');
        QTRY_COMPARE(contents->searchText(), u"e"_s);
        // A category picked with the keys: the first plain one (no PIN)
        // below the one shown.
        QQuickItem *categories = m_run.item(u"categoryList"_s);
        categories->forceActiveFocus();
        QTRY_VERIFY(categories->hasActiveFocus());
        const int from = categories->property("currentIndex").toInt();
        const QList<CategoryPtr> &rows = contents->categories()->rows();
        int chosen = from + 1;
        while (chosen < rows.size() && UtilRepository::isAdult(rows.at(chosen)->title))
            ++chosen;
        QVERIFY(chosen < rows.size());
        for (int i = from; i < chosen; ++i)
            m_run.key(Qt::Key_Down);
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(contents->selectedCategoryIndex(), chosen);
        // A sort chosen in the menu.
        QQuickItem *sort = m_run.item(u"orderByBtn"_s);
        sort->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(m_run.opened("orderByMenu"));
        QQuickItem *option = nullptr;
        QTRY_VERIFY((option = m_run.item(u"orderByOption3"_s)) && option->isVisible());
        QTest::mouseMove(m_run.window(), centre(option));
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre(option));
        QTRY_VERIFY(!m_run.opened("orderByMenu"));
        QTRY_COMPARE(contents->sortIndex(), 3);
        // The new order shows from its top.
        QObject *toTop = m_run.object(u"gridScrollTimer"_s);
        QVERIFY(toTop);
        QTRY_VERIFY(!toTop->property("running").toBool());
        // Down the grid with the keys until it scrolled.
        QTRY_VERIFY(grid->property("count").toInt() > 0);
        grid->forceActiveFocus();
        QTRY_VERIFY(grid->hasActiveFocus());
        const int columns = grid->property("columns").toInt();
        for (int row = 0; row < 3 && (row + 1) * columns < grid->property("count").toInt(); ++row)
            m_run.key(Qt::Key_Down);
        if (grid->property("currentIndex").toInt() + 1 < grid->property("count").toInt())
            m_run.key(Qt::Key_Right);
        QTRY_VERIFY(grid->property("contentY").toReal() > 0); // the case needs a scrolled grid
        const int category = contents->selectedCategoryIndex();
        const int selected = contents->selectedContentIndex();
        QVERIFY(selected > 0);
        const QString selectedId = contents->contents()->idAt(selected);
        const int count = grid->property("count").toInt();
        QTRY_VERIFY(!grid->property("moving").toBool());
        const qreal scroll = grid->property("contentY").toReal();

        for (int round = 0; round < 2; ++round) {
            // Known fault, left to the hover rule's owner: a poster that
            // shows again under a resting pointer (this screen uncovered by
            // Back) takes the selection as if the pointer had moved. The
            // pointer rests outside the grid here.
            QTest::mouseMove(m_run.window(), QPoint(1, m_run.window()->height() - 2));
            if (byMouse) {
                QQuickItem *poster = nullptr;
                QVERIFY(QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, poster),
                                                  Q_ARG(int, selected)));
                QVERIFY(poster);
                QTest::mouseMove(m_run.window(), centre(poster));
                QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre(poster));
            } else {
                m_run.key(Qt::Key_Return);
            }
            QTRY_COMPARE(m_run.page(), detailPage);
            QCOMPARE(m_run.item(detailPage)->property("contentId").toString(), selectedId);
            QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
            m_run.key(Qt::Key_Escape);
            QTRY_VERIFY(m_run.homeReady());

            QCOMPARE(m_run.item(u"homeScreen"_s)->property("body").value<QQuickItem *>(), screen);
            QCOMPARE(contents->searchText(), u"e"_s);
            QCOMPARE(field->property("text").toString(), u"e"_s);
            QCOMPARE(contents->selectedCategoryIndex(), category);
            QCOMPARE(categories->property("currentIndex").toInt(), category);
            QCOMPARE(contents->sortIndex(), 3);
            QCOMPARE(grid->property("count").toInt(), count);
            QCOMPARE(contents->selectedContentIndex(), selected);
            QCOMPARE(grid->property("currentIndex").toInt(), selected);
            QCOMPARE(grid->property("contentY").toReal(), scroll);
            QTRY_VERIFY(grid->hasActiveFocus());
            QVERIFY(contents->canNavigate());
        }
    }

    // Back from a filmography returns to the film page that opened it (the
    // same page), and a second Back to the films screen.
    void backFromAFilmographyReturnsToItsFilmPage()
    {
        // The development server is the movie database too.
        AppGlobals &globals = AppGlobals::instance();
        globals.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
        globals.movieDbApiUrl = m_server->tmdbApiBase();
        globals.movieDbImageUrl = m_server->tmdbImageBase() + u"/t/p/"_s;
        QQuickItem *grid = showPosters(HomeController::Movies);
        QVERIFY(grid);
        // A film the movie database knows (the development server's films
        // 300000 + i with i % 4 < 2), in the first row, clicked.
        QObject *model = grid->property("model").value<QObject *>();
        QQuickItem *poster = nullptr;
        for (int i = 0; i < grid->property("columns").toInt() && !poster; ++i) {
            QString id;
            QVERIFY(QMetaObject::invokeMethod(model, "idAt", Q_RETURN_ARG(QString, id), Q_ARG(int, i)));
            if ((id.toLongLong() - 300000) % 4 < 2)
                QVERIFY(
                    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, poster), Q_ARG(int, i)));
        }
        QVERIFY(poster);
        const QPoint centre = poster->mapToScene(QPointF(poster->width() / 2, poster->height() / 2)).toPoint();
        QTest::mouseMove(m_run.window(), centre);
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(m_run.page(), u"contentDetailScreen"_s);
        QQuickItem *film = m_run.item(u"contentDetailScreen"_s);
        const QString filmId = film->property("contentId").toString();
        QQuickItem *cast = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cast = m_run.item(u"castList"_s)) && cast->property("count").toInt() > 0, 10000);
        QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
        m_run.key(Qt::Key_Down);
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.page(), u"castMoviesScreen"_s);
        QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
        m_run.key(Qt::Key_Escape);
        QTRY_COMPARE(m_run.page(), u"contentDetailScreen"_s);
        QCOMPARE(m_run.item(u"contentDetailScreen"_s), film);
        QCOMPARE(film->property("contentId").toString(), filmId);
        QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
        // The film page takes the keys again: a second filmography opens.
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.page(), u"castMoviesScreen"_s);
        QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
        m_run.key(Qt::Key_Escape);
        QTRY_COMPARE(m_run.page(), u"contentDetailScreen"_s);
        QTRY_VERIFY(!m_run.object(u"navigator"_s)->property("busy").toBool());
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.homeReady());
        QCOMPARE(m_run.item(u"posterGrid"_s), grid);
    }

    // A film page opened with the mouse after the sort menu takes the keys.
    void filmPageAfterTheSortMenuTakesTheKeys()
    {
        QQuickItem *grid = showPosters(HomeController::Movies);
        QVERIFY(grid);
        auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        QQuickItem *sort = m_run.item(QStringLiteral("orderByBtn"));
        QVERIFY(sort);
        sort->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(m_run.opened("orderByMenu"));
        QQuickItem *option = nullptr;
        QTRY_VERIFY((option = m_run.item(QStringLiteral("orderByOption0"))) && option->isVisible());
        QTest::mouseMove(m_run.window(), centre(option));
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre(option));
        QTRY_VERIFY(!m_run.opened("orderByMenu"));
        QQuickItem *poster = nullptr;
        QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
        QTRY_VERIFY(QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, poster), Q_ARG(int, 0))
                    && poster);
        QTest::mouseMove(m_run.window(), centre(poster));
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre(poster));
        QTRY_COMPARE(m_run.page(), QStringLiteral("contentDetailScreen"));
        QTRY_VERIFY(!m_run.object(QStringLiteral("navigator"))->property("busy").toBool());
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.homeReady());
        QVERIFY(m_run.shown(QStringLiteral("posterGrid")));
    }

    // After one play from the film page, Watch Now plays again (the page's
    // guard against a double open is cleared when the player goes).
    void watchNowAgainAfterThePlayerCloses()
    {
        QQuickItem *grid = showPosters(HomeController::Movies);
        QVERIFY(grid);
        grid->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.page(), QStringLiteral("contentDetailScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(m_run.item(QStringLiteral("detailLoading"))
                                     && !m_run.item(QStringLiteral("detailLoading"))->isVisible(),
                                 10000);
        for (int round = 0; round < 2; ++round) {
            m_run.key(Qt::Key_Return);
            QTRY_COMPARE(m_run.page(), QStringLiteral("playerScreen"));
            // A film asks before it is left.
            m_run.key(Qt::Key_Escape);
            QTRY_VERIFY(m_run.opened("yesNoDialog"));
            QTRY_COMPARE(m_run.focused(), QStringLiteral("yesButton"));
            m_run.key(Qt::Key_Return);
            QTRY_VERIFY(m_run.page() != QStringLiteral("playerScreen"));
            QTRY_VERIFY(m_run.item(QStringLiteral("contentDetailScreen")));
        }
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.homeReady());
        // The mouse still opens a film: the player left no grab or press behind.
        QQuickItem *poster = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, poster), Q_ARG(int, 1))
                    && poster && poster->isVisible());
        const QPoint centre = poster->mapToScene(QPointF(poster->width() / 2, poster->height() / 2)).toPoint();
        QTest::mouseMove(m_run.window(), centre - QPoint(3, 3));
        QTest::mouseMove(m_run.window(), centre);
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(m_run.page(), QStringLiteral("contentDetailScreen"));
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.homeReady());
    }

    // Escape and a request to close the window ask; "no" keeps the app.
    void exitQuestion_data()
    {
        QTest::addColumn<bool>("byWindowClose");
        QTest::newRow("Escape") << false;
        QTest::newRow("window close request") << true;
    }
    void exitQuestion()
    {
        QFETCH(bool, byWindowClose);
        ExitQuestion *question = m_run.home()->exitQuestion();
        if (byWindowClose)
            QVERIFY(!m_run.window()->close());
        else
            m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.opened("yesNoDialog"));
        QVERIFY(question->isOpen());
        QTRY_COMPARE(m_run.focused(), QStringLiteral("yesButton"));
        m_run.key(Qt::Key_Right);
        QTRY_COMPARE(m_run.focused(), QStringLiteral("noButton"));
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(!m_run.opened("yesNoDialog"));
        QVERIFY(!question->isOpen());
        QVERIFY(m_run.window()->isVisible());

        // Closed by Escape (no answer): the flag clears as well.
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(question->isOpen());
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(!m_run.opened("yesNoDialog"));
        QTRY_VERIFY(!question->isOpen());
    }

    // Every section change except the playlists clears the search text and
    // the live TV selection.
    void sectionChangeClearsSearch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("films") << 4 << true;
        QTest::newRow("live TV") << 2 << true;
        QTest::newRow("home") << 0 << true;
        QTest::newRow("playlists") << 8 << false;
    }
    void sectionChangeClearsSearch()
    {
        QFETCH(int, code);
        QFETCH(bool, cleared);
        ContentBloc *content = m_run.app->root()->content();
        content->searchTitle(QStringLiteral("news"));
        QTRY_COMPARE(content->secondSearchTitle(), QStringLiteral("news"));
        content->selectChannel(true, 2);
        QTRY_COMPARE(content->selectedChannelCategoryIndex(), 2);
        const int codeBefore = m_run.home()->currentCode();
        m_run.home()->click(code);
        QTRY_COMPARE(m_run.home()->section(), code);
        if (cleared) {
            QTRY_VERIFY(content->secondSearchTitle().isEmpty());
            QTRY_COMPARE(content->selectedChannelCategoryIndex(), -1);
            QCOMPARE(m_run.home()->currentCode(), code);
        } else {
            QVERIFY(settle(*content)); // a clear, had one been sent, would have run by now
            QCOMPARE(content->secondSearchTitle(), QStringLiteral("news"));
            QCOMPARE(content->selectedChannelCategoryIndex(), 2);
            QCOMPARE(m_run.home()->currentCode(), codeBefore);
        }
    }

    // Live TV's toggle hides the header and brings it back.
    void headerToggle()
    {
        HomeController *home = m_run.home();
        home->click(HomeController::LiveTv);
        QQuickItem *header = m_run.item(QStringLiteral("homeHeader"));
        QVERIFY(header->isVisible());
        home->toggleHeader();
        QTRY_VERIFY(!header->isVisible());
        QCOMPARE(m_run.item(QStringLiteral("homeBody"))->height(),
                 m_run.item(QStringLiteral("homeKeyListener"))->height());
        home->toggleHeader();
        QTRY_VERIFY(header->isVisible());
    }

    // A section asked for while pages are over the home screen (the search
    // screen's channel): the pages close and the body shows the section,
    // with the properties given for its screen.
    void sectionFromAPageClosesThePages()
    {
        HomeController *home = m_run.home();
        QQuickItem *grid = showPosters(HomeController::Movies);
        QVERIFY(grid);
        grid->forceActiveFocus();
        QTRY_VERIFY(grid->hasActiveFocus());
        m_run.key(Qt::Key_Return);
        QTRY_COMPARE(m_run.page(), u"contentDetailScreen"_s);
        const QString channel = m_run.app->root()->content()->state().channels.value(5)->id;
        Navigation::instance()->showLiveChannel(channel, false);
        QTRY_VERIFY(m_run.homeReady());
        QCOMPARE(home->section(), int(HomeController::LiveTv));
        QQuickItem *live = nullptr;
        QTRY_VERIFY((live = m_run.item(u"channelsScreen"_s)));
        QCOMPARE(live->property("channelId").toString(), channel);
        QCOMPARE(Navigation::instance()->depth(), 1);
    }

    // Reload asks the provider for every list again (a catalogue of another
    // size replaces the cached one); the cached lists stay until then.
    void reloadFetchesAgainKeepingTheCache()
    {
        HomeController *home = m_run.home();
        StorageRepository &storage = m_run.app->services().storage();
        ContentBloc *content = m_run.app->root()->content();
        const QString key = ContentRepository::cacheKey(ContentsType::channel, false);
        QTRY_VERIFY_WITH_TIMEOUT(!storage.currentData().bytes(key).isEmpty(), 20000);
        QTRY_COMPARE(content->state().channels.size(), 135);
        bool clearedAtRestart = true;
        connect(home, &HomeController::reloadRequested, this,
                [&] { clearedAtRestart = storage.currentData().bytes(key).isEmpty(); });
        QSignalSpy restarted(home, &HomeController::reloadRequested);
        QVERIFY(m_server->setSwitches({{QStringLiteral("size"), 400}}));
        home->click(HomeController::Reload);
        QTRY_COMPARE(restarted.count(), 1);
        QVERIFY(!clearedAtRestart);
        QTRY_COMPARE(m_run.page(), QStringLiteral("splashScreen"));
        QTRY_COMPARE_WITH_TIMEOUT(m_run.page(), QStringLiteral("homeScreen"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_run.app->root()->content()->state().channels.size(), 180, 20000);
        QVERIFY(m_server->resetSwitches());
    }

    // A new device with the portal down: the no-connection view, whose
    // reload tries again and reaches the home screen; an account without
    // expiry shows "Unlimited".
    void noConnectionThenRetry()
    {
        m_run.app.reset(); // one application at a time: the pop-ups and the page stack service are shared
        DevServer server({QStringLiteral("--switches"), QStringLiteral("exp=absent")});
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        QVERIFY(server.setSwitches(
            {{QStringLiteral("only"), QJsonArray{QStringLiteral("portal")}}, {QStringLiteral("http500"), true}}));
        Run run;
        QVERIFY(run.start(server));
        QCOMPARE(run.page(), QStringLiteral("splashScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(run.opened("portalNoConnectView"), 20000);
        QCOMPARE(run.page(), QStringLiteral("splashScreen"));
        QTRY_COMPARE(run.focused(), QStringLiteral("reloadButton"));
        QVERIFY(server.setSwitches({{QStringLiteral("http500"), false}}));
        run.key(Qt::Key_Return);
        QTRY_VERIFY(!run.opened("portalNoConnectView"));
        QTRY_COMPARE_WITH_TIMEOUT(run.page(), QStringLiteral("homeScreen"), 20000);
        QCOMPARE(run.home()->expiryText(), QStringLiteral("Unlimited"));
        QQuickItem *expiry = run.item(QStringLiteral("homeExpiry"));
        QVERIFY(expiry);
        QCOMPARE(run.home()->appVersion(), QStringLiteral("2.5.0"));
    }
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"
