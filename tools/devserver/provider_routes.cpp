// The provider's player API (player_api.php) and its M3U export (get.php).
#include "json_out.h"
#include "server_state.h"

#include <QDateTime>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// Only the player API answers a wrong account this way; the M3U and XMLTV exports send status 401.
QByteArray refusal()
{
    // What panels send for a wrong account: no "server_info" at all.
    return R"({"user_info":{"auth":0}})";
}

// Reached when the account is accepted and no action was given. The request's switches vary the
// form of some fields, so a client can be tried against the different shapes panels send.
QByteArray signIn(const HttpRequest &request, const QString &username, const QString &password)
{
    const qint64 now = request.switches.nowSecs();
    const qint64 offset = request.switches.clockOffset;
    const QByteArray host = request.header("host");
    const qsizetype colon = host.lastIndexOf(':');
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.key("user_info"), j.beginObject();
    j.field("username", username);
    j.field("password", password);
    j.field("message", "Welcome to the Vantoro development server");
    j.field("auth", 1);
    j.field("status", "Active");
    // Four cases: "number" sends a JSON number, "null" a null, "absent" leaves the key out, and
    // any other value, including an unset one, sends the seconds as text.
    const QString exp = request.switches.expDate;
    constexpr qint64 Expiry = 1798761600; // 2027-01-01
    if (exp == u"number")
        j.field("exp_date", Expiry);
    else if (exp == u"null")
        j.key("exp_date"), j.null();
    else if (exp != u"absent")
        j.field("exp_date", QString::number(Expiry));
    // These counts and times go out as text, while "auth" above is a number.
    j.field("is_trial", "0");
    j.field("active_cons", "0");
    j.field("created_at", "1700000000");
    j.field("max_connections", "1");
    j.key("allowed_output_formats"), j.beginArray(), j.string(u"m3u8"_s), j.string(u"ts"_s), j.endArray();
    j.endObject();
    j.key("server_info"), j.beginObject();
    j.field("url", "127.0.0.1");
    // The port is taken from the Host header, so it matches the one the client used:
    // "localhost:8090" has its last colon at 9 and gives "8090". Without a colon the index is -1
    // and the HTTP default is sent.
    j.field("port", colon > 0 ? QString::fromLatin1(host.mid(colon + 1)) : u"80"_s);
    j.field("https_port", "");
    j.field("server_protocol", "http");
    j.field("rtmp_port", "");
    j.field("timezone", offset == 0 ? u"Europe/London"_s : u"Etc/Dev"_s);
    j.key("timestamp_now"), j.numberMaybeText(now, request.switches.clockForm == u"text");
    // The provider's wall clock, in its own zone.
    if (request.switches.clockForm != u"no_time_now")
        j.field("time_now", QDateTime::fromSecsSinceEpoch(now - offset).toString(u"yyyy-MM-dd HH:mm:ss"_s));
    j.key("process"), j.boolean(true);
    j.endObject();
    j.endObject();
    return out;
}

// The overall bitrate of a served clip in kbit/s (all clips last 10 s); 0
// while the clips have not been made.
qint64 clipBitrate(ServerState &state, const QString &extension)
{
    // An extension other than "mp4" is measured on the MKV clip.
    const qsizetype bytes = state.media().file(extension == u"mp4" ? u"film.mp4"_s : u"film.mkv"_s).size();
    // Bytes to bits, then per second, then per thousand: 2500000 bytes are 20000000 bits, 2000000
    // a second, so 2000. Integer division gives 0 for a clip below 1250 bytes.
    return qint64(bytes) * 8 / 10 / 1000;
}

