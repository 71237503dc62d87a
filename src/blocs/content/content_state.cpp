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
