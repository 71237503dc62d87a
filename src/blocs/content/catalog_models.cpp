/*
 * Feeds QML two flat lists from the content holder's state: the categories of one kind, and the
 * items of one category, both narrowed by a search text. Each model copies the state into m_source
 * when it rebuilds and reads everything from that copy, so row positions and item lists always
 * belong together. A new catalogue revision or a changed setting causes a full rebuild. Marks such
 * as liked or watched take a lighter path that keeps the copy and updates counts, roles or single
 * rows.
 */
#include "catalog_models.h"

#include <QSet>
#include <algorithm>
#include <numeric>

#include "blocs/content/catalog_index.h"
#include "blocs/content/content_bloc.h"

namespace {

const QList<CategoryPtr> &categoriesOf(const ContentState &s, ContentsType kind)
{
    switch (kind) {
    case ContentsType::series: return s.seriesCategories;
    case ContentsType::channel: return s.channelCategories;
    default: return s.movieCategories;
    }
}

const CategoryIndex *categoryIndexOf(const ContentState &s, ContentsType kind)
{
    // Without an index the callers fall back to a count of zero or to no rows.
    if (!s.index)
        return nullptr;
    switch (kind) {
    case ContentsType::series: return &s.index->series;
    case ContentsType::channel: return &s.index->channels;
    default: return &s.index->movies;
    }
}

// Calls `f` with the item list of the kind.
template<typename F>
decltype(auto) withItems(const ContentState &s, ContentsType kind, F &&f)
{
    // The callback is compiled for all three list types, so it must return the same type for each.
    // The decltype(auto) return keeps references intact, which idAt() depends on.
    switch (kind) {
    case ContentsType::series: return f(s.series);
    case ContentsType::channel: return f(s.channels);
    default: return f(s.movies);
    }
}

// Films and series have a resume point; channels do not.
double progressOf(const ContentModel &c)
{
    return c.progress;
}
// This overload lets the generic counting and filtering code accept channels. Its result never
// passes the "> 0.0" tests, so a channel never counts as having a resume point.
double progressOf(const ChannelModel &)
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

// Name of the category `id` of the list, or the name a search gives a
// category that is not listed.
QString categoryName(const QList<CategoryPtr> &categories, const QString &id)
{
    for (const CategoryPtr &c : categories) {
        if (c->id == id)
            return c->title;
    }
    return unknownPrefix() + id;
}

} // namespace

// ---------------------------------------------------------------- categories

CategoryListModel::CategoryListModel(QObject *parent) : QAbstractListModel(parent) {}

void CategoryListModel::setBloc(ContentBloc *bloc)
{
    // The callback runs only for a new, non-null holder. After a null one the old connections are
    // gone and the rebuild below leaves the list empty.
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](ContentBloc *b) {
        connect(b, &ContentBloc::catalogRevisionChanged, this, [this] {
            // A rebuild for another reason, such as a new search text, may already have copied
            // this revision; a second reset would then be wasted.
            if (m_bloc->state().catalogRevision != m_source.catalogRevision)
                rebuild();
        });
        connect(b, &ContentBloc::recordMarked, this, [this](Enums::ContentsType kind) { onMarks(kind); });
        connect(b, &ContentBloc::historyCleared, this, &CategoryListModel::onMarks);
    });
    if (!changed)
        return;
    // The rows are rebuilt before the signal, so a listener that reads the model from its handler
    // already sees the new holder's categories.
    rebuild();
    Q_EMIT blocChanged();
}

void CategoryListModel::setKind(Enums::ContentsType kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    rebuild();
    Q_EMIT kindChanged();
}

void CategoryListModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    rebuild();
    Q_EMIT searchTextChanged();
}

