/*
 * Runs a live TV screen on top of the content bloc: category and channel lists, the current
 * channel with its programme guide, and picks that pass the parental lock. start() reads the
 * settings, connects to the bloc and calls rebuild(), which copies the bloc's state and fills
 * first the categories, then the channels of the open one. Rows shift when a list is refilled, so
 * the current channel is kept as a pointer and syncChannelRow() finds its row again and reports it
 * to the bloc. setCurrent() starts loadGuide(), whose answer is dropped when it no longer fits.
 */
#include "channels_controller.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

#include "blocs/content/catalog_index.h"
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/platform/memory_release.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"

ChannelsController::ChannelsController(QObject *parent) : ChannelsController(AppEnvironment::current(), false, parent) {}

ChannelsController::ChannelsController(const AppEnvironment &env, QObject *parent) : ChannelsController(env, true, parent)
{
}

// The models and the lock are wired together before start(), because start() fills those models
// and can reach the lock through a requested channel.
ChannelsController::ChannelsController(const AppEnvironment &env, bool startNow, QObject *parent)
    : QObject(parent), m_env(env), m_categories(new LiveCategoryModel(this)), m_channels(new LiveChannelModel(this)),
      m_guide(new ProgramListModel(this)), m_onAir(new OnAirGuide(env, this))
{
    m_channels->setOnAir(m_onAir);
    connect(&m_lock, &ParentalSession::pendingChanged, this, &ChannelsController::pinPendingChanged);
    m_channels->setLock(&m_lock);
    connect(&m_lock, &ParentalSession::unlockedChanged, m_channels, &LiveChannelModel::picturesChanged);
    // Made in QML it starts once its properties are set (componentComplete).
    if (startNow)
        start();
}

void ChannelsController::componentComplete()
{
    if (!m_started)
        start();
}

// Before the start the id is only stored, and the first rebuild() opens it. openRequested() clears
// m_request once the channel is found, so the same id can be requested again later.
void ChannelsController::setRequestedChannel(const QString &id)
{
    if (id == m_request)
        return;
    m_request = id;
    Q_EMIT requestedChannelChanged();
    if (m_started && !m_request.isEmpty())
        openRequested();
}

ChannelsController::~ChannelsController()
{
    // A section left: what its lists and models held goes back to the system.
    MemoryRelease::soon();
}

void ChannelsController::start()
{
    // Set even when the environment turns out invalid, so componentComplete() does not try a
    // second time.
    m_started = true;
    if (!m_env.isValid())
        return;
    readSettings();
    ContentBloc *bloc = m_env.bloc;
    // A new catalogue counts as a first load again, so rebuild() picks a channel from it. The
    // on-air guide is emptied before the new rows are built.
    connect(bloc, &ContentBloc::catalogRevisionChanged, this, [this] {
        m_firstLoad = true;
        m_onAir->clear();
        rebuild();
    });
    connect(bloc, &ContentBloc::loadChanged, this, &ChannelsController::loadingChanged);
    // rebuild() stores the search text it applied, so a signal for a text already shown costs no
    // second rebuild.
    connect(bloc, &ContentBloc::secondSearchTitleChanged, this, [this] {
        if (m_env.bloc->secondSearchTitle() != m_searchText)
            rebuild();
    });
    connect(bloc, &ContentBloc::recordMarked, this, &ChannelsController::onRecordMarked);
    // The empty id stands for every channel at once; onRecordMarked() tests for it.
    connect(bloc, &ContentBloc::historyCleared, this, [this](Enums::ContentsType kind) {
        if (kind == ContentsType::channel)
            onRecordMarked(kind, QString());
    });
    // The selection the holder remembers. Later the screen owns it and tells the holder.
    m_categoryIndex = bloc->selectedChannelCategoryIndex();
    m_channelIndex = bloc->selectedChannelIndex();
    rebuild();
}

