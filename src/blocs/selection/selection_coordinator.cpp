#include "selection_coordinator.h"

#include <QJsonObject>
#include <QCoroTimer>

#include "blocs/content/content_load_sink.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/logging.h"

SelectionCoordinator::SelectionCoordinator(StorageRepository &storage, PlaylistRepository &playlists,
                                           PlayListBloc &playlistHolder, UserBloc &user, ContentLoadSink &contents,
                                           QObject *parent)
    : QObject(parent), m_storage(storage), m_repository(playlists), m_playlistHolder(&playlistHolder), m_user(&user),
      m_contents(contents)
{
    m_providerRetry.setSingleShot(true);
    connect(&m_providerRetry, &QTimer::timeout, this, &SelectionCoordinator::retryProvider);
    m_portalBackground.setSingleShot(true);
    connect(&m_portalBackground, &QTimer::timeout, this, [this] { askPortalInBackground(); });
}

SelectionCoordinator::~SelectionCoordinator() = default;

bool SelectionCoordinator::isCurrent(const PlaylistContextPtr &context) const
{
    // select() raises m_generation as it starts, while m_current changes only in publish(). With
    // context 4 current and selection 5 under way, context 4 already fails this test.
    return context && m_current && context->generation == m_current->generation && context->generation == m_generation;
}

PlayListPtr SelectionCoordinator::currentPlaylist() const
{
    // The holder can be ahead of m_current, since it learns the id before the provider sign-in.
    // The context's id serves only when the holder is gone.
    const QString id = m_playlistHolder ? m_playlistHolder->selectedPlaylistId() : playlistId();
    for (const PlayListPtr &p : m_playlists) {
        if (p->id == id)
            return p;
    }
    return nullptr;
}

// ---- portal ----

QCoro::Task<> SelectionCoordinator::loadPortal()
{
    QPointer<SelectionCoordinator> self(this);
    m_portalBackground.stop();
    const quint64 attempt = ++m_portalAttempt;
    setPortalState(Connecting);
    Q_EMIT portalSignInStarted();
    std::optional<std::chrono::milliseconds> limit;
    if (!m_repository.hasStoredPlaylists())
        limit = PORTAL_FIRST_TRY_TIMEOUT * (1 << m_portalRetryCount);
    auto signingIn = m_repository.authenticate(limit);
    // With a stored copy a portal that does not answer soon does not hold
    // the start: the copy is used, and the answer, when it comes, updates it.
    if (m_repository.hasStoredPlaylists()) {
        QTimer::singleShot(m_storedCopyDelay, this, [this, attempt] {
            if (attempt != m_portalAttempt || m_storedCopyAttempt == attempt || m_settledAttempt == attempt)
                return;
            qCDebug(lcPortal) << "the portal does not answer yet: using the stored copy";
            useStoredCopy(attempt);
        });
    }
    const std::optional<QJsonObject> answer = co_await std::move(signingIn);
    if (!self || attempt != m_portalAttempt)
        co_return;
    m_settledAttempt = attempt;
    const bool onStoredCopy = m_storedCopyAttempt == attempt;
    if (!answer) {
        if (onStoredCopy) {
            schedulePortalRetry();
            co_return;
        }
        auto offline = loadLocalContents(attempt);
        co_await std::move(offline);
        co_return;
    }
    m_portalRetryCount = 0;
    m_portalRetries = 0;
    std::optional<QList<PlayListPtr>> playlists = m_repository.readPlaylists(false, *answer);
    if (!playlists)
        co_return;
    if (onStoredCopy) {
        // A late answer: its list replaces the copy's; the selection stays.
        publishPlaylists(*playlists);
        co_return;
    }
    setPortalState(PortalIdle);
    auto selecting = publishAndSelect(std::move(*playlists));
    co_await std::move(selecting);
}

QCoro::Task<> SelectionCoordinator::useStoredCopy(quint64 attempt)
{
    m_storedCopyAttempt = attempt;
    setPortalState(StoredCopy);
    m_repository.restoreIdentity();
    std::optional<QList<PlayListPtr>> playlists = m_repository.readPlaylists(true);
    if (!playlists)
        co_return;
    auto selecting = publishAndSelect(std::move(*playlists));
    co_await std::move(selecting);
}

