#pragma once

#include <QString>
#include <memory>

#include "repositories/storage/playlist_data.h"
#include "shared/utils/vantoro_export.h"

// The provider account a playlist address names.
struct VANTORO_EXPORT ProviderAccount {
    QString server;   // scheme://host[:port], with "/first-segment/" for deeper paths
    QString username; // percent-decoded
    QString password; // percent-decoded; never logged or shown
};

// One selection of a playlist, as a value: everything a request needs to work
// for that playlist. It never changes once made; a newer selection makes a new
// context with a higher generation, and work started for an older one drops
// its answers (see SelectionCoordinator::isCurrent).
struct VANTORO_EXPORT PlaylistContext {
    quint64 generation = 0;
    QString playlistId;
    QString address; // the playlist's address as stored on the portal
    ProviderAccount account;
    QString providerApiUrl; // server + "/player_api.php?username=...&password=..."
    QString userAgent;      // the playlist's "user-agent", else the default
    bool isM3u = false;     // the catalogue comes from `address` read as an M3U playlist
    // The provider could not be reached at sign-in: the catalogue is the one
    // the data box holds, as it is, and nothing is asked of the provider.
    bool offline = false;
    // Every list is asked of the provider again (the reload), whatever its
    // refresh date; each cached copy stays until its replacement arrived.
    bool refresh = false;
    qint64 serverTimeOffset = 0;
    PlaylistData data; // the playlist's own data box

    // The address an M3U load reads: the playlist's address for an M3U
    // playlist, empty for one reached through the player API.
    [[nodiscard]] QString m3uUrl() const { return isM3u ? address : QString(); }

    // A context made from the process's run-time provider values and `data`,
    // for tools and tests that work without a selection: an empty `m3uUrl`
    // is reached through the player API, any other one read as M3U.
    [[nodiscard]] static std::shared_ptr<const PlaylistContext> fromRunTimeValues(PlaylistData data,
                                                                                  const QString &m3uUrl = {});
};

using PlaylistContextPtr = std::shared_ptr<const PlaylistContext>;
