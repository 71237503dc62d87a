// Runs the Qt Quick tests of the player's views (tst_*.qml) against the
// application library's QML modules.
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <clocale>

#include "shared/config/app_environment.h"
#include "l10n/app_localizations.h"
#include "repository_fixture.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        std::setlocale(LC_NUMERIC, "C");
        // The preferences the views read and write live in a fresh store.
        StorageRepository &storage = AppEnvironment::runServices().storage();
        storage.setStoragePath(m_dir.path());
        await(storage.initCoreStorage());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "player_views", QUICK_TEST_SOURCE_DIR, &setup);
}
#include "tst_player_views.moc"