// Offline start: the stored copy and identity when there is a copy (the
// portal is asked again in the background); otherwise the portal again after
// 1 s, then 2 s, and after PORTAL_ATTEMPTS attempts in a row noConnection().
QCoro::Task<> SelectionCoordinator::loadLocalContents(quint64 attempt)
{
    QPointer<SelectionCoordinator> self(this);
    if (m_repository.hasStoredPlaylists()) {
        qCDebug(lcPortal) << "using the stored copy of the playlists";
        schedulePortalRetry();
        auto using_ = useStoredCopy(attempt);
        co_await std::move(using_);
        co_return;
    }
    if (m_portalRetryCount >= PORTAL_ATTEMPTS - 1) {
        m_portalRetryCount = 0;
        m_retryOffered = true;
        setPortalState(PortalIdle);
        Q_EMIT noConnection();
        co_return;
    }
    const std::chrono::milliseconds gap = m_portalRetryGap * (1 << m_portalRetryCount);
    ++m_portalRetryCount;
    setPortalState(Waiting);
    auto waiting = QCoro::sleepFor(gap);
    co_await std::move(waiting);
    if (!self || attempt != m_portalAttempt)
        co_return;
    auto again = loadPortal();
    co_await std::move(again);
}

void SelectionCoordinator::schedulePortalRetry()
{
    const int doublings = std::min(m_portalRetries, 8);
    const auto delay = std::min<std::chrono::milliseconds>(m_providerRetryFirst * (1 << doublings), PROVIDER_RETRY_MAX);
    ++m_portalRetries;
    m_portalBackground.start(delay);
}

// The portal asked again while the stored copy is in use: an answer updates
// the identity and the copy, and publishes the playlists.
QCoro::Task<> SelectionCoordinator::askPortalInBackground()
{
    QPointer<SelectionCoordinator> self(this);
    const quint64 attempt = m_portalAttempt;
    auto signingIn = m_repository.authenticate();
    const std::optional<QJsonObject> answer = co_await std::move(signingIn);
    if (!self || attempt != m_portalAttempt)
        co_return;
    if (!answer) {
        schedulePortalRetry();
        co_return;
    }
    m_portalRetries = 0;
    if (std::optional<QList<PlayListPtr>> playlists = m_repository.readPlaylists(false, *answer))
        publishPlaylists(*playlists);
}

void SelectionCoordinator::setPortalState(PortalState state)
{
    if (state == m_portalState)
        return;
    m_portalState = state;
    Q_EMIT portalStateChanged();
}

void SelectionCoordinator::retryConnection()
{
    // One retry per announcement: the dialog has closed.
    if (!std::exchange(m_retryOffered, false))
        return;
    loadPortal();
}

QCoro::Task<> SelectionCoordinator::publishAndSelect(QList<PlayListPtr> playlists)
{
    QPointer<SelectionCoordinator> self(this);
    publishPlaylists(playlists);
    // The holder has only queued the new list, so the pause gives the event loop time to apply it
    // before a selection is queued.
    auto waiting = QCoro::sleepFor(PUBLISH_DELAY);
    co_await std::move(waiting);
    if (!self)
        co_return;
    auto selecting = select(QString(), true);
    co_await std::move(selecting);
}

void SelectionCoordinator::publishPlaylists(const QList<PlayListPtr> &playlists)
{
    m_playlists = playlists;
    if (m_playlistHolder)
        m_playlistHolder->updatePlayLists(playlists);
}

// ---- selection ----

void SelectionCoordinator::selectPlaylist(const QString &id)
{
    // A QCoro task starts at once and continues after its handle is dropped, so the selection has
    // its number by the time this returns.
    select(id, false);
}

