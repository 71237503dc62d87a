// Playlist selection, provider sign-in and the playlist and account state
// holders, against the development server on 127.0.0.1.
#include <QCoroTask>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "blocs/content/content_load_sink.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "dev_server.h"
#include "repository_fixture.h"
#include "models/record_source.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PStatus = Enums::PlayListProcessStatus;
using UStatus = Enums::UserProcessStatus;

namespace {

// Goes through fromJson(), so the tests get their playlists by way of the model's own field
// reading. The name is derived from the id ("7" gives "List 7") and plays no part in the checks.
PlayListPtr playlist(const QString &id, const QString &url)
{
    return PlayListModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(id)},
                                             {"url"_L1, FieldValue::fromString(url)},
                                             {"name"_L1, FieldValue::fromString(u"List "_s + id)}});
}

} // namespace

// Every test builds a full set of storage, repository, two state holders and the coordinator that
// joins them. A selection signs in at the development server, opens the playlist's box, publishes
// the context to the run-time globals and posts one content load, which a recorder catches in
// place of a real loader. The holders publish their state later, from the event loop, so their
// values are awaited with QTRY_ checks, while the storage and the recorder can be read as soon as
// select() has been awaited.
class TestPlaylistSelection : public QObject
{
    Q_OBJECT

private:
    DevServer *m_server = nullptr;
    TempStore *m_store = nullptr;
    // Points into m_store and is not owned on its own.
    StorageRepository *m_storage = nullptr;
    PlaylistRepository *m_repository = nullptr;
    SelectionCoordinator *m_selection = nullptr;
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    // Stands at the end of the selection chain: calls() gives the address of each requested load,
    // where an empty one means the player API, and contexts() gives the context each load was
    // posted with.
    ContentLoadRecorder *m_loads = nullptr;

    // The password is percent-encoded because it sits inside a query: an unencoded "&" or "#" in
    // it would cut the address short.
    QString accountAddress(const QString &password) const
    {
        return m_server->baseUrl() + u"/get.php?username=demo&password="_s
               + QString::fromLatin1(QUrl::toPercentEncoding(password)) + u"&type=m3u_plus"_s;
    }

    // The coordinator hands the lists on to the holder, which shows them only after the event loop
    // has turned. Waiting for the count keeps a following select() from running too early. A
    // holder that has no list yet counts as empty.
    void publish(const QList<PlayListPtr> &lists)
    {
        m_selection->publishPlaylists(lists);
        QTRY_COMPARE(m_playlists->state().playlists.value_or(QList<PlayListPtr>()).size(), lists.size());
    }

