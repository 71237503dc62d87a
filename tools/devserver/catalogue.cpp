/*
 * Makes up a provider's whole offering, with its categories, channels, films, series, guide and
 * playlist, from nothing but a size and the index of each item. Nothing is stored per item: names,
 * dates, ratings and counts are computed from mixHash() or from the index whenever they are asked
 * for, so the listing, the detail answers and the playlist agree as long as they use the same hash
 * inputs and bit shifts. The constructor fixes the counts; the const methods then write JSON
 * through JsonOut or M3U text directly. Ids and indexes convert through firstId() and indexOf().
 */
#include "catalogue.h"

#include "json_out.h"

#include <QDateTime>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// These tables are part of the output: entries are chosen by hash, so adding, removing or moving
// one changes the names made from it.
const char *const Countries[] = {"UK", "US", "FR", "DE", "ES", "AR", "RU", "TR", "IT", "NL"};
const char *const LiveTopics[] = {"News", "Sports",      "Entertainment", "Movies",
                                  "Kids", "Documentary", "Music",         "4K UHD"};
// Some entries are not ASCII, so the tables must be read as UTF-8, not Latin-1.
const char *const Brands[] = {"BBC", "Sky", "ESPN",        "Fox",          "CNN",     "Canal+",    "TF1",     "RTL",
                              "ZDF", "Rai", "Télé Québec", "Первый канал", "الجزيرة", "Eurosport", "Nat Geo", "HBO"};
const char *const Words[] = {"News", "Sport", "Cinema", "Kids", "Music", "Docu", "Prime", "Gold", "Max", "Plus", "One"};
// The empty entry gives names without a quality mark.
const char *const Quality[] = {"", " HD", " FHD", " SD", " 4K", " ᴴᴰ"};
const char *const Genres[] = {"Action",    "Comedy",      "Drama",  "Thriller",
                              "Animation", "Documentary", "Family", "Sci-Fi & Fantasy"};
const char *const LangPrefix[] = {"EN - ", "FR - ", "DE - ", "", "4K - ", "|MULTI| "};
const char *const Adjectives[] = {"Dark",    "Silent", "Lost", "Last",   "Broken", "Hidden",  "Golden",
                                  "Crimson", "Frozen", "Wild", "Secret", "Final",  "Éternel", "Midnight"};
const char *const Nouns[] = {"Night",   "River",  "Empire",  "Storm",  "Heart",  "City",    "Road",
                             "Kingdom", "Shadow", "Mission", "Island", "Garden", "Promise", "Winter"};
const char *const People[] = {"Anna Smith",   "John García",     "Maria Ivanov",  "Kenji Tanaka",
                              "Chloé Dubois", "Björn Andersson", "Fatima Haddad", "Zoë O'Connor"};
const char *const Shows[] = {"Morning News", "Weather",     "Football Tonight", "Cooking Together",
                             "Wildlife",     "Late Show",   "Cartoon Hour",     "Documentary: The Sea",
                             "World Report", "Music Charts"};

// Keeps episode ids above the channel, film and series ids, which start at 1, 300000 and 600000.
constexpr qint64 EpisodeBase = 10000000;
constexpr qint64 AddedBase = 1500000000;

// The kind and the id make the path: "poster" and 300002 end in /images/poster/300002.png.
QString imageUrl(const QString &origin, const char *kind, qint64 id)
{
    return origin + u"/images/"_s + QLatin1StringView(kind) + u'/' + QString::number(id) + u".png"_s;
}

// The two words come from different bits, so the noun does not follow from the adjective. Callers
// pass their hash shifted by 8, because its low bits have already chosen the language prefix;
// every caller for the same film must use the same shift to get the same title.
QString filmTitle(quint64 h)
{
    return pick(Adjectives, h) + u' ' + pick(Nouns, h >> 8);
}

} // namespace

