#include "catalog_decoder.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <vector>
#include <QFuture>
#include <QThread>
#include <simdjson.h>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "models/simdjson_record_source.h"
#include "shared/utils/record_slab.h"
#include "shared/utils/string_arena.h"
#include "shared/utils/background.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNull = u"null"_s;
const QString kUnknown = u"Unknown"_s;
const QString kZero = u"0"_s;
const QString kMp4 = u"mp4"_s;

// Short texts that repeat across a list (extensions, ratings, category ids)
// are made once and shared by every record that carries them.
class TextPool
{
public:
    QString text(std::string_view s)
    {
        if (s.size() > 7)
            return simdjson_source_detail::qstr(s);
        quint64 key = quint64(s.size()) << 56;
        for (size_t i = 0; i < s.size(); ++i)
            key |= quint64(quint8(s[i])) << (8 * i);
        auto it = m_texts.constFind(key);
        if (it == m_texts.cend())
            it = m_texts.insert(key, simdjson_source_detail::qstr(s));
        return *it;
    }

private:
    QHash<quint64, QString> m_texts;
};

// What the records of one run of a list are made in: repeated short texts
// shared through `pool`, other texts in `strings`, records in the slabs.
struct RecordStore {
    TextPool pool;
    StringArena strings;
    RecordSlab<ContentModel> contents;
    RecordSlab<ChannelModel> channels;
};

// The fields of one provider object that a record needs, read in a single
// pass over the object; other fields are skipped without being decoded.
// Fields marked in `pooled` share their short texts through the pool.
template<size_t N>
void readFields(simdjson::dom::object object, const std::array<std::string_view, N> &keys, quint32 pooled,
                RecordStore &store, std::array<FieldValue, N> &out)
{
    for (const auto field : object) {
        const std::string_view key = field.key;
        for (size_t i = 0; i < N; ++i) {
            const std::string_view wanted = keys[i];
            if (wanted.size() != key.size() || wanted[0] != key[0] || wanted != key)
                continue;
            if ((pooled >> i) & 1U && field.value.is_string())
                out[i] = FieldValue::fromString(store.pool.text(std::string_view(field.value)));
            else
                out[i] = fieldFromDom(field.value, store.strings);
            break;
        }
    }
}

// A run of whole list elements with their separating commas.
struct Run {
    qsizetype start = 0;
    qsizetype size = 0;
};

constexpr qsizetype BATCH = 256 * 1024;

qsizetype skipBlank(const char *p, qsizetype n, qsizetype i)
{
    while (i < n && (p[i] == ' ' || p[i] == '\n' || p[i] == '\r' || p[i] == '\t'))
        ++i;
    return i;
}

// One 64-byte block of the text as bit masks (bit k is byte k).
struct BlockMasks {
    quint64 quote = 0, backslash = 0, open = 0, close = 0, comma = 0;
};

BlockMasks blockMasks(const char *b)
{
    BlockMasks m;
#ifdef __SSE2__
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + 16 * k));
        const auto bits = [&v](char c) {
            return quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)))));
        };
        const int shift = 16 * k;
        m.quote |= bits('"') << shift;
        m.backslash |= bits('\\') << shift;
        m.open |= (bits('{') | bits('[')) << shift;
        m.close |= (bits('}') | bits(']')) << shift;
        m.comma |= bits(',') << shift;
    }
#else
    for (int k = 0; k < 64; ++k) {
        const quint64 bit = quint64(1) << k;
        switch (b[k]) {
        case '"': m.quote |= bit; break;
        case '\\': m.backslash |= bit; break;
        case '{':
        case '[': m.open |= bit; break;
        case '}':
        case ']': m.close |= bit; break;
        case ',': m.comma |= bit; break;
        default: break;
        }
    }
#endif
    return m;
}

