#pragma once

#include <QList>
#include <QString>

#include "models/play_list_model.h"

// Events of PlayListBloc.
struct PlayListEvent {};

// The portal delivered (or changed) the device's playlists.
struct UpdatePlayLists : PlayListEvent {
    QList<PlayListPtr> playlists;
};

// A playlist was picked. `alreadySelected` is true only when the playlist
// selection itself reports what it chose, so the two never call each other.
struct SelectPlayList : PlayListEvent {
    QString id;
    bool alreadySelected = false;
};
