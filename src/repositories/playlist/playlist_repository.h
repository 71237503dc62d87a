#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "models/play_list_model.h"
#include "shared/utils/vantoro_export.h"

class ContentLoadSink;
class DataEncodeRepository;
class QNetworkReply;
class PlayListBloc;
class QNetworkAccessManager;
class StorageRepository;
class UserBloc;

// The provider account a playlist address names.
struct VANTORO_EXPORT ProviderAccount {
    QString server;   // scheme://host[:port], with "/first-segment/" for deeper paths
    QString username; // percent-decoded
    QString password; // percent-decoded; never logged or shown
};

// What the provider's sign-in answer tells.
struct VANTORO_EXPORT SignInAnswer {
    qint64 serverTimeOffset = 0;     // provider clock zone minus the device's, in seconds
    std::optional<QString> expireAt; // user_info "exp_date" as text, when sent and not null
};

// The device's playlists: where they come from (the maker's playlist portal,
// with a stored copy for offline starts), which one is selected, and how its
// catalogue is reached (the provider's player API after a sign-in, or the
// address read as an M3U playlist).
//
// Portal half: load() signs the device in, stores its identity and playlists,
// publishes them to the playlist holder and runs select(); editPlaylist(),
// deletePlaylist() and updatePin() change what the portal holds. Every portal
// request is a POST of {"data": scrambled JSON object} to portalBaseUrl +
// request name. Neither the PIN nor the device key ever reaches a log line.
class VANTORO_EXPORT PlaylistRepository : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds SIGN_IN_TIMEOUT{60};
    static constexpr std::chrono::milliseconds NAVIGATE_DELAY{2000};
    static constexpr std::chrono::seconds PORTAL_TIMEOUT{60};
    // Between publishing the playlists and running the selection.
    static constexpr std::chrono::milliseconds PUBLISH_DELAY{50};
    // Sign-in attempts in a row, without a stored copy, before the no-connection hook.
    static constexpr int PORTAL_ATTEMPTS = 3;

    // `http` defaults to a client of the process's HTTP factory; `encoder`
    // (which must outlive this) to a scrambler of this repository's own.
    explicit PlaylistRepository(StorageRepository &storage, QNetworkAccessManager *http = nullptr,
                                QObject *parent = nullptr, DataEncodeRepository *encoder = nullptr);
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

    // ---- portal ----

    // Signs the device in to the portal. On an answer: the identity is
    // stored, the PIN sent when the portal has not got it yet, and loadData()
    // publishes the playlists and runs the selection. Without a usable answer
    // loadLocalContents() takes over. Never fails to its caller.
    QCoro::Task<> load();
    // Publishes the playlists of `answer` (from storage: of the stored
    // "playlists" copy), stores them as the copy, waits PUBLISH_DELAY and runs
    // select("", true). A missing list publishes nothing; a malformed one
    // (not a list, an entry without an address) ends silently.
    QCoro::Task<> loadData(bool fromStorage, QJsonObject answer = {});
    // Offline start: the stored copy and identity when there is a copy;
    // otherwise load() again, and after PORTAL_ATTEMPTS attempts in a row the
    // no-connection hook (which resets the count).
    QCoro::Task<> loadLocalContents();
    // Keeps `retry` for retryConnection() and emits noConnection(). The
    // no-connection dialog of the screens listens to it.
    void showNoConnectAlert(std::function<void()> retry);
    // The dialog's retry: runs the kept retry once (a new series of attempts).
    Q_INVOKABLE void retryConnection();
    [[nodiscard]] int portalRetryCount() const { return m_portalRetryCount; }

    // Saves a playlist on the portal (`id` empty: adds one) and updates the
    // playlist holder; the first playlist added to an empty list is selected.
    // False when the portal refuses or cannot be reached.
    QCoro::Task<bool> editPlaylist(QString id, QString name, QString address);
    // Deletes a playlist on the portal, closes its data box and removes it
    // from the holder. When it was the selected one, the playlist before it
    // is selected (the second when it was the first), and the catalogue is
    // cleared when it was the only one. False when the portal refuses, or
    // the holder has no playlist with that id.
    QCoro::Task<bool> deletePlaylist(QString id);
    // Sends the parental PIN to the portal; true when the portal answered
    // (an HTTP success). The caller stores the PIN only then.
    QCoro::Task<bool> updatePin(QString pin);

    // Takes the identity from a decoded sign-in answer: "device_key" and
    // "mac_address" (run-time values as text, stored only when not empty),
    // "windows"."version" (latestAppVersion), "tmdbKey" (replaces movieDbKey
    // when present and not null). False when "windows" is not an object.
    bool applySignIn(const QJsonObject &answer);
    // The JSON text of a request object with its fields in the given order.
    [[nodiscard]] static QString requestText(const QList<std::pair<QString, QString>> &fields);

    void setSignInTimeout(std::chrono::milliseconds timeout) { m_signInTimeout = timeout; }
    void setNavigateDelay(std::chrono::milliseconds delay) { m_navigateDelay = delay; }
    void setPortalTimeout(std::chrono::milliseconds timeout) { m_portalTimeout = timeout; }

Q_SIGNALS:
    // The whole navigation stack is to be replaced by the home screen.
    void navigateHome();
    // A sign-in request is on its way to the portal.
    void portalSignInStarted();
    // The portal could not be reached and no stored copy exists: the screens
    // show the no-connection dialog, whose retry calls retryConnection().
    void noConnection();

private:
    // POSTs the scrambled `fields` to portalBaseUrl + `name`; the finished
    // reply, or null when there is no client or address.
    QCoro::Task<std::unique_ptr<QNetworkReply>> postPortal(QString name, QList<std::pair<QString, QString>> fields);
    // The decoded sign-in answer, or nullopt when it has none.
    std::optional<QJsonObject> readSignInAnswer(QNetworkReply &reply) const;

    StorageRepository &m_storage;
    std::unique_ptr<DataEncodeRepository> m_ownEncoder;
    DataEncodeRepository *m_encoder = nullptr;
    std::function<void()> m_retry;
    int m_portalRetryCount = 0;
    std::chrono::milliseconds m_portalTimeout = PORTAL_TIMEOUT;
    QPointer<QNetworkAccessManager> m_http;
    QPointer<PlayListBloc> m_playlists;
    QPointer<UserBloc> m_user;
    ContentLoadSink *m_contents = nullptr;
    QPointer<QObject> m_contentsObject; // the sink as a QObject, when it is one
    bool m_contentsIsObject = false;

    // The attached sink while it exists.
    [[nodiscard]] ContentLoadSink *contents() const;
    std::chrono::milliseconds m_signInTimeout = SIGN_IN_TIMEOUT;
    std::chrono::milliseconds m_navigateDelay = NAVIGATE_DELAY;
};
