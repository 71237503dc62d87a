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
// tour.json ({"step", "ready_ms", "rss_mb", "png"}).
//
// ready_ms runs from the step's input to the first moment its ready condition
// held: from the moment the last key, click, typed character or mouse move the
// step sent went out
// (the set-up before it is not counted), from the start of its action when it
// sent none (a direct call), and from the application's start for the first
// step after a start. The pause that lets pictures settle for the shot comes
// after and is not counted.
class Tour
{
public:
    // `launched` runs since the application was started: the first step's
    // time counts from there.
    Tour(QQuickWindow *window, QString outDir, QElapsedTimer launched);
    // The application was started (again) with this window: the next step's
    // time counts from `launched`.
    void attach(QQuickWindow *window, QElapsedTimer launched);

    // Runs one step: `act` sets up and sends the input, `ready` says when the
    // screen is there (polled, up to `timeoutMs` after the input), then the
    // window gets `settleMs` for animations and pictures before its shot.
    // False, with error() set, on a time-out.
    bool step(const QString &name, const std::function<void()> &act, const std::function<bool()> &ready,
              int timeoutMs = 10000, int settleMs = 250);
    [[nodiscard]] QString error() const { return m_error; }

    // Input.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    void ensureActive();
    void click(QQuickItem *item);
    void click(QPointF scenePoint);
    void hover(QQuickItem *item);
    void moveMouse(QPointF scenePoint);
    // The step's input is a direct call made now (a page pushed, a setting
    // changed): its ready time counts from here. key(), type(), click() and
    // the mouse moves mark themselves.
    void inputSent();
    // Clicks the centre of row `row` of a ListView or GridView, brought into sight first.
    bool clickRow(QQuickItem *view, int row);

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
    QElapsedTimer m_step;  // runs while a step runs
    qint64 m_inputMs = -1; // when the step's latest input went, on m_step
    QString m_error;
};
