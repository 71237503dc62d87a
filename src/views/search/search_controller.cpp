/*
 * Runs a title search over the catalogue's channels, films and series and exposes the results as
 * three list models. A catalogue change rebuilds the lower-cased title blocks and the sort
 * queries. A change of text, sort option or page mode rescans those blocks and hands each model a
 * new set of positions. Positions have meaning only against the catalogue state they were found
 * in, so state and rows are always passed on together. Each refresh drops the selection, which
 * otherwise follows the keys, and a chosen result goes through the parental lock before a signal
 * with its id leaves the controller.
 */
#include "shared/config/app_environment.h"
#include "views/search/search_controller.h"

#include <QPointer>
#include <QTimer>
#include <QtAlgorithms>
#include <algorithm>
#include <cstring>
#include <numeric>
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#endif

#include "blocs/content/content_bloc.h"
#include "shared/config/app_services.h"
#include "shared/platform/memory_release.h"
#include "views/controls/popup_service.h"
#include "views/vod/contents_controller.h"

using namespace Qt::StringLiterals;

namespace {

// The pointer is into the list itself, so it holds only while that list is unchanged. A position
// outside the list gives null, which data() turns into an empty value.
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

// The lock is not owned and must outlive its use here. No change is announced, so the controller
// sets it before the first rows arrive.
void SearchResultModel::setLock(const ParentalSession *lock)
{
    m_lock = lock;
}

// The rows stay as they are and only their icon role is announced, so a view keeps its place when
// the lock opens. With no rows there is no valid first or last index to name.
void SearchResultModel::picturesChanged()
{
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {IconRole});
}

// A flat list: a valid parent is one of its own rows, and rows have no children.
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
    // A view row is first turned into a catalogue position. With rows {4, 9}, row 1 reads record 9
    // of the list of this kind.
    const int position = m_rows[size_t(index.row())];
    if (m_kind == Enums::ContentsType::channel) {
        const ChannelPtr *channel = recordAt(m_source.channels, position);
        if (!channel)
            return {};
        const ChannelModel &c = **channel;
        switch (role) {
        case IdRole: return c.id;
        case TitleRole: return c.title;
        case IconRole: return m_lock ? m_lock->pictureOf(m_kind, c.categoryId, c.icon) : c.icon;
        case CategoryIdRole: return c.categoryId;
        case LikedRole: return c.liked;
        // Channels answer the rating role with an empty text, so one delegate can serve all three
        // kinds.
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
    case IconRole: return m_lock ? m_lock->pictureOf(m_kind, c.categoryId, c.icon) : c.icon;
    case CategoryIdRole: return c.categoryId;
    case LikedRole: return c.liked;
    case RatingRole: return c.rating;
    default: return {};
    }
}

