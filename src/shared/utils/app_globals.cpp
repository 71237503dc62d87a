/*
 * Keeps process-wide values in function-local statics, built on first use.
 */
#include "app_globals.h"

AppGlobals &AppGlobals::instance()
{
    static AppGlobals globals;
    return globals;
}

QString &AppConstants::userAgent()
{
    static QString agent = USER_AGENT_DEFAULT;
    return agent;
}
