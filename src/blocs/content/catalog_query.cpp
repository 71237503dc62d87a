/*
 * Answers, for one kind of item, which category rows to show with their counts and which items a
 * category lists, for a given search, sort, stored order and set of hidden ids. setCatalog comes
 * first: it takes the lists and drops everything derived from an earlier catalogue. After that
 * categories() and itemsOf() work on positions into m_items and share the match list cached by
 * matching(). Sort keys are read on first use and kept until the catalogue changes, while liked,
 * watched and progress marks are read from the records on each call. Title ranks are made by a
 * background task, which can be started as soon as the lists arrive.
 */
#include "catalog_query.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "blocs/content/content_state.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/background.h"

using Enums::ContentsType;

namespace {

// The unnamed pointer only selects the overload by item type; callers pass null and it is never
// read.
const QList<ContentPtr> &itemListOf(const ContentState &s, ContentsType kind, const ContentPtr *)
{
    return kind == ContentsType::series ? s.series : s.movies;
}

const QList<ChannelPtr> &itemListOf(const ContentState &s, ContentsType, const ChannelPtr *)
{
    return s.channels;
}

const CategoryIndex *categoryIndexOf(const CatalogIndex *index, ContentsType kind)
{
    if (!index)
        return nullptr;
    switch (kind) {
    case ContentsType::series: return &index->series;
    case ContentsType::channel: return &index->channels;
    // Any kind other than series and channel uses the films' index, in step with itemListOf.
    default: return &index->movies;
    }
}

// Films and series have a resume point, an added date and a rating; channels do not.
double progressOf(const ContentModel &c)
{
    return c.progress;
}
double progressOf(const ChannelModel &)
{
    return 0.0;
}
qint64 addedOf(const ContentModel &c)
{
    bool ok = false;
    const qint64 v = c.added.toLongLong(&ok);
    // Text that is not a whole number counts as 0, so with the newest first it comes after every
    // item with a positive value.
    return ok ? v : 0;
}
qint64 addedOf(const ChannelModel &)
{
    return 0;
}
double ratingOf(const ContentModel &c)
{
    bool ok = false;
    const double v = c.rating.trimmed().toDouble(&ok);
    return ok && !std::isnan(v) ? v : 0.0;
}
double ratingOf(const ChannelModel &)
{
    return 0.0;
}

// The rows a search never lists by name.
bool neverMatchedByName(const QString &id)
{
    return id == CategoryModel::ALL || id == CategoryModel::RECENT || id == CategoryModel::FAVORITES;
}

const QString &unknownPrefix()
{
    static const QString prefix = QStringLiteral("Unknown-");
    return prefix;
}

// The first 24 UTF-16 units of a text as numbers that order as the text does.
constexpr int PREFIX_WORDS = 6;
using Prefix = std::array<quint64, PREFIX_WORDS>;
Prefix prefixOf(const QString &text)
{
    // Four units go into each word, the first in the highest bits, so comparing words compares
    // units from the left: unit 5 lands in parts[1], shifted by 32. Units past the end stay 0,
    // which puts a shorter text before a longer one that begins with it.
    Prefix parts{};
    const qsizetype n = std::min<qsizetype>(text.size(), PREFIX_WORDS * 4);
    for (qsizetype i = 0; i < n; ++i)
        parts[size_t(i / 4)] |= quint64(text.at(i).unicode()) << (48 - 16 * (i % 4));
    return parts;
}

// Each title's rank in case-insensitive order; equal titles share a rank, so
// both directions keep the provider's order among them.
std::vector<int> titleRanks(const std::vector<QString> &titles)
{
    const size_t n = titles.size();
    std::vector<QString> folded(n);
    struct Entry {
        Prefix prefix;
        int position;
    };
    std::vector<Entry> order(n);
    for (size_t i = 0; i < n; ++i) {
        folded[i] = titles[i].toCaseFolded();
        order[i] = {prefixOf(folded[i]), int(i)};
    }
    // By the first characters, then each group of equal beginnings by the whole text.
    std::sort(order.begin(), order.end(), [](const Entry &x, const Entry &y) {
        return std::tie(x.prefix, x.position) < std::tie(y.prefix, y.position);
    });
    for (size_t start = 0; start < n;) {
        size_t end = start + 1;
        while (end < n && order[end].prefix == order[start].prefix)
            ++end;
        if (end - start > 1) {
            // Only titles sharing all 24 leading units need the full comparison. QString's own
            // order also goes by UTF-16 unit, so it agrees with the order of the prefixes.
            std::stable_sort(order.begin() + long(start), order.begin() + long(end),
                             [&](const Entry &x, const Entry &y) {
                                 return folded[size_t(x.position)] < folded[size_t(y.position)];
                             });
        }
        start = end;
    }
    std::vector<int> ranks(n);
    int rank = 0;
    for (size_t k = 0; k < n; ++k) {
        const int p = order[k].position;
        // A new title takes its index as rank, not the previous rank plus one: sorted titles a, a,
        // b get ranks 0, 0, 2.
        if (k > 0 && folded[size_t(p)] != folded[size_t(order[k - 1].position)])
            rank = int(k);
        ranks[size_t(p)] = rank;
    }
    return ranks;
}

// Sorts `rows` (ascending positions) by `key(position)`, ties in row order:
// the keys are read once into one contiguous array.
template<typename Key, typename KeyOf>
void sortByKey(std::vector<int> &rows, KeyOf keyOf)
{
    struct Entry {
        Key key;
        int position;
    };
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const int p : rows)
        entries.push_back({keyOf(p), p});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // The position settles equal keys, which makes the result stable although std::sort is
        // not. The keys need a strict order of their own.
        return a.key < b.key || (!(b.key < a.key) && a.position < b.position);
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = entries[i].position;
}

} // namespace

