#pragma once

#include "switches.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ServerState;

// One parsed HTTP request. Path segments and query values are percent-decoded
// one by one, so an encoded "/" or "&" inside a value never splits it.
struct HttpRequest {
    QByteArray method;
    QByteArray target;                         // as sent: path and query, still encoded
    QStringList segments;                      // decoded path segments, empty ones dropped
    QList<QPair<QString, QString>> queryItems; // decoded, in order; "+" stays "+"
    QHash<QByteArray, QByteArray> headers;     // lower-case names
    QByteArray body;
    QHash<QString, QString> params; // captures of the matched route pattern
    Switches switches;              // switches in force for this request
    QString scope;                  // what the failure switches test against
    quint64 logId = 0;              // its entry in the request log (0: not logged)

    [[nodiscard]] QString query(const QString &key, const QString &fallback = {}) const;
    [[nodiscard]] bool hasQuery(const QString &key) const;
    [[nodiscard]] QByteArray header(const QByteArray &lowerName) const { return headers.value(lowerName); }
    // "http://host:port" as the client addressed this server.
    [[nodiscard]] QString origin() const;
    [[nodiscard]] bool failureSwitchesApply() const { return switches.appliesTo(scope); }
};

// A body made piece by piece instead of held whole: a long seekable file made
// on the fly (its size known, byte ranges allowed) or an endless live stream
// (size -1: no Content-Length, the connection closes when it ends).
struct BodySource {
    qint64 size = -1;
    // Up to `max` bytes from `offset`; empty when there is nothing more.
    std::function<QByteArray(qint64 offset, qint64 max)> read;
    // Pacing: how many bytes may have been sent `elapsedMs` after the start
    // (none: as fast as the client reads).
    std::function<qint64(qint64 elapsedMs)> allowed;
    qint64 cutAfterMs = -1; // the server drops the connection after this long
};

struct HttpResponse;
using Responder = std::function<void(HttpResponse)>;

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool rangeable = false;             // answer "Range" requests with 206 and the asked bytes
    std::shared_ptr<BodySource> source; // when set, the body comes from here
    // Set when the answer is not ready yet (media still being made); called
    // with the function that sends the answer later.
    std::function<void(Responder)> deferred;

    static HttpResponse json(QByteArray body, int status = 200);
    static HttpResponse text(int status, const QByteArray &body);
};

using RouteHandler = std::function<HttpResponse(HttpRequest &)>;

// A route: method ("" for any), a pattern such as "/tmdb/3/movie/{id}/credits"
// and the scope name the failure switches are matched against ("" for a route
// that the switches never touch, such as the control endpoint).
struct Route {
    QByteArray method;
    QStringList pattern;
    std::function<QString(const HttpRequest &)> scope;
    RouteHandler handler;
};

class RouteTable
{
public:
    void add(const QByteArray &method, const QString &pattern, const QString &scope, RouteHandler handler);
    void add(const QByteArray &method, const QString &pattern, std::function<QString(const HttpRequest &)> scope,
             RouteHandler handler);
    // The route for the request's segments, with the captures filled in;
    // `literalStart` leaves out routes that begin with a capture.
    const Route *match(HttpRequest &request, const QStringList &segments, bool literalStart = false) const;

private:
    QList<Route> m_routes;
};

// Each area of the server registers its routes with a static RouteRegistration
// in its own file (provider_routes.cpp, media_routes.cpp, ...).
using RouteRegistrar = void (*)(RouteTable &, ServerState &);
struct RouteRegistration {
    explicit RouteRegistration(RouteRegistrar registrar);
    static QList<RouteRegistrar> &all();
};

// Percent-encodes everything but the unreserved characters (for path pieces
// and query values that the server writes into addresses).
QString encodeComponent(const QString &text);
