#include "views/search/search_controller.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <numeric>

#include "blocs/content/catalog_models.h"
#include "blocs/content/content_bloc.h"
#include "blocs/content/parental_lock.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "views/controls/popup_service.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int OPEN_CHANNEL_DELAY_MS = 100;

template<typename Ptr>
const Ptr *recordAt(const QList<Ptr> &list, int position)
{
    return position >= 0 && position < list.size() ? &list[position] : nullptr;
}

} // namespace

// ---- SearchResultModel ----

SearchResultModel::SearchResultModel(Enums::ContentsType kind, QObject *parent)
    : QAbstractListModel(parent), m_kind(kind)
{}

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    return {{IdRole, "recordId"},           {TitleRole, "title"}, {IconRole, "icon"},
            {CategoryIdRole, "categoryId"}, {LikedRole, "liked"}, {RatingRole, "rating"}};
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int position = m_rows[size_t(index.row())];
    if (m_kind == Enums::ContentsType::channel) {
        const ChannelPtr *channel = recordAt(m_source.channels, position);
        if (!channel)
            return {};
        const ChannelModel &c = **channel;
        switch (role) {
        case IdRole: return c.id;
        case TitleRole: return c.title;
        case IconRole: return c.icon;
        case CategoryIdRole: return c.categoryId;
        case LikedRole: return c.liked;
        case RatingRole: return QString();
        default: return {};
        }
    }
    const ContentPtr *item =
        recordAt(m_kind == Enums::ContentsType::movie ? m_source.movies : m_source.series, position);
    if (!item)
        return {};
    const ContentModel &c = **item;
    switch (role) {
    case IdRole: return c.id;
    case TitleRole: return c.title;
    case IconRole: return c.icon;
    case CategoryIdRole: return c.categoryId;
    case LikedRole: return c.liked;
    case RatingRole: return c.rating;
    default: return {};
    }
}

void SearchResultModel::setRows(const ContentState &state, std::vector<int> rows)
{
    const int before = count();
    beginResetModel();
    m_source = state;
    m_rows = std::move(rows);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

QString SearchResultModel::idAt(int row) const
{
    return data(index(row), IdRole).toString();
}

QString SearchResultModel::titleAt(int row) const
{
    return data(index(row), TitleRole).toString();
}

QString SearchResultModel::categoryIdAt(int row) const
{
    return data(index(row), CategoryIdRole).toString();
}

// ---- LowerTitles ----

std::vector<int> LowerTitles::find(const QString &needle) const
{
    std::vector<int> out;
    const int n = count();
    if (needle.isEmpty()) {
        out.resize(size_t(n));
        std::iota(out.begin(), out.end(), 0);
        return out;
    }
    const QStringView text(m_text);
    qsizetype from = 0;
    int item = 0;
    while (from < text.size()) {
        const qsizetype hit = text.indexOf(needle, from);
        if (hit < 0)
            break;
        // Hits only grow: walk the title starts forward to the hit's title.
        while (m_starts[size_t(item) + 1] <= hit)
            ++item;
        out.push_back(item);
        from = m_starts[size_t(item) + 1]; // the next title
    }
    return out;
}

// ---- SearchController ----

SearchController::SearchController(QObject *parent) : QObject(parent)
{
    // The application's catalogue unless a view or a test sets another.
    QTimer::singleShot(0, this, [this] {
        if (!m_bloc && MyApp::instance())
            setBloc(MyApp::instance()->content());
    });
}

SearchController::~SearchController() = default;

ContentBloc *SearchController::bloc() const
{
    return m_bloc;
}

void SearchController::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    disconnect(m_revisionConnection);
    disconnect(m_statusConnection);
    m_bloc = bloc;
    if (bloc) {
        m_revisionConnection =
            connect(bloc, &ContentBloc::catalogRevisionChanged, this, &SearchController::onCatalogue);
        m_statusConnection = connect(bloc, &ContentBloc::statusChanged, this, &SearchController::loadingChanged);
    }
    Q_EMIT blocChanged();
    Q_EMIT loadingChanged();
    onCatalogue();
}

bool SearchController::loading() const
{
    return m_bloc && m_bloc->status() == Enums::ContentProcessStatus::LOADING;
}

void SearchController::setSearchText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT searchTextChanged();
    refresh();
}

void SearchController::setSortIndex(int index)
{
    if (index < 0 || index >= SORT_OPTIONS || index == m_sort)
        return;
    m_sort = index;
    Q_EMIT sortIndexChanged();
    refresh();
}

void SearchController::setPageMode(bool pageMode)
{
    if (pageMode == m_pageMode)
        return;
    m_pageMode = pageMode;
    Q_EMIT pageModeChanged();
    refresh();
}

void SearchController::onCatalogue()
{
    m_state = m_bloc ? m_bloc->state() : ContentState();
    m_revision = m_state.catalogRevision;
    m_channelTitles.build(m_state.channels);
    m_movieTitles.build(m_state.movies);
    m_seriesTitles.build(m_state.series);
    for (auto &order : m_movieOrders)
        order.clear();
    for (auto &order : m_seriesOrders)
        order.clear();
    refresh();
}

template<typename List>
const std::vector<int> &SearchController::orderFor(const List &items, int sort, std::vector<int> (&cache)[SORT_OPTIONS])
{
    std::vector<int> &order = cache[sort];
    if (order.size() == size_t(items.size()))
        return order;
    order.resize(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    switch (sort) {
    case 0: {
        std::vector<qlonglong> added(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            added[i] = items[qsizetype(i)]->added.toLongLong(); // unreadable reads as 0
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return added[a] > added[b]; });
        break;
    }
    case 2: {
        std::vector<double> rating(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            rating[i] = items[qsizetype(i)]->rating.toDouble(); // empty or unreadable reads as 0
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rating[a] > rating[b]; });
        break;
    }
    case 3:
    case 4: {
        std::vector<QString> keys(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            keys[i] = items[qsizetype(i)]->title.toCaseFolded();
        if (sort == 3)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });
        break;
    }
    default: break; // 1: the provider's order
    }
    return order;
}

