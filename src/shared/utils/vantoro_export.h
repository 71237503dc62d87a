/*
 * Exports marked classes while VANTORO_APP_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VANTORO_APP_LIBRARY)
#define VANTORO_EXPORT Q_DECL_EXPORT
#else
#define VANTORO_EXPORT Q_DECL_IMPORT
#endif
