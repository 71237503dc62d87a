// EpisodsBloc: seasons and episodes from the provider's series details, the
// selection, the search and the series-level history rules.
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "catalog_fixture.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_keys.h"
#include "shared/utils/app_globals.h"

using Status = Enums::EpisodsProcessStatus;
using namespace Qt::StringLiterals;

namespace {

// Stops the whole run on a syntax error, because a typing slip in a test text would otherwise look
// like a failed load. A text whose root is an array parses well but gives an empty object.
// QJsonObject sorts its keys, so the order written in the text is lost here.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// (Slashes are escaped in the JSON texts below: "\/" reads as "/".)
// Seasons 1 and 2 described by the provider; episodes of seasons 1, 2 and 3.
const char *DETAILS_MAP = R"({
  "seasons": [
    {"name": "Season One", "cover": "http:\/\/img/s1.jpg", "season_number": 1},
    {"name": "Season Two", "cover": "http:\/\/img/s2.jpg", "season_number": "2"}
  ],
  "episodes": {
    "10": [{"id": "1001", "episode_num": 1, "title": "Late", "season": 10}],
    "1": [
      {"id": "101", "episode_num": 1, "title": "Pilot", "season": 1, "container_extension": "mkv",
       "info": {"overview": "It starts", "duration_secs": 1520, "movie_image": "http:\/\/img/e101.jpg"}},
      {"id": "102", "episode_num": 2, "title": "", "season": "1"}
    ],
    "2": [{"id": "201", "episode_num": 1, "title": "Back", "season": "2"}],
    "3": [{"id": "301", "episode_num": 1, "title": "Third", "season": 3, "info": []}]
  }
})";

// The same episodes sent as a list of lists.
const char *DETAILS_LISTS = R"({
  "seasons": [
    {"name": "Season One", "cover": "http:\/\/img/s1.jpg", "season_number": 1},
    {"name": "Season Two", "cover": "http:\/\/img/s2.jpg", "season_number": "2"}
  ],
  "episodes": [
    [
      {"id": "101", "episode_num": 1, "title": "Pilot", "season": 1, "container_extension": "mkv",
       "info": {"overview": "It starts", "duration_secs": 1520, "movie_image": "http:\/\/img/e101.jpg"}},
      {"id": "102", "episode_num": 2, "title": "", "season": "1"}
    ],
    [{"id": "201", "episode_num": 1, "title": "Back", "season": "2"}],
    [{"id": "301", "episode_num": 1, "title": "Third", "season": 3, "info": []}],
    [{"id": "1001", "episode_num": 1, "title": "Late", "season": 10}]
  ]
})";

} // namespace

// Each test gets a new store, catalogue holder and episode bloc around one series, "12". m_series
// is the same shared record that the content source hands out, which lets a test see marks that
// reach the series by way of the catalogue holder.
class TestEpisodsBloc : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TempStore> m_store;
    MemoryContentSource m_source;
    std::unique_ptr<ContentBloc> m_contents;
    std::unique_ptr<EpisodsBloc> m_bloc;
    ContentPtr m_series;

    // Covers the parsed form of the details only; tests of the byte form call loadEpisods
    // themselves. A failed check here returns from this helper, not from the calling test.
    void load(const QJsonObject &details)
    {
        m_bloc->loadEpisods(m_series, details);
        QVERIFY(settle(*m_bloc));
    }