// The bytes escaped by a backslash: each byte after a run of backslashes of
// odd length. `oddCarry` is 1 when the previous block ended inside such a run.
quint64 escapedBytes(quint64 backslash, quint64 &oddCarry)
{
    constexpr quint64 even = 0x5555555555555555ULL;
    constexpr quint64 odd = ~even;
    const quint64 starts = backslash & ~(backslash << 1);
    const quint64 evenStartMask = even ^ oddCarry;
    const quint64 evenStarts = starts & evenStartMask;
    const quint64 oddStarts = starts & ~evenStartMask;
    const quint64 evenCarries = backslash + evenStarts;
    quint64 oddCarries = backslash + oddStarts;
    const bool endsOdd = oddCarries < backslash; // the addition overflowed
    oddCarries |= oddCarry;
    oddCarry = endsOdd ? 1 : 0;
    const quint64 evenCarryEnds = evenCarries & ~backslash;
    const quint64 oddCarryEnds = oddCarries & ~backslash;
    return (evenCarryEnds & odd) | (oddCarryEnds & even);
}

// Bit k set when an odd number of bits at or below k are set.
quint64 prefixXor(quint64 x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// Splits the top-level JSON list in `json` into runs of whole elements of
// about BATCH bytes, each parsed on its own, so the parser's buffers stay
// small and warm however big the list is. The splitter only finds element
// boundaries, 64 bytes at a time: texts are masked out (quotes not escaped,
// then a running parity), and the nesting is counted by whole blocks except
// where a boundary is wanted or the list may end. The parser checks every
// run in full. nullopt when the bytes are no list, are cut off, or go on
// after it.
std::optional<std::vector<Run>> splitRuns(const QByteArray &json)
{
    const char *p = json.constData();
    const qsizetype n = json.size();
    std::vector<Run> runs;
    qsizetype i = skipBlank(p, n, 0);
    if (i >= n || p[i] != '[')
        return std::nullopt;
    i = skipBlank(p, n, i + 1);
    if (i < n && p[i] == ']')
        return skipBlank(p, n, i + 1) == n ? std::optional(runs) : std::nullopt;

    qsizetype runStart = i;
    qsizetype depth = 0; // inside the list's own brackets
    quint64 oddCarry = 0;
    quint64 inText = 0; // all ones when the previous block ended inside a text
    char tail[64];
    for (qsizetype pos = i; pos < n; pos += 64) {
        const char *block = p + pos;
        if (n - pos < 64) {
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, block, size_t(n - pos));
            block = tail;
        }
        BlockMasks m = blockMasks(block);
        const quint64 quotes = m.quote & ~escapedBytes(m.backslash, oddCarry);
        const quint64 text = prefixXor(quotes) ^ inText;
        inText = quint64(qint64(text) >> 63);
        m.open &= ~text;
        m.close &= ~text;
        m.comma &= ~text;
        const int closes = std::popcount(m.close);
        const bool wantBoundary = pos + 64 - runStart >= BATCH && m.comma != 0;
        if (!wantBoundary && depth - closes >= 0) {
            depth += std::popcount(m.open) - closes;
            continue;
        }
        for (quint64 bits = m.open | m.close | m.comma; bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const quint64 bit = quint64(1) << k;
            const qsizetype at = pos + k;
            if (m.open & bit) {
                ++depth;
            } else if (m.close & bit) {
                if (depth-- > 0)
                    continue;
                // The list's own ']'.
                runs.push_back({runStart, at - runStart});
                return skipBlank(p, n, at + 1) == n ? std::optional(runs) : std::nullopt;
            } else if (depth == 0 && at - runStart >= BATCH) {
                runs.push_back({runStart, at - runStart});
                runStart = at + 1;
            }
        }
    }
    return std::nullopt; // cut off
}

// Parses runs as "[" + run + "]" and hands each element object to `build`.
class RunParser
{
public:
    template<typename Build>
    bool parse(const char *run, qsizetype size, Build &build)
    {
        if (size <= 0)
            return false;
        const size_t length = size_t(size) + 2;
        if (m_buffer.size() < length + simdjson::SIMDJSON_PADDING)
            m_buffer.resize(length + simdjson::SIMDJSON_PADDING);
        m_buffer[0] = '[';
        std::memcpy(m_buffer.data() + 1, run, size_t(size));
        m_buffer[length - 1] = ']';
        simdjson::dom::array array;
        if (m_parser.parse(m_buffer.data(), length, false).get(array) != simdjson::SUCCESS)
            return false;
        for (const simdjson::dom::element element : array) {
            simdjson::dom::object object;
            if (element.get_object().get(object) != simdjson::SUCCESS)
                return false;
            if (!build(object))
                return false;
        }
        return true;
    }

private:
    simdjson::dom::parser m_parser;
    std::vector<char> m_buffer;
};

