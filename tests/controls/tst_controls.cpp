// Runs the Qt Quick tests of this folder (tst_*.qml) against the application
// library's QML modules.
#include <QQmlEngine>
#include <QtQuickTest>

#include "l10n/app_localizations.h"

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The QML modules live in the application library (English texts).
        AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(controls, Setup)
#include "tst_controls.moc"