void ChannelsController::readSettings()
{
    StorageRepository &storage = *m_env.storage;
    const QString autoPlay = storage.getCoreData(StorageKeys::CHANNEL_AUTO_PLAY);
    // A setting not stored yet counts as on. The value lives in AppGlobals, where selectChannel()
    // can turn it on without storing it, so the stored choice returns with the next
    // readSettings().
    AppGlobals::instance().channelAutoPlay = autoPlay.isEmpty() || autoPlay == u"1";
    const QString sort = storage.getCoreData(StorageKeys::SORT_CHANNEL_TYPE);
    m_sortMode = sort.isEmpty() ? QStringLiteral("default") : sort;
    m_showArchiveIcon = ArchiveIconSetting::shown();
    m_hiddenIds = storage.getLockedCategories(ContentsType::channel);
    m_lock.setProtectedIds(ContentsType::channel, m_hiddenIds);
    m_lock.setCatalog(m_env.bloc);
    Q_EMIT settingsChanged();
    Q_EMIT autoPlayChanged();
}

bool ChannelsController::loading() const
{
    return m_env.bloc && m_env.bloc->loadPhase() == ContentBloc::Loading;
}

bool ChannelsController::failed() const
{
    return m_env.bloc && m_env.bloc->kindFailed(ContentsType::channel);
}

bool ChannelsController::autoPlay() const
{
    return AppGlobals::instance().channelAutoPlay;
}

void ChannelsController::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

QVariantMap ChannelsController::channel() const
{
    if (!m_current)
        return {};
    const ChannelModel &c = *m_current;
    return {{QStringLiteral("id"), c.id},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("icon"), c.icon},
            {QStringLiteral("categoryId"), c.categoryId},
            {QStringLiteral("containerExtension"), c.containerExtension},
            {QStringLiteral("m3uUrl"), c.m3uUrl},
            {QStringLiteral("tvArchived"), c.tvArchived},
            {QStringLiteral("radio"), c.radio},
            {QStringLiteral("liked"), c.liked}};
}

// ---------------------------------------------------------------- lists

void ChannelsController::indexCatalogue()
{
    // Positions stay valid as long as the revision does, so the map is rebuilt only for a new
    // catalogue and not at each search or sort.
    if (m_indexedRevision == m_source.catalogRevision)
        return;
    m_indexedRevision = m_source.catalogRevision;
    m_categoryPosition.clear();
    const QList<CategoryPtr> &categories = m_source.channelCategories;
    for (qsizetype i = 0; i < categories.size(); ++i)
        m_categoryPosition.insert(categories[i]->id, int(i));
}

CatalogRequest ChannelsController::request(bool withWatched) const
{
    CatalogRequest r;
    r.search = m_searchText;
    // Without SkipEmptyParts an empty stored order would become a list holding one empty id.
    // "5,,9" gives 5 and 9.
    r.storedOrder = m_env.storage->getStringData(StorageKeys::CATEGORY_ORDER_CHANNEL).split(u',', Qt::SkipEmptyParts);
    r.hiddenIds = m_hiddenIds;
    // Text other than the two known modes, "default" included, keeps the provider's order.
    r.sort = m_sortMode == u"a-z"   ? CatalogSort::TitleAscending
             : m_sortMode == u"z-a" ? CatalogSort::TitleDescending
                                    : CatalogSort::Provider;
    if (withWatched)
        r.watchedIds = m_env.bloc->watchedIds(ContentsType::channel);
    return r;
}

void ChannelsController::rebuild()
{
    if (!m_env.bloc)
        return;
    const QString previousSearch = m_searchText;
    // Taken before the rows are replaced: m_categoryIndex only has a meaning in the old list, and
    // only the id can be found again in the new one.
    const QString previousCategory = m_categories->idAt(m_categoryIndex);
    m_source = m_env.bloc->state();
    m_searchText = m_source.secondSearchTitle;
    m_query.setCatalog(m_source, ContentsType::channel, m_sortMode != u"default");
    indexCatalogue();
    rebuildCategories();
    // A new search keeps the chosen category when it is still listed.
    if (previousSearch != m_searchText) {
        m_categoryIndex = m_categories->indexOfId(previousCategory);
        Q_EMIT searchTextChanged();
    }
    fillChannels();
    // A requested channel goes before the default pick. While its PIN is still to be asked
    // openRequested() returns false, so a first load goes on to select an ordinary row meanwhile.
    if (!m_request.isEmpty() && openRequested())
        m_firstLoad = false;
    if (m_firstLoad && m_channels->count() > 0) {
        m_firstLoad = false;
        const int row = m_channelIndex >= 0 && m_channelIndex < m_channels->count() ? m_channelIndex : 0;
        setCurrent(m_channels->at(row));
        syncChannelRow();
    }
}

