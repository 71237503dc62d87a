#include "player_supervision.h"

#include <algorithm>
#include <cmath>
#include <iterator>

PlayerSupervision::PlayerSupervision(Counters *shared) : m_counters(shared ? shared : &m_own) {}

void PlayerSupervision::reset()
{
    *m_counters = {};
    m_errorTicks = m_pause = 0;
    m_steady = 0;
}

void PlayerSupervision::bufferingTick()
{
    m_steady = 0;
    if (m_counters->bufferTicks <= MaxBufferTicks) {
        ++m_counters->bufferTicks;
        m_status = Enums::PlayerStatus::buffering;
    } else {
        m_status = Enums::PlayerStatus::error;
    }
}

PlayerSupervision::Step PlayerSupervision::tick(const Reading &r)
{
    Step step = Step::none;
    m_held = r.held;
    m_refused = r.refused;
    if (r.refused) {
        m_status = Enums::PlayerStatus::error;
    } else if (!r.held) {
        const bool moving = m_lastPosition >= 0 && std::abs(r.position - m_lastPosition) > 0.01;
        m_lastPosition = r.position;
        if (r.playing) {
            // A live stream has no duration: a position that moves is as good.
            if (!r.buffering && (r.duration > 0.1 || moving)) {
                m_counters->bufferTicks = 0;
                if (++m_steady >= SteadyTicks)
                    reset();
                m_status = Enums::PlayerStatus::playing;
            } else {
                bufferingTick();
            }
        } else if (r.buffering) {
            bufferingTick();
        } else if (m_status != Enums::PlayerStatus::error) {
            m_steady = 0;
            if (m_counters->retries >= MaxRetries) {
                m_status = Enums::PlayerStatus::error;
            } else {
                m_counters->bufferTicks = 0;
                ++m_counters->retries;
                step = Step::reload;
            }
        }
    } else {
        m_lastPosition = -1;
    }
    // No-signal is not the end: the stream is tried again after a pause that
    // grows, and plays as soon as it is back.
    if (step == Step::none && retriesLater() && ++m_errorTicks >= RetryPauses[m_pause]) {
        m_pause = std::min<int>(m_pause + 1, int(std::size(RetryPauses)) - 1);
        step = retryNow();
    }
    return step;
}

void PlayerSupervision::bufferingStarted(bool held)
{
    // No-signal stays until a tick sees the stream back or a retry starts.
    if (!held && m_status != Enums::PlayerStatus::error)
        m_status = Enums::PlayerStatus::buffering;
}

void PlayerSupervision::refused(bool on)
{
    m_refused = on;
    if (on)
        m_status = Enums::PlayerStatus::error;
}

void PlayerSupervision::skipped()
{
    m_status = Enums::PlayerStatus::buffering;
    m_lastPosition = -1;
    reset();
}

PlayerSupervision::Step PlayerSupervision::retryNow()
{
    if (m_refused)
        return Step::none;
    // The growing pause stays where it is: only steady playback clears it.
    m_errorTicks = 0;
    m_steady = 0;
    *m_counters = {};
    m_lastPosition = -1;
    m_status = Enums::PlayerStatus::buffering;
    return Step::reload;
}

bool PlayerSupervision::retriesLater() const
{
    // A refused address stays refused; a paused or finished player waits.
    return m_status == Enums::PlayerStatus::error && !m_refused && !m_held;
}

int PlayerSupervision::retryIn() const
{
    return retriesLater() ? std::max(0, RetryPauses[m_pause] - m_errorTicks) : -1;
}

PlayerSupervision::Ending PlayerSupervision::ended(Enums::ContentsType type, bool loop)
{
    Ending e;
    if (type == Enums::ContentsType::channel)
        return e;
    e.expireResume = type == Enums::ContentsType::movie;
    e.next = type == Enums::ContentsType::episod && !loop;
    e.hold = !e.next;
    return e;
}

bool PlayerSupervision::filmSeen(double duration, double position)
{
    const qint64 d = qint64(duration), p = qint64(position);
    return d >= 1 && p >= 1 && d - p > 5 && d - p < 30;
}
