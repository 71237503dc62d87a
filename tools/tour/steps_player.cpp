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
    QQuickItem *page = nullptr;
    QQmlEngine *engine = qmlEngine(w->contentItem()->childItems().value(0));
    if (!engine)
        engine = qmlEngine(w);
    return t.step(
               QStringLiteral("player-film"),
               [&] {
                   QQmlComponent component(engine);
                   component.setData("import Vantoro\nimport Vantoro.Player\n"
                                     "PlayerPage { contentType: Enums.ContentsType.movie; title: \"Film\" }",
                                     QUrl());
                   page = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
                   if (!page) {
                       std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                       return;
                   }
                   page->setParent(w->contentItem());
                   page->setParentItem(w->contentItem());
                   page->setSize(w->contentItem()->size());
                   page->setZ(10);
                   page->setProperty("source", filmUrl);
                   component.completeCreate();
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
                   QTest::mouseMove(w, QPoint(w->width() / 3, w->height() / 3));
                   QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
               },
               [&t] { return prop(t.item(QStringLiteral("playerTopBar")), "visible"); });
}