// Besides the rows this keeps m_order, the id list that moveCategory() rearranges and stores. The
// watched ids are left out of the request here; fillChannels() adds them when it lists the recent
// category.
void ChannelsController::rebuildCategories()
{
    CategoryRows rows = m_query.categories(request(false));
    m_order = std::move(rows.order);
    m_categories->reset(std::move(rows.rows), std::move(rows.counts));
}

// Refreshes just the counts of the all, recent and favourites rows after a mark, without
// rebuilding the category list.
void ChannelsController::specialCounts()
{
    if (!m_searchText.isEmpty())
        return; // the special rows are not listed during a search
    const MarkCounts marks = m_query.markCounts();
    for (const QString &id : {CategoryModel::ALL, CategoryModel::RECENT, CategoryModel::FAVORITES})
        m_categories->setCount(m_categories->indexOfId(id), marks.of(id));
}

void ChannelsController::fillChannels()
{
    m_categoryIndex = ChannelQuery::chooseRow(m_categoryIndex, m_categories->count(), !m_searchText.isEmpty());
    const CategoryPtr category = m_categories->at(m_categoryIndex);
    // The rows are positions in m_source.channels, not channels, so both must come from the same
    // state. With no category or no channels they stay empty and the list is cleared.
    std::vector<int> rows;
    if (category && !m_source.channels.isEmpty())
        rows = m_query.itemsOf(*category, request(category->id == CategoryModel::RECENT));
    m_channels->reset(m_source.channels, std::move(rows));
    syncChannelRow();
}

void ChannelsController::syncChannelRow()
{
    // The row of the current channel, found by its place in the holder's
    // list; -1 when not listed.
    int row = -1;
    const int position = currentPosition();
    if (position >= 0) {
        const std::vector<int> &positions = m_channels->positions();
        // Saves a linear search in the full list: position 7 at row 7 is the channel itself,
        // whatever the order. In a category holding positions 3, 7 and 12, index 7 is out of range
        // and the search below finds row 1.
        if (size_t(position) < positions.size() && positions[size_t(position)] == position) {
            row = position; // every channel in the holder's order ("all")
        } else {
            const auto it = std::find(positions.begin(), positions.end(), position);
            row = it == positions.end() ? -1 : int(it - positions.begin());
        }
    }
    m_channelIndex = row;
    Q_EMIT selectionChanged();
    // Queued after any category event, so the holder ends with this row
    // (an unchanged index publishes nothing).
    if (m_env.bloc)
        m_env.bloc->selectChannel(false, row);
}

// ---------------------------------------------------------------- marks

void ChannelsController::onRecordMarked(Enums::ContentsType kind, const QString &id)
{
    if (kind != ContentsType::channel)
        return;
    m_source = m_env.bloc->state(); // the same records, maybe newer list objects
    m_query.setCatalog(m_source, ContentsType::channel);
    specialCounts();
    const QString category = m_categories->idAt(m_categoryIndex);
    if (category == CategoryModel::FAVORITES || category == CategoryModel::RECENT)
        fillChannels(); // the list itself changed; the selected row follows the current channel
    else if (!id.isEmpty())
        m_channels->marksChanged(id);
    // Sent although the channel is the same one, because channel() copies the record into a map
    // and its liked value may be out of date.
    if (m_current && (id.isEmpty() || m_current->id == id))
        Q_EMIT currentChannelChanged();
}

// ---------------------------------------------------------------- actions

void ChannelsController::search(const QString &text)
{
    if (m_env.bloc)
        m_env.bloc->searchTitle(text);
}

