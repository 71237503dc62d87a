#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <chrono>

#include "models/play_list_model.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

class ContentLoadSink;
class PlayListBloc;
class PlaylistRepository;
class StorageRepository;
class UserBloc;

// Runs what a playlist selection takes, in order: the portal's playlists,
// the playlist's data box, the provider sign-in, the state holders (playlists,
// account expiry, catalogue load) and the move to the home screen. The
// repositories only return values; this is the one place that publishes them.
//
// Each selection makes one immutable PlaylistContext. The latest selection
// wins: an earlier one still waiting stops at its next await and publishes,
// loads and writes nothing more. Work that screens start for a context (guide,
// details, archive) asks isCurrent() before it shows an answer.
class VANTORO_EXPORT SelectionCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(QString playlistId READ playlistId NOTIFY contextChanged)
    Q_PROPERTY(bool isM3u READ isM3u NOTIFY contextChanged)
public:
    static constexpr std::chrono::milliseconds NAVIGATE_DELAY{2000};
    // Between publishing the playlists and running the selection.
    static constexpr std::chrono::milliseconds PUBLISH_DELAY{50};
    // Portal sign-in attempts in a row, without a stored copy, before noConnection.
    static constexpr int PORTAL_ATTEMPTS = 3;

    SelectionCoordinator(StorageRepository &storage, PlaylistRepository &playlists, PlayListBloc &playlistHolder,
                         UserBloc &user, ContentLoadSink &contents, QObject *parent = nullptr);
    ~SelectionCoordinator() override;

    // The context of the latest finished selection; null before the first.
    [[nodiscard]] PlaylistContextPtr current() const { return m_current; }
    // The context screens work from: `selection`'s current one, else one made
    // from the run-time values over `storage`'s data box (tools and tests
    // without a selection); null without either.
    [[nodiscard]] static PlaylistContextPtr contextOf(const SelectionCoordinator *selection,
                                                      const StorageRepository *storage);
    // True when `context` is the current one (an answer for it may be shown).
    [[nodiscard]] bool isCurrent(const PlaylistContextPtr &context) const;
    [[nodiscard]] QString playlistId() const { return m_current ? m_current->playlistId : QString(); }
    [[nodiscard]] bool isM3u() const { return m_current && m_current->isM3u; }
    // The playlists as last published, and the selected one (null when none).
    [[nodiscard]] const QList<PlayListPtr> &playlists() const { return m_playlists; }
    [[nodiscard]] PlayListPtr currentPlaylist() const;

    // Signs the device in to the portal, publishes its playlists (or the
    // stored copy) and selects the recent one with navigation. Without an
    // answer and without a copy it tries again, and after PORTAL_ATTEMPTS
    // attempts in a row announces noConnection().
    QCoro::Task<> loadPortal();
    // Selects playlist `id` (empty: the recent one, else the first). With
    // `navigate`, asks for the home screen 2 seconds after the load was posted.
    QCoro::Task<> select(QString id, bool navigate);
    // The user picked a playlist: selects it (runs on its own).
    Q_INVOKABLE void selectPlaylist(const QString &id);
    // The no-connection dialog's retry: a new series of portal attempts.
    Q_INVOKABLE void retryConnection();
    // Loads the current playlist's catalogue again.
    Q_INVOKABLE void reload();

    // Saves a playlist on the portal (`id` empty: adds one) and publishes the
    // list; the first playlist added to an empty list is selected. False when
    // the portal refuses or cannot be reached.
    QCoro::Task<bool> editPlaylist(QString id, QString name, QString address);
    // Deletes a playlist on the portal and publishes the list. When it was the
    // selected one, the playlist before it is selected (the second when it was
    // the first), and the catalogue is cleared when it was the only one.
    QCoro::Task<bool> deletePlaylist(QString id);

    // Publishes `playlists` as the device's list, without selecting one.
    void publishPlaylists(const QList<PlayListPtr> &playlists);

    [[nodiscard]] int portalRetryCount() const { return m_portalRetryCount; }
    void setNavigateDelay(std::chrono::milliseconds delay) { m_navigateDelay = delay; }

Q_SIGNALS:
    // A selection finished: current() is its context.
    void contextChanged();
    // A portal sign-in request is on its way.
    void portalSignInStarted();
    // The portal could not be reached and no stored copy exists: the screens
    // show the no-connection dialog, whose retry calls retryConnection().
    void noConnection();
    // The whole navigation stack is to be replaced by the home screen.
    void navigateHome();

private:
    QCoro::Task<> loadLocalContents();
    QCoro::Task<> publishAndSelect(QList<PlayListPtr> playlists);
    // Makes `context` the current one: run-time values, holders, catalogue load.
    void publish(const PlaylistContextPtr &context, const std::optional<QString> &expireAt);

    StorageRepository &m_storage;
    PlaylistRepository &m_repository;
    QPointer<PlayListBloc> m_playlistHolder;
    QPointer<UserBloc> m_user;
    ContentLoadSink &m_contents;

    QList<PlayListPtr> m_playlists;
    PlaylistContextPtr m_current;
    quint64 m_generation = 0;       // of the latest selection started
    bool m_navigatePending = false; // a selection with navigation was overtaken before it navigated
    int m_portalRetryCount = 0;
    bool m_retryOffered = false; // noConnection() was announced and its retry not used yet
    std::chrono::milliseconds m_navigateDelay = NAVIGATE_DELAY;
};
