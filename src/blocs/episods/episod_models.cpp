#include "episod_models.h"

using Status = Enums::EpisodsProcessStatus;

SeasonListModel::SeasonListModel(QObject *parent) : QAbstractListModel(parent) {}

void SeasonListModel::setBloc(EpisodsBloc *bloc)
{
    const bool changed = rebindBloc(m_bloc, bloc, this, [this] {
        const QList<SeasonPtr> &seasons = m_bloc->state().seasons;
        if (seasons.constData() != m_seasons.constData() || seasons.size() != m_seasons.size())
            reset();
    });
    if (!changed)
        return;
    reset();
    Q_EMIT blocChanged();
}

void SeasonListModel::reset()
{
    const int before = rowCount();
    beginResetModel();
    m_seasons = m_bloc ? m_bloc->state().seasons : QList<SeasonPtr>();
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
    if (!rebindBloc(m_bloc, bloc, this, [this] { onStateChanged(); }))
        return;
    refilter();
    Q_EMIT blocChanged();
}

void EpisodListModel::setAllSeasons(bool all)
{
    if (m_allSeasons == all)
        return;
    m_allSeasons = all;
    refilter();
    Q_EMIT allSeasonsChanged();
}

namespace {
QString selectedSeasonNumber(const EpisodsState &s)
{
    const int i = s.selectedSeasonIndex;
    return i >= 0 && i < s.seasons.size() ? s.seasons[i]->seasonNumber : QString();
}
} // namespace

void EpisodListModel::onStateChanged()
{
    const EpisodsState &s = m_bloc->state();
    const bool sameSource = s.episods.constData() == m_source.constData() && s.episods.size() == m_source.size();
    if (!sameSource || s.searchTitle != m_search || (!m_allSeasons && selectedSeasonNumber(s) != m_season)) {
        refilter();
        return;
    }
    if ((s.status == Status::LIKED || s.status == Status::WATCHED) && rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LikedRole, WatchedRole, ProgressRole});
}

void EpisodListModel::refilter()
{
    const int before = rowCount();
    beginResetModel();
    m_rows.clear();
    if (m_bloc) {
        const EpisodsState &s = m_bloc->state();
        m_source = s.episods;
        m_search = s.searchTitle;
        m_season = selectedSeasonNumber(s);
        for (const EpisodPtr &e : std::as_const(m_source)) {
            if (!m_allSeasons && e->season != m_season)
                continue;
            if (!m_search.isEmpty() && !e->title.contains(m_search, Qt::CaseInsensitive))
                continue;
            m_rows.push_back(e);
        }
    } else {
        m_source = {};
    }
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

int EpisodListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EpisodListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EpisodModel &e = *m_rows[size_t(index.row())];
    switch (role) {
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
    case ProgressRole: return e.progress;
    default: return {};
    }
}

QHash<int, QByteArray> EpisodListModel::roleNames() const
{
    return {
        {IdRole, "id"},         {SeriesIdRole, "seriesId"},   {TitleRole, "title"},       {IconRole, "icon"},
        {SeasonRole, "season"}, {ExtensionRole, "extension"}, {DurationRole, "duration"}, {OverviewRole, "overview"},
        {M3uUrlRole, "m3uUrl"}, {LikedRole, "liked"},         {WatchedRole, "watched"},   {ProgressRole, "progress"}};
}