void ChannelsController::chooseCategory(int row)
{
    const CategoryPtr category = m_categories->at(row);
    if (!category)
        return;
    // The callback may run after a PIN was typed, when this screen can be gone or its rows moved.
    // It therefore holds a guarded pointer and the category itself, and looks the row up again.
    QPointer<ChannelsController> self(this);
    m_lock.run(m_lock.categoryNeedsPin(ContentsType::channel, *category), [self, category] {
        if (!self)
            return;
        const int at = self->m_categories->indexOfId(category->id);
        if (at < 0)
            return; // the list changed while the PIN was asked
        self->m_lock.unlockCategory(ContentsType::channel, category->id);
        // Choosing the category already open skips the refill and only repeats the signal.
        if (at != self->m_categoryIndex) {
            self->m_categoryIndex = at;
            // The bloc hears of the category first, since fillChannels() ends in syncChannelRow(),
            // which reports the channel row within that category.
            self->m_env.bloc->selectChannel(true, at);
            self->fillChannels();
        }
        Q_EMIT self->categoryChosen(at);
    });
}

// Null when the channel's category is not in the catalogue. The pointer belongs to m_source, so
// callers must not keep it beyond the next change of that state.
const CategoryModel *ChannelsController::categoryOf(const ChannelModel &channel) const
{
    const int p = m_categoryPosition.value(channel.categoryId, -1);
    return p >= 0 ? m_source.channelCategories[p].get() : nullptr;
}

bool ChannelsController::channelNeedsPin(const ChannelModel &channel) const
{
    return m_lock.needsPin(ContentsType::channel, channel.id, channel.title, channel.categoryId,
                           m_categories->idAt(m_categoryIndex));
}

void ChannelsController::chooseChannel(int row)
{
    const ChannelPtr channel = m_channels->at(row);
    if (!channel)
        return;
    QPointer<ChannelsController> self(this);
    m_lock.run(channelNeedsPin(*channel), [self, channel] {
        if (!self)
            return;
        self->m_lock.admit(ContentsType::channel, channel->id, channel->title, channel->categoryId);
        self->selectChannel(channel);
    });
}

// The first choice of a channel makes it current; choosing it again opens the full window, and
// only then does this method record it as watched.
void ChannelsController::selectChannel(const ChannelPtr &channel)
{
    AppGlobals::instance().channelAutoPlay = true;
    Q_EMIT autoPlayChanged();
    if (channel == m_current) {
        Q_EMIT sameChannelChosen();
        if (!m_fullWindow) {
            m_fullWindow = true;
            Q_EMIT fullWindowChanged();
            recordWatched(*channel);
        }
    } else {
        setCurrent(channel);
    }
    syncChannelRow();
    if (m_channelIndex >= 0)
        Q_EMIT channelChosen(m_channelIndex);
}

// Stops at both ends instead of wrapping. With no row selected (-1) next goes to row 0 and
// previous does nothing; in an empty list -1 >= 0 - 1 holds, so next returns as well.
void ChannelsController::skip(bool next)
{
    const int count = m_channels->count();
    int row = m_channelIndex;
    if (next) {
        if (row >= count - 1)
            return;
        ++row;
    } else {
        if (row <= 0)
            return;
        row = std::min(row - 1, count - 1);
    }
    playRow(row);
}

void ChannelsController::playNumber(int number)
{
    // Numbers count from 1 within the list as now shown: 5 plays row 4. Zero, numbers past the end
    // and the current channel are ignored.
    const int row = number - 1;
    if (row < 0 || row >= m_channels->count() || row == m_channelIndex)
        return;
    playRow(row);
}

void ChannelsController::playRow(int row)
{
    const ChannelPtr channel = m_channels->at(row);
    if (!channel)
        return;
    QPointer<ChannelsController> self(this);
    m_lock.run(channelNeedsPin(*channel), [self, channel] {
        // The list may have changed while the PIN was asked; a channel no longer in it is not
        // played.
        if (!self || self->m_channels->indexOfId(channel->id) < 0)
            return;
        self->m_lock.admit(ContentsType::channel, channel->id, channel->title, channel->categoryId);
        // Made current first, because syncChannelRow() works out the row from m_current.
        self->setCurrent(channel);
        self->syncChannelRow();
        self->recordWatched(*channel);
    });
}

