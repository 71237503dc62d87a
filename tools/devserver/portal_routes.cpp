// The playlist portal's API under /portal/api/ (the app's API_URL): four POST
// requests whose bodies are {"data": scrambled JSON object of texts}.
//   authenticate           app_device_id, app_type, version
//                          -> {"data": scrambled {device_key, mac_address, windows{version}, tmdbKey,
//                                                 parent_synced, urls[...]}}
//   playlists              app_device_id, playlist_id ("" adds), playlist_name, playlist_url, playlist_type,
//                          app_type, version, mac_address -> the saved playlist, plain JSON
//   playlists/delete       app_device_id, app_type, version, mac_address, playlist_id -> {"status": true}
//   parent-control/update  mac_address, parent_control, app_type, version -> {"status": true}
// Refusals are {"status": false, "message": ...} with 400 (malformed), 403 (the
// demonstration or a protected playlist, a MAC address of another device) or
// 404 (unknown device or playlist). The switches hit these routes as "portal".
//
// GET /__control/portal?mac_address=M[&pin=P]: what the portal holds for a device
// (tests read parent_synced and whether the PIN arrived; the PIN itself is kept
// as a hash only).
#include "portal_api.h"
#include "server_state.h"

#include "repositories/data_encode/data_encode_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Counted in UTF-16 units of the "data" text, so 65536 is the longest text that is still decoded.
constexpr qsizetype MaxScrambledChars = 64 * 1024;
const QString Scope = u"portal"_s;

// Filled in by the helpers below through a pointer when they return nothing or false. A handler
// then passes it to refuse(), so each check decides its own status and message.
struct Refusal {
    int status;
    QString message;
};

// The body's "status" is the JSON value false, while the number goes out as the HTTP status. For
// example {404, "unknown device"} becomes a 404 with {"message":"unknown device","status":false}.
HttpResponse refuse(const Refusal &r)
{
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{u"status"_s, false}, {u"message"_s, r.message}}).toJson(QJsonDocument::Compact),
        r.status);
}

// One instance, built on the first call, serves both the decoding of requests and the encoding of
// the sign-in answer.
DataEncodeRepository &scrambler()
{
    static DataEncodeRepository repository;
    return repository;
}

// The request object, or why it cannot be read.
std::optional<QJsonObject> readRequest(const HttpRequest &request, Refusal *refusal)
{
    *refusal = {400, QString()};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &parseError);
    // When the body is not valid JSON the document is null and object() is empty, so the lookup
    // gives an undefined value and the next test refuses it. parseError is not needed for that.
    const QJsonValue data = doc.object().value(u"data"_s);
    if (!doc.isObject() || !data.isString()) {
        refusal->message = u"expected {\"data\": scrambled text}"_s;
        return std::nullopt;
    }
    // Tested before decoding, so an oversized text costs no unscrambling.
    if (data.toString().size() > MaxScrambledChars) {
        refusal->message = u"request too large"_s;
        return std::nullopt;
    }
    QString why;
    const std::optional<QJsonValue> value = scrambler().customDecode(data.toString(), &why);
    if (!value || !value->isObject()) {
        // The decoder's reason is added only when it gave one. It stays empty when the text
        // decoded well but to something other than an object, such as an array.
        refusal->message = u"data does not unscramble to an object"_s + (why.isEmpty() ? QString() : u": "_s + why);
        return std::nullopt;
    }
    return value->toObject();
}

// A text field of the request: a JSON text of at most `maxChars` characters
// without control characters ("" when absent).
bool textField(const QJsonObject &fields, const QString &key, qsizetype maxChars, QString *out, Refusal *refusal,
               bool required = false)
{
    const QJsonValue v = fields.value(key);
    // Only a key that is absent counts as undefined. An explicit JSON null goes on to the checks
    // below and is refused there, even for an optional field.
    if (v.isUndefined() && !required) {
        out->clear();
        return true;
    }
    static const QRegularExpression control(u"[\\x00-\\x1f\\x7f]"_s);
    // A text of exactly maxChars passes. A required field that is absent fails isString(), and one
    // sent as "" fails the last test, so after success a required field is never empty. On refusal
    // *out keeps its old value.
    if (!v.isString() || v.toString().size() > maxChars || v.toString().contains(control)
        || (required && v.toString().isEmpty())) {
        *refusal = {400, u"bad field "_s + key};
        return false;
    }
    *out = v.toString();
    return true;
}

