#include "m3u_parser.h"

#include <QHash>
#include <cmath>
#include <cstring>

#include "shared/utils/record_slab.h"
#include "shared/utils/string_arena.h"

#include "models/episod_model.h"
#include "models/season_model.h"

using namespace Qt::StringLiterals;

// A hand-written scanner over the UTF-8 bytes. It gives what these patterns
// give on the decoded first line of an entry, without a regex engine and
// without decoding text that is never kept:
//   tvg-name="([^"]*)"   tvg-logo="([^"]*)"   group-title="([^"]*)"
//   group-title="[^"]*",(.+)   and   S[0-9]{2}   on the name.
// Every delimiter is ASCII, and ASCII bytes never occur inside a multi-byte
// UTF-8 sequence, so scanning bytes finds the same places as scanning text.

namespace {
constexpr QByteArrayView kMarker("#EXTINF:");
constexpr QByteArrayView kTvg("tvg-");
constexpr qsizetype kHeaderLimit = 64 * 1024; // of the text before the first entry, kept for #EXTM3U

const QString kUncategorized = u"Uncategorized"_s;
const QString kSeasonPrefix = u"Season "_s;

// The needles are short and the first byte is rare enough in a line that
// memchr and a compare beat memmem, whose set-up dominates on short texts.
qsizetype find(QByteArrayView hay, QByteArrayView needle, qsizetype from = 0)
{
    if (from < 0)
        from = 0;
    if (from + needle.size() > hay.size())
        return -1;
    const char *const base = hay.data();
    const char *p = base + from;
    const char *const last = base + hay.size() - needle.size(); // last possible start
    const char first = needle.front();
    const size_t rest = size_t(needle.size() - 1);
    while (p <= last) {
        p = static_cast<const char *>(std::memchr(p, first, size_t(last - p) + 1));
        if (!p)
            return -1;
        if (std::memcmp(p + 1, needle.data() + 1, rest) == 0)
            return p - base;
        ++p;
    }
    return -1;
}

qsizetype findChar(QByteArrayView hay, char c, qsizetype from)
{
    if (from >= hay.size())
        return -1;
    const void *p = std::memchr(hay.data() + from, c, size_t(hay.size() - from));
    return p ? static_cast<const char *>(p) - hay.data() : -1;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimAscii(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isAsciiSpace(v[b]))
        ++b;
    while (e > b && isAsciiSpace(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

// A line ends at its line feed; a carriage return before it is not part of it.
QByteArrayView chompCr(QByteArrayView line)
{
    return (!line.isEmpty() && line.back() == '\r') ? line.chopped(1) : line;
}

QString text(QByteArrayView v)
{
    return v.isEmpty() ? QString() : QString::fromUtf8(v.data(), v.size());
}

// The first occurrence of each attribute the parse reads, found in one pass
// over the "=\"" places of the line instead of one search per key. The key
// is told by its last letter first, so most places cost one compare.
struct Attributes {
    // where each value starts
    qsizetype name = -1, logo = -1, group = -1, userAgent = -1, tvgId = -1, chno = -1, radio = -1, shift = -1;
    qsizetype catchUp = -1, catchUpSource = -1, catchUpDays = -1, catchUpCorrection = -1, timeShift = -1;
    [[nodiscard]] bool namesCatchUp() const
    {
        return catchUp >= 0 || catchUpSource >= 0 || catchUpDays >= 0 || catchUpCorrection >= 0 || timeShift >= 0;
    }
};

Attributes findAttributes(QByteArrayView line)
{
    Attributes a;
    qsizetype at = 0;
    const auto take = [&](QByteArrayView before, QByteArrayView key, qsizetype *slot) {
        if (*slot < 0 && before.endsWith(key)) {
            *slot = at + 2;
            return true;
        }
        return false;
    };
    while ((at = findChar(line, '=', at)) >= 0) {
        if (at > 0 && at + 1 < line.size() && line[at + 1] == '"') {
            const QByteArrayView before = line.first(at);
            switch (before.back()) {
            case 'e':
                take(before, "tvg-name", &a.name) || take(before, "group-title", &a.group)
                    || take(before, "catchup-source", &a.catchUpSource);
                break;
            case 'o':
                take(before, "tvg-logo", &a.logo) || take(before, "tvg-chno", &a.chno)
                    || take(before, "radio", &a.radio);
                break;
            case 'd': take(before, "tvg-id", &a.tvgId); break;
            case 't':
                take(before, "user-agent", &a.userAgent) || take(before, "timeshift", &a.timeShift)
                    || take(before, "tvg-shift", &a.shift);
                break;
            case 'p': take(before, "catchup", &a.catchUp); break;
            case 's': take(before, "catchup-days", &a.catchUpDays); break;
            case 'n': take(before, "catchup-correction", &a.catchUpCorrection); break;
            default: break;
            }
        }
        ++at;
    }
    return a;
}

// ---- request headers of a stream ----
// Three forms name them, the later overriding the earlier:
//   a user-agent="..." attribute on the #EXTINF line,
//   #EXTVLCOPT:http-user-agent=..., http-referrer=, http-origin= and
//   http-cookie= lines,
//   the address's "|User-Agent=...&Referer=...&Any-Name=..." tail (names in
//   any case, values percent-decoded where they are percent-encoded).
// Other option keys are ignored. A value holding a control character (a
// line break smuggled in as %0D%0A) is dropped; a value in one pair of
// double quotes loses them.
struct HeaderValues {
    QByteArray userAgent;
    QByteArray referer;
    QList<std::pair<QByteArray, QByteArray>> others; // by name as written, first spelling kept
    [[nodiscard]] bool isEmpty() const { return userAgent.isEmpty() && referer.isEmpty() && others.isEmpty(); }
    bool operator==(const HeaderValues &) const = default;
};

bool equalsLower(QByteArrayView text, QByteArrayView lower)
{
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

// The value without surrounding blanks and without one pair of surrounding
// double quotes; empty when it holds a control character.
QByteArray cleanValue(QByteArrayView value)
{
    value = trimAscii(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    for (const char c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {};
    }
    return value.toByteArray();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; any other "%" (and "+") stays as written.
QByteArray percentDecoded(QByteArrayView v)
{
    if (findChar(v, '%', 0) < 0)
        return v.toByteArray();
    QByteArray out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == '%' && i + 2 < v.size() && hexValue(v[i + 1]) >= 0 && hexValue(v[i + 2]) >= 0) {
            out.append(char(hexValue(v[i + 1]) * 16 + hexValue(v[i + 2])));
            i += 2;
        } else {
            out.append(v[i]);
        }
    }
    return out;
}

void setHeader(HeaderValues *out, QByteArrayView name, QByteArray value)
{
    if (value.isEmpty())
        return;
    if (equalsLower(name, "user-agent")) {
        out->userAgent = std::move(value);
    } else if (equalsLower(name, "referer") || equalsLower(name, "referrer")) {
        out->referer = std::move(value);
    } else {
        for (auto &[known, v] : out->others) {
            if (known.size() == name.size() && known.compare(name, Qt::CaseInsensitive) == 0) {
                v = std::move(value);
                return;
            }
        }
        out->others.append({name.toByteArray(), std::move(value)});
    }
}

// "#EXTVLCOPT:key=value"
void readVlcOption(QByteArrayView t, HeaderValues *out)
{
    constexpr QByteArrayView kOption("#EXTVLCOPT:");
    const QByteArrayView option = t.sliced(kOption.size());
    const qsizetype eq = findChar(option, '=', 0);
    if (eq <= 0)
        return;
    const QByteArrayView key = trimAscii(option.first(eq));
    QByteArrayView name;
    if (equalsLower(key, "http-user-agent"))
        name = "User-Agent";
    else if (equalsLower(key, "http-referrer") || equalsLower(key, "http-referer"))
        name = "Referer";
    else if (equalsLower(key, "http-origin"))
        name = "Origin";
    else if (equalsLower(key, "http-cookie"))
        name = "Cookie";
    else
        return; // another option: not a header
    setHeader(out, name, cleanValue(option.sliced(eq + 1)));
}

// The "Name=value&Name=value" tail after "|".
void readAddressTail(QByteArrayView tail, HeaderValues *out)
{
    while (!tail.isEmpty()) {
        const qsizetype amp = findChar(tail, '&', 0);
        const QByteArrayView pair = amp < 0 ? tail : tail.first(amp);
        tail = amp < 0 ? QByteArrayView() : tail.sliced(amp + 1);
        const qsizetype eq = findChar(pair, '=', 0);
        if (eq <= 0)
            continue;
        const QByteArrayView name = trimAscii(pair.first(eq));
        bool token = !name.isEmpty();
        for (const char c : name)
            token = token && c > 0x20 && c < 0x7f && c != ':';
        if (token)
            setHeader(out, name, cleanValue(percentDecoded(pair.sliced(eq + 1))));
    }
}

// The quoted value that starts at `open`, when a closing quote follows.
bool valueAt(QByteArrayView line, qsizetype open, QByteArrayView *value)
{
    if (open < 0)
        return false;
    const qsizetype close = findChar(line, '"', open);
    if (close < 0)
        return false;
    *value = line.sliced(open, close - open);
    return true;
}

// group-title="[^"]*",(.+) : the rest of the line after the first group
// title that is directly followed by a comma and at least one character.
bool displayNameAfterGroup(QByteArrayView line, QByteArrayView *value)
{
    constexpr QByteArrayView key("group-title=\"");
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = find(line, key, from);
        if (at < 0)
            return false;
        const qsizetype close = findChar(line, '"', at + key.size());
        if (close < 0)
            return false;
        if (close + 2 < line.size() && line[close + 1] == ',') {
            *value = line.sliced(close + 2);
            return true;
        }
        from = at + 1;
    }
}

// The standard title: the text after the first comma outside double quotes.
QByteArrayView standardTitle(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            return trimAscii(line.sliced(i + 1));
    }
    return {};
}

// A stream line: not empty, not a "#" directive, and naming http or https.
bool isUrlLine(QByteArrayView line)
{
    const QByteArrayView t = trimAscii(line);
    if (t.isEmpty() || t.front() == '#')
        return false;
    for (qsizetype at = find(t, "http"); at >= 0; at = find(t, "http", at + 1)) {
        const QByteArrayView after = t.sliced(at + 4);
        if (after.startsWith(':') || after.startsWith("s:"))
            return true;
    }
    return false;
}

// First S[0-9]{2} in the name.
qsizetype seasonToken(const QString &name)
{
    const qsizetype n = name.size();
    const QChar *s = name.constData();
    for (qsizetype i = 0; i + 2 < n; ++i) {
        if (s[i] == u'S' && s[i + 1] >= u'0' && s[i + 1] <= u'9' && s[i + 2] >= u'0' && s[i + 2] <= u'9')
            return i;
    }
    return -1;
}

// The episode number of "Title S01 E02" or "Title S01E02": the digits after
// an E that follows the season token, or empty.
QString episodeNumberAfter(const QString &name, qsizetype seasonToken)
{
    qsizetype i = seasonToken + 3;
    while (i < name.size() && name[i].isDigit())
        ++i;
    while (i < name.size() && name[i] == u' ')
        ++i;
    if (i >= name.size() || (name[i] != u'E' && name[i] != u'e'))
        return {};
    const qsizetype first = ++i;
    while (i < name.size() && name[i].isDigit())
        ++i;
    return i > first ? QString::number(name.mid(first, i - first).toInt()) : QString();
}

QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

enum class Kind { Movie, Series, Live };

Kind classify(QByteArrayView address)
{
    // "/movies" and "==movie==" are covered by "/movie" and "=movie".
    if (find(address, "/movie") >= 0 || find(address, "vod") >= 0 || find(address, "=movie") >= 0)
        return Kind::Movie;
    if (find(address, "/series/") >= 0)
        return Kind::Series;
    return Kind::Live;
}

// The category id of live channels and series: cut at the first comma, no quotes.
QString cutCategory(const QString &id)
{
    const qsizetype comma = id.indexOf(u',');
    QString cut = comma < 0 ? id : id.left(comma);
    cut.remove(u'"');
    return cut;
}
} // namespace

struct M3uParser::State {
    QSet<QString> favMovies, watchedMovies, favSeries, watchedSeries;
    QSet<QString> favEpisods, watchedEpisods, favChannels, watchedChannels;

    M3uContents out;
    QHash<QString, CategoryPtr> movieCats, seriesCats, channelCats;
    ContentPtr lastSeries;
    StringArena strings; // the texts the records keep
    QByteArray lastLogoRaw;
    QString lastLogo;
    HeaderValues lastHeaderValues;
    std::shared_ptr<const ChannelModel::StreamHeaders> lastHeaders;
    RecordSlab<ContentModel> movieSlab;
    RecordSlab<ChannelModel> channelSlab;
    RecordSlab<EpisodModel> episodSlab;

    qint64 index = 0;     // index of the next entry
    bool started = false; // the first "#EXTINF:" has been seen
    bool sawTvg = false;
    QByteArray pending;    // streaming: the entry not complete yet
    qsizetype scanned = 0; // streaming: no marker in pending before this
    QByteArray edge;       // streaming: the last bytes fed, for a "tvg-" across pieces
    struct GroupCache {
        QByteArray raw;
        QString category;
        bool valid = false;
    };
    GroupCache groupCache[3];
    bool consumed = false; // the whole text went through consume()

    // Returns the category id to keep on records (shared with the category).
    QString category(QHash<QString, CategoryPtr> &known, QList<CategoryPtr> &list, const QString &id)
    {
        const auto it = known.constFind(id);
        if (it != known.constEnd())
            return (*it)->id;
        auto c = CategoryModel::fromJson(
            FieldList{{"id"_L1, FieldValue::fromString(id)}, {"title"_L1, FieldValue::fromString(id)}});
        known.insert(id, c);
        list.append(c);
        return c->id;
    }

    // One shared value per run of equal headers.
    std::shared_ptr<const ChannelModel::StreamHeaders> streamHeaders(const HeaderValues &values)
    {
        if (!lastHeaders || !(values == lastHeaderValues)) {
            lastHeaderValues = values;
            ChannelModel::StreamHeaders h{QString::fromUtf8(values.userAgent), QString::fromUtf8(values.referer), {}};
            for (const auto &[name, value] : values.others)
                h.others.append({QString::fromUtf8(name), QString::fromUtf8(value)});
            lastHeaders = std::make_shared<const ChannelModel::StreamHeaders>(std::move(h));
        }
        return lastHeaders;
    }

    // One shared value per run of equal catch-up attributes; the #EXTM3U
    // line's own are the default of channels naming none.
    std::shared_ptr<const ChannelModel::CatchUp> catchUp(QByteArrayView line, const Attributes &a)
    {
        if (!a.namesCatchUp())
            return headerCatchUp;
        QByteArray key;
        for (const qsizetype at : {a.catchUp, a.catchUpSource, a.catchUpDays, a.catchUpCorrection, a.timeShift}) {
            QByteArrayView v;
            valueAt(line, at, &v);
            key.append(v).append('\0');
        }
        if (key != lastCatchUpKey) {
            lastCatchUpKey = key;
            lastCatchUp = readCatchUp(line, a);
        }
        return lastCatchUp;
    }
    // A live channel's groups when its group title holds a ";": "A;B"
    // names two, the channel is filed under each (the first is its own);
    // each is cut as a single one is.
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void liveCategories(const QString &group, GroupCache *cache);
    static std::shared_ptr<const ChannelModel::CatchUp> readCatchUp(QByteArrayView line, const Attributes &a);
    void readHeader(QByteArrayView header);
    void readGuideAttributes(QByteArrayView line, const Attributes &a);
    std::shared_ptr<const ChannelModel::CatchUp> headerCatchUp, lastCatchUp;
    QByteArray lastCatchUpKey;
    QByteArray headerText; // what came before the first entry

    // Kept apart from the entry's hot state above:
    QStringList liveOthers; // the live group cache's further groups ("A;B")
    bool onDemand = false;  // #EXT-X-PLAYLIST-TYPE:VOD: entries that would be channels are films

    void entry(QByteArrayView e, qint64 idx);
    qsizetype consume(QByteArrayView data, qsizetype searchFrom, bool atEnd);
};

void M3uParser::State::liveCategories(const QString &group, GroupCache *cache)
{
    QStringList ids;
    for (const QString &part : group.split(u';')) {
        const QString id = cutCategory(part.trimmed());
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    if (ids.isEmpty())
        ids.append(kUncategorized);
    cache->category = category(channelCats, out.channelCategories, ids.takeFirst());
    for (const QString &id : std::as_const(ids))
        liveOthers.append(category(channelCats, out.channelCategories, id));
}

void M3uParser::State::entry(QByteArrayView e, qint64 idx)
{
    const qsizetype nl0 = findChar(e, '\n', 0);
    if (nl0 < 0)
        return; // fewer than two lines
    const QByteArrayView line0 = chompCr(e.first(nl0));

    // The stream address: line 1, else the last stream line after it.
    QByteArrayView address;
    bool haveAddress = false;
    HeaderValues headers;
    QByteArrayView extGroup; // #EXTGRP: the group when there is no group-title
    qsizetype pos = nl0 + 1;
    bool first = true;
    while (pos <= e.size()) {
        qsizetype nl = findChar(e, '\n', pos);
        const qsizetype end = nl < 0 ? e.size() : nl;
        const QByteArrayView line = chompCr(e.sliced(pos, end - pos));
        if (isUrlLine(line)) {
            address = line;
            haveAddress = true;
            if (first)
                break;
        } else if (!haveAddress && !line.isEmpty()) {
            const QByteArrayView t = trimAscii(line);
            if (t.startsWith("#EXTVLCOPT:"))
                readVlcOption(t, &headers);
            else if (t.startsWith("#EXTGRP:"))
                extGroup = trimAscii(t.sliced(8));
        }
        first = false;
        if (nl < 0)
            break;
        pos = nl + 1;
    }
    if (!haveAddress)
        return;

    const Attributes attributes = findAttributes(line0);
    QByteArrayView nameBytes, logoBytes, group;
    valueAt(line0, attributes.name, &nameBytes);
    valueAt(line0, attributes.logo, &logoBytes);
    if (!valueAt(line0, attributes.group, &group))
        group = extGroup;
    // The name: tvg-name, else the display name after the group title, else
    // the standard title. Decoded once, straight into its final string.
    QString name = strings.fromUtf8(nameBytes);
    if (QByteArrayView v; name.isEmpty() && displayNameAfterGroup(line0, &v))
        name = strings.fromUtf8(v);
    if (name.isEmpty())
        name = strings.fromUtf8Trimmed(standardTitle(line0));
    // Neighbouring entries often show the same logo (one channel in several
    // qualities): such entries share one string.
    if (logoBytes != lastLogoRaw) {
        lastLogo = strings.fromUtf8(logoBytes);
        lastLogoRaw.truncate(0);
        lastLogoRaw.append(logoBytes);
    }
    const QString logo = lastLogo;

    QByteArrayView addressBytes = trimAscii(address);
    // "address|User-Agent=...": the tail names headers and is not part of the address.
    if (const qsizetype bar = findChar(addressBytes, '|', 0); bar >= 0) {
        readAddressTail(addressBytes.sliced(bar + 1), &headers);
        addressBytes = trimAscii(addressBytes.first(bar));
        if (addressBytes.isEmpty())
            return;
    }
    const QString url = strings.fromUtf8Trimmed(addressBytes);
    const QString id = strings.number(idx);

    Kind kind = classify(addressBytes);
    if (kind == Kind::Live && onDemand)
        kind = Kind::Movie;
    // Neighbouring entries nearly always share their group: the category of
    // the previous entry of the same kind is reused without decoding again.
    GroupCache &cache = groupCache[int(kind)];
    if (!cache.valid || cache.raw != group) {
        QString categoryId = group.isEmpty() ? kUncategorized : text(group);
        if (kind == Kind::Live)
            liveOthers.clear();
        // The category id of a film is used whole; live and series ids are cut.
        if (kind == Kind::Movie)
            cache.category = category(movieCats, out.movieCategories, categoryId);
        else if (kind == Kind::Live && findChar(group, ';', 0) >= 0)
            liveCategories(categoryId, &cache);
        else if (kind == Kind::Live)
            cache.category = category(channelCats, out.channelCategories, cutCategory(categoryId));
        else
            cache.category = cutCategory(categoryId);
        cache.raw = group.toByteArray();
        cache.valid = true;
    }
    const QString &cat = cache.category;

    switch (kind) {
    case Kind::Movie: {
        auto m = movieSlab.make();
        m->setFromM3u(id, cat, name, logo, url, favMovies.contains(id), watchedMovies.contains(id));
        out.movies.append(std::move(m));
        return;
    }
    case Kind::Live: {
        auto c = channelSlab.make();
        c->setFromM3u(id, name, logo, cat, url, favChannels.contains(id), watchedChannels.contains(id));
        if (!liveOthers.isEmpty())
            c->setOtherCategoryIds(liveOthers);
        if (headers.userAgent.isEmpty() && attributes.userAgent >= 0) {
            if (QByteArrayView v; valueAt(line0, attributes.userAgent, &v))
                headers.userAgent = cleanValue(v);
        }
        if (!headers.isEmpty())
            c->setStreamHeaders(streamHeaders(headers));
        if (QByteArrayView v; valueAt(line0, attributes.tvgId, &v))
            c->tvgId = strings.fromUtf8Trimmed(v);
        // What a guide is matched on besides the id: the tvg-name, and the shift.
        if (!nameBytes.isEmpty())
            c->tvgName = name;
        QByteArrayView shiftBytes;
        c->guideShift =
            valueAt(line0, attributes.shift, &shiftBytes) ? M3uParser::shiftSeconds(shiftBytes) : out.guideShift;
        if (QByteArrayView v; valueAt(line0, attributes.chno, &v))
            c->chno = strings.fromUtf8Trimmed(v);
        if (QByteArrayView v; valueAt(line0, attributes.radio, &v))
            c->radio = equalsLower(trimAscii(v), "true");
        if (auto catchUp = this->catchUp(line0, attributes)) {
            c->setCatchUp(std::move(catchUp));
            c->tvArchived = true;
        }
        out.channels.append(std::move(c));
        return;
    }
    case Kind::Series: break;
    }

    const qsizetype token = seasonToken(name);
    if (token < 0)
        return; // no season: the entry is skipped
    const QString seriesTitle = name.left(token);
    QString seriesId = seriesTitle;
    seriesId.remove(u' ').remove(u'-');
    QString seasonNumber = QString::number(name.mid(token + 1, 2).toInt());
    // Episodes of the series in hand share its id and season texts.
    if (lastSeries && lastSeries->id == seriesId) {
        seriesId = lastSeries->id;
        if (!lastSeries->seasons.isEmpty() && lastSeries->seasons.constLast()->seasonNumber == seasonNumber)
            seasonNumber = lastSeries->seasons.constLast()->seasonNumber;
    }

    const QString episodKey = seriesId + u'-' + id;
    auto episod = episodSlab.make();
    episod->setFromM3u(id, seriesId, name, logo, seasonNumber, url, favEpisods.contains(episodKey),
                       watchedEpisods.contains(episodKey));
    episod->episodeNumber = episodeNumberAfter(name, token);
    const QString seriesCat = category(seriesCats, out.seriesCategories, cat);

    // Consecutive episodes of one series share one record; a series that
    // comes back after another one starts a new record with the same id.
    if (!lastSeries || lastSeries->id != seriesId) {
        auto s =
            ContentModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(seriesId)},
                                             {"category_id"_L1, FieldValue::fromString(seriesCat)},
                                             {"title"_L1, FieldValue::fromString(seriesTitle)},
                                             {"liked"_L1, FieldValue::fromBool(favSeries.contains(seriesId))},
                                             {"watched"_L1, FieldValue::fromBool(watchedSeries.contains(seriesId))}});
        if (!s)
            return;
        out.series.append(s);
        lastSeries = std::move(s);
    }
    if (lastSeries->seasons.isEmpty() || lastSeries->seasons.constLast()->seasonNumber != seasonNumber) {
        if (auto season =
                SeasonModel::fromJson(FieldList{{"name"_L1, FieldValue::fromString(kSeasonPrefix + seasonNumber)},
                                                {"season_number"_L1, FieldValue::fromString(seasonNumber)}}))
            lastSeries->seasons.append(std::move(season));
    }
    lastSeries->episodes.append(std::move(episod));
}

