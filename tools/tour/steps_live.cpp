/*
 * Drives the live TV and catch-up screens with simulated clicks, keys and mouse moves, then reads
 * controllers and QML properties to decide whether the screen reacted. The helpers search the item
 * tree by object name and return null when nothing matches, so a condition can be asked before its
 * page exists. The tour itself is one chain of steps joined by &&: each step starts from the page,
 * language and window size the previous one left, and the first false result skips the rest. The
 * step lambdas share a frame count, a catch-up controller and a saved window size by reference, so
 * reordering steps changes what they see.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "l10n/app_localizations.h"
#include "shared/config/my_app.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/live/channels_controller.h"
#include "views/live/reply_controller.h"

namespace {

// Null covers every miss: no screen, no "controller" property, or a controller of another type.
// Callers therefore need a single null test.
template<typename T>
T *controllerOf(QQuickItem *screen)
{
    return screen ? qobject_cast<T *>(screen->property("controller").value<QObject *>()) : nullptr;
}

// The catch-up screen in browser mode (`browser`) or channel mode, wherever it is in the window.
ReplyController *replyIn(QQuickItem *root, bool browser)
{
    // The root must not be null. A catch-up screen in the other mode does not end the search; its
    // children and then its siblings are still visited, depth first.
    if (root->objectName() == QStringLiteral("replyScreen")) {
        auto *c = controllerOf<ReplyController>(root);
        // The two flags are opposites: with browser true, a controller whose channelMode() is
        // false matches; with browser false, channelMode() must be true.
        if (c && c->channelMode() != browser)
            return c;
    }
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (ReplyController *c = replyIn(child, browser))
            return c;
    }
    return nullptr;
}

// A missing surface counts as 0 frames, so it can never exceed a baseline and pass for a running
// picture.
int framesOf(QQuickItem *video)
{
    return video ? video->property("framesRendered").toInt() : 0;
}

// The item named `name` inside the item named `within`.
QQuickItem *itemIn(Tour &t, const QString &within, const QString &name)
{
    QQuickItem *root = t.item(within);
    if (!root)
        return nullptr;
    // Breadth first: children join the end of the queue, so the match nearest to the root wins.
    // The root itself is tested too.
    QList<QQuickItem *> todo{root};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (item->objectName() == name)
            return item;
        todo += item->childItems();
    }
    return nullptr;
}

// The video surface inside the item named `player`.
QQuickItem *videoOf(Tour &t, const QString &player)
{
    return itemIn(t, player, QStringLiteral("channelVideo"));
}

// Leaves the programme player: Escape, or a click on its back button with the
// bars shown, then "yes" to the stop question.
void closePlayer(Tour &t, bool byMouse = false)
{
    if (byMouse) {
        t.hover(t.item(QStringLiteral("programPlayer")));
        // Looked up again on every call, since the button may appear or be replaced while the wait
        // below runs.
        const auto back = [&t] { return itemIn(t, QStringLiteral("programPlayer"), QStringLiteral("playerBack")); };
        (void)QTest::qWaitFor([&] { return prop(back(), "visible"); }, 3000);
        t.click(back());
    } else {
        t.key(Qt::Key_Escape);
    }
    (void)QTest::qWaitFor([&t] { return prop(t.item(QStringLiteral("yesNoDialog")), "visible"); }, 3000);
    // Both ways of leaving end at the same question, and the player stays until it is answered.
    // The results of the waits are dropped, so a timeout here shows up only in the condition of
    // the calling step.
    t.click(t.item(QStringLiteral("yesButton")));
    (void)QTest::qWaitFor([&t] { return !t.item(QStringLiteral("programPlayer")); }, 5000);
    QTest::qWait(300);
}

// The page stack has finished moving pages in or out.
bool pagesSettled(Tour &t)
{
    return !prop(t.item(QStringLiteral("navigator")), "busy");
}

// A programme player page on top, playing.
bool programPlaying(Tour &t)
{
    // Checked first, so a page still moving in does not count even if its player has already
    // started.
    if (!pagesSettled(t))
        return false;
    QQuickItem *page = t.item(QStringLiteral("programPlayer"));
    QObject *player = page ? page->property("activePlayer").value<QObject *>() : nullptr;
    // The position must have passed 0.5: a player that is loaded but still at 0 is not playing
    // yet.
    return player && player->property("position").toDouble() > 0.5;
}

} // namespace

// Live TV and catch-up: the live screen with a category and a channel
// chosen and the preview playing, a search, the full window, the catch-up
// page of a channel and the catch-up section, each with a programme playing.
bool liveSteps(TourEnv &env)
{
    Tour &t = env.tour;
    QQuickWindow *w = env.window;
    ContentBloc *content = MyApp::instance() ? MyApp::instance()->content() : nullptr;
    if (!content)
        return false;
    // The screen and its controller are fetched afresh at each use rather than kept, because the
    // screen comes and goes during the tour; the last step requires it to be gone.
    const auto screen = [&t] { return t.item(QStringLiteral("channelsScreen")); };
    const auto live = [&] { return controllerOf<ChannelsController>(screen()); };
    // Baseline for newFrames(). At 0 the first rendered frame is enough; with a baseline of 120
    // the count must reach 121.
    int frames = 0;
    const auto newFrames = [&] {
        const int now = framesOf(videoOf(t, QStringLiteral("livePlayer")));
        return now > frames;
    };
    // Set again at each check and used just within that check, since the page owning it is closed
    // by a later step.
    ReplyController *reply = nullptr;
    QSize gridSize;

    return t.step(
               QStringLiteral("live-open"),
               [&] {
                   // The catalogue of the selected playlist first, then the
                   // home screen's live TV section.
                   (void)QTest::qWaitFor([&] { return content->status() == Enums::ContentProcessStatus::LOADED; },
                                         120000);
                   // The section header is preferred; without one, the live tile is the way in.
                   QQuickItem *header = t.item(QStringLiteral("header-2"));
                   t.click(header ? header : t.item(QStringLiteral("tile-live")));
               },
               [&] { return live() && live()->hasChannel() && newFrames(); }, 30000)
           && t.step(
               QStringLiteral("live-category-channel"),
               [&] {
                   t.clickRow(t.item(QStringLiteral("categoryList")), 4);
                   QTest::qWait(200);
                   // Read before the channel click, so frames drawn up to now cannot satisfy the
                   // condition.
                   frames = framesOf(videoOf(t, QStringLiteral("livePlayer")));
                   t.clickRow(t.item(QStringLiteral("channelList")), 1);
               },
               [&] {
                   // The controller is used without a null test here: the first step passed only
                   // because live() was there. The indices count from 0, matching the rows
                   // clicked.
                   return live()->selectedCategoryIndex() == 4 && live()->selectedChannelIndex() == 1
                          && live()->guideLoaded() && newFrames();
               },
               20000)
           && t.step(
               QStringLiteral("live-arabic"), [] { AppLocalizations::instance()->setLanguage(QStringLiteral("ar")); },
               [] { return AppLocalizations::instance()->language() == QStringLiteral("ar"); })
           && t.step(
               QStringLiteral("live-search"),
               [&] {
                   // Undoes the Arabic of the previous step before anything is typed.
                   AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("channelSearch")));
                   t.type(QStringLiteral("sport"));
               },
               [&] { return live()->searchText() == QStringLiteral("sport") && live()->channels()->count() > 0; })
           && t.step(
               QStringLiteral("live-fullwindow"),
               [&] {
                   // One Backspace for each of the five letters of "sport"; a different search
                   // word needs a different count.
                   for (int i = 0; i < 5; ++i)
                       t.key(Qt::Key_Backspace);
                   (void)QTest::qWaitFor([&] { return live()->searchText().isEmpty(); }, 5000);
                   frames = framesOf(videoOf(t, QStringLiteral("livePlayer")));
                   t.clickRow(t.item(QStringLiteral("categoryList")), 1); // "all"
                   QTest::qWait(200);
                   t.clickRow(t.item(QStringLiteral("channelList")), 0);
                   QTest::qWait(300);
                   // A second click on the same row, after the first has chosen the channel, is
                   // what asks for the full window.
                   t.clickRow(t.item(QStringLiteral("channelList")), 0);
               },
               [&] { return live()->fullWindow() && newFrames(); }, 20000)
           && t.step(
               QStringLiteral("live-guide-catchup"),
               [&] {
                   // The guide button is clicked after the full window has closed, hence the wait
                   // on fullWindow() in between.
                   t.key(Qt::Key_Escape);
                   (void)QTest::qWaitFor([&] { return !live()->fullWindow(); }, 5000);
                   QTest::qWait(200);
                   t.click(t.item(QStringLiteral("epgButton")));
               },
               [&] {
                   // Here false asks for channel mode. An archive that finishes loading with no
                   // programmes does not pass.
                   reply = replyIn(w->contentItem(), false);
                   return reply && !reply->archiveLoading() && reply->programs()->count() > 0 && pagesSettled(t);
               },
               20000)
           && t.step(
               QStringLiteral("catchup-channel-playing"), [&] { t.clickRow(t.item(QStringLiteral("programGrid")), 0); },
               [&] { return programPlaying(t); }, 30000)
           && t.step(
               QStringLiteral("catchup-channel-back"),
               [&] {
                   // Leaves by the back button; the browser steps at the end leave by Escape, so
                   // both routes are exercised. The catch-up page is still underneath afterwards.
                   closePlayer(t, true);
                   t.click(t.item(QStringLiteral("backButton"))); // the catch-up page's own
               },
               [&] { return !replyIn(w->contentItem(), false) && live() && !live()->fullWindow() && pagesSettled(t); },
               5000)
           // The guide grid over the live screen: by its button, a
           // programme's details, the small window and Arabic.
           && t.step(
               QStringLiteral("live-guide-grid"), [&] { t.click(t.item(QStringLiteral("gridButton"))); },
               [&] {
                   // The cell can exist while hidden, so both its presence and its visibility are
                   // tested.
                   QQuickItem *cell = t.item(QStringLiteral("focusedCell"));
                   return cell && cell->isVisible() && pagesSettled(t);
               },
               10000)
           && t.step(
               QStringLiteral("live-guide-grid-details"),
               [&] {
                   // Moves one row down and two cells right from the focused cell, then Return
                   // opens the details of the cell reached.
                   t.key(Qt::Key_Down);
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Return);
               },
               [&] { return prop(t.item(QStringLiteral("gridDetails")), "visible"); }, 5000)
           && t.step(
               QStringLiteral("live-guide-grid-small"),
               [&] {
                   // This Escape is meant for the details alone; the grid has to stay open for the
                   // next two steps.
                   t.key(Qt::Key_Escape);
                   // Saved before the resize, because the closing step restores this size.
                   gridSize = w->size();
                   w->resize(1300, 800);
               },
               [&] { return w->size() == QSize(1300, 800) && !prop(t.item(QStringLiteral("gridDetails")), "visible"); })
           && t.step(
               QStringLiteral("live-guide-grid-arabic"),
               [] { AppLocalizations::instance()->setLanguage(QStringLiteral("ar")); },
               [] { return AppLocalizations::instance()->language() == QStringLiteral("ar"); })
           && t.step(
               QStringLiteral("live-guide-grid-closed"),
               [&] {
                   // Language and size go back before the grid closes, so the catch-up steps run
                   // in English at the saved size.
                   AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
                   w->resize(gridSize);
                   QTest::qWait(200);
                   t.key(Qt::Key_Escape);
               },
               [&] { return !t.item(QStringLiteral("guideGridScreen")) && live() && pagesSettled(t); }, 5000)
           && t.step(
               QStringLiteral("catchup-browser"),
               [&] {
                   QQuickItem *header = t.item(QStringLiteral("header-3")); // the catch-up section
                   // With no catch-up header in view, go home first, then take the catch-up tile,
                   // or the header if it has appeared by then.
                   if (!header) {
                       t.click(t.item(QStringLiteral("header-0")));
                       QTest::qWait(300);
                       header = t.item(QStringLiteral("tile-catchup")) ? t.item(QStringLiteral("tile-catchup"))
                                                                       : t.item(QStringLiteral("header-3"));
                   }
                   t.click(header);
               },
               [&] {
                   // Here true asks for browser mode, where categories must be present as well as
                   // programmes.
                   reply = replyIn(w->contentItem(), true);
                   return reply && reply->categories()->count() > 0 && !reply->archiveLoading()
                          && reply->programs()->count() > 0;
               },
               20000)
           && t.step(
               QStringLiteral("catchup-browser-playing"), [&] { t.clickRow(t.item(QStringLiteral("programGrid")), 0); },
               [&] { return programPlaying(t); }, 30000)
           && t.step(
               QStringLiteral("catchup-closed"),
               [&] {
                   // The step passes once the browser page and the live screen are both gone and
                   // the home content is there.
                   closePlayer(t);
                   t.click(t.item(QStringLiteral("header-0"))); // back to the home section
               },
               [&] { return !replyIn(w->contentItem(), true) && !screen() && t.item(QStringLiteral("homeContent")); });
}
