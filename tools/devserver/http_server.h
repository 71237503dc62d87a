#pragma once

#include "http_core.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class ServerState;

// A small HTTP/1.1 server: keep-alive, one request at a time per connection,
// answers that can wait (slow-answer switch, media still being made), wait for
// a test to release them (hold switch) or never come (time-out switch), and
// byte ranges. Every request goes into the request log.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    explicit HttpServer(ServerState &state, QObject *parent = nullptr);
    bool listen(quint16 port);
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

private:
    void onConnection();
    void processNext(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, HttpRequest request);
    // Makes the route's answer (after the delay switch, or once media are made) and sends it.
    void answer(QPointer<QTcpSocket> socket, HttpRequest request, const Route &route);
    void send(QPointer<QTcpSocket> socket, const HttpRequest &request, HttpResponse response);
    // Writes a BodySource's bytes [first, last] (last -1: endless) as the
    // client drains them, at the source's pace; then `done`.
    void pump(QPointer<QTcpSocket> socket, std::shared_ptr<BodySource> source, qint64 first, qint64 last,
              std::function<void()> done);
    void finishRequest(QPointer<QTcpSocket> socket, bool close);

    struct Connection {
        QByteArray buffer;
        bool busy = false;
    };
    ServerState &m_state;
    QHash<QTcpSocket *, Connection> m_connections;
    QTcpServer m_server;
    int m_streams = 0; // bodies being pumped now
};
