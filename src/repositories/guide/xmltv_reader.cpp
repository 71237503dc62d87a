/*
 * Turns the bytes of an XMLTV guide, plain or packed with gzip or xz, into a guide while they are
 * still arriving. feed() gathers six bytes to tell the format, then queues the source; packed
 * bytes pass through a decoder thread, and a reader thread runs the tokenizer over the XML pieces.
 * The queues are bounded, so a slow stage holds back the one before it. Parser keeps a stack of
 * open elements and carries a token cut by a piece border into the next piece. finish() ends the
 * stages in order, joins the threads and then builds the guide, so results and stats are settled
 * after it.
 */
#include "xmltv_reader.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <lzma.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

#include "shared/platform/thread_priority.h"

namespace {

// 256 KiB, so the 4 MiB queue below holds about 16 full pieces.
constexpr qsizetype kPieceSize = 256 << 10;  // decompressed bytes per piece
constexpr qsizetype kQueuedBytes = 4 << 20;  // decompressed bytes waiting for the tokenizer at most
constexpr qsizetype kQueuedInput = 64 << 20; // source bytes waiting for decompression at most
constexpr qsizetype kLongestToken = 16 << 20; // a tag or text longer than this is dropped
// The lowest value marks a missing time, because 0 and negative numbers are real times (1970 and
// before).
constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

// ---- a bounded queue of pieces between two threads ----
class PieceQueue
{
public:
    explicit PieceQueue(qsizetype capacity) : m_capacity(capacity) {}

    void push(QByteArray piece)
    {
        std::unique_lock lock(m_mutex);
        // The pushing thread waits here while the queue is full, which is what holds a fast stage
        // back. A caller that must not wait asks hasRoom() first.
        m_space.wait(lock, [&] { return roomLocked(); });
        m_bytes += piece.size();
        m_queue.push_back(std::move(piece));
        m_ready.notify_one();
    }
    void close()
    {
        std::lock_guard lock(m_mutex);
        // Pieces still queued are handed out before pop() returns false, so closing loses nothing
        // that was pushed earlier.
        m_closed = true;
        m_ready.notify_all();
    }
    // False once closed and empty.
    bool pop(QByteArray *piece)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_queue.empty() || m_closed; });
        if (m_queue.empty())
            return false;
        // Taken before the piece leaves, as it cannot be told afterwards. The callback can come
        // while there is still no room: with 5 MiB queued against a limit of 4 MiB, removing 256
        // KiB leaves the queue full, and the next pop calls again.
        const bool wasFull = !roomLocked();
        *piece = std::move(m_queue.front());
        m_queue.pop_front();
        m_bytes -= piece->size();
        m_space.notify_one();
        // Under the lock, so the callback cannot be called once it was cleared.
        if (wasFull && m_onRoom)
            m_onRoom();
        return true;
    }
    // True when a push would not wait.
    bool hasRoom()
    {
        std::lock_guard lock(m_mutex);
        return roomLocked();
    }
    // Called (on the consuming thread, briefly) when a full queue gets room.
    void setRoomCallback(std::function<void()> onRoom)
    {
        // The callback later runs with this mutex held, and the mutex is not recursive. It must
        // therefore pass the news on to another thread and not call hasRoom() or push() on the
        // same queue itself.
        std::lock_guard lock(m_mutex);
        m_onRoom = std::move(onRoom);
    }
    // Pieces handed back for reuse: their pages are touched already.
    void recycle(QByteArray piece)
    {
        std::lock_guard lock(m_mutex);
        // At most 8 buffers wait for reuse, 2 MiB for full pieces; a further one is simply freed.
        if (m_spare.size() < 8)
            m_spare.push_back(std::move(piece));
    }
    QByteArray spare()
    {
        std::lock_guard lock(m_mutex);
        if (m_spare.empty())
            return {};
        QByteArray b = std::move(m_spare.back());
        m_spare.pop_back();
        return b;
    }

private:
    // Looks at what is queued and not at the size of the new piece. The total can thus pass the
    // limit by one piece, and a piece larger than the whole limit still gets in and does not wait
    // forever.
    bool roomLocked() const { return m_bytes < m_capacity || m_queue.empty(); }

    std::mutex m_mutex;
    std::function<void()> m_onRoom;
    std::condition_variable m_ready, m_space;
    std::deque<QByteArray> m_queue;
    std::vector<QByteArray> m_spare;
    qsizetype m_bytes = 0;
    const qsizetype m_capacity;
    bool m_closed = false;
};

// ---- small byte helpers ----
inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes that end a tag or attribute name: blanks, '>', '/', '='.
constexpr auto kNameEnd = [] {
    // A table built at compile time, so the name scan costs one lookup per byte and not seven
    // comparisons.
    std::array<bool, 256> t{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '>', '/', '='})
        t[c] = true;
    return t;
}();

