// Provider lists into records: field mapping, marks, and every way a list
// can be broken. Lists large enough to span several parser batches are built
// here so that batch boundaries are crossed.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "repositories/content/catalog_decoder.h"

using namespace Qt::StringLiterals;

namespace {

// JSON written with ' for " keeps the fixtures readable.
QByteArray j(const char *text)
{
    // Each apostrophe is replaced, so a fixture cannot contain one as text. A backslash before it
    // yields an escaped quote in the JSON.
    return QByteArray(text).replace('\'', '"');
}

// Record i has id 1000 + i and category i % 7. Ratings alternate between the text "7.1" for even i
// and the number 5.5 for odd i, so both forms occur throughout the list. The tests below compute
// their expected values from these formulas.
QByteArray filmsList(int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        a.append(QJsonObject{{u"num"_s, i + 1},
                             {u"name"_s, u"Film \"%1\" [x] {y}, \\ end"_s.arg(i)},
                             {u"stream_id"_s, 1000 + i},
                             {u"stream_icon"_s, u"http://img/%1.jpg"_s.arg(i)},
                             {u"rating"_s, i % 2 ? QJsonValue(5.5) : QJsonValue(u"7.1"_s)},
                             {u"added"_s, u"1700000000"_s},
                             {u"category_id"_s, u"%1"_s.arg(i % 7)},
                             {u"category_ids"_s, QJsonArray{i % 7}},
                             {u"container_extension"_s, u"mkv"_s}});
    }
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

} // namespace

