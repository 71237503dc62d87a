/*
 * Turns each request on the catalogue into an event and handles it in a coroutine that publishes
 * new states. A load fetches six lists through the source, has them indexed on a worker thread and
 * swaps them into the state in one step. Marks for watched, liked and progress are written into
 * the shared records themselves, so no list is replaced and a separate signal tells the screens. A
 * generation counter, raised by loads and by clearing, decides whether a load that waited may
 * still publish. The load phase, the saved-catalogue flag and the failed kinds live outside the
 * state and have their own change signal.
 */
#include "content_bloc.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <chrono>
#include <exception>

#include "blocs/content/content_source.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/platform/memory_release.h"
#include "shared/utils/logging.h"
#include "shared/utils/background.h"

using namespace std::chrono_literals;
using Status = Enums::ContentProcessStatus;

namespace {

// Walks the list from the front, skips null records and returns the first one whose id matches, or
// null. The cost grows with the list, as no id table is kept. The pointer returned shares the
// record with the list, so a handler that writes through it changes what the screens read.
template<typename Ptr>
Ptr findById(const QList<Ptr> &list, const QString &id)
{
    for (const Ptr &record : list) {
        if (record && record->id == id)
            return record;
    }
    return nullptr;
}

// The six lists of one load and what is derived from them.
struct LoadedLists {
    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;
    // Built from the three item lists beside it; the two must be published together, or the index
    // would describe other lists.
    std::shared_ptr<const CatalogIndex> index;
};

// Indexes the item lists by category and drops the categories without items
// (the special ones stay): one pass over each list. Runs on a worker thread;
// it only reads the records, which nothing else holds yet.
LoadedLists indexAndFilter(LoadedLists lists)
{
    // The categories are filtered after the indexes are built, because an index tells which
    // categories have items. For example, a movie category that no entry of `lists.movies` refers
    // to is dropped at this point.
    auto index = std::make_shared<CatalogIndex>();
    index->movies = CategoryIndex::build(lists.movies);
    index->series = CategoryIndex::build(lists.series);
    index->channels = CategoryIndex::build(lists.channels);
    lists.movieCategories = CatalogFilter::keepUsed(lists.movieCategories, index->movies);
    lists.seriesCategories = CatalogFilter::keepUsed(lists.seriesCategories, index->series);
    lists.channelCategories = CatalogFilter::keepUsed(lists.channelCategories, index->channels);
    lists.index = std::move(index);
    return lists;
}

// Drops the last references to a replaced catalogue on a worker thread:
// freeing 250,000 records takes longer than a frame.
void releaseOffThread(LoadedLists lists)
{
    // Without items there is little to free, so no worker is started; category lists alone go with
    // the parameter on the calling thread.
    if (lists.movies.isEmpty() && lists.series.isEmpty() && lists.channels.isEmpty())
        return;
    // The lambda is mutable so that it can empty its own copy. That must happen before the memory
    // is handed back, since the records would otherwise still be held by the closure at that
    // moment.
    Background::start([dropped = std::move(lists)]() mutable {
        dropped = LoadedLists();
        MemoryRelease::now();
    });
}

// Qt lists share their data, so this takes references and copies no record. Held across a state
// change, the result keeps the old records alive, so the state change itself does not free them.
LoadedLists listsOf(const ContentState &s)
{
    return LoadedLists{
        s.movieCategories, s.seriesCategories, s.channelCategories, s.movies, s.series, s.channels, s.index};
}

} // namespace

// The three collaborators are kept as references and not owned; they must outlive the bloc.
ContentBloc::ContentBloc(ContentSource &source, PlayerRepository &player, StorageRepository &storage, QObject *parent)
    : Bloc(ContentState{}, parent), m_source(source), m_player(player), m_storage(storage)
{}

ContentBloc::~ContentBloc() = default;

const QStringList &ContentBloc::specialCategoryIds()
{
    // Built at the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const QStringList ids = {CategoryModel::ALL, CategoryModel::RECENT, CategoryModel::CONTINUE_WATCHING,
                                    CategoryModel::FAVORITES};
    return ids;
}

// ---- operations ----