void CategoryListModel::rebuild()
{
    const int before = count();
    beginResetModel();
    // Everything below reads this copy, never the holder, so the rows match one single state even
    // if the holder publishes another later.
    m_source = m_bloc ? m_bloc->state() : ContentState();
    m_rows.clear();
    m_counts.clear();
    const QList<CategoryPtr> &all = categoriesOf(m_source, m_kind);
    const CategoryIndex *index = categoryIndexOf(m_source, m_kind);
    const auto sizeOf = [index](const QString &id) { return index ? int(index->positions(id).size()) : 0; };
    const auto add = [this](const CategoryPtr &category, int itemCount) {
        m_rows.append(category);
        // The -1 marks a special row. Its number comes from the running totals in data(), and
        // onMarks() finds the rows to refresh by the negative value.
        m_counts.push_back(CatalogFilter::isSpecialCategory(category->id) ? -1 : itemCount);
    };
    const TitleMatcher matcher(m_searchText);
    if (matcher.isEmpty()) {
        for (const CategoryPtr &c : all)
            add(c, sizeOf(c->id));
    } else {
        // Categories by name, in list order.
        QSet<QString> listed;
        // A category found by its name shows its full size, not the number of matching titles,
        // because the item list shows such a category whole.
        for (const CategoryPtr &c : all) {
            if (!neverMatchedByName(c->id) && matcher.matches(c->title)) {
                add(c, sizeOf(c->id));
                listed.insert(c->id);
            }
        }
        // Then the categories of the matching items, by their first match.
        struct Hit {
            int first = -1;
            int count = 0;
        };
        // This must come before byNumber is sized, since it fills the category numbers used as
        // slots there.
        indexItemCategories();
        std::vector<Hit> byNumber(size_t(m_itemCategoryIds.size()));
        withItems(m_source, m_kind, [&](const auto &items) {
            // The check for an empty byNumber matters when there is no index: no category has a
            // number then, yet m_itemCategory still holds zeros that would point at slot 0.
            for (qsizetype i = 0; i < items.size() && !byNumber.empty(); ++i) {
                if (!matcher.matches(items[i]->title))
                    continue;
                Hit &hit = byNumber[size_t(m_itemCategory[size_t(i)])];
                // Matches at positions 4, 7 and 9 of one category leave first = 4 and count = 3.
                hit.first = hit.count == 0 ? int(i) : hit.first;
                ++hit.count;
            }
        });
        struct Found {
            int first;
            int count;
            QString id;
        };
        std::vector<Found> hits;
        for (size_t k = 0; k < byNumber.size(); ++k) {
            // Categories already listed by name are left out, so none appears twice.
            if (byNumber[k].count > 0 && !listed.contains(m_itemCategoryIds[qsizetype(k)]))
                hits.push_back({byNumber[k].first, byNumber[k].count, m_itemCategoryIds[qsizetype(k)]});
        }
        // Slot numbers follow hash order, which is arbitrary; sorting by first match gives a
        // stable order. Ties cannot occur, because each item belongs to one category.
        std::sort(hits.begin(), hits.end(), [](const Found &a, const Found &b) { return a.first < b.first; });
        QHash<QString, CategoryPtr> byId;
        for (const CategoryPtr &c : all)
            byId.insert(c->id, c);
        for (const Found &hit : hits) {
            // The count here is the number of matching titles, which is what the item list shows
            // for a category whose name does not match. A channel category that is not listed gets
            // no row.
            if (const CategoryPtr known = byId.value(hit.id)) {
                add(known, hit.count);
            } else if (m_kind != ContentsType::channel) {
                // A film or series whose category the provider does not list.
                add(CategoryModel::make(hit.id, unknownPrefix() + hit.id), hit.count);
            }
        }
    }
    // The totals must be ready before the reset ends, because views may call data() as soon as it
    // does.
    countSpecials();
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void CategoryListModel::indexItemCategories()
{
    // Typing in the search field changes neither kind nor revision, so the numbering is built once
    // and reused for each further search text.
    if (m_itemCategoryKind == m_kind && m_itemCategoryRevision == m_source.catalogRevision)
        return;
    m_itemCategoryKind = m_kind;
    m_itemCategoryRevision = m_source.catalogRevision;
    m_itemCategoryIds.clear();
    const qsizetype size = withItems(m_source, m_kind, [](const auto &items) { return items.size(); });
    m_itemCategory.assign(size_t(size), 0);
    const CategoryIndex *index = categoryIndexOf(m_source, m_kind);
    if (!index)
        return;
    // Turns the index around, from category to positions into position to category number. If "a"
    // holds positions 0 and 2, "b" holds 1 and "a" is visited first, the ids become a, b and the
    // numbers 0, 1, 0. A search can then count hits by array slot instead of hashing an id per
    // title.
    for (auto it = index->all().cbegin(); it != index->all().cend(); ++it) {
        const int number = int(m_itemCategoryIds.size());
        m_itemCategoryIds << it.key();
        for (const int p : it.value())
            m_itemCategory[size_t(p)] = number;
    }
}

void CategoryListModel::countSpecials()
{
    // The totals cover the whole list of the kind and ignore the search text. One item can add to
    // several: a liked, watched film with progress 0.4 raises all four.
    m_all = m_watched = m_withProgress = m_liked = 0;
    withItems(m_source, m_kind, [this](const auto &items) {
        m_all = int(items.size());
        for (const auto &item : items) {
            m_watched += item->watched ? 1 : 0;
            m_liked += item->liked ? 1 : 0;
            m_withProgress += progressOf(*item) > 0.0 ? 1 : 0;
        }
    });
}

void CategoryListModel::onMarks(Enums::ContentsType kind)
{
    // Marks on another kind cannot change these totals, and without rows there is nothing to
    // refresh.
    if (kind != m_kind || m_rows.isEmpty())
        return;
    countSpecials();
    for (int row = 0; row < count(); ++row) {
        // Ordinary categories count items whatever their marks, so only the special rows are
        // announced.
        if (m_counts[size_t(row)] < 0)
            Q_EMIT dataChanged(index(row), index(row), {ItemCountRole});
    }
}

int CategoryListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryPtr &category = m_rows.at(index.row());
    switch (role) {
    case IdRole: return category->id;
    case Qt::DisplayRole:
    case TitleRole: return category->title;
    case SpecialRole: return CatalogFilter::isSpecialCategory(category->id);
    case ItemCountRole: {
        const QString &id = category->id;
        // Special rows read the totals at the time of the call, so a mark needs only a recount and
        // dataChanged, not a change to the stored rows.
        if (id == CategoryModel::ALL)
            return m_all;
        if (id == CategoryModel::RECENT)
            return m_watched;
        if (id == CategoryModel::CONTINUE_WATCHING)
            return m_withProgress;
        if (id == CategoryModel::FAVORITES)
            return m_liked;
        return m_counts[size_t(index.row())];
    }
    default: return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{IdRole, "id"}, {TitleRole, "title"}, {ItemCountRole, "itemCount"}, {SpecialRole, "special"}};
}

