#pragma once

#include "shared/utils/vantoro_export.h"

// Ends the event loop when the system asks the process to end (SIGTERM,
// SIGINT; a console's Ctrl+C or close on Windows), so that the application
// closes its boxes and deletes their lock files as on an ordinary exit.
// The handler itself only writes a byte to a pipe (the one thing a signal
// handler may safely do); the event loop reads it and asks the application
// to quit. Call once, after the QCoreApplication exists.
class VANTORO_EXPORT TerminationSignals
{
public:
    static void quitOnTermination();
};
