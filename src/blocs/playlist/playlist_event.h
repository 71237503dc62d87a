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

// A playlist was selected.
struct SelectPlayList : PlayListEvent {
    QString id;
};