void ContentBloc::loadContents(PlaylistContextPtr context)
{
    dispatch(&ContentBloc::onLoadContents, LoadContents{{}, std::move(context)});
}
void ContentBloc::refreshContents(PlaylistContextPtr context)
{
    // The trailing true marks the load as a background one: onLoadContents then leaves a shown
    // catalogue in place, provided the phase is Ready.
    dispatch(&ContentBloc::onLoadContents, LoadContents{{}, std::move(context), true});
}
void ContentBloc::loadContents(const QString &m3uUrl)
{
    loadContents(PlaylistContext::fromRunTimeValues(m_storage.currentData(), m3uUrl));
}
void ContentBloc::searchTitle(const QString &title)
{
    dispatch(&ContentBloc::onSearchTitle, SearchContentTitle{{}, title});
}
void ContentBloc::clearSearch(bool resetSelection)
{
    dispatch(&ContentBloc::onClearSearch, ClearContentSearch{{}, resetSelection});
}
void ContentBloc::liked(Enums::ContentsType contentType, const QString &id, bool liked)
{
    dispatch(&ContentBloc::onLike, LikedContent{{}, contentType, id, liked});
}
void ContentBloc::watched(Enums::ContentsType contentType, const QString &id)
{
    dispatch(&ContentBloc::onWatch, WatchedContent{{}, contentType, id});
}
void ContentBloc::addToContinueMovies(const QString &id, double progress)
{
    dispatch(&ContentBloc::onAddToContinueMovies, AddToContinueMovies{{}, id, progress});
}
void ContentBloc::removeFromContinueMovies(const QString &id)
{
    dispatch(&ContentBloc::onRemoveFromContinueMovies, RemoveFromContinueMovies{{}, id});
}
void ContentBloc::clearLocalContent(Enums::ContentsType contentType)
{
    dispatch(&ContentBloc::onClearLocalContent, ClearLocalContent{{}, contentType});
}
void ContentBloc::selectChannel(bool isCategory, int index)
{
    dispatch(&ContentBloc::onSelectChannel, SelectChannel{{}, isCategory, index});
}
void ContentBloc::updatePrograms(const QList<ProgramPtr> &programs)
{
    dispatch(&ContentBloc::onUpdatePrograms, UpdatePrograms{{}, programs});
}
void ContentBloc::selectProgram(int index)
{
    dispatch(&ContentBloc::onSelectProgram, SelectProgram{{}, index});
}
void ContentBloc::clear()
{
    dispatch(&ContentBloc::onClear, ClearContents{});
}

ContentPtr ContentBloc::findMovie(const QString &id) const
{
    return findById(state().movies, id);
}
ContentPtr ContentBloc::findSeries(const QString &id) const
{
    return findById(state().series, id);
}
ChannelPtr ContentBloc::findChannel(const QString &id) const
{
    return findById(state().channels, id);
}

QStringList ContentBloc::watchedIds(Enums::ContentsType contentType) const
{
    if (!m_storage.isDataOpen())
        return {};
    QStringList ids = m_storage.getWatchedContents(contentType);
    // A null QString compares equal to an empty one, so this removes both kinds of blank entry and
    // keeps the order of the rest.
    ids.removeAll(QString());
    return ids;
}

// ---- publishing ----

void ContentBloc::stamp(const ContentState &current, ContentState &next) const
{
    // The revision grows by one only when lists were replaced. A search or a selection keeps the
    // number, so views that depend on it need not rebuild.
    if (next.listsReplacedSince(current))
        next.catalogRevision = current.catalogRevision + 1;
}

// Compares the two states property by property, so one publication can raise several signals or
// none. A new property of the state needs its line here, or bindings to it stay on the old value.
// Load phase, saved flag and failed kinds are announced by setLoad instead.
void ContentBloc::announceChanges(const ContentState &before, const ContentState &after)
{
    announce(before.status, after.status, &ContentBloc::statusChanged);
    announce(before.secondSearchTitle, after.secondSearchTitle, &ContentBloc::secondSearchTitleChanged);
    announce(before.selectedChannelCategoryIndex, after.selectedChannelCategoryIndex,
             &ContentBloc::selectedChannelCategoryIndexChanged);
    announce(before.selectedChannelIndex, after.selectedChannelIndex, &ContentBloc::selectedChannelIndexChanged);
    announce(before.selectedProgramIndex, after.selectedProgramIndex, &ContentBloc::selectedProgramIndexChanged);
    announce(before.programs, after.programs, &ContentBloc::programsChanged);
    announce(before.catalogRevision, after.catalogRevision, &ContentBloc::catalogRevisionChanged);
}

