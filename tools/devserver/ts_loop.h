#pragma once

#include <QByteArray>
#include <QHash>

// An MPEG-TS clip played again and again as one endless stream whose clocks
// keep running: in the k-th pass every PCR, PTS and DTS is moved on by k clip
// lengths and the continuity counters carry on from the pass before, so a
// player sees one continuous broadcast.
class TsLoop
{
public:
    static constexpr qint64 PacketSize = 188;
    TsLoop() = default;
    // `clip` is cut to whole packets; `loopTicks` is the clip's length in 90 kHz ticks.
    TsLoop(QByteArray clip, qint64 loopTicks);

    [[nodiscard]] bool isValid() const { return m_clip.size() >= PacketSize; }
    [[nodiscard]] qint64 clipSize() const { return m_clip.size(); }
    [[nodiscard]] qint64 loopTicks() const { return m_ticks; }
    // Up to `max` bytes of the endless stream from `offset`.
    [[nodiscard]] QByteArray read(qint64 offset, qint64 max) const;

    // Where a broadcast that started at offset 0 is after `ms` milliseconds
    // at real-time rate, moved back to the last random-access point (a
    // keyframe) so a late joiner starts with a whole picture.
    [[nodiscard]] qint64 joinOffset(qint64 ms) const;

    // Moves every clock of whole packets `ts` on by `ticks` (90 kHz), in place.
    static void shiftClocks(QByteArray &ts, qint64 ticks);

private:
    QByteArray m_clip;
    qint64 m_ticks = 0;
    QHash<int, int> m_ccStep;
    QList<qint64>
        m_keyframes; // offsets in the clip of packets flagged as random-access points // per PID: how far its continuity counter moves in one pass
};
