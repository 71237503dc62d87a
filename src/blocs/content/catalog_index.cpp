#include "catalog_index.h"

#include <algorithm>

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

namespace {

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

} // namespace

TitleMatcher::TitleMatcher(const QString &text) : m_needle(text.toLower())
{
    m_asciiNeedle = std::all_of(m_needle.cbegin(), m_needle.cend(), [](QChar c) { return c.unicode() < 128; });
}

bool TitleMatcher::matches(QStringView title) const
{
    const qsizetype n = m_needle.size();
    if (n == 0)
        return true;
    const char16_t *h = title.utf16();
    const qsizetype size = title.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (h[i] >= 128) // lower-case mapping may change the length: compare copies
            return title.toString().toLower().contains(m_needle);
    }
    if (!m_asciiNeedle || n > size)
        return false;
    const auto *needle = reinterpret_cast<const char16_t *>(m_needle.utf16());
    const char16_t first = needle[0];
    for (qsizetype i = 0; i + n <= size; ++i) {
        if (asciiLower(h[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < n && asciiLower(h[i + j]) == needle[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}
