/*
 * Checks the masking of accounts in log text and the small helpers of UtilRepository: time and
 * duration texts, text and path tests, base64, list comparison and layout values. Most tests are
 * pairs in which a _data slot fills a table and the slot of the same name runs once per row. Only
 * the time formats depend on stored state: initTestCase, which Qt Test runs before the other
 * slots, fixes the time zone and opens the core storage in a temporary folder, and times then
 * saves the setting under test there. The other helpers are called without an instance.
 */
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QCoroTask>

#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "repositories/storage/storage_keys.h"
#include "shared/utils/logging.h"

class TestUtil : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first, while the temporary folder still exists.
    StorageRepository m_storage;

private Q_SLOTS:
    // Addresses in log lines: the account is masked in each form an address
    // carries it, and the rest of the text is left as it was.
    void maskAccounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("player message") << "stream Failed to open http://127.0.0.1:8808/live/demo/demo-pass/1.ts"
                                        << "stream Failed to open http://127.0.0.1:8808/live/***/***/1.ts";
        QTest::newRow("film") << "http://h/movie/demo/demo-pass/300001.mkv"
                              << "http://h/movie/***/***/300001.mkv";
        QTest::newRow("episode") << "https://h:8080/series/u/p/10000111.mp4"
                                 << "https://h:8080/series/***/***/10000111.mp4";
        // Only the two segments after the prefix are the account; the duration, start time and
        // stream number behind them stay readable.
        QTest::newRow("time shift path") << "http://h/timeshift/u/p/60/2026-01-01:10-00/5.ts"
                                         << "http://h/timeshift/***/***/60/2026-01-01:10-00/5.ts";
        // Without a prefix such as live or movie, the first two of the three segments are the
        // account.
        QTest::newRow("bare stream id") << "http://h:81/demo/demo-pass/17"
                                        << "http://h:81/***/***/17";
        QTest::newRow("query") << "GET http://h/player_api.php?username=demo&password=demo-pass&action=x failed"
                               << "GET http://h/player_api.php?username=***&password=***&action=x failed";
        // The parameter names match in any case and keep their own spelling and order; only the
        // values are replaced.
        QTest::newRow("query, any case") << "http://h/get.php?Password=a&USERNAME=b"
                                         << "http://h/get.php?Password=***&USERNAME=***";
        // The password holds an encoded slash, %2F. It has to be matched while still encoded,
        // since decoding first would split it into two segments and part of it would stay in the
        // text.
        QTest::newRow("encoded password") << "http://h/live/demo/p%26ss%20%23w%3Frd%2F%2B%25/4.m3u8"
                                          << "http://h/live/***/***/4.m3u8";
        QTest::newRow("user info") << "rtmp://joe:secret@h/app"
                                   << "rtmp://***:***@h/app";
        // Each address in a text is masked, not just the first.
        QTest::newRow("two addresses") << "from http://h/live/a/b/1.ts to http://h/live/c/d/2.ts"
                                       << "from http://h/live/***/***/1.ts to http://h/live/***/***/2.ts";
        // The picture's path also has three segments, like the bare stream form, yet must stay
        // whole. The second path has the live form but no scheme and host before it.
        QTest::newRow("picture, and a path that is no address") << "http://h/images/logo/1.png and /live/a/b/1.ts"
                                                                << "http://h/images/logo/1.png and /live/a/b/1.ts";
    }
    void maskAccounts()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it inside the class.
        QCOMPARE(::maskAccounts(text), masked);
    }

    void initTestCase()
    {
        // The times are formatted as local time, while the expected texts are in UTC. The zone is
        // set before any time is converted, so the results do not depend on the machine.
        qputenv("TZ", "UTC");
        m_storage.setStoragePath(m_dir.path());
        // initCoreStorage is a coroutine; waitFor runs it to its end, so the storage is ready
        // before the first test. A failure here keeps the other tests from running.
        QVERIFY(QCoro::waitFor(m_storage.initCoreStorage()));
    }

    void times_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("epoch");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timeWithDate");
        QTest::addColumn<QString>("dateTime");
        // 2026-12-14 15:30 and 00:05 UTC
        QTest::newRow("unset") << QString() << u"1797262200"_qs << u"03:30 PM"_qs << u"Dec 14 . 03:30 PM"_qs
                               << u"03:30 PM, Dec 14 2026"_qs;
        QTest::newRow("12-hour") << u"12-hour"_qs << u"1797262200"_qs << u"03:30 PM"_qs << u"Dec 14 . 03:30 PM"_qs
                                 << u"03:30 PM, Dec 14 2026"_qs;
        QTest::newRow("24-hour") << u"24-hour"_qs << u"1797262200"_qs << u"15:30"_qs << u"Dec 14 . 15:30"_qs
                                 << u"15:30, Dec 14 2026"_qs;
        // The 24-hour clock needs the exact text "24-hour"; a near miss such as "24h" gives the
        // same result as no setting.
        QTest::newRow("other text is 12-hour") << u"24h"_qs << u"1797262200"_qs << u"03:30 PM"_qs
                                               << u"Dec 14 . 03:30 PM"_qs << u"03:30 PM, Dec 14 2026"_qs;
        // Hour 0 is written as 12 AM on the 12-hour clock and as 00 on the 24-hour one.
        QTest::newRow("midnight 12-hour") << QString() << u"1797206700"_qs << u"12:05 AM"_qs << u"Dec 14 . 12:05 AM"_qs
                                          << u"12:05 AM, Dec 14 2026"_qs;
        QTest::newRow("midnight 24-hour")
            << u"24-hour"_qs << u"1797206700"_qs << u"00:05"_qs << u"Dec 14 . 00:05"_qs << u"00:05, Dec 14 2026"_qs;
    }
    void times()
    {
        QFETCH(QString, setting);
        QFETCH(QString, epoch);
        QFETCH(QString, time);
        QFETCH(QString, timeWithDate);
        QFETCH(QString, dateTime);
        // Saved before util is created, and saved anew for each row, so no row sees the setting of
        // the one before. The "unset" row stores a null string.
        m_storage.saveCoreData(StorageKeys::TIME_FORMAT, setting);
        UtilRepository util(m_storage);
        const QDateTime at = QDateTime::fromSecsSinceEpoch(epoch.toLongLong());
        // getProgramTime takes the epoch seconds as text and must agree with the plain time format
        // applied to the same moment.
        QCOMPARE(util.getProgramTime(epoch), time);
        QCOMPARE(util.getTimeFormat().format(at), time);
        QCOMPARE(util.getTimeFormat(true).format(at), timeWithDate);
        QCOMPARE(util.getDateTimeFormat().format(at), dateTime);
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Hours appear only from 3600 seconds on, and each field has at least two digits: 3725 is
        // 1 * 3600 + 2 * 60 + 5, so "01 : 02 : 05". Hours are not carried into days, as 360000
        // shows with 100.
        QTest::newRow("0") << qint64(0) << u"00 : 00"_qs;
        QTest::newRow("65") << qint64(65) << u"01 : 05"_qs;
        QTest::newRow("3599") << qint64(3599) << u"59 : 59"_qs;
        QTest::newRow("3600") << qint64(3600) << u"01 : 00 : 00"_qs;
        QTest::newRow("3725") << qint64(3725) << u"01 : 02 : 05"_qs;
        QTest::newRow("36000") << qint64(36000) << u"10 : 00 : 00"_qs;
        QTest::newRow("360000") << qint64(360000) << u"100 : 00 : 00"_qs;
    }
    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(UtilRepository::getTimeStrFromSeconds(seconds), text);
    }

    void tests_data()
    {
        // The test column names the helper that the row is for; tests() picks the function by it.
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("expected");
        QTest::newRow("adult") << u"adult"_qs << u"Adult Movies"_qs << true;
        QTest::newRow("XXX") << u"adult"_qs << u"XXX"_qs << true;
        // The word is found inside a longer one, and the row above shows that capitals match too.
        QTest::newRow("inside a word") << u"adult"_qs << u"Pornography docs"_qs << true;
        QTest::newRow("plain") << u"adult"_qs << u"News"_qs << false;
        QTest::newRow("windows path") << u"path"_qs << u"C:\\Lists\\tv.m3u"_qs << true;
        QTest::newRow("unix path") << u"path"_qs << u"/home/u/tv.m3u"_qs << true;
        QTest::newRow("path with blanks") << u"path"_qs << u"/home/u/my lists/tv-1.m3u"_qs << true;
        // Has slashes and a file name like the paths above, but the scheme makes it no file path.
        QTest::newRow("web address") << u"path"_qs << u"http://host/tv.m3u"_qs << false;
        QTest::newRow("non-ascii path") << u"path"_qs << u"/home/ü/tv.m3u"_qs << false;
        QTest::newRow("parentheses") << u"path"_qs << u"/home/u/tv(1).m3u"_qs << false;
        QTest::newRow("relative") << u"path"_qs << u"tv.m3u"_qs << false;
        QTest::newRow("slash only") << u"path"_qs << u"/"_qs << false;
        QTest::newRow("url") << u"url"_qs << u"http://host:8080/get.php?a=1"_qs << true;
        // A scheme alone is not enough: this address has no host part. The next two rows have no
        // scheme.
        QTest::newRow("url no authority") << u"url"_qs << u"mailto:a@b.c"_qs << false;
        QTest::newRow("url path only") << u"url"_qs << u"/home/u/tv.m3u"_qs << false;
        QTest::newRow("url no scheme") << u"url"_qs << u"host/tv.m3u"_qs << false;
        QTest::newRow("svg") << u"svg"_qs << u"http://x/logo.SVG"_qs << true;
        QTest::newRow("png") << u"svg"_qs << u"/a/logo.png"_qs << false;
        // The ending counts only at the end of the text, not in a folder name; its case does not
        // matter, as logo.SVG shows.
        QTest::newRow("svg folder") << u"svg"_qs << u"/a.svg/logo"_qs << false;
    }
    void tests()
    {
        QFETCH(QString, test);
        QFETCH(QString, input);
        QFETCH(bool, expected);
        bool got = false;
        if (test == u"adult")
            got = UtilRepository::isAdult(input);
        else if (test == u"path")
            got = UtilRepository::isValidFilePath(input);
        else if (test == u"url")
            got = UtilRepository::isValidURL(input);
        else
            got = UtilRepository::isSvgFile(input);
        QCOMPARE(got, expected);
    }

    void base64_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << u"TmV3cw=="_qs << u"News"_qs;
        // The decoded bytes must be read as UTF-8, where the "ü" takes two bytes. fromLatin1 only
        // wraps the encoded text, which is plain ASCII.
        QTest::newRow("utf8") << QString::fromLatin1(QByteArray("TmFjaHJpY2h0ZW4gw7xiZXI=")) << u"Nachrichten über"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void base64()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(UtilRepository::decodeBase64(input), expected);
    }

    void lists_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<bool>("equal");
        // The lists are compared by the values they hold: neither order nor repeats matter, so 1,
        // 1, 2 equals 2, 1.
        QTest::newRow("order") << QStringList{u"1"_qs, u"2"_qs} << QStringList{u"2"_qs, u"1"_qs} << true;
        QTest::newRow("repeats") << QStringList{u"1"_qs, u"1"_qs, u"2"_qs} << QStringList{u"2"_qs, u"1"_qs} << true;
        QTest::newRow("missing") << QStringList{u"1"_qs} << QStringList{u"1"_qs, u"2"_qs} << false;
        QTest::newRow("empty") << QStringList{} << QStringList{} << true;
    }
    void lists()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(bool, equal);
        QCOMPARE(UtilRepository::isEqualLists(a, b), equal);
    }

    void layout()
    {
        // The two refused sizes each shrink one side of the accepted one, so width and height both
        // have to be large enough.
        QVERIFY(UtilRepository::isFullScreen(QSizeF(1920, 1080)));
        QVERIFY(!UtilRepository::isFullScreen(QSizeF(1400, 1080)));
        QVERIFY(!UtilRepository::isFullScreen(QSizeF(1920, 800)));
        const auto shadows = UtilRepository::setBoxShadow(Qt::red, 3);
        // A failed comparison leaves the test at once, so the indexes below are reached only with
        // two shadows present.
        QCOMPARE(shadows.size(), 2);
        // rgb() ignores the opacity, which is checked by itself on the next line, rounded to whole
        // percent because the stored alpha is not exactly 0.38.
        QCOMPARE(shadows[0].color.rgb(), QColor(Qt::black).rgb());
        QCOMPARE(qRound(shadows[0].color.alphaF() * 100), 38);
        QCOMPARE(shadows[0].offset, QPointF(3, 3));
        QCOMPARE(shadows[1].color, QColor(Qt::red));
        // The coloured shadow lies opposite the black one: the distance 3 gives offsets of 3, 3
        // and -3, -3, and is also the blur and spread here.
        QCOMPARE(shadows[1].offset, QPointF(-3, -3));
        QCOMPARE(shadows[1].blurRadius, 3.0);
        QCOMPARE(shadows[1].spreadRadius, 3.0);
    }
};

QTEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
