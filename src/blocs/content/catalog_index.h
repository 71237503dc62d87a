#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "shared/utils/vantoro_export.h"

// Positions of the items of each category in one item list, built in one
// pass over the list, so that a screen lists a category without scanning
// the whole catalogue.
class VANTORO_EXPORT CategoryIndex
{
public:
    template<typename Ptr>
    static CategoryIndex build(const QList<Ptr> &items)
    {
        CategoryIndex index;
        for (qsizetype i = 0; i < items.size(); ++i) {
            index.m_positions[items[i]->categoryId].append(int(i));
            // A channel filed under several groups is listed in each.
            if constexpr (requires { items[i]->otherCategoryIds(); }) {
                for (const QString &other : items[i]->otherCategoryIds())
                    index.m_positions[other].append(int(i));
            }
        }
        return index;
    }

    // Positions of the items filed under `categoryId`, in list order.
    [[nodiscard]] const QList<int> &positions(const QString &categoryId) const;
    [[nodiscard]] bool hasItems(const QString &categoryId) const { return m_positions.contains(categoryId); }
    // Every category id that items carry, with its positions (no order).
    [[nodiscard]] const QHash<QString, QList<int>> &all() const { return m_positions; }

private:
    QHash<QString, QList<int>> m_positions;
};

// The three item lists' indexes; made together with the lists they describe.
struct VANTORO_EXPORT CatalogIndex {
    CategoryIndex movies;
    CategoryIndex series;
    CategoryIndex channels;
};

// The screens' title test: the text, lower-cased, is a substring of the
// title, lower-cased (full Unicode lower-case mapping, as QString::toLower).
// Titles in ASCII, nearly all of them, are compared in place without a copy.
class VANTORO_EXPORT TitleMatcher
{
public:
    explicit TitleMatcher(const QString &text);
    [[nodiscard]] bool isEmpty() const { return m_needle.isEmpty(); }
    [[nodiscard]] bool matches(QStringView title) const;

private:
    QString m_needle;   // lower-cased
    bool m_asciiNeedle; // an ASCII title can only hold an ASCII needle
};

namespace CatalogFilter {
// Whether the category is one of the four the application adds.
VANTORO_EXPORT bool isSpecialCategory(const QString &id);
// The categories, in order, that are special or have at least one item.
VANTORO_EXPORT QList<CategoryPtr> keepUsed(const QList<CategoryPtr> &categories, const CategoryIndex &items);
} // namespace CatalogFilter