// Runs every complete entry of `data` and returns how many bytes were used.
// What is left is either the header's last bytes (before the first entry)
// or the start of an entry whose end has not been read yet.
qsizetype M3uParser::State::consume(QByteArrayView data, qsizetype searchFrom, bool atEnd)
{
    qsizetype pos = 0;
    if (!started) {
        const qsizetype at = find(data, kMarker, searchFrom);
        if (at < 0) {
            const qsizetype used = atEnd ? data.size() : qMax<qsizetype>(0, data.size() - (kMarker.size() - 1));
            if (headerText.size() < kHeaderLimit)
                headerText.append(data.first(used));
            return used;
        }
        if (headerText.size() < kHeaderLimit)
            headerText.append(data.first(at));
        readHeader(headerText);
        headerText = QByteArray();
        started = true;
        pos = at + kMarker.size();
        searchFrom = pos;
    }
    for (;;) {
        const qsizetype next = find(data, kMarker, qMax(pos, searchFrom));
        if (next < 0) {
            if (!atEnd)
                return pos;
            entry(data.sliced(pos), index++);
            return data.size();
        }
        entry(data.sliced(pos, next - pos), index++);
        pos = next + kMarker.size();
    }
}

// The #EXTM3U line's guide addresses (url-tvg and x-tvg-url, each maybe
// several, comma-separated) and tvg-shift, the shift of every channel
// without one of its own.
void M3uParser::State::readGuideAttributes(QByteArrayView line, const Attributes &a)
{
    auto addUrls = [&](QByteArrayView v) {
        for (const QByteArray &part : v.toByteArray().split(',')) {
            const QString url = QString::fromUtf8(trimAscii(part));
            if (!url.isEmpty() && !out.guideUrls.contains(url))
                out.guideUrls.append(url);
        }
    };
    for (const QByteArrayView key : {QByteArrayView("url-tvg=\""), QByteArrayView("x-tvg-url=\"")}) {
        for (qsizetype from = 0; (from = find(line, key, from)) >= 0; from += key.size()) {
            // The whole key: not the tail of a longer one.
            if (from > 0 && !isAsciiSpace(line[from - 1]))
                continue;
            QByteArrayView v;
            if (valueAt(line, from + key.size(), &v))
                addUrls(v);
        }
    }
    if (QByteArrayView v; valueAt(line, a.shift, &v))
        out.guideShift = M3uParser::shiftSeconds(v);
}

