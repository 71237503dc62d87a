/*
 * Drives two screens: the list of playlists and the editor that adds or changes one. The list
 * screen keeps a selected row, turns keys and clicks into it, and asks the view by signal to open
 * home, the editor or the actions of a row. Reads come from the playlist holder, while connecting,
 * deleting and saving go through the selection coordinator. Deleting and saving are coroutines
 * that show a progress popup, wait for the coordinator and then report by toast, so either
 * controller may be destroyed while its request runs.
 */
#include "views/playlists/playlist_controller.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "l10n/app_localizations.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"

using namespace Qt::StringLiterals;

namespace {

QString tr_(const QString &key)
{
    return AppLocalizations::instance()->text(key);
}

void toast(const QString &message)
{
    PopupService::instance()->showToast(message);
}

} // namespace

// ---- PlaylistScreenController ----

PlaylistScreenController::PlaylistScreenController(QObject *parent)
    : PlaylistScreenController(AppEnvironment::current(), parent)
{
}

PlaylistScreenController::PlaylistScreenController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env))
{
    m_connectWait.setSingleShot(true);
    m_connectWait.setInterval(CONNECT_WAIT_MS);
    connect(&m_connectWait, &QTimer::timeout, this, [this] {
        // Home is asked for while connecting is still true, so the flag drops only after the
        // view's directly connected handlers have run.
        Q_EMIT homeRequested();
        setConnecting(false);
    });
    if (PlayListBloc *h = holder())
        connect(h->playlists(), &PlayListListModel::countChanged, this,
                &PlaylistScreenController::playlistCountChanged);
}

// A holder set explicitly wins over the environment's; it is looked up on each call, so callers
// must be ready for null.
PlayListBloc *PlaylistScreenController::holder() const
{
    if (m_holder)
        return m_holder;
    return m_env.playlists;
}

void PlaylistScreenController::setHolder(PlayListBloc *holder)
{
    if (holder == m_holder)
        return;
    // Goes through holder(), not m_holder, so the link the constructor made to the environment's
    // list is cut too. It must run before m_holder changes, or the old list could no longer be
    // found.
    if (PlayListBloc *old = this->holder())
        disconnect(old->playlists(), nullptr, this, nullptr);
    m_holder = holder;
    if (holder)
        connect(holder->playlists(), &PlayListListModel::countChanged, this,
                &PlaylistScreenController::playlistCountChanged);
    Q_EMIT holderChanged();
    // The new list may have another length, and its own countChanged tells only of later changes.
    Q_EMIT playlistCountChanged();
}

SelectionCoordinator *PlaylistScreenController::coordinator() const
{
    return m_coordinator ? m_coordinator.data() : m_env.selection.data();
}

void PlaylistScreenController::setCoordinator(SelectionCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

int PlaylistScreenController::playlistCount() const
{
    PlayListBloc *h = holder();
    return h ? h->playlists()->count() : 0;
}

QString PlaylistScreenController::macAddress()
{
    return AppGlobals::instance().macAddress;
}

QString PlaylistScreenController::deviceKey()
{
    return AppGlobals::instance().deviceKey;
}

QString PlaylistScreenController::websiteAddress()
{
    return AppGlobals::instance().portalWebUrl;
}

// Valid rows run from -1 (nothing selected) to playlistCount(), one past the last playlist, which
// is the add entry. With 3 playlists, 0 to 2 are playlists, 3 is the add entry and 4 is ignored.
void PlaylistScreenController::selectItem(int index)
{
    if (index < -1 || index > playlistCount() || index == m_selected)
        return;
    m_selected = index;
    Q_EMIT selectedIndexChanged();
}

// Returns whether the key was used. The handled keys count as used even when the selection can't
// move, so they don't pass on to another item at either end of the list.
bool PlaylistScreenController::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Tab:
        if (m_selected + 1 <= playlistCount())
            selectItem(m_selected + 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Up stops at row 0: keys never bring back the empty selection of -1.
        if (m_selected - 1 >= 0)
            selectItem(m_selected - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected >= 0)
            click();
        return true;
    default: return false;
    }
}

bool PlaylistScreenController::isCurrent(int row) const
{
    PlayListBloc *h = holder();
    const PlayListPtr playlist = h ? h->playlists()->at(row) : nullptr;
    return playlist && playlist->id == h->selectedPlaylistId();
}

