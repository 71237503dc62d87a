#include "content_repository.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QCoroFuture>
#include <QCoroNetworkReply>

#include "models/record_source.h"
#include "repositories/content/m3u_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/provider_clock.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/logging.h"
#include "shared/utils/background.h"

using namespace Qt::StringLiterals;

namespace {

// Minutes are dropped when the date is saved. With a period of 1 day, a save at 10:59 reads back
// as 10:00 and runs out at 10:00 the next day. Writing and reading must share this format, or the
// stored date no longer parses.
const QString kDateFormat = u"yyyy-MM-dd HH"_s;

// A value that goes into a query or a path: percent-encoded, so that an id
// or key cannot add query keys or change the path. Plain ids stay as they are.
QString encoded(const QString &value)
{
    // Percent-encoding leaves pure ASCII, so the Latin-1 conversion loses nothing: "a&b=1" becomes
    // "a%26b%3D1".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Provider wall-clock text (in the device's zone) to epoch seconds on the
// device's clock; nullopt when it does not parse.
std::optional<qint64> providerTime(const QJsonValue &value, qint64 offset)
{
    // A missing, null or numeric time ends here too, and getPrograms then gives up the whole
    // guide.
    if (!value.isString())
        return std::nullopt;
    const QDateTime t = ProviderClock::fromWallClock(value.toString());
    if (!t.isValid())
        return std::nullopt;
    return t.toSecsSinceEpoch() + offset;
}

} // namespace

// A client passed in stays the caller's. It is held through a QPointer, so once it is deleted
// fetch sees null and reports failure instead of using a dangling pointer.
ContentRepository::ContentRepository(StorageRepository &storage, QNetworkAccessManager *http, QObject *parent)
    : QObject(parent), m_storage(storage), m_http(http ? http : MyHttpOverrides::createHttpClient(this))
{
    // Built after m_http is set, because the loader works with the same client.
    m_m3u = new M3uRepository(m_http, this);
}

ContentRepository::~ContentRepository() = default;

QString ContentRepository::cacheKey(ContentsType type, bool isCategory)
{
    switch (type) {
    case ContentsType::movie: return isCategory ? StorageKeys::SAVED_MOVIE_CATEGORIES : StorageKeys::SAVED_MOVIES;
    case ContentsType::series: return isCategory ? StorageKeys::SAVED_SERIES_CATEGORIES : StorageKeys::SAVED_SERIES;
    case ContentsType::channel: return isCategory ? StorageKeys::SAVED_CHANNEL_CATEGORIES : StorageKeys::SAVED_CHANNELS;
    default: return {};
    }
}

// One update date ("yyyy-MM-dd HH", local time) serves every list. A read
// that finds it older than the period (in days, "content-update-period",
// 1 when unset) or finds the list's cache empty resets it to now and asks
// for a fetch; otherwise the cached bytes are used.
SavedData ContentRepository::getSavedData(const PlaylistContext &context, ContentsType type, bool isCategory)
{
    SavedData saved;
    saved.key = cacheKey(type, isCategory);
    if (saved.key.isEmpty())
        return saved;

    const QString periodText = m_storage.getCoreData(StorageKeys::CONTENT_UPDATE_PERIOD);
    bool ok = true;
    const int period = periodText.isEmpty() ? 1 : periodText.toInt(&ok);
    const QString dateText = m_storage.getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE);
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime date;
    if (!dateText.isEmpty())
        date = QDateTime::fromString(dateText, kDateFormat);
    if (!ok || (!dateText.isEmpty() && !date.isValid())) {
        saved.failed = true;
        return saved;
    }
    saved.cached = context.data.bytes(saved.key);
    saved.dateBefore = dateText;
    if (dateText.isEmpty() || date.secsTo(now) / 3600 >= qint64(period) * 24 || saved.cached.isEmpty()) {
        m_storage.saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, now.toString(kDateFormat));
        saved.dateMoved = true;
        return saved;
    }
    saved.data = saved.cached;
    return saved;
}

