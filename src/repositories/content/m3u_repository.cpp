#include "m3u_repository.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QCoroFuture>
#include <QCoroNetworkReply>

#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/extensions/my_http_overrides.h"
#include "repositories/storage/storage_keys.h"
#include "shared/utils/background.h"
#include "shared/utils/logging.h"

Q_LOGGING_CATEGORY(lcM3u, "vantoro.m3u")

M3uRepository::M3uRepository(QNetworkAccessManager *http, QObject *parent)
    : QObject(parent), m_http(http ? http : MyHttpOverrides::createHttpClient(this))
{}

M3uMarks M3uRepository::readMarks(const PlaylistData &data)
{
    M3uMarks m;
    m.favoriteMovies = data.favorites(ContentsType::movie);
    m.watchedMovies = data.watched(ContentsType::movie);
    m.favoriteSeries = data.favorites(ContentsType::series);
    m.watchedSeries = data.watched(ContentsType::series);
    m.favoriteEpisods = data.favorites(ContentsType::episod);
    m.watchedEpisods = data.watched(ContentsType::episod);
    m.favoriteChannels = data.favorites(ContentsType::channel);
    m.watchedChannels = data.watched(ContentsType::channel);
    return m;
}

QCoro::Task<std::optional<QByteArray>> M3uRepository::loadText(QString address)
{
    if (UtilRepository::isValidFilePath(address)) {
        QFile file(address);
        if (!file.exists()) {
            qCDebug(lcM3u).noquote() << "File does not exist at: " + maskAccounts(address);
            co_return QByteArray();
        }
        if (!file.open(QIODevice::ReadOnly))
            co_return std::nullopt;
        co_return file.readAll();
    }

    if (!m_http)
        co_return std::nullopt;
    QPointer<M3uRepository> self(this);
    ReplyPtr reply(m_http->get(MyHttpOverrides::request(QUrl(address), FETCH_TIMEOUT)));
    QNetworkReply *pending = reply.get();
    co_await pending;
    if (!self || reply->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    QByteArray body = reply->readAll();
    // The body must be text: a JSON answer is not a playlist.
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (type.contains(QLatin1StringView("json"), Qt::CaseInsensitive) && !QJsonDocument::fromJson(body).isNull())
        co_return std::nullopt;
    co_return body;
}

QCoro::Task<M3uContents> M3uRepository::parseM3U(PlaylistData data, QString address, bool refresh)
{
    QPointer<M3uRepository> self(this);
    // The saved copy wins, even when the playlist's address has changed
    // since; only a refresh or clearing the local contents replaces it. A
    // text loaded from the file or the address is saved when it is not empty.
    const QByteArray saved = data.bytes(StorageKeys::SAVED_M3U_DATA);
    std::optional<QByteArray> text = saved;
    bool stale = false;
    if (text->isEmpty() || refresh) {
        auto load = loadText(address);
        text = co_await std::move(load);
        if (!self)
            co_return M3uContents::failed();
        if (text && !text->isEmpty())
            data.saveBytes(StorageKeys::SAVED_M3U_DATA, *text);
        else if (!saved.isEmpty()) {
            text = saved;
            stale = true;
        } else if (!text)
            co_return M3uContents::failed();
    }

    // A 50 MB playlist takes a good part of a second: parse on a worker
    // thread and take the records back on this one.
    const M3uMarks marks = readMarks(data);
    QByteArray bytes = *text;
    QFuture<M3uContents> parsing = Background::run([bytes, marks] { return M3uParser::parse(bytes, marks); });
    co_await parsing;
    M3uContents contents = parsing.result();
    contents.stale = stale;
    co_return contents;
}
