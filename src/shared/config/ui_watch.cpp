/*
 * Measures stalls of the UI thread and prints them with the state of the catalogue and portal. Two
 * timers share the object: tick() updates the longest delay and report() prints it, together with
 * figures read from the root's ContentBloc and SelectionCoordinator. Both run on the UI thread, so
 * a blocked thread also holds back the report, and the delay appears in a later line.
 */
#include "ui_watch.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/my_app.h"

namespace {
constexpr int TICK_MS = 20;

// Depth-first search that returns the first match in child order. A hidden item ends the search of
// its whole branch, so an item on a hidden page is not found even if its name matches.
QQuickItem *visibleItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

// "page=NAME item.NAME=x,y,count,textLength ..." for the named items that are visible.
QByteArray screenText(const QStringList &names)
{
    QQuickWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if ((window = qobject_cast<QQuickWindow *>(w)))
            break;
    }
    if (!window)
        return " page=-";
    // Without an object named "navigator", a current item or a name on that item, the page is
    // printed as "-", which keeps the field present.
    QObject *navigator = window->findChild<QObject *>(QStringLiteral("navigator"));
    const auto *top = navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
    QByteArray out = " page=" + (top && !top->objectName().isEmpty() ? top->objectName().toUtf8() : QByteArray("-"));
    for (const QString &name : names) {
        QQuickItem *item = visibleItem(window->contentItem(), name);
        if (!item)
            continue;
        // A 200 by 100 item, unscaled, with its top left corner at 210,370 in the scene gives
        // 310,420.
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // property() returns an invalid QVariant for a name the item does not have; this tells "no
        // count" (-1) from an empty list (0).
        const QVariant count = item->property("count");
        const QVariant text = item->property("text");
        out += QStringLiteral(" item.%1=%2,%3,%4,%5")
                   .arg(name)
                   .arg(qRound(middle.x()))
                   .arg(qRound(middle.y()))
                   .arg(count.isValid() ? count.toInt() : -1)
                   .arg(text.isValid() ? text.toString().size() : -1)
                   .toUtf8();
    }
    return out;
}
} // namespace

UiWatch::UiWatch(MyApp &root, QObject *parent) : QObject(parent), m_root(root)
{
    m_clock.start();
    // "1" turns on the plain line without items. Any other value is a list of names, and empty
    // parts are dropped: "tile-live,,guideList" gives two.
    const QString asked = qEnvironmentVariable("VANTORO_UI_WATCH");
    if (asked != QLatin1String("1"))
        m_items = asked.split(u',', Qt::SkipEmptyParts);
    // A coarse timer may shift its timeouts by some percent, and that slack would be counted as
    // delay of the thread.
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &UiWatch::tick);
    connect(&m_report, &QTimer::timeout, this, &UiWatch::report);
    m_tick.start(TICK_MS);
    m_report.start(1000);
}

void UiWatch::startIfAsked(MyApp &root)
{
    // The watch becomes a child of the root, which deletes it.
    if (qEnvironmentVariableIsSet("VANTORO_UI_WATCH"))
        new UiWatch(root, &root);
}

void UiWatch::tick()
{
    const qint64 now = m_clock.elapsed();
    // The first tick has no predecessor and only sets m_last. With ticks at 1000 and 1058 ms the
    // delay is 58 - 20 = 38 ms. The maximum is not reset between reports, so it covers the whole
    // run.
    if (m_last > 0)
        m_longest = std::max(m_longest, now - m_last - TICK_MS);
    m_last = now;
}

void UiWatch::report()
{
    const ContentBloc *content = m_root.content();
    QStringList failed;
    for (const int kind : content->failedKinds())
        failed << QString::number(kind);
    // The byte array turns the null that valueToKey() gives for an unknown value into an empty
    // string, which "%s" can print.
    const QByteArray phase = QMetaEnum::fromType<ContentBloc::LoadPhase>().valueToKey(content->loadPhase());
    // The temporary strings behind these pointers live until the call ends. Failed kinds 1 and 3
    // print as "1+3".
    std::fprintf(stderr,
                 "vantoro-watch: stall_max_ms=%lld phase=%s saved=%d failed=%s portal=%d offline=%d channels=%lld "
                 "movies=%lld series=%lld%s\n",
                 static_cast<long long>(m_longest), phase.constData(), content->showingSaved() ? 1 : 0,
                 failed.isEmpty() ? "-" : qPrintable(failed.join(u'+')), int(m_root.selection()->portalState()),
                 m_root.selection()->current() && m_root.selection()->current()->offline ? 1 : 0,
                 static_cast<long long>(content->state().channels.size()),
                 static_cast<long long>(content->state().movies.size()),
                 static_cast<long long>(content->state().series.size()),
                 m_items.isEmpty() ? "" : screenText(m_items).constData());
    std::fflush(stderr);
}
