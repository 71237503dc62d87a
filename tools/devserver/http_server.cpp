/*
 * Answers HTTP/1.1 requests on a loopback port, one at a time per connection. Bytes collect in the
 * connection's buffer until processNext can cut a whole request out of it; dispatch then decodes
 * the target, works out the switches in force and finds the route, answer runs the handler, and
 * send writes the head and body. Bodies with a BodySource go out through pump instead, a chunk at
 * a time. The busy flag ties this together: it is set when a request leaves the buffer and cleared
 * by finishRequest, which then looks for the next one. Answers may come long after dispatch has
 * returned, so the socket travels as a QPointer and is checked before use.
 */
#include "http_server.h"

#include "server_state.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// How much a connection may buffer while the blank line that ends the headers has not shown up;
// beyond it the socket is aborted without an answer.
constexpr qsizetype MaxHeaderBytes = 64 * 1024;
// The largest Content-Length accepted; a request announcing more is aborted before its body is
// collected.
constexpr qsizetype MaxBodyBytes = 16 * 1024 * 1024;
// Bodies pumped at the same time (live streams, long files); more are refused.
constexpr int MaxStreams = 64;

// A status without a case of its own still gets a valid status line, e.g. "HTTP/1.1 302 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QString decode(const QByteArray &piece)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(piece));
}

// Parses "bytes=a-b", "bytes=a-" and "bytes=-n" against a body of the given size.
bool parseRange(const QByteArray &header, qint64 size, qint64 *first, qint64 *last)
{
    if (!header.startsWith("bytes=") || header.contains(','))
        return false;
    const QByteArray byteRange = header.mid(6).trimmed();
    const qsizetype dash = byteRange.indexOf('-');
    if (dash < 0)
        return false;
    const QByteArray a = byteRange.left(dash).trimmed();
    const QByteArray b = byteRange.mid(dash + 1).trimmed();
    bool okA = true, okB = true;
    if (a.isEmpty()) {
        const qint64 n = b.toLongLong(&okB);
        if (!okB || n <= 0)
            return false;
        *first = qMax<qint64>(0, size - n);
        *last = size - 1;
    } else {
        *first = a.toLongLong(&okA);
        *last = b.isEmpty() ? size - 1 : qMin(b.toLongLong(&okB), size - 1);
    }
    // One check catches bad numbers, reversed ranges such as "5-3", and an empty body, where last
    // is -1 and so below first.
    return okA && okB && *first >= 0 && *first <= *last && *first < size;
}

} // namespace

HttpServer::HttpServer(ServerState &state, QObject *parent) : QObject(parent), m_state(state)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::onConnection);
}

bool HttpServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the socket, because with port 0 the system picks the port and only the
    // listening server knows it.
    m_state.setPort(m_server.serverPort());
    return true;
}

void HttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_connections[socket].buffer += socket->readAll();
            processNext(socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket's address serves only as a key here. Clearing up on destroyed, not on
        // disconnected, keeps the entry for as long as the socket object can still deliver
        // signals.
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_connections.remove(socket);
            m_state.requests().connectionClosed(socket);
        });
    }
}

// Called on new data and after each finished request. It takes at most one request out of the
// buffer; while that one is busy, later bytes just pile up behind it.
void HttpServer::processNext(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end() || it->busy)
        return;
    Connection *conn = &*it;
    const qsizetype headerEnd = conn->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (conn->buffer.size() > MaxHeaderBytes)
            socket->abort();
        return;
    }
    const QList<QByteArray> lines = conn->buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3) {
        socket->abort();
        return;
    }
    HttpRequest request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    // Splitting at "\n" leaves a "\r" on each line, which trimmed() removes. Lines without a name
    // before a colon are skipped, and a repeated header keeps its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    bool ok = true;
    const qint64 length = request.headers.value("content-length", "0").toLongLong(&ok);
    if (!ok || length < 0 || length > MaxBodyBytes) {
        socket->abort();
        return;
    }
    // Nothing has been consumed yet, so a body still under way only means that the headers are
    // parsed again when more data arrives.
    if (conn->buffer.size() < headerEnd + 4 + length)
        return;
    request.body = conn->buffer.mid(headerEnd + 4, length);
    // Removes exactly this request, 4 being the length of the blank-line marker; whatever a client
    // sent ahead stays for the next round.
    conn->buffer.remove(0, headerEnd + 4 + length);
    conn->busy = true;
    dispatch(socket, std::move(request));
}