std::vector<int> SearchController::inOrder(const std::vector<int> &matches, const std::vector<int> &order, int count)
{
    if (order.empty() || matches.empty())
        return matches;
    std::vector<char> matched(size_t(count), 0);
    for (const int position : matches)
        matched[size_t(position)] = 1;
    std::vector<int> rows;
    rows.reserve(matches.size());
    for (const int position : order) {
        if (matched[size_t(position)])
            rows.push_back(position);
    }
    return rows;
}

void SearchController::refresh()
{
    const QString needle = m_text.toLower();
    std::vector<int> channels;
    if (!m_pageMode)
        channels = m_channelTitles.find(needle); // the provider's order
    const auto sorted = [this, &needle](const LowerTitles &titles, const auto &items, auto &cache) {
        std::vector<int> matches = titles.find(needle);
        // Provider order needs no reordering.
        return m_sort == 1 ? matches : inOrder(matches, orderFor(items, m_sort, cache), titles.count());
    };
    m_channels.setRows(m_state, std::move(channels));
    m_movies.setRows(m_state, sorted(m_movieTitles, m_state.movies, m_movieOrders));
    m_series.setRows(m_state, sorted(m_seriesTitles, m_state.series, m_seriesOrders));
    if (m_row != NoRow) {
        m_row = NoRow;
        m_index = -1;
        Q_EMIT selectionChanged();
    }
}

SearchResultModel *SearchController::model(Row row)
{
    switch (row) {
    case ChannelRow: return &m_channels;
    case MovieRow: return &m_movies;
    case SeriesRow: return &m_series;
    default: return nullptr;
    }
}

void SearchController::select(Row row, int index, bool scroll)
{
    SearchResultModel *m = model(row);
    if (row != NoRow && (!m || index < 0 || index >= m->count()))
        return;
    if (row != m_row || index != m_index) {
        m_row = row;
        m_index = row == NoRow ? -1 : index;
        Q_EMIT selectionChanged();
    }
    if (scroll && row != NoRow)
        Q_EMIT scrollRequested(row, index);
}

bool SearchController::handleKey(int key)
{
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (m_row == NoRow) {
        if (arrow)
            select(m_pageMode ? MovieRow : ChannelRow, 0);
        return arrow;
    }
    switch (key) {
    case Qt::Key_Right: select(m_row, m_index + 1, true); return true;
    case Qt::Key_Left: select(m_row, m_index - 1, true); return true;
    case Qt::Key_Down:
        if (m_row == ChannelRow)
            select(MovieRow, 0, true);
        else if (m_row == MovieRow)
            select(SeriesRow, 0, true);
        return true;
    case Qt::Key_Up:
        if (m_row == ChannelRow || (m_pageMode && m_row == MovieRow)) {
            select(NoRow, -1);
            Q_EMIT searchFieldFocusRequested();
        } else if (m_row == MovieRow) {
            select(ChannelRow, 0, true);
        } else {
            select(MovieRow, 0, true);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: open(m_row, m_index); return true;
    default: return false;
    }
}

void SearchController::open(Row row, int index)
{
    SearchResultModel *m = model(row);
    if (!m || index < 0 || index >= m->count())
        return;
    const QString id = m->idAt(index);
    const QString categoryId = m->categoryIdAt(index);
    const bool needsPin =
        ParentalLock::needsPin(m_state, MyApp::currentServices().storage(), m->kind(), categoryId, m->titleAt(index));
    if (!needsPin) {
        proceed(row, id, categoryId);
        return;
    }
    QPointer<SearchController> self(this);
    PopupService::instance()->showLock([self, row, id, categoryId] {
        if (self)
            self->proceed(row, id, categoryId);
    });
}

void SearchController::proceed(Row row, const QString &id, const QString &categoryId)
{
    switch (row) {
    case ChannelRow: openChannel(id, categoryId); break;
    case MovieRow: Q_EMIT movieOpened(id); break;
    case SeriesRow: Q_EMIT seriesOpened(id); break;
    default: break;
    }
}

void SearchController::openChannel(const QString &id, const QString &categoryId)
{
    if (!m_bloc)
        return;
    // The positions as the live screen lists them; a channel whose category
    // is not listed there is shown in "all".
    CategoryListModel categories;
    categories.setKind(Enums::ContentsType::channel);
    categories.setBloc(m_bloc);
    int categoryRow = categories.indexOfId(categoryId);
    QString listedCategory = categoryId;
    if (categoryRow < 0) {
        listedCategory = CategoryModel::ALL;
        categoryRow = categories.indexOfId(listedCategory);
    }
    CatalogItemModel items;
    items.setKind(Enums::ContentsType::channel);
    items.setCategoryId(listedCategory);
    items.setBloc(m_bloc);
    m_bloc->selectChannel(true, categoryRow);
    m_bloc->selectChannel(false, items.indexOfId(id));
    QTimer::singleShot(OPEN_CHANNEL_DELAY_MS, this, [this, id] { Q_EMIT channelOpened(id); });
}

void SearchController::resetLiveSelection()
{
    if (!m_bloc)
        return;
    m_bloc->selectChannel(true, -1);
    m_bloc->selectChannel(false, -1);
}
