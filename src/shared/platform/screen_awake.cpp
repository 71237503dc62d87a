/*
 * Calls the system only when the holder count leaves or returns to 0, so each acquire needs one
 * release.
 */
#include "screen_awake.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
int g_holders = 0; // UI thread only

void request(bool awake)
{
#ifdef Q_OS_WIN
    // ES_CONTINUOUS alone clears the earlier requirements, which Windows keeps per thread.
    SetThreadExecutionState(awake ? (ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) : ES_CONTINUOUS);
#else
    Q_UNUSED(awake);
#endif
}
} // namespace

void ScreenAwake::acquire()
{
    if (g_holders++ == 0)
        request(true);
}

void ScreenAwake::release()
{
    if (g_holders <= 0)
        return;
    if (--g_holders == 0)
        request(false);
}

int ScreenAwake::holders()
{
    return g_holders;
}
