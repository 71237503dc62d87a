#include "my_http_overrides.h"

#include <QNetworkAccessManager>

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *nam = new QNetworkAccessManager(parent);
    nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return nam;
}

QNetworkRequest MyHttpOverrides::request(const QUrl &url, std::chrono::milliseconds timeout)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, DEFAULT_USER_AGENT);
    req.setTransferTimeout(int(timeout.count()));
    return req;
}
