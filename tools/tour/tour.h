#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QPointF>
#include <QString>
#include <functional>

class QQuickItem;
class QQuickWindow;

// Drives the running application's window like a user: key presses, clicks,
// mouse moves delivered as input events, then waits until the
// step's screen is ready, writes a picture of the window and one line of
// tour.json ({"step", "ms", "rss_mb", "png"}).
class Tour
{
public:
    // `launched` runs since the application was started: the first step's
    // time counts from there.
    Tour(QQuickWindow *window, QString outDir, QElapsedTimer launched);
    // The application was started (again) with this window: the next step's
    // time counts from `launched`.
    void attach(QQuickWindow *window, QElapsedTimer launched);

    // Runs one step: `act` sends the input, `ready` says when the screen is
    // there (polled, up to `timeoutMs`). False, with error() set, on a time-out.
    bool step(const QString &name, const std::function<void()> &act, const std::function<bool()> &ready,
              int timeoutMs = 10000);
    [[nodiscard]] QString error() const { return m_error; }

    // Input.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    void ensureActive();
    void click(QQuickItem *item);
    void click(QPointF scenePoint);
    void hover(QQuickItem *item);

    // Lookups in the window's object tree by objectName.
    [[nodiscard]] QObject *object(const QString &name) const;
    [[nodiscard]] QQuickItem *item(const QString &name) const;
    [[nodiscard]] QQuickItem *focused() const;
    // True when the item with that objectName, or an item inside it, has the
    // keyboard focus.
    [[nodiscard]] bool focusWithin(const QString &name) const;
    // Presses Tab until `name` holds the focus (at most `limit` presses).
    bool tabTo(const QString &name, int limit = 80);

    static double rssMb();

private:
    QQuickWindow *m_window;
    QString m_outDir;
    QFile m_log;
    int m_index = 0;
    bool m_fromLaunch = true;
    QElapsedTimer m_launched;
    QString m_error;
};
