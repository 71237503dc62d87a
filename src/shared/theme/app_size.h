#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

class QScreen;

// Sizing from the current screen: one height unit is a hundredth of the screen
// height, one width unit a hundredth of its width; appHeight is 133 height units.
// QML: `height: App.h(10)`, `width: App.w(25)`.
class VANTORO_EXPORT AppSize : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY screenChanged)
    Q_PROPERTY(qreal screenHeight READ screenHeight NOTIFY screenChanged)
    Q_PROPERTY(qreal appHeight READ appHeight NOTIFY screenChanged)
public:
    explicit AppSize(QObject *parent = nullptr);

    [[nodiscard]] qreal screenWidth() const;
    [[nodiscard]] qreal screenHeight() const;
    [[nodiscard]] qreal appHeight() const { return h(133); }
    [[nodiscard]] Q_INVOKABLE qreal h(qreal units) const { return units * screenHeight() / 100.0; }
    [[nodiscard]] Q_INVOKABLE qreal w(qreal units) const { return units * screenWidth() / 100.0; }

Q_SIGNALS:
    void screenChanged();

private:
    void follow(QScreen *screen);
    QPointer<QScreen> m_screen;
};
