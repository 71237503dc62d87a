// The portal half of PlaylistRepository: signing the device in, the stored
// copy for offline starts, and the playlist and PIN changes.
#include "playlist_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QCoroNetworkReply>

#include "models/record_source.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/logging.h"

using namespace Qt::StringLiterals;

namespace {

using Fields = QList<std::pair<QString, QString>>;

QString deviceIdField()
{
    return QString::fromLatin1(AppGlobals::instance().deviceId.toUtf8().toBase64());
}

// A JSON string literal of `text`.
QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += "\\\""_L1; break;
        case '\\': out += "\\\\"_L1; break;
        case '\n': out += "\\n"_L1; break;
        case '\r': out += "\\r"_L1; break;
        case '\t': out += "\\t"_L1; break;
        default:
            if (c.unicode() < 0x20)
                out += "\\u"_L1 + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString fieldText(const QJsonObject &object, QLatin1StringView key, const QString &absent)
{
    return JsonObjectSource(object).value(key).toText(absent);
}

} // namespace

QString PlaylistRepository::requestText(const Fields &fields)
{
    QStringList members;
    members.reserve(fields.size());
    for (const auto &[key, value] : fields)
        members << jsonString(key) + u':' + jsonString(value);
    return u'{' + members.join(u',') + u'}';
}

