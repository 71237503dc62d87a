#include "shared/config/app_environment.h"
#include "contents_controller.h"

#include <QLoggingCategory>
#include <QSet>
#include <algorithm>
#include <array>
#include <exception>
#include <tuple>
#include <numeric>

#include "blocs/content/catalog_index.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "vod_text.h"
#include "shared/utils/background.h"

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcVod, "vantoro.vod", QtInfoMsg)

// ---------------------------------------------------------------- categories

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
    counts.resize(size_t(rows.size()), 0);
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

// ---------------------------------------------------------------- posters

int PosterGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PosterGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentModel &c = *m_items.at(m_rows[size_t(index.row())]);
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case PosterRole: {
        const QString poster = VodText::convertToW300(c.icon);
        return m_lock ? m_lock->pictureOf(m_kind, c.categoryId, poster) : poster;
    }
    case RatingRole: return c.rating;
    case LikedRole: return c.liked;
    case WatchedRole: return c.watched;
    case ProgressRole: return VodText::clampProgress(c.progress);
    case CategoryIdRole: return c.categoryId;
    default: return {};
    }
}

QHash<int, QByteArray> PosterGridModel::roleNames() const
{
    return {{IdRole, "id"},       {TitleRole, "title"},     {PosterRole, "poster"},     {RatingRole, "rating"},
            {LikedRole, "liked"}, {WatchedRole, "watched"}, {ProgressRole, "progress"}, {CategoryIdRole, "categoryId"}};
}

void PosterGridModel::setRows(const QList<ContentPtr> &items, std::vector<int> rows)
{
    const int before = count();
    beginResetModel();
    m_items = items;
    m_rows = std::move(rows);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void PosterGridModel::setLock(const ParentalSession *lock, Enums::ContentsType kind)
{
    m_lock = lock;
    m_kind = kind;
    picturesChanged();
}

void PosterGridModel::picturesChanged()
{
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {PosterRole});
}

ContentPtr PosterGridModel::at(int row) const
{
    return row >= 0 && row < count() ? m_items.value(m_rows[size_t(row)]) : ContentPtr();
}

QString PosterGridModel::idAt(int row) const
{
    const ContentPtr c = at(row);
    return c ? c->id : QString();
}

int PosterGridModel::indexOfId(const QString &id) const
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_items.at(m_rows[r])->id == id)
            return int(r);
    }
    return -1;
}

void PosterGridModel::marksChanged(const QString &id)
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_items.at(m_rows[r])->id == id)
            Q_EMIT dataChanged(index(int(r)), index(int(r)), {LikedRole, WatchedRole, ProgressRole});
    }
}

// ---------------------------------------------------------------- sort keys

void VodSortKeys::reset(const QList<ContentPtr> &items, quint64 revision)
{
    m_items = items;
    m_source = items.constData();
    m_revision = revision;
    m_added.clear();
    m_rating.clear();
    m_titleRank.clear();
    m_pendingRanks = {};
    if (!m_items.isEmpty())
        prepareTitles();
}

bool VodSortKeys::isFor(const QList<ContentPtr> &items, quint64 revision) const
{
    // By the list's storage (the holder's list, shared with m_items).
    return revision == m_revision && items.constData() == m_source && items.size() == m_items.size();
}

