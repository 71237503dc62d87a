#pragma once

#include <QLoggingCategory>

#include "vantoro_export.h"

// One logging category per area; turn one on at run time with
// QT_LOGGING_RULES="vantoro.startup.debug=true".
VANTORO_EXPORT const QLoggingCategory &lcStartup();
VANTORO_EXPORT const QLoggingCategory &lcBloc();
VANTORO_EXPORT const QLoggingCategory &lcHttp();
VANTORO_EXPORT const QLoggingCategory &lcWindow();
VANTORO_EXPORT const QLoggingCategory &lcProvider();
