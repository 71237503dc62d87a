#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

class QQuickWindow;
class QQmlEngine;
class QJSEngine;

// The main window's controller: shows it when the root runs, keeps its
// minimum size, and receives every request to close it. A screen that wants to
// ask before leaving sets `refuseClose` and answers `closeRequested`; `closeNow()`
// then ends the application at once.
class VANTORO_EXPORT AppWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool refuseClose READ refuseClose WRITE setRefuseClose NOTIFY refuseCloseChanged)
public:
    static constexpr QSize MINIMUM_SIZE{1300, 800};
    static constexpr QSize PREFERRED_SIZE{1920, 1080};

    // No default argument: QML takes this controller from create(), not a
    // default-constructed one of its own.
    explicit AppWindow(QObject *parent);
    ~AppWindow() override;
    static AppWindow *instance();
    static AppWindow *create(QQmlEngine *, QJSEngine *);

    // The window's first geometry on a screen whose free area is `available`:
    // the preferred size clamped to the area (never below the minimum), centred.
    [[nodiscard]] static QRect initialGeometry(const QRect &available);

    // Takes charge of `window`: minimum size, close requests.
    void attach(QQuickWindow *window);
    // Sizes, centres and shows the window (the root is running).
    void showCentred();
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

    [[nodiscard]] bool refuseClose() const { return m_refuseClose; }
    void setRefuseClose(bool refuse);

    // Closes the window and ends the application through the event loop,
    // whatever refuseClose says. The one way the application quits (the exit
    // question's yes, the no-connection view's exit): work that must happen
    // before quitting belongs here.
    Q_INVOKABLE void closeNow();

Q_SIGNALS:
    void refuseCloseChanged();
    // The user or the system asked to close the window. When refuseClose is
    // set the window stays open.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepMinimum();

    QPointer<QQuickWindow> m_window;
    bool m_refuseClose = false;
    bool m_closing = false;
};