void VodSortKeys::needAdded()
{
    if (!m_added.empty() || m_items.isEmpty())
        return;
    m_added.resize(size_t(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        bool ok = false;
        const qint64 v = m_items.at(i)->added.toLongLong(&ok);
        m_added[size_t(i)] = ok ? v : 0;
    }
}

void VodSortKeys::needRating()
{
    if (!m_rating.empty() || m_items.isEmpty())
        return;
    m_rating.resize(size_t(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        bool ok = false;
        const double v = m_items.at(i)->rating.trimmed().toDouble(&ok);
        m_rating[size_t(i)] = ok && !std::isnan(v) ? v : 0.0;
    }
}

namespace {

// The first 24 UTF-16 units of a text as numbers that order as the text does.
constexpr int PREFIX_WORDS = 6;
using Prefix = std::array<quint64, PREFIX_WORDS>;
Prefix prefixOf(const QString &text)
{
    Prefix parts{};
    const qsizetype n = std::min<qsizetype>(text.size(), PREFIX_WORDS * 4);
    for (qsizetype i = 0; i < n; ++i)
        parts[size_t(i / 4)] |= quint64(text.at(i).unicode()) << (48 - 16 * (i % 4));
    return parts;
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
        return a.key < b.key || (!(b.key < a.key) && a.position < b.position);
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = entries[i].position;
}

} // namespace

std::vector<int> VodSortKeys::titleRanks(const std::vector<QString> &titles)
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
            std::stable_sort(order.begin() + long(start), order.begin() + long(end),
                             [&](const Entry &x, const Entry &y) {
                                 return folded[size_t(x.position)] < folded[size_t(y.position)];
                             });
        }
        start = end;
    }
    std::vector<int> ranks(n);
    // Equal titles share a rank, so both directions keep the provider's order among them.
    int rank = 0;
    for (size_t k = 0; k < n; ++k) {
        const int p = order[k].position;
        if (k > 0 && folded[size_t(p)] != folded[size_t(order[k - 1].position)])
            rank = int(k);
        ranks[size_t(p)] = rank;
    }
    return ranks;
}

void VodSortKeys::needTitles()
{
    if (!m_titleRank.empty() || m_items.isEmpty())
        return;
    if (!m_pendingRanks.isValid())
        prepareTitles();
    // Made on a worker since the list arrived; waits only when asked for at once.
    m_titleRank = m_pendingRanks.result();
    m_pendingRanks = {};
}

void VodSortKeys::prepareTitles()
{
    std::vector<QString> titles;
    titles.reserve(size_t(m_items.size()));
    for (const ContentPtr &item : std::as_const(m_items))
        titles.push_back(item->title);
    m_pendingRanks = Background::run([titles = std::move(titles)] { return titleRanks(titles); });
}

void VodSortKeys::sort(std::vector<int> &rows, int option)
{
    switch (option) {
    case 0:
        needAdded();
        sortByKey<qint64>(rows, [this](int p) { return -m_added[size_t(p)]; });
        break;
    case 2:
        needRating();
        sortByKey<double>(rows, [this](int p) { return -m_rating[size_t(p)]; });
        break;
    case 3:
        needTitles();
        sortByKey<int>(rows, [this](int p) { return m_titleRank[size_t(p)]; });
        break;
    case 4:
        needTitles();
        sortByKey<int>(rows, [this](int p) { return -m_titleRank[size_t(p)]; });
        break;
    default: break; // the provider's order
    }
}

// ---------------------------------------------------------------- controller

const QStringList &ContentsController::sortOptionKeys()
{
    static const QStringList keys{u"order_by_added"_s, u"order_by_number"_s, u"order_by_rating"_s, u"sort_a_z"_s,
                                  u"sort_z_a"_s};
    return keys;
}

ContentsController::ContentsController(QObject *parent)
    : QObject(parent), m_categories(new VodCategoryModel(this)), m_contents(new PosterGridModel(this))
{
    m_storage = &AppEnvironment::runServices().storage();
    m_contents->setLock(&m_lock, m_type);
    connect(&m_lock, &ParentalSession::unlockedChanged, m_contents, &PosterGridModel::picturesChanged);
    // The first refresh waits for the properties QML sets (componentComplete)
    // or for a caller's setBloc().
    if (MyApp *app = MyApp::instance()) {
        m_complete = false;
        setBloc(app->content());
        m_complete = true;
    }
}

ContentsController::~ContentsController() = default;

