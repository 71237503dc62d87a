#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "models/play_list_model.h"
#include "shared/utils/enums.h"

// State of PlayListBloc: the device's playlists in the portal's order and the
// id of the selected one; both absent until first set. Records are compared
// by identity, as everywhere.
struct PlayListState {
    Enums::PlayListProcessStatus status = Enums::PlayListProcessStatus::INIT;
    std::optional<QList<PlayListPtr>> playlists;
    std::optional<QString> selectedPlaylistId;

    [[nodiscard]] PlayListState copyWithPlaylists(Enums::PlayListProcessStatus newStatus,
                                                  QList<PlayListPtr> newPlaylists) const
    {
        PlayListState s = *this;
        s.status = newStatus;
        s.playlists = std::move(newPlaylists);
        return s;
    }
    [[nodiscard]] PlayListState copyWithSelected(Enums::PlayListProcessStatus newStatus, const QString &id) const
    {
        PlayListState s = *this;
        s.status = newStatus;
        s.selectedPlaylistId = id;
        return s;
    }

    friend bool operator==(const PlayListState &, const PlayListState &) = default;
};
