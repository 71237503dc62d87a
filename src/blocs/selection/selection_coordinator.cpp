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
{}

SelectionCoordinator::~SelectionCoordinator() = default;

bool SelectionCoordinator::isCurrent(const PlaylistContextPtr &context) const
{
    return context && m_current && context->generation == m_current->generation && context->generation == m_generation;
}

PlayListPtr SelectionCoordinator::currentPlaylist() const
{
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
    Q_EMIT portalSignInStarted();
    auto signingIn = m_repository.authenticate();
    const std::optional<QJsonObject> answer = co_await std::move(signingIn);
    if (!self)
        co_return;
    if (!answer) {
        auto offline = loadLocalContents();
        co_await std::move(offline);
        co_return;
    }
    m_portalRetryCount = 0;
    std::optional<QList<PlayListPtr>> playlists = m_repository.readPlaylists(false, *answer);
    if (!playlists)
        co_return;
    auto selecting = publishAndSelect(std::move(*playlists));
    co_await std::move(selecting);
}

// Offline start: the stored copy and identity when there is a copy; otherwise
// the portal again, and after PORTAL_ATTEMPTS attempts in a row noConnection().
QCoro::Task<> SelectionCoordinator::loadLocalContents()
{
    if (m_repository.hasStoredPlaylists()) {
        qCDebug(lcPortal) << "using the stored copy of the playlists";
        m_repository.restoreIdentity();
        std::optional<QList<PlayListPtr>> playlists = m_repository.readPlaylists(true);
        if (!playlists)
            co_return;
        auto selecting = publishAndSelect(std::move(*playlists));
        co_await std::move(selecting);
        co_return;
    }
    if (m_portalRetryCount >= PORTAL_ATTEMPTS - 1) {
        m_portalRetryCount = 0;
        m_retryOffered = true;
        Q_EMIT noConnection();
        co_return;
    }
    ++m_portalRetryCount;
    auto again = loadPortal();
    co_await std::move(again);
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

    // An address that cannot be analysed names no account of its own: it is
    // read as an M3U playlist, and nothing of another playlist is used.
    std::optional<SignInAnswer> answer;
    if (const std::optional<ProviderAccount> account = PlaylistRepository::analyseAddress(chosen->url)) {
        context->account = *account;
        context->providerApiUrl = PlaylistRepository::providerApiUrl(*account);
        auto signingIn = m_repository.signIn(context->providerApiUrl);
        answer = co_await std::move(signingIn);
        if (overtaken())
            co_return;
    }
    context->isM3u = !answer;
    context->serverTimeOffset = answer ? answer->serverTimeOffset : 0;
    qCDebug(lcProvider).noquote() << "playlist" << chosen->id << "selected, catalogue through"
                                  << (context->isM3u ? "its M3U address" : "the player API");
    publish(context, answer ? answer->expireAt : std::nullopt);

    if (!navigate)
        co_return;
    auto waiting = QCoro::sleepFor(m_navigateDelay);
    co_await std::move(waiting);
    if (overtaken())
        co_return;
    m_navigatePending = false;
    Q_EMIT navigateHome();
}

void SelectionCoordinator::publish(const PlaylistContextPtr &context, const std::optional<QString> &expireAt)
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
    if (expireAt && m_user)
        m_user->updateExpired(*expireAt);
    m_contents.loadContents(context);
    Q_EMIT contextChanged();
}

void SelectionCoordinator::reload()
{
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
    const bool wasSelected = (m_playlistHolder && m_playlistHolder->selectedPlaylistId() == id) || playlistId() == id;
    playlists.removeAt(index);
    publishPlaylists(playlists);
    if (wasSelected) {
        if (playlists.isEmpty()) {
            // Nothing is left to show: no selection stays current.
            ++m_generation;
            m_current.reset();
            m_contents.clear();
            Q_EMIT contextChanged();
        } else {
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
