// The builders of the catalogue records: every defaulting and typing rule of
// the records lives here, whatever decoded the map.
#include "models/cast_model.h"
#include "shared/utils/app_globals.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/play_list_model.h"
#include "models/program_model.h"
#include "models/season_model.h"

using namespace Qt::StringLiterals;

namespace {
// Literal texts share static storage: defaults cost no allocation per record.
const QString kTs = u"ts"_s;
const QString kMp4 = u"mp4"_s;
// Serves both as a default (added, duration, is_protected) and as the id that marks the
// demonstration playlist, so changing the text changes that test too.
const QString kZero = u"0"_s;
// Also the text that has_archive and is_protected are compared with, besides being the default
// season.
const QString kOne = u"1"_s;
const QString kZeroReal = u"0.0"_s;

// Last step of the builders: one failed field discards the whole record and gives null, with the
// reason in `error` when the caller passed one. Builders read on after a failure, so the verdict
// falls only here.
template<typename T>
std::shared_ptr<T> finish(std::shared_ptr<T> record, const FieldReader &reader, QString *error)
{
    return finishRead(reader, error) ? std::move(record) : nullptr;
}

// A channel's title: "Unknown" when empty, without any "=".
QString channelTitle(QString name)
{
    QString title = unknownIfEmpty(std::move(name));
    // "News=HD" becomes "NewsHD".
    title.remove(u'=');
    return title;
}

// The values of fields a source leaves out, one place per record type.
void setAbsentDefaults(ChannelModel &c)
{
    // Runs before any field is read: channelFromJson hands this value back to the reader as the
    // fallback for a missing container_extension.
    c.containerExtension = kTs;
}

// Needs a blank record: only these two fields are written, the others keep their member
// initialisers.
void setAbsentDefaults(ContentModel &c)
{
    c.rating = kZeroReal;
    c.added = kZero;
}

// Season "1", extension "mp4" and duration "0" stand until a source names its own; fromJson passes
// them to the reader as fallbacks, so this must come before the reads.
void setAbsentDefaults(EpisodModel &e)
{
    e.season = kOne;
    e.extension = kMp4;
    e.duration = kZero;
}

// A picture of the movie database; none (empty) without a file name, so that
// no view asks the image server for the bare size folder.
QString movieDbImage(FieldReader &r, QLatin1StringView key)
{
    // A path of the wrong JSON type is noted in `r`, so it fails the cast or film record as a
    // whole, not just its picture.
    const QString file = r.text(key);
    // No slash is put between folder and file, so the name has to bring its own: "/abc.jpg" ends
    // in "/t/p/w220_and_h330_face/abc.jpg".
    return file.isEmpty() ? QString() : movieDbImageBaseUrl() + "/t/p/w220_and_h330_face"_L1 + file;
}
} // namespace

QString movieDbImageBaseUrl()
{
    // The settings asset's image address ("https://host/t/p/") wins over the build's.
    QString configured = AppGlobals::instance().movieDbImageUrl;
    // Slashes go first, or the "/t/p" test below would miss an address ending in "/t/p/".
    while (configured.endsWith(u'/'))
        configured.chop(1);
    // movieDbImage adds "/t/p" itself; left in place, the folder would appear twice in each
    // picture address.
    if (configured.endsWith(u"/t/p"))
        configured.chop(4);
    // A setting that is empty, or was nothing but slashes, falls through to the build's value.
    if (!configured.isEmpty())
        return configured;
#ifdef VANTORO_MOVIEDB_IMAGE_BASE
    return QStringLiteral(VANTORO_MOVIEDB_IMAGE_BASE);
#else
    return u"https://image.tmdb.org"_s;
#endif
}

