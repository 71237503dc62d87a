// The development server's streams as a provider sends them: endless live
// MPEG-TS at real-time rate, a live HLS playlist that moves on, time-shift
// windows as long as the programme, and the switches that stall, cut or guard
// a stream.
#include "dev_server.h"
#include "stream_read.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// Presentation times (90 kHz) of the video PES packets of an MPEG-TS body, in order.
QList<qint64> videoStamps(const QByteArray &ts)
{
    QList<qint64> stamps;
    for (qsizetype at = 0; at + 188 <= ts.size(); at += 188) {
        const auto *p = reinterpret_cast<const uchar *>(ts.constData() + at);
        if (p[0] != 0x47 || !(p[1] & 0x40) || !(p[3] & 0x10))
            continue;
        const int payload = (p[3] & 0x20) ? 5 + p[4] : 4;
        if (payload + 14 > 188)
            continue;
        const uchar *pes = p + payload;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || (pes[3] & 0xF0) != 0xE0 || !(pes[7] & 0x80))
            continue;
        const uchar *s = pes + 9;
        stamps << ((qint64(s[0] & 0x0E) << 29) | (qint64(s[1]) << 22) | (qint64(s[2] & 0xFE) << 14)
                   | (qint64(s[3]) << 7) | (qint64(s[4]) >> 1));
    }
    return stamps;
}

