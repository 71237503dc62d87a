#pragma once

#include <QString>
#include <QStringList>

#include "shared/utils/enums.h"

// Every key of the two boxes, in one place. Values are texts: lists are
// comma-joined, structured values JSON, flags "1"/"0", empty means not set.
namespace StorageKeys {

// ---- core box ----
inline const QString LANGUAGE_CODE = QStringLiteral("language-code");
inline const QString RECENT_PLAYLIST_ID = QStringLiteral("recent-playlist-id");
inline const QString PLAYLISTS = QStringLiteral("playlists");
inline const QString MAC_ADDRESS = QStringLiteral("mac-address");
inline const QString DEVICE_KEY = QStringLiteral("device-key");
inline const QString DEVICE_ID = QStringLiteral("device-id");
inline const QString LOCK_CODE = QStringLiteral("lock-code");
// The parental PIN while none is stored.
inline const QString LOCK_CODE_DEFAULT = QStringLiteral("5826");
inline const QString MAC_LOCK = QStringLiteral("mac-lock"); // read only; default "off"
inline const QString CONTENT_UPDATE_PERIOD = QStringLiteral("content-update-period");
inline const QString SAVED_CONTENT_UPDATE_DATE = QStringLiteral("saved-content-update-date");
inline const QString TIME_FORMAT = QStringLiteral("time-format");
inline const QString SORT_CHANNEL_TYPE = QStringLiteral("sort-channel-type");
inline const QString VISIBLE_ARCHIVE_ICON = QStringLiteral("visible-archive-icon");
inline const QString CHANNEL_AUTO_PLAY = QStringLiteral("channel-auto-play"); // read only
inline const QString SUBTITLE_COLOR = QStringLiteral("subtitle-color");
inline const QString SUBTITLE_BACKGROUND_COLOR = QStringLiteral("subtitle-background-color");
inline const QString SUBTITLE_SIZE = QStringLiteral("subtitle-size");
inline const QString SUBTITLE_ENABLED = QStringLiteral("subtitle-enabled");
inline const QString PIP_POSITION = QStringLiteral("pip-position");
// The players' volume (0-200) and mute ("1"/"0"), kept across players and starts.
inline const QString PLAYER_VOLUME = QStringLiteral("player-volume");
inline const QString PLAYER_MUTED = QStringLiteral("player-muted");

// ---- data box (one per playlist) ----
// The language codes of the user's last audio and subtitle picks, chosen
// again when a stream offers them.
inline const QString PREFERRED_AUDIO_LANGUAGE = QStringLiteral("preferred-audio-language");
inline const QString PREFERRED_SUBTITLE_LANGUAGE = QStringLiteral("preferred-subtitle-language");
inline const QString SAVED_MOVIE_CATEGORIES = QStringLiteral("saved-movie-categories");
inline const QString SAVED_SERIES_CATEGORIES = QStringLiteral("saved-series-categories");
inline const QString SAVED_CHANNEL_CATEGORIES = QStringLiteral("saved-channel-categories");
inline const QString SAVED_MOVIES = QStringLiteral("saved-movies");
inline const QString SAVED_SERIES = QStringLiteral("saved-series");
// The provider account's expiry of the last sign-in that gave one, shown
// while the provider cannot be reached.
inline const QString ACCOUNT_EXPIRY = QStringLiteral("account-expiry");
inline const QString SAVED_CHANNELS = QStringLiteral("saved-channels");
inline const QString SAVED_M3U_DATA = QStringLiteral("saved-m3u-data");
// Extra programme guide (XMLTV) addresses of the playlist: web addresses or
// local files, comma-joined.
inline const QString GUIDE_URLS = QStringLiteral("guide-urls");
inline const QString USER_AGENT = QStringLiteral("user-agent"); // read only; default "Vantoro"

// The lists from here on are outside LOCAL_CONTENTS_KEYS, so blanking the catalogue caches leaves
// them as they are.
inline const QString WATCHED_MOVIES = QStringLiteral("watched-movies");
inline const QString WATCHED_SERIES = QStringLiteral("watched-series");
inline const QString WATCHED_CHANNELS = QStringLiteral("watched-channels");
// The spelling is part of the stored key: changing it would leave lists already saved under this
// text unread.
inline const QString WATCHED_EPISODS = QStringLiteral("watched-episods");
inline const QString FAVORITE_MOVIES = QStringLiteral("favorite-movies");
inline const QString FAVORITE_SERIES = QStringLiteral("favorite-series");
inline const QString FAVORITE_CHANNELS = QStringLiteral("favorite-channels");
inline const QString FAVORITE_EPISODS = QStringLiteral("favorite-episods");
// Exists for movies and episods only, and no function below maps a ContentsType to it.
inline const QString CONTINUE_WATCH_MOVIES = QStringLiteral("continue-watch-movies");
inline const QString CONTINUE_WATCH_EPISODS = QStringLiteral("continue-watch-episods");
inline const QString LOCKED_MOVIES = QStringLiteral("locked-movies");
inline const QString LOCKED_SERIES = QStringLiteral("locked-series");
inline const QString LOCKED_CHANNELS = QStringLiteral("locked-channels");
inline const QString CATEGORY_ORDER_MOVIE = QStringLiteral("category-order-movie");
inline const QString CATEGORY_ORDER_SERIES = QStringLiteral("category-order-series");
inline const QString CATEGORY_ORDER_CHANNEL = QStringLiteral("category-order-channel");

// The catalogue caches blanked together when the catalogue is refreshed;
// "saved-content-update-date" is not one of them.
inline const QStringList LOCAL_CONTENTS_KEYS = {
    SAVED_MOVIE_CATEGORIES, SAVED_SERIES_CATEGORIES, SAVED_CHANNEL_CATEGORIES, SAVED_MOVIES, SAVED_SERIES,
    SAVED_CHANNELS,         SAVED_M3U_DATA};

// Key of each kind's list; empty for a kind without one.
inline QString watchedKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return WATCHED_MOVIES;
    case ContentsType::episod: return WATCHED_EPISODS;
    case ContentsType::series: return WATCHED_SERIES;
    case ContentsType::channel: return WATCHED_CHANNELS;
    // A kind added to ContentsType still compiles, but has no list until it gets a case here.
    default: return {};
    }
}

inline QString favoriteKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return FAVORITE_MOVIES;
    case ContentsType::episod: return FAVORITE_EPISODS;
    case ContentsType::series: return FAVORITE_SERIES;
    case ContentsType::channel: return FAVORITE_CHANNELS;
    default: return {};
    }
}

// Unlike the two functions above, this one has no case for ContentsType::episod, which therefore
// gives an empty key.
inline QString lockedCategoriesKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return LOCKED_MOVIES;
    case ContentsType::series: return LOCKED_SERIES;
    case ContentsType::channel: return LOCKED_CHANNELS;
    default: return {};
    }
}

} // namespace StorageKeys
