#pragma once

// The tour's steps, one function per area (steps_<area>.cpp). Each runs its
// steps in order on the running app and returns false at the first failing
// step (the Tour keeps the error). main.cpp calls them in sequence.

#include <QElapsedTimer>
#include <QString>
#include <functional>

class Tour;
class QQuickWindow;
class QObject;
class DevServer;

// What every step function gets.
struct TourEnv {
    Tour &tour;
    QQuickWindow *window; // the running application's window
    DevServer &server;
    // Starts the application, ending a running one first; its window (null
    // when it could not start). The home steps start it, twice.
    std::function<QQuickWindow *()> start;
    // Runs since the latest start began.
    QElapsedTimer launched;
};

// True when `o` exists and its property `name` is true.
bool prop(QObject *o, const char *name);

bool homeSteps(TourEnv &env);
bool controlsSteps(TourEnv &env);
bool playerSteps(TourEnv &env);
// The live channel player and the film and episode player (steps_player_screens.cpp).
bool playerScreenSteps(TourEnv &env);
bool liveSteps(TourEnv &env);
bool vodSteps(TourEnv &env);
// Search, playlists and settings (steps_settings.cpp).
bool settingsSteps(TourEnv &env);