// Takes a snapshot of the user's marks as sets for quick lookup. The decoders capture it by value,
// so the worker thread does not have to read the playlist's data.
CatalogMarks ContentRepository::marks(const PlaylistData &data, ContentsType type)
{
    CatalogMarks m;
    // The lists are named because a set built from a range needs both iterators from the same list
    // object.
    const QStringList favorites = data.favorites(type);
    const QStringList watched = data.watched(type);
    m.favorites = QSet<QString>(favorites.begin(), favorites.end());
    m.watched = QSet<QString>(watched.begin(), watched.end());
    // Resume points are read for films only; for other types `progress` keeps its default.
    if (type == ContentsType::movie)
        m.progress = CatalogMarks::parseResumeEntries(data.list(StorageKeys::CONTINUE_WATCH_MOVIES));
    return m;
}

// An M3U playlist (a local file, a web address, or an account whose
// provider refused the player API) has no player API to ask.
bool ContentRepository::hasPlayerApi(const PlaylistContextPtr &context)
{
    return context && !context->isM3u && !context->providerApiUrl.isEmpty();
}

QUrl ContentRepository::actionUrl(const PlaylistContext &context, const QString &action)
{
    // The base address must already contain a query, since the action is joined with "&". An
    // action may bring more parameters, as in "get_vod_info&vod_id=7", whose values the caller has
    // to encode first.
    return QUrl(context.providerApiUrl + u"&action="_s + action);
}

QCoro::Task<std::optional<QByteArray>> ContentRepository::fetch(QUrl url, int *status)
{
    if (status)
        *status = 0;
    if (!m_http || !url.isValid())
        co_return std::nullopt;
    QPointer<ContentRepository> self(this);
    ReplyPtr reply(m_http->get(MyHttpOverrides::request(url, m_timeout)));
    // The body is taken as it arrives, a piece per event, so a 60 MB list
    // never costs the UI thread one long copy. Room after the bytes lets the
    // JSON decoder read them in place.
    auto body = std::make_shared<QByteArray>();
    QNetworkReply *raw = reply.get();
    raw->setReadBufferSize(1 << 20);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, body] {
        const qint64 length = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > 0 && length < (qint64(1) << 31))
            body->reserve(length + 64);
    });
    QObject::connect(raw, &QIODevice::readyRead, raw, [raw, body] { body->append(raw->readAll()); });
    // Awaited objects are named: GCC 12 destroys temporaries of a co_await
    // expression twice.
    QNetworkReply *pending = raw;
    co_await pending;
    if (!self)
        co_return std::nullopt;
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's error text repeats the whole address, password included: log
        // the error code and status instead.
        qCDebug(lcProvider).noquote() << "request failed:" << maskAccounts(url) << reply->error()
                                      << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        co_return std::nullopt;
    }
    body->append(reply->readAll());
    if (body->capacity() - body->size() < 64)
        body->reserve(body->size() + 64);
    co_return std::move(*body);
}

ListOutcome ContentRepository::outcome(const PlaylistContext &context, ContentsType type, bool isCategory) const
{
    return m_outcomes.value(context.data.name() + u'/' + cacheKey(type, isCategory), ListOutcome::Fresh);
}

void ContentRepository::setOutcome(const PlaylistContext &context, const QString &key, ListOutcome outcome)
{
    m_outcomes.insert(context.data.name() + u'/' + key, outcome);
}