CatalogRules CatalogRules::of(ContentsType kind)
{
    // For channels "all" and "favorites" ignore the search text, "recent" follows the stored
    // watched list, and items of an unlisted category bring no row. Other kinds take the defaults
    // of CatalogRules.
    if (kind == ContentsType::channel)
        return {.unknownCategoryRows = false, .specialsIgnoreSearch = true, .recentInWatchedOrder = true};
    return {};
}

int MarkCounts::of(const QString &specialId) const
{
    if (specialId == CategoryModel::ALL)
        return all;
    if (specialId == CategoryModel::RECENT)
        return watched;
    if (specialId == CategoryModel::CONTINUE_WATCHING)
        return withProgress;
    if (specialId == CategoryModel::FAVORITES)
        return liked;
    return 0;
}

template<typename Ptr>
void CatalogQuery<Ptr>::setCatalog(const ContentState &state, ContentsType kind, bool rankTitlesAhead)
{
    // The typed null pointer picks the film and series list or the channel list at compile time.
    const QList<Ptr> &items = itemListOf(state, kind, static_cast<const Ptr *>(nullptr));
    const QList<CategoryPtr> &categories = ContentState::categoriesOf(state, kind);
    // Lists are replaced under a new revision; marks change records in place.
    const bool same = kind == m_kind && state.catalogRevision == m_revision && items.size() == m_items.size()
                      && categories.size() == m_categories.size();
    // The lists are taken over even when nothing else changes. The early return below then keeps
    // the cached matches, keys and orders, which hold positions and so stay valid for the same
    // revision.
    m_items = items;
    m_categories = categories;
    if (same)
        return;
    m_kind = kind;
    m_rules = CatalogRules::of(kind);
    m_revision = state.catalogRevision;
    m_index = state.index;
    // This points into the index held by m_index, so the two have to be replaced together.
    m_categoryIndex = categoryIndexOf(m_index.get(), kind);
    m_categoryOf.clear();
    m_numbered = false;
    m_hasMatched = false;
    m_matched.clear();
    m_added.clear();
    m_rating.clear();
    m_titleRank.clear();
    for (std::vector<int> &order : m_orders)
        order.clear();
    // Ranks still being made for the old list are let go; without this needTitles would take them
    // for the new one. The task works on its own copy of the titles and does not touch the items.
    m_pendingRanks = {};
    if (rankTitlesAhead && !m_items.isEmpty())
        prepareTitles();
}