// Hands the memory under `size` bytes at `data` back to the system: the
// whole pages inside the range, which no other run shares.
void releasePages(const char *data, qsizetype size)
{
#ifdef Q_OS_LINUX
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + uintptr_t(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// The records of a JSON list: `build(object, store)` makes one record (null
// when it fails, which fails the list). A big list is decoded in two halves
// at once, each with its own parser and record store, and the halves joined.
// A run whose bytes are not all UTF-8 (a Latin-1 title among thousands) is
// read again with the bad sequences replaced, rather than lost with the
// whole list; valid runs never pay for the check. With `release`, the pages
// of each run decoded are handed back as the decoding goes on.
template<typename Ptr, typename Build>
std::optional<QList<Ptr>> decodeList(const QByteArray &json, const Build &build, bool release = false)
{
    StringArena::prepareHeap();
    const std::optional<std::vector<Run>> runs = splitRuns(json);
    if (!runs)
        return std::nullopt;
    // Runs are taken one at a time by whichever thread is free, so a helper
    // thread that gets no processor costs nothing; each run's records keep
    // their place in the list.
    const size_t count = runs->size();
    std::vector<QList<Ptr>> lists(count);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // Each thread keeps its parser (a few MB) for the next list.
        thread_local RunParser parser;
        RecordStore store;
        for (size_t r = next++; r < count && !failed.load(std::memory_order_relaxed); r = next++) {
            QList<Ptr> &out = lists[r];
            auto add = [&](simdjson::dom::object object) {
                Ptr record = build(object, store);
                if (!record)
                    return false;
                out.append(std::move(record));
                return true;
            };
            const char *data = json.constData() + (*runs)[r].start;
            const qsizetype size = (*runs)[r].size;
            // Invalid UTF-8 fails a run before any of its records is made.
            bool ok = parser.parse(data, size, add);
            if (!ok && !simdjson::validate_utf8(data, size_t(size))) {
                const QByteArray fixed = CatalogDecoder::replaceInvalidUtf8(QByteArrayView(data, size));
                ok = parser.parse(fixed.constData(), fixed.size(), add);
            }
            if (!ok) {
                failed = true;
                return;
            }
            if (release)
                releasePages(data, size);
        }
    };
    if (count >= 8 && QThread::idealThreadCount() >= 2) {
        // A task that no pool thread picked up is run by the waiting thread.
        QFuture<void> helper = Background::run(work);
        work();
        helper.waitForFinished();
    } else {
        work();
    }
    if (failed)
        return std::nullopt;
    QList<Ptr> all;
    qsizetype total = 0;
    for (const QList<Ptr> &list : lists)
        total += list.size();
    all.reserve(total);
    for (QList<Ptr> &list : lists) {
        all.append(std::move(list));
        list = QList<Ptr>();
    }
    return all;
}

// A record's map: a fixed set of record keys with their values.
template<size_t N>
class SlotSource final : public RecordSource
{
public:
    SlotSource(const std::array<QLatin1StringView, N> &keys, std::array<FieldValue, N> &values)
        : m_keys(keys), m_values(values)
    {}
    [[nodiscard]] FieldValue value(QLatin1StringView key) const override
    {
        for (size_t i = 0; i < N; ++i) {
            if (m_keys[i] == key)
                return m_values[i];
        }
        return {};
    }

private:
    const std::array<QLatin1StringView, N> &m_keys;
    std::array<FieldValue, N> &m_values;
};

FieldValue asText(const FieldValue &v, const QString &absent, StringArena &strings)
{
    return FieldValue::fromString(v.toText(absent, strings));
}

// The value as sent, or `absent` as text when the key is missing.
FieldValue orText(FieldValue v, const QString &absent)
{
    return v.isAbsent() ? FieldValue::fromString(absent) : std::move(v);
}

// Provider keys of one kind of item, in the slot order of ContentKeys.
struct ItemKeys {
    std::string_view id, icon, trailer, added;
};
constexpr ItemKeys kFilmKeys{"stream_id", "stream_icon", "trailer", "added"};
constexpr ItemKeys kSeriesKeys{"series_id", "cover", "youtube_trailer", "last_modified"};

enum ContentSlot {
    cId,
    cCategory,
    cTitle,
    cIcon,
    cRating,
    cRating5,
    cExtension,
    cAdded,
    cTrailer,
    cTmdb,
    cLiked,
    cWatched,
    cProgress,
    cCount
};
const std::array<QLatin1StringView, cCount> kContentRecordKeys{
    "id"_L1,    "category_id"_L1, "title"_L1, "icon"_L1,  "rating"_L1,  "rating5"_L1, "extension"_L1,
    "added"_L1, "trailer"_L1,     "tmdb"_L1,  "liked"_L1, "watched"_L1, "progress"_L1};

} // namespace