void PlaylistScreenController::click()
{
    if (m_selected < 0)
        return;
    // The add entry has no playlist behind it, so it is caught before isCurrent() and opens the
    // editor with row -1.
    if (m_selected == playlistCount()) {
        Q_EMIT editorRequested(-1, tr_(u"add_playlist"_s));
        return;
    }
    if (isCurrent(m_selected))
        Q_EMIT homeRequested();
    else
        Q_EMIT actionsRequested(m_selected);
}

void PlaylistScreenController::setConnecting(bool connecting)
{
    if (connecting == m_connecting)
        return;
    m_connecting = connecting;
    Q_EMIT connectingChanged();
}

// Does nothing for the playlist already in use. Otherwise the end of the fixed wait, not an answer
// from the coordinator, asks for home and clears the connecting state.
void PlaylistScreenController::connectTo(int row)
{
    PlayListBloc *h = holder();
    const PlayListPtr playlist = h ? h->playlists()->at(row) : nullptr;
    SelectionCoordinator *selection = coordinator();
    if (!playlist || isCurrent(row) || !selection)
        return;
    setConnecting(true);
    selection->selectPlaylist(playlist->id);
    m_connectWait.start();
}

void PlaylistScreenController::edit(int row)
{
    PlayListBloc *h = holder();
    const PlayListPtr playlist = h ? h->playlists()->at(row) : nullptr;
    if (!playlist)
        return;
    // The demo test comes first, so a playlist that is both demo and protected gets the demo
    // message.
    if (playlist->isDemo) {
        toast(tr_(u"cant_edit_demo"_s));
        return;
    }
    if (playlist->isProtected) {
        toast(u"Disabled to edit playlist"_s);
        return;
    }
    Q_EMIT editorRequested(row, tr_(u"str_edit_playlist"_s));
}

void PlaylistScreenController::remove(int row)
{
    PlayListBloc *h = holder();
    const PlayListPtr playlist = h ? h->playlists()->at(row) : nullptr;
    if (!playlist)
        return;
    if (playlist->isDemo) {
        toast(tr_(u"cant_delete_demo"_s));
        return;
    }
    QPointer<PlaylistScreenController> self(this);
    // The id is kept instead of the row, because rows may shift while the question is open; the
    // guarded pointer covers the screen closing before the answer.
    const QString id = playlist->id;
    PopupService::instance()->showYesNo(tr_(u"delete_playlist_desc"_s), tr_(u"delete_playlist"_s), 250, [self, id] {
        if (self)
            self->removeConfirmed(id);
    });
}

// The id is taken by value so that the coroutine owns its copy: the caller's string may be gone by
// the time the wait ends.
QCoro::Task<bool> PlaylistScreenController::removeConfirmed(QString id)
{
    SelectionCoordinator *selection = coordinator();
    if (!selection)
        co_return false;
    QPointer<PlaylistScreenController> self(this);
    PopupService *popups = PopupService::instance();
    popups->showProgressing();
    auto task = selection->deletePlaylist(id);
    const bool ok = co_await std::move(task);
    // The popup and the toast need nothing from this object, so they come before the check on
    // self; the progress popup is closed even if the screen has gone.
    popups->hideProgressing();
    toast(ok ? u"Success to delete playlist"_s : u"Failed to delete  playlist"_s);
    if (!self)
        co_return ok;
    // With this as its context the delayed call is dropped if the screen is destroyed first.
    // Example: with 3 playlists and the add entry (3) selected, deleting one leaves a count of 2,
    // so the selection moves to 2, the add entry again.
    QTimer::singleShot(AFTER_DELETE_MS, this, [this] {
        if (playlistCount() == 0)
            Q_EMIT restartRequested();
        else if (m_selected > playlistCount())
            selectItem(playlistCount());
    });
    co_return ok;
}

void PlaylistScreenController::openWebsite()
{
    const QString page = AppGlobals::instance().portalPlaylistsPage();
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl(page)); // a launcher failure is ignored
}

void PlaylistScreenController::copy(const QString &text, const QString &message)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (!message.isEmpty())
        toast(message);
}

// ---- PlaylistEditorController ----

PlaylistEditorController::PlaylistEditorController(QObject *parent)
    : PlaylistEditorController(AppEnvironment::current(), parent)
{
}

PlaylistEditorController::PlaylistEditorController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env))
{
}