template<typename List, typename Decode>
QCoro::Task<std::optional<List>> ContentRepository::loadList(PlaylistContextPtr context, ContentsType type,
                                                             bool isCategory, QString action, Decode decode)
{
    QPointer<ContentRepository> self(this);
    if (!context)
        co_return std::nullopt;
    const QString key = cacheKey(type, isCategory);
    const auto decodeOffThread = [decode](QByteArray bytes) -> QCoro::Task<std::optional<List>> {
        QFuture<std::optional<List>> decoding = Background::run([bytes, decode] { return decode(bytes); });
        co_await decoding;
        co_return decoding.takeResult();
    };
    // The cached copy as the fallback: a list with elements, else nothing.
    const auto fromCache = [&](const QByteArray &bytes, ListOutcome kind) -> QCoro::Task<std::optional<List>> {
        if (!bytes.isEmpty()) {
            auto decoding = decodeOffThread(bytes);
            std::optional<List> cached = co_await std::move(decoding);
            if (self && cached && !cached->isEmpty()) {
                setOutcome(*context, key, kind);
                co_return cached;
            }
        }
        if (self)
            setOutcome(*context, key, ListOutcome::Failed);
        co_return std::nullopt;
    };

    if (context->offline) {
        // The provider cannot be reached: the box's copy as it is, whatever its date.
        auto cached = fromCache(context->data.bytes(key), ListOutcome::Stale);
        co_return co_await std::move(cached);
    }
    const SavedData saved = getSavedData(*context, type, isCategory);
    if (saved.failed) {
        setOutcome(*context, key, ListOutcome::Failed);
        co_return std::nullopt;
    }
    // A list whose refresh failed is asked for again at every load until it comes.
    const QString owedKey = context->data.name() + u'/' + key;
    if (!saved.data.isEmpty() && !context->refresh && !m_owed.contains(owedKey)) {
        // A copy that no longer decodes is fetched again rather than kept.
        auto decoding = decodeOffThread(saved.data);
        std::optional<List> cached = co_await std::move(decoding);
        if (cached && !cached->isEmpty()) {
            if (self)
                setOutcome(*context, key, ListOutcome::Fresh);
            co_return cached;
        }
    }
    if (!self)
        co_return std::nullopt;
    const QString box = context->data.name();
    std::optional<QByteArray> body;
    if (m_silentUntil.value(box) <= QDateTime::currentMSecsSinceEpoch()) {
        int status = 0;
        auto fetching = fetch(actionUrl(*context, action), &status);
        body = co_await std::move(fetching);
        if (!self)
            co_return std::nullopt;
        if (!body && status == 0)
            m_silentUntil.insert(box, QDateTime::currentMSecsSinceEpoch()
                                          + std::chrono::milliseconds(SILENT_PROVIDER_SPAN).count());
    }
    std::optional<List> list;
    if (body) {
        // Every list is decoded from the bytes whatever type the provider
        // declared: providers that label JSON as text lose nothing.
        auto decoding = decodeOffThread(*body);
        list = co_await std::move(decoding);
        if (!self)
            co_return std::nullopt;
    }
    // The list goes into the box of the playlist it was fetched for, and
    // replaces the copy there only once it decoded with elements.
    if (list && !list->isEmpty()) {
        context->data.saveBytes(key, *body);
        setOutcome(*context, key, ListOutcome::Fresh);
        m_owed.remove(owedKey);
        co_return list;
    }
    // Nothing usable came (a failure, a broken or an empty answer): the
    // refresh did not happen, so its date goes back to what it was, and the
    // cached copy stands in.
    if (saved.dateMoved
        && m_storage.getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE)
               == QDateTime::currentDateTime().toString(kDateFormat))
        m_storage.saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, saved.dateBefore);
    m_owed.insert(owedKey);
    if (!saved.cached.isEmpty()) {
        auto cached = fromCache(saved.cached, ListOutcome::Stale);
        co_return co_await std::move(cached);
    }
    // An empty answer with nothing cached is the provider's empty list.
    setOutcome(*context, key, list ? ListOutcome::Fresh : ListOutcome::Failed);
    co_return list;
}

QCoro::Task<QList<CategoryPtr>> ContentRepository::getCategories(PlaylistContextPtr context, ContentsType type)
{
    QString action;
    switch (type) {
    case ContentsType::movie: action = u"get_vod_categories"_s; break;
    case ContentsType::series: action = u"get_series_categories"_s; break;
    case ContentsType::channel: action = u"get_live_categories"_s; break;
    default: co_return {};
    }
    // The decoder needs no marks, so the lambda captures nothing.
    auto loading = loadList<QList<CategoryPtr>>(std::move(context), type, true, action, [](const QByteArray &bytes) {
        return CatalogDecoder::categories(bytes);
    });
    std::optional<QList<CategoryPtr>> list = co_await std::move(loading);
    if (!list)
        co_return {};
    // The special categories are added after loading, so the cache holds only the provider's bytes
    // and they are added afresh on each read. A failed load has already returned without them.
    CategoryModel::insertSpecialCategories(*list, type == ContentsType::movie);
    co_return *list;
}