QHash<QString, double> CatalogMarks::parseResumeEntries(const QStringList &entries)
{
    QHash<QString, double> progress;
    for (const QString &entry : entries) {
        const qsizetype first = entry.indexOf(u'-');
        if (first <= 0)
            continue;
        const QString id = entry.left(first);
        if (progress.contains(id))
            continue;
        bool ok = false;
        const double value = entry.mid(entry.lastIndexOf(u'-') + 1).toDouble(&ok);
        progress.insert(id, ok ? value : 0.0);
    }
    return progress;
}

namespace CatalogDecoder {

QByteArray replaceInvalidUtf8(QByteArrayView bytes)
{
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    const auto *p = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype n = bytes.size();
    QByteArray out;
    out.reserve(n + n / 16 + 16);
    qsizetype copied = 0; // bytes before this index are in `out` already
    qsizetype i = 0;
    while (i < n) {
        // Runs of ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const quint8 lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must be in
        // (no overlong forms, no surrogates, nothing above U+10FFFF).
        int length = 0;
        quint8 low = 0x80;
        quint8 high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // The longest start of a valid sequence found here: all of it, or
        // the part that one replacement character stands for.
        int good = length == 0 ? 0 : 1;
        if (good && i + 1 < n && p[i + 1] >= low && p[i + 1] <= high) {
            good = 2;
            while (good < length && i + good < n && p[i + good] >= 0x80 && p[i + good] <= 0xBF)
                ++good;
        }
        if (length != 0 && good == length) {
            i += length;
            continue;
        }
        out.append(bytes.data() + copied, i - copied);
        out.append(kReplacement, 3);
        i += qMax(good, 1);
        copied = i;
    }
    out.append(bytes.data() + copied, n - copied);
    return out;
}

QJsonDocument jsonDocument(const QByteArray &bytes)
{
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError || simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        return doc;
    return QJsonDocument::fromJson(replaceInvalidUtf8(bytes));
}

std::optional<QList<CategoryPtr>> categories(const QByteArray &json)
{
    static constexpr std::array<std::string_view, 2> providerKeys{"category_id", "category_name"};
    static const std::array<QLatin1StringView, 2> recordKeys{"id"_L1, "title"_L1};
    return decodeList<CategoryPtr>(json, [](simdjson::dom::object object, RecordStore &store) {
        std::array<FieldValue, 2> v;
        readFields(object, providerKeys, 0, store, v);
        v[0] = asText(v[0], kNull, store.strings);
        v[1] = orText(std::move(v[1]), kUnknown);
        return CategoryModel::fromJson(SlotSource<2>(recordKeys, v));
    });
}

namespace {
std::optional<QList<ContentPtr>> contentsOf(const QByteArray &json, ContentsType type, const CatalogMarks &marks,
                                            bool release)
{
    if (type != ContentsType::movie && type != ContentsType::series)
        return std::nullopt;
    const bool isFilm = type == ContentsType::movie;
    const ItemKeys &k = isFilm ? kFilmKeys : kSeriesKeys;
    // Provider keys in slot order; the last three slots are computed.
    const std::array<std::string_view, cLiked> providerKeys{
        k.id,    "category_id", "name", k.icon, "rating", "rating_5based", "container_extension",
        k.added, k.trailer,     "tmdb"};
    // Category, rating, 5-based rating and extension repeat across the list.
    constexpr quint32 pooled = (1U << cCategory) | (1U << cRating) | (1U << cRating5) | (1U << cExtension);

    return decodeList<ContentPtr>(
        json,
        [&](simdjson::dom::object object, RecordStore &store) {
            std::array<FieldValue, cLiked> in;
            readFields(object, providerKeys, pooled, store, in);
            StringArena &strings = store.strings;
            std::array<FieldValue, cCount> v;
            v[cId] = asText(in[cId], kNull, strings);
            v[cCategory] = asText(in[cCategory], QString(), strings);
            v[cTitle] = orText(std::move(in[cTitle]), kUnknown);
            v[cIcon] = orText(std::move(in[cIcon]), QString());
            v[cRating] = asText(in[cRating], kZero, strings);
            v[cRating5] = asText(in[cRating5], kZero, strings);
            v[cExtension] = orText(std::move(in[cExtension]), kMp4);
            v[cAdded] = asText(in[cAdded], kZero, strings);
            v[cTrailer] = orText(std::move(in[cTrailer]), QString());
            v[cTmdb] = asText(in[cTmdb], QString(), strings);
            const QString &id = v[cId].text;
            v[cLiked] = FieldValue::fromBool(marks.favorites.contains(id));
            v[cWatched] = FieldValue::fromBool(marks.watched.contains(id));
            // Series never carry a resume point of their own.
            v[cProgress] = FieldValue::fromDouble(isFilm ? marks.progress.value(id, 0.0) : 0.0);
            return ContentModel::fromJson(SlotSource<cCount>(kContentRecordKeys, v), store.contents);
        },
        release);
}

std::optional<QList<ChannelPtr>> channelsOf(const QByteArray &json, const CatalogMarks &marks, bool release)
{
    // The channel record reads the provider's own keys; "liked" and
    // "watched" are added from the user's lists.
    static constexpr std::array<std::string_view, 10> providerKeys{
        "stream_id",   "name",  "stream_icon", "container_extension", "tv_archive", "category_id", "m3u_url",
        "stream_type", "liked", "watched"};
    static const std::array<QLatin1StringView, 10> recordKeys{
        "stream_id"_L1,  "name"_L1,        "stream_icon"_L1, "container_extension"_L1,
        "tv_archive"_L1, "category_id"_L1, "m3u_url"_L1,     "stream_type"_L1,
        "liked"_L1,      "watched"_L1};
    // Extension, category and stream type repeat across the list.
    constexpr quint32 pooled = (1U << 3) | (1U << 5) | (1U << 7);
    return decodeList<ChannelPtr>(
        json,
        [&](simdjson::dom::object object, RecordStore &store) {
            std::array<FieldValue, 10> v;
            readFields(object, providerKeys, pooled, store, v);
            // The id and category are read as text whatever their type.
            for (const size_t slot : {size_t(0), size_t(5)}) {
                if (v[slot].kind == FieldValue::Kind::Integer)
                    v[slot] = asText(v[slot], QString(), store.strings);
            }
            const QString id = v[0].toText(kNull);
            v[8] = FieldValue::fromBool(marks.favorites.contains(id));
            v[9] = FieldValue::fromBool(marks.watched.contains(id));
            return ChannelModel::fromJson(SlotSource<10>(recordKeys, v), store.channels);
        },
        release);
}
} // namespace

std::optional<QList<ContentPtr>> contents(const QByteArray &json, ContentsType type, const CatalogMarks &marks)
{
    return contentsOf(json, type, marks, false);
}

std::optional<QList<ContentPtr>> consumeContents(QByteArray json, ContentsType type, const CatalogMarks &marks)
{
    return contentsOf(json, type, marks, json.isDetached());
}

std::optional<QList<ChannelPtr>> channels(const QByteArray &json, const CatalogMarks &marks)
{
    return channelsOf(json, marks, false);
}

std::optional<QList<ChannelPtr>> consumeChannels(QByteArray json, const CatalogMarks &marks)
{
    return channelsOf(json, marks, json.isDetached());
}

} // namespace CatalogDecoder
