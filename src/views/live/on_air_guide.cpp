/*
 * Finds what is on air on a channel from its kept guide, and fetches the guide when nothing there
 * fits. onAir() answers at once from the kept list and queues the channel if needed; pump() starts
 * queued fetches up to the limit, and a finished fetch() stores its guide, signals the channel and
 * pumps again. A generation number ties fetches to the current lists.
 */
#include "on_air_guide.h"

#include <QPointer>
#include <algorithm>

#include "repositories/content/content_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/clock.h"
#include "views/live/live_models.h"

double OnAirGuide::OnAir::progress(qint64 now) const
{
    if (!isValid())
        return 0;
    // isValid() keeps the divisor above zero. From 1000 to 4600, a now of 1900 gives 900 / 3600 =
    // 0.25.
    return std::clamp(double(now - start) / double(stop - start), 0.0, 1.0);
}

OnAirGuide::OnAirGuide(const AppEnvironment &env, QObject *parent) : QObject(parent), m_env(env)
{
    m_timer.setInterval(REFRESH_MS);
    connect(&m_timer, &QTimer::timeout, this, &OnAirGuide::refreshDue);
    m_timer.start();
}

OnAirGuide::~OnAirGuide() = default;

void OnAirGuide::clear()
{
    ++m_generation; // answers on their way are for the lists that went
    m_kept.clear();
    m_queue.clear();
    // Fetches of an older generation return before their decrement, so the count restarts here.
    m_running = 0;
}

OnAirGuide::OnAir OnAirGuide::onAir(const ChannelPtr &channel)
{
    if (!channel || !m_env.isValid())
        return {};
    const qint64 now = Clock::nowSecs();
    Kept &kept = m_kept[channel->id];
    for (const ProgramPtr &p : std::as_const(kept.programs)) {
        const qint64 start = ProgramListModel::seconds(p->startTimestamp);
        const qint64 stop = ProgramListModel::seconds(p->stopTimestamp);
        if (start <= now && now < stop)
            return {UtilRepository::decodeBase64(p->title), start, stop};
    }
    // An askedAt of 0 means never asked; asked at 1000, a channel with nothing on air is asked
    // again from 1300.
    if (!kept.pending && (kept.askedAt == 0 || now - kept.askedAt >= RETRY_SECONDS)) {
        kept.pending = true;
        kept.askedAt = now;
        m_queue.push_back(channel);
        // Not inside the view's read of the row.
        QMetaObject::invokeMethod(this, &OnAirGuide::pump, Qt::QueuedConnection);
    }
    return {};
}

void OnAirGuide::pump()
{
    while (m_running < PARALLEL && !m_queue.empty()) {
        ChannelPtr channel = std::move(m_queue.front());
        m_queue.pop_front();
        // Counted before fetch() runs, since a fetch that ends at once counts down again.
        ++m_running;
        fetch(std::move(channel), m_generation);
    }
}

QCoro::Task<> OnAirGuide::fetch(ChannelPtr channel, quint64 generation)
{
    QPointer<OnAirGuide> self(this);
    const PlaylistContextPtr context = m_env.context();
    auto fetching = m_env.content->getPrograms(context, channel->id);
    GuideResult result = co_await std::move(fetching);
    // self is tested first: m_generation may be read only while the object lives.
    if (!self || generation != m_generation)
        co_return;
    --m_running;
    if (m_env.isCurrent(context)) {
        Kept &kept = m_kept[channel->id];
        kept.pending = false;
        kept.programs = result.found ? result.programs : QList<ProgramPtr>{};
        Q_EMIT channelChanged(channel->id);
    }
    pump();
}
