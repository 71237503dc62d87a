#include "ui_watch.h"

#include <QMetaEnum>
#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/my_app.h"

namespace {
constexpr int TICK_MS = 20;
}

UiWatch::UiWatch(MyApp &root, QObject *parent) : QObject(parent), m_root(root)
{
    m_clock.start();
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &UiWatch::tick);
    connect(&m_report, &QTimer::timeout, this, &UiWatch::report);
    m_tick.start(TICK_MS);
    m_report.start(1000);
}

void UiWatch::startIfAsked(MyApp &root)
{
    if (qEnvironmentVariableIsSet("VANTORO_UI_WATCH"))
        new UiWatch(root, &root);
}

void UiWatch::tick()
{
    const qint64 now = m_clock.elapsed();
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
    const QByteArray phase = QMetaEnum::fromType<ContentBloc::LoadPhase>().valueToKey(content->loadPhase());
    std::fprintf(stderr,
                 "vantoro-watch: stall_max_ms=%lld phase=%s saved=%d failed=%s portal=%d offline=%d channels=%lld "
                 "movies=%lld series=%lld\n",
                 static_cast<long long>(m_longest), phase.constData(), content->showingSaved() ? 1 : 0,
                 failed.isEmpty() ? "-" : qPrintable(failed.join(u'+')), int(m_root.selection()->portalState()),
                 m_root.selection()->current() && m_root.selection()->current()->offline ? 1 : 0,
                 static_cast<long long>(content->state().channels.size()),
                 static_cast<long long>(content->state().movies.size()),
                 static_cast<long long>(content->state().series.size()));
    std::fflush(stderr);
}