// Opens the full window only while auto-play is on and a channel is current; the channel is
// recorded as watched at that moment.
void ChannelsController::previewClicked()
{
    if (!m_current || m_fullWindow || !autoPlay())
        return;
    m_fullWindow = true;
    Q_EMIT fullWindowChanged();
    recordWatched(*m_current);
}

void ChannelsController::exitFullWindow()
{
    if (!m_fullWindow)
        return;
    m_fullWindow = false;
    Q_EMIT fullWindowChanged();
    // Uses the programmes already stored with the channel, so leaving the full window needs no new
    // request to the provider.
    showGuideFromRecord();
    Q_EMIT fullWindowLeft(m_categoryIndex, m_channelIndex);
}

void ChannelsController::recordWatched(const ChannelModel &channel)
{
    const int own = m_categories->indexOfId(channel.categoryId);
    if (own < 0)
        return; // hidden or left out by the search: not recorded
    if (m_lock.keptOutOfHistory(ContentsType::channel, channel.title, channel.categoryId,
                                m_categories->idAt(m_categoryIndex)))
        return;
    m_env.bloc->watched(ContentsType::channel, channel.id);
}

void ChannelsController::toggleFavorite()
{
    // Only asks the bloc for the opposite mark; the lists and counts follow in onRecordMarked().
    if (m_current)
        m_env.bloc->liked(ContentsType::channel, m_current->id, !m_current->liked);
}

bool ChannelsController::canDrag(int row) const
{
    const CategoryPtr c = m_categories->at(row);
    return c && row >= SPECIAL_ROWS && !CatalogFilter::isSpecialCategory(c->id);
}

void ChannelsController::moveCategory(int fromRow, int toRow)
{
    if (fromRow == toRow || !canDrag(fromRow) || !canDrag(toRow))
        return;
    // The rows also contain the special categories, so a row is no index into m_order; both ends
    // are translated through their ids.
    const QString moved = m_categories->idAt(fromRow);
    const QString target = m_categories->idAt(toRow);
    const qsizetype from = m_order.indexOf(moved);
    const qsizetype to = m_order.indexOf(target);
    if (from < 0 || to < 0)
        return;
    // With A, B, C, D, dragging A onto C is move(0, 2) and gives B, C, A, D.
    m_order.move(from, to);
    // Must be stored before rebuildCategories(), because request() reads the order back from the
    // storage.
    m_env.storage->saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, m_order.join(u','));
    const QString selected = m_categories->idAt(m_categoryIndex);
    rebuildCategories();
    m_categoryIndex = m_categories->indexOfId(selected);
    m_env.bloc->selectChannel(true, m_categoryIndex);
    fillChannels();
    chooseCategory(toRow);
}

// True when the channel was found and needed no PIN; false when it is not found or its PIN is
// being asked.
bool ChannelsController::openRequested()
{
    const ChannelPtr channel = m_env.bloc ? m_env.bloc->findChannel(m_request) : nullptr;
    if (!channel) {
        // While the catalogue loads the request is kept, so a later rebuild() can try again; after
        // that an unknown id is given up.
        if (!loading())
            m_request.clear();
        return false;
    }
    const bool pinGiven = m_requestPinGiven;
    // Cleared before the lock runs, so a rebuild() during the PIN question does not open the same
    // request a second time.
    m_request.clear();
    // Its own category as listed here; a protected (so hidden) or unknown
    // category shows it in "all".
    const auto rowFor = [this](const ChannelModel &c) {
        int row = m_categories->indexOfId(c.categoryId);
        if (row < 0)
            row = m_categories->indexOfId(CategoryModel::ALL);
        return row >= 0 ? row : m_categoryIndex;
    };
    const bool ask = !pinGiven
                     && m_lock.needsPin(ContentsType::channel, channel->id, channel->title, channel->categoryId,
                                        m_categories->idAt(rowFor(*channel)));
    QPointer<ChannelsController> self(this);
    m_lock.run(ask, [self, channel, rowFor] {
        if (!self)
            return;
        self->m_lock.admit(ContentsType::channel, channel->id, channel->title, channel->categoryId);
        // Worked out again rather than taken from the PIN check above, since the categories may
        // have changed in between.
        const int row = rowFor(*channel);
        self->m_categoryIndex = row;
        self->m_env.bloc->selectChannel(true, row);
        self->fillChannels();
        // Setting the same channel again would empty its guide and load it anew.
        if (channel != self->m_current)
            self->setCurrent(channel);
        self->syncChannelRow();
        Q_EMIT self->categoryChosen(self->m_categoryIndex);
        if (self->m_channelIndex >= 0)
            Q_EMIT self->channelChosen(self->m_channelIndex);
    });
    return !ask;
}