// The account is checked before anything else, then the action picks the answer. Sign-in returns
// before the "empty" switch is read, so a client can still sign in while its lists come back
// empty.
HttpResponse playerApi(ServerState &state, HttpRequest &request)
{
    const QString username = request.query(u"username"_s);
    const QString password = request.query(u"password"_s);
    if (!state.checkAccount(username, password))
        return HttpResponse::json(refusal());
    const QString action = request.query(u"action"_s);
    if (action.isEmpty())
        return HttpResponse::json(signIn(request, username, password));

    const bool empty = request.failureSwitchesApply() && request.switches.empty;
    const Catalogue catalogue = state.catalogue(request);
    // These two tables tie action names to catalogue kinds; being static, they are built once, on
    // the first call that gets here.
    static const QHash<QString, Catalogue::Kind> categoryActions{{u"get_live_categories"_s, Catalogue::Live},
                                                                 {u"get_vod_categories"_s, Catalogue::Vod},
                                                                 {u"get_series_categories"_s, Catalogue::Series}};
    static const QHash<QString, Catalogue::Kind> itemActions{{u"get_live_streams"_s, Catalogue::Live},
                                                             {u"get_vod_streams"_s, Catalogue::Vod},
                                                             {u"get_series"_s, Catalogue::Series}};
    if (categoryActions.contains(action))
        return HttpResponse::json(empty ? "[]" : catalogue.categoriesJson(categoryActions.value(action)));
    if (itemActions.contains(action)) {
        // Answered ahead of the cache, so the empty list is never stored under the key of a real
        // one.
        if (empty)
            return HttpResponse::json("[]");
        const QString category = request.query(u"category_id"_s);
        // The key joins what this body is built from. Films in category 7 of a 5000-entry
        // catalogue get "get_vod_streams|5000|", the origin and "|7". An input added to
        // itemsJson() belongs here too, or requests that differ in it share one body.
        const QString key =
            action + u'|' + QString::number(catalogue.size()) + u'|' + request.origin() + u'|' + category;
        return HttpResponse::json(state.cachedBody(
            key, [&] { return catalogue.itemsJson(itemActions.value(action), request.origin(), category); }));
    }
    if (action == u"get_vod_info") {
        // A missing or non-numeric id converts to 0 and is then looked up like any other.
        const int index = catalogue.indexOf(Catalogue::Vod, request.query(u"vod_id"_s).toLongLong());
        // An unknown film, or the "empty" switch: what panels send for a film without details.
        return HttpResponse::json(
            index < 0 || empty
                ? "[]"
                : catalogue.vodInfoJson(index, request.origin(), clipBitrate(state, catalogue.filmExtension(index))));
    }
    if (action == u"get_series_info") {
        // An unknown series gets an object with empty arrays, unlike the bare "[]" for a film. The
        // bitrate is always taken from the MKV clip, and only when the series is found.
        const int index = catalogue.indexOf(Catalogue::Series, request.query(u"series_id"_s).toLongLong());
        return HttpResponse::json(index < 0 || empty
                                      ? R"({"seasons":[],"info":[],"episodes":[]})"
                                      : catalogue.seriesInfoJson(index, request.origin(), request.switches.episodesForm,
                                                                 clipBitrate(state, u"mkv"_s)));
    }
    if (action == u"get_short_epg" || action == u"get_simple_data_table") {
        const int index = catalogue.indexOf(Catalogue::Live, request.query(u"stream_id"_s).toLongLong());
        if (index < 0 || empty)
            return HttpResponse::json(R"({"epg_listings":[]})");
        // A limit that is absent, not a number, zero or negative becomes 4: "abc" leaves `ok`
        // false, "-1" fails the range test, "10" is kept.
        bool ok = false;
        int limit = request.query(u"limit"_s).toInt(&ok);
        if (!ok || limit <= 0)
            limit = 4;
        // Both guide actions share this call; the flag tells guideJson() which one was asked for.
        return HttpResponse::json(catalogue.guideJson(index, request.switches.nowSecs(), request.switches.clockOffset,
                                                      action == u"get_short_epg", limit));
    }
    // An unknown action gets an empty list, not an error.
    return HttpResponse::json("[]");
}

HttpResponse m3uExport(ServerState &state, HttpRequest &request)
{
    const QString username = request.query(u"username"_s);
    const QString password = request.query(u"password"_s);
    if (!state.checkAccount(username, password))
        return HttpResponse::text(401, "");
    // A request without a type counts as "m3u_plus". Both accepted names lead to the same body,
    // which is why the type is not part of the cache key below.
    const QString type = request.query(u"type"_s, u"m3u_plus"_s);
    if (type != u"m3u_plus" && type != u"m3u")
        return HttpResponse::text(400, "unknown playlist type\n");
    HttpResponse r;
    r.contentType = "audio/x-mpegurl; charset=UTF-8";
    r.headers.emplaceBack("Content-Disposition", "attachment; filename=\"playlist.m3u\"");
    // The export is built with the user name and password, so both are in the key; otherwise one
    // account could receive a list made for another. The "empty" answer bypasses the cache.
    r.body = request.failureSwitchesApply() && request.switches.empty
                 ? QByteArray("#EXTM3U\n")
                 : state.cachedBody(u"m3u|"_s + QString::number(state.catalogue(request).size()) + u'|'
                                        + request.origin() + u'|' + username + u'|' + password,
                                    [&] { return state.catalogue(request).m3u(request.origin(), username, password); });
    return r;
}

