/*
 * Checks how M3U text becomes movie, channel and series records, and where that text is read from.
 * Tables of small playlists go through M3uParser, and the records are flattened to strings and
 * compared with the expected ones. Several tests also feed the same text in pieces through
 * streamed(), so the result must not depend on where a chunk ends. The last test runs
 * M3uRepository against a temporary storage folder and a local HTTP server; its steps share one
 * saved copy, so their order matters.
 */
#include <QDir>
#include <QDirIterator>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QMetaProperty>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QCoroTask>

#include "blocs/content/catalog_index.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/m3u_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/storage/storage_keys.h"

namespace {
// One line per record, in list order, so a table row reads like the result.
QStringList describe(const M3uContents &c)
{
    // The order of the blocks below is part of the expected strings: movie, series and channel
    // categories, then movies, channels and series. A table row therefore lists a film before a
    // channel even when the channel comes first in the playlist.
    QStringList out;
    for (const auto &x : c.movieCategories)
        out << u"mcat %1|%2"_qs.arg(x->id, x->title);
    for (const auto &x : c.seriesCategories)
        out << u"scat %1|%2"_qs.arg(x->id, x->title);
    for (const auto &x : c.channelCategories)
        out << u"ccat %1|%2"_qs.arg(x->id, x->title);
    // The values go into one arg() call, which substitutes them in a single pass. With chained
    // calls a "%1" or "%20" inside a title or address would be taken as a placeholder. L and W
    // share the last field, so a record without marks ends in a bare "|".
    for (const auto &x : c.movies)
        out << u"movie %1|%2|%3|%4|%5%6"_qs.arg(x->id, x->categoryId, x->title, x->m3uUrl,
                                                x->liked ? u"L"_qs : QString(), x->watched ? u"W"_qs : QString());
    for (const auto &x : c.channels)
        out << u"channel %1|%2|%3|%4|%5%6"_qs.arg(x->id, x->categoryId, x->title, x->m3uUrl,
                                                  x->liked ? u"L"_qs : QString(), x->watched ? u"W"_qs : QString());
    // A series takes one line: seasons as title=number and episodes as id/season, with L and W
    // directly behind the episode. "2/1LW" is the episode with id 2 in season 1, liked and
    // watched. The series itself shows only L.
    for (const auto &x : c.series) {
        QStringList seasons, episodes;
        for (const auto &s : x->seasons)
            seasons << s->title + u'=' + s->seasonNumber;
        for (const auto &e : x->episodes)
            episodes << e->id + u'/' + e->season + (e->liked ? u"L"_qs : QString())
                            + (e->watched ? u"W"_qs : QString());
        out << u"series %1|%2|%3|%4|%5|%6"_qs.arg(x->id, x->categoryId, x->title, seasons.join(u','),
                                                  episodes.join(u','), x->liked ? u"L"_qs : QString());
    }
    return out;
}

// Parses the text through feed() in pieces of `step` bytes, the last one shorter: 10 bytes with
// step 3 go in as 3, 3, 3 and 1. The step must be above zero, or the loop does not advance.
M3uContents streamed(const QByteArray &text, qsizetype step)
{
    M3uParser p;
    for (qsizetype i = 0; i < text.size(); i += step)
        p.feed(QByteArrayView(text).sliced(i, qMin(step, text.size() - i)));
    return p.finish();
}

// The fixed categories that stand before the playlist's own groups. The tables expect them only
// for kinds that have at least one record: a playlist of films alone lists neither the live nor
// the series ones.
const QStringList kLiveSpecials{u"ccat recent|Recently Viewed"_qs, u"ccat all|ALL"_qs, u"ccat favorites|Favorites"_qs};
const QStringList kMovieSpecials{u"mcat continue-watching|Resume to Watch"_qs, u"mcat all|ALL"_qs,
                                 u"mcat favorites|Favorites"_qs};
const QStringList kSeriesSpecials{u"scat recent|Recently Viewed"_qs, u"scat all|ALL"_qs,
                                  u"scat favorites|Favorites"_qs};
} // namespace

