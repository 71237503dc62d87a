/*
 * Turns a list of content records and a vector of positions into grid rows: with positions {4, 0,
 * 2}, row 0 reads record 4. setRows() replaces both together, and later reads go through the
 * positions, so each must be a valid index into the list. Changed marks and pictures are announced
 * through marksChanged() and picturesChanged(), since nothing here watches the records or the
 * lock.
 */
#include "poster_grid_model.h"

#include "views/controls/parental_session.h"
#include "vod_text.h"

int PosterGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PosterGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentModel &c = *m_items.at(m_rows[size_t(index.row())]);
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case PosterRole: {
        const QString poster = VodText::convertToW300(c.icon);
        return m_lock ? m_lock->pictureOf(m_kind, c.categoryId, poster) : poster;
    }
    case RatingRole: return c.rating;
    case LikedRole: return c.liked;
    case WatchedRole: return c.watched;
    case ProgressRole: return VodText::clampProgress(c.progress);
    case CategoryIdRole: return c.categoryId;
    default: return {};
    }
}

QHash<int, QByteArray> PosterGridModel::roleNames() const
{
    return {{IdRole, "id"},       {TitleRole, "title"},     {PosterRole, "poster"},     {RatingRole, "rating"},
            {LikedRole, "liked"}, {WatchedRole, "watched"}, {ProgressRole, "progress"}, {CategoryIdRole, "categoryId"}};
}

void PosterGridModel::setRows(const QList<ContentPtr> &items, std::vector<int> rows)
{
    const int before = count();
    // List and positions change inside one reset, so no view reads old positions against the new
    // list.
    beginResetModel();
    m_items = items;
    m_rows = std::move(rows);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void PosterGridModel::setLock(const ParentalSession *lock, Enums::ContentsType kind)
{
    // The session is held by a bare pointer, so it must outlive this model or be replaced with
    // null, which shows the plain posters.
    m_lock = lock;
    m_kind = kind;
    picturesChanged();
}

void PosterGridModel::picturesChanged()
{
    // With no rows the last index would be index(-1), which is invalid.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {PosterRole});
}

ContentPtr PosterGridModel::at(int row) const
{
    return row >= 0 && row < count() ? m_items.value(m_rows[size_t(row)]) : ContentPtr();
}

QString PosterGridModel::idAt(int row) const
{
    const ContentPtr c = at(row);
    return c ? c->id : QString();
}

int PosterGridModel::indexOfId(const QString &id) const
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_items.at(m_rows[r])->id == id)
            return int(r);
    }
    return -1;
}

void PosterGridModel::marksChanged(const QString &id)
{
    // The loop runs to the end because an id may sit in several rows; indexOfId() stops at the
    // first.
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_items.at(m_rows[r])->id == id)
            Q_EMIT dataChanged(index(int(r)), index(int(r)), {LikedRole, WatchedRole, ProgressRole});
    }
}
