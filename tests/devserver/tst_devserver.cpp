// The development server over real HTTP: what the app's provider client, guide,
// M3U parser, players and movie-database client rely on, and the switches that
// reproduce providers' faults.
#include "dev_server.h"
#include "stream_read.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

using Answer = DevAnswer;

// Sends a GET without a body. An answer that does not come within `timeoutMs` shows as status 0,
// which failureSwitches() relies on for its time-out row.
Answer get(const QString &url, const Headers &headers = {}, int timeoutMs = 10000)
{
    return devFetch(url, "GET", {}, headers, timeoutMs);
}

// Gives Undefined for a body that is not valid JSON, so that failureSwitches() can tell it from a
// valid but empty answer. Elsewhere toObject() or toArray() on Undefined gives an empty value, so
// a broken body shows up as a missing key or a wrong count.
QJsonValue parse(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Encodes the reserved characters too, so "&" becomes "%26" and "/" becomes "%2F": the text can
// stand in a query or as one segment of a path. The result is plain ASCII, which makes the Latin-1
// step lossless.
QString enc(const char *text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(text)));
}

// Providers send numbers both as JSON numbers and as text.
QString asText(const QJsonValue &v)
{
    // Both 12 and "12" give "12", so ids from different answers can be compared and put in one
    // set. Null or an absent value gives an empty string.
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

} // namespace

