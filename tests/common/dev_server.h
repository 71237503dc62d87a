#pragma once

// Starts the development server (tools/devserver) for one test on a free port
// and stops it again. Every test has this folder on its include path
// (#include "dev_server.h"); a test executable that uses it must be built
// after the server:
//
//     vantoro_add_test(tst_x SOURCES tst_x.cpp)
//     add_dependencies(tst_x vantoro-devserver)
//
// Usage:
//     DevServer server;                       // or DevServer server({"--size", "5000", "--clock-offset", "7200"});
//     QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
//     const QString api = server.playerApiUrl();  // http://127.0.0.1:PORT/player_api.php?username=demo&password=demo-pass
//     server.setSwitches({{"text_plain", true}, {"only", QJsonArray{"get_live_streams"}}});
//     server.resetSwitches();
//
// The server's clock starts at the test's Clock::now(): a test that moves the
// clock (Clock::setNow) does so before it starts the server.
//
// Races are waited on through the server's request log, never by sleeping:
//     server.setSwitches({{"hold", true}, {"only", QJsonArray{"get_vod_info"}}});
//     ... the app asks ...
//     QTRY_COMPARE(server.requestState("get_vod_info"), "held"_L1);   // the request has come
//     server.release("get_vod_info");                                  // now it is answered
//     QTRY_COMPARE(server.requestState("get_vod_info"), "answered"_L1);
// A request's state is "held", "waiting" (delay switch, media being made),
// "answered" or "dropped" (the client went away before the answer).
//
// The portal (API under server.portalApiBase(), website under server.portalWebUrl())
// keeps its devices in a fresh database per server unless the flags name one
// with "--portal-db PATH" (a test that restarts the server on the same data).

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "shared/utils/clock.h"

// One answer of the server, for tests that call it directly.
struct DevAnswer {
    int status = 0; // 0: no answer
    QByteArray contentType;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    qint64 elapsedMs = 0;
};

// A GET (empty `method` or "GET") or POST of `body`, waiting for the whole answer;
// redirects are followed.
inline DevAnswer devFetch(const QString &url, const QByteArray &method = "GET", const QByteArray &body = {},
                          const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 10000)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    request.setTransferTimeout(timeoutMs);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = method == "POST" ? manager.post(request, body) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    DevAnswer a;
    a.elapsedMs = timer.elapsed();
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (reply->isOpen())
        a.body = reply->readAll();
    for (const auto &pair : reply->rawHeaderPairs())
        a.headers.insert(pair.first.toLower(), pair.second);
    delete reply;
    return a;
}

class DevServer
{
public:
    // The accounts the server accepts.
    static constexpr const char *Username = "demo";
    static constexpr const char *Password = "demo-pass";
    static constexpr const char *SpecialPassword = "p&ss #w?rd/+%"; // needs percent-encoding everywhere
    static constexpr const char *TmdbKey = "dev-tmdb-key";