QCoro::Task<ReplyPtr> PlaylistRepository::postPortal(QString name, Fields fields,
                                                     std::optional<std::chrono::milliseconds> timeout)
{
    const QUrl url(AppGlobals::instance().portalBaseUrl + name);
    if (!m_http || !url.isValid() || url.scheme().isEmpty())
        co_return ReplyPtr();
    QPointer<PlaylistRepository> self(this);
    QNetworkRequest request =
        MyHttpOverrides::request(url, std::min(m_portalTimeout, timeout.value_or(m_portalTimeout)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    const QJsonObject body{{u"data"_s, m_encoder->customEncode(requestText(fields))}};
    ReplyPtr reply(m_http->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    // Awaited objects are named: GCC 12 destroys temporaries of a co_await
    // expression twice.
    QNetworkReply *pending = reply.get();
    co_await pending;
    if (!self)
        co_return ReplyPtr();
    // Only the request name and the outcome are logged: bodies carry the PIN.
    qCDebug(lcPortal).noquote() << name << "->" << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                                << (reply->error() == QNetworkReply::NoError ? QString()
                                                                             : maskAccounts(reply->errorString()));
    co_return reply;
}

std::optional<QJsonObject> PlaylistRepository::readSignInAnswer(QNetworkReply &reply) const
{
    if (reply.error() != QNetworkReply::NoError)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.readAll());
    const QJsonValue data = doc.object().value("data"_L1);
    if (!doc.isObject() || !data.isString())
        return std::nullopt;
    const std::optional<QJsonValue> decoded = m_encoder->customDecode(data.toString());
    if (!decoded || !decoded->isObject())
        return std::nullopt;
    return decoded->toObject();
}

bool PlaylistRepository::applySignIn(const QJsonObject &answer)
{
    AppGlobals &globals = AppGlobals::instance();
    globals.deviceKey = fieldText(answer, "device_key"_L1, QString());
    if (!globals.deviceKey.isEmpty())
        m_storage.saveCoreData(StorageKeys::DEVICE_KEY, globals.deviceKey);
    globals.macAddress = fieldText(answer, "mac_address"_L1, QString());
    if (!globals.macAddress.isEmpty())
        m_storage.saveCoreData(StorageKeys::MAC_ADDRESS, globals.macAddress);
    const QJsonValue windows = answer.value("windows"_L1);
    if (!windows.isObject())
        return false;
    globals.latestAppVersion = fieldText(windows.toObject(), "version"_L1, QString());
    const FieldValue tmdbKey = JsonObjectSource(answer).value("tmdbKey"_L1);
    if (!tmdbKey.isAbsent())
        globals.movieDbKey = tmdbKey.toText({});
    return true;
}

QCoro::Task<std::optional<QJsonObject>>
PlaylistRepository::authenticate(std::optional<std::chrono::milliseconds> timeout)
{
    QPointer<PlaylistRepository> self(this);
    const AppGlobals &globals = AppGlobals::instance();
    auto posting = postPortal(u"authenticate"_s,
                              {{u"app_device_id"_s, deviceIdField()},
                               {u"app_type"_s, globals.platformName},
                               {u"version"_s, globals.appVersion}},
                              timeout);
    const ReplyPtr reply = co_await std::move(posting);
    if (!self)
        co_return std::nullopt;
    std::optional<QJsonObject> answer = reply ? readSignInAnswer(*reply) : std::nullopt;
    if (!answer || !applySignIn(*answer)) {
        qCDebug(lcPortal) << "no usable sign-in answer";
        co_return std::nullopt;
    }
    // The portal gets the PIN when it has none yet, or a new one did not reach it;
    // a PIN that was lost (none known) is not sent.
    const QString pin = UtilRepository::lockCode(m_storage);
    const bool unsent = !m_storage.getCoreData(StorageKeys::LOCK_CODE_UNSENT).isEmpty();
    if (!pin.isEmpty() && (unsent || fieldText(*answer, "parent_synced"_L1, u"0"_s) != u"1")) {
        auto sending = updatePin(pin);
        const bool sent = co_await std::move(sending);
        if (!self)
            co_return std::nullopt;
        if (sent && unsent)
            m_storage.saveCoreData(StorageKeys::LOCK_CODE_UNSENT, QString());
    }
    co_return answer;
}

std::optional<QList<PlayListPtr>> PlaylistRepository::readPlaylists(bool fromStorage, const QJsonObject &answer)
{
    QJsonValue urls;
    if (fromStorage) {
        const QString stored = m_storage.getCoreData(StorageKeys::PLAYLISTS);
        if (!stored.isEmpty()) {
            const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
            if (!doc.isArray()) {
                qCDebug(lcPortal) << "the stored playlists are not a list";
                return std::nullopt;
            }
            urls = doc.array();
        }
    } else {
        urls = answer.value("urls"_L1);
    }
    if (urls.isNull() || urls.isUndefined())
        return std::nullopt;
    if (!urls.isArray()) {
        qCDebug(lcPortal) << "the playlists are not a list";
        return std::nullopt;
    }
    const QJsonArray entries = urls.toArray();
    QList<PlayListPtr> playlists;
    playlists.reserve(entries.size());
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        PlayListPtr p = entry.isObject() ? PlayListModel::fromJson(JsonObjectSource(object)) : nullptr;
        if (!p) {
            qCDebug(lcPortal) << "a playlist entry cannot be read";
            return std::nullopt;
        }
        playlists.append(std::move(p));
    }
    m_storage.saveCoreData(StorageKeys::PLAYLISTS,
                           QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    return playlists;
}

bool PlaylistRepository::hasStoredPlaylists() const
{
    return !m_storage.getCoreData(StorageKeys::PLAYLISTS).isEmpty();
}

void PlaylistRepository::restoreIdentity()
{
    AppGlobals &globals = AppGlobals::instance();
    globals.deviceKey = m_storage.getCoreData(StorageKeys::DEVICE_KEY);
    globals.macAddress = m_storage.getCoreData(StorageKeys::MAC_ADDRESS);
}

QCoro::Task<PlayListPtr> PlaylistRepository::editPlaylist(QString id, QString name, QString address)
{
    QPointer<PlaylistRepository> self(this);
    const AppGlobals &globals = AppGlobals::instance();
    auto posting = postPortal(u"playlists"_s, {{u"app_device_id"_s, deviceIdField()},
                                               {u"playlist_id"_s, id},
                                               {u"playlist_name"_s, name},
                                               {u"playlist_url"_s, address},
                                               {u"playlist_type"_s, u"general"_s},
                                               {u"app_type"_s, globals.platformName},
                                               {u"version"_s, globals.appVersion},
                                               {u"mac_address"_s, globals.macAddress}});
    const ReplyPtr reply = co_await std::move(posting);
    if (!self || !reply || reply->error() != QNetworkReply::NoError)
        co_return PlayListPtr();
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    const QJsonObject object = doc.object();
    PlayListPtr saved = doc.isObject() ? PlayListModel::fromJson(JsonObjectSource(object)) : nullptr;
    // A record without an id could be neither selected nor deleted.
    if (!saved || saved->id.isEmpty())
        co_return PlayListPtr();
    co_return saved;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString id)
{
    QPointer<PlaylistRepository> self(this);
    const AppGlobals &globals = AppGlobals::instance();
    auto posting = postPortal(u"playlists/delete"_s, {{u"app_device_id"_s, deviceIdField()},
                                                      {u"app_type"_s, globals.platformName},
                                                      {u"version"_s, globals.appVersion},
                                                      {u"mac_address"_s, globals.macAddress},
                                                      {u"playlist_id"_s, id}});
    const ReplyPtr reply = co_await std::move(posting);
    if (!self || !reply || reply->error() != QNetworkReply::NoError)
        co_return false;
    const QJsonValue status = QJsonDocument::fromJson(reply->readAll()).object().value("status"_L1);
    if (!status.isBool() || !status.toBool())
        co_return false;
    // The deleted playlist's box is closed; its file stays on disk.
    m_storage.closeDataStorage(id);
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin)
{
    QPointer<PlaylistRepository> self(this);
    const AppGlobals &globals = AppGlobals::instance();
    auto posting = postPortal(u"parent-control/update"_s, {{u"mac_address"_s, globals.macAddress},
                                                           {u"parent_control"_s, pin},
                                                           {u"app_type"_s, globals.platformName},
                                                           {u"version"_s, globals.appVersion}});
    const ReplyPtr reply = co_await std::move(posting);
    co_return self && reply && reply->error() == QNetworkReply::NoError;
}

QCoro::Task<bool> PlaylistRepository::changePin(QString pin, bool keepAnyway)
{
    QPointer<PlaylistRepository> self(this);
    if (keepAnyway)
        m_storage.saveLockCode(pin);
    auto sending = updatePin(pin);
    const bool sent = co_await std::move(sending);
    if (!self)
        co_return false;
    if (sent && !keepAnyway)
        m_storage.saveLockCode(pin);
    if (keepAnyway)
        m_storage.saveCoreData(StorageKeys::LOCK_CODE_UNSENT, sent ? QString() : u"1"_s);
    co_return sent;
}