void HttpServer::dispatch(QTcpSocket *socket, HttpRequest request)
{
    QPointer<QTcpSocket> guard(socket);
    const qsizetype q = request.target.indexOf('?');
    const QByteArray path = q < 0 ? request.target : request.target.left(q);
    const QByteArray query = q < 0 ? QByteArray() : request.target.mid(q + 1);
    for (const QByteArray &piece : path.split('/')) {
        if (!piece.isEmpty())
            request.segments << decode(piece);
    }
    for (const QByteArray &item : query.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype eq = item.indexOf('=');
        request.queryItems.append(
            {decode(eq < 0 ? item : item.left(eq)), decode(eq < 0 ? QByteArray() : item.mid(eq + 1))});
    }

    // Switches: the server's, then the request's own.
    request.switches = m_state.switches();
    QString error;
    if (!request.segments.isEmpty()
        && (request.segments.first() == u"sw" || request.segments.first().startsWith(u"sw,"))) {
        // The switch segment is taken off the path, so "/sw,x/a/b" is routed as "/a/b" and ",x"
        // goes to applyText. The changes land in the request's own copy and leave the server's
        // switches alone. The header and then the __sw query value are applied after it.
        if (!request.switches.applyText(request.segments.takeFirst().mid(2), &error))
            return send(guard, request, HttpResponse::text(400, error.toUtf8()));
    }
    if (request.headers.contains("x-devserver-switches")
        && !request.switches.applyText(QString::fromUtf8(request.header("x-devserver-switches")), &error))
        return send(guard, request, HttpResponse::text(400, error.toUtf8()));
    if (request.hasQuery(u"__sw"_s) && !request.switches.applyText(request.query(u"__sw"_s), &error))
        return send(guard, request, HttpResponse::text(400, error.toUtf8()));

    const Route *route = m_state.routes().match(request, request.segments);
    if (!route && request.segments.size() >= 2) {
        // A provider may sit in a folder ("http://host/c/get.php"): ignore one leading folder.
        route = m_state.routes().match(request, request.segments.mid(1), true);
    }
    // The scope has to be known before the log entry is made and before the failure switches are
    // tested. Unrouted requests are logged too, with an empty scope.
    if (route)
        request.scope = route->scope(request);
    // The control routes are how tests read the log: they stay out of it.
    if (request.segments.value(0) != u"__control")
        request.logId = m_state.requests().add(request.method, request.scope, m_state.maskedTarget(request),
                                               RequestLog::State::Waiting);
    if (!route)
        return send(guard, request, HttpResponse::text(404, "not found\n"));

    const bool hit = request.failureSwitchesApply();
    // The time-out switch wins over hold, and both win over http500. As busy stays set on this
    // path, later requests on the same connection stay unanswered too.
    if (hit && request.switches.timeout) {
        if (m_state.options().verbose)
            std::fprintf(stderr, "%s %s: holding the answer back (time-out switch)\n", request.method.constData(),
                         qPrintable(request.scope));
        return; // the connection stays open and silent until the client gives up
    }
    // A request without a log entry has no id to hold it by and is answered at once. The stored
    // call keeps a bare pointer to the route, so the route must stay in place until the release.
    if (hit && request.switches.hold && request.logId) {
        // Answered when a test releases it, as it would have been now.
        m_state.requests().hold(request.logId, socket,
                                [this, guard, request, route]() mutable { answer(guard, std::move(request), *route); });
        return;
    }
    answer(guard, std::move(request), *route);
}

