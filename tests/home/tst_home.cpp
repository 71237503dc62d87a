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
#include "shared/config/app_services.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"
#include "shared/utils/clock.h"
#include "shared/utils/languages.h"
#include "views/home/exit_question.h"
#include "views/home/home_controller.h"
#include "views/vod/contents_controller.h"
#include "views/vod/detail_controllers.h"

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

    // A film page opened from the films section replaces that screen in the
    // body; it still finishes loading and its bindings still follow (a page
    // made from a component of the screen it replaced lost them).
    void filmPageInTheBodyLoads()
    {
        m_run.home()->click(HomeController::Movies);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
        QQuickItem *grid = m_run.item(QStringLiteral("posterGrid"));
        QTRY_VERIFY(grid->property("count").toInt() > 0);
        grid->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(m_run.item(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY(!m_run.item(QStringLiteral("posterGrid"))); // the films screen is gone
        QTRY_VERIFY_WITH_TIMEOUT(m_run.item(QStringLiteral("detailLoading"))
                                     && !m_run.item(QStringLiteral("detailLoading"))->isVisible(),
                                 10000);
        // Back: the films screen again.
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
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

    // A page opened from a page in the body (a filmography from a film
    // page): Back shows the page that opened it, a second Back the section.
    void backReturnsToThePageThatOpenedThisOne()
    {
        HomeController *home = m_run.home();
        home->click(HomeController::Movies);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
        QQmlEngine *engine = qmlEngine(m_run.item(QStringLiteral("homeScreen")));
        QQmlComponent film(engine);
        film.setData("import QtQuick\nItem { objectName: \"filmPage\"; property var home; property string id }", QUrl());
        QQmlComponent cast(engine);
        cast.setData("import QtQuick\nItem { objectName: \"castPage\"; property var home; property string id }", QUrl());
        QJSEngine::setObjectOwnership(&film, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(&cast, QJSEngine::CppOwnership);
        home->showPage(engine->newQObject(&film), {{QStringLiteral("id"), QStringLiteral("300000")}});
        QTRY_VERIFY(m_run.item(QStringLiteral("filmPage")));
        home->showPage(engine->newQObject(&cast), {{QStringLiteral("id"), QStringLiteral("77")}});
        QTRY_VERIFY(m_run.item(QStringLiteral("castPage")));
        QTRY_VERIFY(!m_run.item(QStringLiteral("filmPage")));
        home->back();
        QTRY_VERIFY(m_run.item(QStringLiteral("filmPage")));
        QTRY_VERIFY(!m_run.item(QStringLiteral("castPage")));
        QCOMPARE(m_run.item(QStringLiteral("filmPage"))->property("id").toString(), QStringLiteral("300000"));
        QVERIFY(home->pageShown());
        home->back();
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
        QTRY_VERIFY(!m_run.item(QStringLiteral("filmPage")));
        QVERIFY(!home->pageShown());
        // A section change forgets the pages: Back from a new page is the section.
        home->showPage(engine->newQObject(&film), {{QStringLiteral("id"), QStringLiteral("300000")}});
        QTRY_VERIFY(m_run.item(QStringLiteral("filmPage")));
        home->click(HomeController::Series);
        QTRY_VERIFY(!m_run.item(QStringLiteral("filmPage")));
        home->showPage(engine->newQObject(&cast), {{QStringLiteral("id"), QStringLiteral("77")}});
        QTRY_VERIFY(m_run.item(QStringLiteral("castPage")));
        home->back();
        QTRY_VERIFY(!m_run.item(QStringLiteral("castPage")));
        QVERIFY(!m_run.item(QStringLiteral("filmPage")));
        QVERIFY(!home->pageShown());
    }

    // A film page opened with the mouse after the sort menu takes the keys.
    void filmPageAfterTheSortMenuTakesTheKeys()
    {
        m_run.home()->click(HomeController::Movies);
        QQuickItem *grid = nullptr;
        QTRY_VERIFY((grid = m_run.item(QStringLiteral("posterGrid"))) && grid->property("count").toInt() > 0);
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
        QTRY_VERIFY(m_run.item(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY(!m_run.item(QStringLiteral("posterGrid")));
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
    }

    // After one play from the film page, Watch Now plays again (the page's
    // guard against a double open is cleared when the player goes).
    void watchNowAgainAfterThePlayerCloses()
    {
        m_run.home()->click(HomeController::Movies);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
        QQuickItem *grid = m_run.item(QStringLiteral("posterGrid"));
        QTRY_VERIFY(grid->property("count").toInt() > 0);
        grid->forceActiveFocus();
        m_run.key(Qt::Key_Return);
        QTRY_VERIFY(m_run.item(QStringLiteral("contentDetailScreen")));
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
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
        // The mouse still opens a film: the player left no grab or press behind.
        grid = m_run.item(QStringLiteral("posterGrid"));
        QQuickItem *poster = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, poster), Q_ARG(int, 1))
                    && poster && poster->isVisible());
        const QPoint centre = poster->mapToScene(QPointF(poster->width() / 2, poster->height() / 2)).toPoint();
        QTest::mouseMove(m_run.window(), centre - QPoint(3, 3));
        QTest::mouseMove(m_run.window(), centre);
        QTest::mouseClick(m_run.window(), Qt::LeftButton, {}, centre);
        // Known fault: once a film player has been open, the poster's area
        // takes the press but is neither pressed nor hovered, so the click is
        // lost (without the player the same click opens the page).
        QEXPECT_FAIL("", "after the film player the grid's posters ignore the mouse", Abort);
        QTRY_VERIFY(m_run.item(QStringLiteral("contentDetailScreen")));
        m_run.key(Qt::Key_Escape);
        QTRY_VERIFY(m_run.item(QStringLiteral("posterGrid")));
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

    // A page shown in the body gets `home`; back() returns to the section.
    void pageInBodyAndBack()
    {
        HomeController *home = m_run.home();
        home->click(HomeController::Series);
        QQmlComponent page(qmlEngine(m_run.item(QStringLiteral("homeScreen"))));
        page.setData("import QtQuick\nItem { objectName: \"detailPage\"; property var home; property string id }",
                     QUrl());
        QJSValue component = qmlEngine(m_run.item(QStringLiteral("homeScreen")))->newQObject(&page);
        QJSEngine::setObjectOwnership(&page, QJSEngine::CppOwnership);
        home->showPage(component, {{QStringLiteral("id"), QStringLiteral("600001")}});
        QTRY_VERIFY(m_run.item(QStringLiteral("detailPage")));
        QQuickItem *detail = m_run.item(QStringLiteral("detailPage"));
        QCOMPARE(detail->property("home").value<HomeController *>(), home);
        QCOMPARE(detail->property("id").toString(), QStringLiteral("600001"));
        QVERIFY(home->pageShown());
        home->back();
        QTRY_VERIFY(!m_run.item(QStringLiteral("detailPage")));
        QVERIFY(!home->pageShown());
        QCOMPARE(home->section(), 5);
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
