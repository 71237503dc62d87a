/*
 * Defines the logging categories; QtWarningMsg keeps debug and info messages off unless a rule
 * enables them.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcStartup, "vantoro.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBloc, "vantoro.bloc", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHttp, "vantoro.http", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "vantoro.window", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProvider, "vantoro.provider", QtWarningMsg)
