// The portal half of PlaylistRepository over real HTTP against the
// development server's portal: sign-in, identity, PIN synchronisation, the
// stored copy, the no-connection hook, and adding, editing and deleting
// playlists with the selection that follows.
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "blocs/content/content_load_sink.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "dev_server.h"
#include "race_evidence.h"
#include "repository_fixture.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PStatus = Enums::PlayListProcessStatus;

// The server lives for the whole run, while each test gets its own temporary folder, storage,
// device identity and client. Tests act through m_selection, read the outcome from m_playlists,
// m_contents and the storage, and ask the portal itself through portalDevice(). Most results
// arrive in later turns of the event loop, which is why so many checks are QTRY_ variants.
class TestPortalClient : public QObject
{
    Q_OBJECT

private:
    DevServer *m_server = nullptr;
    QTemporaryDir *m_dir = nullptr;
    // Outlives the client: makeClient() replaces everything built on it but keeps this object, so
    // stored values carry over as they would across a restart.
    StorageRepository *m_storage = nullptr;
    PlaylistRepository *m_repository = nullptr;
    // Built on the storage, the repository and the three holders, so it is deleted before them
    // everywhere.
    SelectionCoordinator *m_selection = nullptr;
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    // Stands in for the content side and counts load and clear requests. makeClient() creates a
    // new one, so the counts start again from zero with each client.
    ContentLoadRecorder *m_contents = nullptr;

    // A subfolder rather than the temporary folder itself, so that a file written one level too
    // high still lands where hostileIdStaysInTheStore() can find it.
    QString storeFolder() const { return m_dir->filePath(u"store"_s); }

    // A client as after a start: new repository and holders on the same store.
    void makeClient()
    {
        // What the previous client still had under way (holder handlers,
        // replies being closed) ends first, as it would before a restart.
        if (m_playlists)
            QVERIFY(settle(*m_playlists));
        // Both holders are null on the first call of each test. A failing QVERIFY here returns
        // from makeClient() only, leaving the old client in place while the test function goes on.
        if (m_user)
            QVERIFY(settle(*m_user));
        finishBackgroundWork();
        // The coordinator goes first because it works on the other objects. The pointers need no
        // reset, since each is assigned again just below.
        delete m_selection;
        delete m_contents;
        delete m_user;
        delete m_playlists;
        delete m_repository;
        // AppGlobals is not reset here, so the device key and MAC address of the previous client
        // stay in memory. A test that wants to see them restored from the storage must clear them
        // itself.
        m_repository = new PlaylistRepository(*m_storage);
        m_repository->setSignInTimeout(2000ms);
        m_repository->setPortalTimeout(2000ms);
        m_playlists = new PlayListBloc;
        m_user = new UserBloc;
        m_contents = new ContentLoadRecorder;
        m_selection = new SelectionCoordinator(*m_storage, *m_repository, *m_playlists, *m_user, *m_contents);
        m_selection->setNavigateDelay(20ms);
    }

    // A holder that was never given playlists and one with an empty list both give an empty
    // result. Tests that need the difference look at state().playlists directly.
    QStringList holderIds() const
    {
        QStringList ids;
        for (const PlayListPtr &p : m_playlists->state().playlists.value_or(QList<PlayListPtr>()))
            ids << p->id;
        return ids;
    }

    // What the portal holds for this device (pin_matches when `pin` is given).
    QJsonObject portalDevice(const QString &pin = {}) const
    {
        // The MAC address comes from AppGlobals, so this is meaningful only after a sign-in.
        // Encoding turns each colon into %3A; the PIN is appended as it is, which suits the plain
        // digits used here.
        QString url = m_server->baseUrl() + u"/__control/portal?mac_address="_s
                      + QString::fromLatin1(QUrl::toPercentEncoding(AppGlobals::instance().macAddress));
        if (!pin.isEmpty())
            url += u"&pin="_s + pin;
        // Any status but 200 gives an empty object, whose fields read as an empty string, 0 or
        // false, so a comparison with a real value fails instead of crashing.
        const DevAnswer a = devFetch(url);
        return a.status == 200 ? QJsonDocument::fromJson(a.body).object() : QJsonObject();
    }

