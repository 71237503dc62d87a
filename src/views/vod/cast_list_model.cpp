/*
 * Hands cast records to a view one role at a time; setRows() swaps the whole list and the other
 * methods read from it.
 */
#include "cast_list_model.h"

int CastListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CastListModel::data(const QModelIndex &index, int role) const
{
    // A row past the end or an index of another model yields an empty QVariant, so at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastModel &c = *m_rows.at(index.row());
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case NameRole: return c.name;
    case IconRole: return c.icon;
    default: return {};
    }
}

QHash<int, QByteArray> CastListModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {IconRole, "icon"}};
}

void CastListModel::setRows(const QList<CastPtr> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}
