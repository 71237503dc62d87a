#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Whether a QML module that the app needs only on demand (not compiled in:
// the file dialog's own implementation, for one) can be imported here, so a
// screen can say what is missing instead of failing when it opens.
class QmlModules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // True when `import <uri>` works in this engine; the answer is kept.
    Q_INVOKABLE bool available(const QString &uri);
    // The user's message for a missing module and the package that brings it.
    [[nodiscard]] Q_INVOKABLE static QString missingText(const QString &uri, const QString &package);
};