template<typename Ptr>
void CatalogQuery<Ptr>::numberCategories()
{
    if (m_numbered)
        return;
    m_numbered = true;
    // -1 stands for an item whose category is not in m_categories; categories() turns these into
    // "Unknown-" rows where the rules allow it.
    m_categoryOf.assign(size_t(m_items.size()), -1);
    QHash<QString, int> position;
    for (qsizetype i = 0; i < m_categories.size(); ++i)
        position.insert(m_categories[i]->id, int(i));
    // Going through the index costs one hash lookup per category instead of one per item.
    if (m_categoryIndex) {
        for (auto it = m_categoryIndex->all().cbegin(); it != m_categoryIndex->all().cend(); ++it) {
            const int category = position.value(it.key(), -1);
            for (const int p : it.value()) {
                // A channel of several groups is in several lists: its own group counts.
                if (m_items[p]->categoryId == it.key())
                    m_categoryOf[size_t(p)] = category;
            }
        }
    } else {
        for (qsizetype i = 0; i < m_items.size(); ++i)
            m_categoryOf[size_t(i)] = position.value(m_items[i]->categoryId, -1);
    }
}

template<typename Ptr>
const std::vector<int> &CatalogQuery<Ptr>::matching(const QString &search)
{
    // The flag is needed because an empty m_matchedText is also a valid cached search. The
    // returned reference is to the single cache, so a call with another text overwrites what an
    // earlier caller still holds.
    if (m_hasMatched && m_matchedText == search)
        return m_matched;
    m_hasMatched = true;
    m_matchedText = search;
    m_matched.clear();
    const TitleMatcher matcher(search);
    if (matcher.isEmpty()) {
        m_matched.resize(size_t(m_items.size()));
        // An empty search matches everything, giving the positions 0, 1, 2 and so on.
        std::iota(m_matched.begin(), m_matched.end(), 0);
        return m_matched;
    }
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (matcher.matches(m_items[i]->title))
            m_matched.push_back(int(i));
    }
    return m_matched;
}

template<typename Ptr>
MarkCounts CatalogQuery<Ptr>::markCounts() const
{
    // Counted afresh on each call, since marks change the records in place without a new catalogue
    // revision.
    MarkCounts counts;
    counts.all = int(m_items.size());
    for (const Ptr &item : m_items) {
        counts.watched += item->watched ? 1 : 0;
        counts.liked += item->liked ? 1 : 0;
        counts.withProgress += progressOf(*item) > 0.0 ? 1 : 0;
    }
    return counts;
}

