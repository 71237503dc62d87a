/*
 * Goes through films and series from the poster grid to the detail pages and back, as one chain of
 * Tour::step() calls in which the first failure skips the rest. Small helpers at the top build the
 * actions and conditions: one opens a section, one reads an item's count, and one asks that a
 * condition hold for a while before it is believed. Items are looked up by objectName on each
 * poll, because pages come and go under the steps. Each step relies on the page, selection and
 * focus the one before left behind.
 */
#include <QElapsedTimer>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "shared/utils/app_globals.h"
#include "shared/config/my_app.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/controls/navigation.h"
#include "views/controls/parental_session.h"
#include "views/vod/contents_controller.h"

// The steps of films and series: the two sections, a sort, a search, a
// film's page with its cast, a cast member's films and a series with its
// seasons. The sections are pushed as pages once the catalogue is loaded.
bool vodSteps(TourEnv &env)
{
    Tour &t = env.tour;
    const auto count = [&t](const char *name) {
        // A missing item counts as 0, so conditions can ask before the page exists.
        QQuickItem *i = t.item(QLatin1String(name));
        return i ? i->property("count").toInt() : 0;
    };
    // Ready once `ready` holds and the posters had a moment to arrive.
    const auto settled = [](std::function<bool()> ready, int ms = 1200) {
        // Held by shared pointer because the condition is copied into a std::function and called
        // as const: the copies share one clock, and it can still be restarted.
        auto since = std::make_shared<QElapsedTimer>();
        return [ready, since, ms] {
            if (!ready()) {
                // A condition that drops out starts the hold over. Ready at 500 ms, lost at 900
                // and back at 1000, it is accepted just after 2200 with the default 1200. The hold
                // is part of the step's ready time.
                since->invalidate();
                return false;
            }
            if (!since->isValid())
                since->start();
            return since->elapsed() > ms;
        };
    };
    // Through the home screen's header when it is shown, else as a page of its own.
    const auto openSection = [&t](Enums::ContentsType type) {
        // Returns an action and does nothing yet, which is why the callers add a second pair of
        // brackets.
        return [&t, type] {
            const bool movies = type == Enums::ContentsType::movie;
            for (const QString &name : movies
                                           ? QStringList{QStringLiteral("header-4"), QStringLiteral("tile-movies")}
                                           : QStringList{QStringLiteral("header-5"), QStringLiteral("tile-series")}) {
                // The header button is tried before the tile, and one that exists but is hidden is
                // passed over, since a click at its place would hit something else.
                if (QQuickItem *button = t.item(name); button && button->isVisible()) {
                    t.click(button);
                    return;
                }
            }
            // A push sends no input event, so the step's time then runs from its last key or
            // click, or from the start of its action if there was none.
            Navigation::instance()->push(QJSValue(QStringLiteral("qrc:/Vantoro/Vod/ContentsScreen.qml")),
                                         {{QStringLiteral("contentType"), int(type)}});
        };
    };
    const auto loaded = [] {
        MyApp *app = MyApp::instance();
        // Films must be present as well, because the status alone also differs from LOADING before
        // a load has begun.
        return app && app->content()->status() != Enums::ContentProcessStatus::LOADING
               && !app->content()->state().movies.isEmpty();
    };
    // True once the named indicator is hidden, and also when it does not exist. The conditions
    // therefore pair it with a filled list, which shows that the page is there.
    const auto loading = [&t](const char *name) { return !prop(t.item(QLatin1String(name)), "visible"); };

    return t.step(
               QStringLiteral("vod-films"),
               [&] {
                   // The player steps leave their page over the window.
                   if (QQuickItem *player = t.item(QStringLiteral("playerPage"))) {
                       // Hidden at once, because deleteLater() only takes effect when the event
                       // loop runs.
                       player->setVisible(false);
                       player->deleteLater();
                   }
                   // Without a selected playlist the catalogue comes from the
                   // development server's account directly.
                   if (!loaded()) {
                       // Only empty addresses are filled in, so those of a selected playlist stay
                       // as they are. They have to be set before loadContents().
                       AppGlobals &g = AppGlobals::instance();
                       if (g.providerApiUrl.isEmpty())
                           g.providerApiUrl = env.server.playerApiUrl();
                       if (g.movieDbApiUrl.isEmpty())
                           g.movieDbApiUrl = env.server.tmdbApiBase();
                       g.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
                       MyApp::instance()->content()->loadContents();
                   }
                   // The section is opened after this wait even if it ran out; the poster count
                   // then decides the step.
                   QTest::qWaitFor(loaded, 30000);
                   openSection(Enums::ContentsType::movie)();
               },
               settled([&] { return count("posterGrid") > 0; }), 90000)
           && t.step(
               QStringLiteral("vod-sort"),
               [&t] {
                   t.click(t.item(QStringLiteral("orderByButton")));
                   // The options need a moment to appear. An item not found is ignored by click(),
                   // and the label would never change.
                   QTest::qWait(300);
                   t.click(t.item(QStringLiteral("orderByOption3")));
               },
               settled([&t] {
                   QQuickItem *label = t.item(QStringLiteral("orderByLabel"));
                   return label && label->property("text").toString().contains(QLatin1String("A-Z"));
               }))
           && t.step(
               QStringLiteral("vod-search"),
               [&t] {
                   t.click(t.item(QStringLiteral("contentsSearch")));
                   t.type(QStringLiteral("golden"));
               },
               settled([&] {
                   // The search text is checked too, since the grid was already full before the
                   // search and its count alone would hold at once.
                   QQuickItem *screen = t.item(QStringLiteral("contentsScreen"));
                   QObject *c = screen ? screen->property("controller").value<QObject *>() : nullptr;
                   return c && c->property("searchText").toString() == QLatin1String("golden")
                          && count("posterGrid") > 0;
               }))
           && t.step(
               QStringLiteral("vod-film-detail"),
               [&t] {
                   // Clear the search, go into the grid and open the first film.
                   if (QQuickItem *search = t.item(QStringLiteral("contentsSearch")))
                       t.click(search->findChild<QQuickItem *>(QStringLiteral("clearSearch")));
                   // Lets the list fill again after the search is cleared, so that the loop below
                   // goes over the whole section.
                   QTest::qWait(200);
                   // A film the movie database knows, so that its page has a cast.
                   QQuickItem *screen = t.item(QStringLiteral("contentsScreen"));
                   auto *c = screen ? screen->property("controller").value<ContentsController *>() : nullptr;
                   // Takes the first film with a database id: if entries 0 and 1 have none and
                   // entry 2 has one, selectContent(2) is called. If none has one, the selection
                   // stays as it was.
                   for (int i = 0; c && i < c->contents()->count(); ++i) {
                       if (!c->contents()->at(i)->tmdb.isEmpty()) {
                           c->selectContent(i);
                           break;
                       }
                   }
                   // Return must reach the grid and not the search field, which had the focus.
                   if (QQuickItem *grid = t.item(QStringLiteral("posterGrid")))
                       grid->forceActiveFocus();
                   t.key(Qt::Key_Return);
               },
               settled([&] { return count("castList") > 0 && loading("detailLoading"); }), 20000)
           && t.step(
               QStringLiteral("vod-cast"), [&t] { t.key(Qt::Key_Down); },
               settled(
                   [&] {
                       // The first cast member has to be selected here, as the next step's Return
                       // opens that person's films. No new page loads, so a hold of 300 ms is
                       // enough.
                       QQuickItem *page = t.item(QStringLiteral("contentDetailScreen"));
                       QObject *c = page ? page->property("controller").value<QObject *>() : nullptr;
                       return c && c->property("selectedCastIndex").toInt() == 0;
                   },
                   300))
           && t.step(
               QStringLiteral("vod-filmography"), [&t] { t.key(Qt::Key_Return); },
               settled([&] { return count("filmList") > 0; }), 20000)
           && t.step(
               QStringLiteral("vod-series"),
               [&] {
                   // One Escape leaves the filmography and the next the film's page, with a pause
                   // for each change of page.
                   t.key(Qt::Key_Escape);
                   QTest::qWait(300);
                   t.key(Qt::Key_Escape);
                   QTest::qWait(300);
                   // Without the home screen's header the films were pushed as a page of their
                   // own, which has to go before series are pushed.
                   if (!t.item(QStringLiteral("header-5")))
                       Navigation::instance()->pop();
                   QTest::qWait(300);
                   openSection(Enums::ContentsType::series)();
               },
               settled([&] {
                   // The films screen has the same objectName and a full grid, so the content type
                   // tells them apart.
                   QQuickItem *screen = t.item(QStringLiteral("contentsScreen"));
                   return screen && screen->property("contentType").toInt() == int(Enums::ContentsType::series)
                          && count("posterGrid") > 0 && !t.item(QStringLiteral("contentDetailScreen"));
               }),
               20000)
           && t.step(
               QStringLiteral("vod-series-detail"),
               [&t] {
                   // The first series outside a locked category (a locked one asks for the PIN).
                   QQuickItem *screen = t.item(QStringLiteral("contentsScreen"));
                   auto *c = screen ? screen->property("controller").value<ContentsController *>() : nullptr;
                   for (int i = 0; c && i < c->contents()->count(); ++i) {
                       // A locked entry shows the lock picture in place of its poster, and that is
                       // how it is recognised here.
                       if (c->contents()->index(i).data(PosterGridModel::PosterRole).toString()
                           != ParentalSession::lockPicture()) {
                           c->selectContent(i);
                           break;
                       }
                   }
                   if (QQuickItem *grid = t.item(QStringLiteral("posterGrid")))
                       grid->forceActiveFocus();
                   t.key(Qt::Key_Return);
               },
               settled([&] { return count("seasonTabs") > 0 && count("episodeGrid") > 0 && loading("detailLoading"); }),
               20000)
           && t.step(
               QStringLiteral("vod-back"), [&t] { t.key(Qt::Key_Escape); },
               [&t] {
                   // Both halves count: the detail page is gone, and the Escape did not close the
                   // section below it as well.
                   return !t.item(QStringLiteral("seriesDetailScreen")) && t.item(QStringLiteral("contentsScreen"));
               });
}
