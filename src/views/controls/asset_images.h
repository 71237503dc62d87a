#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The application's pictures under "assets/images/". Screens name them as
// drawn for the design ("logo.png", "icon_live.png"); most are vector files of
// the same stem ("logo.svg"), which this lookup prefers.
class AssetImages : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Assets)
    QML_SINGLETON
public:
    using QObject::QObject;

    // The resource path (":/Vantoro/assets/images/logo.svg") for a cited name:
    // the file itself when it exists, else the SVG of the same stem; empty for
    // an unknown name.
    [[nodiscard]] static QString path(const QString &name);
    // The same as a "qrc:" address for QML.
    [[nodiscard]] Q_INVOKABLE QUrl url(const QString &name) const;
};