qint32 M3uParser::shiftSeconds(QByteArrayView hours)
{
    bool ok = false;
    QByteArray text = trimAscii(hours).toByteArray();
    if (text.startsWith('+'))
        text.remove(0, 1);
    const double h = text.toDouble(&ok);
    if (!ok || h < -48 || h > 48)
        return 0;
    return qint32(qRound(h * 3600));
}

// The #EXTM3U line's catch-up attributes, the default of every channel,
// and the HLS playlist type.
void M3uParser::State::readHeader(QByteArrayView header)
{
    for (qsizetype pos = 0; pos < header.size();) {
        const qsizetype nl = findChar(header, '\n', pos);
        const qsizetype end = nl < 0 ? header.size() : nl;
        const QByteArrayView line = trimAscii(header.sliced(pos, end - pos));
        if (line.startsWith("#EXTM3U")) {
            const Attributes a = findAttributes(line);
            if (a.namesCatchUp())
                headerCatchUp = readCatchUp(line, a);
            readGuideAttributes(line, a);
        } else if (line.startsWith("#EXT-X-PLAYLIST-TYPE:")) {
            // The HLS tag: VOD says the list is complete and never changes,
            // that is, it lists on-demand items, not channels on air.
            onDemand = equalsLower(trimAscii(line.sliced(21)), "vod");
        }
        pos = end + 1;
    }
}

