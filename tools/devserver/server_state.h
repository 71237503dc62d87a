#pragma once

#include "catalogue.h"
#include "http_core.h"
#include "media_store.h"
#include "portal_store.h"
#include "request_log.h"
#include "switches.h"

#include <QCache>
#include <QJsonObject>
#include <QString>
#include <functional>

struct Account {
    QString username;
    QString password;
};

struct ServerOptions {
    quint16 port = 8808;
    int size = 300;
    QString mediaDir;
    QString tmdbKey = QStringLiteral("dev-tmdb-key");
    QList<Account> accounts;
    QString portalDb;                                   // SQLite file of the portal's devices and playlists
    QString latestAppVersion = QStringLiteral("1.0.0"); // what the portal announces as the newest app
    bool verbose = false;
};

// What every route file shares: the options, the switches in force, the
// catalogue (generated on demand, nothing is held per item) and the media.
class ServerState
{
public:
    explicit ServerState(ServerOptions options);

    [[nodiscard]] const ServerOptions &options() const { return m_options; }
    [[nodiscard]] Switches &switches() { return m_switches; }
    void resetSwitches() { m_switches = m_initialSwitches; }
    void setInitialSwitches(const Switches &s) { m_switches = m_initialSwitches = s; }

    [[nodiscard]] bool checkAccount(const QString &username, const QString &password) const;
    // The catalogue of the size in force for this request.
    [[nodiscard]] Catalogue catalogue(const HttpRequest &request) const;
    [[nodiscard]] MediaStore &media() { return m_media; }
    [[nodiscard]] RouteTable &routes() { return m_routes; }
    [[nodiscard]] PortalStore &portal() { return m_portal; }
    // The port the server listens on (set once it listens).
    [[nodiscard]] quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    // A generated body kept for the next equal request (a 250,000-item list
    // takes a second to write); at most a few hundred megabytes are kept.
    // The last media requests (path, User-Agent, extra header fields), newest
    // last; at most MediaLogSize are kept.
    static constexpr int MediaLogSize = 200;
    void logMedia(QJsonObject entry)
    {
        if (m_mediaLog.size() >= MediaLogSize)
            m_mediaLog.removeFirst();
        m_mediaLog.append(std::move(entry));
    }
    [[nodiscard]] const QList<QJsonObject> &mediaLog() const { return m_mediaLog; }
    void clearMediaLog() { m_mediaLog.clear(); }
    // Every request seen (tests wait on it) and the answers held back.
    [[nodiscard]] RequestLog &requests() { return m_requests; }
    // The request's path and query, decoded, with every account password masked.
    [[nodiscard]] QString maskedTarget(const HttpRequest &request) const;
    [[nodiscard]] QByteArray cachedBody(const QString &key, const std::function<QByteArray()> &make);

private:
    ServerOptions m_options;
    Switches m_initialSwitches;
    Switches m_switches;
    MediaStore m_media;
    RouteTable m_routes;
    PortalStore m_portal;
    quint16 m_port = 0;
    QList<QJsonObject> m_mediaLog;
    RequestLog m_requests;
    QCache<QString, QByteArray> m_bodies{400 * 1024}; // cost in KiB
};
