#pragma once

#include "http_core.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class ServerState;

// A small HTTP/1.1 server: keep-alive, one request at a time per connection,
// answers that can wait (slow-answer switch, media still being made) or never
// come (time-out switch), and byte ranges.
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
    void send(QPointer<QTcpSocket> socket, const HttpRequest &request, HttpResponse response);

    struct Connection {
        QByteArray buffer;
        bool busy = false;
    };
    ServerState &m_state;
    QHash<QTcpSocket *, Connection> m_connections;
    QTcpServer m_server;
};