void ContentsController::componentComplete()
{
    m_complete = true;
    readProtected();
    // Back from a detail page shown in the home screen's body: the search goes on.
    if (m_bloc)
        m_searchText = m_bloc->secondSearchTitle();
    if (m_storage)
        AppGlobals::instance().channelAutoPlay =
            channelAutoPlayOf(m_storage->getCoreData(StorageKeys::CHANNEL_AUTO_PLAY));
    refresh();
    if (!m_searchText.isEmpty())
        Q_EMIT searchTextChanged();
}

void ContentsController::setBloc(ContentBloc *bloc)
{
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](ContentBloc *b) {
        connect(b, &ContentBloc::catalogRevisionChanged, this, [this] {
            m_selectedTitle.clear();
            refresh();
        });
        connect(b, &ContentBloc::loadChanged, this, &ContentsController::loadingChanged);
        connect(b, &ContentBloc::recordMarked, this, &ContentsController::onRecordMarked);
        connect(b, &ContentBloc::historyCleared, this, [this](Enums::ContentsType kind) {
            if (kind == m_type)
                refresh();
        });
    });
    if (!changed)
        return;
    m_lock.setCatalog(m_bloc);
    refresh();
    Q_EMIT blocChanged();
    Q_EMIT loadingChanged();
}

void ContentsController::setStorage(StorageRepository *storage)
{
    m_storage = storage;
    readProtected();
    refresh();
}

void ContentsController::setContentType(Enums::ContentsType type)
{
    if (type == m_type)
        return;
    // Another type: a fresh start of the column and the grid.
    m_type = type;
    m_searchText.clear();
    m_selectedCategoryIndex = -1;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    m_contents->setLock(&m_lock, m_type);
    readProtected();
    refresh();
    Q_EMIT contentTypeChanged();
    Q_EMIT loadingChanged();
    Q_EMIT searchTextChanged();
    Q_EMIT scrollGridToTop();
}

void ContentsController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // A new search starts at the first row and the first poster.
    m_selectedCategoryIndex = -1;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    if (m_bloc)
        m_bloc->searchTitle(text);
    refresh();
    Q_EMIT searchTextChanged();
}

QString ContentsController::selectedCategoryId() const
{
    return m_categories->idAt(m_selectedCategoryIndex);
}

bool ContentsController::loading() const
{
    return m_bloc && m_bloc->loadPhase() == ContentBloc::Loading;
}

bool ContentsController::failed() const
{
    return m_bloc && m_bloc->kindFailed(m_type);
}

bool ContentsController::channelAutoPlayOf(const QString &stored)
{
    return stored.isEmpty() || stored == u"1";
}

void ContentsController::readProtected()
{
    m_hiddenIds = m_storage ? m_storage->getLockedCategories(m_type) : QStringList();
    if (m_storage)
        m_lock.readProtected(*m_storage);
}

void ContentsController::readLastResumed()
{
    if (!m_storage)
        return;
    const QString stored = m_storage->getStringData(
        m_type == ContentsType::series ? StorageKeys::CONTINUE_WATCH_EPISODS : StorageKeys::CONTINUE_WATCH_MOVIES);
    if (stored.isEmpty())
        return;
    QString id = stored.section(u',', 0, 0).section(u'-', 0, 0);
    if (m_type == ContentsType::series)
        id = id.section(u':', 0, 0);
    m_lastResumedId = id;
}

QList<CategoryPtr> ContentsController::ordered(QList<CategoryPtr> categories)
{
    QStringList currentIds;
    currentIds.reserve(categories.size());
    for (const CategoryPtr &c : categories)
        currentIds << c->id;
    const QStringList stored =
        m_storage ? m_storage->getListData(m_type == ContentsType::series ? StorageKeys::CATEGORY_ORDER_SERIES
                                                                          : StorageKeys::CATEGORY_ORDER_MOVIE)
                  : QStringList();
    if (stored.isEmpty() || !UtilRepository::isEqualLists(stored, currentIds)) {
        m_categoryOrder = currentIds;
        return categories;
    }
    QHash<QString, QList<CategoryPtr>> byId;
    for (const CategoryPtr &c : categories)
        byId[c->id].append(c);
    QList<CategoryPtr> out;
    out.reserve(categories.size());
    for (const QString &id : stored)
        out += byId.value(id);
    m_categoryOrder = stored;
    return out;
}

