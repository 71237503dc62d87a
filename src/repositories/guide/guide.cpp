/*
 * Builds and reads a programme guide as one block of bytes: a header, the channel, name and
 * programme records, then the texts. GuideWriter collects the records and stores each distinct
 * text once; its finish() copies the parts into a block and hands that to Guide::fromBytes(),
 * which also opens cached bytes. There map() checks the sizes and sets views into the block, which
 * the lookups then use. Both sides take their offsets from layout(), so the written and the
 * expected form agree.
 */
#include "guide.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr char kMagic[8] = {'V', 'N', 'T', 'G', 'U', 'I', 'D', 'E'};
// map() refuses every other number. A change to Header, Channel, Programme or the order of the
// parts needs a new one, or cache files in the old form would be read wrongly.
constexpr quint32 kVersion = 2;

struct Header {
    char magic[8];
    quint32 version;
    quint32 channelCount;
    quint32 nameCount;
    quint32 programmeCount;
    quint64 textBytes;
    qint64 readAt;
    qint64 programmesRead;
    quint64 reserved[2];
};
static_assert(sizeof(Header) == 64);

// A fast hash of a text for the text table (not for untrusted keys of a
// table an attacker could fill: a guide's texts only cost it its own time).
// Eight bytes at a time, multiply and fold.
quint32 textHash(QByteArrayView v)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
    // The length goes in first because the tail below is padded with zeros: without it, a text and
    // the same text plus a zero byte could hash alike.
    quint64 h = quint64(v.size()) * k;
    const char *p = v.data();
    qsizetype n = v.size();
    while (n >= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * k;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    quint64 w = 0;
    std::memcpy(&w, p, size_t(n));
    h = (h ^ w) * k;
    // The table picks a slot from the low bits, so the high half is folded into them.
    h ^= h >> 32;
    return quint32(h);
}

constexpr qsizetype align8(qsizetype n)
{
    return (n + 7) & ~qsizetype(7);
}

struct Layout {
    qsizetype channels, names, programmes, texts, total;
};

// Offsets of the parts within the block. One channel with one name and two programmes gives
// channels at 64, names at 64 + 24 = 88, programmes at 92 rounded up to 96, and texts at 96 + 2 *
// 48 = 192. Programmes hold 64-bit fields and need the rounding; texts need none, as their lengths
// are read with memcpy.
Layout layout(quint64 channels, quint64 names, quint64 programmes, quint64 textBytes)
{
    Layout l;
    l.channels = sizeof(Header);
    l.names = align8(l.channels + qsizetype(channels * sizeof(Guide::Channel)));
    l.programmes = align8(l.names + qsizetype(names * sizeof(Guide::TextRef)));
    l.texts = l.programmes + qsizetype(programmes * sizeof(Guide::Programme));
    l.total = l.texts + qsizetype(textBytes);
    return l;
}

} // namespace

bool Guide::isKept(QByteArrayView head)
{
    return head.startsWith(QByteArrayView(kMagic, sizeof kMagic));
}

GuidePtr Guide::fromBytes(QByteArray bytes)
{
    std::shared_ptr<Guide> guide(new Guide(std::move(bytes)));
    if (!guide->map())
        return nullptr;
    return guide;
}

