#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "blocs/content/catalog_index.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

struct ContentState;

// Positions in `items` of the `watched` ids, in their stored order (most
// recently first-watched first); the first item of each id, each once.
template<typename Ptr>
std::vector<int> recentRows(const QList<Ptr> &items, const QStringList &watched)
{
    QHash<QString, int> first;
    for (const QString &w : watched)
        first.insert(w, -1);
    for (qsizetype i = 0; i < items.size() && !first.isEmpty(); ++i) {
        const auto it = first.find(items[i]->id);
        if (it != first.end() && *it < 0)
            *it = int(i);
    }
    std::vector<int> rows;
    QSet<int> taken;
    for (const QString &w : watched) {
        const int p = first.value(w, -1);
        if (p >= 0 && !taken.contains(p)) {
            taken.insert(p);
            rows.push_back(p);
        }
    }
    return rows;
}

// What the lists of live channels do differently from those of films and
// series.
struct VANTORO_EXPORT CatalogRules {
    // A search lists a row "Unknown-" + id for the category of a matching
    // item that the provider does not list (films, series); live channels
    // of such a category bring no row.
    bool unknownCategoryRows = true;
    // "all" and "favorites" list every item whatever the search text (live
    // channels); otherwise only the items whose title contains it.
    bool specialsIgnoreSearch = false;
    // "recent" lists the stored watched ids in that order, never sorted
    // (live channels); otherwise the watched items among the matching ones,
    // sorted like any other row.
    bool recentInWatchedOrder = false;

    static CatalogRules of(Enums::ContentsType kind);
};

// The orderings of a list of items, as the sort buttons number them.
enum class CatalogSort : int { Added = 0, Provider = 1, Rating = 2, TitleAscending = 3, TitleDescending = 4 };

// What a screen asks for, beside the catalogue itself.
struct VANTORO_EXPORT CatalogRequest {
    QString search;          // compared lower-cased, as a substring of titles and names
    QStringList storedOrder; // the user's order of the category ids, used when it holds exactly the listed ids
    QStringList hiddenIds;   // categories the settings hide
    CatalogSort sort = CatalogSort::Provider;
    QString frontId;        // "recent" and "continue-watching": this item first (the one resumed last)
    QStringList watchedIds; // most recent first; "recent" when CatalogRules::recentInWatchedOrder
};

// The category column for one request.
struct VANTORO_EXPORT CategoryRows {
    QList<CategoryPtr> rows;
    std::vector<int> counts; // one per row: the number of items the row lists
    QStringList order;       // every category id in the order the rows follow (the stored one or the provider's)
};

// The number of items a special row counts.
struct VANTORO_EXPORT MarkCounts {
    int all = 0;
    int watched = 0;
    int withProgress = 0;
    int liked = 0;
    [[nodiscard]] int of(const QString &specialId) const;
};

// The one catalogue query of the screens: for one kind's categories and
// items, the category rows (the user's order, the search, the hidden ones,
// with the count of each) and the positions of the items a row lists (the
// search, the sort, the resumed item first). Positions index the held item
// list; no record is copied.
//
// Without a search text the rows are the categories in the user's order.
// With one: first the categories whose name contains the text ("all",
// "recent" and "favorites" never), then, in the order of each one's first
// matching item, the category of every item whose title contains the text.
// A provider category lists all its items when its name contains the text,
// otherwise only the matching ones; that is also its count. A special row
// counts all items ("all"), the watched ones ("recent"), those with a resume
// point ("continue-watching") or the favourites.
//
// The query keeps what it derives from one catalogue (each item's category,
// the sort keys, the items matching the last text) until the catalogue
// changes.
template<typename Ptr>
class VANTORO_EXPORT CatalogQuery
{
public:
    using Item = typename Ptr::element_type;

    // The lists of `kind` in `state`. When `rankTitlesAhead`, the title
    // order is prepared on a worker thread at once, for a later A-Z sort.
    void setCatalog(const ContentState &state, Enums::ContentsType kind, bool rankTitlesAhead = false);
    [[nodiscard]] const QList<Ptr> &items() const { return m_items; }
    [[nodiscard]] const QList<CategoryPtr> &allCategories() const { return m_categories; }
    [[nodiscard]] const CatalogRules &rules() const { return m_rules; }

    [[nodiscard]] CategoryRows categories(const CatalogRequest &request);
    // The positions the row `category` lists, in the order shown.
    [[nodiscard]] std::vector<int> itemsOf(const CategoryModel &category, const CatalogRequest &request);
    // Every item whose title contains the text, in list order.
    [[nodiscard]] const std::vector<int> &matching(const QString &search);
    [[nodiscard]] MarkCounts markCounts() const;
    // Every position in the order of `option` (ties in list order), made once
    // per catalogue and option.
    [[nodiscard]] const std::vector<int> &order(CatalogSort option);

    // The row selected among `count` rows when `selected` was chosen before
    // (-1: none yet): "all" (row 1) first when no search is on, else row 0.
    static int chooseRow(int selected, int count, bool searching);

private:
    void numberCategories();
    void sort(std::vector<int> &rows, CatalogSort option);
    void needAdded();
    void needRating();
    void needTitles();
    void prepareTitles();

    CatalogRules m_rules;
    QList<CategoryPtr> m_categories;
    QList<Ptr> m_items;
    std::shared_ptr<const CatalogIndex> m_index; // keeps m_categoryIndex alive
    const CategoryIndex *m_categoryIndex = nullptr;
    quint64 m_revision = ~quint64(0);
    Enums::ContentsType m_kind = Enums::ContentsType::none;

    std::vector<int> m_categoryOf; // item position -> position in m_categories, -1 when not listed
    bool m_numbered = false;
    QString m_matchedText;
    std::vector<int> m_matched;
    bool m_hasMatched = false;
    std::vector<qint64> m_added;
    std::vector<double> m_rating;
    std::vector<int> m_titleRank;
    std::vector<int> m_orders[5]; // by CatalogSort
    QFuture<std::vector<int>> m_pendingRanks;
};

using ChannelQuery = CatalogQuery<ChannelPtr>;
using ContentQuery = CatalogQuery<ContentPtr>;

extern template class CatalogQuery<ChannelPtr>;
extern template class CatalogQuery<ContentPtr>;