SelectionCoordinator *PlaylistEditorController::coordinator() const
{
    return m_coordinator ? m_coordinator.data() : m_env.selection.data();
}

void PlaylistEditorController::setCoordinator(SelectionCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

// Fills the name and address from the coordinator's playlist with this id. An unknown id leaves
// both as they were. A coordinator set later doesn't load them, so one that is set explicitly must
// be in place before the id.
void PlaylistEditorController::setPlaylistId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    if (SelectionCoordinator *selection = coordinator()) {
        for (const PlayListPtr &playlist : selection->playlists()) {
            if (playlist->id == id) {
                m_name = playlist->title;
                m_address = playlist->url;
                Q_EMIT nameChanged();
                Q_EMIT addressChanged();
                break;
            }
        }
    }
    Q_EMIT playlistChanged();
}

QString PlaylistEditorController::acceptedAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A network share (\\server\share or //server/share) is not a local file.
    if (trimmed.startsWith("\\\\"_L1) || trimmed.startsWith("//"_L1))
        return {};
    // Tolerant: a typed file address may hold spaces and brackets as they are.
    const QUrl url(trimmed, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http"_L1 || scheme == "https"_L1)
        return url.isValid() && !url.host().isEmpty() ? trimmed : QString();
    QString path;
    if (scheme == "file"_L1) {
        const QString host = url.host().toLower();
        if (!url.isValid() || !(host.isEmpty() || host == "localhost"_L1))
            return {};
        path = url.toLocalFile();
    } else if (QDir::isAbsolutePath(trimmed) && (scheme.isEmpty() || scheme.size() == 1)) {
        // A plain path; "C:/..." reads as a one-letter scheme.
        path = trimmed;
    } else {
        return {};
    }
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return {};
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

// A pick that isn't a local file keeps the address already there. Whether the file exists is
// checked on submit, by acceptedAddress().
void PlaylistEditorController::setPickedFile(const QUrl &file)
{
    const QString path = file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : QString();
    if (path.isEmpty())
        return;
    m_address = path;
    Q_EMIT addressChanged();
}

void PlaylistEditorController::submit()
{
    // The busy flag is set before submitAsync() first waits, so a second press during a save does
    // nothing. Direct callers of submitAsync() don't get this guard.
    if (!m_busy)
        submitAsync();
}

QCoro::Task<bool> PlaylistEditorController::submitAsync()
{
    const QString name = m_name.trimmed();
    const QString address = acceptedAddress(m_address);
    m_nameValid = !name.isEmpty();
    m_urlValid = !address.isEmpty();
    // An empty address gets the "required" message and a filled but refused one the "invalid"
    // message. A missing name doesn't affect the text, only m_nameValid.
    if (m_address.trimmed().isEmpty())
        m_error = tr_(u"m3u_is_required"_s);
    else if (!m_urlValid)
        m_error = INVALID_URL;
    else
        m_error.clear();
    Q_EMIT validityChanged();
    if (!m_nameValid || !m_urlValid) {
        // A missing name alone has no message: its field is marked.
        if (!m_error.isEmpty())
            PopupService::instance()->showToast(m_error, 400, 30);
        co_return false;
    }
    SelectionCoordinator *selection = coordinator();
    if (!selection)
        co_return false;
    QPointer<PlaylistEditorController> self(this);
    // Worked out before the wait, since isNew() can't be asked once the controller is gone and the
    // toast is shown even then.
    const QString action = isNew() ? u"add"_s : u"edit"_s;
    m_busy = true;
    Q_EMIT busyChanged();
    PopupService *popups = PopupService::instance();
    popups->showProgressing();
    auto task = selection->editPlaylist(m_id, name, address);
    const bool ok = co_await std::move(task);
    popups->hideProgressing();
    popups->showToast(ok ? u"Success to "_s + action + u" playlist"_s : u"Failed to "_s + action + u"  playlist"_s);
    // From here on members are touched, so a destroyed controller must leave first.
    if (!self)
        co_return ok;
    m_busy = false;
    Q_EMIT busyChanged();
    // After a failure neither signal is sent, so the fields keep their text for another try. After
    // a success the current playlist decides: a demo asks for a restart, anything else, or none,
    // just finishes the editor.
    if (ok) {
        const PlayListPtr current = selection->currentPlaylist();
        if (current && current->isDemo)
            Q_EMIT restartRequested();
        else
            Q_EMIT finished();
    }
    co_return ok;
}