// ---- handlers ----

QCoro::Task<> ContentBloc::onLoadContents(LoadContents event)
{
    // The bloc can be destroyed while this coroutine is suspended. The guard then reads null, and
    // no member may be touched after an await before it has been checked.
    QPointer<ContentBloc> self(this);
    // The number taken here belongs to this load. If a second load starts while this one waits,
    // the counter goes from, say, 4 to 5, and this one, still holding 4, stops without publishing
    // or emitting loadFinished.
    const quint64 generation = ++m_loadGeneration;
    // A retry in the background keeps the catalogue shown until the new one
    // is in; any other load empties the screens, which show the loading.
    const bool keep = event.background && m_loadPhase == Ready;
    if (!keep) {
        // Taken before the emptied state is published: this extra reference moves the freeing of
        // the old records to releaseOffThread.
        LoadedLists previous = listsOf(state());
        emitWith([](const ContentState &s) {
            ContentState next = s.withEmptyLists(Status::LOADING);
            next.secondSearchTitle.clear();
            return next;
        });
        releaseOffThread(std::move(previous));
        setLoad(Loading, false, {});
    }

    // A load overtaken by a newer load or a clear stops at its next await:
    // it fetches nothing more, from a provider that may no longer be the one.
    const auto overtaken = [&] { return !self || generation != m_loadGeneration; };
    const PlaylistContextPtr context = event.context;
    LoadedLists lists;
    // `failed` means the load as a whole broke off (no context, or an exception); `failedKinds`
    // collects single kinds. Both meet further down, where a broken load counts as all three kinds
    // failing.
    bool failed = false;
    bool stale = false;
    QList<int> failedKinds;
    try {
        if (!context) {
            failed = true;
        } else if (context->isM3u) {
            // A failed parse gives no lists at all, which reads as six empty ones.
            auto parsing = m_source.parseM3U(context, context->address);
            M3uContents m3u = co_await std::move(parsing);
            // This check follows every fetch, before the source is used again. It tests the guard
            // first, so the generation is not read from a destroyed bloc. Lists fetched so far go
            // to a worker thread to be freed.
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            stale = m3u.stale;
            // An invalid playlist fills in all three kinds, which leads to the failure branch
            // below although no exception was thrown.
            if (!m3u.valid)
                failedKinds = {int(ContentsType::channel), int(ContentsType::movie), int(ContentsType::series)};
            if (m3u.valid) {
                lists.movieCategories = std::move(m3u.movieCategories);
                lists.seriesCategories = std::move(m3u.seriesCategories);
                lists.channelCategories = std::move(m3u.channelCategories);
                lists.movies = std::move(m3u.movies);
                lists.series = std::move(m3u.series);
                lists.channels = std::move(m3u.channels);
            }
        } else {
            // The six fetches run one after the other, each awaited before the next is asked for,
            // so a load that is overtaken has at most one request outstanding.
            auto movieCategories = m_source.getCategories(context, ContentsType::movie);
            lists.movieCategories = co_await std::move(movieCategories);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            auto seriesCategories = m_source.getCategories(context, ContentsType::series);
            lists.seriesCategories = co_await std::move(seriesCategories);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            auto channelCategories = m_source.getCategories(context, ContentsType::channel);
            lists.channelCategories = co_await std::move(channelCategories);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            auto movies = m_source.getContents(context, ContentsType::movie);
            lists.movies = co_await std::move(movies);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            auto series = m_source.getContents(context, ContentsType::series);
            lists.series = co_await std::move(series);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            auto channels = m_source.getChannels(context);
            lists.channels = co_await std::move(channels);
            if (overtaken()) {
                releaseOffThread(std::move(lists));
                co_return;
            }
            // A kind is missing when its categories or its items are.
            for (const ContentsType type : {ContentsType::channel, ContentsType::movie, ContentsType::series}) {
                // The outcomes are read after all fetches are done, two for each kind: true asks
                // about its categories, false about its items. If movie items failed and series
                // categories came from the cache, `failedKinds` holds the movie kind alone and
                // `stale` is true.
                const ListOutcome categories = m_source.outcome(*context, type, true);
                const ListOutcome items = m_source.outcome(*context, type, false);
                if (categories == ListOutcome::Failed || items == ListOutcome::Failed)
                    failedKinds.append(int(type));
                stale = stale || categories == ListOutcome::Stale || items == ListOutcome::Stale;
            }
        }
        if (!failed) {
            // (The future is named: GCC 12 destroys temporaries of a co_await
            // expression twice.)
            QFuture<LoadedLists> indexing =
                Background::run([taken = std::move(lists)]() mutable { return indexAndFilter(std::move(taken)); });
            co_await indexing;
            // The lists were moved into the worker, so `lists` holds nothing usable until the
            // result is moved back here. Only the guard is checked next; the generation is
            // compared after the try block.
            lists = indexing.takeResult();
            if (!self)
                co_return;
        }
    } catch (const std::exception &e) {
        qCWarning(lcBloc) << "catalogue load failed:" << e.what();
        failed = true;
    } catch (...) {
        qCWarning(lcBloc) << "catalogue load failed";
        failed = true;
    }
    if (!self)
        co_return;
    // Reached after exceptions too, so an overtaken load that failed stays silent and cannot put
    // its failure over the newer load's state.
    if (generation != m_loadGeneration) {
        releaseOffThread(std::move(lists)); // overtaken by a newer load or a clear
        co_return;
    }
    if (failed)
        failedKinds = {int(ContentsType::channel), int(ContentsType::movie), int(ContentsType::series)};
    // A context marked offline counts as showing saved lists even when no single list was reported
    // stale.
    const bool showingSaved = stale || (context && context->offline);
    // Only the loss of all three kinds is a failed load. With one or two missing, the lists that
    // came are published and the phase becomes Ready, with the missing kinds named in
    // `failedKinds`.
    if (failedKinds.size() == 3) {
        if (keep) {
            // Nothing came this time: the catalogue shown stays.
            releaseOffThread(std::move(lists));
            // The phase, the saved flag and the failed kinds are left as they were, since they
            // still describe the catalogue on screen; only loadFinished reports the failed
            // attempt.
            Q_EMIT loadFinished(false);
            co_return;
        }
        emitStatus(Status::FAILED);
        setLoad(Failed, showingSaved, failedKinds);
        Q_EMIT catalogueLoadFailed();
        Q_EMIT loadFinished(false);
        co_return;
    }
    // The catalogue this one replaces is freed off the UI thread.
    LoadedLists replaced = keep ? listsOf(state()) : LoadedLists();
    // All six lists and their index change in a single publication, so no observer sees new items
    // beside old categories or an index that belongs to other lists.
    emitStatus(Status::LOADED, [&](ContentState &s) {
        s.movieCategories = std::move(lists.movieCategories);
        s.seriesCategories = std::move(lists.seriesCategories);
        s.channelCategories = std::move(lists.channelCategories);
        s.movies = std::move(lists.movies);
        s.series = std::move(lists.series);
        s.channels = std::move(lists.channels);
        s.index = std::move(lists.index);
    });
    releaseOffThread(std::move(replaced));
    // Set after the lists are published, so whoever reacts to Ready finds the new catalogue in the
    // state.
    setLoad(Ready, showingSaved, failedKinds);
    Q_EMIT catalogueLoaded(int(state().movies.size()), int(state().series.size()), int(state().channels.size()));
    // A catalogue without a single item is asked for again as well: a
    // provider that sends empty lists for a while is not believed for the
    // whole session (the screens show what came, without a message).
    const bool empty = state().movies.isEmpty() && state().series.isEmpty() && state().channels.isEmpty();
    // A load can end Ready and still report false: movies missing, lists taken from the cache and
    // a catalogue without items each suffice.
    Q_EMIT loadFinished(failedKinds.isEmpty() && !showingSaved && !empty);
}

