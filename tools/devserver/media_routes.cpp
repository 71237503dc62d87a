// Stream addresses: live (/live/user/pass/ID.ts or .m3u8, and the short
// /user/pass/ID form), films (/movie/user/pass/ID.ext), episodes
// (/series/user/pass/ID.ext), HLS segments and catch-up (time-shift).
//
// Live streams behave as a provider's do: ID.ts is an endless MPEG-TS stream
// sent at real-time rate (after a short burst), ID.m3u8 a playlist of the
// last three 2 s segments that moves on with the clock and never ends. Each
// channel shows one of MediaStore::LiveVariants pictures (id % variants), so
// a channel switch is visible. Films and episodes are files with byte ranges;
// a time-shift answer is a seekable file as long as the programme asked for.
// With the film_seconds switch, films and episodes are served the same way
// (a seekable MPEG-TS of that length), for tests that need a long film.
// Every media request is logged with its User-Agent (GET /__control/media-log).
#include "server_state.h"

#include <QDateTime>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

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

int variantOf(qint64 id)
{
    return int((id % MediaStore::LiveVariants + MediaStore::LiveVariants) % MediaStore::LiveVariants);
}

void logMedia(ServerState &state, const HttpRequest &request, const QString &kind)
{
    QJsonObject headers;
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        headers.insert(QString::fromLatin1(it.key()), QString::fromUtf8(it.value()));
    state.logMedia({{u"kind"_s, kind},
                    {u"target"_s, QString::fromUtf8(request.target)},
                    {u"user_agent"_s, QString::fromUtf8(request.header("user-agent"))},
                    {u"headers"_s, headers}});
    if (state.options().verbose)
        std::fprintf(stderr, "media %s (User-Agent: %s)\n", qPrintable(kind), request.header("user-agent").constData());
}

bool streamSwitchesApply(const HttpRequest &request, qint64 id)
{
    return request.switches.streamId.isEmpty() || request.switches.streamId == QString::number(id);
}

// The "require_header" switch: "Name" or "Name: value".
bool headerRequirementMet(const HttpRequest &request)
{
    const QString rule = request.switches.requireHeader;
    if (rule.isEmpty())
        return true;
    const qsizetype colon = rule.indexOf(u':');
    const QByteArray name = (colon < 0 ? rule : rule.left(colon)).trimmed().toLower().toUtf8();
    if (!request.headers.contains(name))
        return false;
    return colon < 0 || request.header(name) == rule.mid(colon + 1).trimmed().toUtf8();
}

// An endless live MPEG-TS stream of one picture, paced at real time.
HttpResponse liveStream(ServerState &state, const HttpRequest &request, qint64 id)
{
    const Switches sw = streamSwitchesApply(request, id) ? request.switches : Switches();
    const int variant = variantOf(id);
    QPair<qint64, qint64> range{-1, -1};
    const QByteArray rangeHeader = request.header("range");
    if (rangeHeader.startsWith("bytes=") && !rangeHeader.contains(',')) {
        const QList<QByteArray> ends = rangeHeader.mid(6).split('-');
        bool okA = false, okB = false;
        if (ends.size() == 2) {
            range = {ends[0].trimmed().toLongLong(&okA), ends[1].trimmed().toLongLong(&okB)};
            if (!okA || !okB)
                range = {-1, -1};
        }
    }
    HttpResponse r;
    r.deferred = [&state, sw, variant, range](Responder respond) {
        state.media().whenReady([&state, sw, variant, range, respond](bool ok) {
            const TsLoop &loop = state.media().liveLoop(variant);
            if (!ok || !loop.isValid()) {
                respond(HttpResponse::text(503, "media could not be made (is ffmpeg installed?)\n"));
                return;
            }
            // A closed byte range ("bytes=0-187") is answered from the stream's
            // start, with an unknown total length; an open one gets the stream.
            const qint64 first = range.first, last = range.second;
            if (first >= 0 && last >= first) {
                HttpResponse part;
                part.status = 206;
                part.contentType = "video/mp2t";
                part.body = loop.read(first, std::min<qint64>(last - first + 1, 16 * 1024 * 1024));
                part.headers = {{"Content-Range", "bytes " + QByteArray::number(first) + '-'
                                                      + QByteArray::number(first + part.body.size() - 1) + "/*"}};
                respond(part);
                return;
            }
            auto source = std::make_shared<BodySource>();
            const double bytesPerSecond = double(loop.clipSize()) * 90000.0 / double(loop.loopTicks());
            constexpr double BurstSeconds = 2.0;
            // Every viewer joins the same broadcast, so a reconnect carries on
            // with the clocks where they are instead of starting them again.
            static const qint64 origin = QDateTime::currentMSecsSinceEpoch();
            const qint64 join = loop.joinOffset(QDateTime::currentMSecsSinceEpoch() - origin);
            source->read = [&loop, join](qint64 offset, qint64 max) { return loop.read(join + offset, max); };
            source->allowed = [bytesPerSecond, sw](qint64 elapsedMs) {
                double seconds = double(elapsedMs) / 1000.0;
                if (sw.stallAfter >= 0 && seconds > sw.stallAfter)
                    seconds = seconds < sw.stallAfter + sw.stallFor ? sw.stallAfter : seconds - sw.stallFor;
                return qint64((BurstSeconds + seconds) * bytesPerSecond);
            };
            source->cutAfterMs = sw.cutAfter >= 0 ? qint64(sw.cutAfter) * 1000 : -1;
            HttpResponse out;
            out.contentType = "video/mp2t";
            out.source = source;
            respond(out);
        });
    };
    return r;
}