std::shared_ptr<const ChannelModel::CatchUp> M3uParser::State::readCatchUp(QByteArrayView line, const Attributes &a)
{
    using Mode = ChannelModel::CatchUp::Mode;
    QByteArrayView mode, source, days, correction, shift;
    valueAt(line, a.catchUp, &mode);
    valueAt(line, a.catchUpSource, &source);
    valueAt(line, a.catchUpDays, &days);
    valueAt(line, a.catchUpCorrection, &correction);
    valueAt(line, a.timeShift, &shift);
    mode = trimAscii(mode);
    ChannelModel::CatchUp c;
    if (mode.isEmpty()) {
        // The older forms name only how far back: the server takes the
        // "?utc=" query of the shift form.
        if (trimAscii(days).isEmpty() && trimAscii(shift).isEmpty())
            return nullptr;
        c.mode = Mode::Shift;
    } else if (equalsLower(mode, "default")) {
        c.mode = Mode::Default;
    } else if (equalsLower(mode, "append")) {
        c.mode = Mode::Append;
    } else if (equalsLower(mode, "shift") || equalsLower(mode, "timeshift")) {
        c.mode = Mode::Shift;
    } else if (equalsLower(mode, "flussonic") || equalsLower(mode, "fs") || equalsLower(mode, "flussonic-hls")
               || equalsLower(mode, "flussonic-ts")) {
        c.mode = Mode::Flussonic;
    } else if (equalsLower(mode, "xc")) {
        c.mode = Mode::Xc;
    } else if (equalsLower(mode, "vod")) {
        c.mode = Mode::Vod;
    } else {
        return nullptr; // a mode this player does not know: no catch-up
    }
    c.source = QString::fromUtf8(trimAscii(source));
    bool ok = false;
    const QByteArrayView daysText = trimAscii(days).isEmpty() ? trimAscii(shift) : trimAscii(days);
    if (const int n = daysText.toByteArray().toInt(&ok); ok && n > 0)
        c.days = n;
    if (const double h = trimAscii(correction).toByteArray().toDouble(&ok); ok && std::isfinite(h))
        c.correctionHours = h;
    return std::make_shared<const ChannelModel::CatchUp>(std::move(c));
}

