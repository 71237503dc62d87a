#include "catalog_models.h"

#include "blocs/content/content_bloc.h"

using Status = Enums::ContentProcessStatus;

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
    if (!s.index)
        return nullptr;
    switch (kind) {
    case ContentsType::series: return &s.index->series;
    case ContentsType::channel: return &s.index->channels;
    default: return &s.index->movies;
    }
}

// Identity of the item list of a kind: the list's data and size.
std::pair<const void *, qsizetype> itemListIdentity(const ContentState &s, ContentsType kind)
{
    switch (kind) {
    case ContentsType::series: return {s.series.constData(), s.series.size()};
    case ContentsType::channel: return {s.channels.constData(), s.channels.size()};
    default: return {s.movies.constData(), s.movies.size()};
    }
}

bool marksChanged(Status status)
{
    return status == Status::LIKED || status == Status::WATCHED || status == Status::CLEARED;
}

// Films and series have a resume point; channels do not.
double progressOf(const ContentModel &c)
{
    return c.progress;
}
double progressOf(const ChannelModel &)
{
    return 0.0;
}

// Case-insensitive substring test for titles; ASCII folds without a table
// lookup, which keeps a search over 100,000 titles within a frame.
class TitleMatcher
{
public:
    explicit TitleMatcher(const QString &needle)
    {
        m_needle.reserve(needle.size());
        for (const QChar c : needle)
            m_needle.push_back(fold(c.unicode()));
    }
    [[nodiscard]] bool matches(QStringView title) const
    {
        const qsizetype n = qsizetype(m_needle.size());
        if (n == 0)
            return true;
        const char16_t *h = title.utf16();
        const char16_t first = m_needle[0];
        for (qsizetype i = 0; i + n <= title.size(); ++i) {
            if (fold(h[i]) != first)
                continue;
            qsizetype j = 1;
            while (j < n && fold(h[i + j]) == m_needle[size_t(j)])
                ++j;
            if (j == n)
                return true;
        }
        return false;
    }

private:
    static char16_t fold(char16_t c)
    {
        if (c < 128)
            return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        return QChar::toCaseFolded(c);
    }
    std::vector<char16_t> m_needle;
};

} // namespace

// ---------------------------------------------------------------- categories

CategoryListModel::CategoryListModel(QObject *parent) : QAbstractListModel(parent) {}

void CategoryListModel::setBloc(ContentBloc *bloc)
{
    if (!rebindBloc(m_bloc, bloc, this, [this] { onStateChanged(); }))
        return;
    reset();
    Q_EMIT blocChanged();
}

void CategoryListModel::setKind(Enums::ContentsType kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    reset();
    Q_EMIT kindChanged();
}

void CategoryListModel::reset()
{
    const qsizetype before = m_categoryCount;
    beginResetModel();
    if (m_bloc) {
        const QList<CategoryPtr> &list = categoriesOf(m_bloc->state(), m_kind);
        m_listData = list.constData();
        m_categoryCount = list.size();
    } else {
        m_listData = nullptr;
        m_categoryCount = 0;
    }
    countSpecials();
    endResetModel();
    if (before != m_categoryCount)
        Q_EMIT countChanged();
}

void CategoryListModel::countSpecials()
{
    m_all = m_watched = m_withProgress = m_liked = 0;
    if (!m_bloc)
        return;
    const auto count = [this](const auto &items) {
        m_all = int(items.size());
        for (const auto &item : items) {
            m_watched += item->watched ? 1 : 0;
            m_liked += item->liked ? 1 : 0;
            m_withProgress += progressOf(*item) > 0.0 ? 1 : 0;
        }
    };
    const ContentState &s = m_bloc->state();
    switch (m_kind) {
    case ContentsType::series: count(s.series); break;
    case ContentsType::channel: count(s.channels); break;
    default: count(s.movies); break;
    }
}

void CategoryListModel::onStateChanged()
{
    const QList<CategoryPtr> &list = categoriesOf(m_bloc->state(), m_kind);
    if (list.constData() != m_listData || list.size() != m_categoryCount) {
        reset();
        return;
    }
    if (marksChanged(m_bloc->state().status) && m_categoryCount > 0) {
        countSpecials();
        Q_EMIT dataChanged(index(0), index(int(m_categoryCount) - 1), {ItemCountRole});
    }
}

int CategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_categoryCount);
}

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!m_bloc || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentState &s = m_bloc->state();
    const CategoryPtr &category = categoriesOf(s, m_kind).at(index.row());
    switch (role) {
    case IdRole: return category->id;
    case Qt::DisplayRole:
    case TitleRole: return category->title;
    case SpecialRole: return CatalogFilter::isSpecialCategory(category->id);
    case ItemCountRole: {
        const QString &id = category->id;
        if (id == CategoryModel::ALL)
            return m_all;
        if (id == CategoryModel::RECENT)
            return m_watched;
        if (id == CategoryModel::CONTINUE_WATCHING)
            return m_withProgress;
        if (id == CategoryModel::FAVORITES)
            return m_liked;
        const CategoryIndex *categoryIndex = categoryIndexOf(s, m_kind);
        return categoryIndex ? int(categoryIndex->positions(id).size()) : 0;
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
    if (!m_bloc)
        return -1;
    const QList<CategoryPtr> &list = categoriesOf(m_bloc->state(), m_kind);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i]->id == id)
            return int(i);
    }
    return -1;
}

// ---------------------------------------------------------------- items

CatalogItemModel::CatalogItemModel(QObject *parent) : QAbstractListModel(parent) {}

void CatalogItemModel::setBloc(ContentBloc *bloc)
{
    if (!rebindBloc(m_bloc, bloc, this, [this] { onStateChanged(); }))
        return;
    refilter();
    Q_EMIT blocChanged();
}

void CatalogItemModel::setKind(Enums::ContentsType kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    refilter();
    Q_EMIT kindChanged();
}

void CatalogItemModel::setCategoryId(const QString &id)
{
    if (m_categoryId == id)
        return;
    m_categoryId = id;
    refilter();
    Q_EMIT categoryIdChanged();
}

void CatalogItemModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    refilter();
    Q_EMIT searchTextChanged();
}

bool CatalogItemModel::marksDecideRows() const
{
    return m_categoryId == CategoryModel::FAVORITES || m_categoryId == CategoryModel::RECENT
           || m_categoryId == CategoryModel::CONTINUE_WATCHING;
}

void CatalogItemModel::onStateChanged()
{
    const ContentState &s = m_bloc->state();
    const auto [data, size] = itemListIdentity(s, m_kind);
    if (data != m_listData || size != m_listSize) {
        refilter();
        return;
    }
    if (!marksChanged(s.status))
        return;
    if (marksDecideRows()) {
        refilter();
    } else if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LikedRole, WatchedRole, ProgressRole});
    }
}

template<typename Ptr>
void CatalogItemModel::fillRows(const QList<Ptr> &items)
{
    const bool searching = !m_searchText.isEmpty();
    const TitleMatcher matcher(m_searchText);
    const auto matches = [&](const Ptr &item) { return !searching || matcher.matches(item->title); };
    const QString &id = m_categoryId;
    if (id.isEmpty() || id == CategoryModel::ALL) {
        if (!searching) {
            m_identity = true;
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (matches(items[i]))
                m_rows.push_back(int(i));
        }
        return;
    }
    if (marksDecideRows()) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto &item = items[i];
            const bool kept = id == CategoryModel::FAVORITES ? item->liked
                              : id == CategoryModel::RECENT  ? item->watched
                                                             : progressOf(*item) > 0.0;
            if (kept && matches(item))
                m_rows.push_back(int(i));
        }
        return;
    }
    const CategoryIndex *categoryIndex = categoryIndexOf(m_bloc->state(), m_kind);
    if (!categoryIndex)
        return;
    const QList<int> &positions = categoryIndex->positions(id);
    m_rows.reserve(positions.size());
    for (const int p : positions) {
        if (matches(items[p]))
            m_rows.push_back(p);
    }
}

void CatalogItemModel::refilter()
{
    const int before = rowCount();
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_identity = false;
    m_listData = nullptr;
    m_listSize = 0;
    if (m_bloc) {
        const ContentState &s = m_bloc->state();
        std::tie(m_listData, m_listSize) = itemListIdentity(s, m_kind);
        switch (m_kind) {
        case ContentsType::series: fillRows(s.series); break;
        case ContentsType::channel: fillRows(s.channels); break;
        default: fillRows(s.movies); break;
        }
    }
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

int CatalogItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_identity ? int(m_listSize) : int(m_rows.size());
}

int CatalogItemModel::sourcePosition(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return m_identity ? row : m_rows[size_t(row)];
}

int CatalogItemModel::indexOfId(const QString &id) const
{
    if (!m_bloc)
        return -1;
    const ContentState &s = m_bloc->state();
    for (int row = 0; row < rowCount(); ++row) {
        const int p = sourcePosition(row);
        const QString &itemId = m_kind == ContentsType::channel  ? s.channels[p]->id
                                : m_kind == ContentsType::series ? s.series[p]->id
                                                                 : s.movies[p]->id;
        if (itemId == id)
            return row;
    }
    return -1;
}

QVariant CatalogItemModel::data(const QModelIndex &index, int role) const
{
    if (!m_bloc || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentState &s = m_bloc->state();
    const int p = sourcePosition(index.row());
    if (m_kind == ContentsType::channel) {
        const ChannelModel &c = *s.channels[p];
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
    const ContentModel &c = m_kind == ContentsType::series ? *s.series[p] : *s.movies[p];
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
