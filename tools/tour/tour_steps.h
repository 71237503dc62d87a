#pragma once

// The tour's steps, one function per area (steps_<area>.cpp). Each runs its
// steps in order on the running app and returns false at the first failing
// step (the Tour keeps the error). main.cpp calls them in sequence.

#include <QString>

class Tour;
class QQuickWindow;
class QObject;
class DevServer;

// What every step function gets.
struct TourEnv {
    Tour &tour;
    QQuickWindow *window;
    DevServer &server;
};

// True when `o` exists and its property `name` is true.
bool prop(QObject *o, const char *name);

bool controlsSteps(TourEnv &env);
bool playerSteps(TourEnv &env);
bool settingsSteps(TourEnv &env);
