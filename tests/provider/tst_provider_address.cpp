// Playlist address analysis, the player-API address and the sign-in answer.
#include <QDateTime>
#include <QTest>
#include <QUrlQuery>

#include "repositories/playlist/playlist_repository.h"

using namespace Qt::StringLiterals;

// Each test slot has a partner ending in _data that Qt Test runs first to fill a table; the slot
// then runs once per row and fetches its cells by column name. analyse splits a playlist address
// into server, username and password, apiUrl joins such a triple into a player-API address, and
// signInAnswer reads the reply. The halves meet in the odd servers: what analyse expects for a
// deep path or a plain file is fed to apiUrl as its server.
class TestProviderAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two address shapes yield credentials: get.php with a query, and /playlist/ followed by user
    // and password segments. An address that fits neither comes back whole as the server, with
    // both credentials empty.
    void analyse_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");

        QTest::newRow("query form with port")
            << u"http://host:8080/get.php?username=alice&password=s3cret&type=m3u_plus"_s << u"http://host:8080"_s
            << u"alice"_s << u"s3cret"_s;
        // The empty lower-case username at the end does not wipe out alice. The server keeps "/c/"
        // with its closing slash, whereas a get.php directly under the host gives a server without
        // one.
        QTest::newRow("two-segment path keeps its first segment")
            << u"http://host/c/get.php?UserName=alice&password=s3cret&username="_s << u"http://host/c/"_s << u"alice"_s
            << u"s3cret"_s;
        QTest::newRow("path form") << u"http://host:8080/playlist/alice/s3cret/m3u_plus"_s << u"http://host:8080"_s
                                   << u"alice"_s << u"s3cret"_s;
        QTest::newRow("plain playlist file")
            << u"http://host/list.m3u"_s << u"http://host/list.m3u"_s << QString() << QString();
        // The trailing empty username= and password= only make the address count as the query
        // form; the values come from the differently cased keys, because empty ones are skipped.
        // The next row drops the two markers and gets no credentials.
        QTest::newRow("keys of any case") << u"http://host/get.php?USERNAME=alice&PassWord=x&username=&password="_s
                                          << u"http://host"_s << u"alice"_s << u"x"_s;
        QTest::newRow("lower-case markers needed for the query form")
            << u"http://host/get.php?USERNAME=alice&PASSWORD=x"_s << u"http://host/get.php?USERNAME=alice&PASSWORD=x"_s
            << QString() << QString();
        // Keys that differ only in case fill the same field, and the later one wins: "first" is
        // replaced by "second".
        QTest::newRow("a later key overrides an earlier one")
            << u"http://host/get.php?username=first&password=p&Username=second"_s << u"http://host"_s << u"second"_s
            << u"p"_s;
        // An identically spelled key behaves the other way round from the row above: its first
        // value, a, is kept and b is ignored.
        QTest::newRow("first value of a repeated key")
            << u"http://host/get.php?username=a&username=b&password=p"_s << u"http://host"_s << u"a"_s << u"p"_s;
        // A missing username does not reject the address; the password is still read and the
        // server is still cut down to the host.
        QTest::newRow("empty values are skipped")
            << u"http://host/get.php?username=&password=p"_s << u"http://host"_s << QString() << u"p"_s;
        // Splitting has to come before decoding: %26 turns into & inside the password, and would
        // end the value early if it were decoded first. %2B must stay a plus, unlike the bare + in
        // the next row.
        QTest::newRow("values percent-decoded")
            << u"http://host/get.php?username=al%40ice&password=p%26ss%20%23w%3Frd%2F%2B%25"_s << u"http://host"_s
            << u"al@ice"_s << u"p&ss #w?rd/+%"_s;
        QTest::newRow("plus is a blank in a query")
            << u"http://host/get.php?username=a+b&password=p"_s << u"http://host"_s << u"a b"_s << u"p"_s;
        // The host is lower-cased and no default port is written into the server.
        QTest::newRow("https without port")
            << u"https://Host.Example/get.php?username=u&password=p"_s << u"https://host.example"_s << u"u"_s << u"p"_s;
        // Only the first path segment survives, so /a/b/get.php gives /a/ and b is dropped.
        QTest::newRow("deep path") << u"http://host/a/b/get.php?username=u&password=p"_s << u"http://host/a/"_s
                                   << u"u"_s << u"p"_s;
        // Both segments are needed after /playlist/; a user alone leaves the address unsplit.
        QTest::newRow("path form without password")
            << u"http://host/playlist/alice"_s << u"http://host/playlist/alice"_s << QString() << QString();
        QTest::newRow("path form, segments percent-decoded")
            << u"http://host/playlist/al%40ice/p%26ss/m3u"_s << u"http://host"_s << u"al@ice"_s << u"p&ss"_s;
        // Generic URL parsing would read "host" as the scheme here, so http has to be assumed
        // before the address is taken apart.
        QTest::newRow("query form without a scheme is http")
            << u"host:8080/get.php?username=u&password=p"_s << u"http://host:8080"_s << u"u"_s << u"p"_s;
        QTest::newRow("path form stops at the next /playlist/")
            << u"http://host/playlist/u/p/playlist/x"_s << u"http://host"_s << u"u"_s << u"p"_s;
    }

    void analyse()
    {
        QFETCH(QString, address);
        QFETCH(QString, server);
        QFETCH(QString, username);
        QFETCH(QString, password);
        const std::optional<ProviderAccount> account = PlaylistRepository::analyseAddress(address);
        // QVERIFY leaves the slot on failure, so the lines below never dereference an empty
        // optional.
        QVERIFY(account);
        QCOMPARE(account->server, server);
        QCOMPARE(account->username, username);
        QCOMPARE(account->password, password);
    }

    // An empty optional is reserved for text that cannot be parsed. A valid address without
    // credentials still gives an account, as the plain playlist file row in analyse_data shows.
    void unreadableAddress()
    {
        // Not a URI at all (a port that is no number): the caller keeps the
        // previous provider values and treats the playlist as a player-API one.
        QVERIFY(!PlaylistRepository::analyseAddress(u"http://host:port/get.php?username=u&password=p"_s));
    }

    void apiUrl_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain values keep their text")
            << u"http://host:8080"_s << u"alice_01"_s << u"S3cret-x.y~z"_s
            << u"http://host:8080/player_api.php?username=alice_01&password=S3cret-x.y~z"_s;
        QTest::newRow("deep server keeps the double slash")
            << u"http://host/c/"_s << u"u"_s << u"p"_s << u"http://host/c//player_api.php?username=u&password=p"_s;
        // A blank must be written as %20 and a plus as %2B, since a bare + in a query may be read
        // back as a blank.
        QTest::newRow("special characters encoded")
            << u"http://host"_s << u"a b"_s << u"p&ss #w?rd/+%"_s
            << u"http://host/player_api.php?username=a%20b&password=p%26ss%20%23w%3Frd%2F%2B%25"_s;
        // This is the server analyse expects for a plain playlist file. Both keys stay in the
        // query even with empty values.
        QTest::newRow("empty account") << u"http://host/list.m3u"_s << QString() << QString()
                                       << u"http://host/list.m3u/player_api.php?username=&password="_s;
    }

    void apiUrl()
    {
        QFETCH(QString, server);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        const ProviderAccount account{server, username, password};
        const QString url = PlaylistRepository::providerApiUrl(account);
        QCOMPARE(url, expected);
        // The query gives back exactly the two values, whatever they hold.
        const QUrlQuery query(QUrl(url).query(QUrl::FullyEncoded));
        // The query is split while still encoded and each value is decoded afterwards, so an &
        // within a password cannot pass for a separator.
        QCOMPARE(query.queryItemValue(u"password"_s, QUrl::FullyDecoded), account.password);
        QCOMPARE(query.queryItemValue(u"username"_s, QUrl::FullyDecoded), account.username);
        // A badly encoded & would show up here as a third item.
        QCOMPARE(query.queryItems().size(), 2);
    }

    void signInAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expireAt"); // "<none>" when nothing is posted

        // 2026-01-01 10:00:00 on the provider's clock; the instant is 12:00
        // of the device's zone: the provider is two hours behind.
        const qint64 noon = QDateTime(QDate(2026, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
        // The timestamp is computed from local noon at run time, so the expected offset holds in
        // any device zone: 12:00 minus 10:00 is 7200 seconds.
        const QByteArray serverInfo =
            R"("server_info":{"time_now":"2026-01-01 10:00:00","timestamp_now":)" + QByteArray::number(noon) + "}";
        QTest::newRow("text expiry") << (R"({"user_info":{"exp_date":"1798761600"},)" + serverInfo + "}") << true
                                     << qint64(7200) << u"1798761600"_s;
        QTest::newRow("numeric expiry as decimal text")
            << (R"({"user_info":{"exp_date":1798761600},)" + serverInfo + "}") << true << qint64(7200)
            << u"1798761600"_s;
        QTest::newRow("null expiry posts nothing")
            << (R"({"user_info":{"exp_date":null},)" + serverInfo + "}") << true << qint64(7200) << u"<none>"_s;
        // An empty user_info object is enough for acceptance, while the null one further down is
        // refused.
        QTest::newRow("absent expiry posts nothing")
            << (R"({"user_info":{},)" + serverInfo + "}") << true << qint64(7200) << u"<none>"_s;
        // The timestamp may also arrive quoted. With time_now at 12:00 both clocks agree, so the
        // offset is 0.
        QTest::newRow("timestamp as text")
            << QByteArray(R"({"user_info":{},"server_info":{"time_now":"2026-01-01 12:00:00","timestamp_now":")"
                          + QByteArray::number(noon) + R"("}})")
            << true << qint64(0) << u"<none>"_s;
        QTest::newRow("refusal without server_info")
            << QByteArray(R"({"user_info":{"auth":0}})") << false << qint64(0) << u"<none>"_s;
        QTest::newRow("null user_info") << ("{\"user_info\":null," + serverInfo + "}") << false << qint64(0)
                                        << u"<none>"_s;
        // Acceptance needs both clock values in readable form; this row and the next two each
        // spoil one of them.
        QTest::newRow("server_info without time_now")
            << QByteArray(R"({"user_info":{},"server_info":{"timestamp_now":1}})") << false << qint64(0) << u"<none>"_s;
        QTest::newRow("unparsable time_now")
            << QByteArray(R"({"user_info":{},"server_info":{"time_now":"yesterday","timestamp_now":1}})") << false
            << qint64(0) << u"<none>"_s;
        QTest::newRow("unparsable timestamp_now")
            << QByteArray(R"({"user_info":{},"server_info":{"time_now":"2026-01-01 10:00:00","timestamp_now":"soon"}})")
            << false << qint64(0) << u"<none>"_s;
        QTest::newRow("not JSON") << QByteArray("<html>blocked</html>") << false << qint64(0) << u"<none>"_s;
        QTest::newRow("a list") << QByteArray("[]") << false << qint64(0) << u"<none>"_s;
    }

    void signInAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QFETCH(QString, expireAt);
        QFETCH(qint64, offset);
        const std::optional<SignInAnswer> answer = PlaylistRepository::parseSignIn(body);
        QCOMPARE(answer.has_value(), accepted);
        // For refused rows the offset and expiry cells are mere fillers and are not compared.
        if (!answer)
            return;
        QCOMPARE(answer->serverTimeOffset, offset);
        QCOMPARE(answer->expireAt.value_or(u"<none>"_s), expireAt);
    }
};

QTEST_GUILESS_MAIN(TestProviderAddress)
#include "tst_provider_address.moc"