// Qt Test calls the private slots in the order they are declared. A slot with a _data twin runs
// once per row of that table, and QFETCH finds the columns by name and type, so both sides have to
// change together.
class TestM3u : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");

        // The entry is well formed, but "tvg" occurs nowhere in the text, so no record and no
        // fixed category comes out. The result still counts as valid.
        QTest::newRow("no tvg attribute anywhere")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"News\",A\nhttp://h/1\n") << QStringList{};
        // An empty tvg-name counts as no name: the text after the comma is used instead.
        QTest::newRow("empty tvg-name takes the display name after the group")
            << QByteArray("#EXTINF:-1 tvg-name=\"\" group-title=\"UK\",BBC One\nhttp://h/1\n")
            << (kLiveSpecials + QStringList{u"ccat UK|UK"_qs, u"channel 0|UK|BBC One|http://h/1|"_qs});
        // One group title gives two category ids depending on the kind: "News" for the channel,
        // "News,Local" for the film. The ids are entry positions counted over both kinds, so the
        // film is 1.
        QTest::newRow("live category is cut at the comma, film category whole")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"News,Local\",A\nhttp://h/live/1\n"
                          "#EXTINF:-1 tvg-name=\"B\" group-title=\"News,Local\",B\nhttp://h/movie/2\n")
            << (kMovieSpecials + QStringList{u"mcat News,Local|News,Local"_qs} + kLiveSpecials
                + QStringList{u"ccat News|News"_qs, u"movie 1|News,Local|B|http://h/movie/2|"_qs,
                              u"channel 0|News|A|http://h/live/1|"_qs});
        // "vod" is matched in the host name too, and it outweighs the /live/ in the path.
        QTest::newRow("vod in a live address makes a film")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\",A\nhttp://vod.h/live/1\n")
            << (kMovieSpecials
                + QStringList{u"mcat Uncategorized|Uncategorized"_qs,
                              u"movie 0|Uncategorized|A|http://vod.h/live/1|"_qs});
        // The series id is the name without its spaces and dash, "ShowX", while the title keeps
        // them and the space before the season token. A season is added whenever it differs from
        // the previous episode's, so going back to S01 gives a second "Season 1" rather than
        // joining the first.
        QTest::newRow("consecutive seasons and a return to season 1")
            << QByteArray("#EXTINF:-1 tvg-name=\"Show - X S01 E01\" group-title=\"TV\",x\nhttp://h/series/1.mp4\n"
                          "#EXTINF:-1 tvg-name=\"Show - X S01 E02\" group-title=\"TV\",x\nhttp://h/series/2.mp4\n"
                          "#EXTINF:-1 tvg-name=\"Show - X S02E01\" group-title=\"TV\",x\nhttp://h/series/3.mp4\n"
                          "#EXTINF:-1 tvg-name=\"Show - X S01E03\" group-title=\"TV\",x\nhttp://h/series/4.mp4\n")
            << (kSeriesSpecials
                + QStringList{u"scat TV|TV"_qs,
                              u"series ShowX|TV|Show - X |Season 1=1,Season 2=2,Season 1=1|0/1,1/1,2/2,3/1|"_qs});
        // Episodes join a series only while its entries follow each other. The id "A" therefore
        // occurs twice in the list, with episode 0 in the first record and episode 2 in the last,
        // so an id alone does not identify one series record.
        QTest::newRow("a series interrupted by another gives two records with one id")
            << QByteArray("#EXTINF:-1 tvg-name=\"A S01E01\",x\nhttp://h/series/1\n"
                          "#EXTINF:-1 tvg-name=\"B S01E01\",x\nhttp://h/series/2\n"
                          "#EXTINF:-1 tvg-name=\"A S01E02\",x\nhttp://h/series/3\n")
            << (kSeriesSpecials
                + QStringList{u"scat Uncategorized|Uncategorized"_qs, u"series A|Uncategorized|A |Season 1=1|0/1|"_qs,
                              u"series B|Uncategorized|B |Season 1=1|1/1|"_qs,
                              u"series A|Uncategorized|A |Season 1=1|2/1|"_qs});
        // Two digits are read after the S, so S123 is season 12, and S00 gives season 0. The
        // lower-case token is not recognised: the fourth entry leaves no episode at all.
        QTest::newRow("season tokens S10, S00, S123 and lower case")
            << QByteArray("#EXTINF:-1 tvg-name=\"A S10E01\",x\nhttp://h/series/1\n"
                          "#EXTINF:-1 tvg-name=\"A S00E01\",x\nhttp://h/series/2\n"
                          "#EXTINF:-1 tvg-name=\"A S123\",x\nhttp://h/series/3\n"
                          "#EXTINF:-1 tvg-name=\"A s01e01\",x\nhttp://h/series/4\n")
            << (kSeriesSpecials
                + QStringList{u"scat Uncategorized|Uncategorized"_qs,
                              u"series A|Uncategorized|A |Season 10=10,Season 0=0,Season 12=12|0/10,1/0,2/12|"_qs});
        // Ids count the #EXTINF entries, not the records kept. A has no address and B has a line
        // that is none, so C is still 2. Saved marks are matched by these ids, so renumbering
        // would move them to other records.
        QTest::newRow("skipped entries keep their index")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\",A\n"
                          "#EXTINF:-1 tvg-name=\"B\",B\nnot an address\n"
                          "#EXTINF:-1 tvg-name=\"C\",C\nhttp://h/movies/3\n")
            << (kMovieSpecials
                + QStringList{u"mcat Uncategorized|Uncategorized"_qs,
                              u"movie 2|Uncategorized|C|http://h/movies/3|"_qs});
        QTest::newRow("crlf line ends are not part of address or name")
            << QByteArray("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"x\" group-title=\"G\",Name\r\nhttp://h/1.m3u8\r\n")
            << (kLiveSpecials + QStringList{u"ccat G|G"_qs, u"channel 0|G|Name|http://h/1.m3u8|"_qs});
        // The referrer contains both an https address and "vod", yet A stays a live channel with
        // its own address. B has only a logo and an option line, which leaves it without an
        // address, so it is dropped.
        QTest::newRow("directive lines and logos are never the address")
            << QByteArray("#EXTINF:-1 "
                          "tvg-logo=\"http://img/l.png\",A\n#EXTVLCOPT:http-referrer=https://ref.example/vod\nhttp://h/"
                          "live/1\n"
                          "#EXTINF:-1 tvg-logo=\"http://img/movie/l.png\",B\n#EXTVLCOPT:http-user-agent=x\n")
            << (kLiveSpecials
                + QStringList{u"ccat Uncategorized|Uncategorized"_qs,
                              u"channel 0|Uncategorized|A|http://h/live/1|"_qs});
        // The line after #EXTINF is a directive here, so the search goes on and the last address
        // of the entry wins: h/2, not h/1. The #EXTGRP line also supplies the missing group.
        QTest::newRow("last stream line when line 1 is not one")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\",A\n#EXTGRP:x\nhttp://h/1\nhttp://h/2\n")
            << (kLiveSpecials + QStringList{u"ccat x|x"_qs, u"channel 0|x|A|http://h/2|"_qs});
        QTest::newRow("address trimmed") << QByteArray("#EXTINF:-1 tvg-name=\"A\",A\n  \thttp://h/1 \t\n")
                                         << (kLiveSpecials
                                             + QStringList{u"ccat Uncategorized|Uncategorized"_qs,
                                                           u"channel 0|Uncategorized|A|http://h/1|"_qs});
        // The comma in tvg-id="a,b" stands inside quotes and does not start the title. The spaces
        // around the title are trimmed.
        QTest::newRow("standard title after the first comma outside quotes")
            << QByteArray("#EXTINF:-1 tvg-id=\"a,b\" tvg-logo=\"\",  BBC One  \nhttp://h/1\n")
            << (kLiveSpecials
                + QStringList{u"ccat Uncategorized|Uncategorized"_qs,
                              u"channel 0|Uncategorized|BBC One|http://h/1|"_qs});
        // The first entry has neither tvg-name nor a comma, so nothing can serve as its name. In
        // the second, tvg-name is preferred to the text after the comma, and its "=" is removed.
        QTest::newRow("no name at all is Unknown; equals removed")
            << QByteArray("#EXTINF:-1 tvg-id=\"a\"\nhttp://h/1\n#EXTINF:-1 tvg-name=\"Sport=HD\",x\nhttp://h/2\n")
            << (kLiveSpecials
                + QStringList{u"ccat Uncategorized|Uncategorized"_qs, u"channel 0|Uncategorized|Unknown|http://h/1|"_qs,
                              u"channel 1|Uncategorized|SportHD|http://h/2|"_qs});
        QTest::newRow("first group title wins; display name needs a comma")
            << QByteArray("#EXTINF:-1 tvg-name=\"\" group-title=\"A\" group-title=\"B\",Shown\nhttp://h/1\n")
            << (kLiveSpecials + QStringList{u"ccat A|A"_qs, u"channel 0|A|Shown|http://h/1|"_qs});
        // The address stands on the #EXTINF line itself and belongs to the title there, so the
        // entry has no address line.
        QTest::newRow("entry of one line is skipped")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\",A http://h/1") << QStringList{};
        // Nothing in the first address says film; the playlist type does. An address with /series/
        // is still read as an episode.
        QTest::newRow("a VOD playlist lists films; its series stay series")
            << QByteArray("#EXTM3U\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXTINF:-1 tvg-name=\"A\" group-title=\"G\",A\n"
                          "http://h/1.mp4\n#EXTINF:-1 tvg-name=\"B S01E01\",B\nhttp://h/series/2.mp4\n")
            << (kMovieSpecials + QStringList{u"mcat G|G"_qs} + kSeriesSpecials
                + QStringList{u"scat Uncategorized|Uncategorized"_qs, u"movie 0|G|A|http://h/1.mp4|"_qs,
                              u"series B|Uncategorized|B |Season 1=1|1/1|"_qs});
        // The type counts only as VOD and only ahead of the entries. Behind an #EXTINF line it
        // belongs to that entry and is neither an address nor a switch to films.
        QTest::newRow("other playlist types and the tag inside an entry change nothing")
            << QByteArray("#EXTM3U\n#EXT-X-PLAYLIST-TYPE:EVENT\n#EXTINF:-1 tvg-name=\"A\",A\n"
                          "#EXT-X-PLAYLIST-TYPE:VOD\nhttp://h/1.ts\n")
            << (kLiveSpecials
                + QStringList{u"ccat Uncategorized|Uncategorized"_qs, u"channel 0|Uncategorized|A|http://h/1.ts|"_qs});
        // The title is split at semicolons, then each part is trimmed and cut at its comma: "News;
        // Sport,HD ;;News" leaves News and Sport, with the empty and the repeated part gone. A
        // title of nothing but separators falls back to Uncategorized.
        QTest::newRow("groups separated by semicolons: a category each, the first the channel's own")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"News; Sport,HD ;;News\",A\nhttp://h/1\n"
                          "#EXTINF:-1 tvg-name=\"B\" group-title=\";\",B\nhttp://h/2\n")
            << (kLiveSpecials
                + QStringList{u"ccat News|News"_qs, u"ccat Sport|Sport"_qs, u"ccat Uncategorized|Uncategorized"_qs,
                              u"channel 0|News|A|http://h/1|"_qs, u"channel 1|Uncategorized|B|http://h/2|"_qs});
        // The entries name no tvg attribute, as in the first row, but here the header's x-tvg-url
        // is enough for them to be read. The blank line between them belongs to neither name nor
        // address.
        QTest::newRow("mixed line ends and a header without tvg")
            << QByteArray(
                   "#EXTM3U x-tvg-url=\"u\"\r\n#EXTINF:-1,A\nhttp://h/1\r\n\r\n#EXTINF:-1,B\r\nhttp://h/movie/2\n")
            << (kMovieSpecials + QStringList{u"mcat Uncategorized|Uncategorized"_qs} + kLiveSpecials
                + QStringList{u"ccat Uncategorized|Uncategorized"_qs, u"movie 1|Uncategorized|B|http://h/movie/2|"_qs,
                              u"channel 0|Uncategorized|A|http://h/1|"_qs});
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        const M3uContents whole = M3uParser::parse(text);
        // A playlist without usable entries is still valid. An empty list is a result, not a
        // failure.
        QVERIFY(whole.valid);
        QCOMPARE(describe(whole), expected);
        // Step 1 puts a chunk boundary at each possible place: inside a marker, a quoted value or
        // a CRLF pair. The larger steps mix whole lines with split ones.
        for (qsizetype step : {1, 3, 7, 64})
            QCOMPARE(describe(streamed(text, step)), expected);
    }

    // Request headers of a stream, in the three forms playlists use; the
    // table gives each channel as "address|Name=Value|..." (names sorted).
    void headers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        const QByteArray head("#EXTM3U\n");
        QTest::newRow("none") << head + "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts\n"
                              << QStringList{u"http://h/1.ts"_qs};
        // The option names are mapped to the HTTP header names, so http-referrer becomes
        // "Referer". The value runs to the end of the line, spaces and brackets included.
        QTest::newRow("vlc options")
            << head
                   + "#EXTINF:-1 tvg-name=\"A\",A\n#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11)\n"
                     "#EXTVLCOPT:http-referrer=http://ref.example/page\nhttp://h/1.ts\n"
            << QStringList{u"http://h/1.ts|Referer=http://ref.example/page|User-Agent=Mozilla/5.0 (X11)"_qs};
        // An option is split at its first "=" only, so the cookie keeps "s=1; t=2" whole. The
        // carriage return must not end up in a value.
        QTest::newRow("vlc options with CRLF, unknown key ignored, origin and cookie kept")
            << head
                   + "#EXTINF:-1 tvg-name=\"A\",A\r\n#EXTVLCOPT:network-caching=1000\r\n"
                     "#EXTVLCOPT:http-origin=http://o/\r\n#EXTVLCOPT:http-cookie=s=1; t=2\r\n"
                     "#EXTVLCOPT:http-user-agent=UA1\r\nhttp://h/1.ts\r\n"
            << QStringList{u"http://h/1.ts|Cookie=s=1; t=2|Origin=http://o/|User-Agent=UA1"_qs};
        // A quoted option value reached the server with its quotes.
        QTest::newRow("quoted option value loses one pair of quotes")
            << head
                   + "#EXTINF:-1 tvg-name=\"A\",A\n"
                     "#EXTVLCOPT:http-user-agent=\"Dalvik/2.1.0 (Linux; U; Android 6.0.1;)\"\n"
                     "#EXTVLCOPT:http-referrer=\"\"http://r/\"\"\nhttp://h/1.ts\n"
            << QStringList{
                   u"http://h/1.ts|Referer=\"http://r/\"|User-Agent=Dalvik/2.1.0 (Linux; U; Android 6.0.1;)"_qs};
        // The tail is cut at "&" and each part at "=". Known names get their usual spelling,
        // others stay as written. "%2F" becomes "/" and "%3D" becomes "=", but "+" is not turned
        // into a space, and "100%" and "%zz" stay because they are not valid escapes.
        QTest::newRow("address tail, names in any case, any header, decoded only where encoded")
            << head
                   + "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.m3u8|user-agent=Mozilla%2F5.0+x&REFERER=http://r/"
                     "&Cookie=a%3Db&X-Forwarded-For=10.0.0.1&Authorization=100%&Origin=%zz\n"
            << QStringList{u"http://h/1.m3u8|Authorization=100%|Cookie=a=b|Origin=%zz|Referer=http://r/"
                           "|User-Agent=Mozilla/5.0+x|X-Forwarded-For=10.0.0.1"_qs};
        // The bar ends the address even with nothing behind it; left in place, it would be
        // requested as part of the path.
        QTest::newRow("address tail without headers is still cut")
            << head + "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts|\n"
            << QStringList{u"http://h/1.ts"_qs};
        QTest::newRow("attribute")
            << head + "#EXTINF:-1 tvg-name=\"A\" user-agent=\"Attr/1\" group-title=\"G\",A\nhttp://h/1.ts\n"
            << QStringList{u"http://h/1.ts|User-Agent=Attr/1"_qs};
        // For channel A the tail replaces both the option's user agent and its origin, though the
        // tail writes "origin" in lower case. Channel B has no tail, so the option beats the
        // attribute. B also shows no Origin: headers do not carry over from the entry before.
        QTest::newRow("tail over option over attribute")
            << head
                   + "#EXTINF:-1 tvg-name=\"A\" user-agent=\"Attr\",A\n#EXTVLCOPT:http-user-agent=Opt\n"
                     "#EXTVLCOPT:http-origin=http://o1/\nhttp://h/1.ts|User-Agent=Tail&origin=http://o2/\n"
                     "#EXTINF:-1 tvg-name=\"B\" user-agent=\"Attr\",B\n#EXTVLCOPT:http-user-agent=Opt\nhttp://h/2.ts\n"
            << QStringList{u"http://h/1.ts|Origin=http://o2/|User-Agent=Tail"_qs, u"http://h/2.ts|User-Agent=Opt"_qs};
        // Decoded, "%0D%0A" is the line end that separates HTTP headers. The User-Agent is left
        // out altogether rather than shortened to "a", and the Referer behind it is still read.
        QTest::newRow("a line break smuggled into a value is dropped")
            << head + "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts|User-Agent=a%0D%0AX-Evil:%201&Referer=http://r/\n"
            << QStringList{u"http://h/1.ts|Referer=http://r/"_qs};
    }
    void headers()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(5)}) {
            // Step 0 stands for one parse() call over the whole text; streamed() could not take
            // it, as its loop would not advance.
            const M3uContents c = step == 0 ? M3uParser::parse(text) : streamed(text, step);
            QStringList got;
            for (const auto &x : c.channels) {
                QString line = x->m3uUrl;
                const QVariantMap h = x->httpHeaders();
                // QVariantMap iterates in key order, which is why the expected names are sorted
                // whatever their order in the playlist. The explicit iterator is needed because a
                // range-based for would give the values without their names.
                for (auto it = h.cbegin(); it != h.cend(); ++it)
                    line += u'|' + it.key() + u'=' + it.value().toString();
                got << line;
            }
            QCOMPARE(got, expected);
        }
    }

    // The M3U elements beyond name, logo and group, per channel as
    // "tvgId|chno|radio|group|mode|source|days|correction".
    void channelDetails_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        // The radio mark is read in any letter case. #EXTGRP names the group of A, which has no
        // group-title, but does not replace the one B has. Without catch-up the last four fields
        // are empty.
        QTest::newRow("no catch-up") << QByteArray(
            "#EXTM3U\n#EXTINF:-1 tvg-id=\"a.uk\" tvg-chno=\"7\" tvg-name=\"A\" radio=\"TRUE\",A\n"
            "#EXTGRP:Music\nhttp://h/1.mp3\n"
            "#EXTINF:-1 tvg-name=\"B\" group-title=\"News\",B\n#EXTGRP:Music\nhttp://h/2.ts\n")
                                     << QStringList{u"a.uk|7|1|Music||||"_qs, u"||0|News||||"_qs};
        // Seven days and a correction of 0 are the defaults where an entry names none. "fs" and
        // "flussonic" are the same mode, and a bare timeshift="4" means shift with four days. An
        // unknown mode counts as no catch-up rather than as default.
        QTest::newRow("each mode, days and correction")
            << QByteArray(
                   "#EXTM3U\n"
                   "#EXTINF:-1 tvg-name=\"A\" catchup=\"default\" catchup-source=\"http://c/{utc}\" "
                   "catchup-days=\"3\" catchup-correction=\"-1.5\",A\nhttp://h/1.ts\n"
                   "#EXTINF:-1 tvg-name=\"B\" catchup=\"append\" catchup-source=\"?s={utc}\",B\nhttp://h/2.ts\n"
                   "#EXTINF:-1 tvg-name=\"C\" catchup=\"fs\",C\nhttp://h/3/index.m3u8\n"
                   "#EXTINF:-1 tvg-name=\"D\" catchup=\"flussonic\",D\nhttp://h/4/mpegts\n"
                   "#EXTINF:-1 tvg-name=\"E\" catchup=\"xc\",E\nhttp://h/u/p/5.ts\n"
                   "#EXTINF:-1 tvg-name=\"F\" catchup=\"vod\" catchup-source=\"http://v/6.mp4\",F\nhttp://h/6.ts\n"
                   "#EXTINF:-1 tvg-name=\"G\" timeshift=\"4\",G\nhttp://h/7.ts\n"
                   "#EXTINF:-1 tvg-name=\"H\" catchup=\"unknown\",H\nhttp://h/8.ts\n")
            << QStringList{u"||0|Uncategorized|default|http://c/{utc}|3|-1.5"_qs,
                           u"||0|Uncategorized|append|?s={utc}|7|0"_qs,
                           u"||0|Uncategorized|flussonic||7|0"_qs,
                           u"||0|Uncategorized|flussonic||7|0"_qs,
                           u"||0|Uncategorized|xc||7|0"_qs,
                           u"||0|Uncategorized|vod|http://v/6.mp4|7|0"_qs,
                           u"||0|Uncategorized|shift||4|0"_qs,
                           u"||0|Uncategorized||||"_qs};
        // The header's settings apply as a set. A takes shift with its 2 days, while B, which
        // names its own mode, gets the usual 7 days and not the header's 2.
        QTest::newRow("the #EXTM3U line gives the default of channels naming none")
            << QByteArray("#EXTM3U url-tvg=\"http://g/\" catchup=\"shift\" catchup-days=\"2\"\n"
                          "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts\n"
                          "#EXTINF:-1 tvg-name=\"B\" catchup=\"append\" catchup-source=\"&x=1\",B\nhttp://h/2.ts\n")
            << QStringList{u"||0|Uncategorized|shift||2|0"_qs, u"||0|Uncategorized|append|&x=1|7|0"_qs};
    }
    void channelDetails()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(5)}) {
            const M3uContents c = step == 0 ? M3uParser::parse(text) : streamed(text, step);
            QStringList got;
            for (const auto &x : c.channels) {
                // The map is empty for a channel without catch-up, and value() then gives an
                // invalid QVariant whose string is empty. That produces the blank fields in the
                // table.
                const QVariantMap cu = x->catchUpMap();
                got << QStringList{x->tvgId,
                                   x->chno,
                                   QString::number(int(x->radio)),
                                   x->categoryId,
                                   cu.value(u"mode"_qs).toString(),
                                   cu.value(u"source"_qs).toString(),
                                   cu.value(u"days"_qs).toString(),
                                   cu.value(u"correction"_qs).toString()}
                           .join(u'|');
                // The flag and the map have to agree: a channel marked as archived without a mode
                // would offer past programmes that have no address to play.
                QCOMPARE(x->tvArchived, !cu.isEmpty());
            }
            QCOMPARE(got, expected);
        }
    }

    // A channel of several groups is listed in each of them by the
    // catalogue's index, and stays one channel in the list (one id, one
    // favourite mark, counted once in "ALL").
    void severalGroups_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected"); // "category=positions"
        // The numbers are positions in the channel list, from 0. A is listed under both of its
        // groups, so Sport holds A and B.
        QTest::newRow("two groups") << QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"News;Sport\",A\nhttp://h/1\n"
                                                  "#EXTINF:-1 tvg-name=\"B\" group-title=\"Sport\",B\nhttp://h/2\n")
                                    << QStringList{u"News=0"_qs, u"Sport=0,1"_qs};
        QTest::newRow("a repeated group counts once")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"Kids;Kids ; Films\",A\nhttp://h/1\n")
            << QStringList{u"Films=0"_qs, u"Kids=0"_qs};
        // C follows two channels of X and Y but belongs to X only. It must not inherit their
        // second group, so Y ends at position 1.
        QTest::newRow("neighbours sharing the groups")
            << QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"X;Y\",A\nhttp://h/1\n"
                          "#EXTINF:-1 tvg-name=\"B\" group-title=\"X;Y\",B\nhttp://h/2\n"
                          "#EXTINF:-1 tvg-name=\"C\" group-title=\"X\",C\nhttp://h/3\n")
            << QStringList{u"X=0,1,2"_qs, u"Y=0,1"_qs};
    }
    void severalGroups()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(5)}) {
            const M3uContents c = step == 0 ? M3uParser::parse(text) : streamed(text, step);
            // The index is built from the finished channel list, so this also checks that the
            // parser keeps a channel's further groups and not only its first.
            const CategoryIndex index = CategoryIndex::build(c.channels);
            QStringList got;
            for (auto it = index.all().cbegin(); it != index.all().cend(); ++it) {
                QStringList positions;
                for (const int p : it.value())
                    positions << QString::number(p);
                got << it.key() + u'=' + positions.join(u',');
            }
            // Sorted so that the comparison does not depend on the order in which the index holds
            // its categories.
            got.sort();
            QCOMPARE(got, expected);
            // As many distinct ids as channels means that a channel of two groups was not added to
            // the list twice.
            QSet<QString> ids;
            for (const auto &x : c.channels)
                ids.insert(x->id);
            QCOMPARE(ids.size(), c.channels.size());
        }
    }

    // What `vantoro-cli m3u --dump` shows of a channel is its records'
    // properties: tvg-shift in hours (the channel's own, else the
    // playlist's), the number, the radio mark.
    void dumpedFields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected"); // "tvgShift|chno|radio" per channel
        // The channel's own shift replaces the playlist's, and "+1.5" loses its sign once read as
        // a number. B names none and takes -2 from the header.
        QTest::newRow("own shift, the playlist's, none")
            << QByteArray("#EXTM3U tvg-shift=\"-2\"\n"
                          "#EXTINF:-1 tvg-name=\"A\" tvg-shift=\"+1.5\" tvg-chno=\"12\" radio=\"true\",A\nhttp://h/1\n"
                          "#EXTINF:-1 tvg-name=\"B\",B\nhttp://h/2\n")
            << QStringList{u"1.5|12|true"_qs, u"-2||false"_qs};
        // A shift that is not a number counts as 0.
        QTest::newRow("no playlist shift")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-name=\"A\" tvg-shift=\"x\",A\nhttp://h/1\n")
            << QStringList{u"0||false"_qs};
    }
    void dumpedFields()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QStringList got;
        const QMetaObject &mo = ChannelModel::staticMetaObject;
        // The loop may run over a member of the temporary: the range reference is bound to part of
        // it, which keeps the whole result alive until the loop ends.
        for (const auto &x : M3uParser::parse(text).channels) {
            QStringList fields;
            for (const char *name : {"tvgShift", "chno", "radio"}) {
                // The fields are looked up by name at run time, so a renamed property would
                // compile without complaint. A lookup that fails gives -1, and the message then
                // names the property.
                const int at = mo.indexOfProperty(name);
                QVERIFY2(at >= 0, name);
                // The records are gadgets and not QObjects, so the value is read with
                // readOnGadget() from a plain pointer. A bool prints as "true" or "false" here,
                // unlike the 1 and 0 in channelDetails().
                fields << mo.property(at).readOnGadget(x.get()).toString();
            }
            got << fields.join(u'|');
        }
        QCOMPARE(got, expected);
    }

    void headersAndKinds()
    {
        // The tail is not part of the address: it neither decides the kind
        // ("vod" in a header value) nor stays on a film's address.
        const M3uContents c =
            M3uParser::parse("#EXTM3U\n#EXTINF:-1 tvg-name=\"L\",L\n"
                             "http://h/live/1.ts|User-Agent=vod-player\n"
                             "#EXTINF:-1 tvg-name=\"F\",F\nhttp://h/movie/u/p/1.mkv|Referer=http://r/\n");
        QCOMPARE(c.channels.size(), 1);
        QCOMPARE(c.channels[0]->m3uUrl, u"http://h/live/1.ts"_qs);
        // The extra parentheses keep the commas between the braces from being read as separate
        // macro arguments.
        QCOMPARE(c.channels[0]->httpHeaders(), (QVariantMap{{u"User-Agent"_qs, u"vod-player"_qs}}));
        QCOMPARE(c.movies.size(), 1);
        QCOMPARE(c.movies[0]->m3uUrl, u"http://h/movie/u/p/1.mkv"_qs);
    }

    // Marks are matched by id: the channel is entry 0, the film 1 and the episode 2. An episode's
    // mark is written as series id, dash and entry number, "A-2". "A-9" matches no entry and is
    // simply ignored.
    void marks()
    {
        M3uMarks m;
        m.favoriteMovies = {u"1"_qs};
        m.watchedChannels = {u"0"_qs};
        m.favoriteSeries = {u"A"_qs};
        m.favoriteEpisods = {u"A-2"_qs};
        m.watchedEpisods = {u"A-2"_qs, u"A-9"_qs};
        const QByteArray text("#EXTINF:-1 tvg-name=\"C\",C\nhttp://h/1\n"
                              "#EXTINF:-1 tvg-name=\"M\",M\nhttp://h/movie/1\n"
                              "#EXTINF:-1 tvg-name=\"A S01E01\",x\nhttp://h/series/1\n");
        // Only the three marked lines are looked for, not the whole list; on a failure the message
        // prints everything that was parsed.
        const QStringList got = describe(M3uParser::parse(text, m));
        QVERIFY2(got.contains(u"channel 0|Uncategorized|C|http://h/1|W"_qs), qPrintable(got.join(u'\n')));
        QVERIFY2(got.contains(u"movie 1|Uncategorized|M|http://h/movie/1|L"_qs), qPrintable(got.join(u'\n')));
        QVERIFY2(got.contains(u"series A|Uncategorized|A |Season 1=1|2/1LW|L"_qs), qPrintable(got.join(u'\n')));
    }

    void realPlaylists()
    {
        // The folder is a fixed path that need not exist: the iterator then finds nothing and the
        // test is skipped at the end. Subfolders are not searched.
        QDirIterator it(u"/work/shared/data/m3u-real"_qs, {u"*.m3u"_qs, u"*.m3u8"_qs}, QDir::Files);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray text = f.readAll();
            const M3uContents c = M3uParser::parse(text);
            QVERIFY(c.valid);
            // An entry gives at most one film, channel or episode, so the number of markers is an
            // upper bound. Episodes are counted instead of series because many entries can share
            // one series record.
            const qsizetype entries = text.count("#EXTINF:");
            qsizetype episodes = 0;
            for (const auto &s : c.series)
                episodes += s->episodes.size();
            QVERIFY2(c.movies.size() + c.channels.size() + episodes <= entries, qPrintable(f.fileName()));
            for (const auto &ch : c.channels) {
                QVERIFY2(!ch->m3uUrl.endsWith(u'\r') && !ch->title.endsWith(u'\r'), qPrintable(f.fileName()));
                QVERIFY2(!ch->m3uUrl.startsWith(u'#'), qPrintable(ch->m3uUrl));
            }
            if (text.contains("tvg-") && entries > 0)
                QVERIFY2(!c.channels.isEmpty() || !c.movies.isEmpty() || !c.series.isEmpty(), qPrintable(f.fileName()));
            // There are no expected lists for these files. The check is that reading in blocks of
            // 4096 bytes gives the same records as reading at once.
            QCOMPARE(describe(streamed(text, 4096)), describe(c));
            ++files;
        }
        if (files == 0)
            QSKIP("no real playlists on this machine");
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The bytes differ from run to run, so a failure in the two binary rows may not come back
        // on the next one.
        auto *rng = QRandomGenerator::global();
        QByteArray binary(1 << 20, Qt::Uninitialized);
        // fillRange() counts 32-bit words, not bytes: 1,048,576 bytes are 262,144 words. The size
        // has to stay a multiple of four, or the last bytes of the uninitialised array would not
        // be filled.
        rng->fillRange(reinterpret_cast<quint32 *>(binary.data()), binary.size() / 4);
        QTest::newRow("binary") << binary;
        // The markers make the parser treat the random bytes as entries instead of passing over
        // them, and the text ends inside an address line without a line feed.
        QTest::newRow("binary with markers") << (binary + "#EXTINF:tvg-\n" + binary + "#EXTINF:\nhttp://x/series/S01");
        QTest::newRow("no line feeds") << (QByteArray("#EXTINF:-1 tvg-name=\"a\",") + QByteArray(4 << 20, 'x'));
        QTest::newRow("huge line") << (QByteArray("#EXTINF:-1 tvg-name=\"") + QByteArray(8 << 20, 'y')
                                       + "\"\nhttp://h/1\n");
        // 200,000 entry starts of 12 bytes each on a single line, 2.4 million bytes without one
        // line feed.
        QTest::newRow("many markers") << QByteArray("#EXTINF:tvg-").repeated(200000);
        // Bytes that never occur in UTF-8, sequences that break off after their first bytes, and
        // an overlong form of "/", spread over name, group, title and address.
        QTest::newRow("invalid utf-8") << QByteArray(
            "#EXTINF:-1 tvg-name=\"\xff\xfe\xc3\" group-title=\"\xe3\x81\",\xf0\x9f\nhttp://h/\xc0\xaf\n");
        QTest::newRow("only carriage returns")
            << QByteArray("#EXTINF:-1 tvg-name=\"a\",a\rhttp://h/1\r").repeated(1000);
        QTest::newRow("unclosed quotes") << QByteArray("#EXTINF:-1 tvg-name=\"a group-title=\"b,c\nhttp://h/1\n");
        // The length is given because the constructor would otherwise stop at the first NUL, after
        // 22 bytes. 40 covers the 39 characters written here and the literal's own terminating
        // NUL.
        QTest::newRow("nul bytes") << QByteArray("#EXTINF:-1 tvg-name=\"a\0b\",a\nhttp://h/\0\n", 40);
    }
    void badInput()
    {
        QFETCH(QByteArray, text);
        const M3uContents c = M3uParser::parse(text);
        // No particular records are expected from these texts: parsing has to finish, report a
        // valid result and give the same records in 64 KiB blocks.
        QVERIFY(c.valid);
        QCOMPARE(describe(streamed(text, 65536)), describe(c));
    }

    // Getting the text: the saved copy, a local file, a web address.
    void fetch()
    {
        // Declared ahead of the storage, so the folder is removed only after the storage object is
        // gone.
        QTemporaryDir dir;
        StorageRepository storage;
        storage.setStoragePath(dir.path());
        // waitFor() runs an event loop until the coroutine ends. The requests further down depend
        // on that, because the HTTP server lives in this same thread and could not answer while it
        // was blocked.
        QVERIFY(QCoro::waitFor(storage.initDataStroage(u"1"_qs)));
        M3uRepository repo;
        const QByteArray playlist("#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1\n");

        QHttpServer server;
        server.route(u"/list.m3u"_qs, [playlist] { return QHttpServerResponse("audio/x-mpegurl", playlist); });
        server.route(u"/json"_qs, [] { return QHttpServerResponse("application/json", QByteArray("{\"a\":1}")); });
        // Without a port number the system picks a free one, so runs side by side do not collide.
        // A return of 0 means that listening failed.
        const quint16 port = server.listen(QHostAddress::LocalHost);
        QVERIFY(port != 0);
        const QString base = u"http://127.0.0.1:%1"_qs.arg(port);

        // Web address: parsed and saved.
        M3uContents c = QCoro::waitFor(repo.parseM3U(storage.currentData(), base + u"/list.m3u"_qs));
        QVERIFY(c.valid);
        QCOMPARE(c.channels.size(), 1);
        // What is saved is the text exactly as received, not the parsed records.
        QCOMPARE(storage.getBytesData(StorageKeys::SAVED_M3U_DATA), playlist);

        // The saved copy wins even when the address changes.
        c = QCoro::waitFor(repo.parseM3U(storage.currentData(), base + u"/json"_qs));
        // The address now leads to JSON, which is refused further down. A valid result with the
        // one channel can only come from the saved copy.
        QVERIFY(c.valid);
        QCOMPARE(c.channels.size(), 1);

        // Clears the saved copy; while it holds a playlist, the address would not be asked at all.
        storage.saveBytesData(StorageKeys::SAVED_M3U_DATA, {});
        c = QCoro::waitFor(repo.parseM3U(storage.currentData(), base + u"/json"_qs));
        QVERIFY(!c.valid); // a JSON answer is not a playlist
        // No route answers this path, so the server replies with an error status instead of a
        // playlist.
        c = QCoro::waitFor(repo.parseM3U(storage.currentData(), base + u"/missing"_qs));
        QVERIFY(!c.valid);
        // Neither failed request may leave anything behind, as a saved error answer would be
        // preferred to the address from then on.
        QVERIFY(storage.getBytesData(StorageKeys::SAVED_M3U_DATA).isEmpty());

        // Local file.
        const QString path = dir.filePath(u"tv.m3u"_qs);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#EXTINF:-1 tvg-name=\"M\",M\nhttp://h/movie/1\n");
        // Closing writes out QFile's buffer. Until then the repository, which opens the file by
        // its path, could find it empty.
        f.close();
        c = QCoro::waitFor(repo.parseM3U(storage.currentData(), path));
        QVERIFY(c.valid);
        QCOMPARE(c.movies.size(), 1);
        // A local file is saved as well, so it has to be cleared again before the next case.
        QVERIFY(!storage.getBytesData(StorageKeys::SAVED_M3U_DATA).isEmpty());

        // A missing local file is an empty playlist, not a failure, and nothing is saved.
        storage.saveBytesData(StorageKeys::SAVED_M3U_DATA, {});
        c = QCoro::waitFor(repo.parseM3U(storage.currentData(), dir.filePath(u"none.m3u"_qs)));
        // This differs from the web address: a missing page gives an invalid result, a missing
        // file a valid one without records.
        QVERIFY(c.valid);
        QVERIFY(c.channels.isEmpty() && c.movies.isEmpty());
        QVERIFY(storage.getBytesData(StorageKeys::SAVED_M3U_DATA).isEmpty());
    }
};

// Starts a QCoreApplication without a GUI. The event loop it provides is needed by the HTTP server
// and the coroutine waits in fetch().
QTEST_GUILESS_MAIN(TestM3u)
#include "tst_m3u.moc"