// State and positions change inside one reset, so a view never reads new positions against old
// lists. The swap leaves the caller holding the previous rows, which must be cleared before they
// are filled again. The count signal follows only when the number of rows differs, so new results
// of equal length show through the reset alone.
void SearchResultModel::setRows(const ContentState &state, std::vector<int> &rows)
{
    const int before = count();
    beginResetModel();
    m_source = state;
    m_rows.swap(rows);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

// A row out of range makes an invalid index, for which data() gives nothing, so the result is an
// empty text.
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

void LowerTitles::find(const QString &needle, std::vector<int> &out) const
{
    out.clear();
    const int n = count();
    if (needle.isEmpty()) {
        out.resize(size_t(n));
        std::iota(out.begin(), out.end(), 0);
        return;
    }
    // A U+0000 would match the end of a title.
    if (needle.contains(QChar(0)) || n == 0)
        return;
    const char16_t *text = QStringView(m_text).utf16();
    const char16_t *word = QStringView(needle).utf16();
    const qsizetype length = needle.size();
    // The titles "ab" and "cab" make a text of 7 units with starts 0, 3, 7. For the needle "ab"
    // the last place is 5. A needle longer than the whole text makes this negative, and neither
    // loop below runs.
    const qsizetype last = m_text.size() - length; // the last place a match can start
    const char16_t head = word[0], tail = word[length - 1];
    // Whether the needle is at `at`, knowing its first and last letters are.
    const auto matchesAt = [&](qsizetype at) {
        // With one or two letters the first and last are the whole needle. The test also keeps
        // length - 2 from going negative for a single letter, which would become a huge size.
        return length < 3 || std::memcmp(text + at + 1, word + 1, size_t(length - 2) * sizeof(char16_t)) == 0;
    };
    int item = 0;
    // The title holding the match at `at` is listed; the scan goes on at the next title.
    const auto take = [&](qsizetype at) {
        // In the example above, the match at 4 moves past start 3 to item 1. The closing entry of
        // the starts lies beyond every match, so the walk ends inside the array.
        while (m_starts[size_t(item) + 1] <= at) // matches only move forward
            ++item;
        out.push_back(item);
        // Going on at the next title lists a title once however often it holds the needle.
        return m_starts[size_t(item) + 1];
    };
    qsizetype at = 0;
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
    // Eight places at a time: where both the first and the last letter of the
    // needle are, which is rare enough that the rest is compared one by one.
    const __m128i heads = _mm_set1_epi16(short(head));
    const __m128i tails = _mm_set1_epi16(short(tail));
    // All eight places must be possible starts. Then the second load, which begins length - 1
    // further on, also ends inside the text.
    while (at + 8 <= last + 1) {
        // Unaligned loads are needed, since a jump to the next title can leave the scan at any
        // offset.
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + length - 1));
        // A 16-bit lane that matches sets both of its bytes, hence two mask bits. A candidate
        // three places on shows as bits 6 and 7, and 6 / 2 gives back 3.
        uint mask = uint(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(first, heads), _mm_cmpeq_epi16(ends, tails))));
        qsizetype next = at + 8;
        while (mask) {
            const int bit = qCountTrailingZeroBits(mask); // two bits per place
            const qsizetype place = at + bit / 2;
            if (matchesAt(place)) {
                // The other candidates of this block are dropped: those in the same title are no
                // longer wanted, and those in later titles are met again from the new place.
                next = take(place);
                break;
            }
            mask &= ~(3u << bit);
        }
        at = next;
    }
#endif
    // Takes the last places, too few for a block of eight, or the whole text where the block scan
    // is not compiled in.
    while (at <= last) {
        if (text[at] == head && text[at + length - 1] == tail && matchesAt(at))
            at = take(at);
        else
            ++at;
    }
}

// ---- SearchController ----

SearchController::SearchController(QObject *parent) : SearchController(AppEnvironment::current(), parent) {}

SearchController::SearchController(AppEnvironment env, QObject *parent) : QObject(parent), m_env(std::move(env))
{
    // Each model gets the lock before it has rows, and redraws its icons when the lock opens.
    for (SearchResultModel *m : {&m_channels, &m_movies, &m_series}) {
        m->setLock(&m_lock);
        connect(&m_lock, &ParentalSession::unlockedChanged, m, &SearchResultModel::picturesChanged);
    }
    // The environment's catalogue unless a view or a test sets another.
    QTimer::singleShot(0, this, [this] {
        if (!m_bloc && m_env.bloc)
            setBloc(m_env.bloc);
    });
}

// The members still hold their memory while this body runs and give it up only after it returns.
SearchController::~SearchController()
{
    MemoryRelease::soon(); // the title texts and result rows of a left section
}

ContentBloc *SearchController::bloc() const
{
    return m_bloc;
}

// The old catalogue's connections go first, so it can no longer trigger a rebuild here. The lock
// learns the new catalogue before onCatalogue() lists anything, because the icons are read through
// it. Null is allowed and leaves empty lists.
void SearchController::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    disconnect(m_revisionConnection);
    disconnect(m_statusConnection);
    m_bloc = bloc;
    m_lock.setCatalog(bloc);
    m_lock.readProtected(AppEnvironment::runServices().storage());
    if (bloc) {
        m_revisionConnection =
            connect(bloc, &ContentBloc::catalogRevisionChanged, this, &SearchController::onCatalogue);
        m_statusConnection = connect(bloc, &ContentBloc::loadChanged, this, &SearchController::loadingChanged);
    }
    Q_EMIT blocChanged();
    Q_EMIT loadingChanged();
    onCatalogue();
}