qint64 mediaSequence(const QByteArray &playlist)
{
    const auto m = QRegularExpression(u"#EXT-X-MEDIA-SEQUENCE:(\\d+)"_s).match(QString::fromLatin1(playlist));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

class TestMediaRoutes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    QString m_base;
    QString live(int id, const char *ext = "ts") const
    {
        return m_base + u"/live/demo/demo-pass/%1.%2"_s.arg(id).arg(QLatin1StringView(ext));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_base = m_server->baseUrl();
        QVERIFY(m_server->prepareMedia());
    }

    void init() { QVERIFY(m_server->resetSwitches()); }

    void liveTsIsEndlessAtRealTime()
    {
        const StreamRead r = readStream(live(1), 4000);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.contentType, QByteArray("video/mp2t"));
        QVERIFY(!r.hasLength);
        QVERIFY(!r.ended);
        // A burst of about two seconds, then real time: the two seconds from
        // 2 s to 4 s bring about as much again, never the whole clip at once.
        const qint64 burst = bytesBetween(r, 0, 300);
        const qint64 later = bytesBetween(r, 2000, 4000);
        QVERIFY2(burst > 0 && later > burst * 4 / 10 && later < burst * 16 / 10,
                 qPrintable(u"burst %1, 2 s later %2"_s.arg(burst).arg(later)));
    }

    void channelsShowTheirOwnPicture()
    {
        const StreamRead a = readStream(live(1), 600);
        const StreamRead b = readStream(live(2), 600);
        QVERIFY(a.body.size() > 20000 && b.body.size() > 20000);
        QVERIFY(a.body.left(20000) != b.body.left(20000));
    }

    void hlsPlaylistMovesOn()
    {
        const DevAnswer first = devFetch(live(1, "m3u8"));
        QCOMPARE(first.status, 200);
        QVERIFY(!first.body.contains("#EXT-X-ENDLIST"));
        // The live playlist moves on with the server's clock, a segment at a time.
        DevAnswer second;
        QTRY_VERIFY_WITH_TIMEOUT((second = devFetch(live(1, "m3u8"))).status == 200
                                     && mediaSequence(second.body) > mediaSequence(first.body),
                                 15000);
        // Its segments are playable MPEG-TS whose clocks run on across passes.
        const QStringList lines = QString::fromLatin1(second.body).split(u'\n', Qt::SkipEmptyParts);
        QList<qint64> stamps;
        for (const QString &line : lines) {
            if (line.startsWith(u'#'))
                continue;
            const DevAnswer segment = devFetch(m_base + line);
            QCOMPARE(segment.status, 200);
            stamps << videoStamps(segment.body);
        }
        QVERIFY(stamps.size() > 100);
        for (qsizetype i = 1; i < stamps.size(); ++i)
            QVERIFY2(stamps[i] > stamps[i - 1], "segment clocks go back");
    }

    void timeshiftIsTheProgrammeWindow()
    {
        const qint64 start = (Clock::nowSecs() - 3 * 3600) / 60 * 60;
        const QString url = m_base + u"/streaming/timeshift.php?username=demo&password=demo-pass&stream=1&start="_s
                            + QDateTime::fromSecsSinceEpoch(start).toString(u"yyyy-MM-dd:HH-mm"_s) + u"&duration=2"_s;
        const DevAnswer whole = devFetch(url);
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.headers.value("content-length").toLongLong(), whole.body.size());
        const QList<qint64> stamps = videoStamps(whole.body);
        QVERIFY(!stamps.isEmpty());
        for (qsizetype i = 1; i < stamps.size(); ++i)
            QVERIFY2(stamps[i] > stamps[i - 1], "the looped clip's clocks go back");
        // Two minutes of pictures, 25 per second.
        QVERIFY(qAbs((stamps.last() - stamps.first()) / 90000.0 - 120.0) < 1.0);
        QCOMPARE(stamps.size(), 120 * 25);
        // Seekable: a range from the middle.
        const DevAnswer part = devFetch(url, "GET", {}, {{"Range", "bytes=500000-500999"}});
        QCOMPARE(part.status, 206);
        QCOMPARE(part.body, whole.body.mid(500000, 1000));
    }

    void stallKeepsTheConnectionSilent()
    {
        QVERIFY(m_server->setSwitches({{u"stall_after"_s, 1}, {u"stall_for"_s, 3}}));
        const StreamRead r = readStream(live(3), 6000);
        QCOMPARE(r.status, 200);
        QVERIFY(!r.ended);
        // One silence of about three seconds after about one second of
        // pictures (its place moves with the machine's load), then pictures again.
        const auto [silentFrom, silentFor] = longestSilence(r);
        QVERIFY2(silentFor >= 2250 && silentFor <= 3750, qPrintable(u"silent for %1 ms"_s.arg(silentFor)));
        QVERIFY2(silentFrom >= 750, qPrintable(u"silent from %1 ms"_s.arg(silentFrom)));
        QVERIFY(bytesBetween(r, 0, silentFrom) > 0);
        QVERIFY(bytesBetween(r, silentFrom + silentFor, 6000) > 0);
    }

    void cutDropsTheConnection()
    {
        QVERIFY(m_server->setSwitches({{u"cut_after"_s, 2}}));
        const StreamRead r = readStream(live(3), 5000);
        QCOMPARE(r.status, 200);
        QVERIFY(r.ended);
        QVERIFY(!r.samples.isEmpty() && r.samples.last().first < 3500);
    }

    void switchesCanKeepToOneStream()
    {
        QVERIFY(m_server->setSwitches({{u"cut_after"_s, 1}, {u"stream_id"_s, u"5"_s}}));
        QVERIFY(!readStream(live(3), 2500).ended);
        QVERIFY(readStream(live(5), 2500).ended);
    }

    void requiredHeader()
    {
        QVERIFY(m_server->setSwitches({{u"require_header"_s, u"X-Token: abc"_s}}));
        QCOMPARE(readStream(live(1), 500).status, 403);
        QCOMPARE(readStream(live(1), 500, {{"X-Token", "abc"}}).status, 200);
        QCOMPARE(devFetch(m_base + u"/movie/demo/demo-pass/300000.mkv"_s).status, 403);
    }

    void mediaRequestsAreLoggedWithTheirUserAgent()
    {
        QVERIFY(devFetch(m_base + u"/__control/media-log/clear"_s, "POST").status == 200);
        readStream(live(2), 300, {{"User-Agent", "Vantoro test agent"}});
        const DevAnswer log = devFetch(m_base + u"/__control/media-log"_s);
        const QJsonArray entries = QJsonDocument::fromJson(log.body).array();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()[u"user_agent"_s].toString(), u"Vantoro test agent"_s);
        QCOMPARE(entries.first()[u"kind"_s].toString(), u"live"_s);
    }
};

QTEST_GUILESS_MAIN(TestMediaRoutes)
#include "tst_media_routes.moc"
