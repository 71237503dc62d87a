/*
 * Builds the shared state once, opening the portal database if one is named and letting each
 * registrar add its routes. After that it answers per-request questions about accounts, catalogue
 * size and the address to log, and caches generated bodies.
 */
#include "server_state.h"

// m_options must stay declared before m_media, which reads mediaDir from it.
ServerState::ServerState(ServerOptions options) : m_options(std::move(options)), m_media(m_options.mediaDir)
{
    if (!m_options.portalDb.isEmpty())
        m_portal.open(m_options.portalDb);
    for (RouteRegistrar registrar : RouteRegistration::all())
        registrar(m_routes, *this);
}

bool ServerState::checkAccount(const QString &username, const QString &password) const
{
    return std::any_of(m_options.accounts.begin(), m_options.accounts.end(),
                       [&](const Account &a) { return a.username == username && a.password == password; });
}

Catalogue ServerState::catalogue(const HttpRequest &request) const
{
    const int size = request.switches.size >= 0 ? request.switches.size : m_options.size;
    return Catalogue(size);
}

// The key must name everything that shapes the body, since a hit returns without calling make().
QByteArray ServerState::cachedBody(const QString &key, const std::function<QByteArray()> &make)
{
    if (const QByteArray *body = m_bodies.object(key))
        return *body;
    QByteArray body = make();
    // Cost is in whole KiB, at least 1: 3000 bytes cost 2, 500 bytes cost 1. The cache owns this
    // copy and deletes it at once if it is too big, so the local body is returned.
    m_bodies.insert(key, new QByteArray(body), qMax<qsizetype>(1, body.size() / 1024));
    return body;
}

QString ServerState::maskedTarget(const HttpRequest &request) const
{
    const auto mask = [this](const QString &piece) {
        const bool secret = std::any_of(m_options.accounts.begin(), m_options.accounts.end(),
                                        [&](const Account &a) { return a.password == piece; });
        return secret ? QStringLiteral("***") : piece;
    };
    QString out;
    for (const QString &segment : request.segments)
        out += u'/' + mask(segment);
    if (out.isEmpty())
        out = QStringLiteral("/");
    QStringList query;
    for (const auto &[key, value] : request.queryItems)
        query << key + u'=' + mask(value);
    if (!query.isEmpty())
        out += u'?' + query.join(u'&');
    return out;
}
