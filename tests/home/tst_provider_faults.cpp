// The running application (under xvfb-run) while the development server's
// provider or portal fails on purpose: what the screens show, what stays in
// the cache, and that the app comes back by itself once the fault ends.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "app_run.h"
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/utils/clock.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Switches that make `scopes` fail with `fault` ("http500", "timeout", "malformed", ...).
QJsonObject failing(const QStringList &scopes, const QString &fault)
{
    return QJsonObject{{u"only"_s, QJsonArray::fromStringList(scopes)}, {fault, true}};
}

const QStringList kCatalogueActions{u"get_vod_categories"_s,  u"get_series_categories"_s,
                                    u"get_live_categories"_s, u"get_vod_streams"_s,
                                    u"get_series"_s,          u"get_live_streams"_s};

} // namespace

class TestProviderFaults : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DevServer> m_server;

    ContentBloc *content(const Run &run) const { return run.app->root()->content(); }
    SelectionCoordinator *selection(const Run &run) const { return run.app->root()->selection(); }

    // Starts `run` with short waits: sign-in time-out 1 s, provider retry
    // after 300 ms. True once the home screen shows.
    bool startQuick(Run &run)
    {
        if (!run.start(*m_server))
            return false;
        run.app->services().playlist().setSignInTimeout(1s);
        run.app->services().content().setRequestTimeout(1s);
        selection(run)->setProviderRetryDelay(300ms);
        return true;
    }
    // A first start that leaves the whole catalogue in the cache.
    bool warmUp(Run &run)
    {
        if (!startQuick(run))
            return false;
        if (!QTest::qWaitFor([&] { return run.homeReady(); }, 20000))
            return false;
        return QTest::qWaitFor([&] { return content(run)->state().channels.size() == 135; }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }
    void cleanupTestCase() { m_server.reset(); }
    void init() { QVERIFY(m_server->resetSwitches()); }

    // A sign-in that fails on its way keeps the playlist a player-API one:
    // the saved catalogue (ids, favourites) as it is, a line that says so,
    // and the catalogue loaded again once the provider answers.
    void signInTroubleShowsTheSavedCatalogue_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("time-out") << u"timeout"_s;
        QTest::newRow("HTTP 500") << u"http500"_s;
        QTest::newRow("malformed") << u"malformed"_s;
    }
    void signInTroubleShowsTheSavedCatalogue()
    {
        QFETCH(QString, fault);
        Run run;
        QVERIFY(warmUp(run));
        const qsizetype movies = content(run)->state().movies.size();
        QTRY_VERIFY(run.home()->expiryText() != u"Unlimited"_s);
        const QString expiry = run.home()->expiryText();
        run.stop();

        QVERIFY(m_server->setSwitches(failing({u"signin"_s}, fault)));
        QVERIFY(startQuick(run));
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(run.item(u"providerNoticeText"_s)
                                      ? run.item(u"providerNoticeText"_s)->property("text").toString()
                                      : QString(),
                                  HomeController::SAVED_CATALOGUE_NOTICE, 20000);
        QVERIFY(run.shown(u"providerNotice"_s));
        QVERIFY(!selection(run)->isM3u());
        QCOMPARE(content(run)->state().channels.size(), 135);
        QCOMPARE(content(run)->state().movies.size(), movies);
        QTRY_COMPARE(run.home()->expiryText(), expiry); // the last one known, not "Unlimited"
        // The live section shows the saved channels.
        QVERIFY(run.openTile(u"tile-live"_s));
        QTRY_VERIFY(run.item(u"channelList"_s) && run.item(u"channelList"_s)->property("count").toInt() > 0);

        // The provider answers again: the line goes, by itself.
        QVERIFY(m_server->resetSwitches());
        QTRY_VERIFY_WITH_TIMEOUT(!run.shown(u"providerNotice"_s), 20000);
        QVERIFY(!selection(run)->isM3u());
        QVERIFY(!selection(run)->current()->offline);
    }

    // A catalogue that fails on a fresh store: each section says so with a
    // retry button; the retry (the button, or by itself) brings the lists.
    void failureOnAFreshStoreOffersRetry_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("retry button") << true;
        QTest::newRow("by itself") << false;
    }
    void failureOnAFreshStoreOffersRetry()
    {
        QFETCH(bool, byButton);
        QVERIFY(m_server->setSwitches(failing(kCatalogueActions, u"http500"_s)));
        Run run;
        QVERIFY(startQuick(run));
        if (byButton)
            selection(run)->setProviderRetryDelay(600s); // only the button asks again
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 20000);
        QVERIFY(run.openTile(u"tile-movies"_s));
        QTRY_VERIFY2_WITH_TIMEOUT(run.shown(u"catalogueFailed"_s),
                                  qPrintable(u"phase %1 failed %2 section %3"_s.arg(content(run)->loadPhase())
                                                 .arg(content(run)->failedKinds().size())
                                                 .arg(run.home()->section())),
                                  20000);
        QVERIFY(run.shown(u"catalogueRetry"_s));
        QVERIFY(run.click(u"header-2"_s)); // live TV
        QTRY_VERIFY(run.item(u"channelsScreen"_s));
        QTRY_VERIFY(run.shown(u"catalogueFailed"_s));

        QVERIFY(m_server->resetSwitches());
        if (byButton)
            QVERIFY(run.click(u"catalogueRetry"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!run.shown(u"catalogueFailed"_s), 20000);
        QTRY_VERIFY(run.item(u"channelList"_s) && run.item(u"channelList"_s)->property("count").toInt() > 0);
        QCOMPARE(content(run)->state().channels.size(), 135);
    }

    // While the channels are still on their way, the live section shows the
    // loading widget (also after the section's own search reset), then the list.
    void loadingWidgetWhileLoading()
    {
        QVERIFY(
            m_server->setSwitches(QJsonObject{{u"only"_s, QJsonArray{u"get_live_streams"_s}}, {u"delay_ms"_s, 4000}}));
        Run run;
        QVERIFY(run.start(*m_server));
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 20000);
        QVERIFY(content(run)->state().channels.isEmpty());
        QVERIFY(run.openTile(u"tile-live"_s));
        QTRY_VERIFY(run.item(u"channelsScreen"_s));
        QTRY_VERIFY(run.shown(u"channelsLoading"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!run.shown(u"channelsLoading"_s), 20000);
        QTRY_VERIFY(run.item(u"channelList"_s)->property("count").toInt() > 0);
    }

    // The header's reload while the provider fails: the offline copy stays
    // in the cache and on the screens.
    void reloadWhileTheProviderFailsKeepsTheCopy()
    {
        Run run;
        QVERIFY(warmUp(run));
        StorageRepository &storage = run.app->services().storage();
        const QString channelsKey = ContentRepository::cacheKey(ContentsType::channel, false);
        const QByteArray saved = storage.currentData().bytes(channelsKey);
        QVERIFY(!saved.isEmpty());
        QVERIFY(m_server->setSwitches(failing(kCatalogueActions, u"http500"_s)));
        QVERIFY(run.click(u"header-7"_s));
        QTRY_COMPARE(run.page(), u"splashScreen"_s);
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(run.shown(u"providerNotice"_s), 20000);
        QCOMPARE(content(run)->state().channels.size(), 135);
        QCOMPARE(storage.currentData().bytes(channelsKey), saved);
        QVERIFY(m_server->resetSwitches());
        QTRY_VERIFY_WITH_TIMEOUT(!run.shown(u"providerNotice"_s), 20000);
    }

    // A daily refresh that fails: the films come from the cache, and the
    // refresh date stays where it was (so the next start tries again).
    void failedDailyRefreshUsesTheCache()
    {
        Run run;
        QVERIFY(warmUp(run));
        const qsizetype movies = content(run)->state().movies.size();
        QVERIFY(movies > 0);
        const QString old = Clock::now().addDays(-2).toString(u"yyyy-MM-dd HH"_s);
        run.app->services().storage().saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, old);
        run.stop();

        QVERIFY(m_server->setSwitches(failing({u"get_vod_categories"_s, u"get_vod_streams"_s}, u"http500"_s)));
        QVERIFY(startQuick(run));
        selection(run)->setProviderRetryDelay(600s);
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(content(run)->loadPhase() == ContentBloc::Ready, 20000);
        QCOMPARE(content(run)->state().movies.size(), movies);
        QVERIFY(content(run)->state().movieCategories.size() > 3);
        QVERIFY(run.openTile(u"tile-movies"_s));
        QTRY_VERIFY(run.item(u"contentsScreen"_s) || run.item(u"contentsGrid"_s));
        QVERIFY(!run.shown(u"catalogueFailed"_s));
        QVERIFY(run.shown(u"providerNotice"_s));
        ContentRepository &repository = run.app->services().content();
        QCOMPARE(repository.outcome(*selection(run)->current(), ContentsType::movie, true), ListOutcome::Stale);
        // The provider answers again: the list that failed is fetched again.
        QVERIFY(m_server->resetSwitches());
        selection(run)->retryProvider();
        QTRY_COMPARE_WITH_TIMEOUT(repository.outcome(*selection(run)->current(), ContentsType::movie, true),
                                  ListOutcome::Fresh, 20000);
        QTRY_VERIFY(!run.shown(u"providerNotice"_s));
    }

    // A portal that does not answer: a warm start uses the stored copy after
    // a few seconds, and the splash says what is going on meanwhile.
    void silentPortalUsesTheStoredCopy()
    {
        Run run;
        QVERIFY(warmUp(run));
        run.stop();
        QVERIFY(m_server->setSwitches(failing({u"portal"_s}, u"timeout"_s)));
        QVERIFY(run.start(*m_server));
        QTRY_COMPARE(run.item(u"splashPortalText"_s) ? run.item(u"splashPortalText"_s)->property("text").toString()
                                                     : QString(),
                     u"Connecting to the portal..."_s);
        // Well before the portal's 60 s time-out.
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(content(run)->state().channels.size(), 135, 20000);
    }

    // A new device and a portal that takes no calls: each try ends after a
    // few seconds (not the portal's 60 s), the splash says so, and the
    // next try follows after a pause.
    void silentPortalOnAFreshStartSaysSoAndTriesAgain()
    {
        QVERIFY(m_server->setSwitches(failing({u"portal"_s}, u"timeout"_s)));
        Run run;
        QVERIFY(run.start(*m_server));
        QSignalSpy tries(selection(run), &SelectionCoordinator::portalSignInStarted);
        QTRY_COMPARE(run.item(u"splashPortalText"_s) ? run.item(u"splashPortalText"_s)->property("text").toString()
                                                     : QString(),
                     u"Connecting to the portal..."_s);
        QTRY_COMPARE_WITH_TIMEOUT(run.item(u"splashPortalText"_s)->property("text").toString(),
                                  u"The portal does not answer; trying again..."_s, 8000);
        QCOMPARE(selection(run)->portalState(), SelectionCoordinator::Waiting);
        QCOMPARE(tries.size(), 0); // the pause comes first
        QTRY_COMPARE_WITH_TIMEOUT(tries.size(), 1, 5000);
        QCOMPARE(run.item(u"splashPortalText"_s)->property("text").toString(), u"Connecting to the portal..."_s);
        // The portal answers again: the next try signs in.
        QVERIFY(m_server->resetSwitches());
        QTRY_VERIFY_WITH_TIMEOUT(run.homeReady(), 30000);
    }

    // A new device with the portal down: the tries are spaced, and the
    // splash says that it is trying again.
    void portalTriesAreSpaced()
    {
        QVERIFY(m_server->setSwitches(failing({u"portal"_s}, u"http500"_s)));
        Run run;
        QVERIFY(run.start(*m_server));
        QList<int> seen;
        connect(selection(run), &SelectionCoordinator::portalStateChanged, this,
                [&] { seen << selection(run)->portalState(); });
        QTRY_COMPARE_WITH_TIMEOUT(selection(run)->portalState(), SelectionCoordinator::Waiting, 10000);
        QTRY_COMPARE(run.item(u"splashPortalText"_s)->property("text").toString(),
                     u"The portal does not answer; trying again..."_s);
        QTRY_VERIFY_WITH_TIMEOUT(run.opened("portalNoConnectView"), 20000);
        // A wait before each of the two tries after the first.
        QCOMPARE(seen.count(int(SelectionCoordinator::Waiting)), 2);
        QCOMPARE(selection(run)->portalRetryCount(), 0);
    }
};

QTEST_MAIN(TestProviderFaults)
#include "tst_provider_faults.moc"
