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
#include "shared/extensions/my_http_overrides.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

class DataEncodeRepository;
class QNetworkReply;
class QNetworkAccessManager;
class StorageRepository;

// What the provider's sign-in answer tells.
struct VANTORO_EXPORT SignInAnswer {
    qint64 serverTimeOffset = 0;     // provider clock zone minus the device's, in seconds
    std::optional<QString> expireAt; // user_info "exp_date" as text, when sent and not null
};

// How a provider's sign-in went. Only an answer that shows the address is no
// player API (a 404, a body that is no JSON object or has no "user_info", or
// a refusal of the account) makes the playlist an M3U one; a network failure,
// a time-out, a 5xx or a player API's answer broken on its way (it names
// "user_info" but does not parse) leave it a player-API playlist whose
// provider cannot be reached for now.
struct VANTORO_EXPORT SignInResult {
    enum class Outcome { Accepted, NotPlayerApi, Unreachable };
    Outcome outcome = Outcome::NotPlayerApi;
    SignInAnswer answer; // when Accepted

    [[nodiscard]] bool accepted() const { return outcome == Outcome::Accepted; }
    [[nodiscard]] bool unreachable() const { return outcome == Outcome::Unreachable; }
};

// The device's playlists and their providers, as services that return
// values: the portal (sign-in of the device, the stored copy for offline
// starts, playlist and PIN changes), the analysis of a playlist address and
// the provider's sign-in. It calls no state holder; the selection coordinator
// (blocs/selection) runs the selection and publishes what these return.
//
// Every portal request is a POST of {"data": scrambled JSON object} to
// portalBaseUrl + request name. Neither the PIN nor the device key ever
// reaches a log line.
class VANTORO_EXPORT PlaylistRepository : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds SIGN_IN_TIMEOUT{60};
    static constexpr std::chrono::seconds PORTAL_TIMEOUT{60};

    // `http` defaults to a client of the process's HTTP factory; `encoder`
    // (which must outlive this) to a scrambler of this repository's own.
    explicit PlaylistRepository(StorageRepository &storage, QNetworkAccessManager *http = nullptr,
                                QObject *parent = nullptr, DataEncodeRepository *encoder = nullptr);
    ~PlaylistRepository() override;

    // Signs in at `apiUrl` (a provider's player_api.php address with the
    // account): accepted with the answer, not a player API, or unreachable.
    // `timeout` replaces the sign-in time-out for this request.
    QCoro::Task<SignInResult> signIn(QString apiUrl, std::optional<std::chrono::milliseconds> timeout = {});
    // The outcome of a finished sign-in request: its HTTP status (0 when
    // none came), whether the request failed, and the body.
    [[nodiscard]] static SignInResult classifySignIn(int httpStatus, bool failed, const QByteArray &body);

    // Server, user and password of a playlist address (query form with
    // username= and password=, path form with /playlist/user/password/,
    // otherwise the whole address as server). A query-form address without a
    // scheme is read as http. nullopt when the address cannot be read as a URI.
    [[nodiscard]] static std::optional<ProviderAccount> analyseAddress(const QString &address);
    // server + "/player_api.php?username=" + user + "&password=" + password,
    // both percent-encoded (plain values keep their exact text).
    [[nodiscard]] static QString providerApiUrl(const ProviderAccount &account);
    // The sign-in answer, or nullopt when it is a refusal or cannot be read.
    [[nodiscard]] static std::optional<SignInAnswer> parseSignIn(const QByteArray &body);

    // ---- portal ----

    // Signs the device in to the portal. On a usable answer the identity is
    // stored and the PIN sent when the portal has not got it yet; the answer
    // is returned. nullopt when the portal gave no usable answer. `timeout`
    // shortens the portal's time-out for this request (never lengthens it).
    QCoro::Task<std::optional<QJsonObject>> authenticate(std::optional<std::chrono::milliseconds> timeout = {});
    // The playlists of a sign-in `answer` (fromStorage: of the stored copy),
    // stored as the copy. nullopt when there is no list, or a malformed one
    // (not a list, an entry without an address): nothing is to be published.
    std::optional<QList<PlayListPtr>> readPlaylists(bool fromStorage, const QJsonObject &answer = {});
    // True when a copy of the playlists is stored for an offline start.
    [[nodiscard]] bool hasStoredPlaylists() const;
    // The stored identity (device key, MAC address) back into the run-time values.
    void restoreIdentity();

    // Saves a playlist on the portal (`id` empty: adds one): the saved
    // record, or null when the portal refuses or cannot be reached.
    QCoro::Task<PlayListPtr> editPlaylist(QString id, QString name, QString address);
    // Deletes a playlist on the portal and closes its data box (its file
    // stays on disk). False when the portal refuses or cannot be reached.
    QCoro::Task<bool> deletePlaylist(QString id);
    // Sends the parental PIN to the portal; true when the portal answered
    // (an HTTP success). The caller stores the PIN only then.
    QCoro::Task<bool> updatePin(QString pin);
    // A new parental PIN: sent to the portal and stored when the portal took
    // it (a PIN changed in the settings). With `keepAnyway` (a PIN set after
    // the old one was lost, which the lock needs at once) it is stored
    // first, and one the portal did not take is sent at the next sign-in.
    // True when the portal took it.
    QCoro::Task<bool> changePin(QString pin, bool keepAnyway = false);

    // Takes the identity from a decoded sign-in answer: "device_key" and
    // "mac_address" (run-time values as text, stored only when not empty),
    // "windows"."version" (latestAppVersion), "tmdbKey" (replaces movieDbKey
    // when present and not null). False when "windows" is not an object.
    bool applySignIn(const QJsonObject &answer);
    // The JSON text of a request object with its fields in the given order.
    [[nodiscard]] static QString requestText(const QList<std::pair<QString, QString>> &fields);

    void setSignInTimeout(std::chrono::milliseconds timeout) { m_signInTimeout = timeout; }
    void setPortalTimeout(std::chrono::milliseconds timeout) { m_portalTimeout = timeout; }

private:
    // POSTs the scrambled `fields` to portalBaseUrl + `name`; the finished
    // reply, or null when there is no client or address. `timeout` as for authenticate().
    QCoro::Task<ReplyPtr> postPortal(QString name, QList<std::pair<QString, QString>> fields,
                                     std::optional<std::chrono::milliseconds> timeout = {});
    // The decoded sign-in answer, or nullopt when it has none.
    std::optional<QJsonObject> readSignInAnswer(QNetworkReply &reply) const;

    StorageRepository &m_storage;
    std::unique_ptr<DataEncodeRepository> m_ownEncoder;
    DataEncodeRepository *m_encoder = nullptr;
    std::chrono::milliseconds m_portalTimeout = PORTAL_TIMEOUT;
    std::chrono::milliseconds m_signInTimeout = SIGN_IN_TIMEOUT;
    QPointer<QNetworkAccessManager> m_http;
};
