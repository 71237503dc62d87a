/*
 * Serves the category column from two parallel lists, the category records and their poster
 * counts, which setRows() keeps at equal length. New rows reset the model, while unchanged rows
 * with new counts update just the rows concerned. Lookups by id or row read the same list and
 * answer -1 or an empty string when nothing matches.
 */
#include "vod_category_model.h"

#include "blocs/content/catalog_index.h"
#include "repositories/util/util_repository.h"

int VodCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant VodCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryModel &c = *m_rows.at(index.row());
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case ItemCountRole: return m_counts[size_t(index.row())];
    case SpecialRole: return CatalogFilter::isSpecialCategory(c.id);
    case AdultRole: return UtilRepository::isAdult(c.title);
    // The first three rows stay fixed: row 2 cannot be dragged, row 3 can unless its category is
    // special.
    case DraggableRole: return index.row() >= 3 && !CatalogFilter::isSpecialCategory(c.id);
    default: return {};
    }
}

QHash<int, QByteArray> VodCategoryModel::roleNames() const
{
    return {{IdRole, "id"},           {TitleRole, "title"}, {ItemCountRole, "itemCount"},
            {SpecialRole, "special"}, {AdultRole, "adult"}, {DraggableRole, "draggable"}};
}

void VodCategoryModel::setRows(const QList<CategoryPtr> &rows, std::vector<int> counts)
{
    // Missing counts become 0 and surplus ones are dropped, so data() can index the counts by any
    // valid row.
    counts.resize(size_t(rows.size()), 0);
    // The comparison respects order, so a reordered list takes the reset path below. Skipping the
    // reset for equal rows spares the view from rebuilding its items over a changed number.
    if (rows == m_rows) {
        // The same rows: only their numbers may have moved (a mark or a search).
        for (size_t r = 0; r < counts.size(); ++r) {
            if (counts[r] != m_counts[r]) {
                m_counts[r] = counts[r];
                Q_EMIT dataChanged(index(int(r)), index(int(r)), {ItemCountRole});
            }
        }
        return;
    }
    const int before = count();
    beginResetModel();
    m_rows = rows;
    m_counts = std::move(counts);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

int VodCategoryModel::indexOfId(const QString &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->id == id)
            return int(i);
    }
    return -1;
}

QString VodCategoryModel::idAt(int row) const
{
    return row >= 0 && row < count() ? m_rows[row]->id : QString();
}
