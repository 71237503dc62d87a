#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "vantoro_export.h"

// Enumerations shared across the application. None of their numeric values is
// ever stored: code switches on them by name.
namespace Enums {
Q_NAMESPACE_EXPORT(VANTORO_EXPORT)
QML_NAMED_ELEMENT(Enums)
// Several enumerations share value names (none, LIKE, WATCH): QML names them
// with their enumeration, e.g. Enums.ContentProcessStatus.LIKE.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class ContentsType { movie, episod, series, channel, program, none };
Q_ENUM_NS(ContentsType)

enum class PlayerStatus { none, playing, buffering, error };
Q_ENUM_NS(PlayerStatus)

enum class ContentProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED
};
Q_ENUM_NS(ContentProcessStatus)

enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SELECT_SEASON,
    SELECTED_SEASON,
    SELECT_EPISOD,
    SELECTED_EPISOD,
    LIKE,
    LIKED,
    WATCH,
    WATCHED
};
Q_ENUM_NS(EpisodsProcessStatus)

enum class PlayListProcessStatus { INIT, UPDATED, SELECTED };
Q_ENUM_NS(PlayListProcessStatus)

enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };
Q_ENUM_NS(UserProcessStatus)

enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };
Q_ENUM_NS(LocalizationProcessStatus)
} // namespace Enums

using ContentsType = Enums::ContentsType;
