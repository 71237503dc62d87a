#pragma once

// One run of the whole application on its own data folder, signed in to a
// development server's portal, for the tests that drive the whole app (run
// under xvfb-run): find items by object name, press keys, click items.
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

#include "blocs/selection/selection_coordinator.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "dev_server.h"
#include "quick_items.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"
#include "views/home/home_controller.h"

namespace {
// One run of the application on its own data folder.
struct Run {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;

    // Starts the application (again, on the same data folder, after stop()).
    bool start(const DevServer &server) { return start(server, dir.path()); }
    // Starts it with its settings file in `folder` and its data in `data`
    // (by default `folder`/data): for tests that choose where the data lives.
    bool start(const DevServer &server, const QString &folder, QString data = {})
    {
        if (data.isEmpty())
            data = folder + QStringLiteral("/data");
        QFile env(folder + QStringLiteral("/.env"));
        if (!env.open(QIODevice::WriteOnly))
            return false;
        env.write(QStringLiteral("API_URL=%1\nAPP_VERSION=2.5.0\n").arg(server.portalApiBase()).toUtf8());
        env.close();
        app = std::make_unique<Application>(StartOptions{data, env.fileName()});
        if (app->launch() != 0)
            return false;
        // The home screen follows the sign-in at once.
        app->root()->selection()->setNavigateDelay(std::chrono::milliseconds(50));
        return QTest::qWaitForWindowExposed(app->window());
    }
    void stop() { app.reset(); }
    // The home screen is the page, its entry transition over (clicks land
    // where the items are drawn).
    [[nodiscard]] bool homeReady() const
    {
        QObject *navigator = object(QStringLiteral("navigator"));
        return page() == QLatin1String("homeScreen") && navigator && !navigator->property("busy").toBool()
               && shown(QStringLiteral("homeBody"));
    }
    [[nodiscard]] QQuickWindow *window() const { return app->window(); }
    [[nodiscard]] StorageRepository &storage() const { return app->services().storage(); }
    // A left click in the middle of a visible item.
    bool click(const QString &name) const
    {
        QQuickItem *target = visibleItem(window()->contentItem(), name);
        if (!target)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
    // Opens a home tile (tile-live, tile-movies, ...) from the keyboard: the
    // tile takes the focus, Enter opens it.
    bool openTile(const QString &name) const
    {
        QQuickItem *tile = visibleItem(window()->contentItem(), name);
        if (!tile)
            return false;
        tile->forceActiveFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([&] { return tile->hasActiveFocus(); }, 5000))
            return false;
        key(Qt::Key_Return);
        return true;
    }
    // True when some visible item has this name.
    [[nodiscard]] bool shown(const QString &name) const { return visibleItem(window()->contentItem(), name); }
    static QQuickItem *visibleItem(QQuickItem *root, const QString &name)
    {
        if (!root || !root->isVisible())
            return nullptr;
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = visibleItem(child, name))
                return found;
        }
        return nullptr;
    }
    [[nodiscard]] QQuickItem *item(const QString &name) const { return findItem(window()->contentItem(), name); }
    [[nodiscard]] QObject *object(const QString &name) const { return window()->findChild<QObject *>(name); }
    [[nodiscard]] QString page() const
    {
        QObject *navigator = object(QStringLiteral("navigator"));
        const auto *top = navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
        return top ? top->objectName() : QString();
    }
    [[nodiscard]] HomeController *home() const
    {
        QQuickItem *screen = item(QStringLiteral("homeScreen"));
        return screen ? screen->property("controller").value<HomeController *>() : nullptr;
    }
    [[nodiscard]] QString focused() const
    {
        QQuickItem *f = window()->activeFocusItem();
        return f ? f->objectName() : QString();
    }
    [[nodiscard]] bool opened(const char *name) const
    {
        QObject *o = object(QString::fromLatin1(name));
        return o && o->property("opened").toBool();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window(), Qt::Key(k), modifiers);
    }
    [[nodiscard]] QString title() const
    {
        QQuickItem *t = item(QStringLiteral("homeTitle"));
        return t ? t->property("text").toString() : QString();
    }
};
} // namespace
