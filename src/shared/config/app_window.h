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
// ask before leaving sets `refuseClose` and answers `closeRequested`; the
// answer "yes" calls `closeNow()`.
//
// Closing loses nothing: before the window goes, `aboutToClose` lets what is
// playing write its resume point, the store's started writes reach their
// files, and then the application quits through its event loop.
class VANTORO_EXPORT AppWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool refuseClose READ refuseClose WRITE setRefuseClose NOTIFY refuseCloseChanged)
public:
    static constexpr QSize MINIMUM_SIZE{1300, 800};
    static constexpr QSize PREFERRED_SIZE{1920, 1080};

    // No default constructor: Qt 6.4 would build a second, unattached
    // controller for QML from one instead of calling create().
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

    // Closes the window and ends the application, whatever refuseClose says:
    // aboutToClose, the store's writes finished, the window closed, then the
    // event loop quits.
    Q_INVOKABLE void closeNow();

Q_SIGNALS:
    void refuseCloseChanged();
    // The user or the system asked to close the window. When refuseClose is
    // set the window stays open.
    void closeRequested();
    // The window is about to close for good: save what must outlive the
    // run, synchronously (the event loop may not run again).
    void aboutToClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepMinimum();
    void prepareClose();

    QPointer<QQuickWindow> m_window;
    bool m_refuseClose = false;
    bool m_closing = false;
};
