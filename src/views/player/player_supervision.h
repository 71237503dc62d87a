#pragma once

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

// The rules that watch a stream, with no timer and no player of their own:
// the owner feeds a reading of the player once a second (tick) and the
// player's events as they come, and does what the answer asks (reload the
// stream). So every rule is tested from a table, in milliseconds.
//
// Once a second while the stream is not held (paused by the user, done):
// a healthy stream (playing, not waiting for data, with a duration or a
// moving position) clears the buffering count and shows playing; a waiting
// one counts a buffering second, and the 22nd in a row turns to error; an
// idle one asks for a reload, three times, and then turns to error. A held
// stream counts nothing, so a paused preview never uses up the retries. A
// refused address turns to error at once and stays there.
//
// The retries are given back only after the stream played steadily for
// SteadyTicks seconds: a stream that plays a moment after every reconnect
// and then stalls again ends on no-signal instead of spinning for ever.
// On no-signal the stream is tried again after pauses that grow (10 s, 30 s,
// then every 60 s) while the owner keeps ticking.
class VANTORO_EXPORT PlayerSupervision
{
public:
    static constexpr int MaxRetries = 3;
    static constexpr int MaxBufferTicks = 20;
    static constexpr int SteadyTicks = 10;
    static constexpr int RetryPauses[] = {10, 30, 60};

    // The counters the bars of one process share (the live screen's preview
    // and full window are one stream to the user).
    struct Counters {
        int retries = 0;     // reloads asked for since the stream was last steady
        int bufferTicks = 0; // consecutive seconds spent buffering
    };

    // What the player says at a tick.
    struct Reading {
        bool held = false;    // paused by the user or finished: nothing counts
        bool refused = false; // the address was refused (an HTTP error)
        bool playing = false;
        bool buffering = false;
        double duration = 0;
        double position = 0;
    };

    enum class Step { none, reload };

    // What the end of a file asks for.
    struct Ending {
        bool expireResume = false; // the film was seen: its resume point goes
        bool hold = false;         // stays on its last picture (pausedOrDone)
        bool next = false;         // an episode goes on to the next one
    };

    explicit PlayerSupervision(Counters *shared = nullptr);

    [[nodiscard]] Enums::PlayerStatus status() const { return m_status; }
    [[nodiscard]] const Counters &counters() const { return *m_counters; }

    // One second passed.
    Step tick(const Reading &reading);
    // The player began waiting for data (on no-signal this changes nothing).
    void bufferingStarted(bool held);
    // The player refused the address (no media address); refused(false)
    // when it was given another one.
    void refused(bool on = true);
    // The user skipped to another item (or the owner switched streams).
    void skipped();
    // Retry now (the no-signal view's button, Enter, a click on the channel
    // playing). An address that is no media address stays refused.
    Step retryNow();
    // Clears the shared counters and the growing pauses.
    void reset();
    // The file ended.
    [[nodiscard]] static Ending ended(Enums::ContentsType type, bool loop);
    // Whether a film at `position` of `duration` (seconds) counts as seen:
    // more than 5 and less than 30 whole seconds are left.
    [[nodiscard]] static bool filmSeen(double duration, double position);

    // Seconds until the next try on no-signal; -1: none planned.
    [[nodiscard]] int retryIn() const;

private:
    void bufferingTick();
    [[nodiscard]] bool retriesLater() const;

    Counters m_own;
    Counters *m_counters = &m_own;
    Enums::PlayerStatus m_status = Enums::PlayerStatus::none;
    double m_lastPosition = -1;
    int m_steady = 0;     // healthy seconds in a row
    int m_errorTicks = 0; // seconds on no-signal since the last try
    int m_pause = 0;      // index into RetryPauses
    bool m_held = false;
    bool m_refused = false;
};
