#pragma once

#include <QString>

#include "vantoro_export.h"

// Process-wide run-time values. Each has a single writer (noted beside it);
// everything else only reads them.
struct VANTORO_EXPORT AppGlobals {
    QString platformName;         // start-up
    QString storagePath;          // start-up
    QString portalBaseUrl;        // start-up (".env" API_URL)
    QString portalWebUrl;         // start-up (".env" PORTAL_WEB_URL): the portal's website, ends with "/"
    QString movieDbKey;           // start-up, portal client
    QString appVersion;           // start-up
    QString movieDbApiUrl;        // start-up (".env" TMDB_API_URL, else the public service)
    QString movieDbImageUrl;      // start-up (".env" TMDB_IMAGE_URL, else the public service)
    QString serverUrl;            // provider sign-in
    QString providerUsername;     // provider sign-in
    QString providerPassword;     // provider sign-in
    QString providerApiUrl;       // provider sign-in
    qint64 serverTimeOffset = 0;  // provider sign-in
    bool isM3uPlaylist = false;   // provider sign-in
    QString macAddress;           // portal client, device identity
    QString deviceKey;            // portal client
    QString deviceId;             // device identity
    QString latestAppVersion;     // portal client
    bool showArchiveIcon = true;  // ArchiveIconSetting (start-up, live sort panel)
    bool channelAutoPlay = true;  // live TV screen

    static inline const QString MOVIE_DB_API_URL_DEFAULT = QStringLiteral("https://api.themoviedb.org/");
    static inline const QString MOVIE_DB_IMAGE_URL_DEFAULT = QStringLiteral("https://image.tmdb.org/t/p/");

    // The website page where the user manages the device's playlists ("Open Website").
    [[nodiscard]] QString portalPlaylistsPage() const
    {
        return portalWebUrl.isEmpty() ? QString() : portalWebUrl + QStringLiteral("playlists/");
    }

    static AppGlobals &instance();
};

namespace AppConstants {
inline const QString USER_AGENT_DEFAULT = QStringLiteral("Vantoro");
// Replaced by the selected playlist's user agent (provider sign-in).
VANTORO_EXPORT QString &userAgent();
} // namespace AppConstants