template<typename Ptr>
CategoryRows CatalogQuery<Ptr>::categories(const CatalogRequest &request)
{
    CategoryRows out;
    // The user's order when it holds exactly the current ids.
    QStringList ids;
    ids.reserve(m_categories.size());
    for (const CategoryPtr &c : std::as_const(m_categories))
        ids << c->id;
    std::vector<int> ordered; // positions in m_categories
    ordered.reserve(size_t(m_categories.size()));
    if (!request.storedOrder.isEmpty() && UtilRepository::isEqualLists(request.storedOrder, ids)) {
        // Each id maps to a list of positions, so categories that share an id all keep their place
        // in the order.
        QHash<QString, QList<int>> byId;
        for (qsizetype i = 0; i < m_categories.size(); ++i)
            byId[ids[i]].append(int(i));
        for (const QString &id : request.storedOrder) {
            for (const int p : byId.value(id))
                ordered.push_back(p);
        }
        out.order = request.storedOrder;
    } else {
        ordered.resize(size_t(m_categories.size()));
        std::iota(ordered.begin(), ordered.end(), 0);
        // The order handed out holds the hidden ids too; only the rows leave them out.
        out.order = ids;
    }

    const QSet<QString> hidden(request.hiddenIds.cbegin(), request.hiddenIds.cend());
    const auto sizeOf = [this](const QString &id) {
        return m_categoryIndex ? int(m_categoryIndex->positions(id).size()) : 0;
    };
    // Every row goes through here, so the hidden ids apply to the unknown categories as well, and
    // rows and counts stay the same length with one index for both.
    const auto add = [&](const CategoryPtr &c, int count) {
        if (hidden.contains(c->id))
            return;
        out.rows.append(c);
        out.counts.push_back(count);
    };
    const TitleMatcher matcher(request.search);
    if (matcher.isEmpty()) {
        bool special = false;
        for (const int p : ordered) {
            const CategoryPtr &c = m_categories[p];
            special = special || CatalogFilter::isSpecialCategory(c->id);
            add(c, sizeOf(c->id));
        }
        // Special rows were added with their index size as a placeholder, replaced here by the
        // mark counts. The pass over all items is made only when the list has a special category.
        if (special) {
            const MarkCounts marks = markCounts();
            for (qsizetype r = 0; r < out.rows.size(); ++r) {
                if (CatalogFilter::isSpecialCategory(out.rows[r]->id))
                    out.counts[size_t(r)] = marks.of(out.rows[r]->id);
            }
        }
        return out;
    }

    // Categories by name, in the order shown. A special row found so (its
    // name holds the text) counts what it lists: its marked items among the
    // matching ones.
    std::vector<char> listed(size_t(m_categories.size()), 0);
    // A category listed by name is marked by its position so that the item pass further down does
    // not add it a second time.
    for (const int p : ordered) {
        const CategoryPtr &c = m_categories[p];
        if (!neverMatchedByName(c->id) && matcher.matches(c->title)) {
            listed[size_t(p)] = 1;
            // Of the special ids only "continue-watching" gets this far, as neverMatchedByName
            // holds back the other three. Its count comes from itemsOf, so it equals the number of
            // rows shown when the category is opened.
            if (CatalogFilter::isSpecialCategory(c->id))
                add(c, int(itemsOf(*c, request).size()));
            else
                add(c, sizeOf(c->id));
        }
    }
    // Then the category of each matching item, by its first match; an
    // unlisted category is numbered after the listed ones.
    numberCategories();
    const std::vector<int> &matches = matching(request.search);
    std::vector<int> hits(size_t(m_categories.size()), 0);
    // Both sorts of category share one list so that the order of first matches is kept across
    // them. Unknown categories 0 and 2 are stored as -1 and -3, which cannot collide with a
    // position.
    std::vector<int> found; // category positions, or -1 - k for unknown category k
    QHash<QString, int> unknownNumber;
    std::vector<int> unknownHits;
    std::vector<QString> unknownIds;
    for (const int i : matches) {
        const int p = m_categoryOf[size_t(i)];
        if (p >= 0) {
            // The first hit adds the row and later ones only raise the count: matches in
            // categories 4, 2, 4 give the rows 4, 2 with counts 2 and 1. A category already listed
            // by name is skipped, as its count covers all its items.
            if (!listed[size_t(p)] && hits[size_t(p)]++ == 0)
                found.push_back(p);
            // A channel filed under several groups counts in each.
            if constexpr (requires { m_items[i]->otherCategoryIds(); }) {
                for (const QString &other : m_items[i]->otherCategoryIds()) {
                    const auto at = std::find_if(m_categories.cbegin(), m_categories.cend(),
                                                 [&other](const CategoryPtr &c) { return c->id == other; });
                    const int q = at == m_categories.cend() ? -1 : int(at - m_categories.cbegin());
                    // The same first-hit test as above, so a group reached through another
                    // channel's own category is not added twice. Groups missing from m_categories
                    // are passed over.
                    if (q >= 0 && !listed[size_t(q)] && hits[size_t(q)]++ == 0)
                        found.push_back(q);
                }
            }
        } else if (m_rules.unknownCategoryRows) {
            const QString &id = m_items[i]->categoryId;
            auto it = unknownNumber.find(id);
            if (it == unknownNumber.end()) {
                it = unknownNumber.insert(id, int(unknownIds.size()));
                unknownIds.push_back(id);
                unknownHits.push_back(0);
                found.push_back(-1 - *it);
            }
            ++unknownHits[size_t(*it)];
        }
    }
    for (const int p : found) {
        if (p >= 0) {
            add(m_categories[p], hits[size_t(p)]);
        } else {
            // Undoes the encoding above: -3 gives back unknown category 2.
            const size_t k = size_t(-1 - p);
            add(CategoryModel::make(unknownIds[k], unknownPrefix() + unknownIds[k]), unknownHits[k]);
        }
    }
    return out;
}

