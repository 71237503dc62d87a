// The development server's playlist portal over real HTTP: the four scrambled
// POST requests the app's portal client sends, the devices and playlists kept
// in SQLite across a restart, the refusals, the switches and the website.
#include "dev_server.h"

#include "repositories/data_encode/data_encode_repository.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Answer = DevAnswer;

// The JSON content type goes out even with a GET that has no body. A case that posts an HTML form
// has to pass its own type.
Answer send(const QString &url, const QByteArray &method, const QByteArray &body = {},
            const QByteArray &contentType = "application/json")
{
    return devFetch(url, method, body, {{"Content-Type", contentType}});
}

// A body that is not JSON, or is a JSON array, gives an empty object. Lookups on it then give
// undefined values, so a wrong answer shows up as a failed comparison in the caller.
QJsonObject object(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// Device ids travel as Base64 text: refusals_data() has a row where an id in another form gets
// 400. Distinct readable names give distinct ids, which keeps the devices of the cases apart.
QString deviceIdOf(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Both sides of each pair are percent-encoded, so a separator inside a value cannot start a new
// field: "username=a&password=b" goes out as "username%3Da%26password%3Db". The website case
// depends on this for its playlist address.
QByteArray form(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// Ids come as numbers or as text; the app reads them as text.
QString asText(const QJsonValue &v)
{
    // isDouble() is true for integers too, so 7 and "7" both become "7". An absent value becomes
    // an empty string.
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

// The order of the answer is kept because callers compare the whole list. An entry without a name
// still adds an empty string, so a stray playlist cannot go unnoticed.
QStringList names(const QJsonArray &urls)
{
    QStringList out;
    for (const QJsonValue &u : urls)
        out << u[u"name"_s].toString();
    return out;
}

} // namespace

// The cases talk to one server started in initTestCase(), and the devices they create stay there
// until it stops. Each case therefore signs in with device names of its own, which keeps the
// expected playlist counts predictable. A new case needs a fresh name too, and must not sign in as
// "never-signed-in", which one refusal row needs to stay unknown.
class TestPortal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    DataEncodeRepository m_encoder;

    // The fields become compact JSON, the encoder scrambles that text, and the result travels as
    // the single string "data" of an outer object, which is plain JSON. The unreadable-body cases
    // build that outer object themselves to get broken values past the encoder.
    QByteArray scrambled(const QJsonObject &fields)
    {
        const QString data =
            m_encoder.customEncode(QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)));
        return QJsonDocument(QJsonObject{{u"data"_s, data}}).toJson(QJsonDocument::Compact);
    }
    // The name is joined straight to the API base, so it may hold a slash, as in
    // "playlists/delete", but must not start with one. Without a server argument the shared one is
    // asked; the restart case passes its own.
    Answer call(const QString &name, const QJsonObject &fields, DevServer *server = nullptr)
    {
        return send((server ? server : m_server.get())->portalApiBase() + name, "POST", scrambled(fields));
    }
    // The unscrambled sign-in answer (empty when there is none).
    QJsonObject authenticate(const QString &deviceId, DevServer *server = nullptr)
    {
        const Answer a =
            call(u"authenticate"_s,
                 {{u"app_device_id"_s, deviceId}, {u"app_type"_s, u"Windows"_s}, {u"version"_s, u"1.0.0"_s}}, server);
        // Three things lead to an empty object: a status other than 200, a "data" that is not a
        // string, and text that does not decode to an object. Callers check for emptiness or for a
        // field they need.
        if (a.status != 200)
            return {};
        const QJsonValue data = object(a.body).value(u"data"_s);
        if (!data.isString())
            return {};
        return m_encoder.customDecode(data.toString()).value_or(QJsonValue()).toObject();
    }
    // One request serves for adding and editing: an empty id creates a playlist, and the id of an
    // existing one changes it in place.
    static QJsonObject editFields(const QString &deviceId, const QString &mac, const QString &id, const QString &name,
                                  const QString &url)
    {
        return {{u"app_device_id"_s, deviceId},     {u"playlist_id"_s, id},
                {u"playlist_name"_s, name},         {u"playlist_url"_s, url},
                {u"playlist_type"_s, u"general"_s}, {u"app_type"_s, u"Windows"_s},
                {u"version"_s, u"1.0.0"_s},         {u"mac_address"_s, mac}};
    }
    // The MAC address goes along with the device id because the portal checks that the two belong
    // together; the refusal rows change one of them at a time.
    static QJsonObject deleteFields(const QString &deviceId, const QString &mac, const QString &id)
    {
        return {{u"app_device_id"_s, deviceId},
                {u"app_type"_s, u"Windows"_s},
                {u"version"_s, u"1.0.0"_s},
                {u"mac_address"_s, mac},
                {u"playlist_id"_s, id}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Qt Test calls this before each test function and each data row, so a fault switched on by
    // one case, such as hostile_id or timeout, does not reach the next. Devices and playlists are
    // not reset here.
    void init() { QVERIFY(m_server->resetSwitches()); }

    void signInGivesAStableIdentity()
    {
        const QString id = deviceIdOf(u"stable-device"_s);
        const QJsonObject first = authenticate(id);
        QVERIFY(!first.isEmpty());
        const QString mac = first.value(u"mac_address"_s).toString();
        const QString key = first.value(u"device_key"_s).toString();
        // An address that fits is 00:1A:79:0F:A0:3C: a fixed first half, then three pairs of
        // upper-case hex digits. Lower case would fail.
        QVERIFY2(QRegularExpression(u"^00:1A:79(:[0-9A-F]{2}){3}$"_s).match(mac).hasMatch(), qPrintable(mac));
        // The key is compared as text, so leading zeros count: "004217" fits, "4217" does not.
        QVERIFY2(QRegularExpression(u"^[0-9]{6}$"_s).match(key).hasMatch(), qPrintable(key));
        QCOMPARE(first.value(u"tmdbKey"_s).toString(), QString::fromLatin1(DevServer::TmdbKey));
        QCOMPARE(first.value(u"parent_synced"_s).toString(), u"0"_s);
        QVERIFY(!first.value(u"windows"_s)[u"version"_s].toString().isEmpty());

        // The demonstration playlist: id 0, the server's own provider.
        const QJsonArray urls = first.value(u"urls"_s).toArray();
        QCOMPARE(urls.size(), 1);
        QCOMPARE(asText(urls.at(0)[u"id"_s]), u"0"_s);
        QCOMPARE(urls.at(0)[u"url"_s].toString(), m_server->m3uUrl());
        QCOMPARE(asText(urls.at(0)[u"is_protected"_s]), u"0"_s);
        // The address handed out must really serve a playlist, so it is fetched and its first
        // bytes are checked.
        const Answer m3u = send(urls.at(0)[u"url"_s].toString(), "GET");
        QCOMPARE(m3u.status, 200);
        QVERIFY(m3u.body.startsWith("#EXTM3U"));

        // Signing in again with the same id must find the stored device, not draw a new address
        // and key.
        const QJsonObject again = authenticate(id);
        QCOMPARE(again.value(u"mac_address"_s).toString(), mac);
        QCOMPARE(again.value(u"device_key"_s).toString(), key);

        const QJsonObject other = authenticate(deviceIdOf(u"another-device"_s));
        QVERIFY(!other.value(u"mac_address"_s).toString().isEmpty());
        QVERIFY(other.value(u"mac_address"_s).toString() != mac);
    }

    void playlistsSurviveARestart()
    {
        // Declared before both servers, so the folder is removed only after they are gone and the
        // database file is there for the second one.
        QTemporaryDir dir;
        const QStringList flags{u"--portal-db"_s, dir.filePath(u"portal.sqlite"_s)};
        const QString id = deviceIdOf(u"restart-device"_s);
        // These outlive the inner block: what the first server gave out is compared with what the
        // second one answers.
        QString mac, key, keptId;
        {
            DevServer server(flags);
            QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
            const QJsonObject signIn = authenticate(id, &server);
            mac = signIn.value(u"mac_address"_s).toString();
            key = signIn.value(u"device_key"_s).toString();

            // The empty id makes this an addition; the portal picks the id and returns it in the
            // answer.
            Answer a =
                call(u"playlists"_s, editFields(id, mac, {}, u"First"_s, u"http://one.example/get.php"_s), &server);
            QCOMPARE(a.status, 200);
            const QString firstId = asText(object(a.body).value(u"id"_s));
            // Id 0 belongs to the demonstration playlist, so a stored one must be above it. Text
            // that is not a number converts to 0 and fails here as well.
            QVERIFY(firstId.toLongLong() > 0);
            QCOMPARE(object(a.body).value(u"name"_s).toString(), u"First"_s);

            a = call(u"playlists"_s, editFields(id, mac, {}, u"Second"_s, u"http://two.example/list.m3u"_s), &server);
            QCOMPARE(a.status, 200);
            keptId = asText(object(a.body).value(u"id"_s));
            QVERIFY(keptId != firstId);

            // The same request with a known id is an edit: the name and address change, the id
            // stays.
            a = call(u"playlists"_s, editFields(id, mac, keptId, u"Second, renamed"_s, u"http://two.example/new.m3u"_s),
                     &server);
            QCOMPARE(a.status, 200);
            QCOMPARE(asText(object(a.body).value(u"id"_s)), keptId);
            QCOMPARE(object(a.body).value(u"url"_s).toString(), u"http://two.example/new.m3u"_s);

            a = call(u"playlists/delete"_s, deleteFields(id, mac, firstId), &server);
            QCOMPARE(a.status, 200);
            QCOMPARE(object(a.body).value(u"status"_s), QJsonValue(true));
            // Gone: a second delete finds nothing.
            a = call(u"playlists/delete"_s, deleteFields(id, mac, firstId), &server);
            // Only the body is checked here. The HTTP status for an unknown id, 404, is covered by
            // the refusal rows.
            QCOMPARE(object(a.body).value(u"status"_s), QJsonValue(false));
        }
        // The first server has been destroyed at the end of the block above, so the database file
        // has one user at a time. The same flags lead the new server to the same file.
        DevServer restarted(flags);
        QVERIFY2(restarted.isRunning(), qPrintable(restarted.errorString()));
        const QJsonObject signIn = authenticate(id, &restarted);
        QCOMPARE(signIn.value(u"mac_address"_s).toString(), mac);
        QCOMPARE(signIn.value(u"device_key"_s).toString(), key);
        const QJsonArray urls = signIn.value(u"urls"_s).toArray();
        // The deleted "First" must stay gone and the edit must have been stored. The demonstration
        // playlist comes first, so the kept one is at index 1.
        QCOMPARE(names(urls), (QStringList{u"Demo"_s, u"Second, renamed"_s}));
        QCOMPARE(asText(urls.at(1)[u"id"_s]), keptId);
        QCOMPARE(urls.at(1)[u"url"_s].toString(), u"http://two.example/new.m3u"_s);
        // The demonstration playlist follows the new port.
        QCOMPARE(urls.at(0)[u"url"_s].toString(), restarted.m3uUrl());
    }

    void refusals_data()
    {
        // A row names a request and the one field that makes it wrong. The expected statuses fall
        // into three groups: 400 for a malformed value, 403 for something known but not allowed,
        // 404 for something the portal does not know.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QJsonObject>("change"); // merged into a valid request of this device
        QTest::addColumn<int>("status");

        QTest::newRow("edit the demonstration playlist")
            << u"playlists"_s << QJsonObject{{u"playlist_id"_s, u"0"_s}} << 403;
        QTest::newRow("delete the demonstration playlist")
            << u"playlists/delete"_s << QJsonObject{{u"playlist_id"_s, u"0"_s}} << 403;
        // An id that is not a plain number is malformed, hence 400 and not the 404 of a
        // well-formed id such as 987654 that matches nothing.
        QTest::newRow("delete a path as id")
            << u"playlists/delete"_s << QJsonObject{{u"playlist_id"_s, u"../1"_s}} << 400;
        QTest::newRow("edit a path as id") << u"playlists"_s << QJsonObject{{u"playlist_id"_s, u"1/../2"_s}} << 400;
        QTest::newRow("delete an unknown playlist")
            << u"playlists/delete"_s << QJsonObject{{u"playlist_id"_s, u"987654"_s}} << 404;
        QTest::newRow("edit an unknown playlist")
            << u"playlists"_s << QJsonObject{{u"playlist_id"_s, u"987654"_s}} << 404;
        // "<theirs>" stands in for an id that exists only once the case is running; refusals()
        // swaps in the real one.
        QTest::newRow("edit another device's playlist")
            << u"playlists"_s << QJsonObject{{u"playlist_id"_s, u"<theirs>"_s}} << 404;
        // Here the device is known and the address is not its own, so the answer is 403. The same
        // address in the PIN row gives 404, because that request carries no device id and the
        // address alone has to find the device.
        QTest::newRow("another device's MAC address")
            << u"playlists"_s << QJsonObject{{u"mac_address"_s, u"00:1A:79:00:00:00"_s}} << 403;
        QTest::newRow("unknown device") << u"playlists/delete"_s
                                        << QJsonObject{{u"app_device_id"_s, deviceIdOf(u"never-signed-in"_s)}} << 404;
        QTest::newRow("name too long") << u"playlists"_s << QJsonObject{{u"playlist_name"_s, QString(201, u'n')}}
                                       << 400;
        QTest::newRow("address missing") << u"playlists"_s << QJsonObject{{u"playlist_url"_s, QString()}} << 400;
        QTest::newRow("control character in the name")
            << u"playlists"_s << QJsonObject{{u"playlist_name"_s, u"a\nb"_s}} << 400;
        // The number 5 is refused for its JSON type with 400, before the question whether a
        // playlist 5 exists.
        QTest::newRow("id as a number, not text") << u"playlists/delete"_s << QJsonObject{{u"playlist_id"_s, 5}} << 400;
        QTest::newRow("PIN of an unknown MAC address")
            << u"parent-control/update"_s << QJsonObject{{u"mac_address"_s, u"00:1A:79:00:00:00"_s}} << 404;
        QTest::newRow("device id not Base64")
            << u"authenticate"_s << QJsonObject{{u"app_device_id"_s, u"not base64!"_s}} << 400;
        QTest::newRow("device id empty") << u"authenticate"_s << QJsonObject{{u"app_device_id"_s, QString()}} << 400;
    }
    void refusals()
    {
        // Each row signs in, builds a request that would be valid, spoils one field and sends it.
        // Since the rest is in order, the refusal can only come from that field.
        QFETCH(QString, request);
        QFETCH(QJsonObject, change);
        QFETCH(int, status);
        const QString id = deviceIdOf(u"refusal-device"_s);
        const QString mac = authenticate(id).value(u"mac_address"_s).toString();
        QVERIFY(!mac.isEmpty());
        // Another device's playlist is as unknown as a missing one.
        const Answer other = call(
            u"playlists"_s, editFields(deviceIdOf(u"other-owner"_s),
                                       authenticate(deviceIdOf(u"other-owner"_s)).value(u"mac_address"_s).toString(),
                                       {}, u"Theirs"_s, u"http://x.example/"_s));
        QCOMPARE(other.status, 200);

        // The last branch is parent-control/update, the one request left. A new request name in
        // the table needs a branch here, or it would be sent with the PIN fields.
        QJsonObject fields =
            request == u"playlists"_s          ? editFields(id, mac, {}, u"Name"_s, u"http://a.example/"_s)
            : request == u"playlists/delete"_s ? deleteFields(id, mac, u"1"_s)
            : request == u"authenticate"_s
                ? QJsonObject{{u"app_device_id"_s, id}, {u"app_type"_s, u"Windows"_s}, {u"version"_s, u"1"_s}}
                : QJsonObject{{u"mac_address"_s, mac},
                              {u"parent_control"_s, u"1234"_s},
                              {u"app_type"_s, u"Windows"_s},
                              {u"version"_s, u"1"_s}};
        // insert() replaces a key that is already there, so the changed value takes the place of
        // the valid one.
        for (auto it = change.begin(); it != change.end(); ++it)
            fields.insert(it.key(), it.value());
        if (fields.value(u"playlist_id"_s) == u"<theirs>"_s)
            fields.insert(u"playlist_id"_s, asText(object(other.body).value(u"id"_s)));
        const Answer a = call(request, fields);
        QCOMPARE(a.status, status);
        QCOMPARE(object(a.body).value(u"status"_s), QJsonValue(false));
        // Nothing changed for the device.
        QCOMPARE(names(authenticate(id).value(u"urls"_s).toArray()), QStringList{u"Demo"_s});
    }

    void unreadableBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The JSON is 24 bytes long, a multiple of three, so its Base64 is 32 characters without
        // padding. The first marker below is therefore the alphabet character at 32 +
        // SPLIT_OFFSET.
        const QByteArray b64 = QByteArray(R"({"app_device_id":"eA=="})").toBase64();
        const QString alphabet = PortalScramble::Settings().alphabet;
        // Everything after the split point is filler: unscrambles to null.
        const QString secondEmpty =
            QString::fromLatin1(b64) + alphabet.at(int(b64.size()) + PortalScramble::SPLIT_OFFSET) + alphabet.at(0);
        // Puts the text in "data" as it stands, without the encoder, so that a wrongly scrambled
        // value reaches the server unchanged.
        auto wrap = [](const QString &data) {
            return QJsonDocument(QJsonObject{{u"data"_s, data}}).toJson(QJsonDocument::Compact);
        };
        QTest::newRow("not JSON") << QByteArray("data=abc");
        QTest::newRow("JSON array") << QByteArray("[]");
        QTest::newRow("no data") << QByteArray(R"({"other":"x"})");
        QTest::newRow("data a number") << QByteArray(R"({"data":5})");
        QTest::newRow("markers outside the alphabet") << wrap(u"eyJhIjoxfQ==!!"_s);
        // Both markers are the character at index 61, while the text before them is only two
        // characters long.
        QTest::newRow("markers past the end") << wrap(u"ab"_s + alphabet.at(61) + alphabet.at(61));
        QTest::newRow("filler only after the split") << wrap(secondEmpty);
        QTest::newRow("plain Base64, no markers") << wrap(QString::fromLatin1(b64));
        QTest::newRow("too large") << wrap(QString(70000, u'A'));
        QTest::newRow("empty body") << QByteArray();
    }
    void unreadableBodies()
    {
        QFETCH(QByteArray, body);
        // Each body goes to the four requests in turn, since unscrambling comes before anything
        // specific to one of them. The request's name is put in the failure message because the
        // data row alone would not tell which one failed.
        for (const QString &name :
             {u"authenticate"_s, u"playlists"_s, u"playlists/delete"_s, u"parent-control/update"_s}) {
            const Answer a = send(m_server->portalApiBase() + name, "POST", body);
            QVERIFY2(a.status == 400, qPrintable(name + u": "_s + QString::number(a.status)));
            QCOMPARE(object(a.body).value(u"status"_s), QJsonValue(false));
        }
        // A scrambled value that is not an object.
        const QString array = m_encoder.customEncode(u"[\"app_device_id\",\"type\",\"version\"]"_s);
        const Answer a = send(m_server->portalApiBase() + u"authenticate"_s, "POST",
                              QJsonDocument(QJsonObject{{u"data"_s, array}}).toJson());
        QCOMPARE(a.status, 400);
    }

    void pinUploadMarksTheDeviceSynced()
    {
        // The flag is read before and after the upload: "0" for a fresh device, then "1". This
        // device must not be used elsewhere, or the first check would fail.
        const QString id = deviceIdOf(u"pin-device"_s);
        const QString mac = authenticate(id).value(u"mac_address"_s).toString();
        QCOMPARE(authenticate(id).value(u"parent_synced"_s).toString(), u"0"_s);
        const Answer a = call(u"parent-control/update"_s, {{u"mac_address"_s, mac},
                                                           {u"parent_control"_s, u"4321"_s},
                                                           {u"app_type"_s, u"Windows"_s},
                                                           {u"version"_s, u"1.0.0"_s}});
        QCOMPARE(a.status, 200);
        QCOMPARE(authenticate(id).value(u"parent_synced"_s).toString(), u"1"_s);

        const QString inspect =
            m_server->baseUrl() + u"/__control/portal?mac_address="_s + QUrl::toPercentEncoding(mac);
        // The control page is given a guess and says whether it matches. Asking with a right and a
        // wrong PIN rules out an answer that is fixed.
        QCOMPARE(object(send(inspect + u"&pin=4321"_s, "GET").body).value(u"pin_matches"_s), QJsonValue(true));
        QCOMPARE(object(send(inspect + u"&pin=0000"_s, "GET").body).value(u"pin_matches"_s), QJsonValue(false));
    }

    void hostilePlaylistId()
    {
        // With the switch on, the server itself hands out an id that looks like a path. The app's
        // handling of such ids can then be tried against it, and the server has to accept the id
        // back.
        QVERIFY(m_server->setSwitches({{u"hostile_id"_s, true}}));
        const QString id = deviceIdOf(u"hostile-device"_s);
        const QJsonObject signIn = authenticate(id);
        const QString mac = signIn.value(u"mac_address"_s).toString();
        const QJsonArray urls = signIn.value(u"urls"_s).toArray();
        QVERIFY(std::any_of(urls.begin(), urls.end(), [](const QJsonValue &u) { return u[u"id"_s] == u"../evil"_s; }));

        Answer a = call(u"playlists"_s, editFields(id, mac, {}, u"New"_s, u"http://new.example/"_s));
        QCOMPARE(a.status, 200);
        QCOMPARE(object(a.body).value(u"id"_s).toString(), u"../evil"_s);
        // Without the switch an id of this kind is refused with 400, as the "../1" row shows. Here
        // the delete must succeed, or the server would not honour an id it gave out.
        a = call(u"playlists/delete"_s, deleteFields(id, mac, u"../evil"_s));
        QCOMPARE(object(a.body).value(u"status"_s), QJsonValue(true));

        // An id of the test's own choosing.
        QVERIFY(m_server->setSwitches({{u"hostile_id"_s, u"..\\..\\x"_s}}));
        a = call(u"playlists"_s, editFields(id, mac, {}, u"Other"_s, u"http://new.example/"_s));
        QCOMPARE(object(a.body).value(u"id"_s).toString(), u"..\\..\\x"_s);
    }

    void switches_data()
    {
        // "only" limits a fault to the named parts of the server. Each row expects one status from
        // the portal and one from the provider, so a fault that spills over to the other side is
        // caught.
        QTest::addColumn<QJsonObject>("switches");
        QTest::addColumn<int>("portalStatus");
        QTest::addColumn<int>("minElapsedMs");
        QTest::addColumn<int>("providerStatus");
        QTest::newRow("portal down") << QJsonObject{{u"http500"_s, true}, {u"only"_s, QJsonArray{u"portal"_s}}} << 500
                                     << 0 << 200;
        // The delay is a lower bound: the answer must take at least 400 ms and still be a normal
        // 200.
        QTest::newRow("portal slow") << QJsonObject{{u"delay_ms"_s, 400}, {u"only"_s, QJsonArray{u"portal"_s}}} << 200
                                     << 400 << 200;
        QTest::newRow("provider down, portal up")
            << QJsonObject{{u"http500"_s, true}, {u"only"_s, QJsonArray{u"signin"_s}}} << 200 << 0 << 500;
    }
    void switches()
    {
        QFETCH(QJsonObject, switches);
        QFETCH(int, portalStatus);
        QFETCH(int, minElapsedMs);
        QFETCH(int, providerStatus);
        QVERIFY(m_server->setSwitches(switches));
        const Answer a = call(u"authenticate"_s, {{u"app_device_id"_s, deviceIdOf(u"switch-device"_s)},
                                                  {u"app_type"_s, u"Windows"_s},
                                                  {u"version"_s, u"1.0.0"_s}});
        QCOMPARE(a.status, portalStatus);
        QVERIFY2(a.elapsedMs >= minElapsedMs, qPrintable(QString::number(a.elapsedMs)));
        QCOMPARE(send(m_server->playerApiUrl(), "GET").status, providerStatus);
    }

    void portalTimeout()
    {
        // The server takes the request and does not answer in time, so the client has to give up
        // by itself.
        QVERIFY(m_server->setSwitches({{u"timeout"_s, true}, {u"only"_s, QJsonArray{u"portal"_s}}}));
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(m_server->portalApiBase() + u"authenticate"_s)};
        // Qt aborts the transfer after 500 ms, which the reply reports as OperationCanceledError.
        // The wait of 5000 ms below only has to be clearly longer.
        request.setTransferTimeout(500);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply *reply = manager.post(request, scrambled({{u"app_device_id"_s, deviceIdOf(u"t"_s)}}));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        delete reply;
    }

    void website()
    {
        const QString id = deviceIdOf(u"web-device"_s);
        const QJsonObject signIn = authenticate(id);
        const QString mac = signIn.value(u"mac_address"_s).toString();
        const QString key = signIn.value(u"device_key"_s).toString();
        // The address ends in a slash: paths such as "playlists/" are joined to it directly.
        const QString web = m_server->portalWebUrl();

        for (const QString &url : {web, web + u"playlists/"_s}) {
            const Answer a = send(url, "GET");
            QCOMPARE(a.status, 200);
            QVERIFY(a.contentType.startsWith("text/html"));
            QVERIFY(a.body.contains("name=\"mac_address\""));
            QVERIFY(a.body.contains("name=\"device_key\""));
        }
        // The website knows a device by its MAC address and key together, not by the device id the
        // app sends. The colons of the address are percent-encoded for the query.
        const QString list =
            web + u"playlists/?mac_address="_s + QUrl::toPercentEncoding(mac) + u"&device_key="_s + key;
        Answer a = send(list, "GET");
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.contains(">Demo<"));
        // Keys are six digits, so "000000x" cannot happen to be the right one.
        QCOMPARE(
            send(web + u"playlists/?mac_address="_s + QUrl::toPercentEncoding(mac) + u"&device_key=000000x"_s, "GET")
                .status,
            403);

        // Added through the page: the name comes back escaped on the page and as it was through the API.
        const QString name = u"<script>alert('x')</script> Tom & \"Jerry\""_s;
        a = send(web + u"playlists/"_s, "POST",
                 form({{u"mac_address"_s, mac},
                       {u"device_key"_s, key},
                       {u"name"_s, name},
                       {u"url"_s, u"http://web.example/get.php?username=a&password=b"_s}}),
                 "application/x-www-form-urlencoded");
        QCOMPARE(a.status, 200); // after the redirect to the list
        // This looks at the whole page, so it also fails if the page gets a plain <script> tag of
        // its own.
        QVERIFY(!a.body.contains("<script>"));
        QVERIFY(a.body.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; Tom &amp; &quot;Jerry&quot;"));
        QVERIFY(a.body.contains("username=a&amp;password=b"));
        // Escaping belongs to the page alone: the API must return the name exactly as it was
        // typed, or the app would show the entities.
        QCOMPARE(names(authenticate(id).value(u"urls"_s).toArray()), (QStringList{u"Demo"_s, name}));

        // A playlist marked protected on the website cannot be changed through the app.
        a = send(web + u"playlists/"_s, "POST",
                 form({{u"mac_address"_s, mac},
                       {u"device_key"_s, key},
                       {u"name"_s, u"Locked"_s},
                       {u"url"_s, u"http://locked.example/"_s},
                       {u"protected"_s, u"1"_s}}),
                 "application/x-www-form-urlencoded");
        QCOMPARE(a.status, 200);
        const QJsonArray urls = authenticate(id).value(u"urls"_s).toArray();
        // The demonstration playlist, the one with the markup in its name and the locked one. The
        // newest comes last, so it is at index 2.
        QCOMPARE(urls.size(), 3);
        QCOMPARE(asText(urls.at(2)[u"is_protected"_s]), u"1"_s);
        a = call(u"playlists"_s, editFields(id, mac, asText(urls.at(2)[u"id"_s]), u"Changed"_s, u"http://x/"_s));
        QCOMPARE(a.status, 403);

        // A wrong key adds nothing.
        a = send(
            web + u"playlists/"_s, "POST",
            form({{u"mac_address"_s, mac}, {u"device_key"_s, u"1"_s}, {u"name"_s, u"x"_s}, {u"url"_s, u"http://x/"_s}}),
            "application/x-www-form-urlencoded");
        QCOMPARE(a.status, 403);
        // The count is read again through the API, because the 403 alone would not show that
        // nothing was stored.
        QCOMPARE(authenticate(id).value(u"urls"_s).toArray().size(), 3);
    }
};

// The cases need an event loop for their network requests but no windows. The class is defined in
// this source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestPortal)
#include "tst_portal.moc"