QCoro::Task<QList<ContentPtr>> ContentRepository::getContents(PlaylistContextPtr context, ContentsType type)
{
    // The context is checked here although loadList checks it too, because marks reads its data
    // first.
    if (!context || (type != ContentsType::movie && type != ContentsType::series))
        co_return {};
    // Must come before the context is moved into loadList. Marks changed while the list loads do
    // not reach these records.
    const CatalogMarks m = marks(context->data, type);
    auto loading = loadList<QList<ContentPtr>>(
        std::move(context), type, false, type == ContentsType::movie ? u"get_vod_streams"_s : u"get_series"_s,
        [type, m](const QByteArray &bytes) { return CatalogDecoder::contents(bytes, type, m); });
    std::optional<QList<ContentPtr>> list = co_await std::move(loading);
    co_return list ? *list : QList<ContentPtr>();
}

QCoro::Task<QList<ChannelPtr>> ContentRepository::getChannels(PlaylistContextPtr context)
{
    if (!context)
        co_return {};
    // As in getContents, the marks are taken before the context is moved away.
    const CatalogMarks m = marks(context->data, ContentsType::channel);
    auto loading =
        loadList<QList<ChannelPtr>>(std::move(context), ContentsType::channel, false, u"get_live_streams"_s,
                                    [m](const QByteArray &bytes) { return CatalogDecoder::channels(bytes, m); });
    std::optional<QList<ChannelPtr>> list = co_await std::move(loading);
    co_return list ? *list : QList<ChannelPtr>();
}

QCoro::Task<> ContentRepository::clearLocalContentsData(PlaylistContextPtr context)
{
    // Runs to its end without suspending. Once a list's cache is empty, getSavedData asks for a
    // fetch of it whatever the age of the update date.
    if (context)
        context->data.clearLocalContents();
    co_return;
}

QCoro::Task<QJsonObject> ContentRepository::getDetails(PlaylistContextPtr context, ContentsType type, QString id)
{
    if (!hasPlayerApi(context))
        co_return {};
    const QString action = type == ContentsType::movie ? u"get_vod_info&vod_id="_s : u"get_series_info&series_id="_s;
    auto fetching = fetch(actionUrl(*context, action + encoded(id)));
    const std::optional<QByteArray> body = co_await std::move(fetching);
    if (!body)
        co_return {};
    const QJsonDocument doc = CatalogDecoder::jsonDocument(*body);
    co_return doc.isObject() ? doc.object() : QJsonObject();
}

QCoro::Task<GuideResult> ContentRepository::getPrograms(PlaylistContextPtr context, QString streamId, bool isOnlyReply)
{
    if (!hasPlayerApi(context))
        co_return {};
    const qint64 offset = context->serverTimeOffset;
    auto fetching = fetch(actionUrl(*context, u"get_simple_data_table&stream_id="_s + encoded(streamId)));
    const std::optional<QByteArray> body = co_await std::move(fetching);
    if (!body)
        co_return {};
    const QJsonDocument doc = CatalogDecoder::jsonDocument(*body);
    if (!doc.isObject())
        co_return {};
    const QJsonValue listings = doc.object().value("epg_listings"_L1);
    if (listings.isUndefined() || listings.isNull() || !listings.isArray())
        co_return {};

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    GuideResult result;
    for (const QJsonValue &item : listings.toArray()) {
        if (!item.isObject())
            co_return {};
        QJsonObject listing = item.toObject();
        const std::optional<qint64> start = providerTime(listing.value("start"_L1), offset);
        const std::optional<qint64> stop = providerTime(listing.value("end"_L1), offset);
        if (!start || !stop)
            co_return {};
        listing.insert("start_timestamp"_L1, QString::number(*start));
        listing.insert("stop_timestamp"_L1, QString::number(*stop));
        ProgramPtr program = ProgramModel::fromJson(JsonObjectSource(listing));
        if (!program)
            co_return {};
        if (!isOnlyReply || program->hasArchive)
            result.programs.append(program);
        // Strictly inside: a programme starting or ending this second is not on air.
        if (!result.currentProgram && *start < now && now < *stop)
            result.currentProgram = program;
    }
    result.found = true;
    co_return result;
}