// The list decoders return an optional, and the tests rely on its two levels: no value means the
// list was broken, while a value may still be an empty list. One bad record fails the whole list
// instead of being skipped.
class TestCatalogDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first record fills the mapped fields; the second leaves most of them out or empty to
    // show the defaults. Ids arrive as a number and as a string but end up as text, and the marks
    // are matched against that text.
    void filmFields()
    {
        const QByteArray json =
            j("[{'name':'M\\u00fcller\\/Two','stream_id':126860,'stream_icon':'https:\\/\\/i\\/a.jpg', "
              "'rating':5.2,'rating_5based':2.6,'added':'1620365477','category_id':'251','container_extension':'ts', "
              "'tmdb':450564,'trailer':'abc'}, {'stream_id':'7','name':'','added':''}]");
        CatalogMarks marks;
        marks.favorites = {u"126860"_s};
        marks.watched = {u"7"_s};
        // An entry is an id and a fraction joined by a dash, so "126860-0.45" gives 0.45 for film
        // 126860. The "x" has neither part and must not disturb the others.
        marks.progress = CatalogMarks::parseResumeEntries({u"126860-0.45"_s, u"126860-0.9"_s, u"x"_s});
        const auto films = CatalogDecoder::contents(json, ContentsType::movie, marks);
        QVERIFY(films);
        QCOMPARE(films->size(), 2);
        const ContentModel &a = *films->at(0);
        QCOMPARE(a.id, u"126860"_s);
        QCOMPARE(a.title, u"Müller/Two"_s);
        QCOMPARE(a.icon, u"https://i/a.jpg"_s);
        QCOMPARE(a.rating, u"5.2"_s);
        QCOMPARE(a.categoryId, u"251"_s);
        QCOMPARE(a.extension, u"ts"_s);
        QCOMPARE(a.added, u"1620365477"_s);
        QCOMPARE(a.tmdb, u"450564"_s);
        QCOMPARE(a.trailer, u"abc"_s);
        QVERIFY(a.liked);
        QVERIFY(!a.watched);
        QCOMPARE(a.progress, 0.45); // the first resume entry of the id counts
        const ContentModel &b = *films->at(1);
        // An empty name counts as missing, just as an empty added becomes "0" below.
        QCOMPARE(b.title, u"Unknown"_s);
        QCOMPARE(b.rating, u"0"_s);
        QCOMPARE(b.extension, u"mp4"_s);
        QCOMPARE(b.added, u"0"_s);
        // A null and an empty QString compare equal, so this accepts either.
        QCOMPARE(b.categoryId, QString());
        QVERIFY(b.watched);
        QCOMPARE(b.progress, 0.0);
    }

    // Series use other keys than films for the same record fields: series_id for the id, cover for
    // the icon, last_modified for added and youtube_trailer for the trailer. The backdrop_path
    // array has no counterpart checked here and must not make the record fail.
    void seriesFields()
    {
        const QByteArray json = j("[{'name':'Show','series_id':3319,'cover':'c.jpg','last_modified':'1765439938', "
                                  "'youtube_trailer':'yt','category_id':374,'rating':'2.9','backdrop_path':['x']}]");
        CatalogMarks marks;
        marks.favorites = {u"3319"_s};
        marks.progress = {{u"3319"_s, 0.5}}; // series never carry a resume point
        const auto series = CatalogDecoder::contents(json, ContentsType::series, marks);
        QVERIFY(series);
        QCOMPARE(series->size(), 1);
        const ContentModel &s = *series->first();
        QCOMPARE(s.id, u"3319"_s);
        QCOMPARE(s.icon, u"c.jpg"_s);
        QCOMPARE(s.added, u"1765439938"_s);
        QCOMPARE(s.trailer, u"yt"_s);
        QCOMPARE(s.categoryId, u"374"_s);
        QVERIFY(s.liked);
        QCOMPARE(s.progress, 0.0);
    }

    // Channel titles lose their "=" characters, and a null name falls back to "Unknown" like a
    // missing one. The extension is "ts" although the JSON does not give one.
    void channelFields()
    {
        const QByteArray json = j("[{'name':'Sport=HD','stream_id':'8713','stream_icon':'','tv_archive':1, "
                                  "'category_id':'100','stream_type':'live','epg_channel_id':null}, "
                                  "{'name':null,'stream_id':8714,'tv_archive':'1'}]");
        CatalogMarks marks;
        marks.favorites = {u"8714"_s};
        marks.watched = {u"8713"_s};
        const auto channels = CatalogDecoder::channels(json, marks);
        QVERIFY(channels);
        QCOMPARE(channels->size(), 2);
        QCOMPARE(channels->at(0)->title, u"SportHD"_s);
        QVERIFY(channels->at(0)->tvArchived);
        QCOMPARE(channels->at(0)->containerExtension, u"ts"_s);
        QVERIFY(channels->at(0)->watched);
        QVERIFY(!channels->at(0)->liked);
        QCOMPARE(channels->at(1)->title, u"Unknown"_s);
        QVERIFY(!channels->at(1)->tvArchived); // the text "1" is not the number 1
        QVERIFY(channels->at(1)->liked);
    }

    // As with films, an id may be a number or a string, and a missing name gets the fallback
    // title.
    void categoryFields()
    {
        const auto list =
            CatalogDecoder::categories(j("[{'category_id':12,'category_name':'News'},{'category_id':'13'}]"));
        QVERIFY(list);
        QCOMPARE(list->size(), 2);
        QCOMPARE(list->at(0)->id, u"12"_s);
        QCOMPARE(list->at(0)->title, u"News"_s);
        QCOMPARE(list->at(1)->title, u"Unknown"_s);
    }

    void textsAndNumbers_data()
    {
        QTest::addColumn<QJsonValue>("name");
        QTest::addColumn<QJsonValue>("streamId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("id");
        // The accented text has 301 characters but 601 bytes in UTF-8, so byte length and
        // character count differ, unlike in the ASCII text with 601 of each.
        const QString longAscii = QString(600, u'a') + u"z"_s;
        const QString longAccents = QString(300, u'é') + u"z"_s;
        QTest::newRow("plain") << QJsonValue(u"Film"_s) << QJsonValue(12) << u"Film"_s << u"12"_s;
        QTest::newRow("accents") << QJsonValue(u"Müller – 東京"_s) << QJsonValue(u"7"_s) << u"Müller – 東京"_s
                                 << u"7"_s;
        QTest::newRow("escapes") << QJsonValue(u"a\"b\\c\n\u0001"_s) << QJsonValue(-5) << u"a\"b\\c\n\u0001"_s
                                 << u"-5"_s;
        // 9007199254740991 is 2^53 - 1, the top of the range in which a double holds each integer
        // exactly. The id must come out digit for digit, not rounded or in exponent form.
        QTest::newRow("long ascii") << QJsonValue(longAscii) << QJsonValue(qint64(9007199254740991LL)) << longAscii
                                    << u"9007199254740991"_s;
        // An id of 0 is a real id and gives "0"; only the row without an id gives "null".
        QTest::newRow("long accents") << QJsonValue(longAccents) << QJsonValue(0) << longAccents << u"0"_s;
        QTest::newRow("empty name") << QJsonValue(u""_s) << QJsonValue(1.5) << u"Unknown"_s << u"1.5"_s;
        QTest::newRow("null name, no id")
            << QJsonValue() << QJsonValue(QJsonValue::Undefined) << u"Unknown"_s << u"null"_s;
    }

    void textsAndNumbers()
    {
        // Films and channels of many texts each, so that the texts fill
        // several shared blocks; every record keeps its own text after the
        // list and the bytes are gone, and changing one touches no other.
        QFETCH(QJsonValue, name);
        QFETCH(QJsonValue, streamId);
        QFETCH(QString, title);
        QFETCH(QString, id);
        // The row's name and id go into record 1500, in the middle of the list, with ordinary
        // records on both sides.
        const int count = 3000;
        QJsonArray a;
        for (int i = 0; i < count; ++i) {
            QJsonObject o{{u"stream_icon"_s, u"http://img/%1.jpg"_s.arg(i)}, {u"category_id"_s, i}};
            if (i == count / 2) {
                o.insert(u"name"_s, name);
                // An undefined value leaves the key out of the object, which is the "no id" case;
                // the null name, by contrast, is written as a JSON null.
                if (!streamId.isUndefined())
                    o.insert(u"stream_id"_s, streamId);
            } else {
                o.insert(u"name"_s, u"Name %1"_s.arg(i));
                o.insert(u"stream_id"_s, i);
            }
            a.append(o);
        }
        // Declared outside the block so that the records outlive the JSON bytes, which are
        // destroyed at its closing brace. A record that still pointed into those bytes would be
        // caught by the comparisons further down.
        QList<ContentPtr> films;
        QList<ChannelPtr> channels;
        {
            const QByteArray json = QJsonDocument(a).toJson(QJsonDocument::Compact);
            // A failed decode becomes an empty list here and shows up in the size checks below,
            // rather than as access to an empty optional.
            films = CatalogDecoder::contents(json, ContentsType::movie).value_or(QList<ContentPtr>());
            channels = CatalogDecoder::channels(json).value_or(QList<ChannelPtr>());
        }
        QCOMPARE(films.size(), count);
        QCOMPARE(channels.size(), count);
        const ContentPtr film = films.at(count / 2);
        const ContentPtr next = films.at(count / 2 + 1);
        const ChannelPtr channel = channels.at(count / 2);
        // After this the lists no longer hold the records; the three picked ones live on through
        // their own pointers.
        films.clear();
        channels.clear();
        QCOMPARE(film->title, title);
        QCOMPARE(film->id, id);
        QCOMPARE(film->icon, u"http://img/%1.jpg"_s.arg(count / 2));
        QCOMPARE(film->categoryId, QString::number((count / 2)));
        // None of the current titles contains "="; the removal keeps the expectation right for a
        // row that does.
        QCOMPARE(channel->title, QString(title).remove(u'='));
        QCOMPARE(channel->id, id);
        QCOMPARE(channel->categoryId, QString::number(count / 2));
        // Writes into one record's text in place, then checks the neighbouring film and the
        // channel made from the same JSON object. If the write reached storage they share, one of
        // them would change too.
        film->icon[0] = u'X';
        QVERIFY(film->icon.startsWith(u"Xttp"_s));
        QCOMPARE(next->icon, u"http://img/%1.jpg"_s.arg(count / 2 + 1));
        QCOMPARE(channel->icon, u"http://img/%1.jpg"_s.arg(count / 2));
    }

    void brokenLists_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("<br />\n<b>Warning</b>: mysql");
        QTest::newRow("an object") << QByteArray(j("{'error':'x'}"));
        // The first record is complete, but it must not be returned on its own: a partial list
        // would look like a full one.
        QTest::newRow("cut off") << QByteArray(j("[{'stream_id':1,'name':'a'},{'stream_id':2,'na"));
        // After the replacement the name ends in an escaped quote, so the string never closes and
        // swallows the bracket.
        QTest::newRow("cut off in a string") << QByteArray(j("[{'stream_id':1,'name':'a\\']"));
        QTest::newRow("an element that is no object") << QByteArray(j("[{'stream_id':1},2]"));
        QTest::newRow("doubled comma") << QByteArray(j("[{'stream_id':1},,{'stream_id':2}]"));
        QTest::newRow("trailing comma") << QByteArray(j("[{'stream_id':1},]"));
        QTest::newRow("missing comma") << QByteArray(j("[{'stream_id':1}{'stream_id':2}]"));
        QTest::newRow("text after the list") << QByteArray(j("[{'stream_id':1}] Warning"));
        QTest::newRow("a record of the wrong type") << QByteArray(j("[{'stream_id':1,'stream_icon':5}]"));
        // No bytes at all is a failure, unlike "[]", which is a valid list without records.
        QTest::newRow("empty body") << QByteArray();
    }

    void brokenLists()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!CatalogDecoder::channels(json));
    }

    void emptyList()
    {
        for (const QByteArray &json : {QByteArray("[]"), QByteArray(" [ ]\n")}) {
            const auto list = CatalogDecoder::channels(json);
            QVERIFY(list);
            QVERIFY(list->isEmpty());
        }
    }

    void wrongTypedFilmFailsTheList()
    {
        // A number where a text is required fails the whole list; a number
        // where the value is taken as text does not.
        QVERIFY(CatalogDecoder::contents(j("[{'stream_id':1,'rating':7}]"), ContentsType::movie));
        QVERIFY(!CatalogDecoder::contents(j("[{'stream_id':1,'stream_icon':7}]"), ContentsType::movie));
        // The JSON is fine here; contents() gives no value because it does not accept the channel
        // type.
        QVERIFY(!CatalogDecoder::contents(j("[{'stream_id':1}]"), ContentsType::channel));
    }

    void largeListAcrossBatches()
    {
        // About 2 MB: several parser batches, with brackets, braces, commas,
        // quotes and backslashes inside names.
        const int count = 12000;
        const QByteArray json = filmsList(count);
        const auto films = CatalogDecoder::contents(json, ContentsType::movie);
        QVERIFY(films);
        QCOMPARE(films->size(), count);
        // The picks cover both ends and two neighbours in the middle, with odd and even indexes so
        // that number and text ratings are both checked.
        for (int i : {0, 1, 4999, 5000, count - 1}) {
            QCOMPARE(films->at(i)->id, QString::number(1000 + i));
            QCOMPARE(films->at(i)->title, u"Film \"%1\" [x] {y}, \\ end"_s.arg(i));
            QCOMPARE(films->at(i)->rating, i % 2 ? u"5.5"_s : u"7.1"_s);
        }
        // A break near the end of a big list still fails the whole of it.
        QByteArray broken = json;
        // The last 40 bytes begin inside the stream_icon text of the final record, just after the
        // "h" of its address. The extra quote ends that string early and leaves loose text behind
        // it, after 11999 good records.
        broken.insert(broken.size() - 40, '"');
        QVERIFY(!CatalogDecoder::contents(broken, ContentsType::movie));
    }

    // Bytes that are not UTF-8, each bad sequence replaced by one U+FFFD per
    // maximal part that could have begun a character.
    void invalidUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString r = QString(QChar(0xFFFD));
        QTest::newRow("valid") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAC") << u"Café € 🎬"_s;
        QTest::newRow("one Latin-1 byte") << QByteArray("Caf\xE9 Noir") << u"Caf"_s + r + u" Noir"_s;
        QTest::newRow("Latin-1 byte at the end") << QByteArray("Caf\xE9") << u"Caf"_s + r;
        // The two bytes are a valid beginning of a three-byte character, so together they give one
        // replacement, whereas two stray continuation bytes give two.
        QTest::newRow("truncated sequence at the end") << QByteArray("Euro \xE2\x82") << u"Euro "_s + r;
        QTest::newRow("truncated four-byte sequence") << QByteArray("a\xF0\x9F\x8Ez") << u"a"_s + r + u"z"_s;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << u"a"_s + r + u"z"_s;
        QTest::newRow("two continuation bytes") << QByteArray("a\x80\xBFz") << u"a"_s + r + r + u"z"_s;
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAFz") << u"a"_s + r + r + u"z"_s;
        // E0 cannot be followed by 80, so the sequence breaks after its first byte and the
        // remaining two stand alone: three replacements. The surrogate and the value above
        // U+10FFFF break after their first byte in the same way, giving three and four.
        QTest::newRow("overlong three bytes") << QByteArray("a\xE0\x80\xAFz") << u"a"_s + r + r + r + u"z"_s;
        QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80z") << u"a"_s + r + r + r + u"z"_s;
        QTest::newRow("above U+10FFFF") << QByteArray("a\xF4\x90\x80\x80z") << u"a"_s + r + r + r + r + u"z"_s;
        QTest::newRow("byte never used") << QByteArray("a\xFFz\xF5") << u"a"_s + r + u"z"_s + r;
        QTest::newRow("long ASCII run, then Latin-1")
            << QByteArray("0123456789abcdef0123456789\xE9") << u"0123456789abcdef0123456789"_s + r;
    }

    // Sends the same bytes through the replacement function itself, both list decoders and the
    // details parser, which must all agree on the text.
    void invalidUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QByteArray fixed = CatalogDecoder::replaceInvalidUtf8(bytes);
        QCOMPARE(QString::fromUtf8(fixed), text);

        // A film list, a channel list and a details answer with that title.
        const QByteArray film = "[{\"stream_id\":1,\"name\":\"" + bytes
                                + "\",\"category_id\":\"2\"},"
                                  "{\"stream_id\":2,\"name\":\"B\"}]";
        const auto films = CatalogDecoder::contents(film, ContentsType::movie);
        QVERIFY(films);
        QCOMPARE(films->size(), 2);
        QCOMPARE(films->at(0)->title, text);
        // The bad bytes stand right before the closing quote in rows such as "Caf\xE9". If a lead
        // byte took the quote with it, the title would run on and this second record would be
        // lost.
        QCOMPARE(films->at(1)->title, u"B"_s);
        const auto channels = CatalogDecoder::channels(film);
        QVERIFY(channels);
        QCOMPARE(channels->at(0)->title, text);
        const QJsonDocument details =
            CatalogDecoder::jsonDocument("{\"info\":{\"name\":\"" + bytes + "\"},\"episodes\":[]}");
        QCOMPARE(details.object().value("info"_L1).toObject().value("name"_L1).toString(), text);
    }

    void invalidUtf8StillNeedsJson()
    {
        // Replacing bad bytes never turns a broken list into a good one.
        QVERIFY(!CatalogDecoder::contents("[{\"stream_id\":1,\"name\":\"Caf\xE9}]", ContentsType::movie));
        QVERIFY(!CatalogDecoder::contents("[{\"stream_id\":1,\xE9\"name\":\"a\"}]", ContentsType::movie));
        // jsonDocument reports failure through a null document, not through an optional as the
        // list decoders do.
        QVERIFY(CatalogDecoder::jsonDocument("{\"a\":\"Caf\xE9}").isNull());
    }

    void bigListWithOneLatin1Title()
    {
        // One Latin-1 byte deep inside a list of several parser batches.
        const int count = 12000;
        QByteArray json = filmsList(count);
        // This is the title as it stands in the JSON bytes, with a backslash before each quote.
        // The closing quote keeps the search from matching a longer number.
        const QByteArray name = "Film \\\"7777\\\"";
        const qsizetype at = json.indexOf(name);
        QVERIFY(at > 0);
        // Offset 4 is just after "Film", so the byte lands before the space and the expected title
        // has its U+FFFD there.
        json.insert(at + 4, '\xE9');
        const auto films = CatalogDecoder::contents(json, ContentsType::movie);
        QVERIFY(films);
        QCOMPARE(films->size(), count);
        QCOMPARE(films->at(7777)->title, u"Film"_s + QChar(0xFFFD) + u" \"7777\" [x] {y}, \\ end"_s);
        QCOMPARE(films->at(7778)->title, u"Film \"7778\" [x] {y}, \\ end"_s);

        // Taken over, the bytes give the same records; bytes still shared
        // with another array are left whole.
        QByteArray owned(json.constData(), json.size());
        const auto taken = CatalogDecoder::consumeContents(std::move(owned), ContentsType::movie);
        QVERIFY(taken);
        QCOMPARE(taken->size(), count);
        // Index 7777 is the record with the replaced byte, so the repaired text is compared as
        // well as both ends of the list.
        for (int i : {0, 7777, count - 1})
            QCOMPARE(taken->at(i)->title, films->at(i)->title);
        const QByteArray kept = json;
        QVERIFY(CatalogDecoder::consumeChannels(kept));
        QCOMPARE(kept, json);
    }
};

QTEST_GUILESS_MAIN(TestCatalogDecoder)
#include "tst_catalog_decoder.moc"
