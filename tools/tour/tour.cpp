/*
 * Sends keys, text and mouse events to a window through QTest and measures how long the
 * application takes to answer. Everything meets in step(): its action runs, the input methods
 * stamp the time of the latest event on the step's clock, and the condition is polled while events
 * are processed. A step that gets ready leaves a numbered picture and a line in the log, and one
 * that does not leaves a picture and an error text. Lookups search the tree anew on each call, so
 * a returned pointer is good only while its page lives.
 */
#include "tour.h"
#include "tour_steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <utility>

Tour::Tour(QQuickWindow *window, QString outDir, QElapsedTimer launched)
    : m_window(window), m_outDir(std::move(outDir)), m_launched(launched)
{
    // The directory comes first, because opening the log does not create it.
    QDir().mkpath(m_outDir);
    m_log.setFileName(QDir(m_outDir).filePath(QStringLiteral("tour.json")));
    m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void Tour::attach(QQuickWindow *window, QElapsedTimer launched)
{
    // The log and the picture numbers go on across a restart; only the window and the launch clock
    // change.
    m_window = window;
    m_launched = launched;
    m_fromLaunch = true;
}

double Tour::rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   204800 kB" becomes "204800 kB" after the cut and trim, then 204800 / 1024 =
        // 200 MB. Where /proc does not exist the result is 0.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

bool Tour::step(const QString &name, const std::function<void()> &act, const std::function<bool()> &ready,
                int timeoutMs, int settleMs)
{
    m_step.start();
    // -1 stands for no input yet; the time then counts from the start of the action.
    m_inputMs = -1;
    if (act)
        act();
    // Cleared whether or not the step succeeds, so only one step after a start is timed from the
    // launch.
    const bool fromLaunch = std::exchange(m_fromLaunch, false);
    const qint64 inputMs = m_inputMs < 0 ? 0 : m_inputMs;
    qint64 readyMs = -1, launchedMs = -1;
    while (true) {
        if (ready()) {
            readyMs = m_step.elapsed();
            launchedMs = m_launched.isValid() ? m_launched.elapsed() : -1;
            break;
        }
        // With the last input at 1500 ms and a limit of 10000, the step gives up after 11500 ms on
        // its clock. The condition is asked before the limit, so it gets at least one try.
        if (m_step.elapsed() - inputMs > timeoutMs) {
            m_window->grabWindow().save(QDir(m_outDir).filePath(QStringLiteral("failed-%1.png").arg(name)));
            QQuickItem *f = focused();
            m_error = QStringLiteral("step %1 failed: not ready after %2 ms (keyboard focus on %3 \"%4\")")
                          .arg(name)
                          .arg(timeoutMs)
                          .arg(f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("nothing"),
                               f ? f->objectName() : QString());
            return false;
        }
        // Short turns, so that the moment readiness comes is seen within a few milliseconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QTest::qWait(2);
    }
    // Input at 400 ms and readiness at 650 give 250. The first step after a start takes the launch
    // clock's value instead, if that clock is running.
    const qint64 readyFor = fromLaunch && launchedMs >= 0 ? launchedMs : readyMs - inputMs;
    if (qEnvironmentVariableIsSet("VANTORO_TOUR_DEBUG"))
        std::fprintf(stderr, "%s: focus %s\n", qPrintable(name), focused() ? qPrintable(focused()->objectName()) : "-");
    // Let animations and pictures that are still loading settle for the shot.
    QTest::qWait(settleMs);
    // The number is padded to two digits, so that files sort in the order of the steps: the
    // seventh step "settings" gives 07-settings.png.
    const QString png = QStringLiteral("%1-%2.png").arg(++m_index, 2, 10, QLatin1Char('0')).arg(name);
    const QImage shot = m_window->grabWindow();
    if (shot.isNull() || !shot.save(QDir(m_outDir).filePath(png))) {
        m_error = QStringLiteral("step %1 failed: the window picture could not be written").arg(name);
        return false;
    }
    // Memory is kept to one decimal: 203.47 becomes 2035 tenths and is written as 203.5.
    const QJsonObject line{{QStringLiteral("step"), name},
                           {QStringLiteral("ready_ms"), readyFor},
                           {QStringLiteral("rss_mb"), qRound(rssMb() * 10) / 10.0},
                           {QStringLiteral("png"), png}};
    m_log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    // Flushed after each line, so finished steps stay on disk if the run ends early.
    m_log.flush();
    return true;
}

// Marked as the input goes out: QTest delivers it at once, and what the app
// does on it belongs to the wait.
void Tour::inputSent()
{
    // Input sent before the first step has no clock to be measured on. A stamp left between two
    // steps is dropped when the next one starts.
    if (m_step.isValid())
        m_inputMs = m_step.elapsed();
}

// Keys reach the window a person is typing into: a window that lost the
// activation meanwhile (a short-lived pop-up window under a bare X server)
// gets it back first, and with it its focused item.
void Tour::ensureActive()
{
    if (m_window->isActive())
        return;
    m_window->requestActivate();
    // Waits 2 seconds at most and goes on either way; lost keys then show up as the step's
    // time-out.
    QTest::qWaitForWindowActive(m_window, 2000);
}

void Tour::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Activation comes before the stamp, so waiting for the window is not counted as the
    // application's time.
    ensureActive();
    inputSent();
    QTest::keyClick(m_window, Qt::Key(key), modifiers);
}