private Q_SLOTS:
    void init()
    {
        // The flag is global to the process and one test turns it on, so each test starts by
        // putting it back.
        AppGlobals::instance().isM3uPlaylist = false;
        m_store = std::make_unique<TempStore>();
        m_series = content(u"12"_s, u"20"_s, u"The Show"_s);
        // This icon is the fallback for seasons and episodes without a matching provider cover, so
        // it shows up in many expected values below.
        m_series->icon = u"http://img/show.jpg"_s;
        // The source is a plain member that outlives the single test, so its lists are assigned
        // anew instead of appended to.
        m_source.seriesCategories = withSpecials(ContentsType::series, {category(u"20"_s)});
        m_source.series = {m_series, content(u"13"_s, u"20"_s)};
        m_contents = std::make_unique<ContentBloc>(m_source, m_store->player, m_store->storage);
        // The catalogue has to be loaded before the episode bloc is used: history rules for the
        // series go through this holder, which must already know series 12.
        m_contents->loadContents();
        QVERIFY(settle(*m_contents));
        m_bloc = std::make_unique<EpisodsBloc>(m_store->storage, m_store->player, *m_contents);
    }
    void cleanup()
    {
        // Reverse order of construction: the episode bloc was built on the catalogue holder and
        // both on the store, so the store goes last.
        m_bloc.reset();
        m_contents.reset();
        m_store.reset();
    }

    // Both forms must give the same seasons and episodes. The texts place season 10 differently,
    // first in the map and last in the lists, yet one expected result serves both.
    void buildsSeasonsAndEpisodes_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("episodes as a map") << QByteArray(DETAILS_MAP);
        QTest::newRow("episodes as a list of lists") << QByteArray(DETAILS_LISTS);
    }
    void buildsSeasonsAndEpisodes()
    {
        QFETCH(QByteArray, details);
        // The spy is attached after init and before the load, so it counts the changes of this
        // load alone: one for LOADING and one for the result.
        QSignalSpy spy(m_bloc.get(), &BlocObject::stateChanged);
        load(json(details.constData()));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(m_bloc->status(), Status::LOADED);
        const EpisodsState &s = m_bloc->state();

        // Seasons 3 and 10 have episodes but no provider entry, so they get the localized word
        // with their number and the series icon. Season 10 comes after 3 because map keys are
        // taken in natural order; sorted as text, "10" would stand between "1" and "2". The season
        // number is text in the result whether it was sent as 1 or as "2".
        QStringList seasons;
        for (const auto &season : s.seasons)
            seasons << season->title + u'|' + season->seasonNumber + u'|' + season->icon;
        // The word is looked up, not written out, so the test holds in whichever language is
        // active. The check that it isn't empty keeps a missing translation from passing as " 3".
        const QString word = AppLocalizations::instance()->text(u"season"_s);
        QVERIFY(!word.isEmpty());
        QCOMPARE(seasons, (QStringList{u"Season One|1|http://img/s1.jpg"_s, u"Season Two|2|http://img/s2.jpg"_s,
                                       word + u" 3|3|http://img/show.jpg"_s, word + u" 10|10|http://img/show.jpg"_s}));

        // Episodes follow the order of their seasons. Joining the fields makes an empty one
        // visible as two bars in a row, and "mp4" stands in where no container_extension was sent.
        QStringList episodes;
        for (const auto &e : s.episods)
            episodes << QStringList{e->id,   e->seriesId, e->title,    e->season,
                                    e->icon, e->overview, e->duration, e->extension}
                            .join(u'|');
        QCOMPARE(episodes, (QStringList{u"101|12|Pilot|1|http://img/e101.jpg|It starts|1520|mkv"_s,
                                        // No title: the series title and the episode number. No "info":
                                        // the cover of the provider season whose number text is "1".
                                        u"102|12|The Show-2|1|http://img/s1.jpg|||mp4"_s,
                                        u"201|12|Back|2|http://img/s2.jpg|||mp4"_s,
                                        // "info" that is not a map leaves every value empty.
                                        u"301|12|Third|3||||mp4"_s,
                                        // A numeric season never equals a season-number text: series icon.
                                        u"1001|12|Late|10|http://img/show.jpg|||mp4"_s}));
    }

    // The map form of "episodes" keeps the order the provider sent, which only
    // the answer's bytes still know; a map made in code is taken in natural
    // order.
    void seasonsKeepTheOrderSent_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<bool>("asBytes");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QStringList>("titles");
        // Only season 2 is described by the provider, and it is neither first nor last in
        // "episodes". This shows that the "seasons" list does not decide the order.
        const QByteArray map = R"({"seasons": [{"name": "Two", "season_number": 2}], "episodes": {
            "10": [{"id": "1001", "title": "Ten", "season": 10}],
            "2": [{"id": "201", "title": "Two a", "season": 2}, {"id": "202", "title": "Two b", "season": 2}],
            "1": [{"id": "101", "title": "One", "season": 1}]}})";
        QTest::newRow("map as sent") << map << true << QStringList{u"10"_s, u"2"_s, u"1"_s}
                                     << QStringList{u"Ten"_s, u"Two a"_s, u"Two b"_s, u"One"_s};
        // The same text as the row above but parsed first, so 10, 2, 1 becomes 1, 2, 10.
        QTest::newRow("map made in code") << map << false << QStringList{u"1"_s, u"2"_s, u"10"_s}
                                          << QStringList{u"One"_s, u"Two a"_s, u"Two b"_s, u"Ten"_s};
        // Lists have no keys, so the season numbers can only come from the "season" of the
        // episodes inside.
        QTest::newRow("lists as sent") << QByteArray(R"({"episodes": [[{"id": "3", "title": "C", "season": 10}],
                                                         [{"id": "2", "title": "B", "season": 2}],
                                                         [{"id": "1", "title": "A", "season": 1}]]})")
                                       << true << QStringList{u"10"_s, u"2"_s, u"1"_s}
                                       << QStringList{u"C"_s, u"B"_s, u"A"_s};
        // These episodes carry no "season", so the key itself becomes the season number. For a key
        // sent twice the first position and the last value count: "b" stays ahead of "a" but holds
        // B2, and B is gone.
        QTest::newRow("text keys and a key sent twice")
            << QByteArray(R"({"episodes": {"b": [{"id": "1", "title": "B"}], "a": [{"id": "2", "title": "A"}],
                                             "b": [{"id": "3", "title": "B2"}]}})")
            << true << QStringList{u"b"_s, u"a"_s} << QStringList{u"B2"_s, u"A"_s};
        // The byte E9 followed by a quote is not valid UTF-8. It must turn into the replacement
        // character U+FFFD without failing the load, and the order sent, 3 before 1, must survive
        // as well.
        QTest::newRow("a Latin-1 title") << QByteArray(
            "{\"episodes\": {\"3\": [{\"id\": \"1\", \"title\": \"Caf\xE9\"}], "
            "\"1\": [{\"id\": \"2\", \"title\": \"Z\"}]}}")
                                         << true << QStringList{u"3"_s, u"1"_s}
                                         << QStringList{u"Caf"_s + QChar(0xFFFD), u"Z"_s};
    }
    void seasonsKeepTheOrderSent()
    {
        QFETCH(QByteArray, details);
        QFETCH(bool, asBytes);
        QFETCH(QStringList, seasons);
        QFETCH(QStringList, titles);
        // The argument type picks the overload. The QByteArray one still sees the order of the
        // keys; by the time json() returns a QJsonObject, that order is gone.
        if (asBytes)
            m_bloc->loadEpisods(m_series, details);
        else
            m_bloc->loadEpisods(m_series, json(details.constData()));
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::LOADED);
        QStringList numbers;
        for (const auto &season : m_bloc->state().seasons)
            numbers << season->seasonNumber;
        // Numbers and titles are compared apart, so a season moved without its episodes would show
        // up too.
        QCOMPARE(numbers, seasons);
        QStringList episodes;
        for (const auto &e : m_bloc->state().episods)
            episodes << e->title;
        QCOMPARE(episodes, titles);
    }

    // The provider's season number is turned into text, the episode's is not. Season number 1
    // becomes "1", which equals the "1" of the second episode but not the numeric 1 of the first,
    // so the first falls back to the series icon.
    void episodeCoverComparesSeasonTextWithoutConversion()
    {
        load(json(R"({"seasons": [{"name": "A", "cover": "http:\/\/img/a.jpg", "season_number": 1}],
                      "episodes": {"1": [{"id": "1", "title": "t", "season": 1},
                                         {"id": "2", "title": "t", "season": "1"}]}})"));
        QCOMPARE(m_bloc->state().episods[0]->icon, u"http://img/show.jpg"_s);
        QCOMPARE(m_bloc->state().episods[1]->icon, u"http://img/a.jpg"_s);
    }

    // The fields are read in the order overview, duration, image, and a wrong type ends the
    // reading but keeps what was read before. In the first episode the image 5 is bad, so "ok" and
    // "60" stay. In the second the overview 7 is bad, so the valid "60" and "x" are never reached.
    // The third has an empty map: nothing is of a wrong type, and the missing duration reads as
    // "0", not as empty text.
    void infoReadStopsAtTheFirstBadField()
    {
        load(json(R"({"episodes": {"1": [
            {"id": "1", "title": "t", "info": {"overview": "ok", "duration_secs": "60", "movie_image": 5}},
            {"id": "2", "title": "t", "info": {"overview": 7, "duration_secs": "60", "movie_image": "x"}},
            {"id": "3", "title": "t", "info": {}}]}})"));
        const auto &e = m_bloc->state().episods;
        QCOMPARE(QStringList({e[0]->overview, e[0]->duration, e[0]->icon}), QStringList({u"ok"_s, u"60"_s, u""_s}));
        QCOMPARE(QStringList({e[1]->overview, e[1]->duration, e[1]->icon}), QStringList({u""_s, u""_s, u""_s}));
        QCOMPARE(QStringList({e[2]->overview, e[2]->duration, e[2]->icon}), QStringList({u""_s, u"0"_s, u""_s}));
    }

    // The lists are saved before the load, which is when the records get their marks. A leading or
    // trailing comma does no harm. Entries name series and episode, so "13-102" must not mark
    // episode 102 of series 12.
    void marksComeFromTheDataBox()
    {
        m_store->storage.saveStringData(StorageKeys::FAVORITE_EPISODS, u",12-102"_s);
        m_store->storage.saveStringData(StorageKeys::WATCHED_EPISODS, u"12-101,13-102,"_s);
        // Episode 101 has two resume points and the first one counts, 0.75 and not 0.10. New
        // entries are put at the front of this list, so the first is also the latest. The key has
        // a colon between series and episode, unlike the dash in the two lists above.
        m_store->storage.saveStringData(StorageKeys::CONTINUE_WATCH_EPISODS, u"12:201-0.40,12:101-0.75,12:101-0.10,"_s);
        load(json(DETAILS_MAP));
        const auto &e = m_bloc->state().episods;
        QCOMPARE(QList<bool>({e[0]->liked, e[1]->liked, e[2]->liked}), QList<bool>({false, true, false}));
        QCOMPARE(QList<bool>({e[0]->watched, e[1]->watched, e[2]->watched}), QList<bool>({true, false, false}));
        QCOMPARE(QList<double>({e[0]->progress, e[1]->progress, e[2]->progress}), QList<double>({0.75, 0.0, 0.40}));
    }

    // Each row breaks the shape of the answer, and one bad part is enough to fail all of it.
    void badDetailsFail_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("no episodes") << QByteArray(R"({"seasons": []})");
        QTest::newRow("episodes a text") << QByteArray(R"({"episodes": "none"})");
        // The outer list must hold lists; an episode placed directly in it is refused.
        QTest::newRow("list of maps") << QByteArray(R"({"episodes": [{"id": "1"}]})");
        QTest::newRow("empty inner list") << QByteArray(R"({"episodes": [[]]})");
        QTest::newRow("seasons a map") << QByteArray(R"({"seasons": {}, "episodes": {}})");
        // A wrong type in a field of the episode itself fails the load, while a wrong type within
        // "info" only leaves values empty.
        QTest::newRow("episode of a wrong type")
            << QByteArray(R"({"episodes": {"1": [{"id": "1", "container_extension": 4}]}})");
    }
    void badDetailsFail()
    {
        QFETCH(QByteArray, details);
        // A good load comes first so that there are seasons and episodes to lose. Without it the
        // checks for empty lists would pass even if a failure left old data in place.
        load(json(DETAILS_MAP));
        QList<Status> seen;
        // Connected after the good load, so its two changes are not recorded.
        connect(m_bloc.get(), &BlocObject::stateChanged, this, [&] { seen << m_bloc->status(); });
        load(json(details.constData()));
        QCOMPARE(seen, (QList<Status>{Status::LOADING, Status::FAILED}));
        QVERIFY(m_bloc->state().episods.isEmpty());
        QVERIFY(m_bloc->state().seasons.isEmpty());
        // The same answer as bytes, and bytes that are no JSON object.
        for (const QByteArray &bytes : {details, QByteArray("<b>Warning</b>"), QByteArray("[1]")}) {
            // The connection is still active in this loop, so the list is cleared after the good
            // load and before the bad one. "[1]" is valid JSON, which shows that the root must be
            // an object and that parsing alone is not enough.
            load(json(DETAILS_MAP));
            seen.clear();
            m_bloc->loadEpisods(m_series, bytes);
            QVERIFY(settle(*m_bloc));
            QCOMPARE(seen, (QList<Status>{Status::LOADING, Status::FAILED}));
        }
    }

    // With the flag on, the lists of the series record are used and the details are ignored: the
    // empty object passed here would fail as a provider answer, since it has no "episodes".
    void m3uSeriesBringsItsOwnLists()
    {
        AppGlobals::instance().isM3uPlaylist = true;
        auto season = std::make_shared<SeasonModel>();
        season->seasonNumber = u"1"_s;
        auto episode = std::make_shared<EpisodModel>();
        episode->id = u"7"_s;
        m_series->seasons = {season};
        m_series->episodes = {episode};
        load(QJsonObject());
        // Reset ahead of the checks, because a failed QCOMPARE returns at once and would skip a
        // reset placed after them.
        AppGlobals::instance().isM3uPlaylist = false;
        QCOMPARE(m_bloc->status(), Status::LOADED);
        // The elements are shared pointers and compare by address, so the state must hold the very
        // same records, not equal copies.
        QCOMPARE(m_bloc->state().seasons, m_series->seasons);
        QCOMPARE(m_bloc->state().episods, m_series->episodes);
    }

    // The first argument of selectEpisod chooses what the index means: true for a season, false
    // for an episode. DETAILS_MAP gives four seasons, so season indexes run from 0 to 3.
    void selectionSearchAndClear()
    {
        load(json(DETAILS_MAP));
        QList<Status> seen;
        connect(m_bloc.get(), &BlocObject::stateChanged, this, [&] { seen << m_bloc->status(); });
        // A load leaves season 0 selected, and choosing it again must not emit anything.
        m_bloc->selectEpisod(true, 0); // already selected
        QVERIFY(settle(*m_bloc));
        QVERIFY(seen.isEmpty());
        m_bloc->selectEpisod(false, 1);
        QVERIFY(settle(*m_bloc));
        m_bloc->selectEpisod(true, 2);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(seen, (QList<Status>{Status::SELECT_EPISOD, Status::SELECTED_EPISOD, Status::SELECT_SEASON,
                                      Status::SELECTED_SEASON}));
        QCOMPARE(m_bloc->selectedSeasonIndex(), 2);
        // Choosing another season drops the episode choice: index 1 from the step before becomes
        // -1, no episode.
        QCOMPARE(m_bloc->selectedEpisodIndex(), -1);
        QCOMPARE(m_bloc->episodsOfSeason(0).size(), 2);

        // Two selections made while each waits: the later one stays.
        m_bloc->selectEpisod(true, 1);
        // No settle between the two calls, so the second is made while the first is still pending.
        m_bloc->selectEpisod(true, 3);
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->selectedSeasonIndex(), 3);

        seen.clear();
        m_bloc->searchTitle(u"pil"_s);
        QVERIFY(settle(*m_bloc));
        // A search closes with a single change, unlike the selections, which emit one at the start
        // and one at the end.
        QCOMPARE(seen, QList<Status>{Status::SEARCH});
        QCOMPARE(m_bloc->searchTitle(), u"pil"_s);

        m_bloc->clear();
        QVERIFY(settle(*m_bloc));
        QCOMPARE(m_bloc->status(), Status::INIT);
        QCOMPARE(m_bloc->searchTitle(), QString());
        // After clear the season index is back at 0, the same as after a load, and not at -1.
        QCOMPARE(m_bloc->selectedSeasonIndex(), 0);
        QCOMPARE(m_bloc->state().episods.size(), 0);
    }

    // The first watched episode of a series also puts the series in its own watched list. Whether
    // it is the first is decided by the stored episode list, not by the series list, as the second
    // half shows.
    void firstWatchedEpisodeMarksTheSeries()
    {
        load(json(DETAILS_MAP));
        QList<Status> seen;
        connect(m_bloc.get(), &BlocObject::stateChanged, this, [&] { seen << m_bloc->status(); });
        m_bloc->watched(u"12-101"_s);
        QVERIFY(settle(*m_bloc));
        // The episode bloc passes the series mark on to the catalogue holder, so that one is
        // waited for second, once the request must have reached it.
        QVERIFY(settle(*m_contents));
        QCOMPARE(seen, (QList<Status>{Status::WATCH, Status::WATCHED}));
        QVERIFY(m_bloc->state().episods[0]->watched);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_SERIES), u"12,"_s);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_EPISODS), u"12-101,"_s);
        QVERIFY(m_series->watched); // through the catalogue holder

        // Clearing the series list: the watched episode still counts, so a
        // second episode does not bring the series back.
        m_store->storage.saveStringData(StorageKeys::WATCHED_SERIES, QString());
        m_bloc->watched(u"12-102"_s);
        QVERIFY(settle(*m_bloc));
        QVERIFY(settle(*m_contents));
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_SERIES), QString());
        // New entries go to the front of the watched list, so 12-102 stands before 12-101.
        QCOMPARE(m_store->storage.getStringData(StorageKeys::WATCHED_EPISODS), u"12-102,12-101,"_s);
    }

    // A series becomes a favourite with its first favourite episode. Favourites are added at the
    // end with a leading comma, so ",12-102" becomes ",12-102,12-101", while the watched lists
    // grow at the front with a trailing comma. The plain literals reach the QString columns
    // because QTest turns them into QString.
    void likeRulesForTheSeries_data()
    {
        QTest::addColumn<QString>("favoriteSeries");
        QTest::addColumn<QString>("favoriteEpisods");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<QString>("seriesAfter");
        QTest::addColumn<QString>("episodsAfter");
        QTest::newRow("first favourite episode") << ""
                                                 << "" << true << ",12"
                                                 << ",12-101";
        // The series must not be entered twice: ",12" stays ",12".
        QTest::newRow("series already favourite") << ",12"
                                                  << "" << true << ",12"
                                                  << ",12-101";
        // Episode 102 is a favourite already, so liking 101 is not the first like and the series
        // list stays empty.
        QTest::newRow("another episode already favourite") << ""
                                                           << ",12-102" << true << ""
                                                           << ",12-102,12-101";
        QTest::newRow("other series' episode does not count") << ""
                                                              << ",13-101" << true << ",12"
                                                              << ",13-101,12-101";
        // Removing the only favourite episode takes its comma along and leaves an empty list.
        QTest::newRow("unlike never touches the series") << ""
                                                         << ",12-101" << false << ""
                                                         << "";
    }
    void likeRulesForTheSeries()
    {
        QFETCH(QString, favoriteSeries);
        QFETCH(QString, favoriteEpisods);
        QFETCH(bool, liked);
        QFETCH(QString, seriesAfter);
        QFETCH(QString, episodsAfter);
        // Both lists are in place before the load, so in the unlike row the episode starts out
        // liked and the call has something to undo.
        m_store->storage.saveStringData(StorageKeys::FAVORITE_SERIES, favoriteSeries);
        m_store->storage.saveStringData(StorageKeys::FAVORITE_EPISODS, favoriteEpisods);
        load(json(DETAILS_MAP));
        m_bloc->liked(u"12-101"_s, liked);
        QVERIFY(settle(*m_bloc));
        QVERIFY(settle(*m_contents));
        // LIKED closes the call for a like and an unlike alike; the record tells which one it was.
        QCOMPARE(m_bloc->status(), Status::LIKED);
        QCOMPARE(m_bloc->state().episods[0]->liked, liked);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::FAVORITE_SERIES), seriesAfter);
        QCOMPARE(m_store->storage.getStringData(StorageKeys::FAVORITE_EPISODS), episodsAfter);
    }

    // The two calls are made back to back, yet their changes come in whole pairs, the first
    // closing before the second starts.
    void resumePointOfAnEpisode()
    {
        load(json(DETAILS_MAP));
        QList<Status> seen;
        connect(m_bloc.get(), &BlocObject::stateChanged, this, [&] { seen << m_bloc->status(); });
        m_bloc->addToContinueEpisods(u"12:201"_s, 0.3);
        m_bloc->addToContinueEpisods(u"12:999"_s, 0.5); // not loaded: no record, still closes
        QVERIFY(settle(*m_bloc));
        QCOMPARE(seen, (QList<Status>{Status::WATCH, Status::WATCHED, Status::WATCH, Status::WATCHED}));
        QCOMPARE(m_bloc->state().episods[2]->progress, 0.3);
        // The resume point is stored even for the episode that isn't loaded. Values are written
        // with two decimals, 0.3 as "0.30", and the later call stands first.
        QCOMPARE(m_store->storage.getStringData(StorageKeys::CONTINUE_WATCH_EPISODS), u"12:999-0.50,12:201-0.30,"_s);
    }
};

QTEST_GUILESS_MAIN(TestEpisodsBloc)
#include "tst_episods_bloc.moc"
