// Programme guides from XMLTV: the reader (formats, texts, times, malformed
// parts), matching to playlist channels, the kept form, and the guide
// repository against the development server.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <lzma.h>
#include <zlib.h>

#include "dev_server.h"
#include "race_evidence.h"
#include "shared/utils/clock.h"
#include "repository_fixture.h"
#include "repositories/content/content_repository.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/guide/guide_matcher.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/guide/xmltv_reader.h"
#include "repositories/storage/storage_keys.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What one run of the reader leaves behind. The guide is null when the input holds none, for
// example an HTML error page.
struct Read {
    GuidePtr guide;
    XmltvReader::Stats stats;
};

// The bytes fed in pieces of `piece` bytes (0: all at once).
Read readGuide(const QByteArray &bytes, qsizetype piece = 0, qint64 keepFrom = std::numeric_limits<qint64>::min())
{
    XmltvReader reader(keepFrom);
    // The whole input as one piece, and at least 1, so that the step of the loop below cannot be
    // zero.
    if (piece <= 0)
        piece = qMax<qsizetype>(1, bytes.size());
    // The last piece is cut to what is left: 10 bytes in pieces of 3 go in as 3, 3, 3 and 1.
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
    Read r;
    // The 1000 is the reading time stored in the guide; keptForm() expects to find it again.
    // Whether the input broke off is known only at the end, so the figures are taken after this
    // call.
    r.guide = reader.finish(1000);
    r.stats = reader.stats();
    return r;
}

// "start-stop title" lines of one guide channel.
QStringList lines(const Guide &guide, const QString &id)
{
    // An id the guide does not have gives an empty list. The search goes on after a match, so a
    // channel entered twice by mistake would show up as extra lines.
    QStringList out;
    for (qsizetype i = 0; i < guide.channelCount(); ++i) {
        const Guide::Channel &c = guide.channel(i);
        if (guide.text(c.id) != id)
            continue;
        for (const Guide::Programme &p : guide.programmes(c))
            out << u"%1-%2 %3"_s.arg(p.start).arg(p.stop).arg(guide.text(p.title));
    }
    return out;
}

// Compresses in a single call, which works because the output buffer has the size deflateBound()
// names as the worst case.
QByteArray gzip(const QByteArray &bytes)
{
    z_stream z{};
    // In zlib's window bits, 15 is the largest window and the added 16 asks for a gzip header and
    // trailer in place of the zlib ones.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))), '\0');
    // The zlib field is not const, but deflate() only reads its input, so the caller's bytes stay
    // as they are.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // The buffer was made for the worst case; what follows the bytes really written must go, or it
    // would count as junk after the stream.
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray xz(const QByteArray &bytes)
{
    // The extra 1024 bytes leave room for the container's headers and index, which can make a
    // short input longer than it was.
    QByteArray out(bytes.size() + 1024, '\0');
    size_t written = 0;
    lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t *>(bytes.constData()),
                            size_t(bytes.size()), reinterpret_cast<uint8_t *>(out.data()), &written,
                            size_t(out.size()));
    // The encoder reports how much it wrote, and the rest of the buffer is cut off.
    out.truncate(qsizetype(written));
    return out;
}

// 2026-03-01 12:00 UTC.
constexpr qint64 kNoon = 1772366400;

// One small guide that brings together what a reader has to cope with: a DOCTYPE with an inner
// subset, a tag inside a comment, both kinds of quotes, attributes in varying order, named and
// numeric references, CDATA and a time zone other than UTC. formats() checks its contents value by
// value and cuts it at byte 300 for one row, so the two have to change together.
const QByteArray kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd" [ <!ENTITY x "y"> ]>
<!-- a comment with <programme> inside -->
<tv generator-info-name="test">
  <channel id="news.uk">
    <display-name lang="en">News &amp; Weather</display-name>
    <display-name>News HD</display-name>
    <icon src='http://h/logo.png'/>
  </channel>
  <channel id='film.fr'><display-name>Films</display-name></channel>
  <programme channel="news.uk" stop="20260301130000 +0000" start="20260301120000 +0000">
    <title lang="en">Tom &#38; Jerry&#x27;s &#39;Day&#39;</title>
    <desc><![CDATA[Not <b>markup</b> & not an entity: &amp;]]></desc>
    <category>News</category><category>Live</category>
    <episode-num system="xmltv_ns">0.4.</episode-num>
  </programme>
  <programme start='20260301130000 +0000' stop='20260301140000 +0000' channel='news.uk'>
    <title>Second</title>
    <episode-num system="onscreen">S02E07</episode-num>
    <episode-num system="xmltv_ns">0.0.</episode-num>
  </programme>
  <programme start="20260301120000 +0100" stop="20260301123000 +0100" channel="film.fr"><title>Court</title></programme>
