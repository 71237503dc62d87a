#pragma once

#include <QNetworkRequest>
#include <QUrl>
#include <chrono>

#include "shared/utils/vantoro_export.h"

class QNetworkAccessManager;
class QObject;

// The one place that makes the HTTP clients of the process. Every client and
// request it makes carries the default user agent "Vantoro"; certificate
// checking stays at the platform's defaults (on).
class VANTORO_EXPORT MyHttpOverrides
{
public:
    static inline const QByteArray DEFAULT_USER_AGENT = QByteArrayLiteral("Vantoro");

    // A new client owned by `parent`.
    static QNetworkAccessManager *createHttpClient(QObject *parent);
    // A request with the default user agent and a transfer time-out: the reply
    // is aborted with OperationCanceledError when no data moves for `timeout`.
    static QNetworkRequest request(const QUrl &url, std::chrono::milliseconds timeout);
    // The address for debug output: the value of every "password" query key
    // and any password of the authority replaced by "***".
    static QString redacted(const QUrl &url);
};
