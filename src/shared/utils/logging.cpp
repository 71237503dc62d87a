#include "logging.h"

Q_LOGGING_CATEGORY(lcStartup, "vantoro.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBloc, "vantoro.bloc", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHttp, "vantoro.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "vantoro.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProvider, "vantoro.provider", QtInfoMsg)