void ContentBloc::setLoad(LoadPhase phase, bool showingSaved, QList<int> failedKinds)
{
    // Equal values raise no signal. A background load that ends Ready with the same flags as
    // before shows only through the new revision and the load signals.
    if (phase == m_loadPhase && showingSaved == m_showingSaved && failedKinds == m_failedKinds)
        return;
    m_loadPhase = phase;
    m_showingSaved = showingSaved;
    m_failedKinds = std::move(failedKinds);
    Q_EMIT loadChanged();
}

QCoro::Task<> ContentBloc::onSearchTitle(SearchContentTitle event)
{
    // Needed because of the pause below: the bloc may be gone when the coroutine resumes. The
    // event is taken by value, so its title lives in the coroutine frame and is still valid then.
    QPointer<ContentBloc> self(this);
    emitStatus(Status::SEARCH);
    co_await QCoro::sleepFor(SEARCH_DELAY);
    if (!self)
        co_return;
    emitStatus(Status::SEARCHED, [&](ContentState &s) { s.secondSearchTitle = event.title; });
}

QCoro::Task<> ContentBloc::onClearSearch(ClearContentSearch event)
{
    QPointer<ContentBloc> self(this);
    emitStatus(Status::SEARCH);
    co_await QCoro::sleepFor(SEARCH_DELAY);
    if (!self)
        co_return;
    // The flag chooses one of two effects: true puts the channel and category selection back to -1
    // and leaves the search text, false empties the text and leaves the selection.
    emitStatus(Status::SEARCHED, [&](ContentState &s) {
        if (event.resetSelection) {
            s.selectedChannelIndex = -1;
            s.selectedChannelCategoryIndex = -1;
        } else {
            s.secondSearchTitle.clear();
        }
    });
}