// A playlist id: digits only (the demonstration playlist is 0).
bool playlistId(const QString &text, qint64 *id)
{
    // Fifteen digits at most keep the value below 10^15, far inside a qint64, so the conversion
    // cannot overflow. Leading zeros are accepted: "007" is playlist 7, and "000" is 0 and meets
    // the callers' test for the demonstration playlist.
    static const QRegularExpression digits(u"^[0-9]{1,15}$"_s);
    if (!digits.match(text).hasMatch())
        return false;
    *id = text.toLongLong();
    return true;
}

// Checks the form only: the decoded bytes are thrown away and the Base64 text itself remains the
// device's key. A character outside Latin-1 turns into '?' in toLatin1(), which is not a Base64
// digit, so strict decoding rejects it.
bool validDeviceId(const QString &base64)
{
    if (base64.isEmpty() || base64.size() > 512)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(
        base64.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded && !decoded.decoded.isEmpty();
}

// The device named by app_device_id whose MAC address is the one sent.
std::optional<PortalDevice> requestDevice(ServerState &state, const QJsonObject &fields, Refusal *refusal)
{
    QString deviceId, mac;
    if (!textField(fields, u"app_device_id"_s, 512, &deviceId, refusal, true)
        || !textField(fields, u"mac_address"_s, 64, &mac, refusal, true))
        return std::nullopt;
    // The identifier is looked up first, so an unknown device gives 404 and only a known one can
    // give 403 for its MAC address.
    std::optional<PortalDevice> device = state.portal().deviceById(deviceId);
    if (!device) {
        *refusal = {404, u"unknown device"_s};
        return std::nullopt;
    }
    // An exact comparison that respects case. Stored addresses are upper case, so the app must
    // send back the address as it received it.
    if (device->macAddress != mac) {
        *refusal = {403, u"the MAC address is not this device's"_s};
        return std::nullopt;
    }
    return device;
}

// Signs a device in, creating it on its first visit, and answers with its key, MAC address and
// playlists. This is the one answer that is scrambled; the other handlers reply in plain JSON.
HttpResponse authenticate(ServerState &state, const HttpRequest &request)
{
    Refusal refusal;
    const std::optional<QJsonObject> fields = readRequest(request, &refusal);
    QString deviceId, appType, version;
    // The order matters: *fields may be read only once !fields has been ruled out. Evaluation
    // stops at the first failure, so refusal describes that one.
    if (!fields || !textField(*fields, u"app_device_id"_s, 512, &deviceId, &refusal, true)
        || !textField(*fields, u"app_type"_s, 32, &appType, &refusal)
        || !textField(*fields, u"version"_s, 32, &version, &refusal))
        return refuse(refusal);
    // Must come before signIn(), which would store a new device under whatever text it is given.
    if (!validDeviceId(deviceId))
        return refuse({400, u"app_device_id is not Base64"_s});
    const std::optional<PortalDevice> device = state.portal().signIn(deviceId, appType, version);
    if (!device)
        return refuse({500, u"the device could not be stored"_s});

    QJsonArray urls;
    for (const PortalPlaylist &p : state.portal().playlists(deviceId, state.port()))
        urls.append(portalPlaylistJson(p));
    // The switch appends a copy of the demonstration playlist whose id is the switch's text. It
    // exists only in this answer and is not stored.
    if (!request.switches.hostileId.isEmpty()) {
        PortalPlaylist hostile = demoPlaylist(state.port());
        hostile.name = u"Hostile id"_s;
        urls.append(portalPlaylistJson(hostile, request.switches.hostileId));
    }
    const QJsonObject answer{
        {u"device_key"_s, device->deviceKey},
        {u"mac_address"_s, device->macAddress},
        {u"windows"_s, QJsonObject{{u"version"_s, state.options().latestAppVersion}}},
        {u"tmdbKey"_s, state.options().tmdbKey},
        {u"parent_synced"_s, device->parentSynced},
        {u"urls"_s, urls},
    };
    // Two layers of JSON: the answer is written as compact text, scrambled, and the result becomes
    // the single "data" text of the outer object.
    const QString scrambled =
        scrambler().customEncode(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    return HttpResponse::json(QJsonDocument(QJsonObject{{u"data"_s, scrambled}}).toJson(QJsonDocument::Compact));
}

// Adds or edits a playlist, depending on playlist_id, and returns it as stored. Cheap checks of
// the fields come first, then the device, then the rights to the playlist, and the store is
// changed last.
HttpResponse savePlaylist(ServerState &state, const HttpRequest &request)
{
    Refusal refusal;
    const std::optional<QJsonObject> fields = readRequest(request, &refusal);
    QString idText, name, url, type;
    if (!fields || !textField(*fields, u"playlist_id"_s, 200, &idText, &refusal)
        || !textField(*fields, u"playlist_name"_s, 200, &name, &refusal)
        || !textField(*fields, u"playlist_url"_s, 2048, &url, &refusal, true)
        || !textField(*fields, u"playlist_type"_s, 32, &type, &refusal))
        return refuse(refusal);
    const std::optional<PortalDevice> device = requestDevice(state, *fields, &refusal);
    if (!device)
        return refuse(refusal);
    if (type.isEmpty())
        type = u"general"_s;

    const QString hostileId = request.switches.hostileId;
    if (!hostileId.isEmpty() && idText == hostileId) {
        // The hostile playlist is not stored; its edit is echoed back.
        PortalPlaylist echo{0, name, url, type, false, 0};
        return HttpResponse::json(QJsonDocument(portalPlaylistJson(echo, hostileId)).toJson(QJsonDocument::Compact));
    }
    // An empty playlist_id leaves -1, which the store takes as "add". "12" becomes 12 and edits
    // that playlist.
    qint64 id = -1;
    if (!idText.isEmpty() && !playlistId(idText, &id))
        return refuse({400, u"playlist_id is not a number"_s});
    // Has to be caught here, because the store treats 0 like -1 and would add a new playlist.
    if (id == 0)
        return refuse({403, u"the demonstration playlist cannot be changed"_s});
    if (id > 0) {
        // The lookup is limited to this device, so the id of another device's playlist also ends
        // in 404.
        const std::optional<PortalPlaylist> existing = state.portal().playlist(device->deviceId, id);
        if (!existing)
            return refuse({404, u"unknown playlist"_s});
        if (existing->isProtected)
            return refuse({403, u"the playlist is protected"_s});
    }
    // Passing false does not lift a protection: a protected playlist was turned away above.
    // Playlists added by this route start unprotected.
    const std::optional<PortalPlaylist> saved =
        state.portal().savePlaylist(device->deviceId, id, name, url, type, false);
    if (!saved)
        return refuse({500, u"the playlist could not be stored"_s});
    // A new playlist can be given a hostile id on its way back.
    return HttpResponse::json(QJsonDocument(portalPlaylistJson(*saved, idText.isEmpty() ? hostileId : QString()))
                                  .toJson(QJsonDocument::Compact));
}

// Removes one stored playlist of the device. Here playlist_id is required, since there is no "add"
// case for an empty one.
HttpResponse deletePlaylist(ServerState &state, const HttpRequest &request)
{
    Refusal refusal;
    const std::optional<QJsonObject> fields = readRequest(request, &refusal);
    QString idText;
    if (!fields || !textField(*fields, u"playlist_id"_s, 200, &idText, &refusal, true))
        return refuse(refusal);
    const std::optional<PortalDevice> device = requestDevice(state, *fields, &refusal);
    if (!device)
        return refuse(refusal);
    const QByteArray ok = R"({"status":true})";
    // Compared before the id is parsed, because the switch's text need not be a number. Success is
    // reported and nothing is deleted.
    if (!request.switches.hostileId.isEmpty() && idText == request.switches.hostileId)
        return HttpResponse::json(ok);
    qint64 id = -1;
    if (!playlistId(idText, &id))
        return refuse({400, u"playlist_id is not a number"_s});
    if (id == 0)
        return refuse({403, u"the demonstration playlist cannot be deleted"_s});
    // The store returns false when no row of this device was deleted, which is answered as an
    // unknown playlist.
    if (!state.portal().deletePlaylist(device->deviceId, id))
        return refuse({404, u"unknown playlist"_s});
    return HttpResponse::json(ok);
}

// Stores the parental PIN for the device with the given MAC address; this request carries no
// app_device_id, so requestDevice() is not used.
HttpResponse updateParentControl(ServerState &state, const HttpRequest &request)
{
    Refusal refusal;
    const std::optional<QJsonObject> fields = readRequest(request, &refusal);
    QString mac, pin;
    if (!fields || !textField(*fields, u"mac_address"_s, 64, &mac, &refusal, true)
        || !textField(*fields, u"parent_control"_s, 32, &pin, &refusal))
        return refuse(refusal);
    // setParentPin() returns a bare false for an unknown address and for a failed write alike.
    // Looking the device up first lets the two be answered as 404 and 500.
    if (!state.portal().deviceByMac(mac))
        return refuse({404, u"unknown device"_s});
    if (!state.portal().setParentPin(mac, pin))
        return refuse({500, u"the PIN could not be stored"_s});
    return HttpResponse::json(R"({"status":true})");
}

HttpResponse inspect(ServerState &state, const HttpRequest &request)
{
    const QString mac = request.query(u"mac_address"_s);
    const std::optional<PortalDevice> device = state.portal().deviceByMac(mac);
    if (!device)
        return refuse({404, u"unknown device"_s});
    // The number of playlists includes the demonstration one, so a device that has just signed in
    // reports 1.
    QJsonObject o{
        {u"mac_address"_s, device->macAddress},
        {u"parent_synced"_s, device->parentSynced},
        {u"pin_set"_s, device->pinSet},
        {u"playlists"_s, int(state.portal().playlists(device->deviceId, state.port()).size())},
    };
    // pin_matches appears only when a pin was asked about, so a test can tell "not asked" from
    // "does not match".
    if (request.hasQuery(u"pin"_s))
        o.insert(u"pin_matches"_s, state.portal().pinMatches(mac, request.query(u"pin"_s)));
    return HttpResponse::json(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    const QList<std::pair<QString, HttpResponse (*)(ServerState &, const HttpRequest &)>> api{
        {u"authenticate"_s, authenticate},
        {u"playlists"_s, savePlaylist},
        {u"playlists/delete"_s, deletePlaylist},
        {u"parent-control/update"_s, updateParentControl},
    };
    for (const auto &[name, handler] : api) {
        // The handler pointer is copied into the closure because the list it comes from is gone
        // once registration ends. The state is held by reference and must outlive the routes.
        routes.add("POST", u"/portal/api/"_s + name, Scope,
                   [&state, handler](HttpRequest &r) { return handler(state, r); });
    }
    routes.add("GET", u"/__control/portal"_s, QString(), [&state](HttpRequest &r) { return inspect(state, r); });
});

} // namespace

QJsonObject portalPlaylistJson(const PortalPlaylist &p, const QString &idOverride)
{
    // An id of 7 is sent as the number 7, but with an override "x" as the text "x". created_at is
    // text as well, so the demonstration playlist sends "0".
    return QJsonObject{
        {u"id"_s, idOverride.isEmpty() ? QJsonValue(p.id) : QJsonValue(idOverride)},
        {u"name"_s, p.name},
        {u"url"_s, p.url},
        {u"type"_s, p.type},
        {u"is_protected"_s, p.isProtected ? 1 : 0},
        {u"created_at"_s, QString::number(p.createdAt)},
    };
}