M3uContents M3uContents::failed()
{
    M3uContents c;
    c.valid = false;
    return c;
}

M3uParser::M3uParser(const M3uMarks &marks) : d(new State)
{
    d->favMovies = toSet(marks.favoriteMovies);
    d->watchedMovies = toSet(marks.watchedMovies);
    d->favSeries = toSet(marks.favoriteSeries);
    d->watchedSeries = toSet(marks.watchedSeries);
    d->favEpisods = toSet(marks.favoriteEpisods);
    d->watchedEpisods = toSet(marks.watchedEpisods);
    d->favChannels = toSet(marks.favoriteChannels);
    d->watchedChannels = toSet(marks.watchedChannels);
}

M3uParser::~M3uParser()
{
    delete d;
}

void M3uParser::expectBytes(qint64 total)
{
    StringArena::prepareHeap();
    // An entry takes over 100 bytes (attribute line and address), most of
    // them over 200. The lists are reserved for a typical playlist of one
    // kind: room that stays unused still costs address space, and a list
    // that outgrows its room is copied once or twice, which costs less.
    const qsizetype entries = qsizetype(qMin<qint64>(total / 512, 1 << 24));
    if (entries < 4096)
        return;
    d->out.channels.reserve(entries);
    d->out.movies.reserve(entries);
}