// Has no state and no random seed, so equal arguments give equal results in every run. Callers use
// the first argument to separate purposes, such as 1 for channel names, 2 for film names and 4 for
// season counts. The multiplications are meant to wrap, which unsigned arithmetic defines.
// Changing a constant changes the whole catalogue.
quint64 mixHash(quint64 a, quint64 b, quint64 c)
{
    quint64 x =
        a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xBF58476D1CE4E5B9ULL ^ c * 0x94D049BB133111EBULL;
    // The steps from here are the SplitMix64 finaliser. The shifts bring high bits down, which
    // matters because callers use remainders and small groups of bits.
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

// Splits the size into 45 % channels, 35 % films and the rest series, so the series take what
// rounding leaves and the sum is always the size. For 1000 that is 450, 350 and 200, with 22, 8
// and 10 categories; for 10 it is 4, 3 and 3. A negative size counts as 0.
Catalogue::Catalogue(int size)
{
    size = qMax(0, size);
    m_size = size;
    m_counts[Live] = size * 45 / 100;
    m_counts[Vod] = size * 35 / 100;
    m_counts[Series] = size - m_counts[Live] - m_counts[Vod];
    // The lower bound of three holds for empty kinds too, so a catalogue of size 0 still lists
    // categories.
    m_categoryCounts[Live] = qBound(3, m_counts[Live] / 20, 300);
    m_categoryCounts[Vod] = qBound(3, m_counts[Vod] / 40, 200);
    m_categoryCounts[Series] = qBound(3, m_counts[Series] / 20, 120);
}

// Each kind counts up from its own start, so an id alone tells the kind as long as there are at
// most 299999 channels and 300000 films.
qint64 Catalogue::firstId(Kind kind)
{
    switch (kind) {
    case Live: return 1;
    case Vod: return 300000;
    case Series: return 600000;
    }
    return 0;
}

// Undoes firstId() + index and returns -1 for an id outside the kind's range, so film 300005 gives
// 5 if there are more than five films. The range is checked on the 64-bit value, before it is
// narrowed to int.
int Catalogue::indexOf(Kind kind, qint64 id) const
{
    const qint64 index = id - firstId(kind);
    return index >= 0 && index < m_counts[kind] ? int(index) : -1;
}

// An id names a category only together with its kind: live ids start at 1 and can reach 300, while
// film ids start at 100.
qint64 Catalogue::categoryId(Kind kind, int index) const
{
    return (kind == Live ? 1 : kind == Vod ? 100 : 500) + index;
}

// The number at the end is the index plus one, which keeps names apart even when the hash picks
// the same words for two categories.
QString Catalogue::categoryName(Kind kind, int index) const
{
    const quint64 h = mixHash(kind + 11, index);
    // The last category of each kind is an adult one, for the parental lock.
    if (index == m_categoryCounts[kind] - 1)
        return kind == Live ? u"XXX | Adult"_s : kind == Vod ? u"VOD | Adult 18+"_s : u"Series | Adult"_s;
    switch (kind) {
    case Live: return pick(Countries, h) + u" | "_s + pick(LiveTopics, h >> 8) + u' ' + QString::number(index + 1);
    case Vod: return u"VOD | "_s + pick(Genres, h) + u' ' + QString::number(index + 1);
    case Series: return u"Series | "_s + pick(Genres, h) + u' ' + QString::number(index + 1);
    }
    return {};
}

// Scales the index to the number of categories, in 64 bits so that the product cannot overflow.
// With 450 channels and 22 categories, indexes 0 to 20 give 0, index 21 gives 462 / 450 = 1 and
// index 449 gives 21. The result never falls as the index grows. With fewer items than categories
// some stay empty: two items in three categories use only the first two.
int Catalogue::categoryOf(Kind kind, int index) const
{
    // Items come grouped by category, as panel exports list them.
    return m_counts[kind] == 0 ? 0 : int(qint64(index) * m_categoryCounts[kind] / m_counts[kind]);
}

// Lists all categories of the kind, including those without items. The ids are written as text, as
// the items write their category_id.
QByteArray Catalogue::categoriesJson(Kind kind) const
{
    QByteArray out;
    JsonOut j(out);
    j.beginArray();
    for (int i = 0; i < m_categoryCounts[kind]; ++i) {
        j.beginObject();
        j.field("category_id", QString::number(categoryId(kind, i)));
        j.field("category_name", categoryName(kind, i));
        j.field("parent_id", 0);
        j.endObject();
    }
    j.endArray();
    return out;
}

// Channels 0, 4, 8 and so on have an archive. The listing, the guide and the playlist all ask
// here, so they agree.
bool Catalogue::hasArchive(int channelIndex) const
{
    return channelIndex % 4 == 0;
}

// Counts the archived channels and cycles through five forms: channels 0, 4, 8, 12 and 16 give 0
// to 4, and 20 gives 0 again. The result is meant for archived channels only, since 1 to 3 also
// give 0.
int Catalogue::catchUpForm(int channelIndex)
{
    return channelIndex / 4 % 5;
}

// True for channels 0, 4, 8, 12 and 16, one for each catch-up form.
bool Catalogue::catchUpNeedsHeaders(int channelIndex)
{
    return channelIndex % 4 == 0 && channelIndex / 4 < 5;
}

// Each part takes its own bits of one hash: the brand the lowest, then from bit 16 whether there
// is an extra word, from bit 20 which word, and from bit 28 the quality.
QString Catalogue::channelName(int index) const
{
    const quint64 h = mixHash(1, index);
    const int cat = categoryOf(Live, index);
    // Hashes the category with the inputs categoryName() uses, not the channel, so all channels of
    // a category share one country.
    const QString country = QString::fromUtf8(Countries[mixHash(Live + 11, cat) % std::size(Countries)]);
    // Channels 7, 57, 107 and so on. These names carry no number, so two of them can be equal.
    if (index % 50 == 7)
        return country + u": "_s + pick(Brands, h) + u" Sport=HD"_s; // providers do put "=" in names
    QString name = country + u": "_s + pick(Brands, h);
    if ((h >> 16) % 3)
        name += u' ' + pick(Words, h >> 20);
    return name + u' ' + QString::number(index + 1) + pick(Quality, h >> 28);
}

// The prefix, title and year come from the hash with first argument 2; filmYear() and
// vodInfoJson() repeat it and its shifts, so a change here must be made there too.
QString Catalogue::filmName(int index) const
{
    const quint64 h = mixHash(2, index);
    QString name = pick(LangPrefix, h) + filmTitle(h >> 8) + u' ' + QString::number(index + 1);
    // A film whose remainder is 0, about one in seven, gets no year in its name. The others get
    // 1960 to 2025, the year filmYear() returns.
    if ((h >> 24) % 7)
        name += u" ("_s + QString::number(1960 + (h >> 32) % 66) + u')';
    return name;
}

QString Catalogue::seriesName(int index) const
{
    const quint64 h = mixHash(3, index);
    return pick(LangPrefix, h) + u"The "_s + filmTitle(h >> 8) + u' ' + QString::number(index + 1);
}

QString Catalogue::filmExtension(int index) const
{
    return index % 2 ? u"mp4"_s : u"mkv"_s;
}

// One to three seasons. The ids of seasons and episodes rely on this staying a single digit.
int Catalogue::seasonCount(int seriesIndex) const
{
    return 1 + int(mixHash(4, seriesIndex) % 3);
}

// Two to four episodes. The season is part of the hash, so the seasons of one series can differ in
// length.
int Catalogue::episodeCount(int seriesIndex, int season) const
{
    return 2 + int(mixHash(5, seriesIndex, season) % 3);
}

// Season and episode take one decimal digit each: series 7, season 2, episode 3 gives 10000723.
// Ten or more of either would run into the ids of a neighbouring season or series.
qint64 Catalogue::episodeId(int seriesIndex, int season, int episode)
{
    return EpisodeBase + qint64(seriesIndex) * 100 + season * 10 + episode;
}

// Writes the listing of one kind. An empty filter lists everything; otherwise only items whose
// category id, as text, equals the filter are written. Many fields change their form or go missing
// by index, so that a client meets the variety of real providers in a repeatable order.
QByteArray Catalogue::itemsJson(Kind kind, const QString &origin, const QString &categoryFilter) const
{
    QByteArray out;
    // A guess at the bytes per entry, to avoid repeated growing. It counts all items, even when a
    // filter keeps few of them.
    out.reserve(qsizetype(m_counts[kind]) * (kind == Series ? 900 : 420));
    JsonOut j(out);
    j.beginArray();
    int num = 0;
    for (int i = 0; i < m_counts[kind]; ++i) {
        const int cat = categoryOf(kind, i);
        const qint64 catId = categoryId(kind, cat);
        if (!categoryFilter.isEmpty() && categoryFilter != QString::number(catId))
            continue;
        // added(), filmRating() and the series methods hash the same inputs to repeat these values
        // in the detail answers.
        const quint64 h = mixHash(kind + 21, i);
        const qint64 id = firstId(kind) + i;
        const qint64 added = this->added(kind, i);
        j.beginObject();
        // Counts the entries written, so a filtered listing still runs from 1 without gaps, while
        // the ids stay those of the full listing.
        j.field("num", ++num);
        if (kind == Live) {
            j.field("name", channelName(i));
            j.field("stream_type", "live");
            // The flag changes how the number is written, for indexes 3, 10, 17 and so on. A key()
            // must be followed by exactly one value, which is why the pair stands in one
            // statement.
            j.key("stream_id"), j.numberMaybeText(id, i % 7 == 3);
            j.field("stream_icon", i % 40 == 13 ? QString() : imageUrl(origin, "logo", id));
            j.field("epg_channel_id", u"ch"_s + QString::number(id) + u".dev"_s);
            j.field("added", QString::number(added));
            // The last live category is the one categoryName() names as adult.
            j.field("is_adult", cat == m_categoryCounts[Live] - 1 ? "1" : "0");
            j.field("category_id", QString::number(catId));
            j.key("category_ids"), j.beginArray(), j.number(catId), j.endArray();
            j.field("custom_sid", "");
            j.field("tv_archive", hasArchive(i) ? 1 : 0);
            j.field("direct_source", "");
            j.key("tv_archive_duration"), j.numberMaybeText(hasArchive(i) ? 7 : 0, i % 3 == 0);
        } else if (kind == Vod) {
            // The remainder 0 to 84 gives 1.0 to 9.4; a remainder of 52 gives 6.2.
            const double r10 = 1.0 + double(h % 85) / 10.0;
            j.field("name", filmName(i));
            j.field("stream_type", "movie");
            j.key("stream_id"), j.numberMaybeText(id, i % 7 == 3);
            j.field("stream_icon", i % 25 == 11 ? QString() : imageUrl(origin, "poster", id));
            // Ratings come as text, as numbers, or empty.
            j.key("rating");
            // filmRating() returns the same values as text and must keep the same cases. The last
            // one cuts the decimals off, so 6.2 becomes 6.
            switch (i % 5) {
            case 0: j.string(QString::number(r10, 'f', 1)); break;
            case 1: j.real(r10); break;
            case 2: j.string(QString()); break;
            case 3: j.string(u"6"_s); break;
            default: j.number(qint64(r10)); break;
            }
            // Half the rating to one decimal: 6.2 * 5 = 31, written as 3.1.
            j.key("rating_5based"), j.real(i % 5 == 2 ? 0.0 : double(qRound(r10 * 5)) / 10.0);
            j.field("added", QString::number(added));
            j.field("is_adult", "0");
            j.field("category_id", QString::number(catId));
            j.key("category_ids"), j.beginArray(), j.number(catId), j.endArray();
            j.field("container_extension", filmExtension(i));
            j.field("custom_sid", "");
            j.field("direct_source", "");
            j.key("tmdb");
            // The id comes as text, as a number, empty or null. filmTmdb() has an id for just the
            // first two cases.
            switch (i % 4) {
            case 0: j.string(QString::number(1000 + i)); break;
            case 1: j.number(1000 + i); break;
            case 2: j.string(QString()); break;
            default: j.null(); break;
            }
            // Other films have no such field at all, rather than an empty one.
            if (i % 3 == 0)
                j.field("trailer", u"dev"_s + QString::number(id));
        } else {
            const double r10 = 1.0 + double(h % 85) / 10.0;
            j.field("name", seriesName(i));
            j.key("series_id"), j.numberMaybeText(id, i % 8 == 5);
            j.field("cover", imageUrl(origin, "cover", id));
            j.field("plot", u"A family keeps a secret for "_s + QString::number(1 + h % 40) + u" years."_s);
            j.field("cast", pick(People, h) + u", "_s + pick(People, h >> 8));
            j.field("director", pick(People, h >> 16));
            j.field("genre", pick(Genres, h >> 24));
            // The day stops at 28, so the date exists in every month. seriesDate() repeats this
            // calculation.
            const QString date =
                QString::asprintf("%d-%02d-%02d", 1990 + int(h % 35), 1 + int((h >> 8) % 12), 1 + int((h >> 12) % 28));
            j.field("releaseDate", date);
            j.field("release_date", date);
            j.field("last_modified", QString::number(added));
            // Series 1, 5, 9 and so on have an empty rating, while rating_5based below still
            // carries a value.
            j.field("rating", i % 4 == 1 ? QString() : QString::number(r10, 'f', 1));
            j.key("rating_5based"), j.real(double(qRound(r10 * 5)) / 10.0);
            j.key("backdrop_path"), j.beginArray(), j.string(imageUrl(origin, "backdrop", id)), j.endArray();
            j.field("youtube_trailer", i % 3 == 0 ? u"devtrailer"_s + QString::number(i) : QString());
            j.field("episode_run_time", "45");
            j.field("category_id", QString::number(catId));
            j.key("category_ids"), j.beginArray(), j.number(catId), j.endArray();
            if (i % 2 == 0)
                j.field("tmdb", QString::number(5000 + i));
            j.field("country", "United Kingdom");
        }
        j.endObject();
    }
    j.endArray();
    return out;
}

namespace {

// The facts of the served clips (film.mkv and film.mp4 alike), as a
// provider's probe of the file reports them.
void streamFacts(JsonOut &j, qint64 bitrateKbps)
{
    // The fields go straight into the object the caller has open, so this function neither begins
    // nor ends it.
    j.field("duration_secs", 10);
    j.field("duration", "00:00:10");
    j.key("video"), j.beginObject();
    j.field("index", 0);
    j.field("codec_name", "h264");
    j.field("codec_type", "video");
    j.field("width", 320);
    j.field("height", 180);
    j.field("r_frame_rate", "25/1");
    j.endObject();
    // Writes one complete object, which can stand as the value of a key or as an element of a
    // list.
    const auto audio = [&j](int index, const char *language, const char *title) {
        j.beginObject();
        j.field("index", index);
        j.field("codec_name", "aac");
        j.field("codec_type", "audio");
        j.field("sample_rate", "44100");
        j.field("channels", 1);
        j.key("tags"), j.beginObject(), j.field("language", language), j.field("title", title), j.endObject();
        j.endObject();
    };
    // Providers name the first audio track; the list names both.
    j.key("audio");
    audio(1, "eng", "English");
    j.key("audio_streams"), j.beginArray();
    audio(1, "eng", "English");
    audio(2, "fra", "Français");
    j.endArray();
    // A bitrate of 0 or less leaves the field out.
    if (bitrateKbps > 0)
        j.field("bitrate", bitrateKbps);
}

} // namespace

// Repeats the cases of itemsJson() from the same hash, but always as text: index 2 has none, index
// 3 has "6", and index 4 has its value without decimals.
QString Catalogue::filmRating(int index) const
{
    const double r10 = 1.0 + double(mixHash(Vod + 21, index) % 85) / 10.0;
    switch (index % 5) {
    case 2: return {};
    case 3: return u"6"_s;
    case 4: return QString::number(qint64(r10));
    default: return QString::number(r10, 'f', 1);
    }
}

// Lies between 1500000000 and 1799999999 and is fixed for each item. The same hash also gives the
// item's other listed facts.
qint64 Catalogue::added(Kind kind, int index) const
{
    return AddedBase + qint64(mixHash(kind + 21, index) % 300000000);
}

// Reads the same bits as filmName(). It also returns a year for films whose name shows none.
int Catalogue::filmYear(int index) const
{
    return 1960 + int((mixHash(2, index) >> 32) % 66);
}

// Index 5 gives "1005"; index 6 gives an empty text, where the listing has an empty text or null.
QString Catalogue::filmTmdb(int index) const
{
    return index % 4 < 2 ? QString::number(1000 + index) : QString();
}

// Must stay equal to the date in itemsJson(), including the shifts.
QString Catalogue::seriesDate(int index) const
{
    const quint64 h = mixHash(Series + 21, index);
    return QString::asprintf("%d-%02d-%02d", 1990 + int(h % 35), 1 + int((h >> 8) % 12), 1 + int((h >> 12) % 28));
}

QString Catalogue::seriesPlot(int index) const
{
    return u"A family keeps a secret for "_s + QString::number(1 + mixHash(Series + 21, index) % 40) + u" years."_s;
}

// Empty for the same series as in the listing, those with index 1, 5, 9 and so on.
QString Catalogue::seriesRating(int index) const
{
    const double r10 = 1.0 + double(mixHash(Series + 21, index) % 85) / 10.0;
    return index % 4 == 1 ? QString() : QString::number(r10, 'f', 1);
}

// Builds the detail answer: "info" describes the film and its clip, "movie_data" repeats the
// listing's entry. The index is not checked here, so a -1 from indexOf() has to be dealt with
// before the call.
QByteArray Catalogue::vodInfoJson(int index, const QString &origin, qint64 bitrateKbps) const
{
    const quint64 h = mixHash(22, index);
    // The hash behind filmName(), needed to get the same title; the hash above serves the plot and
    // the people.
    const quint64 listed = mixHash(2, index);
    const qint64 id = firstId(Vod) + index;
    const qint64 catId = categoryId(Vod, categoryOf(Vod, index));
    const QString plot = u"A stranger returns home after "_s + QString::number(1 + h % 20) + u" years."_s;
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.key("info"), j.beginObject();
    j.field("kinopoisk_url", "");
    j.field("tmdb_id", filmTmdb(index));
    j.field("name", filmName(index));
    // The bare title, without prefix, number or year. The shift by 8 must be the one in
    // filmName().
    j.field("o_name", filmTitle(listed >> 8));
    j.field("cover_big", imageUrl(origin, "poster", id));
    j.field("movie_image", imageUrl(origin, "poster", id));
    j.field("releasedate", QString::asprintf("%d-05-17", filmYear(index)));
    j.field("episode_run_time", "0");
    j.field("youtube_trailer", index % 3 == 0 ? u"dev"_s + QString::number(id) : QString());
    j.field("director", pick(People, h >> 16));
    j.field("actors", pick(People, h) + u", "_s + pick(People, h >> 8));
    j.field("cast", pick(People, h) + u", "_s + pick(People, h >> 8));
    j.field("description", plot);
    j.field("plot", plot);
    j.field("age", "");
    // One or two countries: the page counts the languages from them.
    j.field("country", index % 2 ? u"United Kingdom, France"_s : u"United Kingdom"_s);
    // Hashes the category as categoryName() does, so all films of a category share a genre.
    j.field("genre", pick(Genres, mixHash(Vod + 11, categoryOf(Vod, index))));
    j.key("backdrop_path"), j.beginArray(), j.string(imageUrl(origin, "backdrop", id)), j.endArray();
    streamFacts(j, bitrateKbps);
    j.field("rating", filmRating(index));
    j.endObject();
    j.key("movie_data"), j.beginObject();
    j.field("stream_id", id);
    j.field("name", filmName(index));
    j.field("added", QString::number(added(Vod, index)));
    j.field("category_id", QString::number(catId));
    j.key("category_ids"), j.beginArray(), j.number(catId), j.endArray();
    j.field("container_extension", filmExtension(index));
    j.field("custom_sid", "");
    j.field("direct_source", "");
    j.endObject();
    j.endObject();
    return out;
}

// Builds the detail answer of one series: its seasons, its facts and all its episodes. The form
// "list" writes the episodes as a list of seasons; an empty form does so for odd indexes only;
// anything else gives an object keyed by season number.
QByteArray Catalogue::seriesInfoJson(int index, const QString &origin, const QString &form, qint64 bitrateKbps) const
{
    const quint64 h = mixHash(23, index);
    // The listing's hash, used for the facts that must equal the listing; the one above only sets
    // the air dates.
    const quint64 listed = mixHash(Series + 21, index);
    const qint64 id = firstId(Series) + index;
    const qint64 catId = categoryId(Series, categoryOf(Series, index));
    const int seasons = seasonCount(index);
    const bool asList = form == u"list" || (form.isEmpty() && index % 2 == 1);
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    // Providers often leave seasons out of "seasons" that "episodes" has:
    // every third series lists only its first season there.
    j.key("seasons"), j.beginArray();
    const int listedSeasons = index % 3 == 2 ? 1 : seasons;
    for (int s = 1; s <= listedSeasons; ++s) {
        j.beginObject();
        j.field("air_date", QString::asprintf("%d-09-0%d", 2000 + int(h % 20), s));
        j.field("episode_count", episodeCount(index, s));
        // The season becomes the last digit: series 600007, season 2 gives 6000072. The season
        // images use the same number.
        j.field("id", qint64(id * 10 + s));
        j.field("name", u"Season "_s + QString::number(s));
        j.field("overview", "");
        j.field("season_number", s);
        j.field("cover", imageUrl(origin, "season", id * 10 + s));
        j.field("cover_big", imageUrl(origin, "season", id * 10 + s));
        j.endObject();
    }
    j.endArray();
    // The same values as the series' entry of the listing.
    j.key("info"), j.beginObject();
    j.field("name", seriesName(index));
    j.field("cover", imageUrl(origin, "cover", id));
    j.field("plot", seriesPlot(index));
    j.field("cast", pick(People, listed) + u", "_s + pick(People, listed >> 8));
    j.field("director", pick(People, listed >> 16));
    j.field("genre", pick(Genres, listed >> 24));
    j.field("releaseDate", seriesDate(index));
    j.field("release_date", seriesDate(index));
    j.field("last_modified", QString::number(added(Series, index)));
    j.field("rating", seriesRating(index));
    j.key("rating_5based"), j.real(double(qRound((1.0 + double(listed % 85) / 10.0) * 5)) / 10.0);
    j.key("backdrop_path"), j.beginArray(), j.string(imageUrl(origin, "backdrop", id)), j.endArray();
    j.field("youtube_trailer", index % 3 == 0 ? u"devtrailer"_s + QString::number(index) : QString());
    j.field("episode_run_time", "45");
    j.field("category_id", QString::number(catId));
    j.key("category_ids"), j.beginArray(), j.number(catId), j.endArray();
    j.field("country", "United Kingdom");
    if (index % 2 == 0)
        j.field("tmdb", QString::number(5000 + index));
    // Every third series' answer names no video codec.
    if (index % 3 != 1) {
        j.key("video"), j.beginObject(), j.field("codec_name", "h264"), j.endObject();
    } else {
        j.key("video"), j.beginObject(), j.field("width", 320), j.endObject();
    }
    j.endObject();
    j.key("episodes");
    // The same flag has to choose the matching end after the loop, or the brackets would not pair
    // up.
    asList ? j.beginArray() : j.beginObject();
    for (int s = 1; s <= seasons; ++s) {
        // Only the object form names the season here. In the list form it shows in the position
        // and in each episode's "season" field.
        if (!asList)
            j.key(QByteArray::number(s).constData());
        j.beginArray();
        for (int e = 1; e <= episodeCount(index, s); ++e) {
            // The variable hides the method of the same name, hence the qualified call.
            const qint64 episodeId = Catalogue::episodeId(index, s, e);
            j.beginObject();
            j.field("id", QString::number(episodeId));
            j.field("episode_num", e);
            // The third episode of a season comes without a title.
            j.field("title", e == 3 ? QString()
                                    : seriesName(index) + QString::asprintf(" - S%02dE%02d - ", s, e)
                                          + pick(Nouns, mixHash(6, episodeId)));
            j.field("container_extension", e % 2 ? "mkv" : "mp4");
            // The second episode comes without "info".
            if (e != 2) {
                j.key("info"), j.beginObject();
                j.field("movie_image", imageUrl(origin, "episode", episodeId));
                j.field("plot", u"Episode "_s + QString::number(e) + u" of season "_s + QString::number(s) + u'.');
                j.field("overview", u"Episode "_s + QString::number(e) + u" of season "_s + QString::number(s) + u'.');
                streamFacts(j, bitrateKbps);
                j.field("rating", 7);
                j.field("season", QString::number(s));
                j.field("tmdb_id", QString::number(9000 + e));
                j.endObject();
            }
            j.field("custom_sid", "");
            // Adds the episode number, so later episodes of a season count as newer.
            j.field("added", QString::number(added(Series, index) + e));
            j.field("season", s);
            j.field("direct_source", "");
            j.endObject();
        }
        j.endArray();
    }
    asList ? j.endArray() : j.endObject();
    j.endObject();
    return out;
}

// Covers 24 hours in half-hour slots, from 12 hours before the current slot. For now = 100000 the
// current slot starts at 99000, the first at 55800, and the last ends at 142200. Channels 5, 11,
// 17 and so on have no guide and give an empty list.
QList<Catalogue::Programme> Catalogue::programmes(int channelIndex, qint64 now) const
{
    QList<Programme> list;
    if (channelIndex % 6 == 5)
        return list;
    constexpr qint64 Slot = 1800;
    const qint64 first = (now / Slot) * Slot - 24 * Slot;
    for (int k = 0; k < 48; ++k) {
        const qint64 start = first + k * Slot;
        // The slot's start is hashed, not its position in the list, so a programme keeps its title
        // while the window moves on.
        const quint64 h = mixHash(7, channelIndex, start);
        const QString show = pick(Shows, h);
        list.append(
            {start, start + Slot, show,
             show + u" on "_s + channelName(channelIndex) + u" — part "_s + QString::number(1 + (h >> 8) % 9) + u'.'});
    }
    return list;
}

// Writes a channel's guide in full, or in the short form, which skips ended programmes and stops
// at the limit. The full form ignores the limit and adds the two flags about now and the archive.
QByteArray Catalogue::guideJson(int channelIndex, qint64 now, qint64 clockOffset, bool shortForm, int limit) const
{
    const QList<Programme> list = programmes(channelIndex, now);
    const qint64 channelId = firstId(Live) + channelIndex;
    // The provider writes wall-clock times on its own clock.
    auto providerTime = [clockOffset](qint64 epoch) {
        // Only the written times move: with an offset of 3600, a programme at 12:00 is shown as
        // 11:00. They are in this process's local zone. The timestamps further down stay true
        // epoch seconds.
        return QDateTime::fromSecsSinceEpoch(epoch - clockOffset).toString(u"yyyy-MM-dd HH:mm:ss"_s);
    };
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.key("epg_listings"), j.beginArray();
    int written = 0;
    for (const Programme &p : list) {
        if (shortForm && (p.stop <= now || written >= limit))
            continue;
        ++written;
        j.beginObject();
        // Depends on channel and start alone, so the short and the full form give a programme the
        // same id.
        j.field("id", QString::number(mixHash(8, channelIndex, p.start) % 100000000));
        j.field("epg_id", QString::number(channelId));
        // Title and description are Base64 of their UTF-8 bytes, so a client has to decode them.
        j.field("title", QString::fromLatin1(p.title.toUtf8().toBase64()));
        j.field("lang", "en");
        j.field("start", providerTime(p.start));
        j.field("end", providerTime(p.stop));
        j.field("description", QString::fromLatin1(p.description.toUtf8().toBase64()));
        j.field("channel_id", u"ch"_s + QString::number(channelId) + u".dev"_s);
        j.field("start_timestamp", QString::number(p.start));
        j.field("stop_timestamp", QString::number(p.stop));
        if (!shortForm) {
            // The start belongs to a programme and the stop does not, so at a slot boundary just
            // one programme is playing.
            j.field("now_playing", p.start <= now && now < p.stop ? 1 : 0);
            j.field("has_archive", hasArchive(channelIndex) && p.stop <= now ? 1 : 0);
        }
        j.endObject();
    }
    j.endArray();
    j.endObject();
    return out;
}

// Writes the whole catalogue as one playlist: channels, then films, then one entry for every
// episode. Names, ids and groups come from the methods the JSON answers use, so both describe the
// same items.
QByteArray Catalogue::m3u(const QString &origin, const QString &username, const QString &password) const
{
    const QByteArray base = origin.toUtf8();
    // Percent-encoding keeps a slash or a space in the name or password from breaking the path.
    const QByteArray account = QUrl::toPercentEncoding(username) + '/' + QUrl::toPercentEncoding(password) + '/';
    // The values stand between double quotes, so a quote inside one would end it early; it becomes
    // a single quote.
    auto attr = [](QString v) { return v.replace(u'"', u'\'').toUtf8(); };
    QByteArray out;
    // Six entries per series is the average: two seasons of three episodes.
    out.reserve(qsizetype(m_counts[Live] + m_counts[Vod] + m_counts[Series] * 6) * 300);
    out += "#EXTM3U url-tvg=\"" + base + "/xmltv.php\"\n";
    // entry() reads this by reference, so it has to be set or cleared before each call.
    QByteArray catchUp; // the catch-up attributes (and option lines) of the channel in hand
    auto entry = [&](const QString &name, const QByteArray &logo, const QByteArray &group, const QByteArray &url) {
        const QByteArray utf8 = name.toUtf8();
        out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"";
        out += attr(name);
        out += "\" tvg-logo=\"";
        out += logo;
        out += '"';
        // Before the group title, which the display name follows directly.
        const qsizetype options = catchUp.indexOf('\n');
        // Only the part before the first line break belongs among the attributes. The rest starts
        // with that break and is written after the display name, which puts the option lines
        // between the #EXTINF line and the address.
        out += options < 0 ? catchUp : catchUp.first(options);
        out += " group-title=\"";
        out += group;
        out += "\",";
        out += utf8;
        if (options >= 0)
            out += catchUp.sliced(options);
        out += '\n';
        out += url;
        out += '\n';
    };
    auto groups = [&](Kind kind) {
        QList<QByteArray> list;
        for (int c = 0; c < m_categoryCounts[kind]; ++c)
            list.append(attr(categoryName(kind, c)));
        return list;
    };
    // Built once, so the loops below look names up instead of making them again for each item.
    const QList<QByteArray> liveGroups = groups(Live), vodGroups = groups(Vod), seriesGroups = groups(Series);
    for (int i = 0; i < m_counts[Live]; ++i) {
        const qint64 id = firstId(Live) + i;
        const QByteArray idText = QByteArray::number(id);
        QByteArray url = base + "/live/" + account + idText + ".ts";
        catchUp = {};
        if (hasArchive(i)) {
            // The catch-up forms in turn over the archived channels; the first
            // channel of each form plays only with its cookie and origin.
            switch (catchUpForm(i)) {
            case 0:
                // The placeholders in braces are written as they stand, for the player to fill in.
                catchUp = " catchup=\"default\" catchup-source=\"" + base + "/timeshift/" + account
                          + "{duration:60}/{Y}-{m}-{d}:{H}-{M}/" + idText + ".ts\"";
                break;
            case 1: catchUp = " catchup=\"append\" catchup-source=\"?utc={utc}&duration={duration}\""; break;
            case 2: catchUp = " catchup=\"shift\""; break;
            case 3:
                catchUp = " catchup=\"flussonic\"";
                // This form's live address is an .m3u8 one, so it must be replaced before entry()
                // writes it.
                url = base + "/live/" + account + idText + ".m3u8";
                break;
            default: catchUp = " catchup=\"xc\""; break;
            }
            catchUp += " catchup-days=\"7\"";
            if (catchUpNeedsHeaders(i))
                catchUp +=
                    "\n#EXTVLCOPT:http-cookie=\"" + QByteArray(kCatchUpCookie) + "\"\n#EXTVLCOPT:http-origin=" + base;
        }
        entry(channelName(i), i % 40 == 13 ? QByteArray() : imageUrl(origin, "logo", id).toUtf8(),
              liveGroups.at(categoryOf(Live, i)), url);
    }
    // Without this the films and episodes would carry the last channel's catch-up attributes.
    catchUp = {};
    for (int i = 0; i < m_counts[Vod]; ++i) {
        const qint64 id = firstId(Vod) + i;
        entry(filmName(i), imageUrl(origin, "poster", id).toUtf8(), vodGroups.at(categoryOf(Vod, i)),
              base + "/movie/" + account + QByteArray::number(id) + '.' + filmExtension(i).toLatin1());
    }
    for (int i = 0; i < m_counts[Series]; ++i) {
        const qint64 id = firstId(Series) + i;
        const QString name = seriesName(i);
        const QByteArray cover = imageUrl(origin, "cover", id).toUtf8();
        for (int s = 1; s <= seasonCount(i); ++s) {
            for (int e = 1; e <= episodeCount(i, s); ++e) {
                char token[32];
                // Gives " S01E02" for season 1, episode 2. The playlist has no entry for a series
                // itself, so this mark after the shared name is what tells its episodes apart.
                std::snprintf(token, sizeof token, " S%02dE%02d", s, e);
                entry(name + QLatin1StringView(token), cover, seriesGroups.at(categoryOf(Series, i)),
                      base + "/series/" + account + QByteArray::number(episodeId(i, s, e)) + ".mkv");
            }
        }
    }
    return out;
}