    explicit DevServer(const QStringList &flags = {}, int startTimeoutMs = 15000)
    {
        QStringList args{QStringLiteral("--port"), QStringLiteral("0")};
        // Media go to the build folder, made once and reused by every later run.
        if (!flags.contains(QStringLiteral("--media-dir")))
            args << QStringLiteral("--media-dir") << QStringLiteral(VANTORO_BINARY_DIR "/devserver-media");
        if (!flags.contains(QStringLiteral("--portal-db")))
            args << QStringLiteral("--portal-db") << m_portalDir.filePath(QStringLiteral("portal.sqlite"));
        // The server's clock starts where the test's stands (Clock::setNow, or
        // VANTORO_NOW, which CTest sets for every test), so its guide and
        // archive are laid out around the test's "now".
        if (!flags.contains(QStringLiteral("--now")))
            args << QStringLiteral("--now") << Clock::instantText(Clock::nowMs());
        args << flags;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VANTORO_BINARY_DIR "/bin/vantoro-devserver"), args);
        if (!m_process.waitForStarted(startTimeoutMs)) {
            m_error = QStringLiteral("vantoro-devserver did not start: ") + m_process.errorString();
            return;
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        while (timer.elapsed() < startTimeoutMs) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(startTimeoutMs - timer.elapsed()))) {
                if (m_process.state() != QProcess::Running)
                    break;
                continue;
            }
            out = m_process.readLine().trimmed();
            const QByteArray prefix = "listening on ";
            if (out.startsWith(prefix)) {
                m_baseUrl = QString::fromLatin1(out.mid(prefix.size()));
                return;
            }
        }
        m_error = QStringLiteral("vantoro-devserver did not report its port");
    }

    ~DevServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    DevServer(const DevServer &) = delete;
    DevServer &operator=(const DevServer &) = delete;

    [[nodiscard]] bool isRunning() const { return !m_baseUrl.isEmpty() && m_process.state() == QProcess::Running; }
    [[nodiscard]] QString errorString() const { return m_error; }
    // "http://127.0.0.1:PORT", without a trailing slash.
    [[nodiscard]] QString baseUrl() const { return m_baseUrl; }

    // The server makes its media files with ffmpeg on the first media request
    // (seconds on an idle machine, much longer on a busy one). Tests that play
    // media call this first so that their own requests keep short time-outs.
    bool prepareMedia(int timeoutMs = 300000) const
    {
        const DevAnswer a = devFetch(m_baseUrl + QStringLiteral("/movie/demo/demo-pass/300000.mkv"), "GET", {},
                                     {{"Range", "bytes=0-15"}}, timeoutMs);
        return a.status == 206 || a.status == 200;
    }
    [[nodiscard]] quint16 port() const { return quint16(QUrl(m_baseUrl).port()); }
    [[nodiscard]] QString playerApiUrl() const
    {
        return m_baseUrl + QStringLiteral("/player_api.php?username=") + QLatin1String(Username)
               + QStringLiteral("&password=") + QLatin1String(Password);
    }
    [[nodiscard]] QString m3uUrl() const
    {
        return m_baseUrl + QStringLiteral("/get.php?username=") + QLatin1String(Username) + QStringLiteral("&password=")
               + QLatin1String(Password) + QStringLiteral("&type=m3u_plus");
    }
    // The movie database's API base (ends with "/") and image base of this server.
    [[nodiscard]] QString tmdbApiBase() const { return m_baseUrl + QStringLiteral("/tmdb/"); }
    [[nodiscard]] QString tmdbImageBase() const { return m_baseUrl + QStringLiteral("/tmdb"); }
    // The portal's API base (the app's API_URL, ends with "/") and website base (ends with "/").
    [[nodiscard]] QString portalApiBase() const { return m_baseUrl + QStringLiteral("/portal/api/"); }
    [[nodiscard]] QString portalWebUrl() const { return m_baseUrl + QStringLiteral("/portal/"); }

    // Merges switches into the running server (POST /__control); true when it took them.
    bool setSwitches(const QJsonObject &switches) { return post(QStringLiteral("/__control"), switches); }
    bool resetSwitches() { return post(QStringLiteral("/__control/reset"), QJsonObject()); }

    // Every request the server has seen, oldest first, as logged
    // ({id, method, scope, target, state, status}; the target decoded, passwords masked).
    [[nodiscard]] QJsonArray requests() const
    {
        return QJsonDocument::fromJson(devFetch(m_baseUrl + QStringLiteral("/__control/requests")).body).array();
    }
    // Those of `scope` ("" any) whose target contains `contains` ("" any).
    [[nodiscard]] QList<QJsonObject> requestsFor(const QString &scope, const QString &contains = {}) const
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : requests()) {
            const QJsonObject o = v.toObject();
            if ((scope.isEmpty() || o.value(QLatin1String("scope")).toString() == scope)
                && o.value(QLatin1String("target")).toString().contains(contains))
                out << o;
        }
        return out;
    }
    // The state of the newest such request; "" when there is none.
    [[nodiscard]] QString requestState(const QString &scope, const QString &contains = {}) const
    {
        const QList<QJsonObject> list = requestsFor(scope, contains);
        return list.isEmpty() ? QString() : list.last().value(QLatin1String("state")).toString();
    }
    bool clearRequests() { return post(QStringLiteral("/__control/requests/clear"), QJsonObject()); }
    // Answers the held requests of `scope` ("" any) whose target contains `contains` ("" any).
    bool release(const QString &scope = {}, const QString &contains = {})
    {
        return post(QStringLiteral("/__control/release"),
                    QJsonObject{{QStringLiteral("scope"), scope}, {QStringLiteral("contains"), contains}});
    }

private:
    bool post(const QString &path, const QJsonObject &body)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_baseUrl + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return ok;
    }

    QTemporaryDir m_portalDir;
    QProcess m_process;
    QString m_baseUrl;
    QString m_error;
};
