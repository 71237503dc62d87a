/*
 * Finds out whether a QML import works by compiling a tiny document that uses it, and words the
 * message shown when it does not.
 */
#include "qml_modules.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>


using namespace Qt::StringLiterals;

bool QmlModules::available(const QString &uri)
{
    // Shared by the whole process, failures included: a module installed while the app runs is
    // seen only after a restart.
    static QHash<QString, bool> known;
    if (auto it = known.constFind(uri); it != known.cend())
        return *it;
    // Only a dotted module name is ever put into the probe.
    static const QRegularExpression name(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"_s);
    QQmlEngine *engine = qmlEngine(this);
    bool ok = false;
    if (engine && name.match(uri).hasMatch()) {
        QQmlComponent probe(engine);
        // A document needs a root object, so QtQml supplies a plain one next to the import under
        // test.
        probe.setData(("import " + uri + "\nimport QtQml\nQtObject {}\n").toUtf8(), QUrl());
        ok = probe.isReady();
        if (!ok)
            qWarning().noquote() << "QML module" << uri << "cannot be loaded:" << probe.errorString().trimmed();
    }
    known.insert(uri, ok);
    return ok;
}

QString QmlModules::missingText(const QString &uri, const QString &package)
{
    return u"This needs the Qt module %1, which is not installed (package %2)."_s.arg(uri, package);
}