namespace {
// Each row's number: the same choice as refresh() makes for the chosen row.
// `matching` holds the positions of the items the search leaves (all of them
// without a search).
std::vector<int> rowCounts(const QList<CategoryPtr> &categories, const QList<ContentPtr> &items,
                           const CategoryIndex *index, const std::vector<int> &matching, const TitleMatcher &matcher)
{
    int resumed = 0;
    int watched = 0;
    int liked = 0;
    QHash<QString, int> hits;
    for (const int p : matching) {
        const ContentModel &c = *items[p];
        resumed += c.progress > 0 ? 1 : 0;
        watched += c.watched ? 1 : 0;
        liked += c.liked ? 1 : 0;
        if (!matcher.isEmpty())
            ++hits[c.categoryId];
    }
    QHash<QString, int> totals;
    if (!index) {
        for (const ContentPtr &c : items)
            ++totals[c->categoryId];
    }
    std::vector<int> counts;
    counts.reserve(size_t(categories.size()));
    for (const CategoryPtr &c : categories) {
        if (c->id == CategoryModel::ALL)
            counts.push_back(int(matching.size()));
        else if (c->id == CategoryModel::CONTINUE_WATCHING)
            counts.push_back(resumed);
        else if (c->id == CategoryModel::RECENT)
            counts.push_back(watched);
        else if (c->id == CategoryModel::FAVORITES)
            counts.push_back(liked);
        else if (matcher.matches(c->title))
            counts.push_back(index ? int(index->positions(c->id).size()) : totals.value(c->id));
        else
            counts.push_back(hits.value(c->id));
    }
    return counts;
}
} // namespace