int CategoryListModel::indexOfId(const QString &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->id == id)
            return int(i);
    }
    return -1;
}

// ---------------------------------------------------------------- items

CatalogItemModel::CatalogItemModel(QObject *parent) : QAbstractListModel(parent) {}

void CatalogItemModel::setBloc(ContentBloc *bloc)
{
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](ContentBloc *b) {
        connect(b, &ContentBloc::catalogRevisionChanged, this, [this] {
            if (m_bloc->state().catalogRevision != m_source.catalogRevision)
                rebuild();
        });
        // Both handlers work on the copy already held and see new marks through its item pointers,
        // so the positions in m_rows stay valid.
        connect(b, &ContentBloc::recordMarked, this, &CatalogItemModel::onRecordMarked);
        connect(b, &ContentBloc::historyCleared, this, &CatalogItemModel::onHistoryCleared);
    });
    if (!changed)
        return;
    rebuild();
    Q_EMIT blocChanged();
}

void CatalogItemModel::setKind(Enums::ContentsType kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    rebuild();
    Q_EMIT kindChanged();
}

void CatalogItemModel::setCategoryId(const QString &id)
{
    if (m_categoryId == id)
        return;
    m_categoryId = id;
    rebuild();
    Q_EMIT categoryIdChanged();
}

void CatalogItemModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    rebuild();
    Q_EMIT searchTextChanged();
}

bool CatalogItemModel::marksDecideRows() const
{
    // In these three categories a mark decides whether an item is listed at all; elsewhere it only
    // changes what a row shows.
    return m_categoryId == CategoryModel::FAVORITES || m_categoryId == CategoryModel::RECENT
           || m_categoryId == CategoryModel::CONTINUE_WATCHING;
}

const QString &CatalogItemModel::idAt(int position) const
{
    // The explicit reference return type stops the lambda from copying the id. The position is not
    // checked here and must come from m_rows; the reference belongs to an item held by m_source.
    return withItems(m_source, m_kind,
                     [position](const auto &items) -> const QString & { return items[position]->id; });
}