void ChannelsController::openGuide()
{
    if (m_current)
        Q_EMIT guideRequested(m_current->id);
}

// ---------------------------------------------------------------- the guide

int ChannelsController::currentPosition()
{
    if (!m_current)
        return -1;
    const QList<ChannelPtr> &channels = m_source.channels;
    // The cached position is trusted only if the same channel object still sits there; after a
    // list change it is searched again, giving -1 when it is gone.
    if (m_currentPosition < 0 || m_currentPosition >= channels.size() || channels[m_currentPosition] != m_current)
        m_currentPosition = int(channels.indexOf(m_current));
    return m_currentPosition;
}

void ChannelsController::setCurrent(ChannelPtr channel)
{
    m_current = std::move(channel);
    // The cached position and the guide belong to the previous channel, so both are reset before
    // the signal lets receivers read them.
    m_currentPosition = -1;
    m_guide->clear();
    Q_EMIT currentChannelChanged();
    if (m_current)
        loadGuide(m_current);
}

// Shows the stored programmes from the one on air onwards. When none matches the present time, the
// guide list stays as it was.
void ChannelsController::showGuideFromRecord()
{
    if (!m_current)
        return;
    const QList<ProgramPtr> programs = m_current->programs();
    if (programs.isEmpty())
        return;
    const qint64 now = Clock::nowSecs();
    for (qsizetype i = 0; i < programs.size(); ++i) {
        const qint64 start = ProgramListModel::seconds(programs[i]->startTimestamp);
        const qint64 stop = ProgramListModel::seconds(programs[i]->stopTimestamp);
        if (start < now && now < stop) {
            m_current->setCurrentProgram(programs[i]);
            m_guide->reset(programs.mid(i, GUIDE_SHOWN), m_env.util->getTimeFormat());
            return;
        }
    }
}

QCoro::Task<> ChannelsController::loadGuide(ChannelPtr channel)
{
    // Numbers tell apart requests for the same channel: after A, B, A the first answer also
    // belongs to the current channel, but its number 1 is no longer the latest, 3.
    const quint64 request = ++m_guideRequest;
    if (m_guideLoaded) {
        m_guideLoaded = false;
        Q_EMIT guideLoadedChanged();
    }
    // The coroutine can resume after the controller is destroyed, so members are read after the
    // wait only once self has been checked.
    QPointer<ChannelsController> self(this);
    const PlaylistContextPtr context = m_env.context();
    auto fetching = m_env.content->getPrograms(context, channel->id);
    GuideResult result = co_await std::move(fetching);
    // An answer for a channel that is no longer current, or for another
    // playlist, is dropped.
    if (!self || request != m_guideRequest || m_current != channel || !m_env.isCurrent(context))
        co_return;
    QList<ProgramPtr> kept;
    if (result.found && result.currentProgram) {
        // If the running programme is not in the list, the first entries are shown instead, but
        // they are not stored with the channel.
        const qsizetype at = result.programs.indexOf(result.currentProgram);
        if (at >= 0) {
            kept = result.programs.mid(at, GUIDE_KEPT);
            channel->setPrograms(kept);
            channel->setCurrentProgram(result.currentProgram);
        } else {
            kept = result.programs.mid(0, GUIDE_KEPT);
        }
    }
    // An answer without programmes still empties the list and sets the loaded flag, so the view
    // can tell "nothing found" from "still loading".
    m_guide->reset(kept.mid(0, GUIDE_SHOWN), m_env.util->getTimeFormat());
    m_guideLoaded = true;
    Q_EMIT guideLoadedChanged();
}
