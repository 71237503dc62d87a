/*
 * Gives QML the fixed colours, corner radius and animation time of the shell. The values are
 * compiled in and the properties are CONSTANT, so bindings read them without a change signal. The
 * two button palettes share one value type and differ only in their hover and pressed backgrounds.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

// Colours of a window button (minimise, maximise, close) in each state.
struct VANTORO_EXPORT WindowButtonColors {
    Q_GADGET
    QML_VALUE_TYPE(windowButtonColors)
    Q_PROPERTY(QColor iconNormal MEMBER iconNormal CONSTANT)
    Q_PROPERTY(QColor mouseOver MEMBER mouseOver CONSTANT)
    Q_PROPERTY(QColor mouseDown MEMBER mouseDown CONSTANT)
    Q_PROPERTY(QColor iconMouseOver MEMBER iconMouseOver CONSTANT)
    Q_PROPERTY(QColor iconMouseDown MEMBER iconMouseDown CONSTANT)
public:
    // buttonColors() and closeButtonColors() fill these fields by position in a brace list, so
    // reordering them or inserting one would silently shift the colours. The struct has to stay an
    // aggregate, without constructors of its own, for that to compile.
    QColor iconNormal;
    QColor mouseOver;
    QColor mouseDown;
    QColor iconMouseOver;
    QColor iconMouseDown;
};

// Shared colours and shapes of the shell. QML: `AppTheme.closeButtonColors.mouseOver`.
class VANTORO_EXPORT AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(WindowButtonColors buttonColors READ buttonColors CONSTANT)
    Q_PROPERTY(WindowButtonColors closeButtonColors READ closeButtonColors CONSTANT)
    Q_PROPERTY(QColor scrollThumbColor READ scrollThumbColor CONSTANT)
    Q_PROPERTY(QColor textButtonHighlight READ textButtonHighlight CONSTANT)
    Q_PROPERTY(int textButtonRadius READ textButtonRadius CONSTANT)
    Q_PROPERTY(int themeAnimationMs READ themeAnimationMs CONSTANT)
public:
    using QObject::QObject;

    // White icons, blue-accent hover, blue pressed, white icon while pressed.
    [[nodiscard]] static WindowButtonColors buttonColors()
    {
        return {Qt::white, QColor(0x44, 0x8a, 0xff), QColor(0x21, 0x96, 0xf3), Qt::white, Qt::white};
    }
    // White icons, red-accent hover, red pressed.
    [[nodiscard]] static WindowButtonColors closeButtonColors()
    {
        // The last two entries keep the icon white on hover and while pressed.
        return {Qt::white, QColor(0xff, 0x52, 0x52), QColor(0xf4, 0x43, 0x36), Qt::white, Qt::white};
    }
    // The fourth argument is alpha from 0 to 255: 153 / 255 = 0.6.
    [[nodiscard]] static QColor scrollThumbColor() { return QColor(255, 255, 255, 153); }   // white 60 %
    [[nodiscard]] static QColor textButtonHighlight() { return QColor(255, 255, 255, 31); } // white 12 %
    [[nodiscard]] static int textButtonRadius() { return 12; }
    [[nodiscard]] static int themeAnimationMs() { return 200; }
};
