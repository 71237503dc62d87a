// Stream addresses: live (/live/user/pass/ID.ts or .m3u8, and the short
// /user/pass/ID form), films (/movie/user/pass/ID.ext), episodes
// (/series/user/pass/ID.ext), HLS segments and catch-up (time-shift).
#include "server_state.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

struct MediaFile {
    QString name;
    QByteArray contentType;
};

// Waits for the media to exist, then answers with the file (byte ranges allowed).
HttpResponse serveMedia(ServerState &state, MediaFile file, QList<QPair<QByteArray, QByteArray>> headers = {})
{
    HttpResponse r;
    r.deferred = [&state, file, headers](Responder respond) {
        state.media().whenReady([&state, file, headers, respond](bool ok) {
            if (!ok) {
                respond(HttpResponse::text(503, "media could not be made (is ffmpeg installed?)\n"));
                return;
            }
            QByteArray bytes = state.media().file(file.name);
            if (bytes.isEmpty()) {
                respond(HttpResponse::text(404, "not found\n"));
                return;
            }
            if (file.name == u"hls/index.m3u8") {
                // Segment names become addresses of this server.
                bytes.replace("seg", "/hls/seg");
            }
            HttpResponse out;
            out.contentType = file.contentType;
            out.body = bytes;
            out.rangeable = true;
            out.headers = headers;
            respond(out);
        });
    };
    return r;
}

// "123.mkv" -> id 123, extension "mkv"; false when the id is not a number.
bool splitFile(const QString &file, qint64 *id, QString *extension)
{
    const qsizetype dot = file.lastIndexOf(u'.');
    bool ok = false;
    *id = (dot < 0 ? file : file.left(dot)).toLongLong(&ok);
    *extension = dot < 0 ? QString() : file.mid(dot + 1).toLower();
    return ok;
}

MediaFile onDemandFile(const QString &extension)
{
    if (extension == u"mp4" || extension == u"m4v")
        return {u"film.mp4"_s, "video/mp4"};
    return {u"film.mkv"_s, "video/x-matroska"};
}

HttpResponse stream(ServerState &state, HttpRequest &request, const QString &kind)
{
    if (!state.checkAccount(request.params.value(u"user"_s), request.params.value(u"pass"_s)))
        return HttpResponse::text(401, "");
    qint64 id = 0;
    QString extension;
    if (!splitFile(request.params.value(u"file"_s), &id, &extension))
        return HttpResponse::text(404, "not found\n");
    const Catalogue catalogue = state.catalogue(request);
    if (kind == u"live") {
        if (catalogue.indexOf(Catalogue::Live, id) < 0)
            return HttpResponse::text(404, "not found\n");
        if (extension == u"m3u8")
            return serveMedia(state, {u"hls/index.m3u8"_s, "application/vnd.apple.mpegurl"});
        return serveMedia(state, {u"live.ts"_s, "video/mp2t"});
    }
    if (kind == u"movie") {
        if (catalogue.indexOf(Catalogue::Vod, id) < 0)
            return HttpResponse::text(404, "not found\n");
        return serveMedia(state, onDemandFile(extension));
    }
    const qint64 local = id - 10000000;
    const int series = int(local / 100), season = int(local % 100 / 10), episode = int(local % 10);
    if (local < 0 || catalogue.indexOf(Catalogue::Series, Catalogue::firstId(Catalogue::Series) + series) < 0
        || season < 1 || season > catalogue.seasonCount(series) || episode < 1
        || episode > catalogue.episodeCount(series, season))
        return HttpResponse::text(404, "not found\n");
    return serveMedia(state, onDemandFile(extension));
}

// Catch-up of a past programme: the start is the provider's wall-clock time
// "yyyy-MM-dd:HH-mm", the duration whole minutes. The answer tells the epoch
// second it understood in "X-Devserver-Start" so tests can check the clock math.
HttpResponse timeshift(ServerState &state, HttpRequest &request, const QString &user, const QString &pass,
                       const QString &streamText, const QString &startText, const QString &durationText)
{
    if (!state.checkAccount(user, pass))
        return HttpResponse::text(401, "");
    bool okId = false, okDuration = false;
    const qint64 id = streamText.toLongLong(&okId);
    const int minutes = durationText.toInt(&okDuration);
    QDateTime start = QDateTime::fromString(startText, u"yyyy-MM-dd:HH-mm"_s);
    if (!okId || !okDuration || minutes <= 0 || !start.isValid())
        return HttpResponse::text(400, "bad catch-up request\n");
    const Catalogue catalogue = state.catalogue(request);
    const int index = catalogue.indexOf(Catalogue::Live, id);
    if (index < 0 || !catalogue.hasArchive(index))
        return HttpResponse::text(404, "no archive for this channel\n");
    const qint64 startEpoch = start.toSecsSinceEpoch() + request.switches.clockOffset;
    if (startEpoch > QDateTime::currentSecsSinceEpoch())
        return HttpResponse::text(404, "not in the archive yet\n");
    return serveMedia(
        state, {u"live.ts"_s, "video/mp2t"},
        {{"X-Devserver-Start", QByteArray::number(startEpoch)}, {"X-Devserver-Duration", QByteArray::number(minutes)}});
}

const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    for (const QString &kind : {u"live"_s, u"movie"_s, u"series"_s}) {
        routes.add("GET", u'/' + kind + u"/{user}/{pass}/{file}"_s, u"stream"_s,
                   [&state, kind](HttpRequest &r) { return stream(state, r, kind); });
    }
    routes.add("GET", u"/{user}/{pass}/{file}"_s, u"stream"_s,
               [&state](HttpRequest &r) { return stream(state, r, u"live"_s); });
    routes.add("GET", u"/hls/{file}"_s, u"stream"_s, [&state](HttpRequest &r) {
        const QString file = r.params.value(u"file"_s);
        if (!file.startsWith(u"seg") || !file.endsWith(u".ts") || file.contains(u'/'))
            return HttpResponse::text(404, "not found\n");
        return serveMedia(state, {u"hls/"_s + file, "video/mp2t"});
    });
    routes.add("GET", u"/streaming/timeshift.php"_s, u"timeshift"_s, [&state](HttpRequest &r) {
        return timeshift(state, r, r.query(u"username"_s), r.query(u"password"_s), r.query(u"stream"_s),
                         r.query(u"start"_s), r.query(u"duration"_s));
    });
    routes.add("GET", u"/timeshift/{user}/{pass}/{duration}/{start}/{file}"_s, u"timeshift"_s,
               [&state](HttpRequest &r) {
                   QString file = r.params.value(u"file"_s);
                   file = file.left(file.indexOf(u'.'));
                   return timeshift(state, r, r.params.value(u"user"_s), r.params.value(u"pass"_s), file,
                                    r.params.value(u"start"_s), r.params.value(u"duration"_s));
               });
});

} // namespace