// One server runs for the whole test and init() puts its switches back before each row. A test
// builds an address with api() or from m_base, fetches it with get() and reads the body with
// parse(). Faults are set for the server with setSwitches(), or for a single request with "__sw"
// in the query, which leaves the server's own switches alone. The expected counts depend on the
// size given in initTestCase().
class TestDevServer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    // Has no slash at its end; the paths added to it bring their own.
    QString m_base;
    // The address already carries the account in its query, so further parameters are joined with
    // "&". Without an action it is the sign-in request. The action goes in unencoded, which lets
    // callers add parameters to it, as in "get_vod_info&vod_id=".
    QString api(const QString &action = {}) const
    {
        return m_server->playerApiUrl() + (action.isEmpty() ? QString() : u"&action="_s + action);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The size fixes the counts used further down: 300 gives 135 live channels, 105 films and
        // 60 series. Changing it means changing those numbers.
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        // A failed check here ends the run before the first test, so the reason the server did not
        // start is given as the message.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_base = m_server->baseUrl();
        QVERIFY(m_base.startsWith(u"http://127.0.0.1:"_s));
        QVERIFY(m_server->port() > 0);
        QVERIFY(m_server->prepareMedia());
    }

    // Runs before each data row, not just each test, so a switch set by a row that failed halfway
    // does not reach the next one.
    void init() { QVERIFY(m_server->resetSwitches()); }

    void signIn_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("dev account") << u"username=demo&password=demo-pass"_s << true;
        QTest::newRow("special password, encoded")
            << u"username=demo&password="_s + enc(DevServer::SpecialPassword) << true;
        // Put in as it is, the password's "&" and "#" cut the request short.
        QTest::newRow("special password, not encoded") << u"username=demo&password=p&ss #w?rd/+%"_s << false;
        QTest::newRow("wrong password") << u"username=demo&password=nope"_s << false;
        // An empty query still has to get the ordinary refusal in the body, not an HTTP error.
        QTest::newRow("no account") << QString() << false;
    }
    void signIn()
    {
        QFETCH(QString, query);
        QFETCH(bool, accepted);
        const Answer a = get(m_base + u"/player_api.php?"_s + query);
        // A refused sign-in is also a 200. What tells it apart is in the body: "auth" is 0 and
        // "server_info" is absent, while "user_info" is there either way.
        QCOMPARE(a.status, 200);
        const QJsonObject o = parse(a.body).toObject();
        QVERIFY(o.value(u"user_info"_s).isObject());
        QCOMPARE(o.contains(u"server_info"_s), accepted);
        QCOMPARE(o.value(u"user_info"_s)[u"auth"_s].toInt(), accepted ? 1 : 0);
        if (!accepted)
            return;
        const QJsonObject user = o.value(u"user_info"_s).toObject();
        const QJsonObject server = o.value(u"server_info"_s).toObject();
        QCOMPARE(user.value(u"status"_s).toString(), u"Active"_s);
        // The expiry is text by default. Text that is no number converts to 0 and fails here.
        QVERIFY(user.value(u"exp_date"_s).toString().toLongLong() > 0);
        QCOMPARE(server.value(u"port"_s).toString(), QString::number(m_server->port()));
        QVERIFY(server.value(u"timestamp_now"_s).isDouble());
        QVERIFY(QDateTime::fromString(server.value(u"time_now"_s).toString(), u"yyyy-MM-dd HH:mm:ss"_s).isValid());
    }

    void clockOffset_data()
    {
        // The offset is the timestamp minus the wall clock, so a positive one puts the provider
        // behind: with 7200 a timestamp of 12:00 comes with the text 10:00, with -3600 it comes
        // with 13:00.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("form");
        QTest::newRow("same zone") << 0 << QString();
        QTest::newRow("two hours behind") << 7200 << QString();
        QTest::newRow("one hour ahead") << -3600 << QString();
        QTest::newRow("timestamp as text") << 7200 << u"text"_s;
        QTest::newRow("no wall clock") << 0 << u"no_time_now"_s;
    }
    void clockOffset()
    {
        QFETCH(int, offset);
        QFETCH(QString, form);
        QVERIFY(m_server->setSwitches({{u"clock_offset"_s, offset}, {u"clock_form"_s, form}}));
        const QJsonObject server = parse(get(api()).body)[u"server_info"_s].toObject();
        const QJsonValue stamp = server.value(u"timestamp_now"_s);
        QCOMPARE(stamp.isString(), form == u"text");
        QCOMPARE(server.contains(u"time_now"_s), form != u"no_time_now");
        // Without the wall-clock text there is nothing to subtract from the timestamp.
        if (form == u"no_time_now")
            return;
        // The text names no zone and is read as local time, so the row with offset 0 holds only
        // while the server writes its clock in the zone this test runs in.
        const qint64 wall =
            QDateTime::fromString(server.value(u"time_now"_s).toString(), u"yyyy-MM-dd HH:mm:ss"_s).toSecsSinceEpoch();
        QCOMPARE(asText(stamp).toLongLong() - wall, qint64(offset));
    }

    void expiryForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("type");
        QTest::newRow("text") << QString() << int(QJsonValue::String);
        QTest::newRow("number") << u"number"_s << int(QJsonValue::Double);
        QTest::newRow("null") << u"null"_s << int(QJsonValue::Null);
        // Undefined is what value() gives for a key that is not there, which keeps "absent" apart
        // from a null that was sent.
        QTest::newRow("absent") << u"absent"_s << int(QJsonValue::Undefined);
    }
    void expiryForms()
    {
        QFETCH(QString, form);
        QFETCH(int, type);
        // The form is set in the request itself. The first row sends "exp=" with nothing after it,
        // which has to leave the default, a text.
        const QJsonObject user = parse(get(api() + u"&__sw=exp="_s + form).body)[u"user_info"_s].toObject();
        QCOMPARE(int(user.value(u"exp_date"_s).type()), type);
    }

    void lists_data()
    {
        QTest::addColumn<QString>("categoriesAction");
        QTest::addColumn<QString>("itemsAction");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("keys");
        // Size 300: 45 % live, 35 % films, the rest series.
        QTest::newRow("live") << u"get_live_categories"_s << u"get_live_streams"_s << u"stream_id"_s << 135
                              << QStringList{u"name"_s, u"stream_icon"_s, u"tv_archive"_s, u"epg_channel_id"_s};
        QTest::newRow("films") << u"get_vod_categories"_s << u"get_vod_streams"_s << u"stream_id"_s << 105
                               << QStringList{u"name"_s,          u"stream_icon"_s,         u"rating"_s,
                                              u"rating_5based"_s, u"container_extension"_s, u"added"_s,
                                              u"tmdb"_s};
        QTest::newRow("series") << u"get_series_categories"_s << u"get_series"_s << u"series_id"_s << 60
                                << QStringList{u"name"_s, u"cover"_s, u"last_modified"_s, u"youtube_trailer"_s,
                                               u"rating"_s};
    }
    // Reads the categories first, then checks the items against them, so an item pointing to a
    // category that was not listed is caught.
    void lists()
    {
        QFETCH(QString, categoriesAction);
        QFETCH(QString, itemsAction);
        QFETCH(QString, idKey);
        QFETCH(int, count);
        QFETCH(QStringList, keys);
        const Answer c = get(api(categoriesAction));
        QCOMPARE(c.status, 200);
        QVERIFY(c.contentType.startsWith("application/json"));
        QSet<QString> categoryIds;
        for (const QJsonValue &v : parse(c.body).toArray()) {
            QVERIFY(!v[u"category_name"_s].toString().isEmpty());
            categoryIds.insert(asText(v[u"category_id"_s]));
        }
        QVERIFY(categoryIds.size() >= 3);

        const QJsonArray items = parse(get(api(itemsAction)).body).toArray();
        QCOMPARE(items.size(), count);
        QSet<QString> ids;
        for (const QJsonValue &v : items) {
            for (const QString &key : keys)
                QVERIFY2(v.toObject().contains(key), qPrintable(key));
            QVERIFY2(categoryIds.contains(asText(v[u"category_id"_s])), "item outside every category");
            ids.insert(asText(v[idKey]));
        }
        // The set drops duplicates, so equal sizes mean that no two items share an id.
        QCOMPARE(ids.size(), count);

        // One category only.
        const QString first = asText(items.first()[u"category_id"_s]);
        const QJsonArray filtered = parse(get(api(itemsAction) + u"&category_id="_s + first).body).toArray();
        // Fewer items than the full list shows that the filter was applied; not being empty keeps
        // the loop below from passing without a check.
        QVERIFY(!filtered.isEmpty() && filtered.size() < count);
        for (const QJsonValue &v : filtered)
            QCOMPARE(asText(v[u"category_id"_s]), first);
    }

    void filmDetails()
    {
        const QJsonArray films = parse(get(api(u"get_vod_streams"_s)).body).toArray();
        // The id comes from the list, so the test also shows that an id given there opens the
        // details.
        const QString id = asText(films.at(1)[u"stream_id"_s]);
        const QJsonObject o = parse(get(api(u"get_vod_info&vod_id="_s + id)).body).toObject();
        QVERIFY(o.value(u"info"_s).isObject());
        QVERIFY(!o.value(u"info"_s)[u"plot"_s].toString().isEmpty());
        QCOMPARE(asText(o.value(u"movie_data"_s)[u"stream_id"_s]), id);
        // List and details must agree on the extension, since it ends the address the film is
        // played from.
        QCOMPARE(o.value(u"movie_data"_s)[u"container_extension"_s], films.at(1)[u"container_extension"_s]);
        // An id that belongs to no film gives something other than an object, so a client cannot
        // count on finding "info" there.
        QVERIFY(!parse(get(api(u"get_vod_info&vod_id=1"_s)).body).isObject());
    }

    void seriesDetails_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("seriesIndex");
        QTest::addColumn<bool>("expectList");
        QTest::newRow("default, even series") << QString() << 0 << false;
        QTest::newRow("default, odd series") << QString() << 1 << true;
        // Each forced row picks a series whose default is the other form: index 1 would be a list
        // and index 4 a map. A switch that did nothing would fail both.
        QTest::newRow("forced map") << u"map"_s << 1 << false;
        QTest::newRow("forced list") << u"list"_s << 4 << true;
    }
    void seriesDetails()
    {
        QFETCH(QString, form);
        QFETCH(int, seriesIndex);
        QFETCH(bool, expectList);
        const QJsonArray series = parse(get(api(u"get_series"_s)).body).toArray();
        const QString id = asText(series.at(seriesIndex)[u"series_id"_s]);
        // With an empty form the query ends in "episodes=", which keeps the default: a map for an
        // even series and a list for an odd one.
        const QJsonObject o =
            parse(get(api(u"get_series_info&series_id="_s + id + u"&__sw=episodes="_s + form)).body).toObject();
        QVERIFY(o.value(u"info"_s).isObject());
        QVERIFY(o.value(u"seasons"_s).isArray());
        const QJsonValue episodes = o.value(u"episodes"_s);
        QCOMPARE(episodes.isArray(), expectList);
        QCOMPARE(episodes.isObject(), !expectList);

        // Both forms: groups of episodes, each group one season.
        QList<QPair<QString, QJsonArray>> groups;
        // Brings both forms to pairs of season and episodes. The list form has no keys, so the
        // season is read from a group's first episode; the loop below then checks that the rest of
        // the group agrees.
        if (expectList) {
            for (const QJsonValue &g : episodes.toArray())
                groups.append({asText(g.toArray().first()[u"season"_s]), g.toArray()});
        } else {
            const QJsonObject map = episodes.toObject();
            for (auto it = map.begin(); it != map.end(); ++it)
                groups.append({it.key(), it.value().toArray()});
        }
        QVERIFY(!groups.isEmpty());
        QSet<QString> episodeIds;
        for (const auto &[season, list] : groups) {
            QVERIFY(!list.isEmpty());
            for (const QJsonValue &e : list) {
                QCOMPARE(asText(e[u"season"_s]), season);
                QVERIFY(!e[u"container_extension"_s].toString().isEmpty());
                episodeIds.insert(asText(e[u"id"_s]));
            }
        }
        // At least two episodes a season, with ids that differ across seasons too: three seasons
        // need six ids, and an id used in two seasons would count once.
        QVERIFY(episodeIds.size() >= groups.size() * 2);
        // Each episode can be played.
        const Answer play =
            get(m_base + u"/series/demo/demo-pass/"_s + *episodeIds.begin() + u".mkv"_s, {{"Range", "bytes=0-15"}});
        // Asks for 16 bytes only; 206 shows that the episode exists and can be read in parts.
        QCOMPARE(play.status, 206);
    }

    void seriesWithUnlistedSeason()
    {
        // Every third series lists only its first season under "seasons"; the
        // client must still show the others from "episodes".
        const QJsonArray series = parse(get(api(u"get_series"_s)).body).toArray();
        bool found = false;
        // Looks at indexes 2, 5, 8 and so on, and stops at the first series with more seasons in
        // "episodes" than in "seasons". One that has a single season gives equal sizes and is
        // passed over.
        for (int i = 2; i < series.size() && !found; i += 3) {
            // The map form is forced because its size is the number of seasons; an odd series
            // would send a list by default, and toObject() would make that empty.
            const QJsonObject o =
                parse(get(api(u"get_series_info&__sw=episodes=map&series_id="_s + asText(series.at(i)[u"series_id"_s])))
                          .body)
                    .toObject();
            found = o.value(u"episodes"_s).toObject().size() > o.value(u"seasons"_s).toArray().size();
        }
        QVERIFY(found);
    }

    void guide_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("same zone") << 0;
        QTest::newRow("provider two hours behind") << 7200;
    }
    void guide()
    {
        QFETCH(int, offset);
        QVERIFY(m_server->setSwitches({{u"clock_offset"_s, offset}}));
        // Taken before the requests, with `after` taken behind them, so the server's own idea of
        // now lies between the two.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Channel 1 keeps an archive, channel 2 does not, channel 6 has no guide.
        const QJsonArray archived =
            parse(get(api(u"get_simple_data_table&stream_id=1"_s)).body)[u"epg_listings"_s].toArray();
        const QJsonArray plain =
            parse(get(api(u"get_simple_data_table&stream_id=2"_s)).body)[u"epg_listings"_s].toArray();
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        const QJsonValue none = parse(get(api(u"get_simple_data_table&stream_id=6"_s)).body)[u"epg_listings"_s];
        // A channel without a guide still sends the list, only empty, so the key itself must be
        // there.
        QVERIFY(none.isArray() && none.toArray().isEmpty());
        QVERIFY(!archived.isEmpty());
        int onAir = 0;
        for (const QJsonValue &p : archived) {
            // The timestamps come as text and are true time whatever the offset; only the
            // wall-clock texts shift. With 7200 a programme starting at 12:00 has the text 10:00,
            // and adding the offset gives 12:00 again.
            const qint64 start = p[u"start_timestamp"_s].toString().toLongLong();
            const qint64 stop = p[u"stop_timestamp"_s].toString().toLongLong();
            // Wall-clock texts are on the provider's clock.
            QCOMPARE(QDateTime::fromString(p[u"start"_s].toString(), u"yyyy-MM-dd HH:mm:ss"_s).toSecsSinceEpoch()
                         + offset,
                     start);
            QCOMPARE(QDateTime::fromString(p[u"end"_s].toString(), u"yyyy-MM-dd HH:mm:ss"_s).toSecsSinceEpoch()
                         + offset,
                     stop);
            // Titles and descriptions are sent in Base64, so what is checked is the decoded text.
            QVERIFY(!QByteArray::fromBase64(p[u"title"_s].toString().toLatin1()).isEmpty());
            QVERIFY(!QByteArray::fromBase64(p[u"description"_s].toString().toLatin1()).isEmpty());
            // A programme over by `now` must be in the archive, and one still running or to come
            // at `after` must not be.
            if (stop <= now || stop > after) // a programme ending while the request ran could go either way
                QCOMPARE(p[u"has_archive"_s].toInt(), stop <= now ? 1 : 0);
            onAir += p[u"now_playing"_s].toInt();
        }
        // The flags are added up, so both a gap in the guide and two programmes on air at once
        // would fail.
        QCOMPARE(onAir, 1);
        // Without an archive even the programmes that have ended report 0.
        for (const QJsonValue &p : plain)
            QCOMPARE(p[u"has_archive"_s].toInt(), 0);

        const QJsonArray shortGuide =
            parse(get(api(u"get_short_epg&stream_id=1&limit=3"_s)).body)[u"epg_listings"_s].toArray();
        QCOMPARE(shortGuide.size(), 3);
        // The short guide starts at the programme on air or later, not at the start of the day:
        // its first entry had not ended when the test began.
        QVERIFY(shortGuide.first()[u"stop_timestamp"_s].toString().toLongLong() > now);
    }

    void m3uExport_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("dev account") << QString::fromLatin1(DevServer::Password);
        QTest::newRow("special password") << QString::fromUtf8(DevServer::SpecialPassword);
    }
    void m3uExport()
    {
        QFETCH(QString, password);
        const Answer a = get(m_base + u"/get.php?username=demo&password="_s
                             + QString::fromLatin1(QUrl::toPercentEncoding(password)) + u"&type=m3u_plus"_s);
        QCOMPARE(a.status, 200);
        // Empty lines are dropped so that a line break at the end does not upset the pairs read
        // below.
        QStringList lines = QString::fromUtf8(a.body).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.first().startsWith(u"#EXTM3U"_s));
        // The request headers of the first archived channel of each catch-up form.
        QCOMPARE(lines.removeAll(u"#EXTVLCOPT:http-cookie=\"vantoro-catchup=1\""_s), 5);
        // Both kinds of header line must be gone before the loop, which takes the rest as pairs of
        // an #EXTINF line and an address; one left in would shift the pairs after it.
        QCOMPARE(lines.removeIf([](const QString &l) { return l.startsWith(u"#EXTVLCOPT:http-origin="_s); }), 5);
        static const QRegularExpression name(u"tvg-name=\"([^\"]*)\""_s), logo(u"tvg-logo=\"[^\"]*\""_s),
            group(u"group-title=\"[^\"]*\",(.+)"_s), episode(u"S\\d\\dE\\d\\d"_s);
        int live = 0, films = 0, episodes = 0;
        QString firstAddress;
        for (qsizetype i = 1; i + 1 < lines.size(); i += 2) {
            const QString &info = lines.at(i);
            const QString &address = lines.at(i + 1);
            QVERIFY2(info.startsWith(u"#EXTINF:-1 "_s), qPrintable(info));
            const auto n = name.match(info);
            QVERIFY(n.hasMatch() && !n.captured(1).isEmpty());
            QVERIFY(logo.match(info).hasMatch());
            QVERIFY(group.match(info).hasMatch());
            QVERIFY(address.startsWith(m_base + u'/'));
            // Kept to be opened after the loop, where 188 bytes of it are asked for, the length of
            // one MPEG-TS packet.
            if (firstAddress.isEmpty())
                firstAddress = address;
            if (address.contains(u"/movie/"_s)) {
                ++films;
            } else if (address.contains(u"/series/"_s)) {
                ++episodes;
                // An episode is told from a film by its name too, which must hold a season and
                // episode mark such as S01E02.
                QVERIFY(episode.match(n.captured(1)).hasMatch());
            } else {
                QVERIFY(address.contains(u"/live/"_s));
                ++live;
            }
        }
        QCOMPARE(live, 135);
        QCOMPARE(films, 105);
        // The 60 series give at least 120 entries, two episodes a series on average; the exact
        // number is left open.
        QVERIFY(episodes >= 60 * 2);
        // The account inside the addresses is encoded, so the address opens.
        QCOMPARE(get(firstAddress, {{"Range", "bytes=0-187"}}).status, 206);

        // The export refuses a wrong password with a 401, unlike the sign-in, which answers 200
        // and refuses in the body.
        QCOMPARE(get(m_base + u"/get.php?username=demo&password=bad&type=m3u_plus"_s).status, 401);
    }

    void range_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("length"); // -1: to the end
        QTest::newRow("whole") << QByteArray() << 200 << qint64(0) << qint64(-1);
        QTest::newRow("head") << QByteArray("bytes=0-99") << 206 << qint64(0) << qint64(100);
        QTest::newRow("middle") << QByteArray("bytes=5000-5999") << 206 << qint64(5000) << qint64(1000);
        QTest::newRow("open end") << QByteArray("bytes=100000-") << 206 << qint64(100000) << qint64(-1);
        // A negative `first` counts back from the end of the file, whose size is known only once
        // it has been fetched.
        QTest::newRow("suffix") << QByteArray("bytes=-500") << 206 << qint64(-500) << qint64(500);
        QTest::newRow("past the end") << QByteArray("bytes=999999999-") << 416 << qint64(0) << qint64(0);
    }
    void range()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, first);
        QFETCH(qint64, length);
        const QString url = m_base + u"/movie/demo/demo-pass/300000.mkv"_s;
        // The full body gives both the size and the bytes that each partial answer is compared
        // with.
        const Answer whole = get(url);
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.headers.value("accept-ranges"), QByteArray("bytes"));
        const qint64 size = whole.body.size();
        // The "open end" row starts at byte 100000, so a smaller film would turn it into a range
        // past the end.
        QVERIFY(size > 100000);
        const Answer a = get(url, range.isEmpty() ? Headers{} : Headers{{"Range", range}});
        QCOMPARE(a.status, status);
        if (status == 416) {
            // A range that cannot be met has no first and last byte to name, so the header gives
            // "*" and the full size.
            QCOMPARE(a.headers.value("content-range"), "bytes */" + QByteArray::number(size));
            return;
        }
        // With a film of 120000 bytes the suffix row becomes from 119500 and count 500, and its
        // header must read "bytes 119500-119999/120000". The open-end row gets count 20000.
        const qint64 from = first < 0 ? size + first : first;
        const qint64 count = length < 0 ? size - from : length;
        QCOMPARE(a.body, whole.body.mid(from, count));
        if (status == 206) {
            // The last byte named in the header is included in the range, hence the minus one.
            QCOMPARE(a.headers.value("content-range"), "bytes " + QByteArray::number(from) + '-'
                                                           + QByteArray::number(from + count - 1) + '/'
                                                           + QByteArray::number(size));
        }
    }

    void streams_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("live ts") << u"/live/demo/demo-pass/1.ts"_s << 200 << QByteArray("video/mp2t");
        QTest::newRow("live short form") << u"/demo/demo-pass/2"_s << 200 << QByteArray("video/mp2t");
        QTest::newRow("live hls") << u"/live/demo/demo-pass/1.m3u8"_s << 200
                                  << QByteArray("application/vnd.apple.mpegurl");
        QTest::newRow("hls segment") << u"/hls/seg001.ts"_s << 200 << QByteArray("video/mp2t");
        QTest::newRow("film mkv") << u"/movie/demo/demo-pass/300000.mkv"_s << 200 << QByteArray("video/x-matroska");
        QTest::newRow("film mp4") << u"/movie/demo/demo-pass/300001.mp4"_s << 200 << QByteArray("video/mp4");
        QTest::newRow("special password in path")
            << u"/movie/demo/"_s + enc(DevServer::SpecialPassword) + u"/300001.mp4"_s << 200 << QByteArray("video/mp4");
        QTest::newRow("episode") << u"/series/demo/demo-pass/10000011.mkv"_s << 200 << QByteArray("video/x-matroska");
        QTest::newRow("wrong password") << u"/movie/demo/x/300000.mkv"_s << 401 << QByteArray();
        QTest::newRow("unknown film") << u"/movie/demo/demo-pass/42.mkv"_s << 404 << QByteArray();
        QTest::newRow("unknown episode") << u"/series/demo/demo-pass/10000019.mkv"_s << 404 << QByteArray();
        // The encoded slash keeps "..%2Flive.ts" one segment of the path; once decoded it would
        // lead out of the segment folder, and the server must not follow it.
        QTest::newRow("segment outside the folder") << u"/hls/..%2Flive.ts"_s << 404 << QByteArray();
    }
    void streams()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        // Live MPEG-TS never ends: read its start only.
        const bool endless = contentType == "video/mp2t" && !path.startsWith(u"/hls/"_s);
        const Answer a = endless ? Answer{} : get(m_base + path);
        // Just one of the two requests is made; the other result stays empty, and the checks below
        // pick the one that was used.
        const StreamRead live = endless ? readStream(m_base + path, 1500) : StreamRead{};
        QCOMPARE(endless ? live.status : a.status, status);
        if (status != 200)
            return;
        QCOMPARE(endless ? live.contentType : a.contentType, contentType);
        QVERIFY(!(endless ? live.body : a.body).isEmpty());
        // Without the end tag a player takes the playlist as live and keeps loading it again for
        // new segments.
        if (contentType.contains("mpegurl")) {
            // A live playlist: segments of this server, no end tag.
            QVERIFY(a.body.startsWith("#EXTM3U"));
            QVERIFY(a.body.contains("/hls/live/"));
            QVERIFY(!a.body.contains("#EXT-X-ENDLIST"));
        }
    }

    void timeshift_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("stream");
        QTest::addColumn<int>("hoursAgo");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("status");
        QTest::newRow("archived channel") << 0 << u"1"_s << 2 << u"45"_s << 200;
        QTest::newRow("provider two hours behind") << 7200 << u"1"_s << 3 << u"30"_s << 200;
        QTest::newRow("channel without archive") << 0 << u"2"_s << 2 << u"30"_s << 404;
        // A negative number of hours puts the start ahead of now, where nothing can have been
        // recorded yet.
        QTest::newRow("in the future") << 0 << u"1"_s << -2 << u"30"_s << 404;
        QTest::newRow("bad duration") << 0 << u"1"_s << 2 << u"x"_s << 400;
    }
    void timeshift()
    {
        QFETCH(int, offset);
        QFETCH(QString, stream);
        QFETCH(int, hoursAgo);
        QFETCH(QString, duration);
        QFETCH(int, status);
        QVERIFY(m_server->setSwitches({{u"clock_offset"_s, offset}}));
        // Cut to the whole minute, because the text sent has no seconds: 7265 becomes 7260.
        // Otherwise the start the server reports could differ by up to 59 seconds.
        const qint64 start = (QDateTime::currentSecsSinceEpoch() - hoursAgo * 3600) / 60 * 60;
        // The catch-up start is the provider's wall clock.
        const QString startText = QDateTime::fromSecsSinceEpoch(start - offset).toString(u"yyyy-MM-dd:HH-mm"_s);
        const Answer a = get(m_base + u"/streaming/timeshift.php?username=demo&password=demo-pass&stream="_s + stream
                             + u"&start="_s + startText + u"&duration="_s + duration);
        QCOMPARE(a.status, status);
        if (status == 200) {
            // The server reports the start it worked out, so a wrong conversion shows even though
            // the stream itself would look the same.
            QCOMPARE(a.headers.value("x-devserver-start").toLongLong(), start);
            QCOMPARE(a.contentType, QByteArray("video/mp2t"));
        }
    }

    void failureSwitches_data()
    {
        QTest::addColumn<QJsonObject>("switches");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");        // 0: no answer in time
        QTest::addColumn<bool>("json");         // body is valid JSON
        QTest::addColumn<bool>("declaredJson"); // content type says JSON
        QTest::addColumn<int>("items");         // -1: not checked
        QTest::addColumn<int>("minMs");
        QTest::newRow("none") << QJsonObject{} << u"get_vod_categories"_s << 200 << true << true << -1 << 0;
        // The body is still valid JSON and complete; only the content type is wrong. A client that
        // went by the header would lose the list.
        QTest::newRow("text body") << QJsonObject{{u"text_plain"_s, true}} << u"get_live_streams"_s << 200 << true
                                   << false << 135 << 0;
        // "only" limits the fault to the named actions, so the films keep both their count and
        // their content type.
        QTest::newRow("text body, other action untouched")
            << QJsonObject{{u"text_plain"_s, true}, {u"only"_s, QJsonArray{u"get_live_streams"_s}}}
            << u"get_vod_streams"_s << 200 << true << true << 105 << 0;
        // The opposite fault: status and content type look right, and only parsing shows that the
        // body is broken.
        QTest::newRow("malformed") << QJsonObject{{u"malformed"_s, true}} << u"get_series"_s << 200 << false << true
                                   << -1 << 0;
        QTest::newRow("http 500") << QJsonObject{{u"http500"_s, true}} << u"get_series"_s << 500 << false << false << -1
                                  << 0;
        QTest::newRow("empty lists") << QJsonObject{{u"empty"_s, true}} << u"get_vod_streams"_s << 200 << true << true
                                     << 0 << 0;
        QTest::newRow("empty categories")
            << QJsonObject{{u"empty"_s, true}} << u"get_live_categories"_s << 200 << true << true << 0 << 0;
        QTest::newRow("slow") << QJsonObject{{u"delay_ms"_s, 400}} << u"get_vod_categories"_s << 200 << true << true
                              << -1 << 400;
        QTest::newRow("time-out") << QJsonObject{{u"timeout"_s, true}} << u"get_vod_categories"_s << 0 << false << false
                                  << -1 << 0;
        // Overrides the size the server was started with: 45 % of 1000 is 450 channels.
        QTest::newRow("size") << QJsonObject{{u"size"_s, 1000}} << u"get_live_streams"_s << 200 << true << true << 450
                              << 0;
        // The empty action is the sign-in, so a fault without "only" reaches that as well.
        QTest::newRow("sign-in hit by 500")
            << QJsonObject{{u"http500"_s, true}} << QString() << 500 << false << false << -1 << 0;
    }
    void failureSwitches()
    {
        QFETCH(QJsonObject, switches);
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(bool, json);
        QFETCH(bool, declaredJson);
        QFETCH(int, items);
        QFETCH(int, minMs);
        QVERIFY(m_server->setSwitches(switches));
        // The time-out row waits 800 ms instead of ten seconds, as it is meant to run out.
        const Answer a = get(api(action), {}, status == 0 ? 800 : 10000);
        QCOMPARE(a.status, status);
        // Only a lower bound: a busy machine may take longer, but a delay that was not applied
        // would answer sooner.
        QVERIFY(a.elapsedMs >= minMs);
        if (status == 0)
            return;
        const QJsonValue body = parse(a.body);
        // parse() gives Undefined only for a body it cannot read, so an empty list still counts as
        // JSON here.
        QCOMPARE(!body.isUndefined(), json);
        QCOMPARE(a.contentType.startsWith("application/json"), declaredJson);
        if (items >= 0)
            QCOMPARE(body.toArray().size(), items);
    }

    void switchesOnOneRequest_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<int>("status");
        // A switch in the path can be part of a provider address, for a client that adds its own
        // query and headers.
        QTest::newRow("path segment") << u"/sw,http500/player_api.php?username=demo&password=demo-pass"_s << Headers{}
                                      << 500;
        // The double slash is what comes out when an address ending in "/" is joined to a path
        // starting with one.
        QTest::newRow("path segment with a double slash")
            << u"/sw,http500//player_api.php?username=demo&password=demo-pass"_s << Headers{} << 500;
        QTest::newRow("header") << u"/player_api.php?username=demo&password=demo-pass"_s
                                << Headers{{"X-Devserver-Switches", "http500"}} << 500;
        QTest::newRow("query") << u"/player_api.php?username=demo&password=demo-pass&__sw=http500"_s << Headers{}
                               << 500;
        QTest::newRow("provider in a folder")
            << u"/c//player_api.php?username=demo&password=demo-pass"_s << Headers{} << 200;
        // An unknown name is refused rather than ignored, so a misspelt switch cannot pass as a
        // server without faults.
        QTest::newRow("unknown switch") << u"/player_api.php?username=demo&password=demo-pass&__sw=nonsense"_s
                                        << Headers{} << 400;
    }
    void switchesOnOneRequest()
    {
        QFETCH(QString, url);
        QFETCH(Headers, headers);
        QFETCH(int, status);
        QCOMPARE(get(m_base + url, headers).status, status);
        // The server's own switches stay as they were.
        QCOMPARE(get(api()).status, 200);
    }

    void movieDatabase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("pictureKey");
        QTest::newRow("cast") << u"3/movie/1000/credits"_s << QString::fromLatin1(DevServer::TmdbKey) << 200
                              << u"profile_path"_s;
        // Both requests answer with a "cast" list, but for a person the entries are films, so the
        // picture is a poster and not a portrait.
        QTest::newRow("films of a person")
            << u"3/person/1234/movie_credits"_s << QString::fromLatin1(DevServer::TmdbKey) << 200 << u"poster_path"_s;
        QTest::newRow("wrong key") << u"3/movie/1000/credits"_s << u"null"_s << 401 << QString();
        // Leaving the id out puts two slashes in the path. It must not be folded into some other
        // address that answers.
        QTest::newRow("empty film id") << u"3/movie//credits"_s << QString::fromLatin1(DevServer::TmdbKey) << 404
                                       << QString();
    }
    void movieDatabase()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(QString, pictureKey);
        const Answer a = get(m_server->tmdbApiBase() + path + u"?api_key="_s + key + u"&language=en-US"_s);
        QCOMPARE(a.status, status);
        const QJsonObject o = parse(a.body).toObject();
        // The refusals must not carry a cast. A body that is no JSON passes too, since it is read
        // as an empty object.
        if (status != 200) {
            QVERIFY(!o.contains(u"cast"_s));
            return;
        }
        const QJsonArray cast = o.value(u"cast"_s).toArray();
        QVERIFY(cast.size() >= 3);
        // The pictures the answer names exist.
        const QString picture = cast.first()[pictureKey].toString();
        // The slash is needed because the path is put straight behind the size folder, with
        // nothing between them.
        QVERIFY(picture.startsWith(u'/'));
        const Answer image = get(m_server->tmdbImageBase() + u"/t/p/w220_and_h330_face"_s + picture);
        QCOMPARE(image.status, 200);
        // Decoding the bytes shows that they are a picture; an error page sent with status 200
        // would give a null image.
        QVERIFY(!QImage::fromData(image.body).isNull());
        // Same request, same answer.
        QCOMPARE(get(m_server->tmdbApiBase() + path + u"?api_key="_s + key).body, a.body);
    }

    void catalogueImages()
    {
        const QJsonArray films = parse(get(api(u"get_vod_streams"_s)).body).toArray();
        const QString poster = films.first()[u"stream_icon"_s].toString();
        // Catalogue pictures are full addresses on this server, so the tests fetch them without
        // reaching another host.
        QVERIFY(poster.startsWith(m_base));
        const Answer a = get(poster);
        QCOMPARE(a.contentType, QByteArray("image/png"));
        const QImage image = QImage::fromData(a.body);
        // The size is that of the decoded image, two by three, and not something the answer merely
        // claims.
        QCOMPARE(image.size(), QSize(200, 300));
    }

    void controlRefusesUnknownSwitch()
    {
        // setSwitches() must report the refusal, because the rows above rely on its result to know
        // that their fault is in place.
        QVERIFY(!m_server->setSwitches({{u"no_such_switch"_s, true}}));
        QVERIFY(m_server->setSwitches({{u"empty"_s, true}}));
        QCOMPARE(parse(get(api(u"get_series"_s)).body).toArray().size(), 0);
        // The same request gives 0 series before this and 60 after it, so the reset takes hold for
        // the next request without a restart.
        QVERIFY(m_server->resetSwitches());
        QCOMPARE(parse(get(api(u"get_series"_s)).body).toArray().size(), 60);
    }
};

// Needs no display: QImage decodes pictures with just a core application.
QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
