/*
 * Looks up request values, builds simple responses and finds the route for a path. Registration
 * has two steps: static RouteRegistration objects collect function pointers, and these functions
 * can then fill a RouteTable through add. The table stays sorted by the number of literal
 * segments, and match depends on that order because it returns the first route that fits.
 */
#include "http_core.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString HttpRequest::query(const QString &key, const QString &fallback) const
{
    // A repeated key yields its first value, and a key present with an empty value yields that
    // empty text, not the fallback.
    for (const auto &item : queryItems) {
        if (item.first == key)
            return item.second;
    }
    return fallback;
}

bool HttpRequest::hasQuery(const QString &key) const
{
    for (const auto &item : queryItems) {
        if (item.first == key)
            return true;
    }
    return false;
}

QString HttpRequest::origin() const
{
    const QByteArray host = header("host");
    return u"http://"_s + QString::fromLatin1(host.isEmpty() ? QByteArray("127.0.0.1") : host);
}

HttpResponse HttpResponse::json(QByteArray body, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=UTF-8";
    r.body = body;
    return r;
}

void RouteTable::add(const QByteArray &method, const QString &pattern, const QString &scope, RouteHandler handler)
{
    add(
        method, pattern, [scope](const HttpRequest &) { return scope; }, std::move(handler));
}

void RouteTable::add(const QByteArray &method, const QString &pattern,
                     std::function<QString(const HttpRequest &)> scope, RouteHandler handler)
{
    Route route{method, pattern.split(u'/', Qt::SkipEmptyParts), std::move(scope), std::move(handler)};
    // More literal segments first, so "/streaming/timeshift.php" wins over "/{user}/{pass}/{file}".
    auto literals = [](const Route &r) {
        return std::count_if(r.pattern.begin(), r.pattern.end(), [](const QString &p) { return !p.startsWith(u'{'); });
    };
    // Goes in before the first route with fewer literals, so routes with equal counts are tried in
    // the order they were added.
    auto it =
        std::find_if(m_routes.begin(), m_routes.end(), [&](const Route &r) { return literals(r) < literals(route); });
    m_routes.insert(it, std::move(route));
}

const Route *RouteTable::match(HttpRequest &request, const QStringList &segments, bool literalStart) const
{
    for (const Route &route : m_routes) {
        if (route.pattern.size() != segments.size())
            continue;
        if (literalStart && !route.pattern.isEmpty() && route.pattern.first().startsWith(u'{'))
            continue;
        // A GET route also serves HEAD: its handler runs as usual and the body is left out when
        // sending.
        if (!route.method.isEmpty() && route.method != request.method
            && !(route.method == "GET" && request.method == "HEAD"))
            continue;
        // Gathered per route and stored only on a full match, so a route that fails half-way
        // leaves request.params alone.
        QHash<QString, QString> captures;
        bool ok = true;
        for (qsizetype i = 0; ok && i < segments.size(); ++i) {
            const QString &p = route.pattern.at(i);
            if (p.startsWith(u'{') && p.endsWith(u'}'))
                captures.insert(p.mid(1, p.size() - 2), segments.at(i));
            else
                ok = p == segments.at(i);
        }
        if (ok) {
            request.params = captures;
            return &route;
        }
    }
    return nullptr;
}

RouteRegistration::RouteRegistration(RouteRegistrar registrar)
{
    all().append(registrar);
}

QList<RouteRegistrar> &RouteRegistration::all()
{
    // A static inside the function is built on first use, so registrations in other files can
    // append whatever order their initialisers run in.
    static QList<RouteRegistrar> registrars;
    return registrars;
}

QString encodeComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
