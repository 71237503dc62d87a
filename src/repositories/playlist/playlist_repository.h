#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoroTask>
#include <chrono>
#include <optional>

#include "models/play_list_model.h"
#include "shared/utils/vantoro_export.h"

class ContentLoadSink;
class PlayListBloc;
class QNetworkAccessManager;
class StorageRepository;
class UserBloc;

// The provider account a playlist address names.
struct VANTORO_EXPORT ProviderAccount {
    QString server;    // scheme://host[:port], with "/first-segment/" for deeper paths
    QString username;  // percent-decoded
    QString password;  // percent-decoded; never logged or shown
};

// What the provider's sign-in answer tells.
struct VANTORO_EXPORT SignInAnswer {
    qint64 serverTimeOffset = 0;       // provider clock zone minus the device's, in seconds
    std::optional<QString> expireAt;   // user_info "exp_date" as text, when sent and not null
};

// The device's playlists: which one is selected, and how its catalogue is
// reached (the provider's player API after a sign-in, or the address read as
// an M3U playlist).
//
// Selection and sign-in live here. The portal half of the repository (loading
// the device's playlists, adding, editing and deleting them, PIN
// synchronisation) joins this class with the portal client; it calls
// select() after publishing the playlists.
class VANTORO_EXPORT PlaylistRepository : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds SIGN_IN_TIMEOUT{60};
    static constexpr std::chrono::milliseconds NAVIGATE_DELAY{2000};

    // `http` defaults to a client of the process's HTTP factory.
    explicit PlaylistRepository(StorageRepository &storage, QNetworkAccessManager *http = nullptr,
                                QObject *parent = nullptr);
    ~PlaylistRepository() override;

    // The state holders the selection reads and posts to; they live at the
    // root of the UI for the whole run (the load sink must outlive this).
    void attach(PlayListBloc *playlists, UserBloc *user, ContentLoadSink *contents);

    // Picks the playlist `id` (empty: the recent one, else the first), opens
    // its data box, signs in or falls back to M3U, and posts the catalogue
    // load. With `navigate`, reports the choice to the playlist holder and
    // asks for the home screen 2 seconds after the load was posted
    // (navigateHome). Without playlists, or on any failure, it ends silently.
    QCoro::Task<> select(QString id, bool navigate);
    // Analyses `address`, stores the provider values and signs in: true when
    // the playlist is to be used through the player API. An address that
    // cannot be analysed gives true and keeps the previous provider values.
    QCoro::Task<bool> checkIsXtreme(QString address);
    // Signs in at providerApiUrl; true when the provider accepted the account.
    QCoro::Task<bool> login();
    // The playlist of the playlist holder whose id is its selected id; null when none has it.
    [[nodiscard]] PlayListPtr getCurrentPlaylst() const;

    // Server, user and password of a playlist address (query form with
    // username= and password=, path form with /playlist/user/password/,
    // otherwise the whole address as server); nullopt when the address cannot
    // be read as a URI.
    [[nodiscard]] static std::optional<ProviderAccount> analyseAddress(const QString &address);
    // server + "/player_api.php?username=" + user + "&password=" + password,
    // both percent-encoded (plain values keep their exact text).
    [[nodiscard]] static QString providerApiUrl(const ProviderAccount &account);
    // The sign-in answer, or nullopt when it is a refusal or cannot be read.
    [[nodiscard]] static std::optional<SignInAnswer> parseSignIn(const QByteArray &body);

    void setSignInTimeout(std::chrono::milliseconds timeout) { m_signInTimeout = timeout; }
    void setNavigateDelay(std::chrono::milliseconds delay) { m_navigateDelay = delay; }

Q_SIGNALS:
    // The whole navigation stack is to be replaced by the home screen.
    void navigateHome();

private:
    StorageRepository &m_storage;
    QPointer<QNetworkAccessManager> m_http;
    QPointer<PlayListBloc> m_playlists;
    QPointer<UserBloc> m_user;
    ContentLoadSink *m_contents = nullptr;
    std::chrono::milliseconds m_signInTimeout = SIGN_IN_TIMEOUT;
    std::chrono::milliseconds m_navigateDelay = NAVIGATE_DELAY;
};
