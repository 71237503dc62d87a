#pragma once

#include "repositories/playlist/playlist_context.h"

#include <QList>
#include <QString>

#include "models/program_model.h"
#include "shared/utils/enums.h"

// Events of ContentBloc; each is a small immutable value.
struct ContentEvent {};

// Load the catalogue of the selected playlist: through the provider's player
// API when `m3uUrl` is empty, else from the M3U playlist at that address.
struct LoadContents : ContentEvent {
    PlaylistContextPtr context;
    // A retry in the background: the lists shown stay until new ones are in.
    bool background = false;
};

struct SearchContentTitle : ContentEvent {
    QString title;
};

struct ClearContentSearch : ContentEvent {
    bool resetSelection = false;
};

struct LikedContent : ContentEvent {
    ContentsType contentType = ContentsType::none;
    QString id;
    bool liked = false; // the new value
};

struct WatchedContent : ContentEvent {
    ContentsType contentType = ContentsType::none;
    QString id;
};

struct AddToContinueMovies : ContentEvent {
    QString id;
    double progress = 0.0; // share of the film played, 0..1
};

struct RemoveFromContinueMovies : ContentEvent {
    QString id;
};

// Forget the watched marks (and for films the resume points) of one kind.
struct ClearLocalContent : ContentEvent {
    ContentsType contentType = ContentsType::none;
};

struct SelectChannel : ContentEvent {
    bool isCategory = false;
    int index = -1;
};

struct UpdatePrograms : ContentEvent {
    QList<ProgramPtr> programs;
};

struct SelectProgram : ContentEvent {
    int index = -1;
};

struct ClearContents : ContentEvent {};
