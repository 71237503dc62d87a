/*
 * Runs short JSON texts through the record models and compares one property of each result with an
 * expected value. A data slot supplies rows of JSON, property name and expected value. The
 * matching test slot passes them to `field`, which calls `build` for the record and then reads the
 * property by name. A record that can't be built comes back as the text `<failed>`, so rejection
 * is expected in a row like any other value. The last test needs no JSON: it builds a record from
 * a field list and checks how lists share it.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <simdjson.h>
#include <QMetaProperty>

#include "models/cast_model.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/play_list_model.h"
#include "models/program_model.h"
#include "models/season_model.h"
#include "models/simdjson_record_source.h"

// Every case is built from the same JSON text through each decoder the
// application uses, so the rules cannot drift between them.
class TestRecords : public QObject
{
    Q_OBJECT

    // Builds with Qt's decoder, simdjson DOM and simdjson on-demand, checks
    // they agree field by field, and returns the record (null on failure).
    template<typename Record>
    std::shared_ptr<Record> build(const QByteArray &json)
    {
        // One Qt parse feeds both the first and the second record, so a difference between those
        // two comes from the field source and not from the parser.
        const QJsonObject qt = QJsonDocument::fromJson(json).object();
        auto a = Record::fromJson(JsonObjectSource(qt));
        auto b = Record::fromJson(VariantMapSource(qt.toVariantMap()));

        // The parser owns the memory that `obj` refers to, so it has to stay alive until the
        // record is built. `value()` throws when the text is malformed or isn't an object.
        simdjson::dom::parser dom;
        simdjson::dom::object obj = dom.parse(json.constData(), size_t(json.size())).get_object().value();
        auto c = Record::fromJson(DomObjectSource(obj));

        // On-demand parsing reads values from the text only as they are asked for. The parser, the
        // padded copy and the document must therefore all outlive `fromJson`; the copy exists
        // because simdjson reads some bytes past the end of the text.
        simdjson::ondemand::parser od;
        simdjson::padded_string padded(json.constData(), size_t(json.size()));
        simdjson::ondemand::document doc = od.iterate(padded);
        simdjson::ondemand::object o = doc.get_object();
        OnDemandObjectSource source(o);
        auto d = Record::fromJson(source);

        // The first record is the reference. Comparing the other three with it is enough to show
        // that all four agree.
        for (const auto &other : {b, c, d}) {
            // Compares success before any property is read, so no null record is dereferenced
            // below. A disagreement returns null just as a rejected record does; the warning in
            // the log tells the two apart.
            if (bool(a) != bool(other)) {
                qWarning() << "decoders disagree on failure for" << json;
                return nullptr;
            }
            // Both are null here, which counts as agreement: the decoders rejected the same text.
            if (!a)
                continue;
            // The comparison goes through the meta-object, so a new property is covered without a
            // change here, while a plain member that isn't declared as a property is not compared.
            const QMetaObject &mo = Record::staticMetaObject;
            for (int i = 0; i < mo.propertyCount(); ++i) {
                const QMetaProperty p = mo.property(i);
                if (p.readOnGadget(a.get()) != p.readOnGadget(other.get())) {
                    qWarning() << "decoders disagree on" << p.name() << p.readOnGadget(a.get())
                               << p.readOnGadget(other.get());
                    return nullptr;
                }
            }
        }
        return a;
    }

    // Reads one property of the record built from `json`. `name` must be spelled exactly as the
    // model declares the property, which can differ from the JSON key: `tv_archive` is read as
    // `tvArchived`.
    template<typename Record>
    QVariant field(const QByteArray &json, const char *name)
    {
        auto r = build<Record>(json);
        if (!r)
            return QStringLiteral("<failed>");
        const QMetaObject &mo = Record::staticMetaObject;
        return mo.property(mo.indexOfProperty(name)).readOnGadget(r.get());
    }

private Q_SLOTS:
    // The streamed types must match the column types, hence the explicit `QByteArray` and
    // `QVariant` around the literals. `expected` is a variant because properties are texts,
    // booleans or numbers.
    void channel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("equals removed") << QByteArray("{\"name\":\"Sport=HD\"}") << QByteArray("title")
                                        << QVariant(u"SportHD"_qs);
        QTest::newRow("no name") << QByteArray("{}") << QByteArray("title") << QVariant(u"Unknown"_qs);
        QTest::newRow("empty name") << QByteArray("{\"name\":\"\"}") << QByteArray("title") << QVariant(u"Unknown"_qs);
        QTest::newRow("null name") << QByteArray("{\"name\":null}") << QByteArray("title") << QVariant(u"Unknown"_qs);
        QTest::newRow("numeric name as text")
            << QByteArray("{\"name\":12}") << QByteArray("title") << QVariant(u"12"_qs);
        // The fallback to `Unknown` is for a name that arrives empty. `==` isn't empty on arrival,
        // so removing its equals signs afterwards doesn't bring the fallback in.
        QTest::newRow("only equals") << QByteArray("{\"name\":\"==\"}") << QByteArray("title")
                                     << QVariant(QString(u""_qs));
        // For channels only the number 1 switches the archive on; the text `1` is accepted but
        // reads as false. Programs differ, see their `has_archive` rows.
        QTest::newRow("archive text 1") << QByteArray("{\"tv_archive\":\"1\"}") << QByteArray("tvArchived")
                                        << QVariant(false);
        QTest::newRow("archive number 1")
            << QByteArray("{\"tv_archive\":1}") << QByteArray("tvArchived") << QVariant(true);
        QTest::newRow("archive 0") << QByteArray("{\"tv_archive\":0}") << QByteArray("tvArchived") << QVariant(false);
        // Ids are kept as text whatever number arrives: 12 becomes `12` and 12.5 keeps its
        // fraction.
        QTest::newRow("id number") << QByteArray("{\"stream_id\":12}") << QByteArray("id") << QVariant(u"12"_qs);
        QTest::newRow("id real") << QByteArray("{\"stream_id\":12.5}") << QByteArray("id") << QVariant(u"12.5"_qs);
        // A missing id becomes the four-letter text `null`, not an empty string, unlike a missing
        // category below.
        QTest::newRow("id absent") << QByteArray("{}") << QByteArray("id") << QVariant(u"null"_qs);
        QTest::newRow("extension default")
            << QByteArray("{}") << QByteArray("containerExtension") << QVariant(u"ts"_qs);
        QTest::newRow("category number") << QByteArray("{\"category_id\":7}") << QByteArray("categoryId")
                                         << QVariant(u"7"_qs);
        // Null and empty strings compare equal in Qt, so this row accepts either.
        QTest::newRow("category absent") << QByteArray("{}") << QByteArray("categoryId") << QVariant(QString());
        QTest::newRow("liked") << QByteArray("{\"liked\":true}") << QByteArray("liked") << QVariant(true);
        // A wrong type in a strict field rejects the whole record instead of giving that field its
        // default.
        QTest::newRow("icon number fails")
            << QByteArray("{\"stream_icon\":5}") << QByteArray("icon") << QVariant(u"<failed>"_qs);
        QTest::newRow("liked text fails")
            << QByteArray("{\"liked\":\"1\"}") << QByteArray("liked") << QVariant(u"<failed>"_qs);
        // Reads `id`, not the offending field, to show that nothing of the record survives.
        QTest::newRow("stream_type number fails")
            << QByteArray("{\"stream_type\":1}") << QByteArray("id") << QVariant(u"<failed>"_qs);
        // `added` may have any type here: an array doesn't reject the channel, and `id` still gets
        // its default.
        QTest::newRow("added anything") << QByteArray("{\"added\":[1]}") << QByteArray("id") << QVariant(u"null"_qs);
    }
    void channel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, field);
        QFETCH(QVariant, expected);
        // `this->` is needed because the fetched local `field` hides the member template of the
        // same name.
        QCOMPARE(this->field<ChannelModel>(json, field.constData()), expected);
    }

    // Content follows its own rules: `added` is converted from a number, while `rating` has to be
    // text already.
    void content_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("added absent") << QByteArray("{}") << QByteArray("added") << QVariant(u"0"_qs);
        QTest::newRow("added empty") << QByteArray("{\"added\":\"\"}") << QByteArray("added") << QVariant(u"0"_qs);
        QTest::newRow("added number") << QByteArray("{\"added\":1700000000}") << QByteArray("added")
                                      << QVariant(u"1700000000"_qs);
        QTest::newRow("rating default") << QByteArray("{}") << QByteArray("rating") << QVariant(u"0.0"_qs);
        QTest::newRow("rating number fails")
            << QByteArray("{\"rating\":7}") << QByteArray("rating") << QVariant(u"<failed>"_qs);
        QTest::newRow("rating5 number fails")
            << QByteArray("{\"rating5\":3}") << QByteArray("id") << QVariant(u"<failed>"_qs);
        QTest::newRow("title empty") << QByteArray("{\"title\":\"\"}") << QByteArray("title")
                                     << QVariant(u"Unknown"_qs);
        // Equals signs are removed from channel names only; content titles keep them.
        QTest::newRow("title keeps equals")
            << QByteArray("{\"title\":\"A=B\"}") << QByteArray("title") << QVariant(u"A=B"_qs);
        QTest::newRow("tmdb number") << QByteArray("{\"tmdb\":550}") << QByteArray("tmdb") << QVariant(u"550"_qs);
        // A whole number is accepted for this real-valued property and reads as 1.0, but a number
        // written as text rejects the record.
        QTest::newRow("progress int") << QByteArray("{\"progress\":1}") << QByteArray("progress") << QVariant(1.0);
        QTest::newRow("progress default") << QByteArray("{}") << QByteArray("progress") << QVariant(0.0);
        QTest::newRow("progress text fails")
            << QByteArray("{\"progress\":\"0.5\"}") << QByteArray("progress") << QVariant(u"<failed>"_qs);
        QTest::newRow("watched") << QByteArray("{\"watched\":true}") << QByteArray("watched") << QVariant(true);
    }
    void content()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, field);
        QFETCH(QVariant, expected);
        QCOMPARE(this->field<ContentModel>(json, field.constData()), expected);
    }

    // `kind` selects the model in `others`, so models with few cases share one table.
    void others_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("expected");
        // The expected address is built from the same base function at run time, so the rows hold
        // whichever base is configured.
        const QString base = movieDbImageBaseUrl() + u"/t/p/w220_and_h330_face"_qs;
        QTest::newRow("episode season default")
            << u"episod"_qs << QByteArray("{}") << QByteArray("season") << QVariant(u"1"_qs);
        QTest::newRow("episode season number")
            << u"episod"_qs << QByteArray("{\"season\":2}") << QByteArray("season") << QVariant(u"2"_qs);
        QTest::newRow("episode mp4") << u"episod"_qs << QByteArray("{}") << QByteArray("extension")
                                     << QVariant(u"mp4"_qs);
        QTest::newRow("episode duration")
            << u"episod"_qs << QByteArray("{}") << QByteArray("duration") << QVariant(u"0"_qs);
        QTest::newRow("episode duration number fails")
            << u"episod"_qs << QByteArray("{\"duration\":30}") << QByteArray("duration") << QVariant(u"<failed>"_qs);
        // Without a path the icon stays empty; the base address alone would look like a usable
        // image. The missing, null and empty cases are each covered.
        QTest::newRow("cast no profile") << u"cast"_qs << QByteArray("{\"id\":1}") << QByteArray("icon")
                                         << QVariant(QString());
        QTest::newRow("cast null profile")
            << u"cast"_qs << QByteArray("{\"profile_path\":null}") << QByteArray("icon") << QVariant(QString());
        QTest::newRow("cast movie no poster")
            << u"castmovie"_qs << QByteArray("{\"poster_path\":\"\"}") << QByteArray("icon") << QVariant(QString());
        QTest::newRow("cast profile") << u"cast"_qs << QByteArray("{\"profile_path\":\"/a.jpg\"}") << QByteArray("icon")
                                      << QVariant(base + u"/a.jpg"_qs);
        // Unlike the content rating, this vote arrives as a number and is turned into text.
        QTest::newRow("cast movie vote") << u"castmovie"_qs << QByteArray("{\"vote_average\":7.25}")
                                         << QByteArray("voteAverage") << QVariant(u"7.25"_qs);
        QTest::newRow("cast movie vote default")
            << u"castmovie"_qs << QByteArray("{}") << QByteArray("voteAverage") << QVariant(u"0.0"_qs);
        // Id 0 marks the demo playlist, as number or text. The id 10 row below makes sure the
        // whole id is compared and not just a digit in it.
        QTest::newRow("playlist demo") << u"playlist"_qs << QByteArray("{\"id\":0,\"url\":\"http://x\"}")
                                       << QByteArray("isDemo") << QVariant(true);
        QTest::newRow("playlist demo text") << u"playlist"_qs << QByteArray("{\"id\":\"0\",\"url\":\"http://x\"}")
                                            << QByteArray("isDemo") << QVariant(true);
        QTest::newRow("playlist not demo") << u"playlist"_qs << QByteArray("{\"id\":10,\"url\":\"http://x\"}")
                                           << QByteArray("isDemo") << QVariant(false);
        QTest::newRow("playlist protected number")
            << u"playlist"_qs << QByteArray("{\"id\":1,\"url\":\"u\",\"is_protected\":1}") << QByteArray("isProtected")
            << QVariant(true);
        QTest::newRow("playlist protected absent")
            << u"playlist"_qs << QByteArray("{\"id\":1,\"url\":\"u\"}") << QByteArray("isProtected") << QVariant(false);
        // The address is required, which is why every other playlist row carries a `url`, even a
        // dummy one.
        QTest::newRow("playlist no url fails")
            << u"playlist"_qs << QByteArray("{\"id\":1}") << QByteArray("id") << QVariant(u"<failed>"_qs);
        QTest::newRow("playlist name") << u"playlist"_qs << QByteArray("{\"id\":1,\"url\":\"u\",\"name\":\"\"}")
                                       << QByteArray("title") << QVariant(u"Unknown"_qs);
        // The text `1` counts as true here, in contrast to `tv_archive` on channels.
        QTest::newRow("program archive text")
            << u"program"_qs << QByteArray("{\"has_archive\":\"1\"}") << QByteArray("hasArchive") << QVariant(true);
        QTest::newRow("program archive number")
            << u"program"_qs << QByteArray("{\"has_archive\":1}") << QByteArray("hasArchive") << QVariant(true);
        QTest::newRow("program archive 0")
            << u"program"_qs << QByteArray("{\"has_archive\":0}") << QByteArray("hasArchive") << QVariant(false);
        QTest::newRow("program start") << u"program"_qs << QByteArray("{\"start_timestamp\":1700000000}")
                                       << QByteArray("startTimestamp") << QVariant(u"1700000000"_qs);
        QTest::newRow("program no description")
            << u"program"_qs << QByteArray("{}") << QByteArray("description") << QVariant(QString());
        // The season number isn't used to make up a title: a season with only a number is still
        // `Unknown`.
        QTest::newRow("season name") << u"season"_qs << QByteArray("{\"season_number\":3}") << QByteArray("title")
                                     << QVariant(u"Unknown"_qs);
        QTest::newRow("season number") << u"season"_qs << QByteArray("{\"season_number\":3}")
                                       << QByteArray("seasonNumber") << QVariant(u"3"_qs);
        QTest::newRow("category title number")
            << u"category"_qs << QByteArray("{\"id\":5,\"title\":5}") << QByteArray("title") << QVariant(u"5"_qs);
    }
    void others()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, field);
        QFETCH(QVariant, expected);
        const char *f = field.constData();
        QVariant got;
        // The model is a template argument and must be known at compile time, so each kind needs
        // its own branch. The last branch takes `category` and any kind not named above it; a new
        // model needs a branch before it.
        if (kind == u"episod")
            got = this->field<EpisodModel>(json, f);
        else if (kind == u"cast")
            got = this->field<CastModel>(json, f);
        else if (kind == u"castmovie")
            got = this->field<CastMovieModel>(json, f);
        else if (kind == u"playlist")
            got = this->field<PlayListModel>(json, f);
        else if (kind == u"program")
            got = this->field<ProgramModel>(json, f);
        else if (kind == u"season")
            got = this->field<SeasonModel>(json, f);
        else
            got = this->field<CategoryModel>(json, f);
        QCOMPARE(got, expected);
    }

    // Both lists hold pointers to one record, so a change made through one shows in the other. The
    // lists are const, but that protects only the pointers, not the record behind them.
    void recordsAreSharedAndMutable()
    {
        auto c = ChannelModel::fromJson(FieldList{{QLatin1StringView("stream_id"), FieldValue::fromString(u"1"_qs)}});
        QVERIFY(c);
        const QList<ChannelPtr> a{c}, b{c};
        a.first()->liked = true;
        QVERIFY(b.first()->liked);
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