// The handler runs here, so a held request gets the content of the moment it is released, but with
// the switches copied when it arrived. With http500 the handler is not called at all.
void HttpServer::answer(QPointer<QTcpSocket> socket, HttpRequest request, const Route &route)
{
    const bool hit = request.failureSwitchesApply();
    HttpResponse response =
        hit && request.switches.http500 ? HttpResponse::text(500, "Internal Server Error\n") : route.handler(request);
    const int delay = hit ? request.switches.delayMs : 0;
    // Captures copies, since it may run after answer has returned. For a deferred answer the delay
    // starts when the content is ready and so adds to the time spent making it.
    auto finish = [this, socket, request, delay](HttpResponse r) {
        if (delay > 0)
            QTimer::singleShot(delay, this, [this, socket, request, r] { send(socket, request, r); });
        else
            send(socket, request, std::move(r));
    };
    if (response.deferred) {
        auto deferred = std::move(response.deferred);
        deferred(finish);
    } else {
        finish(std::move(response));
    }
}

void HttpServer::send(QPointer<QTcpSocket> socket, const HttpRequest &request, HttpResponse response)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        m_state.requests().setState(request.logId, RequestLog::State::Dropped);
        return;
    }
    const bool hit = request.failureSwitchesApply();
    const bool isJson = response.contentType.startsWith("application/json");
    // Only successful JSON answers are altered. The malformed switch keeps the first half of the
    // body, so 1,000 bytes lose their last 500 and gain the warning in front.
    if (hit && isJson && response.status == 200) {
        if (request.switches.malformed) {
            // What a PHP panel sends when a notice leaks into the output and the script dies half-way.
            response.body = "<br />\n<b>Warning</b>:  Undefined array key \"category_id\" in <b>/home/xtreamcodes/"
                            "iptv_xtream_codes/wwwdir/player_api.php</b> on line <b>391</b><br />\n"
                            + response.body.left(response.body.size() / 2);
        }
        if (request.switches.textPlain)
            response.contentType = "text/plain; charset=UTF-8";
    }

    // Copied after the switches have done their work, so Content-Length and ranges count the
    // altered body.
    QByteArray body = response.body;
    int status = response.status;
    QList<QPair<QByteArray, QByteArray>> headers = response.headers;
    const std::shared_ptr<BodySource> source = response.source;
    const qint64 size = source ? source->size : body.size();
    qint64 first = 0, last = size - 1;
    // The replacement has no source, so the nested call passes this test and sends it as a plain
    // body.
    if (source && m_streams >= MaxStreams) {
        response = HttpResponse::text(503, "too many streams\n");
        return send(socket, request, response);
    }
    if (response.rangeable && size >= 0) {
        headers.emplaceBack("Accept-Ranges", "bytes");
        const QByteArray range = request.header("range");
        if (status == 200 && !range.isEmpty()) {
            if (parseRange(range, size, &first, &last)) {
                status = 206;
                headers.emplaceBack("Content-Range", QByteArray("bytes ") + QByteArray::number(first) + '-'
                                                         + QByteArray::number(last) + '/' + QByteArray::number(size));
                // A source is not cut here; pump receives first and last and reads just that part.
                if (!source)
                    body = body.mid(first, last - first + 1);
            } else {
                status = 416;
                headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(size));
                body.clear();
                // Makes last - first + 1 come to 0, so a 416 for a source also announces an empty
                // body.
                first = 0;
                last = -1;
            }
        }
    }
    const bool endless = source && size < 0;
    const qint64 length = source ? (endless ? -1 : last - first + 1) : body.size();

    // An endless body has no Content-Length, so closing the connection is the only way to mark its
    // end.
    const bool close = endless || request.header("connection").toLower() == "close";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Server: vantoro-devserver\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    for (const auto &h : headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "\r\n";
    socket->write(head);
    // Marked as answered once the head is handed over, which for a pumped body is before the body
    // has gone out.
    m_state.requests().setState(request.logId, RequestLog::State::Answered, status);
    if (m_state.options().verbose)
        std::fprintf(stderr, "%s %s -> %d (%lld bytes)\n", request.method.constData(),
                     qPrintable(request.scope.isEmpty() ? u"-"_s : request.scope), status,
                     static_cast<long long>(length));
    // HEAD gets the same head as GET, Content-Length included, but no body.
    if (source && request.method != "HEAD" && status != 416) {
        pump(socket, source, first, endless ? -1 : last, [this, socket, close] { finishRequest(socket, close); });
        return;
    }
    if (request.method != "HEAD")
        socket->write(body);
    finishRequest(socket, close);
}