</tv>
)";

} // namespace

// Cases whose names begin with "repository" run against the development server with a store of
// their own, which init() and cleanup() make and drop. The others work on bytes in memory and need
// neither.
class TestGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void times_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("epoch"); // -1: does not parse
        QTest::newRow("utc offset") << QByteArray("20260301120000 +0000") << kNoon;
        QTest::newRow("east") << QByteArray("20260301140000 +0200") << kNoon;
        // 06:30 at five and a half hours behind UTC is 06:30 + 5:30 = 12:00 UTC. The minutes of
        // the offset must take the sign of its hours.
        QTest::newRow("west half hour") << QByteArray("20260301063000 -0530") << kNoon;
        QTest::newRow("colon offset") << QByteArray("20260301140000 +02:00") << kNoon;
        QTest::newRow("no offset is utc") << QByteArray("20260301120000") << kNoon;
        QTest::newRow("no seconds") << QByteArray("202603011200") << kNoon;
        QTest::newRow("hour only") << QByteArray("2026030112 +0000") << kNoon;
        // Missing parts count as zero, so a bare date is midnight, 43200 seconds before noon.
        QTest::newRow("day only") << QByteArray("20260301") << kNoon - 12 * 3600;
        QTest::newRow("offset without space") << QByteArray("20260301140000+0200") << kNoon;
        QTest::newRow("zone name") << QByteArray("20260301120000 GMT") << kNoon;
        QTest::newRow("dashes") << QByteArray("2026-03-01 12:00:00") << qint64(-1);
        QTest::newRow("month 13") << QByteArray("20261301120000") << qint64(-1);
        QTest::newRow("offset 25 h") << QByteArray("20260301120000 +2500") << qint64(-1);
        // Nine digits leave half an hour field, so the text is refused and not read as a plain
        // date.
        QTest::newRow("odd length") << QByteArray("202603011") << qint64(-1);
        QTest::newRow("junk after") << QByteArray("20260301120000 +0000 x") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }
    void times()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, epoch);
        const std::optional<qint64> t = XmltvReader::parseTime(text);
        // An empty result is turned into -1 to fit the table. A real time of -1, one second before
        // 1970, would look the same, so no row may use it.
        QCOMPARE(t.value_or(-1), epoch);
    }

    // The same guide in every form and cut into pieces of every size reads the same.
    void formats_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("piece");
        QTest::addColumn<int>("format");
        // The raw string has bare line feeds; this copy gets the two-character line ends many
        // servers send, and must read the same.
        QByteArray crlf = kSample;
        crlf.replace("\n", "\r\n");
        // The formats are kept as plain numbers, which a test column can hold and a failed
        // comparison can print without further set-up.
        const int xml = int(XmltvReader::Format::Xml), gz = int(XmltvReader::Format::Gzip),
                  x = int(XmltvReader::Format::Xz);
        QTest::newRow("plain whole") << kSample << qsizetype(0) << xml;
        // One byte at a time puts a break inside each tag, reference and multi-character marker,
        // so state the reader fails to carry over between pieces shows here.
        QTest::newRow("plain byte by byte") << kSample << qsizetype(1) << xml;
        QTest::newRow("plain 7-byte pieces") << kSample << qsizetype(7) << xml;
        // Pieces of two bytes split the three-byte mark, so it has to be recognised across two
        // calls.
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF" + kSample) << qsizetype(2) << xml;
        QTest::newRow("crlf") << crlf << qsizetype(5) << xml;
        QTest::newRow("gzip") << gzip(kSample) << qsizetype(3) << gz;
        // gzip allows several members one after another. Each half is a complete stream here, and
        // a reader that stops at the end of the first would lose the programmes after byte 300.
        QTest::newRow("gzip, two members") << gzip(kSample.left(300)) + gzip(kSample.mid(300)) << qsizetype(0) << gz;
        QTest::newRow("xz") << xz(kSample) << qsizetype(11) << x;
    }
    void formats()
    {
        // The same checks run for each form, so a difference between rows points to the transport
        // and not to the XML.
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, piece);
        QFETCH(int, format);
        const Read r = readGuide(bytes, piece);
        QVERIFY(r.guide);
        QCOMPARE(int(r.stats.format), format);
        // The input is complete in each of these forms, so a form whose end is not recognised
        // fails here even if the programmes are right.
        QVERIFY(!r.stats.truncated);
        QCOMPARE(r.stats.programmes, 3);
        QCOMPARE(r.guide->channelCount(), 2);
        const Guide &g = *r.guide;
        const Guide::Channel &news = g.channel(0);
        QCOMPARE(g.text(news.id), u"news.uk"_s);
        QCOMPARE(g.names(news).size(), size_t(2));
        QCOMPARE(g.text(g.names(news)[0]), u"News & Weather"_s);
        QCOMPARE(g.text(news.icon), u"http://h/logo.png"_s);
        const auto programmes = g.programmes(news);
        QCOMPARE(programmes.size(), size_t(2));
        const Guide::Programme &first = programmes[0];
        QCOMPARE(first.start, kNoon);
        QCOMPARE(first.stop, kNoon + 3600);
        // Covers the decimal and the hexadecimal reference forms: &#38; is an ampersand, &#39; and
        // &#x27; are both apostrophes.
        QCOMPARE(g.text(first.title), u"Tom & Jerry's 'Day'"_s);
        // CDATA is text as typed: markup and references stay.
        QCOMPARE(g.text(first.description), u"Not <b>markup</b> & not an entity: &amp;"_s);
        // Repeated category elements are joined into one text in the order of the file.
        QCOMPARE(g.text(first.categories), u"News, Live"_s);
        // The xmltv_ns numbering counts from zero: "0.4." is season 0 + 1 and episode 4 + 1, hence
        // S01E05.
        QCOMPARE(g.text(first.episode), u"S01E05"_s);
        QCOMPARE(g.text(programmes[1].episode), u"S02E07"_s); // the on-screen form wins
        // 12:00 and 12:30 at +0100 are 11:00 and 11:30 UTC, that is 3600 and 1800 seconds before
        // kNoon.
        QCOMPARE(lines(g, u"film.fr"_s), QStringList{u"%1-%2 Court"_s.arg(kNoon - 3600).arg(kNoon - 1800)});
    }

    // What is malformed costs its programme, never the guide.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("skipped");
        // Builds a programme of channel "c" with a fixed stop late in the day, so that rows differ
        // only in the start and in what is inside the element.
        auto p = [](const char *start, const char *inner) {
            return QByteArray("<programme channel=\"c\" start=\"") + start + "\" stop=\"20260301235900\">" + inner
                   + "</programme>\n";
        };
        // The title of B is still open when its programme ends. B is dropped and counted, and C
        // right after it must survive.
        QTest::newRow("unclosed element inside")
            << p("20260301100000", "<title>A</title>") + p("20260301110000", "<title>B<sub-title>x</title>")
                   + p("20260301120000", "<title>C</title>")
            << QStringList{u"A"_s, u"C"_s} << 1;
        // B has no end tag, so the start of the next programme has to end it. Otherwise C would be
        // swallowed as part of B.
        QTest::newRow("programme never closed")
            << p("20260301100000", "<title>A</title>")
                   + "<programme channel=\"c\" start=\"20260301110000\"><title>B</title>\n"
                   + p("20260301120000", "<title>C</title>")
            << QStringList{u"A"_s, u"C"_s} << 1;
        QTest::newRow("bad start") << p("2026-03-01", "<title>A</title>") + p("20260301120000", "<title>C</title>")
                                   << QStringList{u"C"_s} << 1;
        QTest::newRow("stray end tag") << p("20260301100000", "<title>A</b></title>")
                                              + p("20260301120000", "<title>C</title>")
                                       << QStringList{u"C"_s} << 1;
        // This one is lost as well, but the expected count is 0: the figure does not cover a tag
        // whose attributes cannot be read.
        QTest::newRow("attribute without quotes")
            << QByteArray("<programme channel=c start=\"20260301100000\"><title>A</title></programme>\n")
                   + p("20260301120000", "<title>C</title>")
            << QStringList{u"C"_s} << 0;
    }
    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, titles);
        QFETCH(int, skipped);
        // Pieces of three bytes make the reader recover from the damage across calls, not only
        // within one buffer.
        const Read r = readGuide("<tv><channel id=\"c\"/>\n" + body + "</tv>", 3);
        QVERIFY(r.guide);
        QCOMPARE(r.stats.skipped, skipped);
        QStringList got;
        for (const QString &line : lines(*r.guide, u"c"_s))
            got << line.section(u' ', 1);
        QCOMPARE(got, titles);
    }

    // A download cut short keeps every programme that was complete.
    void truncated_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("plain") << false;
        QTest::newRow("gzip") << true;
    }
    void truncated()
    {
        QFETCH(bool, compressed);
        // Writes a time in the XMLTV form without an offset, which the reader takes as UTC.
        const auto t = [](qint64 s) {
            return QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(u"yyyyMMddHHmmss"_s).toLatin1();
        };
        // Two hundred programmes of one minute each, titled P0 to P199, so that a gap in what was
        // read can be seen from the titles.
        QByteArray xml = "<tv><channel id=\"c\"/>\n";
        for (int i = 0; i < 200; ++i)
            xml += "<programme channel=\"c\" start=\"" + t(kNoon + i * 60) + "\" stop=\"" + t(kNoon + i * 60 + 60)
                   + "\"><title>P" + QByteArray::number(i)
                   + "</title><desc>some words to make it longer</desc></programme>\n";
        xml += "</tv>\n";
        const QByteArray whole = compressed ? gzip(xml) : xml;
        // Two thirds of the plain text hold about 133 programmes. Compressed bytes are not spread
        // evenly over the text, so the count for gzip differs and the check below only asks for
        // more than 50 and fewer than 200.
        const Read r = readGuide(whole.left(whole.size() * 2 / 3), 100);
        QVERIFY(r.guide);
        QVERIFY(r.stats.truncated);
        const QStringList got = lines(*r.guide, u"c"_s);
        QVERIFY2(got.size() > 50 && got.size() < 200, qPrintable(QString::number(got.size())));
        // With n programmes read, the last must be P(n-1). This fails if one was lost on the way
        // or if the half-read one at the cut was kept.
        QVERIFY(got.last().endsWith(u"P"_s + QString::number(got.size() - 1)));
        QVERIFY(!readGuide(QByteArray("\x1f\x8b\x08\x00garbage-not-gzip")).guide);
        // An error page is no guide.
        QVERIFY(!readGuide("<!DOCTYPE html><html><body>Not found</body></html>").guide);
    }

    // Times across the guide: out of order, missing stops, the night summer
    // time starts (the offset changes inside the guide), the window.
    void guideTimes()
    {
        // The programmes are out of order on purpose: C stands before A and B, and the oldest
        // comes last. A missing stop can only be filled in once they are sorted by start.
        const QByteArray xml = R"(<tv>
  <programme channel="c" start="20260329030000 +0200"><title>C</title></programme>
  <programme channel="c" start="20260329000000 +0100" stop="20260329010000 +0100"><title>A</title></programme>
  <programme channel="c" start="20260329010000 +0100"><title>B</title></programme>
  <programme channel="c" start="20260329040000 +0200" stop="20260329050000 +0200"><title>D</title></programme>
  <programme channel="c" start="20260329060000 +0200"><title>last, without a stop</title></programme>
  <programme channel="c" start="20260320000000 +0000" stop="20260320010000 +0000"><title>old</title></programme>
</tv>)";
        const qint64 m = 1774742400; // 2026-03-29 00:00 UTC; clocks go from 02:00 +0100 to 03:00 +0200 at 01:00 UTC
        // The window opens one day before m, which leaves out the programme of 20 March.
        const Read r = readGuide(xml, 0, m - 86400);
        QVERIFY(r.guide);
        // Two of the six are absent from the list below: the old one, which is outside the window,
        // and the last one, which has neither a stop nor a following programme to supply it.
        QCOMPARE(r.stats.programmes, 6); // counted before the window
        // B and C end where the next one starts: an hour each, though the
        // wall clock jumps from 01:00 to 03:00.
        QCOMPARE(lines(*r.guide, u"c"_s), (QStringList{
                                              u"%1-%2 A"_s.arg(m - 3600).arg(m),
                                              u"%1-%2 B"_s.arg(m).arg(m + 3600),
                                              u"%1-%2 C"_s.arg(m + 3600).arg(m + 7200),
                                              u"%1-%2 D"_s.arg(m + 7200).arg(m + 10800),
                                          }));
    }

    void matching_data()
    {
        // The entry is what follows "#EXTINF:-1 " in a playlist line. The pass names tell which of
        // the matcher's rules hit, in the order they are tried: id, id without regard to case,
        // tvg-name, channel name.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("pass"); // empty: unmatched
        QTest::addColumn<QString>("guideId");
        QTest::addColumn<qint64>("shift");
        QTest::newRow("id") << QByteArray(R"(tvg-id="bbc1.uk" tvg-name="Other",Other)") << u"id"_s << u"bbc1.uk"_s
                            << qint64(0);
        // The result carries the guide's own spelling of the id, not the playlist's.
        QTest::newRow("id in another case")
            << QByteArray(R"(tvg-id="BBC1.UK",Zzz)") << u"id_nocase"_s << u"bbc1.uk"_s << qint64(0);
        QTest::newRow("tvg-name") << QByteArray(R"(tvg-id="none" tvg-name="BBC Two",Zzz)") << u"tvg_name"_s
                                  << u"bbc2.uk"_s << qint64(0);
        QTest::newRow("tvg-name with underscores")
            << QByteArray(R"(tvg-name="BBC_Two",Zzz)") << u"tvg_name"_s << u"bbc2.uk"_s << qint64(0);
        QTest::newRow("channel name") << QByteArray(R"(tvg-id="none",Film Four)") << u"channel_name"_s << u"film4"_s
                                      << qint64(0);
        // The three keys point to three different guide channels, so the row shows that the exact
        // id is preferred over both names.
        QTest::newRow("first match wins")
            << QByteArray(R"(tvg-id="bbc1.uk" tvg-name="BBC Two",Film Four)") << u"id"_s << u"bbc1.uk"_s << qint64(0);
        QTest::newRow("the first guide wins")
            << QByteArray(R"(tvg-id="shared",x)") << u"id"_s << u"shared"_s << qint64(0);
        // The shift is given in hours and may be a fraction or negative: -1.5 × 3600 = -5400
        // seconds.
        QTest::newRow("own shift") << QByteArray(R"(tvg-id="bbc1.uk" tvg-shift="-1.5",x)") << u"id"_s << u"bbc1.uk"_s
                                   << qint64(-5400);
        // The entry has no shift of its own. matching() knows this row by its name and puts
        // tvg-shift="2" in the playlist header, which gives 2 × 3600 = 7200 seconds. Renaming the
        // row means changing that check too.
        QTest::newRow("playlist shift") << QByteArray(R"(tvg-id="bbc1.uk",x)") << u"id"_s << u"bbc1.uk"_s
                                        << qint64(7200);
        // The name is the tvg-name: the title after the comma is not asked.
        QTest::newRow("no match") << QByteArray(R"(tvg-id="nothing" tvg-name="Nobody",Film Four)") << QString()
                                  << QString() << qint64(0);
    }
    void matching()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, pass);
        QFETCH(QString, guideId);
        QFETCH(qint64, shift);
        // Two guides that share one channel id, "shared". Film Four is only in the second, so a
        // match there shows that the search goes past the first guide.
        const Read a = readGuide(R"(<tv><channel id="bbc1.uk"><display-name>BBC One</display-name></channel>
<channel id="bbc2.uk"><display-name>BBC Two</display-name></channel>
<channel id="shared"><display-name>First</display-name></channel></tv>)");
        const Read b = readGuide(R"(<tv><channel id="film4"><display-name>Film Four</display-name></channel>
<channel id="shared"><display-name>Second</display-name></channel></tv>)");
        QVERIFY(a.guide && b.guide);
        const bool playlistShift = QTest::currentDataTag() == QByteArray("playlist shift");
        // The entry is written twice with different stream addresses, which gives two playlist
        // channels with the same keys.
        const QByteArray m3u = QByteArray("#EXTM3U") + (playlistShift ? " tvg-shift=\"2\"" : "") + "\n#EXTINF:-1 "
                               + entry + "\nhttp://h/1.ts\n#EXTINF:-1 " + entry + "\nhttp://h/2.ts\n";
        const M3uContents contents = M3uParser::parse(m3u);
        QCOMPARE(contents.channels.size(), 2);
        // The order of this list decides between guides that could both answer: the earlier one
        // wins.
        const GuideMatcher matcher({a.guide, b.guide});
        for (const ChannelPtr &channel : contents.channels) {
            // Both playlist channels share the one guide channel.
            const GuideMatch m = matcher.match(GuideMatcher::keysOf(*channel));
            QCOMPARE(m.isValid() ? GuideMatcher::passName(m.pass) : QString(), pass);
            // Checked for unmatched channels too, where the shift has to be 0.
            QCOMPARE(m.shiftSeconds, shift);
            if (m.isValid()) {
                const Guide &g = *matcher.guides()[m.guide];
                QCOMPARE(g.text(g.channel(m.channel).id), guideId);
                // Both guides have this id, so comparing the text proves nothing; the index tells
                // which of them was taken.
                if (guideId == u"shared")
                    QCOMPARE(m.guide, 0);
            }
        }
    }

    void headerAddresses()
    {
        // Both header attributes may list several addresses separated by commas. The space after a
        // comma is dropped, and the address named in both attributes is kept once, at its first
        // place.
        const M3uContents c = M3uParser::parse(
            "#EXTM3U url-tvg=\"http://a/1.xml, http://a/2.xml.gz\" x-tvg-url=\"http://a/2.xml.gz,http://b/3.xz\"\n"
            "#EXTINF:-1 tvg-id=\"x\",X\nhttp://h/1.ts\n");
        QCOMPARE(c.guideUrls, (QStringList{u"http://a/1.xml"_s, u"http://a/2.xml.gz"_s, u"http://b/3.xz"_s}));
    }

    // The kept form reads back as it was written, and a damaged file is refused.
    void keptForm()
    {
        const Read r = readGuide(kSample);
        QVERIFY(r.guide);
        const GuidePtr back = Guide::fromBytes(r.guide->bytes());
        QVERIFY(back);
        // The reading time that readGuide() passed in, so it has to be part of the bytes and not
        // set anew on loading.
        QCOMPARE(back->readAt(), 1000);
        QCOMPARE(back->programmesRead(), 3);
        QCOMPARE(lines(*back, u"news.uk"_s), lines(*r.guide, u"news.uk"_s));
        // A file one byte short, as an interrupted write might leave it, must not load as a
        // smaller guide.
        QVERIFY(!Guide::fromBytes(r.guide->bytes().chopped(1)));
        // Changing the first byte makes the start of the file unknown, which has to be enough for
        // a refusal.
        QByteArray foreign = r.guide->bytes();
        foreign[0] = 'X';
        QVERIFY(!Guide::fromBytes(foreign));
        // Equal texts are kept once.
        const Read twice = readGuide(R"(<tv><programme channel="c" start="20260301100000" stop="20260301110000">
<title>Same</title></programme><programme channel="c" start="20260301110000" stop="20260301120000">
<title>Same</title></programme></tv>)");
        const auto list = twice.guide->programmes(twice.guide->channel(0));
        // Compares the stored references and not the texts behind them: both programmes must point
        // to the same entry.
        QCOMPARE(list[0].title, list[1].title);
    }

    // ---- the repository, against the development server ----
    void initTestCase()
    {
        // One server for the repository cases, because starting a process for each would be slow.
        // Faults set by one case are cleared in init().
        m_server = new DevServer({u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }
    void cleanupTestCase() { delete m_server; }

    void init()
    {
        // A new case that needs the store must have a name beginning with "repository"; otherwise
        // m_store stays null and using it would crash. For the other cases this set-up would be
        // wasted.
        if (!QByteArray(QTest::currentTestFunction()).startsWith("repository"))
            return;
        QVERIFY(m_server->resetSwitches());
        m_store = std::make_unique<TempStore>();
        QVERIFY(m_store->open());
        // The cases read and write currentData(), so the storage has to be set up for a group
        // first; await() holds the case until that is finished.
        QVERIFY(await(m_store->storage.initDataStroage(u"g1"_s)));
        QVERIFY(m_cache.isValid());
    }
    void cleanup()
    {
        // Also runs after cases that made no store, where it has nothing to drop. A
        // ContentRepository is a local variable of its case, so it is gone before the storage it
        // refers to.
        m_store.reset();
        finishBackgroundWork(); // the store's and the guide's work ends with the case
    }

    // An M3U playlist of the server names its guide in its header: its
    // channels get programmes, one on air now among them.
    void repositoryM3uPlaylist()
    {
        ContentRepository content(m_store->storage);
        // Kept guides go to the test's temporary folder. This is set before the first programmes
        // are asked for, since that is when guides are read.
        content.guides().setCacheFolder(m_cache.path());
        const QString address = m_server->baseUrl() + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s;
        const PlaylistContextPtr context = PlaylistContext::fromRunTimeValues(m_store->storage.currentData(), address);
        const M3uContents m3u = await(content.parseM3U(context, address));
        QVERIFY(m3u.channels.size() > 6);
        QCOMPARE(m3u.guideUrls.size(), 1);
        const GuideResult first = await(content.getPrograms(context, m3u.channels[0]->id));
        // Programmes are looked up by the channel's id alone; the guide address comes from the
        // playlist header, and the repository fetches the guide as part of this call.
        QVERIFY(first.found);
        QCOMPARE(first.programs.size(), 48);
        QVERIFY(first.currentProgram);
        // Titles come out of the repository as Base64, so they have to be decoded before they can
        // be looked at.
        QVERIFY(!QByteArray::fromBase64(first.currentProgram->title.toLatin1()).isEmpty());
        // Every sixth channel of the server has no guide.
        QVERIFY(!await(content.getPrograms(context, m3u.channels[5]->id)).found);
        QVERIFY(content.guides().failures().isEmpty());
    }

    // Extra addresses of the playlist: a local file adds its channels, a
    // failing address is reported and skipped; the guides are kept and read
    // back at the next start without the server.
    void repositorySourcesMergedAndKept()
    {
        // Holds the local guide and is declared first, so the file lasts as long as the
        // repositories below that may read it.
        QTemporaryDir files;
        const QString local = files.filePath(u"extra.xml.gz"_s);
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The one programme runs from ten minutes ago to ten minutes ahead, so it is on air
            // however long the case takes within reason.
            const qint64 now = Clock::nowSecs();
            const auto t = [](qint64 s) {
                return QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(u"yyyyMMddHHmmss"_s).toLatin1();
            };
            f.write(gzip("<tv><channel id=\"extra.one\"><display-name>Extra One</display-name></channel>"
                         "<programme channel=\"extra.one\" start=\""
                         + t(now - 600) + "\" stop=\"" + t(now + 600) + "\"><title>Local</title></programme></tv>"));
        }
        const QString failing = m_server->baseUrl() + u"/nothing-here.xml"_s;
        // Three extra sources: an address the server answers with 404, a gzip file on disk, and a
        // scheme that is refused. The working one is in the middle, so a failure before or after
        // it must not stop it from being read.
        m_store->storage.currentData().saveList(StorageKeys::GUIDE_URLS, {failing, local, u"ftp://x/y.xml"_s});
        const QString address = m_server->baseUrl() + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s;
        // The entry has no tvg-id, so it can reach the local guide's channel only through the name
        // "Extra One".
        const QByteArray extraEntry = "#EXTINF:-1 tvg-name=\"Extra One\",Extra One\nhttp://h/extra.ts\n";
        const QByteArray playlist = devFetch(address).body + extraEntry;
        // The server's own playlist has no such entry, so the repository can learn of it only from
        // these saved bytes.
        m_store->storage.currentData().saveBytes(StorageKeys::SAVED_M3U_DATA, playlist);

        // Outlives the first repository: the same id must still name the channel after the
        // playlist is parsed again.
        QString extraId;
        {
            ContentRepository content(m_store->storage);
            content.guides().setCacheFolder(m_cache.path());
            const PlaylistContextPtr context =
                PlaylistContext::fromRunTimeValues(m_store->storage.currentData(), address);
            const M3uContents m3u = await(content.parseM3U(context, address));
            // The entry was appended to the playlist, so its channel is the last one.
            extraId = m3u.channels.constLast()->id;
            const GuideResult extra = await(content.getPrograms(context, extraId));
            QVERIFY(extra.found);
            QCOMPARE(extra.programs.size(), 1);
            QCOMPARE(QByteArray::fromBase64(extra.programs[0]->title.toLatin1()), QByteArray("Local"));
            QVERIFY(await(content.getPrograms(context, m3u.channels[0]->id)).found);
            // Failures are reported in the order of the sources. There are two: the local file and
            // the guide from the playlist header were read without trouble.
            const QStringList failures = content.guides().failures();
            QCOMPARE(failures.size(), 2);
            QVERIFY2(failures[0].startsWith(failing + u": HTTP status 404"_s), qPrintable(failures.join(u'|')));
            QVERIFY(failures[1].startsWith(u"ftp://x/y.xml: "_s));
        }
        // The next start: the server's guide is not asked again.
        m_server->setSwitches({{u"http500"_s, true}, {u"only"_s, QJsonArray{u"xmltv"_s}}});
        // A second repository on the same storage and cache folder plays the part of the next
        // start. The first one ended with its block, so nothing it held in memory can help.
        ContentRepository content(m_store->storage);
        content.guides().setCacheFolder(m_cache.path());
        const PlaylistContextPtr context = PlaylistContext::fromRunTimeValues(m_store->storage.currentData(), address);
        const M3uContents m3u = await(content.parseM3U(context, address));
        // The server now answers 500 for its guide, so these programmes can only come from the
        // kept copy.
        QVERIFY(await(content.getPrograms(context, m3u.channels[0]->id)).found);
        QVERIFY(await(content.getPrograms(context, extraId)).found);
        // Dropped with the playlist's cache.
        await(content.clearLocalContentsData(context));
        // Looks at the whole folder, which the cases share. A case that ran earlier and left the
        // guides of another playlist there would make this fail.
        QVERIFY(QDir(m_cache.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // The catch-up screen's programmes of an M3U channel: those of the guide
    // that started within its catch-up days, each with the archive mark; a
    // channel without a catch-up mode has none (its guide has no marks).
    void repositoryCatchUpDays_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QList<int>>("hoursBack"); // the starts listed, hours before now
        // Two days are 48 hours, so the start 26 hours ago is listed and the one 74 hours ago is
        // not. The lists run from the oldest to the newest.
        QTest::newRow("two days") << QByteArray("catchup=\"shift\" catchup-days=\"2\"") << QList<int>{26, 1};
        // Without catchup-days the limit is seven days, or 168 hours, which takes in all three
        // past starts.
        QTest::newRow("the default seven")
            << QByteArray("catchup=\"append\" catchup-source=\"?t={utc}\"") << QList<int>{74, 26, 1};
        // The value is a number of days here as well: one day, 24 hours, leaves out the start 26
        // hours ago.
        QTest::newRow("the older timeshift form, one day") << QByteArray("timeshift=\"1\"") << QList<int>{1};
        QTest::newRow("no catch-up") << QByteArray() << QList<int>{};
    }
    void repositoryCatchUpDays()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QList<int>, hoursBack);
        QTemporaryDir files;
        const QString guide = files.filePath(u"guide.xml"_s);
        // Taken once and used both to write the starts and to work the hours back out, so the
        // results do not depend on how long the case runs.
        const qint64 now = Clock::nowSecs();
        {
            QFile f(guide);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const auto t = [](qint64 s) {
                return QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(u"yyyyMMddHHmmss"_s).toLatin1();
            };
            QByteArray xml = "<tv><channel id=\"c\"><display-name>C</display-name></channel>";
            // The last value, -1, is a programme that starts an hour from now. No row lists it,
            // since there is nothing to catch up on yet.
            for (const int hours : {74, 26, 1, -1}) {
                const qint64 start = now - hours * 3600;
                xml += "<programme channel=\"c\" start=\"" + t(start) + "\" stop=\"" + t(start + 1800)
                       + "\"><title>P</title></programme>";
            }
            f.write(xml + "</tv>");
        }
        const QString address = files.filePath(u"list.m3u"_s);
        {
            QFile f(address);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The header names the guide by its path on disk and the playlist is a local file too,
            // so this case asks nothing of the server.
            f.write("#EXTM3U url-tvg=\"" + guide.toUtf8() + "\"\n#EXTINF:-1 tvg-id=\"c\" " + attributes
                    + ",C\nhttp://h/c.ts\n");
        }
        ContentRepository content(m_store->storage);
        content.guides().setCacheFolder(m_cache.path());
        const PlaylistContextPtr context = PlaylistContext::fromRunTimeValues(m_store->storage.currentData(), address);
        const M3uContents m3u = await(content.parseM3U(context, address));
        QCOMPARE(m3u.channels.size(), 1);
        const QString id = m3u.channels[0]->id;
        QList<int> listed;
        // The last argument asks for the catch-up list in place of the whole guide.
        for (const ProgramPtr &p : await(content.getPrograms(context, id, true)).programs) {
            QVERIFY(p->hasArchive);
            // The starts were written as now minus whole hours, so the division gives exactly the
            // numbers of the table, such as 26 × 3600 / 3600 = 26.
            listed << int((now - p->startTimestamp.toLongLong()) / 3600);
        }
        QCOMPARE(listed, hoursBack);
        // The guide itself keeps every programme; the same ones are marked.
        const GuideResult whole = await(content.getPrograms(context, id));
        QCOMPARE(whole.programs.size(), 4);
        int marked = 0;
        for (const ProgramPtr &p : whole.programs)
            marked += p->hasArchive ? 1 : 0;
        // The full answer has the four programmes, but only those the catch-up list would show may
        // carry the archive mark.
        QCOMPARE(marked, hoursBack.size());
    }

    // A provider account's channels without a guide of their own take the
    // provider's xmltv.php (matched on epg_channel_id).
    void repositoryProviderFallsBack()
    {
        // These are values of the whole process and stay set when the case ends, so a case added
        // after this one would see them.
        AppGlobals &g = AppGlobals::instance();
        g.providerApiUrl = m_server->playerApiUrl();
        g.serverTimeOffset = 0;
        ContentRepository content(m_store->storage);
        content.guides().setCacheFolder(m_cache.path());
        // Without an address the context stands for the provider account, whose channels come from
        // its API and not from a playlist.
        const PlaylistContextPtr context = PlaylistContext::fromRunTimeValues(m_store->storage.currentData());
        const QList<ChannelPtr> channels = await(content.getChannels(context));
        QVERIFY(channels.size() > 6);
        // This is the key that finds the channel in the XMLTV guide once the provider's own table
        // has nothing for it.
        QCOMPARE(channels[0]->epgChannelId, u"ch1.dev"_s);
        // Channel 1 has the provider's own guide; with the provider's guide
        // empty, the XMLTV guide answers.
        QVERIFY(await(content.getPrograms(context, channels[0]->id)).found);
        // Only the provider's table of programmes turns empty. The channel list and xmltv.php go
        // on answering as before.
        m_server->setSwitches({{u"empty"_s, true}, {u"only"_s, QJsonArray{u"get_simple_data_table"_s}}});
        const GuideResult fallback = await(content.getPrograms(context, channels[0]->id));
        QVERIFY(fallback.found);
        QCOMPARE(fallback.programs.size(), 48);
    }

private:
    DevServer *m_server = nullptr;
    std::unique_ptr<TempStore> m_store;
    // One folder for the whole run, not emptied between cases, so guides kept by one case are
    // still there for the next.
    QTemporaryDir m_cache;
};

// Network requests and background work need an event loop, but no window system, so the tests also
// run on a machine without a display.
QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
