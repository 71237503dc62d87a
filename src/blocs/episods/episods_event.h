#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "models/content_model.h"

// Events of EpisodsBloc.
struct EpisodsEvent {};

// Load the seasons and episodes of `content` from the provider's series
// details: the answer's bytes in `json` when given (they keep the order of
// the "episodes" map), else `details` (an empty object for a series of an
// M3U playlist).
struct LoadEpisods : EpisodsEvent {
    ContentPtr content;
    QJsonObject details;
    QByteArray json;
};

struct SearchEpisodsTitle : EpisodsEvent {
    QString title;
};

struct SelectEpisod : EpisodsEvent {
    bool isSeason = false;
    int index = -1;
};

struct ClearEpisods : EpisodsEvent {};

// key: series id, "-", episode id.
struct WatchedEpisod : EpisodsEvent {
    QString key;
};

// key: series id, "-", episode id; liked: the new value.
struct LikedEpisod : EpisodsEvent {
    QString key;
    bool liked = false;
};

// key: series id, ":", episode id; progress: share played, 0..1.
struct AddToContinueEpisods : EpisodsEvent {
    QString key;
    double progress = 0.0;
};