void CatalogItemModel::onRecordMarked(Enums::ContentsType kind, const QString &id)
{
    if (kind != m_kind || !m_bloc)
        return;
    // A mark can add, remove or move a row here, so the filter runs again and applyRows() reports
    // the difference.
    if (marksDecideRows()) {
        applyRows(filteredRows());
        return;
    }
    // The loop does not stop at the first hit, so every row that carries the id is refreshed.
    for (int row = 0; row < rowCount(); ++row) {
        if (idAt(m_rows[size_t(row)]) == id)
            Q_EMIT dataChanged(index(row), index(row), {LikedRole, WatchedRole, ProgressRole});
    }
}

void CatalogItemModel::onHistoryCleared(Enums::ContentsType kind)
{
    if (kind != m_kind || !m_bloc)
        return;
    // The signal names no items, so either the filter runs again or one range covers all rows. The
    // row count is tested because an empty list has no valid first or last index.
    if (marksDecideRows())
        applyRows(filteredRows());
    else if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LikedRole, WatchedRole, ProgressRole});
}

template<typename Ptr>
std::vector<int> CatalogItemModel::rowsOf(const QList<Ptr> &items) const
{
    // The result holds positions in the full item list, not items, so filtering copies no records.
    std::vector<int> rows;
    const TitleMatcher matcher(m_searchText);
    const bool channels = m_kind == ContentsType::channel;
    const auto keepIf = [&](auto &&keep) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (keep(*items[i]))
                rows.push_back(int(i));
        }
    };
    const auto titled = [&](const auto &item) { return matcher.matches(item.title); };
    const QString &id = m_categoryId;
    if (id.isEmpty() || id == CategoryModel::ALL) {
        // For channels the "all" category ignores the search text, while an empty category id
        // searches every channel. Three unfiltered items give the rows 0, 1, 2.
        if (matcher.isEmpty() || (channels && !id.isEmpty())) {
            rows.resize(size_t(items.size()));
            std::iota(rows.begin(), rows.end(), 0);
        } else {
            keepIf(titled);
        }
    } else if (id == CategoryModel::FAVORITES) {
        // Favourite channels ignore the search text as well; films and series must also match it.
        keepIf([&](const auto &item) { return item.liked && (channels || titled(item)); });
    } else if (id == CategoryModel::CONTINUE_WATCHING) {
        keepIf([&](const auto &item) { return progressOf(item) > 0.0 && titled(item); });
    } else if (id == CategoryModel::RECENT && channels) {
        // The stored order, most recently first-watched first; the first
        // channel of each id.
        rows = recentRows(items, m_bloc ? m_bloc->watchedIds(m_kind) : QStringList());
    } else if (id == CategoryModel::RECENT) {
        // Films and series stay in list order and are narrowed by title, unlike the recent
        // channels above, which follow the stored order and ignore the search text.
        keepIf([&](const auto &item) { return item.watched && titled(item); });
    } else if (const CategoryIndex *index = categoryIndexOf(m_source, m_kind)) {
        const QList<int> &positions = index->positions(id);
        // A matching category name keeps the whole category. Searching "news" lists everything in
        // "World News", but in "Sports" only the items with "news" in their title.
        const bool byName = matcher.isEmpty() || matcher.matches(categoryName(categoriesOf(m_source, m_kind), id));
        rows.reserve(size_t(positions.size()));
        for (const int p : positions) {
            if (byName || titled(*items[p]))
                rows.push_back(p);
        }
    }
    return rows;
}

std::vector<int> CatalogItemModel::filteredRows() const
{
    return withItems(m_source, m_kind, [this](const auto &items) { return rowsOf(items); });
}