namespace {
// Builds into a blank record, wherever it was made.
std::shared_ptr<ChannelModel> channelFromJson(std::shared_ptr<ChannelModel> c, const RecordSource &json, QString *error)
{
    // The reader keeps a reference to `json` and collects failures while the fields are read;
    // finish() turns them into null.
    FieldReader r(json);
    setAbsentDefaults(*c);
    c->id = r.asText("stream_id"_L1);
    // The fallback is empty rather than the usual "null", so that a missing name ends up as
    // "Unknown".
    c->title = channelTitle(r.asText("name"_L1, QString()));
    c->icon = r.text("stream_icon"_L1);
    c->containerExtension = r.text("container_extension"_L1, c->containerExtension);
    // Read raw so that an odd type cannot reject the channel: the number 1 (or 1.0) means
    // archived, while the text "1", true or a missing key means not archived.
    const FieldValue archive = r.raw("tv_archive"_L1);
    c->tvArchived = archive.isNumber() && archive.toDouble() == 1.0;
    // Accepts a number or a text, 12 and "12" both giving "12"; without the key it is empty, not
    // "null".
    c->categoryId = r.asText("category_id"_L1, QString());
    c->m3uUrl = r.text("m3u_url"_L1);
    c->epgChannelId = r.asText("epg_channel_id"_L1, QString());
    c->liked = r.flag("liked"_L1);
    c->watched = r.flag("watched"_L1);
    // The value is not stored, but a stream_type that is present and not a text still rejects the
    // channel.
    r.checkText("stream_type"_L1);
    return finish(std::move(c), r, error);
}
} // namespace

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const RecordSource &json, QString *error)
{
    return channelFromJson(std::make_shared<ChannelModel>(), json, error);
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const RecordSource &json, RecordSlab<ChannelModel> &slab,
                                                     QString *error)
{
    return channelFromJson(slab.make(), json, error);
}

// Takes the fields directly, without a reader, so nothing can fail here. Members not named below
// are left untouched, which is why the record has to be blank.
void ChannelModel::setFromM3u(QString streamId, QString name, QString streamIcon, QString category, QString url,
                              bool isLiked, bool isWatched)
{
    setAbsentDefaults(*this);
    id = std::move(streamId);
    title = channelTitle(std::move(name));
    icon = std::move(streamIcon);
    categoryId = std::move(category);
    m3uUrl = std::move(url);
    liked = isLiked;
    watched = isWatched;
}

QVariantMap ChannelModel::httpHeaders() const
{
    QVariantMap out;
    const auto headers = streamHeaders();
    if (!headers)
        return out;
    if (!headers->userAgent.isEmpty())
        out.insert(u"User-Agent"_s, headers->userAgent);
    if (!headers->referer.isEmpty())
        out.insert(u"Referer"_s, headers->referer);
    // Inserted last, and inserting into the map replaces an equal key: a "Referer" among the
    // others would win over the dedicated field.
    for (const auto &[name, value] : headers->others)
        out.insert(name, value);
    return out;
}