void Tour::type(const QString &text)
{
    ensureActive();
    for (const QChar c : text) {
        // Stamped for each character, so the time runs from the last one. The text has to be
        // Latin-1, as each character is sent as a single byte.
        inputSent();
        QTest::keyClick(m_window, c.toLatin1());
    }
}

void Tour::click(QQuickItem *item)
{
    // A null item is ignored, which lets steps pass a lookup straight in. An item of 200 by 40 at
    // (100, 50) is clicked at (200, 70).
    if (item)
        click(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Tour::click(QPointF scenePoint)
{
    // The pointer moves there first, so hover handling sees it before the press.
    QTest::mouseMove(m_window, scenePoint.toPoint());
    inputSent();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
}

void Tour::hover(QQuickItem *item)
{
    if (item)
        moveMouse(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Tour::moveMouse(QPointF scenePoint)
{
    inputSent();
    QTest::mouseMove(m_window, scenePoint.toPoint());
}

bool Tour::clickRow(QQuickItem *view, int row)
{
    if (!view)
        return false;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 3)); // ListView.Contain
    QQuickItem *cell = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            // Reset on each poll, because the view makes and destroys its cells while it scrolls.
            cell = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, row));
            if (!cell || !cell->isVisible() || cell->width() <= 0 || cell->height() <= 0)
                return false;
            // The cell's centre inside the view's visible area.
            const QPointF centre = cell->mapToItem(view, QPointF(cell->width() / 2, cell->height() / 2));
            return view->contains(centre);
        },
        2000);
    if (!shown)
        return false;
    // The cell comes from the poll that just succeeded, with no event loop turn in between that
    // could remove it.
    click(cell);
    return true;
}

QObject *Tour::object(const QString &name) const
{
    // Searches QObject children, which also reaches objects that are not visual items.
    return m_window->findChild<QObject *>(name);
}

namespace {
// Walks the visual tree: items made by views and repeaters are not QObject
// children of the page.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Depth first, and the first match wins. Hidden items are found as well, so callers that need
    // a visible one check for it.
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

QQuickItem *Tour::item(const QString &name) const
{
    return findItem(m_window->contentItem(), name);
}

QQuickItem *Tour::focused() const
{
    return m_window->activeFocusItem();
}

bool Tour::focusWithin(const QString &name) const
{
    for (QQuickItem *i = focused(); i; i = i->parentItem()) {
        if (i->objectName() == name)
            return true;
    }
    return false;
}

bool Tour::tabTo(const QString &name, int limit)
{
    // The focus is checked before each press, so nothing is sent when it is already there.
    for (int i = 0; i < limit && !focusWithin(name); ++i) {
        key(Qt::Key_Tab);
        QTest::qWait(5);
        if (qEnvironmentVariableIsSet("VANTORO_TOUR_DEBUG"))
            std::fprintf(stderr, "tab: focus %s\n", focused() ? qPrintable(focused()->objectName()) : "-");
    }
    return focusWithin(name);
}

bool prop(QObject *o, const char *name)
{
    // A null object reads as false, so conditions can pass in the result of a failed lookup.
    return o && o->property(name).toBool();
}