void HttpServer::finishRequest(QPointer<QTcpSocket> socket, bool close)
{
    if (!socket)
        return;
    if (close) {
        // Bytes still waiting in the socket are written before it closes, unlike with abort().
        socket->disconnectFromHost();
        return;
    }
    if (auto it = m_connections.find(socket.data()); it != m_connections.end()) {
        it->busy = false;
        // Requests already in the buffer cause no further readyRead, so they must be looked for
        // here. Going through the event loop avoids recursion when several are queued; the socket
        // may be gone by then, hence the second check.
        QTimer::singleShot(0, this, [this, socket] {
            if (socket)
                processNext(socket);
        });
    }
}

// Sends the bytes first to last, both inclusive, or without end when last is negative. It returns
// at once; done is called only when everything has been handed to the socket, not when the
// connection is lost or cut.
void HttpServer::pump(QPointer<QTcpSocket> socket, std::shared_ptr<BodySource> source, qint64 first, qint64 last,
                      std::function<void()> done)
{
    constexpr qint64 Chunk = 64 * 1024;
    // Limits what piles up in memory for a slow client. It is tested before each chunk, so the
    // waiting bytes can pass it by almost one chunk.
    constexpr qint64 Backlog = 512 * 1024;
    ++m_streams;
    auto *timer = new QTimer(socket);
    auto *clock = new QElapsedTimer;
    clock->start();
    // Shared because step is copied into each connection below, and the copies must advance the
    // same position.
    auto position = std::make_shared<qint64>(first);
    auto finished = std::make_shared<bool>(false);
    // Several paths lead here, such as a cut followed by the socket's destruction; the flag lets
    // only the first one lower m_streams and free the clock.
    auto end = [this, timer, clock, finished, done](bool ok) {
        if (*finished)
            return;
        *finished = true;
        --m_streams;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (ok)
            done();
    };
    auto step = [socket, source, last, position, clock, end] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
            end(false);
            return;
        }
        const qint64 elapsed = clock->elapsed();
        // abort() throws away unsent bytes, so the client sees the body break off. The time is
        // checked only when step runs.
        if (source->cutAfterMs >= 0 && elapsed >= source->cutAfterMs) {
            end(false);
            socket->abort();
            return;
        }
        while (socket->bytesToWrite() < Backlog && (last < 0 || *position <= last)) {
            qint64 want = Chunk;
            if (last >= 0)
                want = std::min(want, last - *position + 1);
            // If 200,000 bytes are allowed by now and position is 190,000, at most 10,000 are
            // read; at 200,000 nothing is, and step returns to try again later. A stall is thus an
            // allowance that stops growing.
            if (source->allowed)
                want = std::min(want, source->allowed(elapsed) - *position);
            if (want <= 0)
                return;
            const QByteArray bytes = source->read(*position, want);
            if (bytes.isEmpty())
                break;
            socket->write(bytes);
            *position += bytes.size();
        }
        if (last >= 0 && *position > last)
            end(true);
    };
    connect(timer, &QTimer::timeout, socket, step);
    connect(socket, &QTcpSocket::bytesWritten, timer, step);
    // The timer is a child of the socket, so step can no longer run once the socket is gone; this
    // gives the stream slot back.
    connect(socket, &QObject::destroyed, this, [end] { end(false); });
    // bytesWritten only fires while data flows, so the tick is what resumes a paced or stalled
    // body and notices a due cut. The direct call after it sends the first bytes without waiting
    // 40 ms.
    timer->start(40);
    step();
}
