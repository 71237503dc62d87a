// Playlist selection, provider sign-in and the playlist and account state
// holders, against the development server on 127.0.0.1.
#include <QCoroTask>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "blocs/content/content_load_sink.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "dev_server.h"
#include "repository_fixture.h"
#include "models/record_source.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PStatus = Enums::PlayListProcessStatus;
using UStatus = Enums::UserProcessStatus;

namespace {

PlayListPtr playlist(const QString &id, const QString &url)
{
    return PlayListModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(id)},
                                             {"url"_L1, FieldValue::fromString(url)},
                                             {"name"_L1, FieldValue::fromString(u"List "_s + id)}});
}

} // namespace

class TestPlaylistSelection : public QObject
{
    Q_OBJECT

private:
    DevServer *m_server = nullptr;
    TempStore *m_store = nullptr;
    StorageRepository *m_storage = nullptr;
    PlaylistRepository *m_repository = nullptr;
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    ContentLoadRecorder *m_loads = nullptr;

    QString accountAddress(const QString &password) const
    {
        return m_server->baseUrl() + u"/get.php?username=demo&password="_s
               + QString::fromLatin1(QUrl::toPercentEncoding(password)) + u"&type=m3u_plus"_s;
    }

    void publish(const QList<PlayListPtr> &lists)
    {
        QSignalSpy changed(m_playlists, &BlocObject::stateChanged);
        m_playlists->updatePlayLists(lists);
        QVERIFY(changed.wait(2000));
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
        m_repository->setSignInTimeout(1500ms);
        m_repository->setNavigateDelay(100ms);
        m_playlists = new PlayListBloc;
        m_user = new UserBloc;
        m_loads = new ContentLoadRecorder;
        m_repository->attach(m_playlists, m_user, m_loads);
        AppGlobals::instance() = AppGlobals();
        AppConstants::userAgent() = AppConstants::USER_AGENT_DEFAULT;
    }

    void cleanup()
    {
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
        QSignalSpy user(m_user, &BlocObject::stateChanged);
        QVERIFY(await(m_repository->checkIsXtreme(accountAddress(password))));
        const AppGlobals &g = AppGlobals::instance();
        QCOMPARE(g.serverUrl, m_server->baseUrl());
        QCOMPARE(g.providerUsername, u"demo"_s);
        QCOMPARE(g.providerPassword, password);
        QCOMPARE(g.serverTimeOffset, qint64(7200));
        QTRY_COMPARE(m_user->status(), UStatus::EXPIRE_UPDATED);
        QCOMPARE(m_user->expireAt(), u"1798761600"_s);
        QCOMPARE(user.count(), 2); // EXPIRE_UPDATE, then EXPIRE_UPDATED
    }

