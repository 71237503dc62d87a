// The playlist portal's website (the app's website address is /portal/; its
// playlist screen opens /portal/playlists/). A user names a device by its MAC
// address and device key, sees its playlists and adds one.
//   GET  /portal/, /portal/playlists/          the form asking for MAC address and device key
//   GET  /portal/playlists/?mac_address=&device_key=   the device's playlists and the add form
//   POST /portal/playlists/ (form: mac_address, device_key, name, url[, protected])
//                                              adds the playlist, then 303 to the list
// Every text on the pages is HTML-escaped. The switches hit these routes as "portal_web".
#include "server_state.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Leaves room for the longest ASCII entries: fully percent-encoded, an address of 2048 characters
// takes 6144 bytes and a name of 200 takes 600.
constexpr qsizetype MaxFormBytes = 16 * 1024;
const QString Scope = u"portal_web"_s;

// Works character by character, so the '&' of a replacement is not escaped again: "<b>" becomes
// "&lt;b&gt;". Both kinds of quotes are covered because the result is also placed inside attribute
// values.
QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"_s; break;
        case u'<': out += u"&lt;"_s; break;
        case u'>': out += u"&gt;"_s; break;
        case u'"': out += u"&quot;"_s; break;
        case u'\'': out += u"&#39;"_s; break;
        default: out += c;
        }
    }
    return out;
}

// The title is escaped here, but the body is inserted as it is. Callers must escape every text
// they put into it.
HttpResponse page(int status, const QString &title, const QString &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = "text/html; charset=UTF-8";
    r.body = (u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_s + escape(title)
              + u"</title></head>\n<body>\n<h1>"_s + escape(title) + u"</h1>\n"_s + body + u"</body></html>\n"_s)
                 .toUtf8();
    return r;
}

QString deviceForm(const QString &mac = {})
{
    return u"<form method=\"get\" action=\"/portal/playlists/\">\n"
           "<label>MAC address <input name=\"mac_address\" value=\""_s
           + escape(mac)
           + u"\"></label>\n<label>Device key <input name=\"device_key\"></label>\n"
             "<button type=\"submit\">Show playlists</button>\n</form>\n"_s;
}

// Serves as the plain form and as the error page. The MAC address is filled in again so the user
// need not retype it.
HttpResponse signInPage(int status = 200, const QString &message = {}, const QString &mac = {})
{
    const QString note = message.isEmpty() ? QString() : u"<p class=\"error\">"_s + escape(message) + u"</p>\n"_s;
    return page(status, u"Vantoro playlists"_s,
                note + u"<p>Enter the MAC address and device key shown on the app's Playlists screen.</p>\n"_s
                    + deviceForm(mac));
}

// Decoded fields of an application/x-www-form-urlencoded body.
QHash<QString, QString> formFields(const QByteArray &body)
{
    QHash<QString, QString> fields;
    for (const QByteArray &item : body.split('&')) {
        if (item.isEmpty())
            continue;
        // Only the first '=' separates, so a value may contain more of them, as an address with a
        // query does. An item without '=' becomes a field with an empty value.
        const qsizetype eq = item.indexOf('=');
        // '+' must become a space before the percent codes are decoded: "a+b%2Bc" gives "a b+c".
        // The other way round, the decoded plus sign would turn into a space too.
        auto decode = [](QByteArray piece) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(piece.replace('+', ' ')));
        };
        // A repeated field keeps its last value, since inserting replaces the earlier one.
        fields.insert(decode(eq < 0 ? item : item.left(eq)), decode(eq < 0 ? QByteArray() : item.mid(eq + 1)));
    }
    return fields;
}

// The device whose MAC address and device key are both given.
std::optional<PortalDevice> namedDevice(ServerState &state, const QString &mac, const QString &key)
{
    if (mac.isEmpty() || key.isEmpty() || mac.size() > 64 || key.size() > 64)
        return std::nullopt;
    // Stored addresses are upper case and compared exactly, so a typed " 00:1a:79:0b:0c:0d" is
    // found only after trimming and upper-casing.
    std::optional<PortalDevice> device = state.portal().deviceByMac(mac.trimmed().toUpper());
    // An unknown address and a wrong key both return nothing, so the pages show one message for
    // either.
    if (!device || device->deviceKey != key.trimmed())
        return std::nullopt;
    return device;
}

