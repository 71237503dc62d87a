// The catalogue client, its cache, the guide and the movie-database client
// against the development server over HTTP on 127.0.0.1.
#include <QCoroTask>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "dev_server.h"
#include "repository_fixture.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Sends one GET outside the client under test, so its bytes can serve as the reference for what
// the provider really sent. A local event loop turns until the reply finishes. The status is not
// looked at, so an error reply gives its body, or an empty array when nothing arrived.
QByteArray httpGet(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

// The update date as the client writes it for this hour.
QString nowHour()
{
    // The client keeps its update date only to the hour, in local time, so comparing against this
    // text needs no tolerance for seconds: a load at 14:05 and a check at 14:06 both give "… 14".
    return QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH"_s);
}

} // namespace

// Each test function and each data row gets a fresh store, a fresh client and a server with its
// switches reset, while the server process itself lasts for the whole run. Tests drive the client
// through await(), which turns the event loop until the task ends, and then compare three sides:
// the records returned, the bytes left in the box, and the raw answer read by httpGet(). Contexts
// are taken from ctx() at the moment of the call, so they follow whichever data box is current
// then.
class TestContentRepository : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run, so a switch set by one test stays on until init() resets it.
    DevServer *m_server = nullptr;
    TempStore *m_store = nullptr;
    // Points into m_store and is not owned here; it is valid only between init() and cleanup().
    StorageRepository *m_storage = nullptr;
    // Built on a reference to the store, so it has to be deleted before m_store.
    ContentRepository *m_content = nullptr;

    // The context of the store's current box and the run-time provider values.
    PlaylistContextPtr ctx() const { return PlaylistContext::fromRunTimeValues(m_storage->currentData()); }

    // Names the list caches that hold bytes in the current box. The result follows the order of
    // LOCAL_CONTENTS_KEYS and not the order of writing, so expected lists have to be spelled in
    // that order.
    QStringList cachedKeys() const
    {
        QStringList keys;
        for (const QString &key : StorageKeys::LOCAL_CONTENTS_KEYS) {
            if (!m_storage->getBytesData(key).isEmpty())
                keys << key;
        }
        return keys;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The size of 400 fixes the list lengths that later tests compute: 140 films, 180 channels
        // and 80 series. The clock offset of 7200 seconds is the same number that init() puts into
        // the globals; change both together.
        m_server = new DevServer({u"--size"_s, u"400"_s, u"--clock-offset"_s, u"7200"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { delete m_server; }

    void init()
    {
        // Switches outlive the test that set them. Without this reset, the failure rows would
        // leave the server failing for the tests that follow.
        QVERIFY(m_server->resetSwitches());
        m_store = new TempStore;
        QVERIFY(m_store->open());
        m_storage = &m_store->storage;
        // Opens the data box "p1" and makes it current. This has to come before the first ctx(),
        // which takes its box from currentData().
        QVERIFY(await(m_storage->initDataStroage(u"p1"_s)));
        m_content = new ContentRepository(*m_storage);
        m_content->setRequestTimeout(1500ms);
        // The globals belong to the process and not to the test, and movieDatabaseFailures()
        // overwrites the key. Setting all of them here gives every test the same start without a
        // sign-in, whose results (API address and clock offset) are written in by hand.
        AppGlobals &g = AppGlobals::instance();
        g.providerApiUrl = m_server->playerApiUrl();
        g.serverTimeOffset = 7200;
        g.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
        g.movieDbApiUrl = m_server->tmdbApiBase();
    }

    void requestsWriteIntoTheirOwnBox()
    {
        // Another playlist becomes current while a load for the first runs:
        // what the load caches goes into the first playlist's box only.
        const PlaylistContextPtr first = ctx();
        // The task has started but is not awaited yet, so its request is still open when the next
        // line switches the current box from p1 to p2.
        auto loading = m_content->getChannels(first);
        QVERIFY(await(m_storage->initDataStroage(u"p2"_s)));
        QVERIFY(!await(std::move(loading)).isEmpty());
        // Two different reads: the context still reads p1, where the bytes have to be, while the
        // repository reads the current box p2, which has to stay empty.
        QVERIFY(!first->data.bytes(StorageKeys::SAVED_CHANNELS).isEmpty());
        QVERIFY(m_storage->getBytesData(StorageKeys::SAVED_CHANNELS).isEmpty());
        QCOMPARE(m_storage->currentData().name(), u"zeb-p2"_s);
    }

    void cleanup()
    {
        // The client goes first because it refers to the storage inside m_store.
        delete m_content;
        delete m_store;
        // Let the store's helpers go before the next test opens its boxes.
        QTest::qWait(20);
    }

    void categoriesHeadedBySpecials_data()
    {
        QTest::addColumn<ContentsType>("type");
        QTest::addColumn<QString>("firstId");
        QTest::addColumn<QString>("firstTitle");
        // Only films are headed by the list of unfinished ones; series and live channels start
        // with the recently viewed. The two entries after the first are the same for all three
        // types and are checked in the test itself.
        QTest::newRow("films") << ContentsType::movie << u"continue-watching"_s << u"Resume to Watch"_s;
        QTest::newRow("series") << ContentsType::series << u"recent"_s << u"Recently Viewed"_s;
        QTest::newRow("live") << ContentsType::channel << u"recent"_s << u"Recently Viewed"_s;
    }

    void categoriesHeadedBySpecials()
    {
        QFETCH(ContentsType, type);
        const QList<CategoryPtr> list = await(m_content->getCategories(ctx(), type));
        // Three entries are the special ones, so more than three proves that at least one category
        // came from the provider. It also guards the index reads below.
        QVERIFY(list.size() > 3);
        QFETCH(QString, firstId);
        QFETCH(QString, firstTitle);
        QCOMPARE(list.at(0)->id, firstId);
        QCOMPARE(list.at(0)->title, firstTitle);
        QCOMPARE(list.at(1)->id, u"all"_s);
        QCOMPARE(list.at(1)->title, u"ALL"_s);
        QCOMPARE(list.at(2)->id, u"favorites"_s);
        QCOMPARE(list.at(2)->title, u"Favorites"_s);
    }

    void listsBecomeRecordsAndAreCached()
    {
        const QList<ContentPtr> films = await(m_content->getContents(ctx(), ContentsType::movie));
        const QList<ContentPtr> series = await(m_content->getContents(ctx(), ContentsType::series));
        const QList<ChannelPtr> channels = await(m_content->getChannels(ctx()));
        // Integer shares of 400: films 140, channels 180, and series take the remainder, 400 - 140
        // - 180 = 80. Writing series as the remainder keeps the sum right for sizes that do not
        // divide evenly.
        QCOMPARE(films.size(), 400 * 35 / 100);
        QCOMPARE(channels.size(), 400 * 45 / 100);
        QCOMPARE(series.size(), 400 - 400 * 35 / 100 - 400 * 45 / 100);
        // The cache holds the provider's bytes exactly as they came.
        QCOMPARE(m_storage->getBytesData(StorageKeys::SAVED_MOVIES),
                 httpGet(m_server->playerApiUrl() + u"&action=get_vod_streams"_s));
        // Loading contents stores the three content lists and nothing else; no category key
        // appears, since no categories were asked for.
        QCOMPARE(cachedKeys(),
                 (QStringList{StorageKeys::SAVED_MOVIES, StorageKeys::SAVED_SERIES, StorageKeys::SAVED_CHANNELS}));
    }

    void marksFromTheDataBox()
    {
        const QList<ContentPtr> first = await(m_content->getContents(ctx(), ContentsType::movie));
        QVERIFY(first.size() > 2);
        const QString a = first.at(0)->id, b = first.at(1)->id;
        // The marks are written after the first load, so they can only show on the second one if
        // the client joins them to the records at each load rather than storing them with the
        // list.
        m_storage->saveStringData(StorageKeys::FAVORITE_MOVIES, a);
        m_storage->saveStringData(StorageKeys::WATCHED_MOVIES, b);
        // One text holds all progress marks: id, a dash and the fraction seen, joined by commas.
        // With ids 300000 and 300001 it would read "300000-0.45,300001-0.2".
        m_storage->saveStringData(StorageKeys::CONTINUE_WATCH_MOVIES, a + u"-0.45,"_s + b + u"-0.2"_s);
        const QList<ContentPtr> films = await(m_content->getContents(ctx(), ContentsType::movie));
        QVERIFY(films.at(0)->liked && !films.at(0)->watched);
        QCOMPARE(films.at(0)->progress, 0.45);
        QVERIFY(!films.at(1)->liked && films.at(1)->watched);
        QCOMPARE(films.at(1)->progress, 0.2);
        // The third film has no entry in the text, and a missing entry counts as not started.
        QCOMPARE(films.at(2)->progress, 0.0);
    }

    // The period counts in days. Ages of 25 hours sit just past one day and well inside two, so
    // the same date is stale for period 1 and fresh for period 2. In each row the date is reset
    // exactly when the cached copy is not used.
    void cacheDecision_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("hoursOld"); // -1: no date stored
        QTest::addColumn<bool>("cached");  // the list has a cached copy
        QTest::addColumn<bool>("useCache");
        QTest::addColumn<bool>("dateReset");
        // Neither a period nor any age: the stored hour is the present one, so the copy counts as
        // fresh even when no period was ever chosen.
        QTest::newRow("fresh copy is used") << QString() << 0 << true << true << false;
        QTest::newRow("no date yet") << QString() << -1 << true << false << true;
        QTest::newRow("25 hours old, period 1") << u"1"_s << 25 << true << false << true;
        QTest::newRow("25 hours old, period 2") << u"2"_s << 25 << true << true << false;
        QTest::newRow("period 0 always fetches") << u"0"_s << 0 << true << false << true;
        // The date alone would allow the cache here; the missing copy is what forces the fetch.
        QTest::newRow("empty cache is fetched") << u"1"_s << 0 << false << false << true;
    }

    void cacheDecision()
    {
        QFETCH(QString, period);
        QFETCH(int, hoursOld);
        QFETCH(bool, cached);
        QFETCH(bool, useCache);
        QFETCH(bool, dateReset);
        // Cutting the text to the hour can only make the date older, by less than an hour. A row
        // of 25 hours is thus read as 25 to 26 hours old, which stays on the intended side of both
        // 24 and 48.
        const QString stored =
            hoursOld < 0 ? QString()
                         : QDateTime::currentDateTime().addSecs(-3600LL * hoursOld).toString(u"yyyy-MM-dd HH"_s);
        m_storage->saveCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, period);
        m_storage->saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, stored);
        // What the record says does not matter here; the decision looks at whether there are bytes
        // at all.
        m_storage->saveBytesData(StorageKeys::SAVED_MOVIES, cached ? QByteArray("[{\"stream_id\":1}]") : QByteArray());
        const SavedData saved = m_content->getSavedData(*ctx(), ContentsType::movie, false);
        // Empty data with failed unset means "fetch it", which is a normal answer. The failed flag
        // is kept for settings that cannot be read, as in cacheDecisionFailures().
        QVERIFY(!saved.failed);
        QCOMPARE(saved.key, StorageKeys::SAVED_MOVIES);
        QCOMPARE(!saved.data.isEmpty(), useCache);
        // No list was loaded in this test, so the date is written by the decision itself and not
        // by a finished download.
        QCOMPARE(m_storage->getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE), dateReset ? nowHour() : stored);
    }

    void cacheDecisionFailures()
    {
        // This type has no list cache, which the client reports with an empty key.
        QVERIFY(m_content->getSavedData(*ctx(), ContentsType::episod, true).key.isEmpty());
        // A period that is no number makes the decision fail instead of falling back to a default.
        // Categories then come back wholly empty, without even the special ones.
        m_storage->saveCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, u"weekly"_s);
        QVERIFY(m_content->getSavedData(*ctx(), ContentsType::movie, true).failed);
        QVERIFY(await(m_content->getCategories(ctx(), ContentsType::movie)).isEmpty());
    }

    void oldDateRefetchesTheFirstListOnly()
    {
        // One load fills every cache; a day later the first list read is
        // fetched again and resets the date, the others come from the cache.
        for (ContentsType t : {ContentsType::movie, ContentsType::series, ContentsType::channel})
            QVERIFY(!await(m_content->getCategories(ctx(), t)).isEmpty());
        // 25 hours is past one day, and no period is stored in this test, so the row also fixes
        // how an unset period treats an old date.
        const QString old = QDateTime::currentDateTime().addSecs(-25 * 3600).toString(u"yyyy-MM-dd HH"_s);
        m_storage->saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, old);
        // The planted copies are told apart from the provider's lists by their titles: "Old" must
        // vanish because films are read first, "Kept" must survive because the film read has
        // already renewed the shared date. Reading series first would swap the two roles.
        m_storage->saveBytesData(StorageKeys::SAVED_MOVIE_CATEGORIES,
                                 "[{\"category_id\":\"x\",\"category_name\":\"Old\"}]");
        m_storage->saveBytesData(StorageKeys::SAVED_SERIES_CATEGORIES,
                                 "[{\"category_id\":\"y\",\"category_name\":\"Kept\"}]");
        const QList<CategoryPtr> films = await(m_content->getCategories(ctx(), ContentsType::movie));
        const QList<CategoryPtr> series = await(m_content->getCategories(ctx(), ContentsType::series));
        // The planted copy would give exactly four entries, three special and one own. More than
        // four shows that the provider's list came instead.
        QVERIFY(films.size() > 4);
        QVERIFY(films.at(3)->title != u"Old"_s);
        // Three special categories and the one planted record: this list was not fetched again.
        QCOMPARE(series.size(), 4);
        QCOMPARE(series.at(3)->title, u"Kept"_s);
        QCOMPARE(m_storage->getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE), nowHour());
    }

    void failures_data()
    {
        QTest::addColumn<QJsonObject>("switches");
        QTest::newRow("time-out") << QJsonObject{{u"timeout"_s, true}};
        QTest::newRow("HTTP 500") << QJsonObject{{u"http500"_s, true}};
        QTest::newRow("malformed JSON") << QJsonObject{{u"malformed"_s, true}};
    }

    void failures()
    {
        // Every list gives its empty result, without special categories, and
        // nothing is cached.
        QFETCH(QJsonObject, switches);
        QVERIFY(m_server->setSwitches(switches));
        // In the time-out row each of the eight calls below has to wait its limit out. At 300 ms
        // that is about 2.4 seconds, at the usual 1500 ms it would be 12.
        m_content->setRequestTimeout(300ms); // the server answers at once when it answers at all
        for (ContentsType t : {ContentsType::movie, ContentsType::series, ContentsType::channel})
            QVERIFY(await(m_content->getCategories(ctx(), t)).isEmpty());
        QVERIFY(await(m_content->getContents(ctx(), ContentsType::movie)).isEmpty());
        QVERIFY(await(m_content->getContents(ctx(), ContentsType::series)).isEmpty());
        QVERIFY(await(m_content->getChannels(ctx())).isEmpty());
        QVERIFY(await(m_content->getDetails(ctx(), ContentsType::movie, u"300000"_s)).isEmpty());
        // A guide that could not be loaded has found unset; a guide that was loaded but holds
        // nothing to show keeps it set, as guideOnlyReplay() checks.
        QVERIFY(!await(m_content->getPrograms(ctx(), u"1"_s)).found);
        // A failed answer must leave no bytes behind, or the next load would take them for a fresh
        // copy.
        QCOMPARE(cachedKeys(), QStringList());
    }

    void emptyListsGiveOnlySpecialCategories()
    {
        QVERIFY(m_server->setSwitches({{u"empty"_s, true}}));
        const QList<CategoryPtr> list = await(m_content->getCategories(ctx(), ContentsType::movie));
        // A valid but empty answer still gets the three special categories, unlike a failed one,
        // which gives no entries at all.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->title, u"Resume to Watch"_s);
        QCOMPARE(list.at(1)->title, u"ALL"_s);
        QCOMPARE(list.at(2)->title, u"Favorites"_s);
        QVERIFY(await(m_content->getChannels(ctx())).isEmpty());
        // cachedKeys() would report even the two bytes of "[]", so this shows that an empty list
        // is not stored.
        QCOMPARE(cachedKeys(), QStringList());
    }

    void textBodiesAreDecodedForEveryList()
    {
        // A provider that labels its JSON as text loses no live channel.
        QVERIFY(m_server->setSwitches({{u"text_plain"_s, true}}));
        QVERIFY(await(m_content->getCategories(ctx(), ContentsType::channel)).size() > 3);
        QCOMPARE(await(m_content->getChannels(ctx())).size(), 400 * 45 / 100);
        QCOMPARE(await(m_content->getContents(ctx(), ContentsType::movie)).size(), 400 * 35 / 100);
    }

    void oneFailingListLeavesTheOthers()
    {
        // The second switch narrows the first to the named action, so live streams arrive broken
        // while films are answered normally in the same session.
        QVERIFY(m_server->setSwitches({{u"malformed"_s, true}, {u"only"_s, QJsonArray{u"get_live_streams"_s}}}));
        QVERIFY(await(m_content->getChannels(ctx())).isEmpty());
        QCOMPARE(await(m_content->getContents(ctx(), ContentsType::movie)).size(), 400 * 35 / 100);
        QCOMPARE(cachedKeys(), QStringList{StorageKeys::SAVED_MOVIES});
    }

    void clearLocalContents()
    {
        QVERIFY(!await(m_content->getChannels(ctx())).isEmpty());
        QVERIFY(!cachedKeys().isEmpty());
        await(m_content->clearLocalContentsData(ctx()));
        QCOMPARE(cachedKeys(), QStringList());
        // Clearing leaves the present hour as the date and not an empty one. The next load still
        // fetches, because a list without a cached copy is fetched whatever the date says.
        QCOMPARE(m_storage->getCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE), nowHour());
    }

    void details()
    {
        const QJsonObject film = await(m_content->getDetails(ctx(), ContentsType::movie, u"300000"_s));
        QVERIFY(film.contains(u"info"_s));
        const QJsonObject series = await(m_content->getDetails(ctx(), ContentsType::series, u"600000"_s));
        QVERIFY(series.contains(u"seasons"_s) && series.contains(u"episodes"_s));
        // The same answer as sent, for the episode holder.
        const QByteArray seriesBytes = await(m_content->getSeriesInfo(ctx(), u"600000"_s));
        // Compared after parsing, so the check is about the contents of the answer and not about
        // its spacing or key order.
        QCOMPARE(QJsonDocument::fromJson(seriesBytes).object(), series);
        // An unknown film is answered with a list, which is not a details object.
        QVERIFY(await(m_content->getDetails(ctx(), ContentsType::movie, u"1"_s)).isEmpty());
        // An id cannot add query keys: "300000&vod_id=300001" is one (unknown) id.
        QVERIFY(await(m_content->getDetails(ctx(), ContentsType::movie, u"300001&vod_id=300000"_s)).isEmpty());
    }

    void guideInDeviceTime()
    {
        // The provider's clock runs two hours behind; sign-in measured 7200.
        // The guide moves on every half hour: a load that straddles a turn
        // is taken again.
        const QString rawUrl = m_server->playerApiUrl() + u"&action=get_simple_data_table&stream_id=1"_s;
        GuideResult guide;
        QJsonArray raw;
        qint64 before = 0, after = 0;
        // The raw guide is read before and after the load. If both readings agree, the guide did
        // not move on in between and the load must have seen the same one. Turns are half an hour
        // apart, so a second attempt is enough.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QByteArray first = httpGet(rawUrl);
            before = QDateTime::currentSecsSinceEpoch();
            guide = await(m_content->getPrograms(ctx(), u"1"_s));
            after = QDateTime::currentSecsSinceEpoch();
            const QByteArray second = httpGet(rawUrl);
            raw = QJsonDocument::fromJson(second).object().value(u"epg_listings"_s).toArray();
            if (first == second)
                break;
        }
        QVERIFY(guide.found);
        QVERIFY(!guide.programs.isEmpty());
        QCOMPARE(guide.programs.size(), raw.size());
        for (int i = 0; i < raw.size(); ++i) {
            // Timestamps have to pass through as the provider sent them, although the measured
            // clock offset is 7200: these fields count seconds since the epoch and need no shift.
            QCOMPARE(guide.programs.at(i)->startTimestamp, raw.at(i)[u"start_timestamp"_s].toString());
            QCOMPARE(guide.programs.at(i)->stopTimestamp, raw.at(i)[u"stop_timestamp"_s].toString());
        }
        QVERIFY(guide.currentProgram);
        // The client picked its "now" somewhere between before and after. The programme on air
        // must therefore have started by after and not have ended earlier than before; testing
        // against a single instant could fail at a programme change.
        QVERIFY(guide.currentProgram->startTimestamp.toLongLong() <= after);
        QVERIFY(before <= guide.currentProgram->stopTimestamp.toLongLong());
    }

    void guideOnlyReplay()
    {
        // Channel 1 keeps an archive of its past programmes; channel 2 none.
        const GuideResult archived = await(m_content->getPrograms(ctx(), u"1"_s, true));
        // Without this check the loop below would pass on an empty list and prove nothing.
        QVERIFY(!archived.programs.isEmpty());
        for (const ProgramPtr &p : archived.programs)
            QVERIFY(p->hasArchive);
        const GuideResult none = await(m_content->getPrograms(ctx(), u"2"_s, true));
        // Filtering everything away is not a failure: the guide was found, it just has no
        // programme to replay.
        QVERIFY(none.found);
        QVERIFY(none.programs.isEmpty());
        QVERIFY(none.currentProgram); // still on air, though not replayable
    }

    // An M3U playlist (a local file, or an account whose provider refused
    // the player API) has no player API: its guide and details are not asked
    // of the address the account would name.
    void noPlayerApiRequestsForM3u_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << u"/tmp/vantoro-test/list.m3u"_s;
        QTest::newRow("web address") << u"http://127.0.0.1:1/get.php?username=demo&password=x"_s;
    }
    void noPlayerApiRequestsForM3u()
    {
        QFETCH(QString, address);
        QTcpServer provider;
        QVERIFY(provider.listen(QHostAddress::LocalHost));
        int connections = 0;
        // Counts each connection and closes it at once, so a request made by mistake would be
        // counted and end quickly instead of waiting for the time-out.
        connect(&provider, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = provider.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
        // Works on a copy of the context, so that the provider address can be replaced without
        // touching what fromRunTimeValues() returned. The address passed in is what makes it an
        // M3U context.
        auto context =
            std::make_shared<PlaylistContext>(*PlaylistContext::fromRunTimeValues(m_storage->currentData(), address));
        // Aims the context at the counting listener. Left without a usable address, the calls
        // might stay silent for the wrong reason and the zero below would say nothing.
        context->providerApiUrl =
            u"http://127.0.0.1:%1/player_api.php?username=demo&password=x"_s.arg(provider.serverPort());
        QVERIFY(context->isM3u);
        QVERIFY(!await(m_content->getPrograms(context, u"1"_s)).found);
        QVERIFY(await(m_content->getDetails(context, ContentsType::movie, u"300001"_s)).isEmpty());
        QVERIFY(await(m_content->getSeriesInfo(context, u"600001"_s)).isEmpty());
        QCOMPARE(connections, 0);
    }

    void channelWithoutGuide()
    {
        const GuideResult guide = await(m_content->getPrograms(ctx(), u"6"_s));
        QVERIFY(guide.programs.isEmpty());
        QVERIFY(!guide.currentProgram);
        // A stream id cannot add query keys: "1&stream_id=6" is one (unknown) id.
        const GuideResult injected = await(m_content->getPrograms(ctx(), u"1&stream_id=6"_s));
        QVERIFY(injected.programs.isEmpty());
    }

    void movieDatabase()
    {
        const QList<CastPtr> cast = await(m_content->getCasts(u"550"_s));
        QVERIFY(cast.size() >= 4);
        QVERIFY(!cast.first()->name.isEmpty());
        // The last member has no picture: no address, so nothing is asked for.
        QCOMPARE(cast.last()->icon, QString());
        QVERIFY(cast.first()->icon.contains(u"/t/p/w220_and_h330_face/"_s));
        // The id found in the cast list is fed straight into the next request, so the two calls
        // are tested as the chain in which they are used.
        const QList<CastMoviePtr> films = await(m_content->getMoviesOfCast(cast.first()->id));
        QVERIFY(films.size() >= 3);
        QVERIFY(!films.first()->title.isEmpty());
        // Same order as the movie database sends.
        const QJsonArray raw =
            QJsonDocument::fromJson(httpGet(m_server->tmdbApiBase() + u"3/person/"_s + cast.first()->id
                                            + u"/movie_credits?api_key="_s + QString::fromLatin1(DevServer::TmdbKey)))
                .object()
                .value(u"cast"_s)
                .toArray();
        // Sizes are compared first because a failed check leaves the function, which keeps the
        // loop inside both lists.
        QCOMPARE(films.size(), raw.size());
        // The database sends ids as numbers while the records carry text, so 550 has to become
        // "550" before the comparison.
        for (int i = 0; i < raw.size(); ++i)
            QCOMPARE(films.at(i)->id, QString::number(raw.at(i)[u"id"_s].toInteger()));
    }

    void movieDatabaseFailures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::newRow("empty id") << QString::fromLatin1(DevServer::TmdbKey) << QString();
        QTest::newRow("no key sends null") << QString() << u"550"_s;
        QTest::newRow("id cannot change the path") << QString::fromLatin1(DevServer::TmdbKey) << u"../person/7"_s;
        // Unencoded, this id would carry a valid key of its own into the query.
        QTest::newRow("id cannot add query keys")
            << QString() << u"550/credits?api_key="_s + QString::fromLatin1(DevServer::TmdbKey) + u"#"_s;
    }

    void movieDatabaseFailures()
    {
        QFETCH(QString, key);
        QFETCH(QString, id);
        // Replaces the key that init() has just set. init() runs again before the next row, so the
        // change does not spread.
        AppGlobals::instance().movieDbKey = key;
        QVERIFY(await(m_content->getCasts(id)).isEmpty());
        QVERIFY(await(m_content->getMoviesOfCast(id)).isEmpty());
    }
};

// The tests need an event loop for their network traffic but no window, so a core application is
// enough and the run needs no display.
QTEST_GUILESS_MAIN(TestContentRepository)
#include "tst_content_repository.moc"