void M3uParser::feed(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    if (!d->sawTvg) {
        // "tvg-" may straddle the previous piece and this one.
        const qsizetype keep = kTvg.size() - 1;
        QByteArray window = d->edge;
        window.append(chunk.first(qMin(chunk.size(), keep)));
        d->sawTvg = find(window, kTvg) >= 0 || find(chunk, kTvg) >= 0;
        d->edge.append(chunk.last(qMin(chunk.size(), keep)));
        d->edge = d->edge.right(keep);
    }

    // Entries are read in place from the piece; only an entry that began in
    // an earlier piece is completed in `pending`, up to the end of the first
    // marker of this piece (a marker across the two pieces is found there too).
    qsizetype taken = 0;
    if (!d->pending.isEmpty()) {
        const qsizetype at = find(chunk, kMarker);
        taken = at < 0 ? chunk.size() : at + kMarker.size();
        const qsizetype old = d->pending.size();
        d->pending.append(chunk.first(taken));
        const qsizetype from = qMax(d->scanned, old - (kMarker.size() - 1));
        const qsizetype used = d->consume(d->pending, from, false);
        d->pending.remove(0, used);
        d->scanned = qMax<qsizetype>(0, d->pending.size() - (kMarker.size() - 1));
        if (taken == chunk.size())
            return;
        // The marker ended the pending entry: nothing of it is left.
        Q_ASSERT(d->pending.isEmpty());
    }
    const QByteArrayView rest = chunk.sliced(taken);
    const qsizetype used = d->consume(rest, 0, false);
    d->pending.truncate(0);
    d->pending.append(rest.sliced(used));
    d->scanned = qMax<qsizetype>(0, d->pending.size() - (kMarker.size() - 1));
}

M3uContents M3uParser::finish()
{
    if (!d->consumed)
        d->consume(d->pending, 0, true);
    d->consumed = true;
    d->pending = QByteArray();
    M3uContents out = std::move(d->out);
    d->out = M3uContents();
    if (!d->sawTvg)
        return M3uContents(); // not an extended playlist: six empty lists

    for (auto [list, films] : {std::pair{&out.movieCategories, true}, std::pair{&out.seriesCategories, false},
                               std::pair{&out.channelCategories, false}}) {
        if (!list->isEmpty())
            CategoryModel::insertSpecialCategories(*list, films);
    }
    return out;
}

M3uContents M3uParser::parse(QByteArrayView text, const M3uMarks &marks)
{
    M3uParser parser(marks);
    parser.expectBytes(text.size());
    // Whole text at hand: no copy, one pass.
    parser.d->sawTvg = find(text, kTvg) >= 0;
    if (!parser.d->sawTvg)
        return M3uContents();
    parser.d->consume(text, 0, true);
    parser.d->consumed = true;
    return parser.finish();
}
