#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "blocs/content/catalog_index.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/program_model.h"
#include "shared/utils/enums.h"

// State of ContentBloc: an immutable value changed by copy-with-replacement.
// The lists hold shared records: copying a state copies references, and a
// handler that marks a record watched or liked changes it in place.
struct VANTORO_EXPORT ContentState {
    using Status = Enums::ContentProcessStatus;

    Status status = Status::INIT;
    QList<CategoryPtr> movieCategories;
    QList<CategoryPtr> seriesCategories;
    QList<CategoryPtr> channelCategories;
    QList<ContentPtr> movies;
    QList<ContentPtr> series;
    QList<ChannelPtr> channels;
    QString secondSearchTitle;
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    std::optional<QList<ProgramPtr>> programs; // absent until the catch-up screen sets them
    int selectedProgramIndex = -1;
    // Category positions of the three item lists: derived from them, made
    // with them at LOADED off the UI thread, null while the lists are empty.
    // Not part of the equality.
    std::shared_ptr<const CatalogIndex> index;
    // Bumped by the holder whenever one of the six lists is replaced by
    // another list (a load, a clear); marking records in place keeps it.
    // List models compare it to learn of a new catalogue. Not part of the
    // equality.
    quint64 catalogRevision = 0;

    [[nodiscard]] ContentState copyWith(Status newStatus) const
    {
        ContentState s = *this;
        s.status = newStatus;
        return s;
    }
    // The same state with all six lists replaced by empty ones.
    [[nodiscard]] ContentState withEmptyLists(Status newStatus) const;

    // Equality that decides whether a state is published: status, the six
    // lists element by element (records by identity), the two live selection
    // indexes and the search text. The programmes and their selection take
    // no part (their handlers always publish a pair of differing statuses).
    [[nodiscard]] bool sameAs(const ContentState &other) const;
    // Whether one of the six lists is another list than in `other`.
    [[nodiscard]] bool listsReplacedSince(const ContentState &other) const;
    // The category list of a kind (episodes: the series'; empty for others).
    [[nodiscard]] static const QList<CategoryPtr> &categoriesOf(const ContentState &state, Enums::ContentsType kind);
};