void ContentsController::refresh()
{
    if (!m_complete)
        return;
    const int categoryBefore = m_selectedCategoryIndex;
    const int contentBefore = m_selectedContentIndex;
    const QString titleBefore = m_selectedTitle;
    try {
        const ContentState empty;
        const ContentState &s = m_bloc ? m_bloc->state() : empty;
        const bool series = m_type == ContentsType::series;
        QList<CategoryPtr> categories = series ? s.seriesCategories : s.movieCategories;
        const QList<ContentPtr> &items = series ? s.series : s.movies;
        const CategoryIndex *index = s.index ? (series ? &s.index->series : &s.index->movies) : nullptr;

        readLastResumed();
        if (!categories.isEmpty())
            categories = ordered(categories);

        // Search: the categories by name, then those of the matching items.
        std::vector<int> contents;
        const TitleMatcher matcher(m_searchText);
        if (!matcher.isEmpty()) {
            QList<CategoryPtr> matched;
            QSet<QString> listed;
            for (const CategoryPtr &c : categories) {
                if (c->id != CategoryModel::ALL && c->id != CategoryModel::RECENT && c->id != CategoryModel::FAVORITES
                    && matcher.matches(c->title)) {
                    matched << c;
                    listed.insert(c->id);
                }
            }
            QHash<QString, CategoryPtr> byId;
            for (const CategoryPtr &c : categories)
                byId.insert(c->id, c);
            for (qsizetype i = 0; i < items.size(); ++i) {
                const ContentModel &item = *items[i];
                if (!matcher.matches(item.title))
                    continue;
                contents.push_back(int(i));
                if (listed.contains(item.categoryId))
                    continue;
                listed.insert(item.categoryId);
                const CategoryPtr known = byId.value(item.categoryId);
                matched << (known ? known : CategoryModel::make(item.categoryId, u"Unknown-"_s + item.categoryId));
            }
            categories = matched;
        } else {
            contents.resize(size_t(items.size()));
            std::iota(contents.begin(), contents.end(), 0);
        }

        // Hidden categories.
        if (!m_hiddenIds.isEmpty()) {
            const QSet<QString> hidden(m_hiddenIds.cbegin(), m_hiddenIds.cend());
            categories.removeIf([&hidden](const CategoryPtr &c) { return hidden.contains(c->id); });
        }

        std::vector<int> counts = rowCounts(categories, items, index, contents, matcher);

        QString selectedId;
        if (categories.isEmpty()) {
            contents.clear();
        } else {
            if (m_selectedCategoryIndex == -1)
                m_selectedCategoryIndex = matcher.isEmpty() && categories.size() >= 2 ? 1 : 0;
            if (m_selectedCategoryIndex >= categories.size() || m_selectedCategoryIndex < 0)
                m_selectedCategoryIndex = 0;
            const CategoryModel &category = *categories[m_selectedCategoryIndex];
            selectedId = category.id;
            const auto keep = [&contents, &items](auto &&test) {
                std::erase_if(contents, [&](int p) { return !test(*items[p]); });
            };
            if (selectedId == CategoryModel::ALL) {
            } else if (selectedId == CategoryModel::CONTINUE_WATCHING) {
                keep([](const ContentModel &c) { return c.progress > 0; });
            } else if (selectedId == CategoryModel::RECENT) {
                keep([](const ContentModel &c) { return c.watched; });
            } else if (selectedId == CategoryModel::FAVORITES) {
                keep([](const ContentModel &c) { return c.liked; });
            } else if (matcher.matches(category.title)) {
                // Every item of the category, also those whose titles do not match.
                contents.clear();
                if (index) {
                    const QList<int> &positions = index->positions(selectedId);
                    contents.assign(positions.cbegin(), positions.cend());
                } else {
                    for (qsizetype i = 0; i < items.size(); ++i) {
                        if (items[i]->categoryId == selectedId)
                            contents.push_back(int(i));
                    }
                }
            } else {
                keep([&selectedId](const ContentModel &c) { return c.categoryId == selectedId; });
            }
        }

        if (!m_keys.isFor(items, s.catalogRevision))
            m_keys.reset(items, s.catalogRevision);
        m_keys.sort(contents, m_sortIndex);

        if ((selectedId == CategoryModel::CONTINUE_WATCHING || selectedId == CategoryModel::RECENT)
            && !m_lastResumedId.isEmpty()) {
            const auto it =
                std::find_if(contents.begin(), contents.end(), [&](int p) { return items[p]->id == m_lastResumedId; });
            if (it != contents.end())
                std::rotate(contents.begin(), it, it + 1);
        }

        m_categories->setRows(categories, std::move(counts));
        m_contents->setRows(items, std::move(contents));
        if (m_contents->count() == 0) {
            m_selectedContentIndex = -1;
        } else if (m_selectedTitle.isEmpty()) {
            m_selectedContentIndex = 0;
            m_selectedTitle = m_contents->at(0)->title;
        } else if (m_selectedContentIndex >= m_contents->count()) {
            m_selectedContentIndex = m_contents->count() - 1;
        }
    } catch (const std::exception &e) {
        qCDebug(lcVod) << "*** Error: " << e.what();
        Q_EMIT refreshFailed(QString::fromUtf8(e.what()));
    }
    if (categoryBefore != m_selectedCategoryIndex || contentBefore != m_selectedContentIndex
        || titleBefore != m_selectedTitle)
        Q_EMIT selectionChanged();
}

void ContentsController::applyCategory(int index)
{
    m_selectedCategoryIndex = index;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    refresh();
    Q_EMIT selectionChanged();
    Q_EMIT scrollGridToTop();
}

void ContentsController::selectCategory(int index)
{
    if (index < 0 || index >= m_categories->count())
        return;
    const CategoryPtr category = m_categories->rows().at(index);
    const QPointer<ContentsController> self(this);
    m_lock.requestCategory(m_type, *category, [self, id = category->id] {
        if (!self)
            return;
        const int row = self->m_categories->indexOfId(id);
        if (row >= 0)
            self->applyCategory(row);
    });
}