inline const char *nameEnd(const char *p, const char *e)
{
    // The cast matters: bytes of UTF-8 text above 0x7F can be negative as plain char and would
    // index before the table.
    while (p < e && !kNameEnd[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

// An empty range gives null. The check also keeps a p beyond e from turning into a huge length for
// memchr.
inline const char *findByte(const char *p, const char *e, char c)
{
    return p < e ? static_cast<const char *>(std::memchr(p, c, size_t(e - p))) : nullptr;
}

// The first place of a short needle in [p, e).
const char *findSeq(const char *p, const char *e, const char *needle, size_t n)
{
    while (p + n <= e) {
        // The search stops n - 1 bytes early, so the comparison below cannot read past e.
        p = findByte(p, e - n + 1, needle[0]);
        if (!p)
            return nullptr;
        if (std::memcmp(p, needle, n) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

// Writes one code point as one to four bytes: U+00E9 becomes C3 A9 (0xE9 >> 6 is 3, the low six
// bits are 0x29). Zero, surrogates and values above 0x10FFFF become the replacement character
// U+FFFD.
void appendUtf8(std::string &out, quint32 cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// Appends character data with its references resolved and its line ends
// made "\n" (as an XML reader gives them). An unknown reference stays as typed.
void appendText(std::string &out, const char *p, const char *e)
{
    while (p < e) {
        // Plain stretches are copied in one go up to the next '&' or carriage return, whichever
        // comes first. The '\r' search ends at the '&', so that text is not scanned beyond what is
        // used in this round.
        const char *amp = findByte(p, e, '&');
        const char *cr = findByte(p, amp ? amp : e, '\r');
        const char *stop = cr ? cr : (amp ? amp : e);
        out.append(p, size_t(stop - p));
        p = stop;
        if (p == e)
            return;
        if (*p == '\r') {
            out.push_back('\n');
            ++p;
            if (p < e && *p == '\n')
                ++p;
            continue;
        }
        // A reference: "&name;" or "&#N;" or "&#xH;".
        const char *semi = findByte(p + 1, std::min(e, p + 12), ';');
        // The ';' must be within the 11 bytes after the '&'. In "AT&T" none is found, so the '&'
        // is copied as it stands and reading goes on behind it.
        if (!semi) {
            out.push_back('&');
            ++p;
            continue;
        }
        const std::string_view name(p + 1, size_t(semi - p - 1));
        bool known = true;
        if (name == "amp")
            out.push_back('&');
        else if (name == "lt")
            out.push_back('<');
        else if (name == "gt")
            out.push_back('>');
        else if (name == "quot")
            out.push_back('"');
        else if (name == "apos")
            out.push_back('\'');
        else if (name.size() >= 2 && name[0] == '#') {
            quint32 cp = 0;
            const bool hex = name[1] == 'x' || name[1] == 'X';
            size_t i = hex ? 2 : 1;
            // "&#x;" has no digits after its prefix and is not a reference; it stays as typed.
            known = i < name.size();
            for (; known && i < name.size(); ++i) {
                const char c = name[i];
                int v;
                if (c >= '0' && c <= '9')
                    v = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    v = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    v = c - 'A' + 10;
                else {
                    known = false;
                    break;
                }
                cp = cp * (hex ? 16 : 10) + quint32(v);
                // Held just above the valid range, so that further digits cannot overflow 32 bits
                // and wrap to a valid character: 0x110000 * 16 + 15 still fits. appendUtf8() then
                // writes U+FFFD.
                if (cp > 0x10FFFF)
                    cp = 0x110000;
            }
            if (known)
                appendUtf8(out, cp);
        } else {
            known = false;
        }
        if (!known) {
            out.append(p, size_t(semi + 1 - p));
        }
        p = semi + 1;
    }
}

// The result points into s and is valid until s changes; callers store or copy it before they
// reuse the buffer.
QByteArrayView trimmed(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return QByteArrayView(s.data() + b, qsizetype(e - b));
}

// Returns -1 when one of the n bytes is not a digit. The caller makes sure that n bytes are there.
int digits(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // The year is counted from March, which puts the leap day at its end, so the day-of-year
    // formula needs no leap case. January and February belong to the year before.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. For that date y is 1969,
    // era 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + qint64(doe) - 719468;
}

enum class Element : quint8 {
    Other,
    Tv,
    Channel,
    Programme,
    DisplayName,
    Title,
    SubTitle,
    Desc,
    Category,
    EpisodeNum,
    Icon,
};

// The length picks the candidates first, so a name is compared with two words at most. The match
// is case-sensitive, as XML names are.
Element classify(std::string_view name)
{
    switch (name.size()) {
    case 2: return name == "tv" ? Element::Tv : Element::Other;
    case 4:
        if (name == "desc")
            return Element::Desc;
        return name == "icon" ? Element::Icon : Element::Other;
    case 5: return name == "title" ? Element::Title : Element::Other;
    case 7: return name == "channel" ? Element::Channel : Element::Other;
    case 8: return name == "category" ? Element::Category : Element::Other;
    case 9:
        if (name == "programme")
            return Element::Programme;
        return name == "sub-title" ? Element::SubTitle : Element::Other;
    case 11: return name == "episode-num" ? Element::EpisodeNum : Element::Other;
    case 12: return name == "display-name" ? Element::DisplayName : Element::Other;
    default: return Element::Other;
    }
}

// Points into the bytes of the tag being read, with references such as "&amp;" still unresolved.
// It is good during onStart() alone; what has to last is copied or given to the writer.
struct Attribute {
    std::string_view name;
    const char *value = nullptr;
    const char *valueEnd = nullptr;
};

// ---- the tokenizer and the guide it builds ----
class Parser
{
public:
    explicit Parser(qint64 keepFrom) : m_keepFrom(keepFrom) {}

    void feed(const char *data, qsizetype n);
    void finish();
    GuidePtr build(qint64 readAt);

    // Counts each programme element that is started, including those dropped later. The reader
    // thread writes these public fields, so they are final once that thread has been joined.
    qint64 programmes = 0;
    qint64 skipped = 0;
    bool truncated = false;
    bool sawRoot = false;

private:
    // One programme while its element is open. A text reference of 0 means "not set yet", which is
    // how the first title, description or icon is told from later ones.
    struct Pending {
        qint64 start = kNoTime;
        qint64 stop = kNoTime;
        quint32 channel = 0;
        Guide::TextRef title = 0, subTitle = 0, description = 0, categories = 0, episode = 0, icon = 0;
    };
    struct BuildChannel {
        Guide::TextRef id = 0;
        Guide::TextRef icon = 0;
        std::vector<Guide::TextRef> names;
    };
    enum class Field : quint8 { None, DisplayName, Title, SubTitle, Desc, Category, EpisodeNum };

    qsizetype run(const char *b, const char *e, bool last);
    // Returns the end of the tag (after '>'), or null when more bytes are needed.
    const char *startTag(const char *p, const char *e, bool last);
    void onStart(Element kind, std::string_view name, const Attribute *attrs, int count, bool empty);
    void onEnd(std::string_view name);
    void closeTop();
    // Takes text lying directly in the open field. In "<title>A <b>x</b></title>" the "x" is one
    // level deeper and is left out.
    void text(const char *b, const char *e)
    {
        if (m_field != Field::None && depth() == m_fieldDepth)
            appendText(m_text, b, e);
    }
    // Same place rule as text(), but the bytes go in unchanged: in CDATA an '&' is an ordinary
    // character.
    void cdata(const char *b, const char *e)
    {
        if (m_field != Field::None && depth() == m_fieldDepth)
            m_text.append(b, size_t(e - b));
    }
    int depth() const { return m_depth; }
    quint32 channelIndex(const char *b, const char *e);
    void beginProgramme(const Attribute *attrs, int count);
    void endProgramme();
    void endChannel();
    void closeTo(int depth);
    void endField();

    const qint64 m_keepFrom;
    GuideWriter m_writer;
    std::vector<BuildChannel> m_channels;
    // Maps a channel's id, references resolved, to its index in m_channels. Programmes hold that
    // index, so entries of m_channels must not be moved or removed before build().
    QHash<QByteArray, quint32> m_channelIds;
    QByteArray m_lastChannelRaw;
    quint32 m_lastChannel = 0;
    std::vector<std::pair<quint32, Pending>> m_programmes;

    // The open elements: names reused slot by slot.
    std::vector<std::string> m_names;
    std::vector<Element> m_kinds;
    int m_depth = 0;

    // Depth of the element's parent, taken before it is pushed. A programme inside the root has 1
    // here, its children start at level 2, and the text of its title is read at depth 3
    // (m_fieldDepth).
    int m_channelDepth = -1;   // depth of the open channel element (-1: none)
    int m_programmeDepth = -1; // depth of the open programme element
    bool m_programmeBad = false;
    Pending m_pending;
    std::string m_categories;
    QByteArray m_episodeSystem;
    bool m_episodeOnScreen = false;
    // Episode number made from "xmltv_ns", kept apart so that an "onscreen" one wins wherever it
    // stands in the programme.
    Guide::TextRef m_episodeNs = 0;
    BuildChannel m_channel;
    QByteArray m_channelId;

    Field m_field = Field::None;
    int m_fieldDepth = -1; // depth inside the field element
    std::string m_text;
    std::string m_scratch;

    QByteArray m_carry; // an unfinished token from the previous piece
    bool m_started = false;
};

// Runs the tokens of [b, e); returns how many bytes were used. What is left
// is the start of a token whose end is not in the bytes yet.
qsizetype Parser::run(const char *b, const char *e, bool last)
{
    const char *p = b;
    if (!m_started) {
        // A byte-order mark is not part of the text.
        if (e - p < 3 && !last)
            return 0;
        if (e - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
            p += 3;
        m_started = true;
    }
    while (p < e) {
        if (*p != '<') {
            const char *lt = findByte(p, e, '<');
            // Without a '<' the text may go on in the next piece. It is held back whole, so that a
            // reference or a "\r\n" pair is not resolved in halves.
            if (!lt) {
                if (!last)
                    return p - b;
                text(p, e);
                return e - b;
            }
            text(p, lt);
            p = lt;
            continue;
        }
        // Here and below, a token without its end is returned as unused, to be tried again with
        // more bytes. On the last run it is counted as used, which drops it.
        if (e - p < 2)
            return last ? e - b : p - b;
        const char c = p[1];
        if (c == '/') {
            const char *gt = findByte(p + 2, e, '>');
            if (!gt)
                return last ? e - b : p - b;
            const char *ne = gt;
            while (ne > p + 2 && isSpace(ne[-1]))
                --ne;
            onEnd(std::string_view(p + 2, size_t(ne - p - 2)));
            p = gt + 1;
        } else if (c == '!') {
            // Nine bytes are needed to tell "<![CDATA[" from a comment or a declaration, so a
            // shorter rest waits for more.
            if (e - p < 9 && !last)
                return p - b;
            if (e - p >= 4 && std::memcmp(p, "<!--", 4) == 0) {
                const char *end = findSeq(p + 4, e, "-->", 3);
                if (!end)
                    return last ? e - b : p - b;
                p = end + 3;
            } else if (e - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
                const char *end = findSeq(p + 9, e, "]]>", 3);
                if (!end)
                    return last ? e - b : p - b;
                cdata(p + 9, end);
                p = end + 3;
            } else {
                // A declaration (DOCTYPE), with its internal subset and quoted parts.
                const char *q = p + 2;
                // A '>' ends the declaration only outside quotes and brackets. In "<!DOCTYPE tv
                // [<!ELEMENT tv ANY>]>" the first '>' is inside the brackets and the second one
                // ends it.
                int brackets = 0;
                char quote = 0;
                for (; q < e; ++q) {
                    const char ch = *q;
                    if (quote) {
                        if (ch == quote)
                            quote = 0;
                    } else if (ch == '"' || ch == '\'') {
                        quote = ch;
                    } else if (ch == '[') {
                        ++brackets;
                    } else if (ch == ']') {
                        --brackets;
                    } else if (ch == '>' && brackets <= 0) {
                        break;
                    }
                }
                if (q >= e)
                    return last ? e - b : p - b;
                p = q + 1;
            }
        } else if (c == '?') {
            const char *end = findSeq(p + 2, e, "?>", 2);
            if (!end)
                return last ? e - b : p - b;
            p = end + 2;
        } else {
            const char *end = startTag(p, e, last);
            if (!end)
                return p - b;
            p = end;
        }
    }
    return p - b;
}

// Reports the element once its closing '>' was found. Up to then nothing in the parser has
// changed, so a tag cut by the end of the bytes can be read again from its '<' without a double
// effect.
const char *Parser::startTag(const char *p, const char *e, bool last)
{
    const char *q = p + 1;
    const char *nameStop = nameEnd(q, e);
    if (nameStop >= e)
        return last ? e : nullptr;
    const std::string_view name(q, size_t(nameStop - q));
    // Attributes beyond the sixteenth are still scanned, to find the end of the tag, but not
    // handed on.
    Attribute attrs[16];
    int count = 0;
    bool bad = false;
    q = nameStop;
    for (;;) {
        while (q < e && isSpace(*q))
            ++q;
        if (q >= e)
            return last ? e : nullptr;
        if (*q == '>') {
            if (!bad)
                onStart(classify(name), name, attrs, count, false);
            return q + 1;
        }
        if (*q == '/') {
            if (q + 1 >= e)
                return last ? e : nullptr;
            if (q[1] == '>') {
                if (!bad)
                    onStart(classify(name), name, attrs, count, true);
                return q + 2;
            }
            // A '/' that is not part of "/>" spoils the tag: scanning goes on to its end, but
            // onStart() is not called for it.
            bad = true;
            ++q;
            continue;
        }
        const char *an = q;
        q = nameEnd(q, e);
        const char *ae = q;
        while (q < e && isSpace(*q))
            ++q;
        if (q >= e)
            return last ? e : nullptr;
        if (*q != '=') {
            // An attribute without a value: not XML. The element is skipped.
            bad = true;
            if (q == an)
                ++q;
            continue;
        }
        ++q;
        while (q < e && isSpace(*q))
            ++q;
        if (q >= e)
            return last ? e : nullptr;
        const char quote = *q;
        if (quote != '"' && quote != '\'') {
            bad = true;
            continue;
        }
        // Searching for the same quote character lets a value hold '>', '/' or the other kind of
        // quote without ending the tag.
        const char *ve = findByte(q + 1, e, quote);
        if (!ve)
            return last ? e : nullptr;
        if (count < 16)
            attrs[count++] = Attribute{std::string_view(an, size_t(ae - an)), q + 1, ve};
        q = ve + 1;
    }
}

quint32 Parser::channelIndex(const char *b, const char *e)
{
    const QByteArrayView raw(b, e - b);
    // Programmes of one channel often follow each other with the same raw id. Comparing the bytes
    // before resolving them saves the copy and the hash lookup for such a run.
    if (!m_channels.empty() && raw == m_lastChannelRaw)
        return m_lastChannel;
    m_scratch.clear();
    appendText(m_scratch, b, e);
    const QByteArray id(m_scratch.data(), qsizetype(m_scratch.size()));
    auto it = m_channelIds.constFind(id);
    quint32 index;
    if (it != m_channelIds.constEnd()) {
        index = *it;
    } else {
        // A programme of a channel not declared (yet): the channel is made now.
        index = quint32(m_channels.size());
        BuildChannel c;
        c.id = m_writer.addText(id);
        m_channels.push_back(std::move(c));
        m_channelIds.insert(id, index);
    }
    m_lastChannelRaw = raw.toByteArray();
    m_lastChannel = index;
    return index;
}

void Parser::beginProgramme(const Attribute *attrs, int count)
{
    ++programmes;
    m_pending = Pending();
    m_programmeBad = false;
    m_categories.clear();
    m_episodeOnScreen = false;
    m_episodeNs = 0;
    bool haveChannel = false;
    for (int i = 0; i < count; ++i) {
        const Attribute &a = attrs[i];
        if (a.name == "start" || a.name == "stop") {
            // A value that cannot be read gives no time. How much that costs depends on which of
            // the two attributes it was.
            const std::optional<qint64> t = XmltvReader::parseTime(QByteArrayView(a.value, a.valueEnd - a.value));
            if (!t) {
                // A bad start costs the programme; a bad stop is taken as missing.
                if (a.name == "start")
                    m_programmeBad = true;
                continue;
            }
            (a.name == "start" ? m_pending.start : m_pending.stop) = *t;
        } else if (a.name == "channel") {
            m_pending.channel = channelIndex(a.value, a.valueEnd);
            haveChannel = true;
        }
    }
    // Without a channel or a start the programme has no place in the guide. It is still read to
    // its end, so that the element stack stays right, and endProgramme() then drops it.
    if (!haveChannel || m_pending.start == kNoTime)
        m_programmeBad = true;
}

void Parser::endProgramme()
{
    m_programmeDepth = -1;
    if (m_programmeBad) {
        ++skipped;
        return;
    }
    // A missing stop passes this test, because its end is known only when build() sees the
    // programmes that follow.
    if (m_pending.stop != kNoTime && m_pending.stop < m_keepFrom)
        return; // before the window
    if (!m_categories.empty())
        m_pending.categories = m_writer.addText(QByteArrayView(m_categories.data(), qsizetype(m_categories.size())));
    // The "onscreen" number was stored directly in m_pending; the one made from "xmltv_ns" fills
    // in when there was none.
    if (!m_pending.episode)
        m_pending.episode = m_episodeNs;
    m_programmes.emplace_back(m_pending.channel, m_pending);
}

void Parser::endField()
{
    // A view into m_text, so it has to be used before the next field clears that buffer.
    const QByteArrayView value = trimmed(m_text);
    switch (m_field) {
    case Field::DisplayName:
        if (!value.isEmpty())
            m_channel.names.push_back(m_writer.addText(value));
        break;
    case Field::Title:
        // Guides may repeat a title in several languages; the first one that was set stays.
        if (!m_pending.title)
            m_pending.title = m_writer.addText(value);
        break;
    case Field::SubTitle:
        if (!m_pending.subTitle)
            m_pending.subTitle = m_writer.addText(value);
        break;
    case Field::Desc:
        if (!m_pending.description)
            m_pending.description = m_writer.addText(value);
        break;
    case Field::Category:
        if (!value.isEmpty()) {
            // Several categories become one text: "News" and "Sport" give "News, Sport".
            if (!m_categories.empty())
                m_categories.append(", ");
            m_categories.append(value.data(), size_t(value.size()));
        }
        break;
    case Field::EpisodeNum:
        if (m_episodeSystem == "onscreen") {
            if (!m_episodeOnScreen && !value.isEmpty()) {
                m_pending.episode = m_writer.addText(value);
                m_episodeOnScreen = true;
            }
        } else if (m_episodeSystem == "xmltv_ns" && !m_episodeNs) {
            // "season.episode.part", counted from 0, each maybe "n/total".
            const QByteArray v = value.toByteArray();
            const QList<QByteArray> parts = v.split('.');
            auto number = [&](int i) {
                if (i >= parts.size())
                    return -1;
                bool ok = false;
                const int n = parts[i].split('/').first().trimmed().toInt(&ok);
                return ok ? n : -1;
            };
            // "1.4.0/1" gives season 1 and episode 4, made into "S02E05"; the third part is not
            // used. An empty or unreadable part gives -1 and is left out, so ".4." becomes "E05"
            // and ".." makes nothing.
            const int season = number(0), episode = number(1);
            QByteArray made;
            if (season >= 0)
                made += 'S' + QByteArray::number(season + 1).rightJustified(2, '0');
            if (episode >= 0)
                made += 'E' + QByteArray::number(episode + 1).rightJustified(2, '0');
            if (!made.isEmpty())
                m_episodeNs = m_writer.addText(made);
        }
        break;
    case Field::None: break;
    }
    m_field = Field::None;
}

void Parser::onStart(Element kind, std::string_view name, const Attribute *attrs, int count, bool empty)
{
    const int level = m_depth; // the new element's parent depth
    if (level == 0)
        sawRoot = sawRoot || kind == Element::Tv; // an HTML page or a JSON error is no guide
    if (kind == Element::Programme) {
        // An open programme or channel before this one was never closed: the
        // programme is dropped (with its open elements), the channel kept.
        if (m_programmeDepth >= 0) {
            m_programmeBad = true;
            closeTo(m_programmeDepth);
        }
        if (m_channelDepth >= 0)
            closeTo(m_channelDepth);
        beginProgramme(attrs, count);
        if (empty) {
            endProgramme();
            return;
        }
        // Set after beginProgramme() and before the push below. An empty "<programme/>" has
        // already left through endProgramme(), as no end tag will come for it.
        m_programmeDepth = m_depth;
    } else if (kind == Element::Channel && m_programmeDepth < 0) {
        if (m_channelDepth >= 0)
            closeTo(m_channelDepth);
        m_channel = BuildChannel();
        m_channelId.clear();
        for (int i = 0; i < count; ++i) {
            if (attrs[i].name == "id") {
                m_scratch.clear();
                appendText(m_scratch, attrs[i].value, attrs[i].valueEnd);
                m_channelId = trimmed(m_scratch).toByteArray();
            }
        }
        if (empty) {
            endChannel();
            return;
        }
        m_channelDepth = m_depth;
    } else if (m_programmeDepth >= 0 && level == m_programmeDepth + 1) {
        Field field = Field::None;
        switch (kind) {
        case Element::Title: field = Field::Title; break;
        case Element::SubTitle: field = Field::SubTitle; break;
        case Element::Desc: field = Field::Desc; break;
        case Element::Category: field = Field::Category; break;
        case Element::EpisodeNum:
            field = Field::EpisodeNum;
            m_episodeSystem.clear();
            for (int i = 0; i < count; ++i) {
                if (attrs[i].name == "system")
                    m_episodeSystem = QByteArray(attrs[i].value, attrs[i].valueEnd - attrs[i].value);
            }
            break;
        case Element::Icon:
            for (int i = 0; i < count; ++i) {
                if (attrs[i].name == "src" && !m_pending.icon) {
                    m_scratch.clear();
                    appendText(m_scratch, attrs[i].value, attrs[i].valueEnd);
                    m_pending.icon = m_writer.addText(trimmed(m_scratch));
                }
            }
            break;
        default: break;
        }
        // An empty element opens no field: it is not pushed, so no closing would ever end the
        // field.
        if (field != Field::None && !empty) {
            m_field = field;
            m_fieldDepth = level + 1;
            m_text.clear();
        }
    } else if (m_channelDepth >= 0 && level == m_channelDepth + 1) {
        if (kind == Element::DisplayName && !empty) {
            m_field = Field::DisplayName;
            m_fieldDepth = level + 1;
            m_text.clear();
        } else if (kind == Element::Icon) {
            for (int i = 0; i < count; ++i) {
                if (attrs[i].name == "src" && !m_channel.icon) {
                    m_scratch.clear();
                    appendText(m_scratch, attrs[i].value, attrs[i].valueEnd);
                    m_channel.icon = m_writer.addText(trimmed(m_scratch));
                }
            }
        }
    }
    // Markup inside a text field is left out: the field's own text is what counts.
    if (empty)
        return;
    // Unknown elements are pushed too, because their end tags have to find a partner. The vectors
    // only grow, so deep and shallow elements reuse the strings already allocated.
    ++m_depth;
    if (m_names.size() < size_t(m_depth)) {
        m_names.resize(size_t(m_depth));
        m_kinds.resize(size_t(m_depth));
    }
    // The name is copied because the view points into the piece, which may be gone by the time the
    // end tag comes.
    m_names[size_t(m_depth - 1)].assign(name);
    m_kinds[size_t(m_depth - 1)] = kind;
}

// Closes the innermost open element.
void Parser::closeTop()
{
    if (m_depth <= 0)
        return;
    const int closing = m_depth; // depth inside the element being closed
    // The field is finished before the depth goes down, while the programme or channel it belongs
    // to is still open to take the value.
    if (m_field != Field::None && closing == m_fieldDepth)
        endField();
    --m_depth;
    // The depth is back at the parent's, so the element just closed is the programme or channel
    // itself and not one of its children.
    if (m_programmeDepth >= 0 && m_depth == m_programmeDepth)
        endProgramme();
    else if (m_channelDepth >= 0 && m_depth == m_channelDepth)
        endChannel();
}

void Parser::closeTo(int depth)
{
    while (m_depth > depth)
        closeTop();
}

void Parser::endChannel()
{
    m_channelDepth = -1;
    // A channel without an id cannot be matched by a programme and is not kept.
    if (m_channelId.isEmpty())
        return;
    const auto it = m_channelIds.constFind(m_channelId);
    if (it == m_channelIds.constEnd()) {
        m_channel.id = m_writer.addText(m_channelId);
        m_channelIds.insert(m_channelId, quint32(m_channels.size()));
        m_channels.push_back(std::move(m_channel));
        return;
    }
    // Declared after its programmes, or twice: the first names and icon stay.
    BuildChannel &known = m_channels[*it];
    // The entry may have been made by channelIndex() with nothing but an id; the declaration fills
    // in what it lacks.
    if (known.names.empty())
        known.names = std::move(m_channel.names);
    if (!known.icon)
        known.icon = m_channel.icon;
}

void Parser::onEnd(std::string_view name)
{
    if (m_depth <= 0)
        return;
    if (m_names[size_t(m_depth - 1)] != name) {
        // Looks for the innermost open element of that name. With tv, programme and title open,
        // "</programme>" is found at index 1: closeTo(2) closes the title, then closeTop() the
        // programme, which is marked bad and dropped.
        int at = m_depth - 1;
        while (at >= 0 && m_names[size_t(at)] != name)
            --at;
        if (m_programmeDepth >= 0)
            m_programmeBad = true; // an element inside the programme was left open, or closed twice
        if (at < 0)
            return; // a stray end tag
        closeTo(at + 1);
    }
    closeTop();
}

void Parser::feed(const char *data, qsizetype n)
{
    const char *p = data;
    const char *const e = data + n;
    // An unfinished token is completed in m_carry, from a little of the new
    // piece at a time; the rest of the piece is read in place.
    while (!m_carry.isEmpty() && p < e) {
        const qsizetype old = m_carry.size();
        // At least 4096 bytes, or as many as are already carried if the piece has them. Doubling
        // this way means a long token is rescanned a few times and not once for every 4096 bytes.
        const qsizetype take = std::min<qsizetype>(qMax<qsizetype>(4096, old), e - p);
        m_carry.append(p, take);
        const qsizetype used = run(m_carry.constData(), m_carry.constData() + m_carry.size(), false);
        // With 10 bytes carried and 4096 added, a run that used 2010 has taken 2000 bytes of the
        // new piece. p moves on by that much, and the copied rest is thrown away and read in
        // place.
        if (used >= old) {
            // The carried token is done; what follows it is still in the piece.
            p += used - old;
            m_carry.clear();
            break;
        }
        m_carry.remove(0, used);
        p += take;
        if (m_carry.size() > kLongestToken) {
            // Not a guide's text or tag (a file without markup): it is not
            // kept whole; what it was part of is dropped.
            m_carry.clear();
            if (m_programmeDepth >= 0)
                m_programmeBad = true;
            m_field = Field::None;
        }
    }
    if (p >= e)
        return;
    // The carry is empty here: the loop above ends with bytes left only after clearing it. The
    // appended rest is therefore the start of exactly one unfinished token.
    const qsizetype used = run(p, e, false);
    m_carry.append(p + used, e - p - used);
}

void Parser::finish()
{
    if (!m_carry.isEmpty()) {
        run(m_carry.constData(), m_carry.constData() + m_carry.size(), true);
        m_carry.clear();
    }
    if (m_depth > 0) {
        // Cut short: what was complete stays, the open programme goes.
        truncated = true;
        if (m_programmeDepth >= 0)
            m_programmeBad = true;
        // Closing the stack runs the usual end handling. A channel that was open is kept with the
        // names read so far, while the open programme, marked bad, is counted as skipped.
        closeTo(0);
    }
}

GuidePtr Parser::build(qint64 readAt)
{
    // Null tells the caller that the bytes were not a guide. A guide with a root but no programmes
    // is still built.
    if (!sawRoot)
        return nullptr;
    // Programmes grouped by channel (a stable counting sort keeps the file's
    // order inside each channel), then put in time order where the file was not.
    std::vector<quint32> firsts(m_channels.size() + 1, 0);
    // Counted one place to the right, so the running sum gives first positions. Counts of 2, 0 and
    // 3 give firsts of 0, 2, 2, 5: channel c owns the range from firsts[c] up to firsts[c + 1].
    for (const auto &[channel, p] : m_programmes)
        ++firsts[channel + 1];
    for (size_t i = 1; i < firsts.size(); ++i)
        firsts[i] += firsts[i - 1];
    std::vector<Guide::Programme> grouped(m_programmes.size());
    {
        // A moving copy of the first positions. firsts itself has to stay unchanged, as the loop
        // over the channels reads the ranges from it.
        std::vector<quint32> next(firsts.begin(), firsts.end() - 1);
        for (const auto &[channel, p] : m_programmes) {
            Guide::Programme &g = grouped[next[channel]++];
            g.start = p.start;
            g.stop = p.stop;
            g.title = p.title;
            g.subTitle = p.subTitle;
            g.description = p.description;
            g.categories = p.categories;
            g.episode = p.episode;
            g.icon = p.icon;
        }
    }
    m_programmes = {};
    std::vector<Guide::Programme> kept;
    for (size_t c = 0; c < m_channels.size(); ++c) {
        const auto begin = grouped.begin() + firsts[c], end = grouped.begin() + firsts[c + 1];
        const auto byStart = [](const Guide::Programme &a, const Guide::Programme &b) { return a.start < b.start; };
        // Most work is saved when the file was already in order. Stability matters: of two
        // programmes with the same start, the one listed first must stay first for the duplicate
        // rule below.
        if (!std::is_sorted(begin, end, byStart))
            std::stable_sort(begin, end, byStart);
        kept.clear();
        for (auto it = begin; it != end; ++it) {
            Guide::Programme p = *it;
            // Without a stop, a programme ends where the next one starts.
            if (p.stop == kNoTime) {
                // Entries with the same start are passed over, or the programme would have no
                // length. With starts 100, 100 and 200, the first one without a stop ends at 200.
                auto next = it + 1;
                while (next != end && next->start == p.start)
                    ++next;
                if (next == end)
                    continue; // the last one, without an end: nothing to show
                p.stop = next->start;
            }
            // The window is tested again because a stop taken from the next programme was not
            // known in endProgramme(). A programme that ends at or before its start is dropped
            // too.
            if (p.stop <= p.start || p.stop < m_keepFrom)
                continue;
            // Two programmes at one time: the first listed stays.
            if (!kept.empty() && kept.back().start == p.start)
                continue;
            kept.push_back(p);
        }
        const BuildChannel &ch = m_channels[c];
        m_writer.addChannel(ch.id, ch.icon, ch.names, kept);
    }
    // The count passed on is that of the programme elements seen, not of those kept.
    return m_writer.finish(readAt, programmes);
}

} // namespace

// Reads times such as "20240101120000 +0100" into seconds since 1970 in UTC, or gives nothing if
// the text does not fit. Missing hours, minutes or seconds count as 0, and a time without a zone
// is taken as UTC.
std::optional<qint64> XmltvReader::parseTime(QByteArrayView text)
{
    const char *p = text.data();
    const char *e = p + text.size();
    while (p < e && isSpace(*p))
        ++p;
    const char *d = p;
    while (p < e && *p >= '0' && *p <= '9')
        ++p;
    const qsizetype n = p - d;
    // YYYYMMDD, then hh, mm, ss as far as they go.
    if (n < 8 || n > 14 || (n % 2) != 0)
        return std::nullopt;
    const int year = digits(d, 4), month = digits(d + 4, 2), day = digits(d + 6, 2);
    const int hour = n >= 10 ? digits(d + 8, 2) : 0;
    const int minute = n >= 12 ? digits(d + 10, 2) : 0;
    const int second = n >= 14 ? digits(d + 12, 2) : 0;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    qint64 offset = 0;
    while (p < e && isSpace(*p))
        ++p;
    if (p < e) {
        if (*p == '+' || *p == '-') {
            const bool minus = *p == '-';
            ++p;
            const char *o = p;
            int oh = -1, om = 0;
            // The four-digit form is tried first; in "+01:00" it fails on the ':' and the next one
            // matches. The two-digit form comes last, because it would also accept the start of
            // the longer ones and leave digits over.
            if (e - o >= 4 && digits(o, 4) >= 0) { // +HHMM
                oh = digits(o, 2);
                om = digits(o + 2, 2);
                p = o + 4;
            } else if (e - o >= 5 && o[2] == ':' && digits(o, 2) >= 0 && digits(o + 3, 2) >= 0) { // +HH:MM
                oh = digits(o, 2);
                om = digits(o + 3, 2);
                p = o + 5;
            } else if (e - o >= 2 && digits(o, 2) >= 0) { // +HH
                oh = digits(o, 2);
                p = o + 2;
            }
            if (oh < 0 || oh > 14 || om > 59)
                return std::nullopt;
            // The sign covers hours and minutes together: "-0530" is -19800 seconds, not -5 hours
            // plus 30 minutes.
            offset = (qint64(oh) * 3600 + om * 60) * (minus ? -1 : 1);
        } else {
            const QByteArrayView zone(p, e - p);
            const qsizetype len = std::min<qsizetype>(zone.size(), 3);
            const QByteArrayView word = zone.first(len);
            if (!(word == "UTC" || word == "GMT" || word.startsWith("Z")))
                return std::nullopt;
            // Moves past the zone word alone, so "UTC+1" or "Zulu" leaves characters over and is
            // refused by the check for the end below.
            p += word.startsWith("Z") ? 1 : 3;
        }
        while (p < e && isSpace(*p))
            ++p;
        if (p != e)
            return std::nullopt;
    }
    const qint64 days = daysFromCivil(year, unsigned(month), unsigned(day));
    // Local time minus its offset is UTC. For "20240101120000 +0100": 19723 days * 86400 + 43200 -
    // 3600 = 1704106800, which is 11:00 UTC.
    return days * 86400 + hour * 3600 + minute * 60 + second - offset;
}

// ---- the two stages ----
struct XmltvReader::State {
    State(qint64 keepFrom, bool lowPriority) : parser(keepFrom), background(lowPriority) {}

    Parser parser;
    PieceQueue input{kQueuedInput};  // source bytes (compressed formats)
    PieceQueue pieces{kQueuedBytes}; // XML bytes for the tokenizer
    std::thread decoder, reader;
    const bool background;
    Format format = Format::Unknown;
    QByteArray head; // the first bytes, until the format is known
    bool finished = false;
    // Written by the decoder thread, like error, and read after finish() has joined it.
    bool streamEnded = false; // the compressed stream reached its end
    QString error;

    void start(Format f)
    {
        // Set before the threads start, as decodeLoop() reads it to choose its decoder.
        format = f;
        // Below the UI's priority, as all background work: the screen keeps
        // drawing on a machine with few cores.
        reader = std::thread([this] {
            if (background)
                ThreadPriority::lowerCurrentThread();
            readLoop();
        });
        // Plain XML needs no decoder: the caller's bytes go straight into the queue of the reader.
        if (f == Format::Gzip || f == Format::Xz)
            decoder = std::thread([this] {
                if (background)
                    ThreadPriority::lowerCurrentThread();
                decodeLoop();
            });
    }
    // The queue the caller's bytes go to.
    PieceQueue &entry() { return format == Format::Xml ? pieces : input; }
    void route(QByteArray bytes)
    {
        if (format == Format::Xml)
            pieces.push(std::move(bytes));
        else
            input.push(std::move(bytes));
    }
    void readLoop()
    {
        QByteArray piece;
        while (pieces.pop(&piece)) {
            parser.feed(piece.constData(), piece.size());
            // The buffer goes back to the decoder, which fills it again through outBuffer() and so
            // avoids a new allocation per piece.
            pieces.recycle(std::move(piece));
        }
        parser.finish();
    }
    QByteArray outBuffer()
    {
        // The spare may be missing, or may have been shortened for the end of a stream; its
        // capacity decides whether it can be used, and the size is then set back to a full piece.
        QByteArray b = pieces.spare();
        if (b.capacity() < kPieceSize)
            b = QByteArray(kPieceSize, Qt::Uninitialized);
        b.resize(kPieceSize);
        return b;
    }
    void decodeLoop()
    {
        if (format == Format::Gzip)
            inflateAll();
        else
            unxzAll();
        // Reached after success and after an error alike. Without it the reader would wait in
        // pop() forever and finish() would hang on joining it.
        pieces.close();
    }
    void inflateAll()
    {
        z_stream z{};
        // 15 + 32: a gzip or zlib header, found by itself.
        if (inflateInit2(&z, 15 + 32) != Z_OK) {
            error = QStringLiteral("cannot start gzip decoding");
            return;
        }
        QByteArray in, out = outBuffer();
        qsizetype filled = 0;
        bool done = false;
        while (!done && input.pop(&in)) {
            z.next_in = reinterpret_cast<Bytef *>(in.data());
            // One source chunk can unpack to many pieces, so the inner loop runs until the chunk
            // is used up, handing on a piece each time the output buffer is full.
            z.avail_in = uInt(in.size());
            while (z.avail_in > 0) {
                z.next_out = reinterpret_cast<Bytef *>(out.data() + filled);
                z.avail_out = uInt(out.size() - filled);
                const int rc = inflate(&z, Z_NO_FLUSH);
                filled = out.size() - qsizetype(z.avail_out);
                if (filled == out.size()) {
                    pieces.push(std::move(out));
                    out = outBuffer();
                    filled = 0;
                }
                if (rc == Z_STREAM_END) {
                    // Set back to false if another member follows, as that one has to reach its
                    // own end too. If a member ends exactly with a chunk, zlib reports the end
                    // again on the next chunk, and the reset happens then.
                    streamEnded = true;
                    // Several gzip members one after another read as one.
                    if (z.avail_in > 0 && inflateReset(&z) == Z_OK) {
                        streamEnded = false;
                        continue;
                    }
                    break;
                }
                // Z_BUF_ERROR means that no progress was possible in this call, not that the data
                // is bad.
                if (rc != Z_OK && rc != Z_BUF_ERROR) {
                    error = QStringLiteral("gzip data is damaged");
                    done = true;
                    break;
                }
            }
        }
        inflateEnd(&z);
        // The last piece is rarely full. After damage this also hands on what was decoded before
        // it, so the programmes up to there are kept.
        if (filled > 0) {
            out.truncate(filled);
            pieces.push(std::move(out));
        }
        // After damage the caller may go on feeding. The input is emptied until finish() closes
        // it, so that a push to a full queue does not wait for a decoder that has stopped reading.
        while (input.pop(&in)) {
        }
    }
    void unxzAll()
    {
        lzma_stream x = LZMA_STREAM_INIT;
        // LZMA_CONCATENATED reads several xz streams in a row as one. The decoder then cannot know
        // that the data is over until it is told with LZMA_FINISH, hence the extra round without
        // input below.
        if (lzma_stream_decoder(&x, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK) {
            error = QStringLiteral("cannot start xz decoding");
            return;
        }
        QByteArray in, out = outBuffer();
        qsizetype filled = 0;
        bool more = true, failed = false;
        while (!failed) {
            lzma_action action = LZMA_RUN;
            if (more && input.pop(&in)) {
                x.next_in = reinterpret_cast<const uint8_t *>(in.constData());
                x.avail_in = size_t(in.size());
            } else {
                more = false;
                action = LZMA_FINISH;
                x.next_in = nullptr;
                x.avail_in = 0;
            }
            for (;;) {
                x.next_out = reinterpret_cast<uint8_t *>(out.data() + filled);
                x.avail_out = size_t(out.size() - filled);
                const lzma_ret rc = lzma_code(&x, action);
                filled = out.size() - qsizetype(x.avail_out);
                if (filled == out.size()) {
                    pieces.push(std::move(out));
                    out = outBuffer();
                    filled = 0;
                }
                if (rc == LZMA_STREAM_END) {
                    streamEnded = true;
                    // The flag ends the outer loop here; it does not mean an error, which is told
                    // by the error text alone.
                    failed = true; // done: the rest is ignored
                    break;
                }
                // No error is set for a stream that was cut: streamEnded stays false, and stats()
                // reports it as truncated.
                if (rc == LZMA_BUF_ERROR && action == LZMA_FINISH) {
                    failed = true; // cut short
                    break;
                }
                if (rc != LZMA_OK) {
                    if (rc != LZMA_BUF_ERROR)
                        error = QStringLiteral("xz data is damaged");
                    failed = true;
                    break;
                }
                // Input used up and space left over means there is nothing more to fetch now. If
                // the buffer was just filled, avail_out is still 0 although out is new, so the
                // loop goes round again for output the decoder still holds.
                if (x.avail_in == 0 && x.avail_out > 0)
                    break;
            }
            if (!more)
                break;
        }
        lzma_end(&x);
        if (filled > 0) {
            out.truncate(filled);
            pieces.push(std::move(out));
        }
        while (input.pop(&in)) {
        }
    }
};

XmltvReader::XmltvReader(qint64 keepFrom, Priority priority)
    : d(std::make_unique<State>(keepFrom, priority == Priority::Background))
{}

XmltvReader::~XmltvReader()
{
    // Destroying a std::thread that was not joined ends the program, so an abandoned reader is
    // finished as well. This waits until the queued data has been worked off; the guide made from
    // it is discarded.
    if (!d->finished)
        finish(0);
}

void XmltvReader::feed(QByteArrayView bytes)
{
    if (bytes.isEmpty() || d->finished)
        return;
    if (d->format != Format::Unknown) {
        // A copy is made because the other thread reads the bytes after the caller's view may have
        // ended. This can wait when the queue is full.
        d->route(bytes.toByteArray());
        return;
    }
    d->head.append(bytes);
    // Six bytes are the length of the xz signature, the longer of the two that are checked.
    if (d->head.size() < 6)
        return;
    // The xz signature is written as two literals because "\xFD7" would be read as one longer hex
    // escape, and its length is given because it ends in a zero byte.
    const QByteArrayView h(d->head);
    if (h.startsWith("\x1f\x8b"))
        d->start(Format::Gzip);
    else if (h.startsWith(QByteArrayView("\xFD"
                                         "7zXZ\0",
                                         6)))
        d->start(Format::Xz);
    else
        d->start(Format::Xml);
    d->route(std::exchange(d->head, QByteArray()));
}

bool XmltvReader::hasRoom() const
{
    // Before the format is known the bytes are gathered in head, which does not wait.
    return d->format == Format::Unknown || d->entry().hasRoom();
}

void XmltvReader::setRoomCallback(std::function<void()> onRoom)
{
    // Both queues get it, as the format may not be known yet. With packed data the callback can
    // thus come from the XML queue while the input is still full, so the caller has to ask
    // hasRoom() again.
    d->pieces.setRoomCallback(onRoom);
    d->input.setRoomCallback(std::move(onRoom));
}

GuidePtr XmltvReader::finish(qint64 readAt)
{
    if (d->finished)
        return nullptr;
    if (d->format == Format::Unknown) {
        // Fewer than six bytes in all: at best a tiny plain document.
        d->start(Format::Xml);
        if (!d->head.isEmpty())
            d->route(std::exchange(d->head, QByteArray()));
    }
    // From here on feed() ignores further bytes, and a second finish() gives null.
    d->finished = true;
    if (d->decoder.joinable()) {
        // The decoder empties its input and then closes the XML queue itself. Closing that queue
        // from here could let the reader leave early, with the decoder still waiting to push.
        d->input.close();
        d->decoder.join();
    } else {
        d->pieces.close();
    }
    d->reader.join();
    // Both threads have ended, so the parser can be used on this thread without a lock.
    return d->parser.build(readAt);
}

XmltvReader::Stats XmltvReader::stats() const
{
    Stats s;
    s.format = d->format;
    s.programmes = d->parser.programmes;
    s.skipped = d->parser.skipped;
    s.error = d->error;
    // Cut short in either of two ways: the XML ended with elements open, or the packed stream
    // stopped before its end mark. A damaged stream that never ended is told by error; truncated
    // is then set by the open elements alone.
    s.truncated = d->parser.truncated
                  || ((d->format == Format::Gzip || d->format == Format::Xz) && !d->streamEnded && d->error.isEmpty());
    return s;
}
