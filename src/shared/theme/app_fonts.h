#pragma once

#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

class QQmlEngine;
class QJSEngine;

// Text styles of the screens, all in the Roboto family. QML:
//   Text { font: AppFonts.textDarkTheme.titleLarge }
class VANTORO_EXPORT AppFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(int fontWeightLight MEMBER fontWeightLight CONSTANT)
    Q_PROPERTY(int fontWeightRegular MEMBER fontWeightRegular CONSTANT)
    Q_PROPERTY(int fontWeightMedium MEMBER fontWeightMedium CONSTANT)
    Q_PROPERTY(int fontWeightBold MEMBER fontWeightBold CONSTANT)
    Q_PROPERTY(QVariantMap textDarkTheme READ textDarkTheme CONSTANT)
public:
    static constexpr int fontWeightLight = 200;
    static constexpr int fontWeightRegular = 300;
    static constexpr int fontWeightMedium = 500;
    static constexpr int fontWeightBold = 700;

    explicit AppFonts(QObject *parent = nullptr);
    static AppFonts *create(QQmlEngine *, QJSEngine *);

    // Registers the Roboto files of the system's font folder with the
    // application (fonts-roboto on Debian). Returns the number of files loaded;
    // without them text falls back to the default family.
    static int loadRoboto(const QString &folder = QStringLiteral("/usr/share/fonts/truetype/roboto"));

    // "Roboto" when the family is available, else the application's default.
    [[nodiscard]] static QString family();
    // The style of `role` ("displayLarge" ... "bodySmall"); the default font
    // for an unknown role.
    [[nodiscard]] static QFont textStyle(const QString &role);
    [[nodiscard]] QVariantMap textDarkTheme() const;
};
