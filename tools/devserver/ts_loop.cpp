/*
 * Presents a short MPEG-TS clip as an endless stream that can be read from any byte offset. The
 * constructor cuts the clip to whole packets and notes its keyframes and how far each PID's
 * continuity counter moves in one pass. Reads then derive each packet from its pass number, moving
 * clocks and counters on, so no position is kept between calls. A start time in milliseconds is
 * first turned into an offset at a keyframe.
 */
#include "ts_loop.h"

namespace {

// PCR base, PTS and DTS are 33-bit counts of a 90 kHz clock and wrap after about 26.5 hours; sums
// are masked with this.
constexpr quint64 Wrap33 = (quint64(1) << 33) - 1;

int pidOf(const uchar *p)
{
    return ((p[1] & 0x1F) << 8) | p[2];
}

bool hasPayload(const uchar *p)
{
    return (p[3] & 0x10) != 0;
}

// The 33 bits lie in five bytes as groups of 3, 15 and 15, each followed by a marker bit that has
// to be left out.
quint64 readStamp(const uchar *s)
{
    return (quint64(s[0] & 0x0E) << 29) | (quint64(s[1]) << 22) | (quint64(s[2] & 0xFE) << 14) | (quint64(s[3]) << 7)
           | (quint64(s[4]) >> 1);
}

void writeStamp(uchar *s, quint64 v)
{
    // Keeps the four prefix bits and the marker bit of the first byte; the other marker bits are
    // set again below.
    s[0] = uchar((s[0] & 0xF1) | ((v >> 29) & 0x0E));
    s[1] = uchar(v >> 22);
    s[2] = uchar(((v >> 14) & 0xFE) | 1);
    s[3] = uchar(v >> 7);
    s[4] = uchar(((v << 1) & 0xFE) | 1);
}

void shiftPacket(uchar *p, quint64 ticks)
{
    if (p[0] != 0x47)
        return;
    int payload = 4;
    if (p[3] & 0x20) { // adaptation field
        const int length = p[4];
        // A PCR needs the flag byte and six more bytes, hence a length of at least 7.
        if (length > 0 && length <= 183 && (p[5] & 0x10) && length >= 7) {
            uchar *pcr = p + 6;
            quint64 base = (quint64(pcr[0]) << 25) | (quint64(pcr[1]) << 17) | (quint64(pcr[2]) << 9)
                           | (quint64(pcr[3]) << 1) | (quint64(pcr[4]) >> 7);
            base = (base + ticks) & Wrap33;
            pcr[0] = uchar(base >> 25);
            pcr[1] = uchar(base >> 17);
            pcr[2] = uchar(base >> 9);
            pcr[3] = uchar(base >> 1);
            // Only the top bit belongs to the base; the rest holds reserved bits and the start of
            // the extension, which stay as they are.
            pcr[4] = uchar((pcr[4] & 0x7F) | ((base & 1) << 7));
        }
        payload = 5 + length;
    }
    // A PES header starts in this packet: move its PTS and DTS.
    if (!(p[1] & 0x40) || !hasPayload(p) || payload + 14 > int(TsLoop::PacketSize))
        return;
    uchar *pes = p + payload;
    if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
        return;
    // 2 means a PTS alone, 3 a PTS followed by a DTS.
    const int flags = pes[7] >> 6;
    if (flags & 2)
        writeStamp(pes + 9, (readStamp(pes + 9) + ticks) & Wrap33);
    if (flags == 3 && payload + 19 <= int(TsLoop::PacketSize))
        writeStamp(pes + 14, (readStamp(pes + 14) + ticks) & Wrap33);
}

} // namespace

TsLoop::TsLoop(QByteArray clip, qint64 loopTicks) : m_clip(std::move(clip)), m_ticks(loopTicks)
{
    m_clip.truncate(m_clip.size() / PacketSize * PacketSize);
    QHash<int, int> first, last;
    for (qint64 at = 0; at < m_clip.size(); at += PacketSize) {
        const auto *p = reinterpret_cast<const uchar *>(m_clip.constData() + at);
        if ((p[3] & 0x20) && p[4] > 0 && (p[5] & 0x40))
            m_keyframes << at;
        if (!hasPayload(p))
            continue;
        const int pid = pidOf(p);
        if (!first.contains(pid))
            first.insert(pid, p[3] & 0x0F);
        last.insert(pid, p[3] & 0x0F);
    }
    // With a first counter of 3 and a last of 9 the step is 7, so the next pass starts at 10,
    // right after 9.
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        m_ccStep.insert(it.key(), (last.value(it.key()) + 1 - it.value() + 16) % 16);
}

QByteArray TsLoop::read(qint64 offset, qint64 max) const
{
    if (!isValid() || offset < 0 || max <= 0)
        return {};
    const qint64 size = m_clip.size();
    QByteArray out;
    out.reserve(max);
    qint64 at = offset;
    while (out.size() < max) {
        const qint64 pass = at / size;
        const qint64 packetStart = (at % size) / PacketSize * PacketSize;
        QByteArray packet = m_clip.mid(packetStart, PacketSize);
        auto *p = reinterpret_cast<uchar *>(packet.data());
        if (pass > 0) {
            shiftPacket(p, quint64(pass * m_ticks));
            if (hasPayload(p)) {
                const int step = m_ccStep.value(pidOf(p));
                p[3] = uchar((p[3] & 0xF0) | (((p[3] & 0x0F) + pass * step) % 16));
            }
        }
        // Reads may start inside a packet: offset 200 lies in the packet at 188, so 12 bytes are
        // skipped. The packet is patched whole before it is cut.
        const qint64 skip = at % size - packetStart;
        const qint64 take = std::min<qint64>(PacketSize - skip, max - out.size());
        out.append(packet.constData() + skip, take);
        at += take;
    }
    return out;
}

void TsLoop::shiftClocks(QByteArray &ts, qint64 ticks)
{
    if (ticks == 0)
        return;
    // Negative ticks work too, because the unsigned sum wraps and is then masked to 33 bits.
    for (qint64 at = 0; at + PacketSize <= ts.size(); at += PacketSize)
        shiftPacket(reinterpret_cast<uchar *>(ts.data() + at), quint64(ticks));
}

qint64 TsLoop::joinOffset(qint64 ms) const
{
    if (!isValid() || m_ticks <= 0 || ms <= 0)
        return 0;
    const qint64 size = m_clip.size();
    // There are 90 ticks in a millisecond. With a loop of 900,000 ticks, 25,000 ms is 2.5 clips:
    // pass 2, halfway in.
    const qint64 position = qint64(double(ms) * 90.0 / double(m_ticks) * double(size));
    const qint64 pass = position / size, within = position % size;
    qint64 start = 0;
    // The keyframes are in ascending order from the constructor's scan, so the last one not past
    // the position wins; without one the pass starts at its first byte.
    for (qint64 k : m_keyframes) {
        if (k > within)
            break;
        start = k;
    }
    return pass * size + start;
}
