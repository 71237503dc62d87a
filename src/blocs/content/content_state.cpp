#include "content_state.h"

ContentState ContentState::withEmptyLists(Status newStatus) const
{
    ContentState s = copyWith(newStatus);
    s.movieCategories = {};
    s.seriesCategories = {};
    s.channelCategories = {};
    s.movies = {};
    s.series = {};
    s.channels = {};
    s.index.reset();
    return s;
}

bool ContentState::sameAs(const ContentState &other) const
{
    // QList compares element by element (shared pointers by identity) and
    // answers at once for two copies of the same list.
    return status == other.status && movieCategories == other.movieCategories
           && seriesCategories == other.seriesCategories && channelCategories == other.channelCategories
           && movies == other.movies && series == other.series && channels == other.channels
           && selectedChannelCategoryIndex == other.selectedChannelCategoryIndex
           && selectedChannelIndex == other.selectedChannelIndex
           // Two searches typed while each waits would otherwise publish the
           // first text and drop the second: the text counts too.
           && secondSearchTitle == other.secondSearchTitle;
}

bool ContentState::listsReplacedSince(const ContentState &other) const
{
    // Both states are alive here, so shared list data compares by identity
    // without the risk of a freed list's address being reused.
    const auto replaced = [](const auto &a, const auto &b) {
        return a.constData() != b.constData() || a.size() != b.size();
    };
    return replaced(movieCategories, other.movieCategories) || replaced(seriesCategories, other.seriesCategories)
           || replaced(channelCategories, other.channelCategories) || replaced(movies, other.movies)
           || replaced(series, other.series) || replaced(channels, other.channels);
}

const QList<CategoryPtr> &ContentState::categoriesOf(const ContentState &state, Enums::ContentsType kind)
{
    static const QList<CategoryPtr> none;
    switch (kind) {
    case Enums::ContentsType::movie: return state.movieCategories;
    case Enums::ContentsType::episod:
    case Enums::ContentsType::series: return state.seriesCategories;
    case Enums::ContentsType::channel: return state.channelCategories;
    default: return none;
    }
}