QString ChannelModel::CatchUp::modeName(Mode mode)
{
    switch (mode) {
    case Mode::Default: return u"default"_s;
    case Mode::Append: return u"append"_s;
    case Mode::Shift: return u"shift"_s;
    case Mode::Flussonic: return u"flussonic"_s;
    case Mode::Xc: return u"xc"_s;
    case Mode::Vod: return u"vod"_s;
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new mode lacks a name.
    return {};
}

QVariantMap ChannelModel::catchUpMap() const
{
    const auto c = catchUp();
    if (!c)
        return {};
    return {{u"mode"_s, CatchUp::modeName(c->mode)},
            {u"source"_s, c->source},
            {u"days"_s, c->days},
            {u"correction"_s, c->correctionHours}};
}

int ChannelModel::number() const
{
    bool ok = false;
    // Text that is not wholly a number, or that overflows int, clears `ok`: "12" gives 12, while
    // "5.1", "" and "-3" all give 0.
    const int n = chno.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

bool ChannelModel::archives(qint64 start, qint64 now) const
{
    const auto c = catchUp();
    // With 7 days and now = 1000000, the oldest playable start is 1000000 - 604800 = 395200,
    // itself included; a start equal to now is not. The cast keeps the product in 64 bits, since
    // an int would overflow beyond 24855 days.
    return c && start < now && start >= now - qint64(c->days) * 86400;
}

namespace {
std::shared_ptr<ContentModel> contentFromJson(std::shared_ptr<ContentModel> c, const RecordSource &json, QString *error)
{
    FieldReader r(json);
    setAbsentDefaults(*c);
    c->id = r.asText("id"_L1);
    c->categoryId = r.asText("category_id"_L1, QString());
    c->title = r.unknownIfEmpty("title"_L1);
    c->icon = r.text("icon"_L1);
    // Must be a text: a numeric rating rejects the record, and a missing one keeps "0.0".
    c->rating = r.text("rating"_L1, c->rating);
    c->extension = r.text("extension"_L1);
    // An empty "added" reads like an absent one.
    QString added = r.asText("added"_L1, QString());
    // Skipping the assignment keeps the "0" from setAbsentDefaults.
    if (!added.isEmpty())
        c->added = std::move(added);
    c->m3uUrl = r.text("m3u_url"_L1);
    c->trailer = r.text("trailer"_L1);
    // The id may come as a number or a text; none leaves it empty.
    c->tmdb = r.asText("tmdb"_L1, QString());
    c->liked = r.flag("liked"_L1);
    c->watched = r.flag("watched"_L1);
    // Stored as sent: the reader checks that it is a number, and nothing here clamps it to 0 to 1.
    c->progress = r.real("progress"_L1, 0.0);
    // Checked for its type only, like a channel's stream_type.
    r.checkText("rating5"_L1);
    return finish(std::move(c), r, error);
}
} // namespace

std::shared_ptr<ContentModel> ContentModel::fromJson(const RecordSource &json, QString *error)
{
    return contentFromJson(std::make_shared<ContentModel>(), json, error);
}

std::shared_ptr<ContentModel> ContentModel::fromJson(const RecordSource &json, RecordSlab<ContentModel> &slab,
                                                     QString *error)
{
    return contentFromJson(slab.make(), json, error);
}

void ContentModel::setFromM3u(QString contentId, QString category, QString name, QString image, QString url,
                              bool isLiked, bool isWatched)
{
    // Rating "0.0" and added "0" remain, as no parameter carries them.
    setAbsentDefaults(*this);
    id = std::move(contentId);
    categoryId = std::move(category);
    title = unknownIfEmpty(std::move(name));
    icon = std::move(image);
    m3uUrl = std::move(url);
    liked = isLiked;
    watched = isWatched;
}

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto c = std::make_shared<CategoryModel>();
    c->id = r.asText("id"_L1);
    c->title = r.unknownIfEmpty("title"_L1);
    return finish(std::move(c), r, error);
}

std::shared_ptr<CategoryModel> CategoryModel::make(const QString &id, const QString &title)
{
    auto c = std::make_shared<CategoryModel>();
    c->id = id;
    c->title = title;
    return c;
}

void CategoryModel::insertSpecialCategories(QList<std::shared_ptr<CategoryModel>> &list, bool films)
{
    // Each insert goes to index 0 and pushes the earlier ones back, so the calls run in reverse of
    // the final order. The list is not searched first: a second call would add the three again.
    list.insert(0, make(FAVORITES, u"Favorites"_s));
    list.insert(0, make(ALL, u"ALL"_s));
    list.insert(0, films ? make(CONTINUE_WATCHING, u"Resume to Watch"_s) : make(RECENT, u"Recently Viewed"_s));
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto p = std::make_shared<ProgramModel>();
    p->id = r.asText("id"_L1);
    p->title = r.unknownIfEmpty("title"_L1);
    // A missing time becomes the text "null", not an empty one, and does not fail the programme.
    p->startTimestamp = r.asText("start_timestamp"_L1);
    p->stopTimestamp = r.asText("stop_timestamp"_L1);
    // A listing without a description is accepted with an empty one.
    p->description = r.text("description"_L1);
    // Compared as text, so 1 and "1" both count; true reads as "true" and a missing key as "null",
    // so neither does.
    p->hasArchive = r.asText("has_archive"_L1) == kOne;
    return finish(std::move(p), r, error);
}

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto s = std::make_shared<SeasonModel>();
    s->title = r.unknownIfEmpty("name"_L1);
    s->icon = r.text("cover"_L1);
    s->seasonNumber = r.asText("season_number"_L1);
    return finish(std::move(s), r, error);
}

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto e = std::make_shared<EpisodModel>();
    setAbsentDefaults(*e);
    e->id = r.asText("id"_L1);
    e->seriesId = r.asText("series_id"_L1);
    e->title = r.unknownIfEmpty("title"_L1);
    e->icon = r.text("movie_image"_L1);
    // A number or a text: 2 gives "2", and a missing key keeps "1".
    e->season = r.asText("season"_L1, e->season);
    e->episodeNumber = r.asText("episode_num"_L1, QString());
    e->extension = r.text("container_extension"_L1, e->extension);
    e->duration = r.text("duration"_L1, e->duration);
    e->overview = r.text("overview"_L1);
    e->m3uUrl = r.text("m3u_url"_L1);
    e->liked = r.flag("liked"_L1);
    e->watched = r.flag("watched"_L1);
    e->progress = r.real("progress"_L1, 0.0);
    return finish(std::move(e), r, error);
}

