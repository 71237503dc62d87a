#pragma once

#include <QList>
#include <QString>

#include "models/episod_model.h"
#include "models/season_model.h"
#include "shared/utils/enums.h"

// State of EpisodsBloc: the open series' seasons and episodes (shared
// records), the selection and the episode search text.
struct EpisodsState {
    using Status = Enums::EpisodsProcessStatus;

    Status status = Status::INIT;
    QList<SeasonPtr> seasons;
    QList<EpisodPtr> episods; // all episodes, season after season
    QString searchTitle;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1; // in the selected season's episodes; -1 = none
    // Bumped by the holder whenever `seasons` or `episods` is replaced by
    // another list; marking episodes in place keeps it. Not part of the
    // equality.
    quint64 listsRevision = 0;

    [[nodiscard]] EpisodsState copyWith(Status newStatus) const
    {
        EpisodsState s = *this;
        s.status = newStatus;
        return s;
    }

    // Whether publishing `other` can be skipped: status, the lists (records
    // by identity), the search text and the selection all agree. The
    // selection counts so that a second selection made while the first one
    // waits is not dropped.
    [[nodiscard]] bool sameAs(const EpisodsState &other) const
    {
        return status == other.status && seasons == other.seasons && episods == other.episods
               && searchTitle == other.searchTitle && selectedSeasonIndex == other.selectedSeasonIndex
               && selectedEpisodIndex == other.selectedEpisodIndex;
    }
    // Whether `seasons` or `episods` is another list than in `other` (both alive).
    [[nodiscard]] bool listsReplacedSince(const EpisodsState &other) const
    {
        return seasons.constData() != other.seasons.constData() || seasons.size() != other.seasons.size()
               || episods.constData() != other.episods.constData() || episods.size() != other.episods.size();
    }
};
