/*
 * Shows the seasons and episodes held by an EpisodsBloc as two Qt list models. Each model copies
 * the list it needs out of the bloc's state together with the lists' revision, and fills itself
 * again only when a signal finds that copy outdated. The episode model also remembers the search
 * text and season number it filtered by. Marking an episode keeps the rows and only announces
 * changed roles.
 */
#include "episod_models.h"

#include <algorithm>
#include <cmath>

#include "blocs/content/catalog_index.h"

SeasonListModel::SeasonListModel(QObject *parent) : QAbstractListModel(parent) {}

void SeasonListModel::setBloc(EpisodsBloc *bloc)
{
    // The lambda makes the connections for the bloc being bound. Its revision check skips a reset
    // when the model already holds the lists of that revision.
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](EpisodsBloc *b) {
        connect(b, &EpisodsBloc::listsRevisionChanged, this, [this] {
            if (m_bloc->state().listsRevision != m_revision)
                reset();
        });
    });
    if (!changed)
        return;
    reset();
    Q_EMIT blocChanged();
}

void SeasonListModel::reset()
{
    // The old count is taken before the list is replaced, so that countChanged is emitted only
    // when the number of rows differs, and after endResetModel, when listeners can read the new
    // rows.
    const int before = rowCount();
    beginResetModel();
    m_seasons = m_bloc ? m_bloc->state().seasons : QList<SeasonPtr>();
    m_revision = m_bloc ? m_bloc->state().listsRevision : 0;
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

int SeasonListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_seasons.size());
}

QVariant SeasonListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model before its row is used
    // to reach into the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SeasonModel &s = *m_seasons[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return s.title;
    case IconRole: return s.icon;
    case SeasonNumberRole: return s.seasonNumber;
    default: return {};
    }
}

QHash<int, QByteArray> SeasonListModel::roleNames() const
{
    return {{TitleRole, "title"}, {IconRole, "icon"}, {SeasonNumberRole, "seasonNumber"}};
}

EpisodListModel::EpisodListModel(QObject *parent) : QAbstractListModel(parent) {}

void EpisodListModel::setBloc(EpisodsBloc *bloc)
{
    // Lists, search text and season all lead to one slot, which compares the state with what the
    // rows were built from. When one state change raises several signals, the first one refilters
    // and the others find nothing new.
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](EpisodsBloc *b) {
        connect(b, &EpisodsBloc::listsRevisionChanged, this, &EpisodListModel::onSelectionChanged);
        connect(b, &EpisodsBloc::searchTitleChanged, this, &EpisodListModel::onSelectionChanged);
        connect(b, &EpisodsBloc::selectedSeasonIndexChanged, this, &EpisodListModel::onSelectionChanged);
        connect(b, &EpisodsBloc::episodMarked, this, &EpisodListModel::onEpisodMarked);
    });
    if (!changed)
        return;
    refilter();
    Q_EMIT blocChanged();
}

void EpisodListModel::setAllSeasons(bool all)
{
    if (m_allSeasons == all)
        return;
    // The flag is set before refilter(), which reads it. Season changes are ignored while all
    // seasons are shown, but refilter() takes the selected season afresh, so switching back shows
    // the right one.
    m_allSeasons = all;
    refilter();
    Q_EMIT allSeasonsChanged();
}

namespace {
QString selectedSeasonNumber(const EpisodsState &s)
{
    const int i = s.selectedSeasonIndex;
    // No selection (-1) or an index past the end gives an empty season number.
    return i >= 0 && i < s.seasons.size() ? s.seasons[i]->seasonNumber : QString();
}
} // namespace

void EpisodListModel::onSelectionChanged()
{
    // Needs a bound bloc. The season is compared by number rather than by index, so a selection
    // that moves to another index with the same number keeps the rows.
    const EpisodsState &s = m_bloc->state();
    if (s.listsRevision != m_revision || s.searchTitle != m_search
        || (!m_allSeasons && selectedSeasonNumber(s) != m_season))
        refilter();
}

void EpisodListModel::onEpisodMarked(const QString &episodId)
{
    // The rows hold pointers to the records and data() reads them on each call, so views only need
    // to be told which roles to read again. The loop doesn't stop at the first match: an id listed
    // twice updates both rows.
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row]->id == episodId)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {LikedRole, WatchedRole, ProgressRole});
    }
}

void EpisodListModel::refilter()
{
    const int before = rowCount();
    beginResetModel();
    m_rows.clear();
    if (m_bloc) {
        const EpisodsState &s = m_bloc->state();
        // What the filter used is stored along with the rows; onSelectionChanged() relies on these
        // values to tell whether they are outdated.
        m_source = s.episods;
        m_revision = s.listsRevision;
        m_search = s.searchTitle;
        m_season = selectedSeasonNumber(s);
        const TitleMatcher matcher(m_search);
        for (const EpisodPtr &e : std::as_const(m_source)) {
            // Episodes keep the order of the source list. With season "2" selected, one of season
            // "1" is dropped before its title is looked at, unless all seasons are shown.
            if (!m_allSeasons && e->season != m_season)
                continue;
            if (!matcher.matches(e->title))
                continue;
            m_rows.push_back(e);
        }
    } else {
        m_source = {};
        m_revision = 0;
    }
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

int EpisodListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The label gets the row's place among the filtered rows, counted from 1, so it can change with
// the search. Progress of 1.7 is given as 1.0; NaN is caught separately because clamp would hand
// it back unchanged.
QVariant EpisodListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EpisodModel &e = *m_rows[size_t(index.row())];
    switch (role) {
    case LabelRole: return e.label(index.row() + 1);
    case IdRole: return e.id;
    case SeriesIdRole: return e.seriesId;
    case Qt::DisplayRole:
    case TitleRole: return e.title;
    case IconRole: return e.icon;
    case SeasonRole: return e.season;
    case ExtensionRole: return e.extension;
    case DurationRole: return e.duration;
    case OverviewRole: return e.overview;
    case M3uUrlRole: return e.m3uUrl;
    case LikedRole: return e.liked;
    case WatchedRole: return e.watched;
    // A stored share outside 0..1 draws a bar no longer than the still.
    case ProgressRole: return std::isnan(e.progress) ? 0.0 : std::clamp(e.progress, 0.0, 1.0);
    default: return {};
    }
}

// These names replace the base class's defaults, so delegates reach a role only by a name listed
// here.
QHash<int, QByteArray> EpisodListModel::roleNames() const
{
    return {
        {IdRole, "id"},         {SeriesIdRole, "seriesId"},   {TitleRole, "title"},       {IconRole, "icon"},
        {SeasonRole, "season"}, {ExtensionRole, "extension"}, {DurationRole, "duration"}, {OverviewRole, "overview"},
        {M3uUrlRole, "m3uUrl"}, {LikedRole, "liked"},         {WatchedRole, "watched"},   {ProgressRole, "progress"},
        {LabelRole, "label"}};
}
