#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

#include "vantoro_export.h"

// One logging category per area; turn one on at run time with
// QT_LOGGING_RULES="vantoro.startup.debug=true".
VANTORO_EXPORT const QLoggingCategory &lcStartup();
VANTORO_EXPORT const QLoggingCategory &lcBloc();
VANTORO_EXPORT const QLoggingCategory &lcHttp();
VANTORO_EXPORT const QLoggingCategory &lcWindow();
VANTORO_EXPORT const QLoggingCategory &lcProvider();
VANTORO_EXPORT const QLoggingCategory &lcPortal();

// Every address that goes into a log line passes here first (the player's
// own messages too): the account in it is masked with "***" wherever an
// address carries one, as the user name and password of "user:pass@", as
// "username=" and "password=" in the query, and as the two path segments
// after /live/, /movie/, /series/ or /timeshift/ (or before a bare stream
// id: /USER/PASS/ID). maskAccounts(text) does it to every address in a text.
[[nodiscard]] VANTORO_EXPORT QString maskAccounts(const QString &text);
[[nodiscard]] VANTORO_EXPORT QString maskAccounts(const QUrl &address);
