#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <chrono>
#include <memory>

#include "shared/utils/vantoro_export.h"

class QNetworkAccessManager;
class QObject;
class QQmlEngine;

// Owns a reply and hands it to deleteLater when let go: Qt may still deliver
// queued calls about a reply after it finished (an aborted or timed-out
// transfer), and a reply deleted at once would meet them freed.
struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const
    {
        if (reply)
            reply->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// The one place that makes the HTTP clients of the process. Every client it
// makes sends the default user agent "Vantoro" unless a request names its own;
// certificate checking stays at the platform's defaults (on).
class VANTORO_EXPORT MyHttpOverrides
{
public:
    static inline const QByteArray DEFAULT_USER_AGENT = QByteArrayLiteral("Vantoro");

    // A new client owned by `parent`.
    static QNetworkAccessManager *createHttpClient(QObject *parent);
    // A request with the default user agent and a transfer time-out: the reply
    // is aborted with OperationCanceledError when no data moves for `timeout`.
    static QNetworkRequest request(const QUrl &url, std::chrono::milliseconds timeout);

    // Makes `engine` load network images and other remote QML content through
    // clients of this factory, each with a disk cache in a numbered subfolder
    // of `cacheFolder` that no other live client uses.
    static void install(QQmlEngine &engine, const QString &cacheFolder);
};