QCoro::Task<> SelectionCoordinator::select(QString id, bool navigate)
{
    QPointer<SelectionCoordinator> self(this);
    const quint64 generation = ++m_generation;
    // A selection that was to show the home screen and is overtaken hands
    // that duty to the one that overtook it.
    navigate = navigate || m_navigatePending;
    m_navigatePending = navigate;
    const auto overtaken = [&] { return !self || generation != m_generation; };

    const QList<PlayListPtr> playlists = m_playlists;
    if (playlists.isEmpty())
        co_return;
    QString wanted = id;
    if (wanted.isEmpty()) {
        const QString recent = m_storage.getCoreData(StorageKeys::RECENT_PLAYLIST_ID);
        wanted = recent.isEmpty() ? playlists.first()->id : recent;
    }
    PlayListPtr chosen = playlists.first();
    for (const PlayListPtr &p : playlists) {
        if (p->id == wanted) {
            chosen = p;
            break;
        }
    }
    m_storage.saveCoreData(StorageKeys::RECENT_PLAYLIST_ID, chosen->id);

    auto opening = m_storage.openDataBox(chosen->id);
    const PlaylistData data = co_await std::move(opening);
    if (overtaken() || !data.isOpen())
        co_return;
    // From here on the selected playlist's box is the one that the history
    // and settings of the screens read and write.
    m_storage.setCurrentData(data);
    if (m_playlistHolder)
        m_playlistHolder->selectPlayList(chosen->id);

    auto context = std::make_shared<PlaylistContext>();
    context->generation = generation;
    context->playlistId = chosen->id;
    context->address = chosen->url;
    context->data = data;
    const QString userAgent = data.text(StorageKeys::USER_AGENT);
    context->userAgent = userAgent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : userAgent;

    context->refresh = std::exchange(m_refreshNext, false);
    // An address that cannot be analysed names no account of its own: it is
    // read as an M3U playlist, and nothing of another playlist is used.
    SignInResult signedIn;
    if (const std::optional<ProviderAccount> account = PlaylistRepository::analyseAddress(chosen->url)) {
        context->account = *account;
        context->providerApiUrl = PlaylistRepository::providerApiUrl(*account);
        // With a saved catalogue the start waits a few seconds for the
        // provider, not its whole time-out: the catalogue is shown, and the
        // provider asked again in the background with the full time-out.
        std::optional<std::chrono::milliseconds> limit;
        if (holdsCatalogue(data))
            limit = m_savedCatalogueWait;
        auto signingIn = m_repository.signIn(context->providerApiUrl, limit);
        signedIn = co_await std::move(signingIn);
        if (overtaken())
            co_return;
    }
    // A provider that cannot be reached now keeps its playlist what it was:
    // the catalogue the data box holds is shown as it is (an M3U playlist's
    // saved copy when that is all it holds), and the provider is asked again.
    context->offline = signedIn.unreachable();
    context->isM3u = !signedIn.accepted() && (!context->offline || holdsOnlyM3u(data));
    context->serverTimeOffset = signedIn.accepted() ? signedIn.answer.serverTimeOffset : 0;
    qCDebug(lcProvider).noquote() << "playlist" << chosen->id << "selected, catalogue through"
                                  << (context->isM3u ? "its M3U address" : "the player API")
                                  << (context->offline ? "(provider unreachable: the saved catalogue)" : "");
    m_providerRetries = 0;
    m_providerRetry.stop();
    publish(context, signedIn.accepted() ? signedIn.answer.expireAt : std::nullopt);

    if (!navigate)
        co_return;
    auto waiting = QCoro::sleepFor(m_navigateDelay);
    co_await std::move(waiting);
    if (overtaken())
        co_return;
    m_navigatePending = false;
    Q_EMIT navigateHome();
}

void SelectionCoordinator::publish(const PlaylistContextPtr &context, const std::optional<QString> &expireAt,
                                   bool background)
{
    // The process-wide run-time values follow the current context only.
    AppGlobals &globals = AppGlobals::instance();
    globals.serverUrl = context->account.server;
    globals.providerUsername = context->account.username;
    globals.providerPassword = context->account.password;
    globals.providerApiUrl = context->providerApiUrl;
    globals.serverTimeOffset = context->serverTimeOffset;
    globals.isM3uPlaylist = context->isM3u;
    AppConstants::userAgent() = context->userAgent;

    m_current = context;
    // The account's expiry survives in the playlist's box for the starts
    // whose sign-in does not get through.
    std::optional<QString> expiry = expireAt;
    if (expiry)
        context->data.saveText(StorageKeys::ACCOUNT_EXPIRY, *expiry);
    else if (context->offline && !context->data.text(StorageKeys::ACCOUNT_EXPIRY).isEmpty())
        expiry = context->data.text(StorageKeys::ACCOUNT_EXPIRY);
    if (expiry && m_user)
        m_user->updateExpired(*expiry);
    if (background)
        m_contents.refreshContents(context);
    else
        m_contents.loadContents(context);
    Q_EMIT contextChanged();
}

// ---- a provider that fails ----

void SelectionCoordinator::providerTrouble()
{
    if (!m_current)
        return;
    const int doublings = std::min(m_providerRetries, 8);
    const auto delay = std::min<std::chrono::milliseconds>(m_providerRetryFirst * (1 << doublings), PROVIDER_RETRY_MAX);
    ++m_providerRetries;
    qCDebug(lcProvider) << "catalogue incomplete; asking the provider again in" << delay.count() << "ms";
    m_providerRetry.start(delay);
}

void SelectionCoordinator::providerRecovered()
{
    m_providerRetries = 0;
    m_providerRetry.stop();
}

void SelectionCoordinator::retryProvider()
{
    m_providerRetry.stop();
    askProviderAgain();
}

