#include "playlist_repository.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QCoroNetworkReply>
#include <QCoroTimer>

#include "models/record_source.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/provider_clock.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/logging.h"

using namespace Qt::StringLiterals;

namespace {

// A query component as a form decoder reads it: "+" is a blank, then %XX.
QString decodeQueryComponent(QString text)
{
    text.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

PlaylistRepository::PlaylistRepository(StorageRepository &storage, QNetworkAccessManager *http, QObject *parent,
                                       DataEncodeRepository *encoder)
    : QObject(parent), m_storage(storage), m_http(http ? http : MyHttpOverrides::createHttpClient(this))
{
    if (!encoder) {
        m_ownEncoder = std::make_unique<DataEncodeRepository>();
        encoder = m_ownEncoder.get();
    }
    m_encoder = encoder;
}

PlaylistRepository::~PlaylistRepository() = default;

std::optional<ProviderAccount> PlaylistRepository::analyseAddress(const QString &address)
{
    ProviderAccount account;
    if (address.contains("username="_L1) && address.contains("password="_L1)) {
        // "host:8080/get.php?..." names no scheme (a URI parser would take
        // "host" for one): such an address is meant as http.
        const QString trimmed = address.trimmed();
        const QUrl url(trimmed.contains("://"_L1) ? trimmed : "http://"_L1 + trimmed);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return std::nullopt;
        QString host = url.host(QUrl::FullyEncoded);
        if (host.contains(u':'))
            host = u'[' + host + u']';
        account.server = url.scheme() + "://"_L1 + host;
        if (url.port() != -1)
            account.server += u':' + QString::number(url.port());
        // A path of two segments or more (/c/get.php) keeps its first one.
        const QStringList pieces = url.path(QUrl::FullyEncoded).split(u'/');
        if (pieces.size() >= 3)
            account.server += u'/' + pieces.at(1) + u'/';
        // Keys in order of first appearance, each with its first value; keys
        // match whatever their case, a later key overrides an earlier one.
        QStringList seen;
        const QStringList pairs = url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
        for (const QString &pair : pairs) {
            const qsizetype eq = pair.indexOf(u'=');
            const QString key = decodeQueryComponent(eq < 0 ? pair : pair.left(eq));
            if (seen.contains(key))
                continue;
            seen.append(key);
            const QString value = eq < 0 ? QString() : decodeQueryComponent(pair.mid(eq + 1));
            if (value.isEmpty())
                continue;
            const QString lower = key.toLower();
            if (lower == "username"_L1)
                account.username = value;
            else if (lower == "password"_L1)
                account.password = value;
        }
        return account;
    }
    if (address.contains("/playlist/"_L1)) {
        const QStringList pieces = address.split("/playlist/"_L1);
        const QStringList parts = pieces.at(1).split(u'/');
        if (parts.size() < 2) {
            account.server = address;
            return account;
        }
        // Path segments arrive percent-encoded like the query values, and
        // are encoded again on the way to the player API.
        account.server = pieces.at(0);
        account.username = QUrl::fromPercentEncoding(parts.at(0).toUtf8());
        account.password = QUrl::fromPercentEncoding(parts.at(1).toUtf8());
        return account;
    }
    account.server = address;
    return account;
}

QString PlaylistRepository::providerApiUrl(const ProviderAccount &account)
{
    return account.server + "/player_api.php?username="_L1 + encoded(account.username) + "&password="_L1
           + encoded(account.password);
}

std::optional<SignInAnswer> PlaylistRepository::parseSignIn(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue user = root.value("user_info"_L1);
    const QJsonValue server = root.value("server_info"_L1);
    if (!user.isObject() || !server.isObject())
        return std::nullopt;
    const QJsonObject serverInfo = server.toObject();
    const QJsonObject userInfo = user.toObject();

    // time_now is the provider's wall clock, read as if in the device's zone;
    // timestamp_now the true instant. Their difference is the zone offset.
    const QJsonValue timeNow = serverInfo.value("time_now"_L1);
    if (!timeNow.isString())
        return std::nullopt;
    const QDateTime wallClock = ProviderClock::fromWallClock(timeNow.toString());
    if (!wallClock.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 timestamp = JsonObjectSource(serverInfo).value("timestamp_now"_L1).toText({}).toLongLong(&ok);
    if (!ok)
        return std::nullopt;

    SignInAnswer answer;
    answer.serverTimeOffset = timestamp - wallClock.toSecsSinceEpoch();
    const FieldValue exp = JsonObjectSource(userInfo).value("exp_date"_L1);
    if (!exp.isAbsent())
        answer.expireAt = exp.toText({});
    return answer;
}

SignInResult PlaylistRepository::classifySignIn(int httpStatus, bool failed, const QByteArray &body)
{
    SignInResult result;
    using Outcome = SignInResult::Outcome;
    // No answer at all (refused connection, time-out) or a server error:
    // the provider is there but cannot serve now.
    if ((failed && httpStatus == 0) || httpStatus >= 500) {
        result.outcome = Outcome::Unreachable;
        return result;
    }
    if (httpStatus == 404) {
        result.outcome = Outcome::NotPlayerApi;
        return result;
    }
    if (std::optional<SignInAnswer> answer = failed ? std::nullopt : parseSignIn(body)) {
        result.outcome = Outcome::Accepted;
        result.answer = std::move(*answer);
        return result;
    }
    // A body that does not parse but names "user_info" is a player API's
    // answer cut or soiled on its way (a PHP warning in front of half of it).
    const bool parses = QJsonDocument::fromJson(body).isObject();
    result.outcome = !parses && body.contains("\"user_info\"") ? Outcome::Unreachable : Outcome::NotPlayerApi;
    return result;
}

QCoro::Task<SignInResult> PlaylistRepository::signIn(QString apiUrl, std::optional<std::chrono::milliseconds> timeout)
{
    const QUrl url(apiUrl);
    if (!m_http || !url.isValid() || url.scheme().isEmpty())
        co_return SignInResult{};
    QPointer<PlaylistRepository> self(this);
    const std::chrono::milliseconds limit = timeout ? std::min(*timeout, m_signInTimeout) : m_signInTimeout;
    ReplyPtr reply(m_http->get(MyHttpOverrides::request(url, limit)));
    // Awaited objects are named: GCC 12 destroys temporaries of a co_await
    // expression twice.
    QNetworkReply *pending = reply.get();
    co_await pending;
    if (!self)
        co_return SignInResult{SignInResult::Outcome::Unreachable, {}};
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = reply->error() != QNetworkReply::NoError;
    SignInResult result = classifySignIn(status, failed, reply->readAll());
    if (!result.accepted()) {
        // Qt's error text repeats the whole address, password included: log
        // the error code and status instead.
        qCDebug(lcProvider).noquote() << (result.unreachable() ? "provider unreachable:" : "sign-in refused:")
                                      << maskAccounts(url) << reply->error() << status;
    }
    co_return result;
}