bool SearchController::loading() const
{
    return m_bloc && m_bloc->loadPhase() == ContentBloc::Loading;
}

// The text is kept as typed and lower-cased only for the scan. Spaces count as part of the search.
void SearchController::setSearchText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT searchTextChanged();
    refresh();
}

QStringList SearchController::sortKeys() const
{
    return ContentsController::sortOptionKeys();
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

// The titles and both queries are built from the same state before refresh(), so every position
// found fits the lists the models receive.
void SearchController::onCatalogue()
{
    m_state = m_bloc ? m_bloc->state() : ContentState();
    m_revision = m_state.catalogRevision;
    m_channelTitles.build(m_state.channels);
    m_movieTitles.build(m_state.movies);
    m_seriesTitles.build(m_state.series);
    // Title orders are made on a worker at once, as the browser makes them.
    m_movieQuery.setCatalog(m_state, ContentsType::movie, true);
    m_seriesQuery.setCatalog(m_state, ContentsType::series, true);
    refresh();
    // The storage of the next results, written once now (after the first
    // listing took the previous one), so that a keystroke takes no new memory.
    const auto prepare = [](auto &buffer, qsizetype size) {
        buffer.assign(size_t(size), 0);
        buffer.clear();
    };
    const qsizetype most = std::max(m_state.movies.size(), m_state.series.size());
    prepare(m_spare[0], m_state.channels.size());
    prepare(m_spare[1], m_state.movies.size());
    prepare(m_spare[2], m_state.series.size());
    prepare(m_matches, most);
    m_matched.assign(size_t(most), 0);
}

// Marks the matches, then walks the full order and keeps the marked positions. Matches {0, 2} with
// order {2, 1, 0} give {2, 0}. This avoids sorting on each keystroke, at the cost of one pass over
// the order.
void SearchController::inOrder(const std::vector<int> &matches, const std::vector<int> &order, int count,
                               std::vector<int> &out)
{
    out.clear();
    // With no order at hand the matches stay in list order.
    if (order.empty() || matches.size() == size_t(count)) { // every position: the order itself
        const std::vector<int> &all = order.empty() ? matches : order;
        out.assign(all.begin(), all.end());
        return;
    }
    if (matches.empty())
        return;
    if (m_matched.size() < size_t(count))
        m_matched.resize(size_t(count), 0);
    for (const int position : matches)
        m_matched[size_t(position)] = 1;
    for (const int position : order) {
        if (m_matched[size_t(position)])
            out.push_back(position);
    }
    // Only the marks set above are cleared, which restores the all-zero state the next call relies
    // on without touching the whole array.
    for (const int position : matches)
        m_matched[size_t(position)] = 0;
}

// Provider order is the list's own order, so the scan writes straight to the output. Other options
// need the matches apart first, because inOrder() reads them while it writes the output.
void SearchController::resultsOf(const LowerTitles &titles, ContentQuery &query, const QString &needle,
                                 std::vector<int> &out)
{
    if (m_sort == int(CatalogSort::Provider)) {
        titles.find(needle, out);
        return;
    }
    const std::vector<int> &order = query.order(CatalogSort(m_sort));
    titles.find(needle, m_matches);
    inOrder(m_matches, order, titles.count(), out);
}

// Films and series share the match and mark buffers, so they are worked out one after the other.
// The selection is cleared last, when all three models hold their new rows, because an old index
// could now point at another title.
void SearchController::refresh()
{
    const QString needle = m_text.toLower();
    std::vector<int> &channels = m_spare[0];
    if (m_pageMode)
        channels.clear();
    else
        m_channelTitles.find(needle, channels); // the provider's order
    m_channels.setRows(m_state, channels);
    resultsOf(m_movieTitles, m_movieQuery, needle, m_spare[1]);
    m_movies.setRows(m_state, m_spare[1]);
    resultsOf(m_seriesTitles, m_seriesQuery, needle, m_spare[2]);
    m_series.setRows(m_state, m_spare[2]);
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

// An index outside the row is refused and the selection stays, which is what stops Left and Right
// at the ends of a row. Choosing NoRow clears the selection. A scroll request goes out even when
// the cell was already selected.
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

SearchController::Row SearchController::nextShownRow(Row from, int step)
{
    // Rows top to bottom; the channel row is not shown in page mode, and an
    // empty row is passed over.
    for (int r = int(from) + step; r >= int(ChannelRow) && r <= int(SeriesRow); r += step) {
        const auto row = Row(r);
        if (row == ChannelRow && m_pageMode)
            continue;
        if (model(row)->count() > 0)
            return row;
    }
    return NoRow;
}

// NoRow comes just before the channel row in the enum, so one step down from it starts the search
// at the top.
bool SearchController::enterResults()
{
    const Row first = nextShownRow(NoRow, 1);
    if (first != NoRow)
        select(first, 0, true);
    return first != NoRow;
}

bool SearchController::handleKey(int key)
{
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // With nothing selected, any arrow enters the results and counts as used even if every row is
    // empty. Other keys, Enter included, are passed back.
    if (m_row == NoRow) {
        if (arrow)
            enterResults();
        return arrow;
    }
    switch (key) {
    case Qt::Key_Right: select(m_row, m_index + 1, true); return true;
    case Qt::Key_Left: select(m_row, m_index - 1, true); return true;
    // Moving to another row starts at its first cell. On the lowest row with results the key is
    // used up without effect.
    case Qt::Key_Down:
        if (const Row below = nextShownRow(m_row, 1); below != NoRow)
            select(below, 0, true);
        return true;
    case Qt::Key_Up:
        if (const Row above = nextShownRow(m_row, -1); above != NoRow) {
            select(above, 0, true);
        } else {
            // Above the top row with results there is only the search field, so the selection is
            // cleared before the focus is asked for.
            select(NoRow, -1);
            Q_EMIT searchFieldFocusRequested();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: open(m_row, m_index); return true;
    default: return false;
    }
}

// The id is taken now and carried to the callback, since a row index could mean another item once
// the results change. Whether a PIN is needed is asked before the request, so the channel signal
// can report it. The guarded pointer makes a late answer harmless if the controller is gone.
void SearchController::open(Row row, int index)
{
    SearchResultModel *m = model(row);
    if (!m || index < 0 || index >= m->count())
        return;
    const QString id = m->idAt(index);
    const bool pinGiven = m_lock.needsPin(m->kind(), id, m->titleAt(index), m->categoryIdAt(index));
    QPointer<SearchController> self(this);
    m_lock.requestItem(m->kind(), id, m->titleAt(index), m->categoryIdAt(index), {}, [self, row, id, pinGiven] {
        if (self)
            self->proceed(row, id, pinGiven);
    });
}

// Films and series open at once, while a channel waits for the delay in openChannel().
void SearchController::proceed(Row row, const QString &id, bool pinGiven)
{
    switch (row) {
    case ChannelRow: openChannel(id, pinGiven); break;
    case MovieRow: Q_EMIT movieOpened(id); break;
    case SeriesRow: Q_EMIT seriesOpened(id); break;
    default: break;
    }
}

// The timer is tied to this controller, so leaving the screen within the delay cancels the
// opening.
void SearchController::openChannel(const QString &id, bool pinGiven)
{
    // The live screen places it in its own lists (its category order, its
    // hidden categories, its sort) when it is made.
    QTimer::singleShot(OPEN_CHANNEL_DELAY_MS, this, [this, id, pinGiven] { Q_EMIT channelOpened(id, pinGiven); });
}

// An index of -1 stands for no channel, and both of the catalogue's live selections are set to it.
// Without a catalogue there is nothing to reset.
void SearchController::resetLiveSelection()
{
    if (!m_bloc)
        return;
    m_bloc->selectChannel(true, -1);
    m_bloc->selectChannel(false, -1);
}