    // Selects a single playlist with `address`; the context it made (null when none).
    PlaylistContextPtr selectAddress(const QString &address, const QString &id = u"s"_s)
    {
        publish({playlist(id, address)});
        await(m_selection->select(id, false));
        return m_selection->current();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = new DevServer({u"--size"_s, u"60"_s, u"--clock-offset"_s, u"7200"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { delete m_server; }

    void init()
    {
        QVERIFY(m_server->resetSwitches());
        m_store = new TempStore;
        QVERIFY(m_store->open());
        m_storage = &m_store->storage;
        m_repository = new PlaylistRepository(*m_storage);
        // overlappingSelectionsLatestWins() waits 1800 ms in order to outlast this limit; raise
        // both together.
        m_repository->setSignInTimeout(1500ms);
        m_playlists = new PlayListBloc;
        m_user = new UserBloc;
        m_loads = new ContentLoadRecorder;
        // The coordinator takes references to all the others, so it is created last and deleted
        // first.
        m_selection = new SelectionCoordinator(*m_storage, *m_repository, *m_playlists, *m_user, *m_loads);
        m_selection->setNavigateDelay(100ms);
        // Globals and user agent belong to the process. Several tests check that a selection did
        // or did not change them, which only means something from a known start.
        AppGlobals::instance() = AppGlobals();
        AppConstants::userAgent() = AppConstants::USER_AGENT_DEFAULT;
    }

    void cleanup()
    {
        // Reverse order of dependence: first the coordinator that refers to everything, then the
        // holders and the recorder, then the repository, and last the store it works on.
        delete m_selection;
        delete m_loads;
        delete m_user;
        delete m_playlists;
        delete m_repository;
        delete m_store;
        QTest::qWait(20);
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain password") << QString::fromLatin1(DevServer::Password);
        QTest::newRow("password that needs encoding") << QString::fromLatin1(DevServer::SpecialPassword);
    }

    void signIn()
    {
        QFETCH(QString, password);
        // Connected before the selection starts, since both steps of the expiry update can be
        // published while it runs.
        QSignalSpy user(m_user, &BlocObject::stateChanged);
        const PlaylistContextPtr context = selectAddress(accountAddress(password));
        QVERIFY(context);
        QVERIFY(!context->isM3u);
        QCOMPARE(context->account.server, m_server->baseUrl());
        QCOMPARE(context->account.password, password);
        // The offset is not configured anywhere in this test. It is measured at sign-in from the
        // server's clock, which was started 7200 seconds off.
        QCOMPARE(context->serverTimeOffset, qint64(7200));
        // The run-time values follow the current context.
        const AppGlobals &g = AppGlobals::instance();
        QCOMPARE(g.serverUrl, m_server->baseUrl());
        QCOMPARE(g.providerUsername, u"demo"_s);
        QCOMPARE(g.providerPassword, password);
        QCOMPARE(g.serverTimeOffset, qint64(7200));
        QTRY_COMPARE(m_user->status(), UStatus::EXPIRE_UPDATED);
        // The expiry stays the provider's number of seconds as decimal text and is not turned into
        // a date.
        QCOMPARE(m_user->expireAt(), u"1798761600"_s);
        QCOMPARE(user.count(), 2); // EXPIRE_UPDATE, then EXPIRE_UPDATED
    }

    void addressForms_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("playerApi");
        const QString host = m_server->baseUrl().mid(u"http://"_s.size());
        QTest::newRow("path form") << m_server->baseUrl() + u"/playlist/demo/"_s
                                          + QString::fromLatin1(
                                              QUrl::toPercentEncoding(QString::fromLatin1(DevServer::SpecialPassword)))
                                          + u"/m3u_plus"_s
                                   << true;
        QTest::newRow("query form without a scheme")
            << host + u"/get.php?username=demo&password="_s + QString::fromLatin1(DevServer::Password) << true;
        QTest::newRow("plain M3U address") << m_server->baseUrl() + u"/list.m3u"_s << false;
        // "port" is no number, so this cannot be parsed as a web address. The selection still goes
        // through and treats it as an M3U address.
        QTest::newRow("unreadable address") << u"http://host:port/get.php?username=x&password=y"_s << false;
    }

    void addressForms()
    {
        QFETCH(QString, address);
        QFETCH(bool, playerApi);
        // A first playlist that signs in, whose provider values must not leak
        // into the next selection.
        const PlaylistContextPtr first = selectAddress(m_server->m3uUrl(), u"first"_s);
        QVERIFY(first && !first->isM3u);
        const PlaylistContextPtr context = selectAddress(address);
        QVERIFY(context);
        QCOMPARE(context->isM3u, !playerApi);
        // The recorder holds two loads by now, so the last one is read. An empty address stands
        // for the player API; an M3U playlist is loaded from the address as it was given.
        QCOMPARE(m_loads->calls().last(), playerApi ? QString() : address);
        // Checked for M3U rows only, because the other rows name the same server as the first
        // selection and may well share its API address. The first selection measured an offset of
        // 7200, so a zero here shows that it was not carried over.
        if (!playerApi) {
            QVERIFY(context->providerApiUrl != first->providerApiUrl);
            QVERIFY(AppGlobals::instance().providerApiUrl != first->providerApiUrl);
            QCOMPARE(context->serverTimeOffset, qint64(0));
        }
        QCOMPARE(context->data.name(), u"zeb-s"_s);
    }

    void expiryForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number reaches the holder as decimal text") << u"number"_s << u"1798761600"_s;
        QTest::newRow("null keeps the previous expiry") << u"null"_s << u"previous"_s;
        QTest::newRow("absent keeps the previous expiry") << u"absent"_s << u"previous"_s;
    }

    void expiryForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);
        // Puts a known expiry in place and waits for it, so that "kept" can be told from "never
        // set" and the pending update cannot land after the selection's own.
        m_user->updateExpired(u"previous"_s);
        QTRY_COMPARE(m_user->expireAt(), u"previous"_s);
        QVERIFY(m_server->setSwitches({{u"exp_date"_s, form}}));
        QVERIFY(selectAddress(m_server->m3uUrl()));
        // A fixed wait, because the null and absent rows expect that nothing happens, and there is
        // no signal to wait for.
        QTest::qWait(150);
        QCOMPARE(m_user->expireAt(), expected);
    }

    // Only an answer that shows no player API makes an M3U playlist; one
    // that fails on its way leaves the provider unreachable for now.
    void signInOutcome_data()
    {
        using O = SignInResult::Outcome;
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        // Status 0 stands for a request that never got an HTTP answer.
        QTest::newRow("no answer") << 0 << true << QByteArray() << int(O::Unreachable);
        // Compare with the next row: both requests failed, and the status alone decides. A 503 may
        // pass, so the provider counts as unreachable; a 404 says that there is no player API at
        // this address.
        QTest::newRow("503") << 503 << true << QByteArray("busy") << int(O::Unreachable);
        QTest::newRow("404") << 404 << true << QByteArray("not found") << int(O::NotPlayerApi);
        QTest::newRow("an M3U file") << 200 << false << QByteArray("#EXTM3U\n#EXTINF:-1,One\nhttp://x/1.ts\n")
                                     << int(O::NotPlayerApi);
        QTest::newRow("a JSON object without user_info") << 200 << false << QByteArray(R"({"status":"ok"})")
                                                         << int(O::NotPlayerApi);
        // The answer has the right shape, but auth is 0. An account the API refuses is handled
        // like an address without one.
        QTest::newRow("a refused account") << 200 << false << QByteArray(R"({"user_info":{"auth":0}})")
                                           << int(O::NotPlayerApi);
        // The request succeeded with 200 and the body does not parse, just like the M3U file
        // above. The difference is the begun user_info object after the warning: it shows a player
        // API whose answer broke off, so the playlist must not be turned into M3U.
        QTest::newRow("a warning before half of the answer")
            << 200 << false << QByteArray("<b>Warning</b>: ...<br />\n{\"user_info\":{\"auth\":1,\"sta")
            << int(O::Unreachable);
    }
    void signInOutcome()
    {
        QFETCH(int, status);
        QFETCH(bool, failed);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        // The classification is a plain function of status, failure flag and body, so these rows
        // need no request to the server.
        QCOMPARE(int(PlaylistRepository::classifySignIn(status, failed, body).outcome), outcome);
    }

    void refusedOrFailingSignIn_data()
    {
        QTest::addColumn<QJsonObject>("switches");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("unreachable"); // else: the answer shows no player API for the account
        // The server runs normally here and answers, which is what separates a refusal from the
        // three rows that cannot reach a usable answer.
        QTest::newRow("wrong password") << QJsonObject() << u"wrong-secret-1"_s << false;
        QTest::newRow("time-out") << QJsonObject{{u"timeout"_s, true}} << QString::fromLatin1(DevServer::Password)
                                  << true;
        QTest::newRow("HTTP 500") << QJsonObject{{u"http500"_s, true}} << QString::fromLatin1(DevServer::Password)
                                  << true;
        QTest::newRow("malformed") << QJsonObject{{u"malformed"_s, true}} << QString::fromLatin1(DevServer::Password)
                                   << true;
    }

    void refusedOrFailingSignIn()
    {
        QFETCH(QJsonObject, switches);
        QFETCH(QString, password);
        QFETCH(bool, unreachable);
        QVERIFY(m_server->setSwitches(switches));
        m_repository->setSignInTimeout(300ms);
        // With debug output on, no line may carry the password.
        static QStringList logged;
        logged.clear();
        // The password could slip into debug lines that are normally off, so they are switched on
        // for this one sign-in.
        QLoggingCategory::setFilterRules(u"vantoro.*.debug=true"_s);
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        const SignInResult answer = await(m_repository->signIn(
            PlaylistRepository::providerApiUrl(*PlaylistRepository::analyseAddress(accountAddress(password)))));
        // The old handler comes back before the first check, so that a failing check is printed
        // and not swallowed into the list.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!answer.accepted());
        QCOMPARE(answer.unreachable(), unreachable);
        // An empty log would let the loop below pass without having tested a single line.
        QVERIFY(!logged.isEmpty());
        for (const QString &line : std::as_const(logged))
            QVERIFY2(!line.contains(password), qPrintable(line));
        // Selected, a refused account is read as M3U; a provider that cannot
        // be reached keeps its playlist a player-API one, from the cache.
        const PlaylistContextPtr context = selectAddress(accountAddress(password));
        QVERIFY(context);
        QCOMPARE(context->isM3u, !unreachable);
        // Refused gives isM3u without offline, unreachable gives offline without isM3u; exactly
        // one of the two is set in each row.
        QCOMPARE(context->offline, unreachable);
        QCOMPARE(AppGlobals::instance().serverTimeOffset, qint64(0));
        QTest::qWait(100);
        // Neither outcome brings an expiry, so the user holder must not have left its first state.
        // The wait gives a mistaken update time to show.
        QCOMPARE(m_user->status(), UStatus::INIT);
    }

    void selectOnStart()
    {
        // The portal's first selection: empty id, navigation on.
        const QString m3u = m_server->baseUrl() + u"/list.m3u"_s;
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m3u)});
        // Both spies are connected before the selection, as the load and the navigation happen
        // while it is awaited.
        QSignalSpy home(m_selection, &SelectionCoordinator::navigateHome);
        QSignalSpy loads(m_loads, &ContentLoadRecorder::loadRequested);
        await(m_selection->select(QString(), true));
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), u"7"_s);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(loads.first().first().toString(), QString()); // through the player API
        QVERIFY(!AppGlobals::instance().isM3uPlaylist);
        // Read without waiting: select() does not finish before the navigation delay is over and
        // the signal is out.
        QCOMPARE(home.count(), 1); // after the load was posted
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_loads->calls().size(), 1); // reporting the choice runs no second selection
        QCOMPARE(m_selection->currentPlaylist()->id, u"7"_s);
    }

    void selectChoosesByIdRecentOrFirst_data()
    {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the given id") << u"7"_s << u"8"_s << u"8"_s;
        QTest::newRow("the recent one") << u"8"_s << QString() << u"8"_s;
        QTest::newRow("the first without a recent one") << QString() << QString() << u"7"_s;
        // An id that is no longer in the list falls back to the first playlist and not to the
        // recent one: recent is "8", "99" is asked for, and "7" is chosen.
        QTest::newRow("a vanished id gives the first") << u"8"_s << u"99"_s << u"7"_s;
    }

    void selectChoosesByIdRecentOrFirst()
    {
        QFETCH(QString, recent);
        QFETCH(QString, id);
        QFETCH(QString, chosen);
        const QString m3u = m_server->baseUrl() + u"/list.m3u"_s;
        // The first playlist signs in and the second is M3U, so the recorded load address alone
        // already tells which one was chosen.
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m3u)});
        m_storage->saveCoreData(StorageKeys::RECENT_PLAYLIST_ID, recent);
        await(m_selection->select(id, false));
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), chosen);
        QCOMPARE(m_loads->calls().size(), 1);
        // A playlist that does not sign in is loaded as an M3U playlist.
        QCOMPARE(m_loads->calls().first(), chosen == u"8"_s ? m3u : QString());
        QCOMPARE(AppGlobals::instance().isM3uPlaylist, chosen == u"8"_s);
        // The posted load has to carry the box of the chosen playlist, "zeb-7" or "zeb-8".
        QCOMPARE(m_loads->contexts().first()->data.name(), u"zeb-"_s + chosen);
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), chosen);
    }

    void selectWithoutPlaylistsDoesNothing()
    {
        // Nothing was published, so even a given id finds no playlist. No recent id may be stored,
        // or a later start would look for a playlist that never existed.
        await(m_selection->select(u"7"_s, true));
        QVERIFY(m_loads->calls().isEmpty());
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), QString());
        QVERIFY(!m_selection->currentPlaylist());
        QVERIFY(!m_selection->current());
    }

    void userAgentOfThePlaylist()
    {
        publish({playlist(u"7"_s, m_server->m3uUrl())});
        // The user agent lives in the playlist's own data box, so that box has to be current
        // before the value is written.
        QVERIFY(await(m_storage->initDataStroage(u"7"_s)));
        m_storage->saveStringData(StorageKeys::USER_AGENT, u"Custom/1.0"_s);
        await(m_selection->select(u"7"_s, false));
        QCOMPARE(m_selection->current()->userAgent, u"Custom/1.0"_s);
        QCOMPARE(AppConstants::userAgent(), u"Custom/1.0"_s);
        // The selection above left the box of "7" current, so this clears the same entry.
        // Selecting again must then drop "Custom/1.0" instead of keeping it from the previous
        // selection.
        m_storage->saveStringData(StorageKeys::USER_AGENT, QString());
        await(m_selection->select(u"7"_s, false));
        QCOMPARE(AppConstants::userAgent(), u"Vantoro"_s);
    }

    void overlappingSelectionsLatestWins()
    {
        // Playlist A's provider accepts the connection and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Keeps the accepted sockets open and unanswered. The list also tells the test when A's
        // request has arrived.
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held << socket;
        });
        const QString hanging = u"http://127.0.0.1:%1/get.php?username=a&password=b"_s.arg(silent.serverPort());
        publish({playlist(u"a"_s, hanging), playlist(u"b"_s, m_server->m3uUrl())});
        QSignalSpy home(m_selection, &SelectionCoordinator::navigateHome);

        // Not awaited: the task runs as far as its sign-in request and stays there while the test
        // goes on.
        auto first = m_selection->select(u"a"_s, true); // the start's selection, with navigation
        // Makes sure that A is truly in the middle of its sign-in. If B were selected earlier, the
        // overlap would not be tested.
        QTRY_VERIFY(!held.isEmpty());                   // A is signing in
        await(m_selection->select(u"b"_s, false));      // the user picks B meanwhile
        // A gives up after 1500 ms, so at 1800 ms its late continuation has run and any wrong
        // write would be visible in the checks below.
        QTest::qWait(1800);                             // past A's sign-in time-out

        QCOMPARE(m_selection->playlistId(), u"b"_s);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"b"_s);
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), u"b"_s);
        // One load, for B, into B's box; A published and posted nothing.
        QCOMPARE(m_loads->contexts().size(), 1);
        QCOMPARE(m_loads->contexts().first()->playlistId, u"b"_s);
        QCOMPARE(m_loads->contexts().first()->data.name(), u"zeb-b"_s);
        QCOMPARE(m_storage->currentData().name(), u"zeb-b"_s);
        QVERIFY(!AppGlobals::instance().isM3uPlaylist);
        QVERIFY(m_selection->isCurrent(m_loads->contexts().first()));
        // A's duty to show the home screen went to B, once.
        QTRY_COMPARE(home.count(), 1);
    }

    void holderSelectOnlyPublishes()
    {
        // The holder holds state: a selection published to it runs nothing.
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m_server->m3uUrl())});
        // Speaks to the holder directly, past the coordinator. Only the published state may
        // change: no load and no recent id.
        m_playlists->selectPlayList(u"8"_s);
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"8"_s);
        QTest::qWait(50);
        QVERIFY(m_loads->calls().isEmpty());
        QVERIFY(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID).isEmpty());
        // A selection reports its choice to the holder.
        await(m_selection->select(u"7"_s, true));
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_loads->calls().size(), 1);
    }

    void updatingKeepsTheSelection()
    {
        // The holder accepts an id before it knows any playlists. The list published afterwards
        // has to keep that choice.
        m_playlists->selectPlayList(u"7"_s);
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        const QList<PlayListPtr> lists{playlist(u"7"_s, u"a"_s), playlist(u"9"_s, u"b"_s)};
        publish(lists);
        QCOMPARE(m_playlists->status(), PStatus::UPDATED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_playlists->state().playlists->size(), 2);
        // select() never ran in this test, so the coordinator must find its current playlist from
        // the id the holder keeps and the list that was published.
        QCOMPARE(m_selection->currentPlaylist(), lists.first());
        // The same list again is the same state: nothing is published.
        QSignalSpy changed(m_playlists, &BlocObject::stateChanged);
        m_playlists->updatePlayLists(lists);
        QTest::qWait(50);
        QCOMPARE(changed.count(), 0);
    }

    void userHolderPublishesBothSteps()
    {
        QSignalSpy changed(m_user, &BlocObject::stateChanged);
        QList<UStatus> seen;
        // Reads the status inside the signal, so the list records what a listener sees at each
        // step. Reading it afterwards would show only the last one.
        connect(m_user, &BlocObject::stateChanged, this, [&] { seen << m_user->status(); });
        m_user->updateExpired(u"1700000000"_s);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(seen, (QList<UStatus>{UStatus::EXPIRE_UPDATE, UStatus::EXPIRE_UPDATED}));
        QCOMPARE(m_user->expireAt(), u"1700000000"_s);
    }
};

// Signals, timers and sockets need an event loop but no window, so the core application is enough.
QTEST_GUILESS_MAIN(TestPlaylistSelection)
#include "tst_playlist_selection.moc"
