// Stream addresses, catch-up addresses, stored playback preferences and the
// track choosers' lists.
#include <QDateTime>
#include <QTest>

#include "models/program_model.h"
#include "repositories/content/m3u_parser.h"
#include "mpv/media_player.h"
#include "repositories/player/player_repository.h"
#include "repositories/player/stream_addresses.h"
#include "repositories/storage/storage_keys.h"
#include "dev_server.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "repository_fixture.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

// Checks the player's address building and stored preferences without opening a window or playing
// anything. The slots ending in _data fill a table, and Qt Test then runs the slot of the same
// name once for each row. Stream and catch-up addresses are built from a PlaylistContext through
// StreamAddresses; some are compared as text, others are also requested from a DevServer, whose
// status or media log confirms them. The static helpers of PlayerRepository and MediaPlayer are
// tested as plain functions, while the preference tests open a fresh TempStore each time, so no
// stored value passes from one row to the next.
class TestStreamAddresses : public QObject
{
    Q_OBJECT

    // The first record of a player-API list of the development server.
    static QJsonObject first(const DevServer &server, const QString &action)
    {
        // The action is joined with an ampersand, so the player API address must already carry a
        // query with the account in it.
        const DevAnswer answer = devFetch(server.playerApiUrl() + u"&action="_s + action);
        const QJsonDocument doc = QJsonDocument::fromJson(answer.body);
        // An answer that is not a JSON array, or is an empty one, gives an empty object. Fields
        // read from that come out as empty text, which the callers catch with their checks on the
        // id.
        return doc.isArray() && !doc.array().isEmpty() ? doc.array().first().toObject() : QJsonObject();
    }

private Q_SLOTS:
    // Each kind of record becomes an address the development server serves,
    // made from the context's account (not the process-wide one), with the
    // playlist's user agent and, for a channel, its own headers on top; an
    // M3U playlist plays each record's own address.
    void streamRequests_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("m3u");
        // Four kinds, each with the player API and with M3U, make eight rows. The row name is
        // built from the kind, so a failure tells which pair broke.
        for (const char *kind : {"channel", "film", "episode", "catch-up"}) {
            QTest::addRow("%s, player API", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, M3U", kind) << QString::fromLatin1(kind) << true;
        }
    }
    // Builds one context, fills a record of the wanted kind from the development server and asks
    // StreamAddresses for the request. Headers are compared in all rows, then the address. M3U
    // rows end there, while player API rows also fetch the address and expect status 200.
    void streamRequests()
    {
        QFETCH(QString, kind);
        QFETCH(bool, m3u);
        // Static, so the first row starts the server and the other seven reuse it. It lives until
        // the process ends, and its base address stays the same for all rows.
        static DevServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        auto context = std::make_shared<PlaylistContext>();
        // The account is put in the context alone and the process-wide settings are left
        // untouched, so an address made from those would not match the expected text.
        context->account = {server.baseUrl(), QString::fromLatin1(DevServer::Username),
                            QString::fromLatin1(DevServer::Password)};
        context->userAgent = u"PlaylistAgent/1"_s;
        context->isM3u = m3u;
        context->address = m3u ? server.m3uUrl() : QString();
        // Stored in the record in the player API rows too. There the expected address is the one
        // made from the account, so a builder that preferred the record's own address would fail.
        const QString own = server.baseUrl() + u"/own/"_s + kind; // an M3U entry's address

        ChannelModel channel;
        ContentModel film;
        EpisodModel episode;
        ProgramModel program;
        StreamRequest request;
        QString expected;
        // Made after the context has been filled in, so the account, user agent and M3U flag are
        // all in place whenever the builder reads them.
        const StreamAddresses addresses(context);
        const QString account = u"/demo/demo-pass/"_s;
        // Both kinds share one branch because both use a channel that has an archive; a catch-up
        // address would make no sense on a channel without one.
        if (kind == u"channel" || kind == u"catch-up") {
            // A channel with an archive, its own user agent and referrer.
            const DevAnswer answer = devFetch(server.playerApiUrl() + u"&action=get_live_streams"_s);
            // Takes the first channel whose archive flag is 1. Going through a variant accepts the
            // flag and the id whether the server writes them as numbers or as text.
            for (const QJsonValue &v : QJsonDocument::fromJson(answer.body).array()) {
                if (v[u"tv_archive"_s].toVariant().toInt() == 1) {
                    channel.id = v[u"stream_id"_s].toVariant().toString();
                    break;
                }
            }
            // Without this check a server list with no archived channel would lead to an address
            // with an empty id and a confusing mismatch further down.
            QVERIFY(!channel.id.isEmpty());
            channel.containerExtension = u"m3u8"_s; // "ts" whatever the record says
            channel.m3uUrl = own;
            // The channel's agent differs from the playlist's PlaylistAgent/1 on purpose: the
            // header check below can then tell which of the two won.
            channel.setStreamHeaders(std::make_shared<const ChannelModel::StreamHeaders>(
                ChannelModel::StreamHeaders{u"ChannelAgent/2"_s, u"http://referrer.example/"_s}));
            if (kind == u"channel") {
                request = addresses.channel(channel);
                expected = server.baseUrl() + u"/live"_s + account + channel.id + u".ts"_s;
            } else {
                // Two hours ago, on the minute, for 30 minutes.
                const qint64 start = Clock::nowSecs() / 60 * 60 - 2 * 3600;
                // The start lies on a whole minute because the address writes it only down to the
                // minute. The stop is 1800 s later, which gives the duration of 30 in the expected
                // address.
                program.startTimestamp = QString::number(start);
                program.stopTimestamp = QString::number(start + 30 * 60);
                request = addresses.programme(channel, program);
                // The start is written as local time, since fromSecsSinceEpoch gives local time by
                // default. The M3U row ignores this text: its channel has no catch-up mode, so its
                // own address is expected back unchanged.
                expected = server.baseUrl() + u"/streaming/timeshift.php?username=demo&password=demo-pass&stream="_s
                           + channel.id + u"&start="_s
                           + QDateTime::fromSecsSinceEpoch(start).toString(u"yyyy-MM-dd:HH-mm"_s) + u"&duration=30"_s;
            }
            // The channel's agent replaces the playlist's under the same key, and the referrer is
            // added beside it. This holds for the player API and for M3U alike.
            QCOMPARE(request.headers.value(u"http-user-agent"_s).toString(), u"ChannelAgent/2"_s);
            QCOMPARE(request.headers.value(u"Referer"_s).toString(), u"http://referrer.example/"_s);
        } else {
            if (kind == u"film") {
                const QJsonObject record = first(server, u"get_vod_streams"_s);
                film.id = record[u"stream_id"_s].toVariant().toString();
                film.extension = record[u"container_extension"_s].toString();
                film.m3uUrl = own;
                QVERIFY(!film.id.isEmpty());
                request = addresses.film(film);
                expected = server.baseUrl() + u"/movie"_s + account + film.id + u'.' + film.extension;
            } else {
                // An episode takes two requests: the series list gives a series id, and the
                // details of that series hold the episodes.
                const QString series = first(server, u"get_series"_s)[u"series_id"_s].toVariant().toString();
                const DevAnswer info =
                    devFetch(server.playerApiUrl() + u"&action=get_series_info&series_id="_s + series);
                // The episodes come as an object keyed by season, each value being an array. The
                // check for an empty object comes first because begin() of an empty one must not
                // be dereferenced.
                const QJsonObject seasons = QJsonDocument::fromJson(info.body)[u"episodes"_s].toObject();
                QVERIFY(!seasons.isEmpty());
                const QJsonObject record = seasons.begin()->toArray().first().toObject();
                episode.id = record[u"id"_s].toVariant().toString();
                episode.extension = record[u"container_extension"_s].toString();
                episode.m3uUrl = own;
                QVERIFY(!episode.id.isEmpty());
                request = addresses.episode(episode);
                expected = server.baseUrl() + u"/series"_s + account + episode.id + u'.' + episode.extension;
            }
            // Compares the whole map, so a film or an episode must carry the playlist's user agent
            // and nothing else. An extra referrer, for example, would fail here.
            QCOMPARE(request.headers, (QVariantMap{{u"http-user-agent"_s, u"PlaylistAgent/1"_s}}));
        }
        // The M3U rows stop here: their address was made up for the test and is only compared,
        // never requested.
        if (m3u) {
            QCOMPARE(request.address, own);
            return;
        }
        QCOMPARE(request.address, expected);
        // The development server serves it: its status line is the evidence.
        QNetworkAccessManager manager;
        // Declared after the manager so that it is destroyed first. The manager is the parent of
        // its replies; in the opposite order it would delete the reply and the unique_ptr would
        // delete it a second time.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(request.address))));
        // Waits for the status line and not for the end of the body, which for a live stream may
        // be long in coming. A request that fails early counts as finished, so it does not use up
        // the 10 s; its missing status then reads as 0 and the next comparison fails.
        QTRY_VERIFY_WITH_TIMEOUT(
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() || reply->isFinished(), 10000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // Stops a body that is still arriving, as the status was all that was needed.
        reply->abort();
    }

    void playUrl_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain film") << u"user"_s << u"password"_s << u"movie"_s << u"mkv"_s
                                    << u"http://s:80/movie/user/password/123.mkv"_s;
        // The record says m3u8, yet the address ends in .ts: for the live kind the extension given
        // is replaced.
        QTest::newRow("live ignores its extension")
            << u"user"_s << u"password"_s << u"live"_s << u"m3u8"_s << u"http://s:80/live/user/password/123.ts"_s;
        // Letters, digits and the four marks - . _ ~ need no escaping in a URL, so this user name
        // must come through unchanged.
        QTest::newRow("episode") << u"u-1.x_~"_s << u"P4ss"_s << u"series"_s << u"mp4"_s
                                 << u"http://s:80/series/u-1.x_~/P4ss/123.mp4"_s;
        // User and password are path segments here. A raw slash would add a segment, and a raw
        // question mark or hash would end the path, so each is escaped: "a b/c" becomes a%20b%2Fc.
        // The percent sign itself becomes %25.
        QTest::newRow("every special character")
            << u"a b/c"_s << u"p&ss #w?rd/+%"_s << u"movie"_s << u"mkv"_s
            << u"http://s:80/movie/a%20b%2Fc/p%26ss%20%23w%3Frd%2F%2B%25/123.mkv"_s;
    }
    void playUrl()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, kind);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        // The last value is the provider's clock offset in seconds, which programUrl varies; here
        // it is 0.
        const PlayerRepository::Account account{u"http://s:80"_s, user, password, 0};
        QCOMPARE(PlayerRepository::playUrl(account, kind, u"123"_s, extension), expected);
    }

    void programUrl_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("expected"); // "%START" is the local start text; "" opens nothing
        // Built from a local date and time, so the expected text 2024-03-05:21-30 holds in
        // whatever zone the test machine runs.
        const qint64 s = QDateTime(QDate(2024, 3, 5), QTime(21, 30)).toSecsSinceEpoch();
        const QString start = QString::number(s);
        // The programme lasts 45 * 60 + 59 = 2759 s. Dividing by 60 gives 45 and the remaining 59
        // s are dropped, not rounded up to 46.
        QTest::newRow("45 whole minutes") << u"pw"_s << qint64(0) << start << QString::number(s + 45 * 60 + 59)
                                          << u"/streaming/timeshift.php?username=u&password=pw&stream=7"
                                             "&start=2024-03-05:21-30&duration=45"_s;
        // The provider's times are 3600 s ahead, and the offset is taken off again: s + 3600 -
        // 3600 is s, shown as 21-30. The duration is a difference of two shifted times, 600 s or
        // 10 minutes, so the offset does not affect it.
        QTest::newRow("provider an hour ahead")
            << u"pw"_s << qint64(3600) << QString::number(s + 3600) << QString::number(s + 3600 + 600)
            << u"/streaming/timeshift.php?username=u&password=pw&stream=7&start=2024-03-05:21-30&duration=10"_s;
        // In a query it is the ampersand, the equals sign and the hash that would split or cut the
        // password, so they must appear as %26, %3D and %23.
        QTest::newRow("password escaped") << u"a&b=c #"_s << qint64(0) << start << QString::number(s + 60)
                                          << u"/streaming/timeshift.php?username=u&password=a%26b%3Dc%20%23"
                                             "&stream=7&start=2024-03-05:21-30&duration=1"_s;
        // From here on the rows are input that gives no address at all. "12a" must be refused as a
        // whole, not read as 12.
        QTest::newRow("start not a number") << u"pw"_s << qint64(0) << u"12a"_s << start << QString();
        QTest::newRow("stop empty") << u"pw"_s << qint64(0) << start << QString() << QString();
        // A programme needs a positive length: a stop 60 s before the start, or equal to it as in
        // the next row, opens nothing.
        QTest::newRow("stop before start") << u"pw"_s << qint64(0) << start << QString::number(s - 60) << QString();
        QTest::newRow("stop equal to start") << u"pw"_s << qint64(0) << start << start << QString();
        // Times must be whole seconds. A decimal point makes the text invalid; the part before it
        // is not used.
        QTest::newRow("fraction") << u"pw"_s << qint64(0) << start << u"1709674200.5"_s << QString();
    }
    void programUrl()
    {
        QFETCH(QString, password);
        QFETCH(qint64, offset);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, expected);
        const PlayerRepository::Account account{u"http://s"_s, u"u"_s, password, offset};
        const QString url = PlayerRepository::programPlayUrl(account, u"7"_s, start, stop);
        // An empty expectation means a completely empty address, so the host is put in front only
        // when there is something to expect.
        QCOMPARE(url, expected.isEmpty() ? QString() : u"http://s"_s + expected);
    }

    // The address of a past programme of an M3U channel for each catch-up
    // mode, read from a playlist line as the parser gives it: a programme
    // from 00:30 to 02:00 UTC on 31 March 2024, seen at 04:00 UTC, on a
    // channel half an hour off the hour (Kolkata) and on one whose clocks go
    // forward during the programme (London), without and with a correction
    // of -1.5 hours. The expected texts were worked out apart from this code.
    void m3uCatchUp_data()
    {
        // Thirteen playlist entries are repeated for two zones, without and with the correction,
        // which makes 52 rows. Forms that carry epoch seconds expect the same text in both zones;
        // forms that write out a date differ.
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        // Goes through the placeholders in one address. The length is 5400 s, and {duration:60}
        // divides it to 90; {offset:60} is the time from start to now, 12600 s, so 210. Dates are
        // local to the zone: 00:30 UTC is 06:00 in Kolkata, the end is 07:30 and now is 09:30.
        // {catchup-id} is the programme's id.
        QTest::newRow("default, Asia/Kolkata, correction 0")
            << u"catchup=\"default\" catchup-source=\"http://c/{utc}/{utcend}/{lutc}/{duration}/{duration:60}/{offset:60}/{Y}{m}{d}{H}{M}{S}/{utc:Y-m-d H:M:S}/{utcend:YmdHMS}/{lutc:HM}/${start}/${end}/${now}/${timestamp}/${start:Y-m-d:H-M}/${end:H-M}/${(b)yyyyMMddHHmmss}/${(e)yyyy-MM-dd HH:mm}/{catchup-id}\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://c/1711845000/1711850400/1711857600/5400/90/210/20240331060000/2024-03-31 06:00:00/20240331073000/0930/1711845000/1711850400/1711857600/1711857600/2024-03-31:06-00/07-30/20240331060000/2024-03-31 07:30/ev42"_s;
        // With no catchup-source the channel's own address serves as the template, and its
        // placeholders are filled in.
        QTest::newRow("default without source, Asia/Kolkata, correction 0")
            << u"catchup=\"default\""_s << u"http://h/1.m3u8?b={utc}&n=${now}"_s << QByteArray("Asia/Kolkata")
            << u"http://h/1.m3u8?b=1711845000&n=1711857600"_s;
        // The source is not an address of its own here: it is filled in and added to the end of
        // the channel's address.
        QTest::newRow("append, Asia/Kolkata, correction 0")
            << u"catchup=\"append\" catchup-source=\"?s={utc}&d={duration:60}&b={Y}-{m}-{d}:{H}-{M}\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.m3u8?s=1711845000&d=90&b=2024-03-31:06-00"_s;
        QTest::newRow("shift, Asia/Kolkata, correction 0")
            << u"catchup=\"shift\""_s << u"http://h/live/1.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.m3u8?utc=1711845000&lutc=1711857600"_s;
        // The channel's address already has a query, so the times are joined with an ampersand
        // instead of a question mark.
        QTest::newRow("shift after a query, Asia/Kolkata, correction 0")
            << u"catchup=\"shift\""_s << u"http://h/live/1.m3u8?tok=x"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.m3u8?tok=x&utc=1711845000&lutc=1711857600"_s;
        // A plain timeshift attribute, with no catchup attribute, gives the same address form as
        // the shift mode.
        QTest::newRow("older timeshift, Asia/Kolkata, correction 0")
            << u"timeshift=\"3\""_s << u"http://h/live/1.ts"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.ts?utc=1711845000&lutc=1711857600"_s;
        // Start and length go into the file name, index-<start>-<seconds>, in front of the
        // extension. The query with the token must survive behind it.
        QTest::newRow("flussonic index, Asia/Kolkata, correction 0")
            << u"catchup=\"flussonic\""_s << u"http://h/ch/index.m3u8?token=t"_s << QByteArray("Asia/Kolkata")
            << u"http://h/ch/index-1711845000-5400.m3u8?token=t"_s;
        // "fs" is accepted as a short name for the same mode, and the file's base name, here
        // video, is kept.
        QTest::newRow("flussonic video, Asia/Kolkata, correction 0")
            << u"catchup=\"fs\""_s << u"http://h/ch/video.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://h/ch/video-1711845000-5400.m3u8"_s;
        // An address ending in mpegts takes another form: the last segment becomes
        // timeshift_abs-<start>.ts, which carries no length.
        QTest::newRow("flussonic mpegts, Asia/Kolkata, correction 0")
            << u"catchup=\"fs\""_s << u"http://h/ch/mpegts?token=t"_s << QByteArray("Asia/Kolkata")
            << u"http://h/ch/timeshift_abs-1711845000.ts?token=t"_s;
        // User, password and stream id are taken out of the channel's path and moved into a
        // timeshift.php query on the same host and port. The start is local time and the duration
        // is in minutes, 5400 / 60 = 90.
        QTest::newRow("xc, Asia/Kolkata, correction 0")
            << u"catchup=\"xc\""_s << u"http://h:8080/live/u/p/55.ts"_s << QByteArray("Asia/Kolkata")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:06-00&duration=90"_s;
        // The same three parts must be found when the path has no live segment and the id has no
        // extension.
        QTest::newRow("xc without live, Asia/Kolkata, correction 0")
            << u"catchup=\"xc\""_s << u"http://h:8080/u/p/55"_s << QByteArray("Asia/Kolkata")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:06-00&duration=90"_s;
        // The source replaces the channel's address altogether, and the programme's id names the
        // file.
        QTest::newRow("vod, Asia/Kolkata, correction 0")
            << u"catchup=\"vod\" catchup-source=\"http://v/{catchup-id}.mp4?from=${start}&to={utcend}\""_s
            << u"http://h/live/1.ts"_s << QByteArray("Asia/Kolkata")
            << u"http://v/ev42.mp4?from=1711845000&to=1711850400"_s;
        // Without catch-up the current time {lutc} is still filled in, while {utc} stays as
        // written: there is no programme start to put there.
        QTest::newRow("no catch-up, Asia/Kolkata, correction 0")
            << u""_s << u"http://h/live/1.ts?now={lutc}&b={utc}"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.ts?now=1711857600&b={utc}"_s;
        // A correction of -1.5 hours moves start and end 5400 s earlier: 1711845000 becomes
        // 1711839600, or 04:30 in Kolkata. The current time stays, so the length is still 5400 s
        // but the offset grows to 18000 s, 300 minutes.
        QTest::newRow("default, Asia/Kolkata, correction -1.5")
            << u"catchup=\"default\" catchup-source=\"http://c/{utc}/{utcend}/{lutc}/{duration}/{duration:60}/{offset:60}/{Y}{m}{d}{H}{M}{S}/{utc:Y-m-d H:M:S}/{utcend:YmdHMS}/{lutc:HM}/${start}/${end}/${now}/${timestamp}/${start:Y-m-d:H-M}/${end:H-M}/${(b)yyyyMMddHHmmss}/${(e)yyyy-MM-dd HH:mm}/{catchup-id}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://c/1711839600/1711845000/1711857600/5400/90/300/20240331043000/2024-03-31 04:30:00/20240331060000/0930/1711839600/1711845000/1711857600/1711857600/2024-03-31:04-30/06-00/20240331043000/2024-03-31 06:00/ev42"_s;
        QTest::newRow("default without source, Asia/Kolkata, correction -1.5")
            << u"catchup=\"default\" catchup-correction=\"-1.5\""_s << u"http://h/1.m3u8?b={utc}&n=${now}"_s
            << QByteArray("Asia/Kolkata") << u"http://h/1.m3u8?b=1711839600&n=1711857600"_s;
        QTest::newRow("append, Asia/Kolkata, correction -1.5")
            << u"catchup=\"append\" catchup-source=\"?s={utc}&d={duration:60}&b={Y}-{m}-{d}:{H}-{M}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.m3u8?s=1711839600&d=90&b=2024-03-31:04-30"_s;
        QTest::newRow("shift, Asia/Kolkata, correction -1.5")
            << u"catchup=\"shift\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.m3u8"_s
            << QByteArray("Asia/Kolkata") << u"http://h/live/1.m3u8?utc=1711839600&lutc=1711857600"_s;
        QTest::newRow("shift after a query, Asia/Kolkata, correction -1.5")
            << u"catchup=\"shift\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.m3u8?tok=x"_s
            << QByteArray("Asia/Kolkata") << u"http://h/live/1.m3u8?tok=x&utc=1711839600&lutc=1711857600"_s;
        QTest::newRow("older timeshift, Asia/Kolkata, correction -1.5")
            << u"timeshift=\"3\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.ts"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.ts?utc=1711839600&lutc=1711857600"_s;
        // The correction is applied before the file name is made, so the start in it moves while
        // the length of 5400 s stays.
        QTest::newRow("flussonic index, Asia/Kolkata, correction -1.5")
            << u"catchup=\"flussonic\" catchup-correction=\"-1.5\""_s << u"http://h/ch/index.m3u8?token=t"_s
            << QByteArray("Asia/Kolkata") << u"http://h/ch/index-1711839600-5400.m3u8?token=t"_s;
        QTest::newRow("flussonic video, Asia/Kolkata, correction -1.5")
            << u"catchup=\"fs\" catchup-correction=\"-1.5\""_s << u"http://h/ch/video.m3u8"_s
            << QByteArray("Asia/Kolkata") << u"http://h/ch/video-1711839600-5400.m3u8"_s;
        QTest::newRow("flussonic mpegts, Asia/Kolkata, correction -1.5")
            << u"catchup=\"fs\" catchup-correction=\"-1.5\""_s << u"http://h/ch/mpegts?token=t"_s
            << QByteArray("Asia/Kolkata") << u"http://h/ch/timeshift_abs-1711839600.ts?token=t"_s;
        QTest::newRow("xc, Asia/Kolkata, correction -1.5")
            << u"catchup=\"xc\" catchup-correction=\"-1.5\""_s << u"http://h:8080/live/u/p/55.ts"_s
            << QByteArray("Asia/Kolkata")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:04-30&duration=90"_s;
        QTest::newRow("xc without live, Asia/Kolkata, correction -1.5")
            << u"catchup=\"xc\" catchup-correction=\"-1.5\""_s << u"http://h:8080/u/p/55"_s
            << QByteArray("Asia/Kolkata")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:04-30&duration=90"_s;
        QTest::newRow("vod, Asia/Kolkata, correction -1.5")
            << u"catchup=\"vod\" catchup-source=\"http://v/{catchup-id}.mp4?from=${start}&to={utcend}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.ts"_s << QByteArray("Asia/Kolkata")
            << u"http://v/ev42.mp4?from=1711839600&to=1711845000"_s;
        QTest::newRow("no catch-up, Asia/Kolkata, correction -1.5")
            << u""_s << u"http://h/live/1.ts?now={lutc}&b={utc}"_s << QByteArray("Asia/Kolkata")
            << u"http://h/live/1.ts?now=1711857600&b={utc}"_s;
        // The clocks in London go forward at 01:00 UTC, within the programme. The start reads
        // 00:30 and the end 03:00, two and a half hours apart on the clock, but the duration stays
        // 5400 s because it is taken from the epoch seconds. Now, 04:00 UTC, reads 05:00.
        QTest::newRow("default, Europe/London, correction 0")
            << u"catchup=\"default\" catchup-source=\"http://c/{utc}/{utcend}/{lutc}/{duration}/{duration:60}/{offset:60}/{Y}{m}{d}{H}{M}{S}/{utc:Y-m-d H:M:S}/{utcend:YmdHMS}/{lutc:HM}/${start}/${end}/${now}/${timestamp}/${start:Y-m-d:H-M}/${end:H-M}/${(b)yyyyMMddHHmmss}/${(e)yyyy-MM-dd HH:mm}/{catchup-id}\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Europe/London")
            << u"http://c/1711845000/1711850400/1711857600/5400/90/210/20240331003000/2024-03-31 00:30:00/20240331030000/0500/1711845000/1711850400/1711857600/1711857600/2024-03-31:00-30/03-00/20240331003000/2024-03-31 03:00/ev42"_s;
        QTest::newRow("default without source, Europe/London, correction 0")
            << u"catchup=\"default\""_s << u"http://h/1.m3u8?b={utc}&n=${now}"_s << QByteArray("Europe/London")
            << u"http://h/1.m3u8?b=1711845000&n=1711857600"_s;
        QTest::newRow("append, Europe/London, correction 0")
            << u"catchup=\"append\" catchup-source=\"?s={utc}&d={duration:60}&b={Y}-{m}-{d}:{H}-{M}\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Europe/London")
            << u"http://h/live/1.m3u8?s=1711845000&d=90&b=2024-03-31:00-30"_s;
        QTest::newRow("shift, Europe/London, correction 0")
            << u"catchup=\"shift\""_s << u"http://h/live/1.m3u8"_s << QByteArray("Europe/London")
            << u"http://h/live/1.m3u8?utc=1711845000&lutc=1711857600"_s;
        QTest::newRow("shift after a query, Europe/London, correction 0")
            << u"catchup=\"shift\""_s << u"http://h/live/1.m3u8?tok=x"_s << QByteArray("Europe/London")
            << u"http://h/live/1.m3u8?tok=x&utc=1711845000&lutc=1711857600"_s;
        QTest::newRow("older timeshift, Europe/London, correction 0")
            << u"timeshift=\"3\""_s << u"http://h/live/1.ts"_s << QByteArray("Europe/London")
            << u"http://h/live/1.ts?utc=1711845000&lutc=1711857600"_s;
        QTest::newRow("flussonic index, Europe/London, correction 0")
            << u"catchup=\"flussonic\""_s << u"http://h/ch/index.m3u8?token=t"_s << QByteArray("Europe/London")
            << u"http://h/ch/index-1711845000-5400.m3u8?token=t"_s;
        QTest::newRow("flussonic video, Europe/London, correction 0")
            << u"catchup=\"fs\""_s << u"http://h/ch/video.m3u8"_s << QByteArray("Europe/London")
            << u"http://h/ch/video-1711845000-5400.m3u8"_s;
        QTest::newRow("flussonic mpegts, Europe/London, correction 0")
            << u"catchup=\"fs\""_s << u"http://h/ch/mpegts?token=t"_s << QByteArray("Europe/London")
            << u"http://h/ch/timeshift_abs-1711845000.ts?token=t"_s;
        // The duration is 90 minutes and not the 150 that the local clock times would suggest.
        QTest::newRow("xc, Europe/London, correction 0")
            << u"catchup=\"xc\""_s << u"http://h:8080/live/u/p/55.ts"_s << QByteArray("Europe/London")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:00-30&duration=90"_s;
        QTest::newRow("xc without live, Europe/London, correction 0")
            << u"catchup=\"xc\""_s << u"http://h:8080/u/p/55"_s << QByteArray("Europe/London")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-31:00-30&duration=90"_s;
        QTest::newRow("vod, Europe/London, correction 0")
            << u"catchup=\"vod\" catchup-source=\"http://v/{catchup-id}.mp4?from=${start}&to={utcend}\""_s
            << u"http://h/live/1.ts"_s << QByteArray("Europe/London")
            << u"http://v/ev42.mp4?from=1711845000&to=1711850400"_s;
        QTest::newRow("no catch-up, Europe/London, correction 0")
            << u""_s << u"http://h/live/1.ts?now={lutc}&b={utc}"_s << QByteArray("Europe/London")
            << u"http://h/live/1.ts?now=1711857600&b={utc}"_s;
        // The correction carries the start back over midnight to 23:00 on 30 March, so the date
        // changes as well. Start and end now both lie before the clock change, while the current
        // time of 05:00 lies after it: each moment needs its own zone offset.
        QTest::newRow("default, Europe/London, correction -1.5")
            << u"catchup=\"default\" catchup-source=\"http://c/{utc}/{utcend}/{lutc}/{duration}/{duration:60}/{offset:60}/{Y}{m}{d}{H}{M}{S}/{utc:Y-m-d H:M:S}/{utcend:YmdHMS}/{lutc:HM}/${start}/${end}/${now}/${timestamp}/${start:Y-m-d:H-M}/${end:H-M}/${(b)yyyyMMddHHmmss}/${(e)yyyy-MM-dd HH:mm}/{catchup-id}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Europe/London")
            << u"http://c/1711839600/1711845000/1711857600/5400/90/300/20240330230000/2024-03-30 23:00:00/20240331003000/0500/1711839600/1711845000/1711857600/1711857600/2024-03-30:23-00/00-30/20240330230000/2024-03-31 00:30/ev42"_s;
        QTest::newRow("default without source, Europe/London, correction -1.5")
            << u"catchup=\"default\" catchup-correction=\"-1.5\""_s << u"http://h/1.m3u8?b={utc}&n=${now}"_s
            << QByteArray("Europe/London") << u"http://h/1.m3u8?b=1711839600&n=1711857600"_s;
        QTest::newRow("append, Europe/London, correction -1.5")
            << u"catchup=\"append\" catchup-source=\"?s={utc}&d={duration:60}&b={Y}-{m}-{d}:{H}-{M}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.m3u8"_s << QByteArray("Europe/London")
            << u"http://h/live/1.m3u8?s=1711839600&d=90&b=2024-03-30:23-00"_s;
        QTest::newRow("shift, Europe/London, correction -1.5")
            << u"catchup=\"shift\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.m3u8"_s
            << QByteArray("Europe/London") << u"http://h/live/1.m3u8?utc=1711839600&lutc=1711857600"_s;
        QTest::newRow("shift after a query, Europe/London, correction -1.5")
            << u"catchup=\"shift\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.m3u8?tok=x"_s
            << QByteArray("Europe/London") << u"http://h/live/1.m3u8?tok=x&utc=1711839600&lutc=1711857600"_s;
        QTest::newRow("older timeshift, Europe/London, correction -1.5")
            << u"timeshift=\"3\" catchup-correction=\"-1.5\""_s << u"http://h/live/1.ts"_s
            << QByteArray("Europe/London") << u"http://h/live/1.ts?utc=1711839600&lutc=1711857600"_s;
        QTest::newRow("flussonic index, Europe/London, correction -1.5")
            << u"catchup=\"flussonic\" catchup-correction=\"-1.5\""_s << u"http://h/ch/index.m3u8?token=t"_s
            << QByteArray("Europe/London") << u"http://h/ch/index-1711839600-5400.m3u8?token=t"_s;
        QTest::newRow("flussonic video, Europe/London, correction -1.5")
            << u"catchup=\"fs\" catchup-correction=\"-1.5\""_s << u"http://h/ch/video.m3u8"_s
            << QByteArray("Europe/London") << u"http://h/ch/video-1711839600-5400.m3u8"_s;
        QTest::newRow("flussonic mpegts, Europe/London, correction -1.5")
            << u"catchup=\"fs\" catchup-correction=\"-1.5\""_s << u"http://h/ch/mpegts?token=t"_s
            << QByteArray("Europe/London") << u"http://h/ch/timeshift_abs-1711839600.ts?token=t"_s;
        // Start text and date follow the corrected time into the previous day, here too with a
        // length of 90 minutes.
        QTest::newRow("xc, Europe/London, correction -1.5")
            << u"catchup=\"xc\" catchup-correction=\"-1.5\""_s << u"http://h:8080/live/u/p/55.ts"_s
            << QByteArray("Europe/London")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-30:23-00&duration=90"_s;
        QTest::newRow("xc without live, Europe/London, correction -1.5")
            << u"catchup=\"xc\" catchup-correction=\"-1.5\""_s << u"http://h:8080/u/p/55"_s
            << QByteArray("Europe/London")
            << u"http://h:8080/streaming/timeshift.php?username=u&password=p&stream=55&start=2024-03-30:23-00&duration=90"_s;
        QTest::newRow("vod, Europe/London, correction -1.5")
            << u"catchup=\"vod\" catchup-source=\"http://v/{catchup-id}.mp4?from=${start}&to={utcend}\" catchup-correction=\"-1.5\""_s
            << u"http://h/live/1.ts"_s << QByteArray("Europe/London")
            << u"http://v/ev42.mp4?from=1711839600&to=1711845000"_s;
        QTest::newRow("no catch-up, Europe/London, correction -1.5")
            << u""_s << u"http://h/live/1.ts?now={lutc}&b={utc}"_s << QByteArray("Europe/London")
            << u"http://h/live/1.ts?now=1711857600&b={utc}"_s;
    }
    // Writes a playlist of one channel from the row, parses it as a real one would be and asks for
    // the programme's address. Parser and address builder are thus tested together: an attribute
    // the parser lost would show up as a wrong address.
    void m3uCatchUp()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, address);
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        const QByteArray text =
            (u"#EXTM3U\n#EXTINF:-1 tvg-name=\"A\" "_s + attributes + u",A\n"_s + address + u'\n').toUtf8();
        const M3uContents m3u = M3uParser::parse(text);
        // Also guards the call to first() below, which must not be made on an empty list.
        QCOMPARE(m3u.channels.size(), 1);
        const ChannelModel &channel = *m3u.channels.first();
        // Any catch-up attribute in the table, including the older timeshift, must mark the
        // channel as archived, and an entry without attributes must not be marked.
        QCOMPARE(channel.tvArchived, !attributes.isEmpty());
        auto context = std::make_shared<PlaylistContext>();
        // No account is set in this context, so the user and password in the xc rows can come only
        // from the channel's address.
        context->isM3u = true;
        StreamAddresses addresses(context);
        // Fixes the current time and the zone. Without it the results would depend on when and
        // where the test runs, and the fixed texts could not match.
        addresses.setMoment(1711857600, QTimeZone(zone));
        ProgramModel program;
        program.id = u"ev42"_s;
        program.startTimestamp = u"1711845000"_s;
        program.stopTimestamp = u"1711850400"_s;
        QCOMPARE(addresses.programme(channel, program).address, expected);
    }

    // Each catch-up form of the development server's M3U export, built here
    // from the parsed playlist, asks the server for the programme's window:
    // its log tells what it understood. The channels chosen need their own
    // cookie and origin, which the request carries.
    void m3uCatchUpReachesTheServer_data()
    {
        // The number is compared with the parsed channel's id, so it picks one channel for each
        // catch-up form.
        QTest::addColumn<int>("entry"); // in the export's order
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("duration");
        QTest::newRow("default with a template") << 0 << u"timeshift path"_s << qint64(1800);
        QTest::newRow("append") << 4 << u"append"_s << qint64(1800);
        // This form sends the start and the current time but no end, so the server understands a
        // window up to now: 7220 s instead of the programme's 1800.
        QTest::newRow("shift, up to now") << 8 << u"shift"_s << qint64(7220);
        QTest::newRow("flussonic") << 12 << u"flussonic"_s << qint64(1800);
        QTest::newRow("xc") << 16 << u"timeshift.php"_s << qint64(1800);
    }
    // Fetches the server's playlist, picks the row's channel, builds the programme's address and
    // requests it with its headers. The server's media log then shows which form, start and
    // duration it read from the address, a check that comparing text alone cannot give.
    void m3uCatchUpReachesTheServer()
    {
        QFETCH(int, entry);
        QFETCH(QString, form);
        QFETCH(qint64, duration);
        // Shared by all rows of this test and separate from the server of streamRequests. Its
        // media log therefore carries over from row to row unless it is cleared.
        static DevServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        const DevAnswer playlist = devFetch(server.baseUrl() + u"/get.php?username=demo&password=demo-pass"_s);
        QCOMPARE(playlist.status, 200);
        const M3uContents m3u = M3uParser::parse(playlist.body);
        ChannelPtr channel;
        for (const auto &c : m3u.channels) {
            if (c->id == QString::number(entry))
                channel = c;
        }
        // The pointer stays null when no channel has the wanted id, so it is tested before it is
        // used.
        QVERIFY(channel && channel->tvArchived);
        auto context = std::make_shared<PlaylistContext>();
        context->isM3u = true;
        StreamAddresses addresses(context);
        const qint64 start = 1699999980; // on a whole minute, as the time-shift service counts
        // Now is set 7220 s after the start, which is the duration the shift row expects. The
        // system's zone matters for the form that writes its start as local text: the server has
        // to arrive at the same epoch second.
        addresses.setMoment(start + 7220, QTimeZone::systemTimeZone());
        ProgramModel program;
        program.startTimestamp = QString::number(start);
        program.stopTimestamp = QString::number(start + 1800);
        const StreamRequest request = addresses.programme(*channel, program);
        // Asks for bytes 0 to 187, 188 in all, so that only a small piece of the stream is sent. A
        // server that honours the range answers 206, which is the status expected below.
        QList<QPair<QByteArray, QByteArray>> headers{{"Range", "bytes=0-187"}};
        for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
            headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
        // Must come before the request: an entry left from an earlier row could otherwise be taken
        // for this one's.
        QVERIFY(devFetch(server.baseUrl() + u"/__control/media-log/clear"_s, "POST").status == 200);
        QCOMPARE(devFetch(request.address, "GET", {}, headers).status, 206);
        const QJsonArray log =
            QJsonDocument::fromJson(devFetch(server.baseUrl() + u"/__control/media-log"_s).body).array();
        QJsonObject understood;
        // Keeps the last catch-up entry and passes over entries of other kinds. With none in the
        // log the object stays empty, and the comparison of the form fails.
        for (const auto &e : log) {
            if (e.toObject()[u"kind"_s].toString() == u"catchup"_s)
                understood = e.toObject();
        }
        QCOMPARE(understood[u"form"_s].toString(), form);
        QCOMPARE(understood[u"start"_s].toInteger(), start);
        QCOMPARE(understood[u"duration"_s].toInteger(), duration);
        // For these three forms the same request is repeated without its cookie and must be
        // refused with 403. That shows the earlier 206 depended on the header taken from the
        // playlist.
        if (form == u"append"_s || form == u"shift"_s || form == u"flussonic"_s) {
            headers.removeIf([](const auto &h) { return h.first == "Cookie"; });
            QCOMPARE(devFetch(request.address, "GET", {}, headers).status, 403);
        }
    }

    // Each row gives a stored text and the value to be read from it. Unset or unusable text must
    // give a default, so that a damaged store still leaves usable settings.
    void preferences_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // A variant, because the settings have different types: colour, number, corner and switch
        // share this one column.
        QTest::addColumn<QVariant>("expected");
        const QString text = StorageKeys::SUBTITLE_COLOR, back = StorageKeys::SUBTITLE_BACKGROUND_COLOR;
        QTest::newRow("text colour unset") << text << QString() << QVariant(QColor(255, 255, 255, 255));
        // The two colours have different defaults: text is opaque white, the background is black
        // with an alpha of 221 out of 255.
        QTest::newRow("background unset") << back << QString() << QVariant(QColor(0, 0, 0, 221));
        // 4294967295 is 0xFFFFFFFF, with alpha in the top byte and then red, green and blue, so
        // all four parts are 255.
        QTest::newRow("opaque white as unsigned") << back << u"4294967295"_s << QVariant(QColor(255, 255, 255, 255));
        // The same 32 bits may be stored as a signed number. -16776961 plus 2^32 is 4278190335, or
        // 0xFF0000FF: alpha 255, red 0, green 0, blue 255.
        QTest::newRow("signed form") << text << u"-16776961"_s << QVariant(QColor(0, 0, 255, 255));
        QTest::newRow("colour garbage") << text << u"red"_s << QVariant(QColor(255, 255, 255, 255));
        // More than 32 bits can hold. It must fall back to the default and not be cut down to some
        // other colour.
        QTest::newRow("colour too large") << back << u"99999999999"_s << QVariant(QColor(0, 0, 0, 221));
        QTest::newRow("size") << StorageKeys::SUBTITLE_SIZE << u"28.0"_s << QVariant(28.0);
        QTest::newRow("size garbage") << StorageKeys::SUBTITLE_SIZE << u"big"_s << QVariant(40.0);
        // A readable number is not enough: a negative size gives the default of 40, just as
        // unreadable text does.
        QTest::newRow("size negative") << StorageKeys::SUBTITLE_SIZE << u"-3"_s << QVariant(40.0);
        QTest::newRow("corner") << StorageKeys::PIP_POSITION << u"2"_s << QVariant(2);
        QTest::newRow("corner garbage") << StorageKeys::PIP_POSITION << u"left"_s << QVariant(0);
        // A number outside the known corners is treated like garbage and gives corner 0.
        QTest::newRow("corner out of range") << StorageKeys::PIP_POSITION << u"7"_s << QVariant(0);
        QTest::newRow("enabled unset") << StorageKeys::SUBTITLE_ENABLED << QString() << QVariant(true);
        QTest::newRow("enabled off") << StorageKeys::SUBTITLE_ENABLED << u"0"_s << QVariant(false);
    }
    // Stores the text directly under its key, bypassing the repository's own save methods, so that
    // forms those methods would not write can be tested too. The getter is then chosen by the key.
    void preferences()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        TempStore store;
        QVERIFY(store.open());
        store.storage.saveCoreData(key, stored);
        PlayerRepository repo(store.storage);
        QVariant got;
        // The flag passed to getSubtitleColor is true for the background and false for the text,
        // so one call covers both colour keys.
        if (key == StorageKeys::SUBTITLE_COLOR || key == StorageKeys::SUBTITLE_BACKGROUND_COLOR)
            got = repo.getSubtitleColor(key == StorageKeys::SUBTITLE_BACKGROUND_COLOR);
        else if (key == StorageKeys::SUBTITLE_SIZE)
            got = repo.getSubtitleSize();
        else if (key == StorageKeys::PIP_POSITION)
            got = repo.getPicturePostion();
        else
            got = repo.getSubtitleEnabled();
        QCOMPARE(got, expected);
    }

    // Pins down the exact text that is written, which the reading side above relies on. A whole
    // size keeps one decimal, 28 as "28.0", and a colour is written as an unsigned decimal number.
    void storedForms()
    {
        TempStore store;
        QVERIFY(store.open());
        PlayerRepository repo(store.storage);
        repo.saveSubtitleSize(28);
        QCOMPARE(store.storage.getCoreData(StorageKeys::SUBTITLE_SIZE), u"28.0"_s);
        repo.saveSubtitleSize(28.5);
        QCOMPARE(store.storage.getCoreData(StorageKeys::SUBTITLE_SIZE), u"28.5"_s);
        repo.saveSubtitleColor(true, QColor(255, 255, 255, 255));
        QCOMPARE(store.storage.getCoreData(StorageKeys::SUBTITLE_BACKGROUND_COLOR), u"4294967295"_s);
        // Reads back what was just saved, so that writing and reading agree on the order of the
        // colour's bytes.
        QCOMPARE(repo.getSubtitleColor(true), QColor(255, 255, 255, 255));
    }

    // Looks at which tracks a chooser offers, how a track id maps to a row and how high the
    // chooser is.
    void trackChoices()
    {
        auto track = [](const QString &id, const QString &title, const QString &lang) {
            return QVariantMap{{u"id"_s, id}, {u"title"_s, title}, {u"language"_s, lang}};
        };
        // "auto" and "no" are entries for a choice, not real tracks. When they are alone there is
        // nothing to choose from, and the list must be empty.
        const QVariantList onlySynthetic{track(u"auto"_s, {}, {}), track(u"no"_s, {}, {})};
        QVERIFY(PlayerRepository::trackChoices(onlySynthetic).isEmpty());
        // Three real tracks are added: one with title and language, one with neither and one with
        // a language only.
        const QVariantList tracks =
            onlySynthetic
            + QVariantList{track(u"1"_s, u"English"_s, u"eng"_s), track(u"2"_s, {}, {}), track(u"3"_s, {}, u"fra"_s)};
        const QVariantList choices = PlayerRepository::trackChoices(tracks);
        // Five entries go in and four remain: track 2 has neither title nor language and is left
        // out. The order is auto, no, 1, 3, which puts track 3 at index 3.
        QCOMPARE(choices.size(), 4);
        QCOMPARE(PlayerRepository::indexOfTrack(choices, u"3"_s), 3);
        // A track that was left out has no row, so looking it up gives -1 and not the place it had
        // in the full list.
        QCOMPARE(PlayerRepository::indexOfTrack(choices, u"2"_s), -1);
        QCOMPARE(PlayerRepository::chooserHeight(8), 600);
        QCOMPARE(PlayerRepository::chooserHeight(3), 400);
    }

    // The second column says whether the address comes from a playlist on this computer. It
    // decides about local files; network streams are allowed without it.
    void allowedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fromLocalPlaylist");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << u"http://host:8080/live/u/p/1.ts"_s << false << true;
        // The scheme is compared without regard to case, so capitals must not cause a refusal.
        QTest::newRow("https") << u"HTTPS://host/a.m3u8"_s << false << true;
        QTest::newRow("rtmp") << u"rtmp://host/app/stream"_s << false << true;
        QTest::newRow("rtsp") << u"rtsp://host/x"_s << false << true;
        QTest::newRow("udp") << u"udp://239.0.0.1:1234"_s << false << true;
        QTest::newRow("rtp") << u"rtp://239.0.0.1:1234"_s << false << true;
        // The same kind of address is refused here and allowed in the next row: a playlist from
        // the web may not open files of this computer, a local one may.
        QTest::newRow("file from a web playlist") << u"file:///etc/passwd"_s << false << false;
        QTest::newRow("file from a local playlist") << u"file:///home/me/film.mkv"_s << true << true;
        QTest::newRow("path from a local playlist") << u"/home/me/film.mkv"_s << true << true;
        // "C:" looks like a URL scheme of one letter. It must be recognised as a drive, or the
        // path would be refused as an unknown scheme.
        QTest::newRow("drive path from a local playlist") << u"C:\\films\\a.mkv"_s << true << true;
        QTest::newRow("path from a web playlist") << u"/home/me/film.mkv"_s << false << false;
        // This and the next three rows use mpv's own schemes, which do not name a plain network
        // stream: they can join other sources, generate signals, open devices or play text. They
        // are refused.
        QTest::newRow("edl") << u"edl://%10%/etc/passwd"_s << false << false;
        QTest::newRow("lavfi") << u"lavfi://sine"_s << false << false;
        QTest::newRow("av") << u"av://v4l2:/dev/video0"_s << false << false;
        QTest::newRow("memory") << u"memory://text"_s << false << false;
        // Network shares are refused even from a local playlist, in the backslash form, with two
        // slashes and as a file address with a host. Only paths on the computer itself pass.
        QTest::newRow("unc") << u"\\\\server\\share\\a.ts"_s << true << false;
        QTest::newRow("unc with slashes") << u"//server/share/a.ts"_s << true << false;
        QTest::newRow("file with a host") << u"file://server/share/a.ts"_s << true << false;
        // A relative path would depend on the directory the process runs in, so even a local
        // playlist has to give a full one.
        QTest::newRow("relative path") << u"film.mkv"_s << true << false;
        QTest::newRow("http without host") << u"http:///x"_s << false << false;
        // A line break inside the address leads to refusal, although its scheme and host would
        // pass.
        QTest::newRow("line break") << u"http://host/a\nb"_s << false << false;
    }
    // The check is a static function of the address and the flag, so no player has to be created
    // and nothing is opened.
    void allowedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, fromLocalPlaylist);
        QFETCH(bool, allowed);
        QCOMPARE(MediaPlayer::isAllowedAddress(address, fromLocalPlaylist), allowed);
    }
};

// Runs without a GUI application object, so no display is needed. The core application it creates
// supplies the event loop that the network replies wait on.
QTEST_GUILESS_MAIN(TestStreamAddresses)
#include "tst_stream_addresses.moc"