// Compresses in a single call and returns an empty array if zlib cannot start. The input size must
// fit zlib's 32-bit uInt.
QByteArray gzipped(const QByteArray &bytes)
{
    z_stream z{};
    // 15 + 16: a gzip wrapper.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound() gives the worst-case size for this stream's settings, so one deflate() with
    // Z_FINISH has room to complete. The bytes need no initial value because the array is cut to
    // what was written.
    QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))), Qt::Uninitialized);
    // zlib declares its input pointer non-const but only reads through it, hence the cast.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// The account's guide as XMLTV: gzip for an address ending in ".gz" (a
// gzip file), or with Content-Encoding when the client accepts gzip.
HttpResponse xmltvExport(ServerState &state, HttpRequest &request, bool gzipFile)
{
    const QString username = request.query(u"username"_s);
    const QString password = request.query(u"password"_s);
    if (!state.checkAccount(username, password))
        return HttpResponse::text(401, "");
    if (request.failureSwitchesApply() && request.switches.empty)
        return HttpResponse::text(200, "<?xml version=\"1.0\"?>\n<tv></tv>\n");
    const Catalogue &catalogue = state.catalogue(request);
    const int days = request.switches.guideDays;
    // One guide per half hour: its programmes move on with the clock.
    const qint64 now = request.switches.nowSecs();
    // Integer division numbers the half hours: 1700000000 / 1800 is 944444, and the next slot
    // starts at 1700001000. Requests within one slot can share a body built from the first one's
    // `now`.
    const qint64 slot = now / 1800;
    // A ".gz" address is left out because there the gzip file is the content itself; with
    // Content-Encoding a client would unpack it in transit.
    const bool encode = !gzipFile && request.header("accept-encoding").contains("gzip");
    // Both gzip forms hold the same bytes and share the "|gz" entry. Plain XML needs its own, or
    // it could be sent labelled as gzip. The account is absent because xmltv() does not receive
    // it.
    const QString key = u"xmltv|"_s + QString::number(catalogue.size()) + u'|' + QString::number(days) + u'|'
                        + QString::number(slot) + u'|' + request.origin() + (gzipFile || encode ? u"|gz"_s : u""_s);
    HttpResponse r;
    // Compressing inside the callback means the cache holds the finished bytes.
    r.body = state.cachedBody(key, [&] {
        const QByteArray xml = catalogue.xmltv(request.origin(), now, days);
        return gzipFile || encode ? gzipped(xml) : xml;
    });
    if (gzipFile) {
        r.contentType = "application/gzip";
    } else {
        r.contentType = "application/xml; charset=UTF-8";
        if (encode)
            r.headers.emplaceBack("Content-Encoding", "gzip");
    }
    return r;
}

// The handlers capture `state` by reference, so it must outlive the route table.
const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    // This route's name is worked out per request from the action, "signin" when there is none;
    // the other three have fixed names.
    routes.add(
        "GET", u"/player_api.php"_s,
        [](const HttpRequest &r) {
            const QString action = r.query(u"action"_s);
            return action.isEmpty() ? u"signin"_s : action;
        },
        [&state](HttpRequest &r) { return playerApi(state, r); });
    routes.add("GET", u"/get.php"_s, u"m3u"_s, [&state](HttpRequest &r) { return m3uExport(state, r); });
    routes.add("GET", u"/xmltv.php"_s, u"xmltv"_s, [&state](HttpRequest &r) { return xmltvExport(state, r, false); });
    routes.add("GET", u"/xmltv.php.gz"_s, u"xmltv"_s, [&state](HttpRequest &r) { return xmltvExport(state, r, true); });
});

} // namespace