    // Takes a comma-separated list: "http500" becomes {"only":["portal"],"http500":true}. An empty
    // string adds no fault, which lets data rows without one use the same call.
    bool setSwitches(const QString &list)
    {
        QJsonObject switches{{u"only"_s, QJsonArray{u"portal"_s}}};
        for (const QString &s : list.split(u',', Qt::SkipEmptyParts))
            switches.insert(s, true);
        return m_server->setSwitches(switches);
    }

    // Signs in and waits for the selection the sign-in runs.
    void signIn()
    {
        // The result of the load is not checked; the selected id is the evidence. Since any
        // non-empty id satisfies the wait, the holder must start without a selection, as it does
        // after makeClient().
        await(m_selection->loadPortal());
        QTRY_VERIFY(!m_playlists->selectedPlaylistId().isEmpty());
    }

    // Adds `count` playlists to an empty holder (the device is already known
    // to the portal); their ids in order.
    QStringList addPlaylists(int count)
    {
        // Waiting for each playlist before adding the next ties position to id: for i = 2 the
        // holder must reach 3 entries, and the one at index 2 is the new one. A holder that
        // already had entries would break this count. On failure the list is empty, which the
        // caller detects by its size.
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            if (!await(m_selection->editPlaylist(QString(), u"List %1"_s.arg(i), m_server->m3uUrl())))
                return {};
            // The holder takes the new list in a later turn of the event loop.
            if (!QTest::qWaitFor([&] { return holderIds().size() == i + 1; }, 2000))
                return {};
            ids << holderIds().at(i);
        }
        return ids;
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the test functions, so they can rely on a running
    // server.
    void initTestCase()
    {
        m_server = new DevServer;
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { delete m_server; }

    void init()
    {
        // The server is shared, so faults switched on by the preceding test would still be active
        // here.
        QVERIFY(m_server->resetSwitches());
        m_dir = new QTemporaryDir;
        QVERIFY(QDir().mkpath(storeFolder()));
        m_storage = new StorageRepository;
        m_storage->setStoragePath(storeFolder());
        // The core storage has to be open before the client is built and before tests write to it
        // with saveCoreData().
        QVERIFY(await(m_storage->initCoreStorage()));
        AppGlobals &g = AppGlobals::instance();
        // AppGlobals is a single shared instance. Assigning a fresh one drops the identity, keys
        // and version left by the preceding test; the settings must therefore be filled in
        // afterwards.
        g = AppGlobals();
        g.portalBaseUrl = m_server->portalApiBase();
        g.platformName = u"Windows"_s;
        g.appVersion = u"1.0.0"_s;
        // A recognisable value: tests compare against it to tell whether a sign-in answer replaced
        // the key or left it alone.
        g.movieDbKey = u"settings-key"_s;
        // The portal outlives the single test, so expected playlist counts hold only for a device
        // that no earlier test has used.
        g.deviceId = u"test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces); // a new device each test
        makeClient();
    }

    void cleanup()
    {
        delete m_selection;
        m_selection = nullptr;
        delete m_contents;
        delete m_user;
        delete m_playlists;
        delete m_repository;
        // The next init() calls makeClient(), which tests and deletes these pointers; left
        // dangling they would be used after deletion.
        m_contents = nullptr;
        m_user = nullptr;
        m_playlists = nullptr;
        m_repository = nullptr;
        // Background work may still need the storage, and the storage needs its folder, so the
        // work ends first, then the storage goes, and the folder is removed last.
        finishBackgroundWork();
        delete m_storage;
        delete m_dir;
    }

    void signInStoresIdentityAndSelects()
    {
        // Created before the sign-in so that it sees both the publishing of the list and the
        // selection that follows.
        QSignalSpy states(m_playlists, &BlocObject::stateChanged);
        signIn();
        const AppGlobals &g = AppGlobals::instance();
        QVERIFY(!g.deviceKey.isEmpty());
        QVERIFY(!g.macAddress.isEmpty());
        QCOMPARE(m_storage->getCoreData(StorageKeys::DEVICE_KEY), g.deviceKey);
        QCOMPARE(m_storage->getCoreData(StorageKeys::MAC_ADDRESS), g.macAddress);
        QCOMPARE(portalDevice().value(u"mac_address"_s).toString(), g.macAddress);
        QCOMPARE(g.latestAppVersion, u"1.0.0"_s);
        // Shows that the key from the portal has replaced the "settings-key" set in init().
        QCOMPARE(g.movieDbKey, QString::fromLatin1(DevServer::TmdbKey));

        // Published first, then selected by the selection routine.
        QCOMPARE(holderIds(), QStringList{u"0"_s});
        QVERIFY(states.count() >= 2);
        QCOMPARE(m_playlists->status(), PStatus::SELECTED);
        QCOMPARE(m_playlists->selectedPlaylistId(), u"0"_s);
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), u"0"_s);
        // The selected id is set before the load is requested, so the load has to be waited for
        // separately.
        QTRY_COMPARE(m_contents->calls().size(), 1);
        const QJsonDocument stored = QJsonDocument::fromJson(m_storage->getCoreData(StorageKeys::PLAYLISTS).toUtf8());
        QVERIFY(stored.isArray());
        QCOMPARE(stored.array().size(), 1);
        // The same device signs in again with the same identity.
        const QString key = g.deviceKey;
        // The key was copied because g refers to the shared instance, which the second sign-in
        // writes again; comparing g.deviceKey with itself would prove nothing.
        makeClient();
        signIn();
        QCOMPARE(AppGlobals::instance().deviceKey, key);
    }

    void pinSentUntilSynced_data()
    {
        QTest::addColumn<QString>("storedLock");
        QTest::addColumn<QString>("sentPin");
        QTest::newRow("no stored PIN sends the default") << QString() << u"5826"_s;
        QTest::newRow("stored PIN") << u"4321"_s << u"4321"_s;
    }
    void pinSentUntilSynced()
    {
        QFETCH(QString, storedLock);
        QFETCH(QString, sentPin);
        // Has to be stored before the sign-in, since the sign-in is what sends the PIN.
        m_storage->saveCoreData(StorageKeys::LOCK_CODE, storedLock);
        signIn();
        QJsonObject device = portalDevice(sentPin);
        QCOMPARE(device.value(u"parent_synced"_s).toString(), u"1"_s);
        QCOMPARE(device.value(u"pin_matches"_s).toBool(), true);

        // Synced: the next sign-in sends nothing, whatever the local PIN now is.
        m_storage->saveCoreData(StorageKeys::LOCK_CODE, u"9999"_s);
        makeClient();
        signIn();
        // The two checks belong together: the first shows that the portal still holds the PIN sent
        // earlier, the second that 9999 never reached it and that the portal does not simply match
        // everything.
        QCOMPARE(portalDevice(sentPin).value(u"pin_matches"_s).toBool(), true);
        QCOMPARE(portalDevice(u"9999"_s).value(u"pin_matches"_s).toBool(), false);
    }

    void offlineStartUsesStoredCopy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("portal down") << u"http500"_s;
        QTest::newRow("answer not JSON") << u"malformed"_s;
        QTest::newRow("no answer") << u"timeout"_s;
    }
    void offlineStartUsesStoredCopy()
    {
        QFETCH(QString, fault);
        // This sign-in runs while the portal still works and leaves the stored copy that the rest
        // of the test depends on.
        signIn();
        const QString key = AppGlobals::instance().deviceKey;
        const QString mac = AppGlobals::instance().macAddress;

        // These values survive makeClient(). Without clearing them, the comparisons below would
        // succeed even if nothing were read back from the storage.
        AppGlobals::instance().deviceKey.clear();
        AppGlobals::instance().macAddress.clear();
        QVERIFY(setSwitches(fault));
        makeClient();
        // Must follow makeClient(), which sets 2000 ms. The shorter limit keeps the row without an
        // answer quick.
        m_repository->setPortalTimeout(400ms);
        QSignalSpy attempts(m_selection, &SelectionCoordinator::portalSignInStarted);
        QSignalSpy noConnection(m_selection, &SelectionCoordinator::noConnection);
        await(m_selection->loadPortal());
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), u"0"_s);
        QCOMPARE(holderIds(), QStringList{u"0"_s});
        QCOMPARE(AppGlobals::instance().deviceKey, key);
        QCOMPARE(AppGlobals::instance().macAddress, mac);
        // With a stored copy one failed attempt is enough: there is no series of attempts and no
        // report of a lost connection, unlike in withoutCopyThreeAttemptsThenHook().
        QCOMPARE(attempts.count(), 1);
        QCOMPARE(noConnection.count(), 0);
        QTRY_COMPARE(m_contents->calls().size(), 1);
    }

    void withoutCopyThreeAttemptsThenHook_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("portal down") << u"http500"_s;
        QTest::newRow("answer not JSON") << u"malformed"_s;
    }
    void withoutCopyThreeAttemptsThenHook()
    {
        QFETCH(QString, fault);
        QVERIFY(setSwitches(fault));
        QSignalSpy attempts(m_selection, &SelectionCoordinator::portalSignInStarted);
        QSignalSpy noConnection(m_selection, &SelectionCoordinator::noConnection);
        await(m_selection->loadPortal());
        // The whole series runs inside the awaited load, so these counts can be compared without
        // further waiting.
        QCOMPARE(attempts.count(), SelectionCoordinator::PORTAL_ATTEMPTS);
        QCOMPARE(noConnection.count(), 1);
        QCOMPARE(m_selection->portalRetryCount(), 0);
        // The list is unset, not empty: nothing was published at all.
        QVERIFY(!m_playlists->state().playlists);

        // The dialog's retry starts a new series of three.
        m_selection->retryConnection();
        // retryConnection() is not awaited here. The signal ends a series, so once it has arrived
        // the number of attempts is final and can be compared directly.
        QTRY_COMPARE(noConnection.count(), 2);
        QCOMPARE(attempts.count(), 2 * SelectionCoordinator::PORTAL_ATTEMPTS);

        // A retry is used once; the portal back, the next one signs in.
        QVERIFY(m_server->resetSwitches());
        m_selection->retryConnection();
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), u"0"_s);
        m_selection->retryConnection(); // refused inside the call: a retry starts with portalSignInStarted at once
        // Two failed series and one successful attempt; with three attempts per series that is 2 *
        // 3 + 1 = 7. A retry that was not refused would make it 8.
        QCOMPARE(attempts.count(), 2 * SelectionCoordinator::PORTAL_ATTEMPTS + 1);
        QCOMPARE(noConnection.count(), 2);
    }

    void addingSelectsOnlyTheFirst()
    {
        signIn();
        makeClient(); // a holder without playlists, the device known to the portal
        // An empty id means a new playlist; the edit further down passes an existing id to the
        // same method.
        QVERIFY(await(m_selection->editPlaylist(QString(), u"First"_s, m_server->m3uUrl())));
        QTRY_COMPARE(holderIds().size(), 1);
        const QString first = holderIds().at(0);
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), first);
        QTRY_COMPARE(m_contents->calls().size(), 1);

        QVERIFY(await(m_selection->editPlaylist(QString(), u"Second"_s, m_server->m3uUrl())));
        QTRY_COMPARE(holderIds().size(), 2);
        // That something does not happen cannot be waited for with QTRY_. Letting the holder
        // finish its pending work first gives a wrong selection the chance to show.
        QVERIFY(settle(*m_playlists));
        QCOMPARE(m_playlists->selectedPlaylistId(), first);
        // A selection names its playlist the recent one as it starts: none started for the second.
        QCOMPARE(m_storage->getCoreData(StorageKeys::RECENT_PLAYLIST_ID), first);
        QCOMPARE(m_contents->calls().size(), 1);

        // An edit replaces the record in place.
        const QString second = holderIds().at(1);
        QVERIFY(await(m_selection->editPlaylist(second, u"Renamed"_s, m_server->m3uUrl())));
        QTRY_COMPARE(m_playlists->state().playlists->at(1)->title, u"Renamed"_s);
        QCOMPARE(holderIds(), (QStringList{first, second}));
        // The demonstration, First and Second make 3; the edit must not have added a fourth.
        QCOMPARE(portalDevice().value(u"playlists"_s).toInt(), 3); // with the demonstration
    }

    void deletingMovesTheSelection_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("expected"); // index of the new selection; -1: catalogue cleared
        // All indexes refer to the list before the deletion. The selection moves to the
        // predecessor (1 to 0, 2 to 1); only the first entry, which has none, hands over to its
        // successor (0 to 1).
        QTest::newRow("selected middle of three") << 3 << 1 << 1 << 0;
        QTest::newRow("selected last of three") << 3 << 2 << 2 << 1;
        QTest::newRow("selected first of three") << 3 << 0 << 0 << 1;
        // Deleting index 2 leaves the selection on 0, so selected and expected are equal and no
        // new load may follow.
        QTest::newRow("not the selected one") << 3 << 0 << 2 << 0;
        QTest::newRow("the only playlist") << 1 << 0 << 0 << -1;
    }
    void deletingMovesTheSelection()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, deleted);
        QFETCH(int, expected);
        signIn();
        makeClient();
        const QStringList ids = addPlaylists(count);
        // Also catches a failed addPlaylists(), whose empty result must not reach ids.first().
        QCOMPARE(ids.size(), count);
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), ids.first());
        // The first list's selection ends with its load; another one started
        // before that would overtake it.
        QTRY_COMPARE_WITH_TIMEOUT(m_contents->calls().size(), 1, 30000);
        if (selected != 0)
            m_selection->select(ids.at(selected), false);
        // Runs for index 0 as well, where that playlist is already selected. The count below then
        // stays at 1, so selecting it again must not start a second load; any other index brings
        // it to 2.
        m_playlists->selectPlayList(ids.at(selected));
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), ids.at(selected));
        QTRY_COMPARE_WITH_TIMEOUT(m_contents->calls().size(), selected == 0 ? 1 : 2, 30000);

        // The baseline is taken after the earlier loads have arrived, so only loads caused by the
        // deletion are counted from here.
        const qsizetype loadsBefore = m_contents->calls().size();
        QVERIFY(await(m_selection->deletePlaylist(ids.at(deleted))));
        QStringList rest = ids;
        rest.removeAt(deleted);
        QTRY_COMPARE(holderIds(), rest);
        if (expected < 0) {
            QTRY_COMPARE(m_contents->clears(), 1);
        } else {
            QTRY_COMPARE(m_playlists->selectedPlaylistId(), ids.at(expected));
            // A moved selection ends with the load of its catalogue; the
            // catalogue is cleared, if at all, inside the deletion.
            if (expected != selected)
                QTRY_COMPARE(m_contents->calls().size(), loadsBefore + 1);
            // Checked for the unmoved selection too: there the sum is loadsBefore + 0, so an
            // unneeded reload would fail.
            QCOMPARE(m_contents->calls().size(), loadsBefore + (expected != selected ? 1 : 0));
            QCOMPARE(m_contents->clears(), 0);
        }
        // The added playlists plus the demonstration minus the deleted one give count again, for
        // example 3 + 1 - 1 = 3.
        QCOMPARE(portalDevice().value(u"playlists"_s).toInt(), count); // the demonstration stays
    }

    void refusedChangesGiveFalse_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("fault");
        // Rows without a fault rely on the playlist alone: id "0" is the demonstration, and
        // changing it is refused even while the portal works.
        QTest::newRow("edit demonstration") << u"edit"_s << QString();
        QTest::newRow("delete demonstration") << u"delete"_s << QString();
        QTest::newRow("edit, portal down") << u"edit"_s << u"http500"_s;
        QTest::newRow("delete, portal down") << u"delete"_s << u"http500"_s;
        QTest::newRow("edit, answer not JSON") << u"edit"_s << u"malformed"_s;
    }
    void refusedChangesGiveFalse()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        signIn();
        QVERIFY(setSwitches(fault));
        // Created after the sign-in so that its state changes are not counted; a refused change
        // must not publish anything, not even an unchanged list.
        QSignalSpy states(m_playlists, &BlocObject::stateChanged);
        const bool done = operation == u"edit" ? await(m_selection->editPlaylist(u"0"_s, u"Mine"_s, m_server->m3uUrl()))
                                               : await(m_selection->deletePlaylist(u"0"_s));
        QVERIFY(!done);
        QVERIFY(settle(*m_playlists));
        QCOMPARE(states.count(), 0);
        QCOMPARE(holderIds(), QStringList{u"0"_s});
        QCOMPARE(m_playlists->state().playlists->first()->title, u"Demo"_s);
    }

    void updatePinAnswer_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("unknownDevice");
        QTest::addColumn<bool>("expected");
        QTest::newRow("accepted") << QString() << false << true;
        QTest::newRow("portal down") << u"http500"_s << false << false;
        QTest::newRow("unknown device") << QString() << true << false;
    }
    void updatePinAnswer()
    {
        QFETCH(QString, fault);
        QFETCH(bool, unknownDevice);
        QFETCH(bool, expected);
        signIn();
        const QString mac = AppGlobals::instance().macAddress;
        QVERIFY(setSwitches(fault));
        // Changes only the address in memory, so the request goes out for a device the portal does
        // not know.
        if (unknownDevice)
            AppGlobals::instance().macAddress = u"00:00:00:00:00:00"_s;
        QCOMPARE(await(m_repository->updatePin(u"2468"_s)), expected);
        // portalDevice() asks for the address held in AppGlobals, so the real one must be back
        // before the check. The same expected value then serves twice: updatePin() returns true
        // exactly when the portal holds the new PIN.
        AppGlobals::instance().macAddress = mac;
        QVERIFY(m_server->resetSwitches());
        QCOMPARE(portalDevice(u"2468"_s).value(u"pin_matches"_s).toBool(), expected);
    }

    void signInAnswerFields_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("deviceKey");  // run-time value
        QTest::addColumn<QString>("storedKey");  // the store, which held "old-key"
        QTest::addColumn<QString>("movieDbKey"); // the settings held "settings-key"
        QTest::addColumn<QString>("latest");
        // Shared tail of the answers: each row that uses it opens the object, and w plus the
        // closing brace completes it.
        const QByteArray w = R"("windows":{"version":"2.1.0"})";
        QTest::newRow("complete") << R"({"device_key":"k1","mac_address":"m","tmdbKey":"t1",)" + w + "}" << true << "k1"
                                  << "k1"
                                  << "t1"
                                  << "2.1.0";
        QTest::newRow("tmdbKey absent keeps the settings key") << R"({"device_key":"k1",)" + w + "}" << true << "k1"
                                                               << "k1"
                                                               << "settings-key"
                                                               << "2.1.0";
        QTest::newRow("tmdbKey null keeps the settings key")
            << R"({"device_key":"k1","tmdbKey":null,)" + w + "}" << true << "k1"
            << "k1"
            << "settings-key"
            << "2.1.0";
        // The portal may send numbers where text is expected: 123456 is kept as "123456" and 42 as
        // "42", not dropped as the wrong type.
        QTest::newRow("numeric values as text") << R"({"device_key":123456,"tmdbKey":42,)" + w + "}" << true << "123456"
                                                << "123456"
                                                << "42"
                                                << "2.1.0";
        // The value in memory and the stored one part here: the empty key is taken for the running
        // program, but it does not overwrite "old-key" in the storage.
        QTest::newRow("empty device key keeps the stored one") << R"({"device_key":"",)" + w + "}" << true << ""
                                                               << "old-key"
                                                               << "settings-key"
                                                               << "2.1.0";
        QTest::newRow("windows without version") << QByteArray(R"({"device_key":"k1","windows":{}})") << true << "k1"
                                                 << "k1"
                                                 << "settings-key"
                                                 << "";
        // An answer without this object is not usable, yet its effect is partial: the device key
        // is already taken and stored, while the "t1" it also carries is not applied.
        QTest::newRow("no windows object") << QByteArray(R"({"device_key":"k1","tmdbKey":"t1"})") << false << "k1"
                                           << "k1"
                                           << "settings-key"
                                           << "";
    }
    void signInAnswerFields()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, usable);
        QFETCH(QString, deviceKey);
        QFETCH(QString, storedKey);
        QFETCH(QString, movieDbKey);
        QFETCH(QString, latest);
        // Only the storage gets the old key; the one in AppGlobals is still empty from init(). The
        // answer is then handed straight to applySignIn(), without a request.
        m_storage->saveCoreData(StorageKeys::DEVICE_KEY, u"old-key"_s);
        QCOMPARE(m_repository->applySignIn(QJsonDocument::fromJson(answer).object()), usable);
        const AppGlobals &g = AppGlobals::instance();
        QCOMPARE(g.deviceKey, deviceKey);
        QCOMPARE(m_storage->getCoreData(StorageKeys::DEVICE_KEY), storedKey);
        QCOMPARE(g.movieDbKey, movieDbKey);
        QCOMPARE(g.latestAppVersion, latest);
    }

    void storedCopyThatIsNotAListPublishesNothing()
    {
        // Valid JSON, but an object where an array is needed, so parsing succeeds and only the
        // check for a list can reject it.
        m_storage->saveCoreData(StorageKeys::PLAYLISTS, u"{\"not\":\"a list\"}"_s);
        // The stored copy is used when the portal fails, so the fault is what brings the bad value
        // into play.
        QVERIFY(setSwitches(u"http500"_s));
        QSignalSpy noConnection(m_selection, &SelectionCoordinator::noConnection);
        await(m_selection->loadPortal());
        QVERIFY(settle(*m_playlists));
        QVERIFY(!m_playlists->state().playlists);
        // A stored copy exists, even though it yields no playlists, so the failed sign-in is not
        // reported as a lost connection.
        QCOMPARE(noConnection.count(), 0);
    }

    void requestFieldsKeepTheirOrder()
    {
        QCOMPARE(PlaylistRepository::requestText({{u"b"_s, u"1"_s}, {u"a"_s, u"q\"\\\n\x01"_s}}),
                 u"{\"b\":\"1\",\"a\":\"q\\\"\\\\\\n\\u0001\"}"_s);
        // Here only the round trip counts: a non-ASCII letter, quotes, a tab and a slash must come
        // back unchanged, however they were written.
        const QJsonDocument doc =
            QJsonDocument::fromJson(PlaylistRepository::requestText({{u"name"_s, u"Ä \"x\" \t/"_s}}).toUtf8());
        QCOMPARE(doc.object().value(u"name"_s).toString(), u"Ä \"x\" \t/"_s);
    }

    // A playlist id from the portal that tries to leave the storage folder.
    void hostileIdStaysInTheStore()
    {
        QVERIFY(m_server->setSwitches(QJsonObject{{u"hostile_id"_s, true}}));
        signIn();
        const QString evil = u"../evil"_s;
        QVERIFY(holderIds().contains(evil));
        m_selection->select(evil, false);
        m_playlists->selectPlayList(evil);
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), evil);
        // One load from the sign-in and one from this selection, so the box for this id has been
        // in use before it is edited and deleted.
        QTRY_COMPARE(m_contents->calls().size(), 2);
        QVERIFY(m_storage->isDataOpen());
        QVERIFY(await(m_selection->editPlaylist(evil, u"Renamed"_s, m_server->m3uUrl())));
        QVERIFY(await(m_selection->deletePlaylist(evil)));
        QTRY_VERIFY(!holderIds().contains(evil));
        QTRY_COMPARE(m_playlists->selectedPlaylistId(), u"0"_s);
        // Pending writes must reach the disk before the folder is searched, or a file created late
        // would escape the checks.
        QVERIFY(m_storage->waitForWrites());

        // Every file lies inside the store folder, and the hostile id has a box of its own there.
        QDirIterator it(m_dir->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) {
            const QString file = QFileInfo(it.next()).canonicalFilePath();
            // Canonical paths resolve links and ".." on both sides, so the real locations are
            // compared. The added slash keeps a sibling such as "store2" from passing as part of
            // "store".
            QVERIFY2(file.startsWith(QFileInfo(storeFolder()).canonicalFilePath() + u'/'), qPrintable(file));
            files << QFileInfo(file).fileName();
        }
        // Seen from the store folder, "../evil" would appear here, next to it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"store"_s});
        // Seen from the temporary folder, the same id would land one level higher, outside
        // everything the search above covers.
        QVERIFY(!QFileInfo::exists(QFileInfo(m_dir->path()).dir().filePath(u"evil"_s)));
        QVERIFY(!QFileInfo::exists(QFileInfo(m_dir->path()).dir().filePath(u"evil.hive"_s)));
        const QString mapped = StorageRepository::setBoxName(evil);
        QVERIFY(mapped.startsWith(u"zeb-x-"_s));
        // Compares only the beginning, since a box file may carry an ending after the mapped name.
        // Finding one shows that the id was really written under its mapped name and not just
        // skipped.
        QVERIFY2(std::any_of(files.cbegin(), files.cend(), [&](const QString &f) { return f.startsWith(mapped); }),
                 qPrintable(files.join(u", "_s)));
    }
};

// Runs the tests with a QCoreApplication, which gives them an event loop but needs no display. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestPortalClient)
#include "tst_portal_client.moc"