// The live HLS playlist: the last three segments by the wall clock, no end.
HttpResponse livePlaylist(ServerState &state, qint64 id)
{
    const int variant = variantOf(id);
    HttpResponse r;
    r.deferred = [&state, variant](Responder respond) {
        state.media().whenReady([&state, variant, respond](bool ok) {
            const QList<MediaStore::Segment> segments = state.media().hlsSegments(variant);
            if (!ok || segments.isEmpty()) {
                respond(HttpResponse::text(503, "media could not be made (is ffmpeg installed?)\n"));
                return;
            }
            const double each = 10.0 / double(segments.size());
            // Numbered from the server's start, so the clocks stay far from wrapping.
            static const qint64 origin = QDateTime::currentMSecsSinceEpoch();
            const qint64 now = QDateTime::currentMSecsSinceEpoch() - origin;
            const qint64 last = qint64(double(now) / 1000.0 / each) + 2;
            double longest = 0;
            for (const auto &s : segments)
                longest = std::max(longest, s.seconds);
            QByteArray text =
                "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + QByteArray::number(int(std::ceil(longest)))
                + "\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(last - 2) + "\n";
            for (qint64 n = last - 2; n <= last; ++n) {
                text += "#EXTINF:" + QByteArray::number(segments[n % segments.size()].seconds, 'f', 3) + ",\n";
                text += "/hls/live/" + QByteArray::number(variant) + '/' + QByteArray::number(n) + ".ts\n";
            }
            HttpResponse out;
            out.contentType = "application/vnd.apple.mpegurl";
            out.body = text;
            out.headers = {{"Cache-Control", "no-cache"}};
            respond(out);
        });
    };
    return r;
}