template<typename Ptr>
std::vector<int> CatalogQuery<Ptr>::itemsOf(const CategoryModel &category, const CatalogRequest &request)
{
    // Candidates are gathered as positions first, then sorted, and last the front item is moved.
    // The branches leave them in list order, apart from the watched list of channels, which has an
    // order of its own.
    std::vector<int> rows;
    const QString &id = category.id;
    const TitleMatcher matcher(request.search);
    const auto keepIf = [&](const std::vector<int> &from, auto &&keep) {
        for (const int p : from) {
            if (keep(*m_items[p]))
                rows.push_back(p);
        }
    };
    // Asking for every item goes through the same cache as a search, so it replaces the matches of
    // the last search text, which are then made again when next needed.
    const auto every = [this]() -> const std::vector<int> & { return matching(QString()); };
    const bool recentByList = id == CategoryModel::RECENT && m_rules.recentInWatchedOrder;
    if (id == CategoryModel::ALL) {
        rows = m_rules.specialsIgnoreSearch ? every() : matching(request.search);
    } else if (id == CategoryModel::FAVORITES) {
        keepIf(m_rules.specialsIgnoreSearch ? every() : matching(request.search),
               [](const Item &item) { return item.liked; });
    } else if (id == CategoryModel::CONTINUE_WATCHING) {
        // The search text applies here for every kind, whatever specialsIgnoreSearch says.
        // Channels have no progress, so for them the list is empty.
        keepIf(matching(request.search), [](const Item &item) { return progressOf(item) > 0.0; });
    } else if (recentByList) {
        rows = recentRows(m_items, request.watchedIds);
    } else if (id == CategoryModel::RECENT) {
        keepIf(matching(request.search), [](const Item &item) { return item.watched; });
    } else {
        // A category whose name holds the text lists all its items, as its count in categories()
        // does; otherwise only the items with a matching title stay.
        const bool byName = matcher.isEmpty() || matcher.matches(category.title);
        const auto take = [&](int p) {
            if (byName || matcher.matches(m_items[p]->title))
                rows.push_back(p);
        };
        if (m_categoryIndex) {
            // The index also files a channel under its other groups, so it is listed in each of
            // them.
            const QList<int> &positions = m_categoryIndex->positions(id);
            rows.reserve(size_t(positions.size()));
            for (const int p : positions)
                take(p);
        } else {
            for (qsizetype i = 0; i < m_items.size(); ++i) {
                if (m_items[i]->categoryId == id)
                    take(int(i));
            }
        }
    }
    // The watched list of channels is already in its final order, which a sort would destroy.
    if (!recentByList)
        sort(rows, request.sort);
    // This comes after the sort, which would otherwise move the item back. An id that is not among
    // the rows changes nothing.
    if ((id == CategoryModel::CONTINUE_WATCHING || id == CategoryModel::RECENT) && !request.frontId.isEmpty()) {
        const auto it =
            std::find_if(rows.begin(), rows.end(), [&](int p) { return m_items[p]->id == request.frontId; });
        // Moves one row to the front and keeps the order of the rest: with 8 as the front item,
        // rows 3, 5, 8, 9 become 8, 3, 5, 9.
        if (it != rows.end())
            std::rotate(rows.begin(), it, it + 1);
    }
    return rows;
}

template<typename Ptr>
const std::vector<int> &CatalogQuery<Ptr>::order(CatalogSort option)
{
    std::vector<int> &order = m_orders[int(option)];
    // setCatalog empties each stored order, so a size that differs from the item count means this
    // one has not been made yet. The option's value is the slot in m_orders.
    if (order.size() != size_t(m_items.size())) {
        order.resize(size_t(m_items.size()));
        std::iota(order.begin(), order.end(), 0);
        sort(order, option);
    }
    return order;
}