void ContentsController::selectContent(int index)
{
    if (index < 0 || index >= m_contents->count() || index == m_selectedContentIndex)
        return;
    m_selectedContentIndex = index;
    m_selectedTitle = m_contents->at(index)->title;
    Q_EMIT selectionChanged();
}

void ContentsController::openContent(int index)
{
    const ContentPtr item = m_contents->at(index);
    if (!item || !m_canNavigate)
        return;
    selectContent(index);
    const QPointer<ContentsController> self(this);
    m_lock.requestItem(m_type, item->id, item->title, item->categoryId, selectedCategoryId(), [self, item] {
        if (self)
            self->goToDetail(item);
    });
}

void ContentsController::goToDetail(const ContentPtr &item)
{
    if (!m_canNavigate)
        return;
    setCanNavigate(false);
    Q_EMIT openDetail(m_type, item->id);
}

void ContentsController::detailClosed()
{
    setCanNavigate(true);
}

void ContentsController::setCanNavigate(bool can)
{
    if (can == m_canNavigate)
        return;
    m_canNavigate = can;
    Q_EMIT canNavigateChanged();
}

void ContentsController::setSort(int option)
{
    if (option < 0 || option >= sortOptionKeys().size())
        return;
    m_sortIndex = option;
    refresh();
    Q_EMIT sortIndexChanged();
    Q_EMIT scrollGridToTop();
}

bool ContentsController::moveCategory(const QString &id, int toRow)
{
    const int fromRow = m_categories->indexOfId(id);
    if (fromRow < 3 || toRow < 3 || toRow >= m_categories->count() || fromRow == toRow)
        return false;
    const QString targetId = m_categories->idAt(toRow);
    if (CatalogFilter::isSpecialCategory(id) || CatalogFilter::isSpecialCategory(targetId))
        return false;
    QStringList order = m_categoryOrder;
    const qsizetype from = order.indexOf(id);
    const qsizetype to = order.indexOf(targetId);
    if (from < 0 || to < 0)
        return false;
    order.move(from, to);
    m_categoryOrder = order;
    if (m_storage)
        m_storage->saveListData(m_type == ContentsType::series ? StorageKeys::CATEGORY_ORDER_SERIES
                                                               : StorageKeys::CATEGORY_ORDER_MOVIE,
                                order);
    refresh();
    const int row = m_categories->indexOfId(id);
    if (row >= 0)
        selectCategory(row);
    return true;
}

void ContentsController::onRecordMarked(Enums::ContentsType kind, const QString &id)
{
    if (kind != m_type)
        return;
    const QString selected = selectedCategoryId();
    if (selected == CategoryModel::FAVORITES || selected == CategoryModel::RECENT
        || selected == CategoryModel::CONTINUE_WATCHING || !m_searchText.isEmpty()) {
        refresh();
        return;
    }
    m_contents->marksChanged(id);
    // The special rows' numbers follow the marks; without a search every
    // item counts.
    if (!m_bloc)
        return;
    const ContentState &s = m_bloc->state();
    const bool series = m_type == ContentsType::series;
    const QList<ContentPtr> &items = series ? s.series : s.movies;
    const CategoryIndex *index = s.index ? (series ? &s.index->series : &s.index->movies) : nullptr;
    std::vector<int> all(size_t(items.size()));
    std::iota(all.begin(), all.end(), 0);
    m_categories->setRows(m_categories->rows(),
                          rowCounts(m_categories->rows(), items, index, all, TitleMatcher(QString())));
}

void ContentsController::leave()
{
    if (m_bloc) {
        m_bloc->selectChannel(true, -1);
        m_bloc->clearSearch(false);
        m_bloc->clearSearch(true);
    }
    if (m_storage)
        AppGlobals::instance().channelAutoPlay =
            channelAutoPlayOf(m_storage->getCoreData(StorageKeys::CHANNEL_AUTO_PLAY));
}
