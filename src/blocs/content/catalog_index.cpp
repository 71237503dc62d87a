/*
 * Looks up the items of a category, picks the categories worth listing and tests titles against a
 * search text. keepUsed asks the CategoryIndex which ids carry items, so the index has to describe
 * the same item list as the categories. TitleMatcher stands apart: it lower-cases its text once,
 * then tests title after title without changing its own state.
 */
#include "catalog_index.h"

#include <algorithm>

const QList<int> &CategoryIndex::positions(const QString &categoryId) const
{
    // The result is a reference, so an unknown id needs an empty list that outlives the call.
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
        // Null entries are dropped here, so what is returned can be dereferenced.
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
    const qsizetype size = title.size();
    // Only an ASCII text may be ruled out by length: U+0130 lower-cases to two units, so a longer
    // non-ASCII text can still be found.
    if (n > size && m_asciiNeedle)
        return false;
    // Lower-case the title into a small buffer, one UTF-16 unit for one:
    // that holds for every character but U+0130 (which lower-cases to two)
    // and those outside the BMP; those titles are compared as copies.
    const char16_t *h = title.utf16();
    const auto *needle = reinterpret_cast<const char16_t *>(m_needle.utf16());
    if (m_asciiNeedle) {
        // In place while the title is ASCII; at its first other character
        // the lower-cased copy below decides.
        const char16_t first = needle[0];
        qsizetype i = 0;
        for (; i < size; ++i) {
            const char16_t c = h[i];
            if (c >= 128)
                break;
            // Too little room left skips the position but does not end the scan, as a later
            // non-ASCII character may still complete a match: "ab" followed by the Kelvin sign
            // U+212A lower-cases to "abk".
            if (asciiLower(c) != first || i + n > size)
                continue;
            qsizetype k = 1;
            while (k < n && h[i + k] < 128 && asciiLower(h[i + k]) == needle[k])
                ++k;
            if (k == n)
                return true;
        }
        if (i == size)
            return false;
    }
    constexpr qsizetype BUFFER = 256;
    char16_t buffer[BUFFER];
    if (size > BUFFER)
        return title.toString().toLower().contains(m_needle);
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = h[i];
        if (c < 128) {
            buffer[i] = asciiLower(c);
            continue;
        }
        if (c == 0x130 || QChar::isSurrogate(c))
            return title.toString().toLower().contains(m_needle);
        ascii = false;
        buffer[i] = QChar::toLower(c);
    }
    if (ascii && !m_asciiNeedle)
        return false;
    const char16_t first = needle[0];
    // A text longer than the title never enters this loop.
    for (qsizetype i = 0; i + n <= size; ++i) {
        if (buffer[i] == first && std::equal(needle + 1, needle + n, buffer + i + 1))
            return true;
    }
    return false;
}
