/*
 * Feeds film records to a view by role, handing out the stored fields unchanged except the vote,
 * which goes through voteText(). setRows() replaces the list in one model reset and reports a new
 * count afterwards.
 */
#include "cast_movie_list_model.h"

int CastMovieListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString CastMovieListModel::voteText(const QString &voteAverage)
{
    bool ok = false;
    const double v = voteAverage.trimmed().toDouble(&ok);
    // " 7.26 " becomes "7.3" and "8" becomes "8.0"; text such as "N/A" fails to parse and gives an
    // empty string rather than a false 0.0.
    return ok ? QString::number(v, 'f', 1) : QString();
}

QVariant CastMovieListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastMovieModel &f = *m_rows.at(index.row());
    switch (role) {
    case IdRole: return f.id;
    case Qt::DisplayRole:
    case TitleRole: return f.title;
    case IconRole: return f.icon;
    case OverviewRole: return f.overview;
    case ReleaseDateRole: return f.releaseDate;
    case KeyRole: return f.key;
    case VoteRole: return voteText(f.voteAverage);
    default: return {};
    }
}

QHash<int, QByteArray> CastMovieListModel::roleNames() const
{
    return {{IdRole, "id"},     {TitleRole, "title"},
            {IconRole, "icon"}, {OverviewRole, "overview"},
            {KeyRole, "key"},   {ReleaseDateRole, "releaseDate"},
            {VoteRole, "vote"}};
}

void CastMovieListModel::setRows(const QList<CastMoviePtr> &rows)
{
    // Kept so that countChanged fires when the number of rows differs, not on each replacement.
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}
