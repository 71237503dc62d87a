/*
 * Two flat list models that hold the grid's visible window for QML. Their owner hands over a
 * complete new list each time, and the setters work out which change to announce, so that views
 * keep their delegates where they can. The role names are what delegates bind to, so renaming one
 * breaks the QML that uses it.
 */
#include "guide_grid_models.h"

GuideGridRowModel::GuideGridRowModel(QObject *parent) : QAbstractListModel(parent) {}

void GuideGridRowModel::setRows(QList<Row> rows)
{
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    m_rows = std::move(rows);
    // Skipped when empty, as there would be no valid first and last index to report.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int GuideGridRowModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideGridRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = m_rows[index.row()];
    switch (role) {
    case NumberRole: return r.number;
    case TitleRole: return r.title;
    case IconRole: return r.icon;
    case ChannelRowRole: return r.channelRow;
    case FocusedRole: return r.focused;
    default: return {};
    }
}

QHash<int, QByteArray> GuideGridRowModel::roleNames() const
{
    return {{NumberRole, "number"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {ChannelRowRole, "channelRow"},
            {FocusedRole, "focused"}};
}

GuideGridCellModel::GuideGridCellModel(QObject *parent) : QAbstractListModel(parent) {}

void GuideGridCellModel::setCells(QList<Cell> cells)
{
    // Cells are placed by their roles, so any delegate may show any cell:
    // the ones made stay and take the new contents, and only the difference
    // in count is inserted or removed (no delegate is made again as the
    // grid moves).
    const int had = int(m_cells.size()), has = int(cells.size());
    // The surplus is always at the end: going from 5 cells to 8 inserts rows 5 to 7, going back
    // removes them. The list is swapped between begin and end because views expect rowCount() to
    // change exactly there.
    if (has > had) {
        beginInsertRows({}, had, has - 1);
        m_cells = std::move(cells);
        endInsertRows();
    } else if (has < had) {
        beginRemoveRows({}, has, had - 1);
        m_cells = std::move(cells);
        endRemoveRows();
    } else {
        m_cells = std::move(cells);
    }
    // The cells present both before and after have new contents: from 5 to 8, rows 0 to 4 are
    // reported. Nothing is reported when either list is empty.
    if (std::min(had, has) > 0)
        Q_EMIT dataChanged(index(0), index(std::min(had, has) - 1));
    if (has != had)
        Q_EMIT countChanged();
}

// The pointer goes into the model's own list and holds only until the next setCells(); an index
// out of range gives null.
const GuideGridCellModel::Cell *GuideGridCellModel::at(int index) const
{
    return index >= 0 && index < m_cells.size() ? &m_cells[index] : nullptr;
}

int GuideGridCellModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant GuideGridCellModel::data(const QModelIndex &index, int role) const
{
    // A stale index, such as one beyond a list that has shrunk, yields an empty value instead of
    // reading past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Cell &c = m_cells[index.row()];
    switch (role) {
    case RowRole: return c.row;
    case LeftRole: return c.left;
    case RightRole: return c.right;
    case TitleRole: return c.title;
    case TimeTextRole: return c.timeText;
    case OnAirRole: return c.onAir;
    case PastRole: return c.past;
    case ArchivedRole: return c.archived;
    case FocusedRole: return c.focused;
    case EmptyRole: return c.empty;
    default: return {};
    }
}

QHash<int, QByteArray> GuideGridCellModel::roleNames() const
{
    return {{RowRole, "row"},           {LeftRole, "leftEdge"}, {RightRole, "rightEdge"}, {TitleRole, "title"},
            {TimeTextRole, "timeText"}, {OnAirRole, "onAir"},   {PastRole, "past"},       {ArchivedRole, "archived"},
            {FocusedRole, "focused"},   {EmptyRole, "empty"}};
}
