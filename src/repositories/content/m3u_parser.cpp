#include "m3u_parser.h"

#include <QHash>
#include <cstring>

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

const QString kUncategorized = u"Uncategorized"_s;
const QString kSeasonPrefix = u"Season "_s;

qsizetype find(QByteArrayView hay, QByteArrayView needle, qsizetype from = 0)
{
    if (from < 0)
        from = 0;
    if (from + needle.size() > hay.size())
        return -1;
    const void *p = memmem(hay.data() + from, size_t(hay.size() - from), needle.data(), size_t(needle.size()));
    return p ? static_cast<const char *>(p) - hay.data() : -1;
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

// The value of the first `key"...` occurrence that has a closing quote.
bool quotedValue(QByteArrayView line, QByteArrayView key, QByteArrayView *value)
{
    const qsizetype at = find(line, key);
    if (at < 0)
        return false;
    const qsizetype open = at + key.size();
    const qsizetype close = findChar(line, '"', open);
    if (close < 0)
        return false;  // no later occurrence can close either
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
    return find(line, "http:") >= 0 || find(line, "https:") >= 0;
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

    qint64 index = 0;       // index of the next entry
    bool started = false;   // the first "#EXTINF:" has been seen
    bool sawTvg = false;
    QByteArray pending;     // streaming: bytes not yet consumed
    qsizetype scanned = 0;  // streaming: no marker in pending before this
    struct GroupCache {
        QByteArray raw;
        QString category;
        bool valid = false;
    };
    GroupCache groupCache[3];
    bool consumed = false;  // the whole text went through consume()
    FieldList movieFields;  // reused between entries (keep their capacity)
    FieldList channelFields;

    // Returns the category id to keep on records (shared with the category).
    QString category(QHash<QString, CategoryPtr> &known, QList<CategoryPtr> &list, const QString &id)
    {
        const auto it = known.constFind(id);
        if (it != known.constEnd())
            return (*it)->id;
        auto c = CategoryModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(id)},
                                                   {"title"_L1, FieldValue::fromString(id)}});
        known.insert(id, c);
        list.append(c);
        return c->id;
    }

    void entry(QByteArrayView e, qint64 idx);
    qsizetype consume(QByteArrayView data, qsizetype searchFrom, bool atEnd);
};

void M3uParser::State::entry(QByteArrayView e, qint64 idx)
{
    const qsizetype nl0 = findChar(e, '\n', 0);
    if (nl0 < 0)
        return;  // fewer than two lines
    const QByteArrayView line0 = chompCr(e.first(nl0));

    // The stream address: line 1, else the last stream line after it.
    QByteArrayView address;
    bool haveAddress = false;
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
        }
        first = false;
        if (nl < 0)
            break;
        pos = nl + 1;
    }
    if (!haveAddress)
        return;

    QByteArrayView v;
    QString name = quotedValue(line0, "tvg-name=\"", &v) ? text(v) : QString();
    const QString logo = quotedValue(line0, "tvg-logo=\"", &v) ? text(v) : QString();
    QByteArrayView group;
    quotedValue(line0, "group-title=\"", &group);
    if (name.isEmpty() && displayNameAfterGroup(line0, &v))
        name = text(v);
    if (name.isEmpty())
        name = text(standardTitle(line0)).trimmed();

    const QByteArrayView addressBytes = trimAscii(address);
    const QString url = text(addressBytes).trimmed();
    const QString id = QString::number(idx);

    const Kind kind = classify(addressBytes);
    // Neighbouring entries nearly always share their group: the category of
    // the previous entry of the same kind is reused without decoding again.
    GroupCache &cache = groupCache[int(kind)];
    if (!cache.valid || cache.raw != group) {
        QString categoryId = group.isEmpty() ? kUncategorized : text(group);
        // The category id of a film is used whole; live and series ids are cut.
        if (kind == Kind::Movie)
            cache.category = category(movieCats, out.movieCategories, categoryId);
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
        movieFields.set("id"_L1, id)
            .set("category_id"_L1, cat)
            .set("title"_L1, name)
            .set("icon"_L1, logo)
            .set("m3u_url"_L1, url)
            .set("liked"_L1, favMovies.contains(id))
            .set("watched"_L1, watchedMovies.contains(id));
        if (auto m = ContentModel::fromJson(movieFields))
            out.movies.append(std::move(m));
        return;
    }
    case Kind::Live: {
        channelFields.set("stream_id"_L1, id)
            .set("name"_L1, name)
            .set("stream_icon"_L1, logo)
            .set("category_id"_L1, cat)
            .set("m3u_url"_L1, url)
            .set("liked"_L1, favChannels.contains(id))
            .set("watched"_L1, watchedChannels.contains(id));
        if (auto c = ChannelModel::fromJson(channelFields))
            out.channels.append(std::move(c));
        return;
    }
    case Kind::Series:
        break;
    }

    const qsizetype token = seasonToken(name);
    if (token < 0)
        return;  // no season: the entry is skipped
    const QString seriesTitle = name.left(token);
    QString seriesId = seriesTitle;
    seriesId.remove(u' ').remove(u'-');
    const QString seasonNumber = QString::number(name.mid(token + 1, 2).toInt());

    FieldList episodFields{{"id"_L1, FieldValue::fromString(id)},
                           {"series_id"_L1, FieldValue::fromString(seriesId)},
                           {"title"_L1, FieldValue::fromString(name)},
                           {"movie_image"_L1, FieldValue::fromString(logo)},
                           {"season"_L1, FieldValue::fromString(seasonNumber)},
                           {"m3u_url"_L1, FieldValue::fromString(url)}};
    const QString episodKey = seriesId + u'-' + id;
    episodFields.set("liked"_L1, favEpisods.contains(episodKey)).set("watched"_L1, watchedEpisods.contains(episodKey));
    auto episod = EpisodModel::fromJson(episodFields);
    const QString seriesCat = category(seriesCats, out.seriesCategories, cat);
    if (!episod)
        return;

    // Consecutive episodes of one series share one record; a series that
    // comes back after another one starts a new record with the same id.
    if (!lastSeries || lastSeries->id != seriesId) {
        auto s = ContentModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(seriesId)},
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
        if (auto season = SeasonModel::fromJson(FieldList{{"name"_L1, FieldValue::fromString(kSeasonPrefix + seasonNumber)},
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
        if (at < 0)
            return atEnd ? data.size() : qMax<qsizetype>(0, data.size() - (kMarker.size() - 1));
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

void M3uParser::feed(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    const qsizetype old = d->pending.size();
    d->pending.append(chunk);
    if (!d->sawTvg)
        d->sawTvg = find(d->pending, kTvg, old - (kTvg.size() - 1)) >= 0;
    // Only the new bytes (and a marker that may straddle) need searching.
    const qsizetype from = qMax(d->scanned, old - (kMarker.size() - 1));
    const qsizetype used = d->consume(d->pending, from, false);
    d->pending.remove(0, used);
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
        return M3uContents();  // not an extended playlist: six empty lists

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
    // Whole text at hand: no copy, one pass.
    parser.d->sawTvg = find(text, kTvg) >= 0;
    if (!parser.d->sawTvg)
        return M3uContents();
    parser.d->consume(text, 0, true);
    parser.d->consumed = true;
    return parser.finish();
}