// Checks the header and points the views into m_bytes without copying, so m_bytes must not change
// afterwards. On false the views may be partly set, and fromBytes() drops the guide.
bool Guide::map()
{
    if (m_bytes.size() < qsizetype(sizeof(Header)))
        return false;
    Header h;
    std::memcpy(&h, m_bytes.constData(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion)
        return false;
    // Sizes are checked before anything is pointed at: a cut or foreign file is refused.
    if (h.textBytes > quint64(m_bytes.size()) || h.channelCount > (1u << 26) || h.nameCount > (1u << 28)
        || h.programmeCount > (1u << 28))
        return false;
    const Layout l = layout(h.channelCount, h.nameCount, h.programmeCount, h.textBytes);
    // The total must match exactly, so trailing bytes are refused too. The text block holds at
    // least the four length bytes of the empty text at reference 0.
    if (l.total != m_bytes.size() || h.textBytes < 4)
        return false;
    const char *base = m_bytes.constData();
    m_channels = {reinterpret_cast<const Channel *>(base + l.channels), h.channelCount};
    m_names = {reinterpret_cast<const TextRef *>(base + l.names), h.nameCount};
    m_programmes = {reinterpret_cast<const Programme *>(base + l.programmes), h.programmeCount};
    m_texts = QByteArrayView(base + l.texts, qsizetype(h.textBytes));
    // names() and programmes() take subspans without a check of their own and rely on this one.
    // The sums are made in 64 bits, since two 32-bit values could wrap round and pass.
    for (const Channel &c : m_channels) {
        if (quint64(c.firstName) + c.nameCount > h.nameCount
            || quint64(c.firstProgramme) + c.programmeCount > h.programmeCount)
            return false;
    }
    return true;
}

qint64 Guide::readAt() const
{
    Header h;
    std::memcpy(&h, m_bytes.constData(), sizeof h);
    return h.readAt;
}

qint64 Guide::programmesRead() const
{
    Header h;
    std::memcpy(&h, m_bytes.constData(), sizeof h);
    return h.programmesRead;
}

QByteArrayView Guide::utf8(TextRef ref) const
{
    // A reference is checked against the block, so a damaged cache shows an
    // empty text rather than reading past it.
    if (qsizetype(ref) + 4 > m_texts.size())
        return {};
    // An entry is a 4-byte length followed by its bytes, packed without alignment, hence memcpy. A
    // 5-byte text at reference 4 has its bytes at 8 to 12, and the next entry starts at 13.
    quint32 length;
    std::memcpy(&length, m_texts.data() + ref, 4);
    if (qsizetype(ref) + 4 + qsizetype(length) > m_texts.size())
        return {};
    return m_texts.sliced(ref + 4, length);
}

QString Guide::text(TextRef ref) const
{
    const QByteArrayView v = utf8(ref);
    return v.isEmpty() ? QString() : QString::fromUtf8(v);
}

// Needs the channel's records ordered by stop time. With stops 100, 200 and 300, `now` = 200 gives
// index 2, because a programme is over at its stop second. The stored times are compared as they
// are, without a playlist channel's shift.
qsizetype Guide::programmeAt(const Channel &c, qint64 now) const
{
    const std::span<const Programme> list = programmes(c);
    // The first programme that has not ended yet.
    const auto it =
        std::upper_bound(list.begin(), list.end(), now, [](qint64 t, const Programme &p) { return t < p.stop; });
    return it == list.end() ? -1 : qsizetype(it - list.begin());
}

struct GuideWriter::State {
    std::vector<Guide::Channel> channels;
    std::vector<Guide::TextRef> names;
    std::vector<Guide::Programme> programmes;
    QByteArray texts;
    // Open addressing over the texts kept: slot = reference (0 = free).
    std::vector<Guide::TextRef> slots;
    // Runs parallel to `slots`: the full hash of the text in the same slot.
    std::vector<quint32> hashes;
    size_t used = 0;

    // Doubles the table, starting at 1024 slots. The size stays a power of two, so `hash & mask`
    // works as the remainder. Entries are placed again from their kept hashes, without reading the
    // texts.
    void grow()
    {
        std::vector<Guide::TextRef> oldSlots(std::max<size_t>(1024, slots.size() * 2));
        std::vector<quint32> oldHashes(oldSlots.size());
        oldSlots.swap(slots);
        oldHashes.swap(hashes);
        const size_t mask = slots.size() - 1;
        for (size_t i = 0; i < oldSlots.size(); ++i) {
            if (!oldSlots[i])
                continue;
            size_t at = oldHashes[i] & mask;
            while (slots[at])
                at = (at + 1) & mask;
            slots[at] = oldSlots[i];
            hashes[at] = oldHashes[i];
        }
    }
};

GuideWriter::GuideWriter() : d(std::make_unique<State>())
{
    d->texts.append(4, '\0'); // reference 0: the empty text
    d->grow();
}

GuideWriter::~GuideWriter() = default;

Guide::TextRef GuideWriter::addText(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return 0;
    // Keeps at least half of the slots free, so the probe below always ends at a free one: with
    // 1024 slots, the 513th text makes the table grow first. The mask must be taken after this.
    if ((d->used + 1) * 2 > d->slots.size())
        d->grow();
    const quint32 hash = textHash(utf8);
    const size_t mask = d->slots.size() - 1;
    size_t at = hash & mask;
    const quint32 length = quint32(utf8.size());
    while (const Guide::TextRef ref = d->slots[at]) {
        // The hash only spares most comparisons; length and bytes decide whether it is the same
        // text.
        if (d->hashes[at] == hash) {
            quint32 have;
            std::memcpy(&have, d->texts.constData() + ref, 4);
            if (have == length && std::memcmp(d->texts.constData() + ref + 4, utf8.data(), length) == 0)
                return ref;
        }
        at = (at + 1) & mask;
    }
    // The reference is the offset before the appends, where the length will stand.
    const Guide::TextRef ref = Guide::TextRef(d->texts.size());
    d->texts.append(reinterpret_cast<const char *>(&length), 4);
    d->texts.append(utf8.data(), utf8.size());
    d->slots[at] = ref;
    d->hashes[at] = hash;
    ++d->used;
    return ref;
}

// The references must come from this writer's addText(). The order of the programmes is not
// checked here, though Guide::programmeAt() depends on it.
void GuideWriter::addChannel(Guide::TextRef id, Guide::TextRef icon, std::span<const Guide::TextRef> names,
                             std::span<const Guide::Programme> programmes)
{
    Guide::Channel c;
    c.id = id;
    c.icon = icon;
    c.firstName = quint32(d->names.size());
    c.nameCount = quint32(names.size());
    c.firstProgramme = quint32(d->programmes.size());
    c.programmeCount = quint32(programmes.size());
    d->names.insert(d->names.end(), names.begin(), names.end());
    d->programmes.insert(d->programmes.end(), programmes.begin(), programmes.end());
    d->channels.push_back(c);
}

GuidePtr GuideWriter::finish(qint64 readAt, qint64 programmesRead)
{
    const Layout l = layout(d->channels.size(), d->names.size(), d->programmes.size(), quint64(d->texts.size()));
    // Zero-filled, so the alignment gaps between the parts have fixed contents in the cache file.
    QByteArray bytes(l.total, '\0');
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.channelCount = quint32(d->channels.size());
    h.nameCount = quint32(d->names.size());
    h.programmeCount = quint32(d->programmes.size());
    h.textBytes = quint64(d->texts.size());
    h.readAt = readAt;
    h.programmesRead = programmesRead;
    char *base = bytes.data();
    std::memcpy(base, &h, sizeof h);
    // An empty part may have no storage at all: memcpy is not to be given a null source.
    const auto copy = [base](qsizetype at, const void *from, size_t size) {
        if (size > 0)
            std::memcpy(base + at, from, size);
    };
    copy(l.channels, d->channels.data(), d->channels.size() * sizeof(Guide::Channel));
    copy(l.names, d->names.data(), d->names.size() * sizeof(Guide::TextRef));
    copy(l.programmes, d->programmes.data(), d->programmes.size() * sizeof(Guide::Programme));
    copy(l.texts, d->texts.constData(), size_t(d->texts.size()));
    d = std::make_unique<State>();
    // A new guide passes the same checks as a cached one, and the result is null if they fail.
    return Guide::fromBytes(std::move(bytes));
}