// Builds the table from the store's list, which begins with the demonstration playlist, followed
// by the form that posts to addPlaylist().
HttpResponse listPage(ServerState &state, const PortalDevice &device)
{
    QString rows;
    for (const PortalPlaylist &p : state.portal().playlists(device.deviceId, state.port())) {
        rows += u"<tr><td>"_s + QString::number(p.id) + u"</td><td class=\"name\">"_s + escape(p.name)
                + u"</td><td class=\"url\">"_s + escape(p.url) + u"</td><td>"_s
                + (p.id == 0       ? u"demo"_s
                   : p.isProtected ? u"protected"_s
                                   : QString())
                + u"</td></tr>\n"_s;
    }
    // No session is kept between requests. The form carries the address and key along, and
    // addPlaylist() checks them again.
    const QString hidden = u"<input type=\"hidden\" name=\"mac_address\" value=\""_s + escape(device.macAddress)
                           + u"\">\n<input type=\"hidden\" name=\"device_key\" value=\""_s + escape(device.deviceKey)
                           + u"\">\n"_s;
    return page(200, u"Playlists of "_s + device.macAddress,
                u"<table>\n<tr><th>Id</th><th>Name</th><th>Address</th><th></th></tr>\n"_s + rows
                    + u"</table>\n<h2>Add a playlist</h2>\n<form method=\"post\" action=\"/portal/playlists/\">\n"_s
                    + hidden
                    + u"<label>Name <input name=\"name\" maxlength=\"200\"></label>\n"
                      "<label>Address <input name=\"url\" maxlength=\"2048\"></label>\n"
                      "<label><input type=\"checkbox\" name=\"protected\" value=\"1\"> Protected</label>\n"
                      "<button type=\"submit\">Add</button>\n</form>\n"_s);
}

HttpResponse showPlaylists(ServerState &state, const HttpRequest &request)
{
    const QString mac = request.query(u"mac_address"_s);
    // Only a request with neither parameter gets the empty form. If just one is given, it counts
    // as a failed attempt and ends in 403.
    if (!request.hasQuery(u"mac_address"_s) && !request.hasQuery(u"device_key"_s))
        return signInPage();
    const std::optional<PortalDevice> device = namedDevice(state, mac, request.query(u"device_key"_s));
    if (!device)
        return signInPage(403, u"Unknown MAC address or device key."_s, mac.left(64));
    return listPage(state, *device);
}

HttpResponse addPlaylist(ServerState &state, const HttpRequest &request)
{
    // Comes before the body is split and decoded, so an oversized form costs no parsing.
    if (request.body.size() > MaxFormBytes)
        return signInPage(413, u"The form is too large."_s);
    const QHash<QString, QString> form = formFields(request.body);
    const std::optional<PortalDevice> device =
        namedDevice(state, form.value(u"mac_address"_s), form.value(u"device_key"_s));
    if (!device)
        return signInPage(403, u"Unknown MAC address or device key."_s, form.value(u"mac_address"_s).left(64));
    static const QRegularExpression control(u"[\\x00-\\x1f\\x7f]"_s);
    const QString name = form.value(u"name"_s).trimmed();
    const QString url = form.value(u"url"_s).trimmed();
    // Tested after trimming, so an address of spaces alone counts as empty. The name may be empty.
    if (name.size() > 200 || url.isEmpty() || url.size() > 2048 || name.contains(control) || url.contains(control)) {
        return page(400, u"Playlist not added"_s,
                    u"<p class=\"error\">A playlist needs an address (at most 2048 characters) and a name of at "
                    "most 200 characters.</p>\n"_s
                        + deviceForm(device->macAddress));
    }
    // Id 0 makes the store add a playlist. Browsers send a checkbox only when it is ticked, so a
    // missing field reads as empty and means unprotected.
    if (!state.portal().savePlaylist(device->deviceId, 0, name, url, u"general"_s, form.value(u"protected"_s) == u"1"))
        return page(500, u"Playlist not added"_s, u"<p class=\"error\">The playlist could not be stored.</p>\n"_s);
    // A 303 makes the browser fetch the list with GET, so reloading that page does not add the
    // playlist a second time.
    HttpResponse r = HttpResponse::text(303, "added\n");
    // The values go into a query string and must be encoded: the colons of the MAC address become
    // %3A.
    r.headers.emplaceBack("Location", "/portal/playlists/?mac_address=" + QUrl::toPercentEncoding(device->macAddress)
                                          + "&device_key=" + QUrl::toPercentEncoding(device->deviceKey));
    return r;
}

// The first route needs no state, as it always shows the empty form. The other two hold the state
// by reference, so it must outlive the routes.
const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    routes.add("GET", u"/portal"_s, Scope, [](HttpRequest &) { return signInPage(); });
    routes.add("GET", u"/portal/playlists"_s, Scope, [&state](HttpRequest &r) { return showPlaylists(state, r); });
    routes.add("POST", u"/portal/playlists"_s, Scope, [&state](HttpRequest &r) { return addPlaylist(state, r); });
});

} // namespace
