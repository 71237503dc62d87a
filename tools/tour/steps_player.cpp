#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "tour.h"
#include "tour_steps.h"

// The steps of the player: a film on a full-window player page over the
// gallery, and its bars.
bool playerSteps(TourEnv &env)
{
    Tour &t = env.tour;
    QQuickWindow *w = env.window;
    const QString filmUrl = env.server.baseUrl() + QStringLiteral("/movie/demo/demo-pass/300000.mkv");
    const QString missingUrl = env.server.baseUrl() + QStringLiteral("/movie/demo/demo-pass/999999999.mkv");
    const QSize fullSize = w->size();
    QQuickItem *page = nullptr;
    QPointer<QQuickItem> styleOverlay;
    // Pop-ups of the page are its QObject children, not items of the scene.
    const auto pageObject = [&page](const char *name) {
        return page ? page->findChild<QObject *>(QLatin1String(name)) : nullptr;
    };
    const auto opened = [pageObject](const char *name) {
        return [pageObject, name] { return prop(pageObject(name), "opened"); };
    };
    // The bars hide after two seconds without a mouse move: move first.
    // The button is clicked once it shows (moving again while it does not).
    const auto showBarsAndClick = [&t, w](const char *name) {
        const auto shown = [&t, name] {
            QQuickItem *button = t.item(QLatin1String(name));
            return button && button->isVisible();
        };
        for (int i = 0; i < 3; ++i) {
            t.moveMouse(QPointF(w->width() / 3, w->height() / 3));
            t.moveMouse(QPointF(w->width() / 2, w->height() / 2));
            if (QTest::qWaitFor(shown, 1000))
                break;
        }
        QTest::qWait(300); // the bars' fade-in
        t.click(t.item(QLatin1String(name)));
    };
    QQmlEngine *engine = qmlEngine(w->contentItem()->childItems().value(0));
    if (!engine)
        engine = qmlEngine(w);
    return t.step(
               QStringLiteral("player-film"),
               [&] {
                   QQmlComponent component(engine);
                   component.setData(
                       "import Vantoro\nimport Vantoro.Player\n"
                       "PlayerPage { anchors.fill: parent; contentType: Enums.ContentsType.movie; title: \"Film\" }",
                       QUrl());
                   page = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
                   if (!page) {
                       std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                       return;
                   }
                   page->setParent(w->contentItem());
                   page->setParentItem(w->contentItem());
                   page->setZ(10);
                   page->setProperty("source", filmUrl);
                   component.completeCreate();
                   // The test film is 10 seconds long: loop it for the steps that follow.
                   if (QObject *player = page->property("player").value<QObject *>())
                       player->setProperty("loop", true);
                   page->forceActiveFocus();
               },
               [&] {
                   QObject *player = page ? page->property("player").value<QObject *>() : nullptr;
                   return player && player->property("position").toDouble() > 0.5;
               },
               20000)
           && t.step(
               QStringLiteral("player-bars"),
               [&t, w] {
                   // A move of the mouse over the picture shows the bars.
                   t.moveMouse(QPointF(w->width() / 3, w->height() / 3));
                   t.moveMouse(QPointF(w->width() / 2, w->height() / 2));
               },
               [&t] { return prop(t.item(QStringLiteral("playerTopBar")), "visible"); })
           // The choosers: the film carries English and French audio and subtitles.
           && t.step(
               QStringLiteral("player-audio-chooser"), [&] { showBarsAndClick("audioButton"); }, opened("trackChooser"))
           && t.step(
               QStringLiteral("player-subtitle-chooser"),
               [&] {
                   t.key(Qt::Key_Escape);
                   (void)QTest::qWaitFor([&] { return !opened("trackChooser")(); }, 3000);
                   showBarsAndClick("subtitleButton");
               },
               [&] { return opened("trackChooser")() && prop(pageObject("trackChooser"), "subtitles"); })
           && t.step(
               QStringLiteral("player-settings-drawer"),
               [&] {
                   t.key(Qt::Key_Escape);
                   (void)QTest::qWaitFor([&] { return !opened("trackChooser")(); }, 3000);
                   showBarsAndClick("settingsButton");
               },
               opened("settingsDrawer"))
           // Picture in picture: a small window in the stored corner, and back.
           && t.step(
               QStringLiteral("player-pip"),
               [&] {
                   t.key(Qt::Key_Escape);
                   // The drawer's overlay takes clicks until it has gone.
                   (void)QTest::qWaitFor([&] { return !opened("settingsDrawer")(); }, 3000);
                   showBarsAndClick("pipIn");
               },
               [w, fullSize] { return w->width() < fullSize.width() / 2; })
           && t.step(
               QStringLiteral("player-pip-back"), [&] { showBarsAndClick("pipOut"); },
               [w] { return w->width() >= 1300 && !(w->flags() & Qt::WindowStaysOnTopHint); })
           // The subtitle style panel over the film.
           && t.step(
               QStringLiteral("player-subtitle-style"),
               [&] {
                   // Back to the tour's window size first.
                   w->resize(fullSize);
                   QTest::qWait(200);
                   QQmlComponent component(engine);
                   component.setData("import QtQuick\nimport Vantoro.Player\n"
                                     "Rectangle { color: \"#B0000000\"; SubtitleStyleView { anchors.centerIn: parent; "
                                     "focus: true } }",
                                     QUrl());
                   auto *panel = qobject_cast<QQuickItem *>(component.create(engine->rootContext()));
                   if (!panel) {
                       std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                       return;
                   }
                   panel->setParent(page);
                   panel->setParentItem(page);
                   panel->setSize(w->contentItem()->size());
                   panel->setZ(100);
                   styleOverlay = panel;
               },
               [&t] { return prop(t.item(QStringLiteral("subtitleStylePanel")), "visible"); })
           // A stream that does not exist ends on the no-signal view after the retries.
           && t.step(
               QStringLiteral("player-no-signal"),
               [&] {
                   delete styleOverlay;
                   page->setProperty("source", missingUrl);
               },
               [&t] { return prop(t.item(QStringLiteral("playerNoSignal")), "visible"); }, 40000)
           && t.step(
               QStringLiteral("player-closed"), [&] { delete page; },
               [&t] { return t.item(QStringLiteral("playerControlBar")) == nullptr; });
}