QCoro::Task<> SelectionCoordinator::askProviderAgain()
{
    QPointer<SelectionCoordinator> self(this);
    const PlaylistContextPtr context = m_current;
    if (!context)
        co_return;
    const quint64 generation = m_generation;
    if (!context->offline) {
        // Signed in: the lists that failed are fetched again (their refresh
        // date did not move); the ones shown stay until the new ones are in.
        m_contents.refreshContents(context);
        co_return;
    }
    auto signingIn = m_repository.signIn(context->providerApiUrl);
    const SignInResult signedIn = co_await std::move(signingIn);
    if (!self || generation != m_generation || m_current != context)
        co_return;
    if (signedIn.unreachable()) {
        providerTrouble();
        co_return;
    }
    auto next = std::make_shared<PlaylistContext>(*context);
    next->offline = false;
    next->refresh = false;
    next->isM3u = !signedIn.accepted();
    next->serverTimeOffset = signedIn.accepted() ? signedIn.answer.serverTimeOffset : 0;
    qCDebug(lcProvider) << "the provider answers again: loading its catalogue";
    publish(next, signedIn.accepted() ? signedIn.answer.expireAt : std::nullopt, true);
}

bool SelectionCoordinator::holdsCatalogue(const PlaylistData &data)
{
    for (const QString &key : StorageKeys::LOCAL_CONTENTS_KEYS) {
        if (!data.bytes(key).isEmpty())
            return true;
    }
    return false;
}

bool SelectionCoordinator::holdsOnlyM3u(const PlaylistData &data)
{
    for (const QString &key : StorageKeys::LOCAL_CONTENTS_KEYS) {
        if (key != StorageKeys::SAVED_M3U_DATA && !data.bytes(key).isEmpty())
            return false;
    }
    return !data.bytes(StorageKeys::SAVED_M3U_DATA).isEmpty();
}

void SelectionCoordinator::reload()
{
    // Reuses the same context without a new generation or sign-in, so work already running for it
    // stays current.
    if (m_current)
        m_contents.loadContents(m_current);
}

// ---- playlist changes ----

QCoro::Task<bool> SelectionCoordinator::editPlaylist(QString id, QString name, QString address)
{
    QPointer<SelectionCoordinator> self(this);
    auto saving = m_repository.editPlaylist(id, name, address);
    const PlayListPtr saved = co_await std::move(saving);
    if (!self || !saved)
        co_return false;
    // Copied after the await, so that list changes published during the save are kept.
    QList<PlayListPtr> playlists = m_playlists;
    bool appended = false;
    if (!id.isEmpty()) {
        for (PlayListPtr &p : playlists) {
            if (p->id == id) {
                p = saved;
                break;
            }
        }
    } else {
        playlists.append(saved);
        appended = true;
    }
    publishPlaylists(playlists);
    // Adding to an empty list gives size 1 and selects the playlist; a second one gives 2 and
    // leaves the selection alone, as does editing the only playlist.
    if (appended && playlists.size() == 1)
        select(saved->id, false);
    co_return true;
}

QCoro::Task<bool> SelectionCoordinator::deletePlaylist(QString id)
{
    QPointer<SelectionCoordinator> self(this);
    auto deleting = m_repository.deletePlaylist(id);
    const bool deleted = co_await std::move(deleting);
    if (!self || !deleted)
        co_return false;
    QList<PlayListPtr> playlists = m_playlists;
    qsizetype index = -1;
    for (qsizetype i = 0; i < playlists.size(); ++i) {
        if (playlists.at(i)->id == id) {
            index = i;
            break;
        }
    }
    if (index < 0)
        co_return false;
    // Both ids are checked because they differ while a selection is signing in: the holder names
    // the new playlist, the context the previous one.
    const bool wasSelected = (m_playlistHolder && m_playlistHolder->selectedPlaylistId() == id) || playlistId() == id;
    playlists.removeAt(index);
    publishPlaylists(playlists);
    if (wasSelected) {
        // Raising the generation in the empty case also stops a selection still waiting, which
        // would otherwise publish the deleted playlist.
        if (playlists.isEmpty()) {
            // Nothing is left to show: no selection stays current.
            ++m_generation;
            m_current.reset();
            m_contents.clear();
            Q_EMIT contextChanged();
        } else {
            // The index dates from before the removal. In [a, b, c], deleting c (2) selects b at
            // 1; deleting a (0) selects b, which has moved to 0.
            select(playlists.at(index == 0 ? 0 : index - 1)->id, false);
        }
    }
    co_return true;
}

PlaylistContextPtr SelectionCoordinator::contextOf(const SelectionCoordinator *selection,
                                                   const StorageRepository *storage)
{
    if (selection && selection->current())
        return selection->current();
    return storage ? PlaylistContext::fromRunTimeValues(storage->currentData()) : PlaylistContextPtr();
}
