#include "my_http_overrides.h"

#include <QNetworkAccessManager>
#include <QStringList>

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

QString MyHttpOverrides::redacted(const QUrl &url)
{
    QUrl copy = url;
    if (!copy.password().isEmpty())
        copy.setPassword(QStringLiteral("***"));
    QString query = copy.query(QUrl::FullyEncoded);
    if (!query.isEmpty()) {
        QStringList pairs = query.split(u'&');
        for (QString &pair : pairs) {
            const qsizetype eq = pair.indexOf(u'=');
            if (eq > 0 && pair.left(eq).compare(QLatin1StringView("password"), Qt::CaseInsensitive) == 0)
                pair = pair.left(eq + 1) + QStringLiteral("***");
        }
        copy.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    }
    return copy.toString(QUrl::FullyEncoded);
}