template<typename Ptr>
int CatalogQuery<Ptr>::chooseRow(int selected, int count, bool searching)
{
    // With no rows there is nothing to select. With no earlier selection the second row is chosen,
    // or the first during a search or when it is the only one. A selection past the end falls back
    // to the first row: 7 out of 5 rows gives 0.
    if (count <= 0)
        return -1;
    if (selected < 0)
        return !searching && count >= 2 ? 1 : 0;
    return selected >= count ? 0 : selected;
}

template<typename Ptr>
void CatalogQuery<Ptr>::needAdded()
{
    // An empty array means the keys have not been read for this catalogue, so the texts are parsed
    // once however often the sort is asked for.
    if (!m_added.empty() || m_items.isEmpty())
        return;
    m_added.resize(size_t(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_added[size_t(i)] = addedOf(*m_items[i]);
}

template<typename Ptr>
void CatalogQuery<Ptr>::needRating()
{
    if (!m_rating.empty() || m_items.isEmpty())
        return;
    m_rating.resize(size_t(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_rating[size_t(i)] = ratingOf(*m_items[i]);
}

template<typename Ptr>
void CatalogQuery<Ptr>::prepareTitles()
{
    std::vector<QString> titles;
    titles.reserve(size_t(m_items.size()));
    for (const Ptr &item : std::as_const(m_items))
        titles.push_back(item->title);
    // The task owns its list of titles, so it never reads the records, which may be marked or
    // replaced while it runs.
    m_pendingRanks = Background::run([titles = std::move(titles)] { return titleRanks(titles); });
}

template<typename Ptr>
void CatalogQuery<Ptr>::needTitles()
{
    if (!m_titleRank.empty() || m_items.isEmpty())
        return;
    // There is no pending result when setCatalog was not asked to rank ahead, so the ranking
    // starts here and is waited for.
    if (!m_pendingRanks.isValid())
        prepareTitles();
    // Made on a worker since the list arrived; waits only when asked for at once.
    m_titleRank = m_pendingRanks.result();
    m_pendingRanks = {};
}

template<typename Ptr>
void CatalogQuery<Ptr>::sort(std::vector<int> &rows, CatalogSort option)
{
    switch (option) {
    case CatalogSort::Added:
        needAdded();
        // Negating the key puts the newest first while equal items stay in list order, which
        // reversing an ascending sort would not do. Ratings 7.5, 8.1, 7.5 at positions 3, 5, 9
        // give 5, 3, 9 in the same way.
        sortByKey<qint64>(rows, [this](int p) { return -m_added[size_t(p)]; });
        break;
    case CatalogSort::Rating:
        needRating();
        sortByKey<double>(rows, [this](int p) { return -m_rating[size_t(p)]; });
        break;
    case CatalogSort::TitleAscending:
        needTitles();
        sortByKey<int>(rows, [this](int p) { return m_titleRank[size_t(p)]; });
        break;
    case CatalogSort::TitleDescending:
        needTitles();
        // Equal titles share a rank, so their negated ranks are equal too and they keep the
        // provider's order.
        sortByKey<int>(rows, [this](int p) { return -m_titleRank[size_t(p)]; });
        break;
    case CatalogSort::Provider:
        // Live channels: where the playlist numbers them (tvg-chno), in that
        // order, those without a number after them; else the provider's order.
        if constexpr (requires { m_items[0]->number(); }) {
            std::vector<std::pair<int, int>> keyed; // number, position
            keyed.reserve(rows.size());
            bool numbered = false;
            for (const int p : rows) {
                const int n = m_items[p]->number();
                numbered = numbered || n > 0;
                // A channel without a positive number gets the largest int, which puts it last:
                // numbers 12, 0, 3 at positions 0, 1, 2 give the rows 2, 0, 1.
                keyed.emplace_back(n > 0 ? n : std::numeric_limits<int>::max(), p);
            }
            if (!numbered)
                break;
            // The sort has to be stable so that channels with the same number, and those with
            // none, stay in the order they came in.
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (size_t k = 0; k < keyed.size(); ++k)
                rows[k] = keyed[k].second;
        }
        break;
    }
}

// The member bodies are in this source file, so other files can link only against the types
// instantiated here; a further item type needs its own line.
template class CatalogQuery<ChannelPtr>;
template class CatalogQuery<ContentPtr>;
