#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "dev_server.h"
#include "shared/config/my_app.h"
#include "shared/utils/enums.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/player/player_screen_controller.h"

namespace {

// A ChannelPlayer over the window (or in a corner as the preview), made the
// way the live screen makes it.
QQuickItem *makeChannelPlayer(QQuickWindow *w, const QString &channelId, bool preview)
{
    QQmlEngine *engine = qmlEngine(w->contentItem()->childItems().value(0));
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import Vantoro\nimport Vantoro.Player\nChannelPlayer {}", QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParent(w->contentItem());
    item->setParentItem(w->contentItem());
    item->setProperty("channelId", channelId);
    item->setProperty("isPreview", preview);
    if (preview) {
        item->setSize(QSizeF(w->width() * 0.4, w->width() * 0.4 * 9 / 16));
        item->setPosition(QPointF(w->width() * 0.55, 90));
    } else {
        item->setSize(w->contentItem()->size());
    }
    item->setZ(10);
    component.completeCreate();
    if (!preview)
        item->forceActiveFocus();
    return item;
}

// Playing, and the bar's status says so (no spinner left in the picture).
bool playing(QQuickItem *item)
{
    QObject *player = item ? item->property("activePlayer").value<QObject *>() : nullptr;
    QObject *bar = item ? item->property("controlBar").value<QObject *>() : nullptr;
    bar = bar ? bar->property("bar").value<QObject *>() : nullptr;
    return player && player->property("playing").toBool() && player->property("position").toDouble() > 0.5 && bar
           && bar->property("status").toInt() == int(Enums::PlayerStatus::playing);
}

} // namespace

// The two players: a live channel over the window with its bars, the preview,
// a film with the resume question, an episode with its episode list.
bool playerScreenSteps(TourEnv &env)
{
    Tour &t = env.tour;
    QQuickWindow *w = env.window;
    MyApp *root = MyApp::instance();
    ContentBloc *content = root ? root->content() : nullptr;
    if (!content)
        return false;
    // The player page of the earlier steps goes first.
    if (QQuickItem *page = t.item(QStringLiteral("playerPage")))
        delete page;
    QQuickItem *live = nullptr;
    const auto showBars = [&t, w] {
        t.moveMouse(QPointF(w->width() / 3, w->height() / 3));
        t.moveMouse(QPointF(w->width() / 2, w->height() / 2));
    };

    const bool liveSteps =
        t.step(
            QStringLiteral("player-catalogue"), {},
            [content] { return !content->state().channels.isEmpty() && !content->state().movies.isEmpty(); }, 60000)
        && t.step(
            QStringLiteral("player-live-full"),
            [&] {
                live = makeChannelPlayer(w, content->state().channels.first()->id, false);
                showBars();
            },
            [&] {
                if (!playing(live))
                    return false;
                showBars();
                return prop(t.item(QStringLiteral("playerTopBar")), "visible");
            },
            30000)
        // Digits typed over the live picture: the number shows in the corner
        // until the pause takes it.
        && t.step(
            // The pointer rests over the picture (not on a bar, which keeps
            // the bars), so the bars go and the digits show in the corner.
            QStringLiteral("player-live-typed-number"), [&t, w] { t.moveMouse(QPointF(w->width() / 2, w->height() / 3)); },
            [&] {
                QQuickItem *osd = t.item(QStringLiteral("osd"));
                if (prop(t.item(QStringLiteral("playerTopBar")), "visible"))
                    return false;
                if (!prop(osd, "visible")) {
                    t.key(Qt::Key_1);
                    t.key(Qt::Key_2);
                }
                QQuickItem *text = t.item(QStringLiteral("osdText"));
                return prop(osd, "visible") && text && text->property("text").toString() == QStringLiteral("12_");
            },
            10000)
        // The drawer with the picture's fit (Fit, Fill, Stretch) beside the aspect.
        && t.step(
            QStringLiteral("player-live-picture-fit"),
            [&] {
                showBars();
                if (QQuickItem *settings = t.item(QStringLiteral("settingsButton")))
                    t.click(settings);
            },
            [&t] { return prop(t.object(QStringLiteral("settingsDrawer")), "opened"); }, 10000)
        && t.step(
            QStringLiteral("player-live-preview"),
            [&] {
                t.key(Qt::Key_Escape); // the drawer closes
                delete live;
                live = makeChannelPlayer(w, content->state().channels.value(1)->id, true);
            },
            [&] { return playing(live); }, 30000);
    delete live;
    if (!liveSteps)
        return false;

    // A film with a resume point: the question.
    const QString filmId = content->state().movies.first()->id;
    content->addToContinueMovies(filmId, 0.4);
    const auto questionShown = [&t] { return prop(t.object(QStringLiteral("yesNoDialog")), "opened"); };
    if (!t.step(
            QStringLiteral("player-film-resume"),
            [&] {
                QTest::qWait(100); // the resume point reaches the record
                PlayerScreens::instance()->openFilm(filmId);
            },
            questionShown, 30000))
        return false;
    t.click(t.item(QStringLiteral("noButton")));
    // Leaving as the Back button does (its question answered yes).
    if (PlayerScreenController *screen = PlayerScreens::instance()->current())
        screen->exit();

    // An episode of the first series, with the episode list open.
    const ContentPtr series = content->state().series.value(0);
    EpisodsBloc *episods = root->episods();
    if (!series || !episods)
        return false;
    const DevAnswer info =
        devFetch(env.server.playerApiUrl() + QStringLiteral("&action=get_series_info&series_id=") + series->id);
    episods->loadEpisods(series, info.body);
    return t.step(
               QStringLiteral("player-episode-list"),
               [&] {
                   QTest::qWaitFor([episods] { return !episods->episodsOfSeason(0).isEmpty(); }, 10000);
                   const EpisodPtr first = episods->episodsOfSeason(0).value(0);
                   if (first)
                       PlayerScreens::instance()->openEpisode(first->id);
               },
               [&] {
                   if (prop(t.object(QStringLiteral("episodeSheet")), "opened"))
                       return t.item(QStringLiteral("episodRow"))
                              && t.item(QStringLiteral("episodRow"))->property("count").toInt() > 0;
                   // The bars come with a mouse move; then the down arrow opens the list.
                   QQuickItem *button = t.item(QStringLiteral("episodeListButton"));
                   if (button && button->isVisible() && prop(t.item(QStringLiteral("playerBottomBar")), "visible"))
                       t.click(button);
                   else
                       showBars();
                   return false;
               },
               30000)
           && t.step(
               QStringLiteral("player-episode-list-closed"), [&t] { t.key(Qt::Key_Escape); },
               [&t] { return !prop(t.object(QStringLiteral("episodeSheet")), "visible"); });
}
