#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QCoroTask>
#include <deque>

#include "models/channel_model.h"
#include "models/program_model.h"
#include "shared/utils/vantoro_export.h"
#include "shared/config/app_environment.h"

// The programme on air on each channel row, for the rows a list shows: a
// row asks when it is drawn, the channel's guide (the same one the live
// screen's guide panel reads, XMLTV included) is fetched once, a few at a
// time, and kept; the programme on air is picked from it at each ask, on the
// app's Clock. A timer tells the rows to ask again, so titles and progress
// move on without a request while the kept guide lasts.
class VANTORO_EXPORT OnAirGuide : public QObject
{
    Q_OBJECT
public:
    static constexpr int REFRESH_MS = 30'000;
    // Fetches at the same time.
    static constexpr int PARALLEL = 4;
    // A channel whose kept guide has nothing on air is asked again after this long.
    static constexpr qint64 RETRY_SECONDS = 300;

    struct OnAir {
        QString title; // plain text
        qint64 start = 0;
        qint64 stop = 0;
        [[nodiscard]] bool isValid() const { return stop > start; }
        // 0 to 1 at `now`.
        [[nodiscard]] double progress(qint64 now) const;
    };

    explicit OnAirGuide(const AppEnvironment &env, QObject *parent = nullptr);
    ~OnAirGuide() override;

    // The programme on air on `channel` now; invalid while its guide is on
    // its way or when it has none. The first ask starts the fetch.
    [[nodiscard]] OnAir onAir(const ChannelPtr &channel);
    // Forgets every kept guide (another playlist or catalogue).
    void clear();
    void setRefreshInterval(int ms) { m_timer.setInterval(ms); }
    [[nodiscard]] int refreshInterval() const { return m_timer.interval(); }

Q_SIGNALS:
    // The guide of `channelId` arrived.
    void channelChanged(const QString &channelId);
    // Time to ask again for every row shown.
    void refreshDue();

private:
    struct Kept {
        QList<ProgramPtr> programs;
        qint64 askedAt = 0;
        bool pending = false;
    };
    void pump();
    QCoro::Task<> fetch(ChannelPtr channel, quint64 generation);

    AppEnvironment m_env;
    QHash<QString, Kept> m_kept;
    std::deque<ChannelPtr> m_queue;
    int m_running = 0;
    quint64 m_generation = 0;
    QTimer m_timer;
};