// Segment number n of a live picture: the clip's segment n % count, its
// clocks moved on by the passes before.
HttpResponse liveSegment(ServerState &state, int variant, qint64 n)
{
    HttpResponse r;
    r.deferred = [&state, variant, n](Responder respond) {
        state.media().whenReady([&state, variant, n, respond](bool ok) {
            const QList<MediaStore::Segment> segments = state.media().hlsSegments(variant);
            if (!ok || segments.isEmpty()) {
                respond(HttpResponse::text(503, "media could not be made\n"));
                return;
            }
            QByteArray bytes =
                state.media().file(MediaStore::hlsFolder(variant) + u'/' + segments[n % segments.size()].name);
            TsLoop::shiftClocks(bytes, n / segments.size() * MediaStore::LiveClipTicks);
            HttpResponse out;
            out.contentType = "video/mp2t";
            out.body = bytes;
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

HttpResponse loopedFile(ServerState &state, int variant, qint64 seconds,
                        QList<QPair<QByteArray, QByteArray>> headers = {});

// What a catch-up request was understood as, in the media log: the form,
// the start in epoch seconds and the length in seconds.
void logCatchUp(ServerState &state, const HttpRequest &request, const QString &form, qint64 start, qint64 seconds)
{
    QJsonObject headers;
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        headers.insert(QString::fromLatin1(it.key()), QString::fromUtf8(it.value()));
    state.logMedia({{u"kind"_s, u"catchup"_s},
                    {u"form"_s, form},
                    {u"target"_s, QString::fromUtf8(request.target)},
                    {u"start"_s, start},
                    {u"duration"_s, seconds},
                    {u"user_agent"_s, QString::fromUtf8(request.header("user-agent"))},
                    {u"headers"_s, headers}});
}

// A past programme of an archived channel asked for in the append, shift or
// flussonic form of the M3U export. The first channel of each of these forms
// needs its cookie and origin (403 without them); the default and xc forms
// reach the provider's time-shift service, which the player API shares.
HttpResponse catchUpWindow(ServerState &state, HttpRequest &request, qint64 id, const QString &form, qint64 start,
                           qint64 seconds)
{
    logCatchUp(state, request, form, start, seconds);
    const Catalogue catalogue = state.catalogue(request);
    const int index = catalogue.indexOf(Catalogue::Live, id);
    if (index < 0 || !catalogue.hasArchive(index))
        return HttpResponse::text(404, "no archive for this channel\n");
    if (Catalogue::catchUpNeedsHeaders(index)
        && (!request.header("cookie").contains(Catalogue::kCatchUpCookie) || request.header("origin").isEmpty()))
        return HttpResponse::text(403, "forbidden\n");
    if (seconds <= 0 || seconds > 24 * 3600)
        return HttpResponse::text(400, "bad catch-up request\n");
    if (start > QDateTime::currentSecsSinceEpoch())
        return HttpResponse::text(404, "not in the archive yet\n");
    const QList<QPair<QByteArray, QByteArray>> answer{{"X-Devserver-Start", QByteArray::number(start)},
                                                      {"X-Devserver-Duration", QByteArray::number(seconds)}};
    return loopedFile(state, variantOf(id), seconds, answer);
}

HttpResponse stream(ServerState &state, HttpRequest &request, const QString &kind)
{
    if (!state.checkAccount(request.params.value(u"user"_s), request.params.value(u"pass"_s)))
        return HttpResponse::text(401, "");
    // Flussonic's archive form ID-START-SECONDS.m3u8, and the ?utc= query
    // of the shift and append forms (with the length, or up to lutc).
    if (kind == u"live") {
        static const QRegularExpression flussonic(uR"(^(\d+)-(\d+)-(\d+)\.m3u8$)"_s);
        const QRegularExpressionMatch m = flussonic.match(request.params.value(u"file"_s));
        if (m.hasMatch())
            return catchUpWindow(state, request, m.captured(1).toLongLong(), u"flussonic"_s, m.captured(2).toLongLong(),
                                 m.captured(3).toLongLong());
        if (const QString utc = request.query(u"utc"_s); !utc.isEmpty()) {
            qint64 id = 0;
            QString extension;
            splitFile(request.params.value(u"file"_s), &id, &extension);
            const qint64 start = utc.toLongLong();
            const QString duration = request.query(u"duration"_s);
            const bool append = !duration.isEmpty();
            const qint64 seconds = append ? duration.toLongLong() : request.query(u"lutc"_s).toLongLong() - start;
            return catchUpWindow(state, request, id, append ? u"append"_s : u"shift"_s, start,
                                 append ? seconds : qMin<qint64>(seconds, 4 * 3600));
        }
    }
    qint64 id = 0;
    QString extension;
    if (!splitFile(request.params.value(u"file"_s), &id, &extension))
        return HttpResponse::text(404, "not found\n");
    logMedia(state, request, kind);
    if (!headerRequirementMet(request))
        return HttpResponse::text(403, "forbidden\n");
    const Catalogue catalogue = state.catalogue(request);
    if (kind == u"live") {
        if (catalogue.indexOf(Catalogue::Live, id) < 0)
            return HttpResponse::text(404, "not found\n");
        if (extension == u"m3u8")
            return livePlaylist(state, id);
        return liveStream(state, request, id);
    }
    if (kind == u"movie") {
        if (catalogue.indexOf(Catalogue::Vod, id) < 0)
            return HttpResponse::text(404, "not found\n");
        if (request.switches.filmSeconds > 0)
            return loopedFile(state, variantOf(id), request.switches.filmSeconds);
        return serveMedia(state, onDemandFile(extension));
    }
    const qint64 local = id - 10000000;
    const int series = int(local / 100), season = int(local % 100 / 10), episode = int(local % 10);
    if (local < 0 || catalogue.indexOf(Catalogue::Series, Catalogue::firstId(Catalogue::Series) + series) < 0
        || season < 1 || season > catalogue.seasonCount(series) || episode < 1
        || episode > catalogue.episodeCount(series, season))
        return HttpResponse::text(404, "not found\n");
    if (request.switches.filmSeconds > 0)
        return loopedFile(state, variantOf(id), request.switches.filmSeconds);
    return serveMedia(state, onDemandFile(extension));
}

// Catch-up of a past programme: the start is the provider's wall-clock time
// "yyyy-MM-dd:HH-mm", the duration whole minutes. The answer tells the epoch
// second it understood in "X-Devserver-Start" so tests can check the clock math.
HttpResponse timeshift(ServerState &state, HttpRequest &request, const QString &user, const QString &pass,
                       const QString &streamText, const QString &startText, const QString &durationText)
{
    logMedia(state, request, u"timeshift"_s);
    if (!state.checkAccount(user, pass))
        return HttpResponse::text(401, "");
    if (!headerRequirementMet(request))
        return HttpResponse::text(403, "forbidden\n");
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
    logCatchUp(state, request, request.target.startsWith("/timeshift/") ? u"timeshift path"_s : u"timeshift.php"_s,
               startEpoch, qint64(minutes) * 60);
    if (startEpoch > QDateTime::currentSecsSinceEpoch())
        return HttpResponse::text(404, "not in the archive yet\n");
    // The programme's window: the channel's picture looped for its whole length.
    const QList<QPair<QByteArray, QByteArray>> headers{{"X-Devserver-Start", QByteArray::number(startEpoch)},
                                                       {"X-Devserver-Duration", QByteArray::number(minutes)}};
    return loopedFile(state, variantOf(id), qint64(minutes) * 60, headers);
}

// A seekable MPEG-TS file of one live picture looped for `seconds`.
HttpResponse loopedFile(ServerState &state, int variant, qint64 seconds, QList<QPair<QByteArray, QByteArray>> headers)
{
    HttpResponse r;
    r.deferred = [&state, variant, seconds, headers](Responder respond) {
        state.media().whenReady([&state, variant, seconds, headers, respond](bool ok) {
            const TsLoop &loop = state.media().liveLoop(variant);
            if (!ok || !loop.isValid()) {
                respond(HttpResponse::text(503, "media could not be made\n"));
                return;
            }
            const qint64 passes = (seconds * 90000 + loop.loopTicks() - 1) / loop.loopTicks();
            auto source = std::make_shared<BodySource>();
            source->size = passes * loop.clipSize();
            source->read = [&loop, size = source->size](qint64 offset, qint64 max) {
                return loop.read(offset, std::min(max, size - offset));
            };
            HttpResponse out;
            out.contentType = "video/mp2t";
            out.source = source;
            out.rangeable = true;
            out.headers = headers;
            respond(out);
        });
    };
    return r;
}

const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    for (const QString &kind : {u"live"_s, u"movie"_s, u"series"_s}) {
        routes.add("GET", u'/' + kind + u"/{user}/{pass}/{file}"_s, u"stream"_s,
                   [&state, kind](HttpRequest &r) { return stream(state, r, kind); });
    }
    routes.add("GET", u"/{user}/{pass}/{file}"_s, u"stream"_s,
               [&state](HttpRequest &r) { return stream(state, r, u"live"_s); });
    routes.add("GET", u"/hls/live/{variant}/{file}"_s, u"stream"_s, [&state](HttpRequest &r) {
        bool okVariant = false, okNumber = false;
        const int variant = r.params.value(u"variant"_s).toInt(&okVariant);
        QString file = r.params.value(u"file"_s);
        const qint64 n = file.endsWith(u".ts"_s) ? file.chopped(3).toLongLong(&okNumber) : -1;
        if (!okVariant || !okNumber || variant < 0 || variant >= MediaStore::LiveVariants || n < 0)
            return HttpResponse::text(404, "not found\n");
        logMedia(state, r, u"hls"_s);
        return liveSegment(state, variant, n);
    });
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