    void pathFormSignIn()
    {
        const QString address =
            m_server->baseUrl() + u"/playlist/demo/"_s
            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(DevServer::SpecialPassword)))
            + u"/m3u_plus"_s;
        QVERIFY(await(m_repository->checkIsXtreme(address)));
        QCOMPARE(AppGlobals::instance().providerPassword, QString::fromLatin1(DevServer::SpecialPassword));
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
        m_user->updateExpired(u"previous"_s);
        QTRY_COMPARE(m_user->expireAt(), u"previous"_s);
        QVERIFY(m_server->setSwitches({{u"exp_date"_s, form}}));
        QVERIFY(await(m_repository->checkIsXtreme(m_server->m3uUrl())));
        QTest::qWait(150);
        QCOMPARE(m_user->expireAt(), expected);
    }

    void refusedOrFailingSignIn_data()
    {
        QTest::addColumn<QJsonObject>("switches");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << QJsonObject() << u"wrong-secret-1"_s;
        QTest::newRow("time-out") << QJsonObject{{u"timeout"_s, true}} << QString::fromLatin1(DevServer::Password);
        QTest::newRow("HTTP 500") << QJsonObject{{u"http500"_s, true}} << QString::fromLatin1(DevServer::Password);
        QTest::newRow("malformed") << QJsonObject{{u"malformed"_s, true}} << QString::fromLatin1(DevServer::Password);
    }

    void refusedOrFailingSignIn()
    {
        QFETCH(QJsonObject, switches);
        QFETCH(QString, password);
        QVERIFY(m_server->setSwitches(switches));
        m_repository->setSignInTimeout(300ms);
        // With debug output on, no line may carry the password.
        static QStringList logged;
        logged.clear();
        QLoggingCategory::setFilterRules(u"vantoro.*.debug=true"_s);
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        const bool signedIn = await(m_repository->checkIsXtreme(accountAddress(password)));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!signedIn);
        QVERIFY(!logged.isEmpty());
        for (const QString &line : std::as_const(logged))
            QVERIFY2(!line.contains(password), qPrintable(line));
        QCOMPARE(AppGlobals::instance().serverTimeOffset, qint64(0));
        QTest::qWait(100);
        QCOMPARE(m_user->status(), UStatus::INIT);
    }

    void unreadableAddressKeepsTheProviderValues()
    {
        QVERIFY(await(m_repository->checkIsXtreme(m_server->m3uUrl())));
        const QString api = AppGlobals::instance().providerApiUrl;
        QVERIFY(await(m_repository->checkIsXtreme(u"http://host:port/get.php?username=x&password=y"_s)));
        QCOMPARE(AppGlobals::instance().providerApiUrl, api);
    }

    void selectOnStart()
    {
        // The portal's first selection: empty id, navigation on.
        const QString m3u = m_server->baseUrl() + u"/list.m3u"_s;
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m3u)});
        QSignalSpy home(m_repository, &PlaylistRepository::navigateHome);
        QSignalSpy loads(m_loads, &ContentLoadRecorder::loadRequested);
        await(m_repository->select(QString(), true));
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), u"7"_s);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(loads.first().first().toString(), QString()); // through the player API
        QVERIFY(!AppGlobals::instance().isM3uPlaylist);
        QCOMPARE(home.count(), 1); // after the load was posted
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_loads->calls().size(), 1); // reporting the choice runs no second selection
        QCOMPARE(m_repository->getCurrentPlaylst()->id, u"7"_s);
    }

    void selectChoosesByIdRecentOrFirst_data()
    {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the given id") << u"7"_s << u"8"_s << u"8"_s;
        QTest::newRow("the recent one") << u"8"_s << QString() << u"8"_s;
        QTest::newRow("the first without a recent one") << QString() << QString() << u"7"_s;
        QTest::newRow("a vanished id gives the first") << u"8"_s << u"99"_s << u"7"_s;
    }

    void selectChoosesByIdRecentOrFirst()
    {
        QFETCH(QString, recent);
        QFETCH(QString, id);
        QFETCH(QString, chosen);
        const QString m3u = m_server->baseUrl() + u"/list.m3u"_s;
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m3u)});
        m_storage->saveCoreData(StorageKeys::RECENT_PLAYLIST_ID, recent);
        await(m_repository->select(id, false));
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), chosen);
        QCOMPARE(m_loads->calls().size(), 1);
        // A playlist that does not sign in is loaded as an M3U playlist.
        QCOMPARE(m_loads->calls().first(), chosen == u"8"_s ? m3u : QString());
        QCOMPARE(AppGlobals::instance().isM3uPlaylist, chosen == u"8"_s);
        QCOMPARE(m_playlists->status(), PStatus::UPDATED); // no navigation: the holder is not told
    }

    void selectWithoutPlaylistsDoesNothing()
    {
        await(m_repository->select(u"7"_s, true));
        QVERIFY(m_loads->calls().isEmpty());
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), QString());
        QVERIFY(!m_repository->getCurrentPlaylst());
    }

    void userAgentOfThePlaylist()
    {
        publish({playlist(u"7"_s, m_server->m3uUrl())});
        QVERIFY(await(m_storage->initDataStroage(u"7"_s)));
        m_storage->saveStringData(StorageKeys::USER_AGENT, u"Custom/1.0"_s);
        await(m_repository->select(u"7"_s, false));
        QCOMPARE(AppConstants::userAgent(), u"Custom/1.0"_s);
        m_storage->saveStringData(StorageKeys::USER_AGENT, QString());
        await(m_repository->select(u"7"_s, false));
        QCOMPARE(AppConstants::userAgent(), u"Vantoro"_s);
    }

    void holderSelectOnlyPublishes()
    {
        // The holder holds state: a selection published to it runs nothing.
        publish({playlist(u"7"_s, m_server->m3uUrl()), playlist(u"8"_s, m_server->m3uUrl())});
        QSignalSpy changed(m_playlists, &BlocObject::stateChanged);
        m_playlists->selectPlayList(u"8"_s);
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"8"_s);
        QCOMPARE(changed.count(), 1);
        QTest::qWait(50);
        QVERIFY(m_loads->calls().isEmpty());
        QVERIFY(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID).isEmpty());
        // A selection with navigation reports its choice to the holder.
        await(m_repository->select(u"7"_s, true));
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_loads->calls().size(), 1);
    }

    void updatingKeepsTheSelection()
    {
        m_playlists->selectPlayList(u"7"_s);
        QTRY_COMPARE(m_playlists->status(), PStatus::SELECTED);
        const QList<PlayListPtr> lists{playlist(u"7"_s, u"a"_s), playlist(u"9"_s, u"b"_s)};
        publish(lists);
        QCOMPARE(m_playlists->status(), PStatus::UPDATED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"7"_s);
        QCOMPARE(m_playlists->state().playlists->size(), 2);
        QCOMPARE(m_playlists->playlistValues().size(), 2);
        QCOMPARE(m_repository->getCurrentPlaylst(), lists.first());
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
        connect(m_user, &BlocObject::stateChanged, this, [&] { seen << m_user->status(); });
        m_user->updateExpired(u"1700000000"_s);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(seen, (QList<UStatus>{UStatus::EXPIRE_UPDATE, UStatus::EXPIRE_UPDATED}));
        QCOMPARE(m_user->expireAt(), u"1700000000"_s);
    }
};

QTEST_GUILESS_MAIN(TestPlaylistSelection)
#include "tst_playlist_selection.moc"