// The repository stores the watch first, then the loaded record is marked in place, and only then
// is WATCHED published, so listeners to the closing status already read the new mark. As no list
// is replaced, recordMarked is what names the changed record.
QCoro::Task<> ContentBloc::onWatch(WatchedContent event)
{
    emitStatus(Status::WATCH);
    m_player.watched(event.contentType, event.id);
    const ContentState &s = state();
    switch (event.contentType) {
    case ContentsType::movie:
        if (const auto movie = findById(s.movies, event.id))
            movie->watched = true;
        break;
    case ContentsType::series:
        if (const auto series = findById(s.series, event.id))
            series->watched = true;
        break;
    case ContentsType::channel:
        if (const auto channel = findById(s.channels, event.id))
            channel->watched = true;
        break;
    default: break;
    }
    emitStatus(Status::WATCHED);
    Q_EMIT recordMarked(event.contentType, event.id);
    co_return;
}

// Follows the same order as onWatch. A kind without a list here ends after LIKE and the repository
// call, with neither LIKED nor recordMarked.
QCoro::Task<> ContentBloc::onLike(LikedContent event)
{
    emitStatus(Status::LIKE);
    // The favourites list is toggled; the records take the value asked for.
    m_player.liked(event.contentType, event.id);
    const ContentState &s = state();
    switch (event.contentType) {
    case ContentsType::movie:
        if (const auto movie = findById(s.movies, event.id))
            movie->liked = event.liked;
        break;
    case ContentsType::series:
        if (const auto series = findById(s.series, event.id))
            series->liked = event.liked;
        break;
    case ContentsType::channel:
        if (const auto channel = findById(s.channels, event.id))
            channel->liked = event.liked;
        break;
    default: co_return; // no list of this kind: no closing state
    }
    emitStatus(Status::LIKED);
    Q_EMIT recordMarked(event.contentType, event.id);
}

// Stores the resume point and then writes the same value into the loaded movie. The value is
// passed on as given, without a range check. It shares the WATCH and WATCHED statuses with
// onWatch, so a listener cannot tell the two apart by status alone.
QCoro::Task<> ContentBloc::onAddToContinueMovies(AddToContinueMovies event)
{
    emitStatus(Status::WATCH);
    m_player.saveToContinueWatching(ContentsType::movie, event.id, event.progress);
    if (const auto movie = findById(state().movies, event.id))
        movie->progress = event.progress;
    emitStatus(Status::WATCHED);
    Q_EMIT recordMarked(ContentsType::movie, event.id);
    co_return;
}

QCoro::Task<> ContentBloc::onRemoveFromContinueMovies(RemoveFromContinueMovies event)
{
    emitStatus(Status::WATCH);
    m_player.removeFromContinueWatching(event.id);
    // Zero is also what clearing the history writes, so both ways leave the record with the same
    // progress.
    if (const auto movie = findById(state().movies, event.id))
        movie->progress = 0.0;
    emitStatus(Status::WATCHED);
    Q_EMIT recordMarked(ContentsType::movie, event.id);
    co_return;
}