QString EpisodModel::label(int place) const
{
    bool ok = false;
    const int number = episodeNumber.toInt(&ok);
    // Season "1" and episode "7" give "S01E07". With an empty episode number and place 3 it is
    // "S01E03", and a season that is not a number counts as 0, giving "S00".
    return u"S%1E%2"_s.arg(season.toInt(), 2, 10, QChar(u'0')).arg(ok ? number : place, 2, 10, QChar(u'0'));
}

void EpisodModel::setFromM3u(QString episodId, QString series, QString name, QString image, QString seasonNumber,
                             QString url, bool isLiked, bool isWatched)
{
    setAbsentDefaults(*this);
    id = std::move(episodId);
    seriesId = std::move(series);
    title = unknownIfEmpty(std::move(name));
    icon = std::move(image);
    // Replaces the default "1" with whatever the caller passes; extension "mp4" and duration "0"
    // stay.
    season = std::move(seasonNumber);
    m3uUrl = std::move(url);
    liked = isLiked;
    watched = isWatched;
}

std::shared_ptr<CastModel> CastModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto c = std::make_shared<CastModel>();
    c->id = r.asText("id"_L1);
    // Unlike the titles of films and channels, a missing name stays empty instead of becoming
    // "Unknown".
    c->name = r.text("name"_L1);
    c->icon = movieDbImage(r, "profile_path"_L1);
    return finish(std::move(c), r, error);
}

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto c = std::make_shared<CastMovieModel>();
    c->id = r.asText("id"_L1);
    c->title = r.text("title"_L1);
    c->icon = movieDbImage(r, "poster_path"_L1);
    c->overview = r.text("overview"_L1);
    c->releaseDate = r.text("release_date"_L1);
    c->key = r.text("key"_L1);
    // Sent as a number or a text: 7.5 gives "7.5".
    c->voteAverage = r.asText("vote_average"_L1, kZeroReal);
    return finish(std::move(c), r, error);
}

std::shared_ptr<PlayListModel> PlayListModel::fromJson(const RecordSource &json, QString *error)
{
    FieldReader r(json);
    auto p = std::make_shared<PlayListModel>();
    p->id = r.asText("id"_L1);
    // The one field here that must be present: without a url the playlist is refused.
    p->url = r.requiredText("url"_L1);
    p->title = r.unknownIfEmpty("name"_L1);
    // True for 1 or "1"; a JSON true reads as "true" and does not match.
    p->isProtected = r.asText("is_protected"_L1, kZero) == kOne;
    // Relies on the id read above as text, so 0 and "0" both match, while a missing id is "null"
    // and does not.
    p->isDemo = p->id == kZero;
    return finish(std::move(p), r, error);
}