namespace {

// "cast" of a movie-database answer mapped with `build`; nullopt on any
// failure of shape or of a record.
template<typename Ptr, typename Build>
std::optional<QList<Ptr>> castList(const QByteArray &body, Build build)
{
    if (body.isEmpty())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue cast = doc.object().value("cast"_L1);
    if (!cast.isArray())
        return std::nullopt;
    QList<Ptr> list;
    for (const QJsonValue &item : cast.toArray()) {
        // A single bad record discards the whole list, so callers never get a partial cast.
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject object = item.toObject();
        Ptr record = build(JsonObjectSource(object));
        if (!record)
            return std::nullopt;
        list.append(std::move(record));
    }
    // An empty "cast" array gives an empty list rather than nullopt; both callers turn the two
    // into the same result.
    return list;
}

// The movie database's API address (ends with "/").
QString movieDbApiBase()
{
    // Read for each request, so a changed address applies from the next call on.
    const QString &url = AppGlobals::instance().movieDbApiUrl;
    return url.isEmpty() ? AppGlobals::MOVIE_DB_API_URL_DEFAULT : url;
}

QString movieDbKeyText()
{
    // Without a key the request carries the text "null", which the movie
    // database refuses.
    const QString key = AppGlobals::instance().movieDbKey;
    return encoded(key.isEmpty() ? u"null"_s : key);
}

} // namespace

// Works without a playlist context: the address and the key come from the application's globals,
// and the answer is not cached.
QCoro::Task<QList<CastPtr>> ContentRepository::getCasts(QString movieDbId)
{
    const QUrl url(movieDbApiBase() + u"3/movie/"_s + encoded(movieDbId) + u"/credits?api_key="_s + movieDbKeyText()
                   + u"&language=en-US"_s);
    auto fetching = fetch(url);
    const std::optional<QByteArray> body = co_await std::move(fetching);
    if (!body)
        co_return {};
    // Records are built here after the await, not on a worker as the catalogue lists are.
    co_return castList<CastPtr>(*body, [](const RecordSource &s) {
        return CastModel::fromJson(s);
    }).value_or(QList<CastPtr>());
}

// Follows the same path as getCasts and differs only in the address and the record type.
QCoro::Task<QList<CastMoviePtr>> ContentRepository::getMoviesOfCast(QString personId)
{
    const QUrl url(movieDbApiBase() + u"3/person/"_s + encoded(personId) + u"/movie_credits?api_key="_s
                   + movieDbKeyText() + u"&language=en-US"_s);
    auto fetching = fetch(url);
    const std::optional<QByteArray> body = co_await std::move(fetching);
    if (!body)
        co_return {};
    co_return castList<CastMoviePtr>(*body, [](const RecordSource &s) {
        return CastMovieModel::fromJson(s);
    }).value_or(QList<CastMoviePtr>());
}

QCoro::Task<M3uContents> ContentRepository::parseM3U(PlaylistContextPtr context, QString address)
{
    return m_m3u->parseM3U(context ? context->data : PlaylistData(), std::move(address), context && context->refresh);
}

QCoro::Task<QByteArray> ContentRepository::getSeriesInfo(PlaylistContextPtr context, QString id)
{
    if (!hasPlayerApi(context))
        co_return {};
    auto fetching = fetch(actionUrl(*context, u"get_series_info&series_id="_s + encoded(id)));
    const std::optional<QByteArray> body = co_await std::move(fetching);
    co_return body.value_or(QByteArray());
}