// Clears the stored history of one kind and the matching marks on all its loaded records, which
// keeps the screens in step without a reload. Liked marks are not touched. The records change
// before CLEARED is published, and historyCleared follows once for the whole kind instead of one
// recordMarked for each record.
QCoro::Task<> ContentBloc::onClearLocalContent(ClearLocalContent event)
{
    emitStatus(Status::CLEAR);
    // Without a data box nothing can be cleared: stop without CLEARED.
    if (!m_storage.isDataOpen())
        co_return;
    const ContentState &s = state();
    switch (event.contentType) {
    case ContentsType::movie:
        m_storage.saveStringData(StorageKeys::CONTINUE_WATCH_MOVIES, QString());
        m_storage.saveStringData(StorageKeys::WATCHED_MOVIES, QString());
        for (const ContentPtr &movie : s.movies) {
            movie->watched = false;
            movie->progress = 0.0;
        }
        break;
    case ContentsType::series:
        // The episode resume points stay.
        m_storage.saveStringData(StorageKeys::WATCHED_EPISODS, QString());
        m_storage.saveStringData(StorageKeys::WATCHED_SERIES, QString());
        for (const ContentPtr &series : s.series) {
            series->watched = false;
            series->progress = 0.0;
        }
        break;
    case ContentsType::channel:
        m_storage.saveStringData(StorageKeys::WATCHED_CHANNELS, QString());
        // Channels lose the watched mark only; unlike for movies and series, no progress is reset.
        for (const ChannelPtr &channel : s.channels)
            channel->watched = false;
        break;
    default: break;
    }
    emitStatus(Status::CLEARED);
    Q_EMIT historyCleared(event.contentType);
}

QCoro::Task<> ContentBloc::onSelectChannel(SelectChannel event)
{
    const ContentState &s = state();
    if (event.isCategory) {
        // Choosing the category already selected publishes nothing and keeps the channel. With
        // category 2 and channel 5 selected, choosing category 3 gives 3 and -1, because a channel
        // index counts within its category's list; choosing 3 again changes nothing.
        if (event.index != s.selectedChannelCategoryIndex) {
            emitStatus(Status::SELECTED_CATEGORY, [&](ContentState &n) {
                n.selectedChannelCategoryIndex = event.index;
                n.selectedChannelIndex = -1;
            });
        }
    } else if (event.index != s.selectedChannelIndex) {
        emitStatus(Status::SELECTED_CONTENT, [&](ContentState &n) { n.selectedChannelIndex = event.index; });
    }
    co_return;
}

// The new rows and the reset selection go out in one state, since an index into the old rows would
// point at some other programme in the new ones. The event is a private copy, so its list can be
// moved from.
QCoro::Task<> ContentBloc::onUpdatePrograms(UpdatePrograms event)
{
    emitStatus(Status::UPDATE_PROGRAMS);
    emitStatus(Status::UPDATED_PROGRAMS, [&](ContentState &s) {
        s.programs = std::move(event.programs);
        s.selectedProgramIndex = -1;
    });
    co_return;
}

QCoro::Task<> ContentBloc::onSelectProgram(SelectProgram event)
{
    emitStatus(Status::SELECT_PROGRAM);
    // The index is stored as given and not compared with the number of programmes.
    emitStatus(Status::SELECTED_PROGRAM, [&](ContentState &s) { s.selectedProgramIndex = event.index; });
    co_return;
}

QCoro::Task<> ContentBloc::onClear(ClearContents)
{
    // A load still waiting must not bring back the catalogue being cleared.
    ++m_loadGeneration;
    // Same order as at the start of a load: hold the old lists, publish the empty state, then
    // release them on a worker thread.
    LoadedLists previous = listsOf(state());
    emitWith([](const ContentState &s) { return s.withEmptyLists(Status::INIT); });
    releaseOffThread(std::move(previous));
    // Drops the saved flag and the failed kinds along with the catalogue they described. The phase
    // is no longer Ready, so even a background load that comes next starts from empty lists and
    // shows Loading.
    setLoad(Idle, false, {});
    co_return;
}
