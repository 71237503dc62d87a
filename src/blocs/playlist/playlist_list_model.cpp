/*
 * Shows playlists as rows and turns a complete new list into row-level signals. setPlaylists()
 * compares the old and new ids to decide between single-row changes and a reset. Selection is not
 * stored per row: data() compares each id with the selected one, so setSelectedId() only has to
 * announce SelectedRole for the old and new ids.
 */
#include "playlist_list_model.h"

#include <QSet>

namespace {

QStringList idsOf(const QList<PlayListPtr> &list)
{
    QStringList ids;
    ids.reserve(list.size());
    // A null entry still adds an id, which keeps ids and rows at the same indexes.
    for (const PlayListPtr &p : list)
        ids << (p ? p->id : QString());
    return ids;
}

bool hasDuplicates(const QStringList &ids)
{
    return QSet<QString>(ids.cbegin(), ids.cend()).size() != ids.size();
}

} // namespace

PlayListListModel::PlayListListModel(QObject *parent) : QAbstractListModel(parent) {}

int PlayListListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlayListListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlayListPtr &p = m_rows.at(index.row());
    if (!p)
        return {};
    switch (role) {
    case IdRole: return p->id;
    case Qt::DisplayRole:
    case NameRole: return p->title;
    case UrlRole: return p->url;
    case ProtectedRole: return p->isProtected;
    case DemoRole: return p->isDemo;
    // Qt treats a null string as equal to an empty one, so without the null check a playlist with
    // an empty id would look selected when nothing is.
    case SelectedRole: return !m_selectedId.isNull() && p->id == m_selectedId;
    default: return {};
    }
}

QHash<int, QByteArray> PlayListListModel::roleNames() const
{
    return {{IdRole, "id"},       {NameRole, "name"},        {UrlRole, "url"}, {ProtectedRole, "isProtected"},
            {DemoRole, "isDemo"}, {SelectedRole, "selected"}};
}

int PlayListListModel::indexOfId(const QString &id) const
{
    if (id.isNull())
        return -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i] && m_rows[i]->id == id)
            return int(i);
    }
    return -1;
}

void PlayListListModel::setPlaylists(const QList<PlayListPtr> &playlists)
{
    const int before = count();
    const QStringList oldIds = idsOf(m_rows);
    const QStringList newIds = idsOf(playlists);
    const QSet<QString> oldSet(oldIds.cbegin(), oldIds.cend());
    const QSet<QString> newSet(newIds.cbegin(), newIds.cend());
    // Surviving ids in new order, compared below with the same ids in old order. From [a, b, c] to
    // [a, c, d] both give [a, c] and rows are kept; to [c, a] they differ and the model resets.
    QStringList kept;
    for (const QString &id : newIds) {
        if (oldSet.contains(id))
            kept << id;
    }
    QStringList remaining;
    for (const QString &id : oldIds) {
        if (newSet.contains(id))
            remaining << id;
    }
    if (hasDuplicates(oldIds) || hasDuplicates(newIds) || kept != remaining) {
        // Playlists in another order: nothing to keep row by row.
        beginResetModel();
        m_rows = playlists;
        endResetModel();
    } else {
        // Runs from the bottom so that a removal does not shift the rows still to be checked
        // against oldIds.
        for (int row = count() - 1; row >= 0; --row) {
            if (!newSet.contains(oldIds[row])) {
                beginRemoveRows({}, row, row);
                m_rows.removeAt(row);
                endRemoveRows();
            }
        }
        // Only survivors remain, already in the new order, so inserting from the top puts each new
        // playlist at its final row.
        for (int row = 0; row < newIds.size(); ++row) {
            if (!oldSet.contains(newIds[row])) {
                beginInsertRows({}, row, row);
                m_rows.insert(row, playlists[row]);
                endInsertRows();
            }
        }
        // Both lists now hold the same ids in the same order; a differing pointer means a new
        // record for a kept row.
        for (int row = 0; row < count(); ++row) {
            if (m_rows[row] != playlists[row]) {
                m_rows[row] = playlists[row];
                Q_EMIT dataChanged(index(row), index(row));
            }
        }
    }
    if (before != count())
        Q_EMIT countChanged();
}

void PlayListListModel::setSelectedId(const QString &id)
{
    if (id == m_selectedId && id.isNull() == m_selectedId.isNull())
        return;
    // The new id is stored before either signal, so a view that reads back at once sees the old
    // row unmarked.
    const QString previous = std::exchange(m_selectedId, id);
    changeRows(previous, {SelectedRole});
    changeRows(m_selectedId, {SelectedRole});
}

void PlayListListModel::changeRows(const QString &id, const QList<int> &roles)
{
    if (id.isNull())
        return;
    for (int row = 0; row < count(); ++row) {
        if (m_rows[row] && m_rows[row]->id == id)
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}