void CatalogItemModel::rebuild()
{
    const int before = rowCount();
    beginResetModel();
    m_source = m_bloc ? m_bloc->state() : ContentState();
    // The filter reads m_source, so it must run after the new copy is taken; positions from the
    // old lists could point at other items or past the end.
    m_rows = filteredRows();
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

void CatalogItemModel::applyRows(std::vector<int> next)
{
    // An unchanged list sends no signal, so marks that do not affect the rows leave views alone.
    if (next == m_rows)
        return;
    const size_t n = m_rows.size();
    const size_t m = next.size();
    const auto firstDifference = [&] {
        size_t i = 0;
        while (i < std::min(n, m) && m_rows[i] == next[i])
            ++i;
        return i;
    };
    const size_t at = firstDifference();
    // Detects exactly one added row: everything after the first difference must match, shifted by
    // one. From 2, 5, 9 to 2, 4, 5, 9 the difference is at 1 and the tails 5, 9 agree, so row 1 is
    // inserted. Views then keep their other rows, which a reset would not allow.
    if (m == n + 1 && std::equal(m_rows.begin() + long(at), m_rows.end(), next.begin() + long(at) + 1)) {
        beginInsertRows({}, int(at), int(at));
        m_rows = std::move(next);
        endInsertRows();
    } else if (n == m + 1 && std::equal(next.begin() + long(at), next.end(), m_rows.begin() + long(at) + 1)) {
        // The mirror case: from 2, 4, 5, 9 to 2, 5, 9 row 1 is removed. The begin call must come
        // before m_rows changes, as Qt requires.
        beginRemoveRows({}, int(at), int(at));
        m_rows = std::move(next);
        endRemoveRows();
    } else {
        // Anything else, such as several rows going at once or recent channels changing order, is
        // reported as a reset.
        beginResetModel();
        m_rows = std::move(next);
        endResetModel();
    }
    // The old size was saved before the move, so a mere change of order does not announce a new
    // count.
    if (n != m_rows.size())
        Q_EMIT countChanged();
}

int CatalogItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CatalogItemModel::sourcePosition(int row) const
{
    // Translates a row into a position in the full list of the kind; -1 stands for a row out of
    // range.
    if (row < 0 || row >= rowCount())
        return -1;
    return m_rows[size_t(row)];
}

int CatalogItemModel::indexOfId(const QString &id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (idAt(m_rows[size_t(row)]) == id)
            return row;
    }
    return -1;
}

// Each read goes from the row to a position and from there to the shared item, so a changed mark
// shows up without m_rows being touched.
QVariant CatalogItemModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int p = m_rows[size_t(index.row())];
    // Channels have a record type of their own and are handled first. Roles they lack, such as
    // rating or trailer, give an empty value, while progress is a fixed 0.0.
    if (m_kind == ContentsType::channel) {
        const ChannelModel &c = *m_source.channels[p];
        switch (role) {
        case IdRole: return c.id;
        case Qt::DisplayRole:
        case TitleRole: return c.title;
        case IconRole: return c.icon;
        case CategoryIdRole: return c.categoryId;
        case LikedRole: return c.liked;
        case WatchedRole: return c.watched;
        case ProgressRole: return 0.0;
        case M3uUrlRole: return c.m3uUrl;
        case ExtensionRole: return c.containerExtension;
        case TvArchivedRole: return c.tvArchived;
        default: return {};
        }
    }
    // Films and series share one record type, so a single switch serves both; any kind other than
    // series reads the film list.
    const ContentModel &c = m_kind == ContentsType::series ? *m_source.series[p] : *m_source.movies[p];
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case IconRole: return c.icon;
    case CategoryIdRole: return c.categoryId;
    case LikedRole: return c.liked;
    case WatchedRole: return c.watched;
    case ProgressRole: return c.progress;
    case M3uUrlRole: return c.m3uUrl;
    case ExtensionRole: return c.extension;
    case RatingRole: return c.rating;
    case AddedRole: return c.added;
    case TrailerRole: return c.trailer;
    case TmdbRole: return c.tmdb;
    case TvArchivedRole: return false;
    default: return {};
    }
}

QHash<int, QByteArray> CatalogItemModel::roleNames() const
{
    // QML delegates read the roles by these names, so renaming one breaks its bindings.
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {CategoryIdRole, "categoryId"},
            {LikedRole, "liked"},
            {WatchedRole, "watched"},
            {ProgressRole, "progress"},
            {M3uUrlRole, "m3uUrl"},
            {ExtensionRole, "extension"},
            {RatingRole, "rating"},
            {AddedRole, "added"},
            {TrailerRole, "trailer"},
            {TmdbRole, "tmdb"},
            {TvArchivedRole, "tvArchived"}};
}
