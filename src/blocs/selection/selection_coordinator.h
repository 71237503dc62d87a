#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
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
    Q_PROPERTY(PortalState portalState READ portalState NOTIFY portalStateChanged)
public:
    // What the start is doing with the portal, for the splash screen.
    enum PortalState {
        PortalIdle, // not signing in (answered, or the no-connection dialog is up)
        Connecting, // a sign-in request is on its way
        Waiting,    // the portal did not answer; the next try comes shortly
        StoredCopy, // the portal does not answer: the stored copy is used
    };
    Q_ENUM(PortalState)
    static constexpr std::chrono::milliseconds NAVIGATE_DELAY{2000};
    // Between publishing the playlists and running the selection.
    static constexpr std::chrono::milliseconds PUBLISH_DELAY{50};
    // Portal sign-in attempts in a row, without a stored copy, before noConnection.
    static constexpr int PORTAL_ATTEMPTS = 3;
    // Between those attempts: 1 s, then 2 s.
    static constexpr std::chrono::milliseconds PORTAL_RETRY_GAP{1000};
    // Without a stored copy, the time-out of the first sign-in try (each
    // following try waits twice as long): a silent portal is said on the
    // splash within seconds, not after the portal's own 60 s.
    static constexpr std::chrono::milliseconds PORTAL_FIRST_TRY_TIMEOUT{5000};
    // With a stored copy, how long the start waits for the portal's answer.
    static constexpr std::chrono::milliseconds STORED_COPY_DELAY{5000};
    // With a saved catalogue, how long a selection waits for the provider's sign-in.
    static constexpr std::chrono::milliseconds SAVED_CATALOGUE_WAIT{5000};
    // A provider that could not be reached, or a catalogue list that could
    // not be fetched, is asked again after 30 s, then after twice as long
    // each time, at most every 10 minutes.
    static constexpr std::chrono::milliseconds PROVIDER_RETRY_FIRST{30000};
    static constexpr std::chrono::milliseconds PROVIDER_RETRY_MAX{600000};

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
    // The next selection asks the provider for every list again (the home
    // screen's reload); the cached lists stay until their replacements came.
    void refreshOnNextSelection() { m_refreshNext = true; }

    // The current catalogue load ended with lists that the provider did not
    // give (shown from the cache or missing): asks again later, by itself.
    void providerTrouble();
    // The current catalogue load got every list: no retry is waiting.
    void providerRecovered();
    // Asks the provider again now: signs in again when it could not be
    // reached, else loads the catalogue again without emptying the screens.
    Q_INVOKABLE void retryProvider();
    [[nodiscard]] bool providerRetryPending() const { return m_providerRetry.isActive(); }
    void setProviderRetryDelay(std::chrono::milliseconds first) { m_providerRetryFirst = first; }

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
    [[nodiscard]] PortalState portalState() const { return m_portalState; }
    void setStoredCopyDelay(std::chrono::milliseconds delay) { m_storedCopyDelay = delay; }
    void setPortalRetryGap(std::chrono::milliseconds gap) { m_portalRetryGap = gap; }
    void setNavigateDelay(std::chrono::milliseconds delay) { m_navigateDelay = delay; }

Q_SIGNALS:
    // A selection finished: current() is its context.
    void contextChanged();
    // A portal sign-in request is on its way.
    void portalSignInStarted();
    void portalStateChanged();
    // The portal could not be reached and no stored copy exists: the screens
    // show the no-connection dialog, whose retry calls retryConnection().
    void noConnection();
    // The whole navigation stack is to be replaced by the home screen.
    void navigateHome();

private:
    QCoro::Task<> loadLocalContents(quint64 attempt);
    QCoro::Task<> useStoredCopy(quint64 attempt);
    QCoro::Task<> askPortalInBackground();
    void schedulePortalRetry();
    void setPortalState(PortalState state);
    QCoro::Task<> askProviderAgain();
    // The data box holds an M3U playlist's saved copy and no list of a player API.
    [[nodiscard]] static bool holdsOnlyM3u(const PlaylistData &data);
    [[nodiscard]] static bool holdsCatalogue(const PlaylistData &data);
    QCoro::Task<> publishAndSelect(QList<PlayListPtr> playlists);
    // Makes `context` the current one: run-time values, holders, catalogue load.
    // `background`: the lists shown stay until the new ones are in.
    void publish(const PlaylistContextPtr &context, const std::optional<QString> &expireAt, bool background = false);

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
    bool m_refreshNext = false;
    quint64 m_portalAttempt = 0;     // of the latest sign-in started in the foreground
    quint64 m_storedCopyAttempt = 0; // the attempt for which the stored copy was used
    quint64 m_settledAttempt = 0;    // the attempt whose request ended
    PortalState m_portalState = PortalIdle;
    QTimer m_portalBackground;
    int m_portalRetries = 0; // background attempts in a row without an answer
    std::chrono::milliseconds m_storedCopyDelay = STORED_COPY_DELAY;
    std::chrono::milliseconds m_portalRetryGap = PORTAL_RETRY_GAP;
    std::chrono::milliseconds m_savedCatalogueWait = SAVED_CATALOGUE_WAIT;
    QTimer m_providerRetry;
    int m_providerRetries = 0; // in a row without a full catalogue
    std::chrono::milliseconds m_providerRetryFirst = PROVIDER_RETRY_FIRST;
};
