// Keys and clicks of the settings, playlists and search screens (tst_*.qml),
// against an application root over a fresh store with three playlists.
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <clocale>

#include "l10n/app_localizations.h"
#include "models/play_list_model.h"
#include "repository_fixture.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

// Quick Test calls these slots by name and passes qmlEngineAvailable() the engine of every QML
// test file, so whatever is made here once serves the whole run.
class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // Qt 6.4 has no applicationAvailable(): the root is made with the engine.
    void makeRoot()
    {
        // The engine slot runs again for each QML file, so later files keep the first root and its
        // three playlists.
        if (m_app)
            return;
        // On Unix the Qt application takes its locale from the environment. Numbers go back to the
        // C form, with a dot as decimal separator, before the services are built.
        std::setlocale(LC_NUMERIC, "C");
        m_services = std::make_unique<AppServices>();
        StorageRepository &storage = m_services->storage();
        storage.setStoragePath(m_dir.path());
        await(storage.initCoreStorage());
        m_app = std::make_unique<MyApp>(*m_services, QStringLiteral("en"));
        QList<PlayListPtr> playlists;
        for (int i = 0; i < 3; ++i) {
            auto p = std::make_shared<PlayListModel>();
            p->id = QString::number(i + 1);
            p->title = QStringLiteral("List %1").arg(i + 1);
            p->url = QStringLiteral("http://127.0.0.1:1/list%1.m3u").arg(i + 1);
            p->isDemo = i == 0;
            playlists << p;
        }
        m_app->selection()->publishPlaylists(playlists);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        makeRoot();
        AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
    // Setup lives in main() and outlasts the application object, so the root is dropped here,
    // while the application still exists.
    void cleanupTestCase() { m_app.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
};

int main(int argc, char **argv)
{
    // The graphics API has to be chosen before the first Quick window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "screen_keys", QUICK_TEST_SOURCE_DIR, &setup);
}
#include "tst_screen_keys.moc"
