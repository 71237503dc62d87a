#include "catalog_index.h"

const QList<int> &CategoryIndex::positions(const QString &categoryId) const
{
    static const QList<int> none;
    const auto it = m_positions.constFind(categoryId);
    return it == m_positions.cend() ? none : *it;
}

bool CatalogFilter::isSpecialCategory(const QString &id)
{
    return id == CategoryModel::ALL || id == CategoryModel::RECENT || id == CategoryModel::CONTINUE_WATCHING
           || id == CategoryModel::FAVORITES;
}

QList<CategoryPtr> CatalogFilter::keepUsed(const QList<CategoryPtr> &categories, const CategoryIndex &items)
{
    QList<CategoryPtr> kept;
    kept.reserve(categories.size());
    for (const CategoryPtr &category : categories) {
        if (category && (isSpecialCategory(category->id) || items.hasItems(category->id)))
            kept.append(category);
    }
    return kept;
}
