// The playlists screen and the editor: which addresses are taken, the file
// picker, and add, edit, delete and connect through the portal.
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "shared/config/app_environment.h"
#include "../blocs/catalog_fixture.h"
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "blocs/user/user_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "repositories/playlist/playlist_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "views/playlists/playlist_controller.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The slots run in the order they are declared and share one server, one portal session and one
// playlist list, all set up in initTestCase(). A test can therefore change what the next one sees:
// rowsAndConnect() may switch the current playlist, so tests read the selected index again instead
// of assuming it.
class TestPlaylistControllers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the playlist files the tests create, apart from m_dir, which the storage repository
    // uses. The folder itself also serves as input for the "a folder" row.
    QTemporaryDir m_files;
    // Has no parent, unlike the blocs, so cleanupTestCase() has to delete it.
    DevServer *m_server = nullptr;
    MemoryContentSource m_source;
    ContentBloc *m_bloc = nullptr;
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    SelectionCoordinator *m_selection = nullptr;

    static StorageRepository &storage() { return AppEnvironment::runServices().storage(); }

    // Creates or truncates a one-line playlist in m_files and returns its full path, or an empty
    // string if it can't be opened. The write is flushed when f goes out of scope and closes.
    QString makeFile(const QString &name)
    {
        QFile f(m_files.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("#EXTM3U\n");
        return f.fileName();
    }

    // Titles in list order, empty while no list has loaded, so QTRY_VERIFY can poll it at any
    // time. Tests use an index found here as a row of playlists(), which relies on both having the
    // same order.
    QStringList titles() const
    {
        QStringList out;
        for (const PlayListPtr &p : m_playlists->state().playlists.value_or(QList<PlayListPtr>()))
            out << p->title;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = new DevServer;
        // A failure in initTestCase() stops the run before any test, so a server that can't start
        // is reported once, with its own error text.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The path must be set before initCoreStorage() so that the storage opens in the temporary
        // folder.
        storage().setStoragePath(m_dir.path());
        QVERIFY(QCoro::waitFor(storage().initCoreStorage()));
        AppGlobals &g = AppGlobals::instance();
        g.portalBaseUrl = m_server->portalApiBase();
        g.portalWebUrl = m_server->portalWebUrl();
        g.platformName = u"Windows"_s;
        g.appVersion = u"1.0.0"_s;
        // A fresh id on each run makes the portal see a new device, so playlists added under an
        // earlier id don't mix into the rows counted here.
        g.deviceId = u"test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        AppEnvironment::runServices().playlist().setPortalTimeout(3000ms);
        m_bloc = new ContentBloc(m_source, AppEnvironment::runServices().player(), storage(), this);
        m_playlists = new PlayListBloc(this);
        m_user = new UserBloc(this);
        m_selection = new SelectionCoordinator(storage(), AppEnvironment::runServices().playlist(), *m_playlists,
                                               *m_user, *m_bloc, this);
        // Keeps the wait before navigation short, so tests that connect to a playlist finish
        // quickly.
        m_selection->setNavigateDelay(20ms);
        QCoro::waitFor(m_selection->loadPortal());
        // The tests index into the list and need a current playlist, so the run goes no further
        // until the portal has delivered at least one row.
        QTRY_VERIFY(m_playlists->playlists()->count() > 0);
    }
    // Also runs when initTestCase() fails; deleting a null m_server does nothing.
    void cleanupTestCase() { delete m_server; }

    void acceptedAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "" refused; "=" the trimmed text; "@name" that local file
        QTest::newRow("http") << "http://host:8080/get.php?username=a&password=b"
                              << "=";
        QTest::newRow("https, trimmed") << "  https://host/list.m3u \n"
                                        << "=";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("ftp") << "ftp://host/list.m3u"
                             << "";
        QTest::newRow("data") << "data:text/plain,#EXTM3U"
                              << "";
        QTest::newRow("no host") << "http://"
                                 << "";
        QTest::newRow("plain word") << "abc"
                                    << "";
        QTest::newRow("empty") << "   "
                               << "";
        // A file URL with a host names a network share, so it is refused although its scheme is
        // the one accepted for local files below.
        QTest::newRow("share as file url") << "file://server/share/list.m3u"
                                           << "";
        QTest::newRow("share as UNC") << "\\\\server\\share\\list.m3u"
                                      << "";
        QTest::newRow("share with slashes") << "//server/share/list.m3u"
                                            << "";
        QTest::newRow("local with spaces") << "@My list.m3u"
                                           << "@My list.m3u";
        QTest::newRow("local with accents") << "@Chaînes été.m3u"
                                            << "@Chaînes été.m3u";
        QTest::newRow("local with brackets") << "@list [HD] (1) {x}.m3u"
                                             << "@list [HD] (1) {x}.m3u";
        QTest::newRow("local as file url") << "file://@url file.m3u"
                                           << "@url file.m3u";
        QTest::newRow("local, trimmed") << "  @trim me.m3u  "
                                        << "@trim me.m3u";
        QTest::newRow("missing local file") << "/no/such/folder/list.m3u"
                                            << "";
        // With no name after "@", local() gives the temporary folder itself: the path exists but
        // isn't a file, so it must be refused.
        QTest::newRow("a folder") << "@"
                                  << "";
    }
    void acceptedAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // "@name" stands for a file of that name in the temporary folder.
        const auto local = [this](QString s) {
            const qsizetype at = s.indexOf(u'@');
            if (at < 0)
                return s;
            // For "  @trim me.m3u  " the "@" is at 2 and the trimmed name has 11 characters. The
            // prefix is two spaces and mid(2 + 1 + 11) returns the two trailing ones, so the
            // spaces around the path reach the function under test.
            const QString name = s.mid(at + 1).trimmed();
            const QString path = name.isEmpty() ? m_files.path() : makeFile(name);
            const QString prefix = s.left(at);
            return prefix + (prefix.startsWith("file://"_L1) ? QUrl::fromLocalFile(path).path() : path)
                   + s.mid(at + 1 + name.size());
        };
        const QString input = local(text);
        // "=" becomes the row's own text without outer spaces, "@name" becomes the native path
        // inside m_files, and an empty value stays empty and means refused.
        QString want = expected == u"=" ? text.trimmed() : expected;
        if (want.startsWith(u'@'))
            want = QDir::toNativeSeparators(m_files.filePath(want.mid(1)));
        QCOMPARE(PlaylistEditorController::acceptedAddress(input), want);
    }

    // The editor refuses what acceptedAddress refuses, marks the field and
    // keeps the panel open; a cancelled picker leaves the typed address.
    void editorChecks()
    {
        PlaylistEditorController editor;
        editor.setCoordinator(m_selection);
        QSignalSpy finished(&editor, &PlaylistEditorController::finished);
        // A name of spaces counts as missing. With both fields wrong both are marked, but the
        // error text shown is the one for the address.
        editor.setProperty("name", u"  "_s);
        editor.setProperty("address", u"abc"_s);
        QVERIFY(!QCoro::waitFor(editor.submitAsync()));
        QVERIFY(!editor.nameValid());
        QVERIFY(!editor.urlValid());
        QCOMPARE(editor.errorText(), PlaylistEditorController::INVALID_URL);
        editor.setProperty("name", u"Name"_s);
        // An empty address gets a different message from a malformed one, and the name's mark from
        // the first attempt has to clear.
        editor.setProperty("address", u""_s);
        QVERIFY(!QCoro::waitFor(editor.submitAsync()));
        QVERIFY(editor.nameValid());
        QVERIFY(!editor.urlValid());
        QCOMPARE(editor.errorText(), AppLocalizations::instance()->text(u"m3u_is_required"_s));
        // The spy has been listening since before the first submit, so this covers both refusals.
        QCOMPARE(finished.count(), 0);

        // The picker: nothing chosen changes nothing, a file replaces the text.
        editor.setProperty("address", u"http://typed.example/list"_s);
        editor.setPickedFile(QUrl());
        QCOMPARE(editor.property("address").toString(), u"http://typed.example/list"_s);
        // Space, brackets and an accent are characters a URL may encode; the path must come back
        // from the file URL unchanged.
        const QString path = makeFile(u"picked [1] é.m3u"_s);
        editor.setPickedFile(QUrl::fromLocalFile(path));
        QCOMPARE(editor.property("address").toString(), QDir::toNativeSeparators(path));
    }

    void addEditAndDeleteThroughPortal()
    {
        QSignalSpy toast(PopupService::instance(), &PopupService::toastRequested);
        PlaylistEditorController adder;
        adder.setCoordinator(m_selection);
        QSignalSpy added(&adder, &PlaylistEditorController::finished);
        // The outer spaces must not be stored: the list is searched for "Mine" below and the saved
        // url is compared with the bare m3uUrl().
        adder.setProperty("name", u"  Mine  "_s);
        adder.setProperty("address", u"  "_s + m_server->m3uUrl() + u"  "_s);
        QVERIFY(QCoro::waitFor(adder.submitAsync()));
        QCOMPARE(toast.last().at(0).toString(), u"Success to add playlist"_s);
        QTRY_VERIFY(titles().contains(u"Mine"_s));
        // Every progress popup opened during the submit must be closed again, or the depth would
        // stay above zero.
        QCOMPARE(PopupService::instance()->progressingDepth(), 0);

        PlaylistScreenController screen;
        screen.setHolder(m_playlists);
        screen.setCoordinator(m_selection);
        const int row = int(titles().indexOf(u"Mine"_s));
        // The id is kept because the editor loads a playlist by id, while the title is about to
        // change.
        const QString id = m_playlists->playlists()->at(row)->id;
        QCOMPARE(m_playlists->playlists()->at(row)->url, m_server->m3uUrl());

        // Edit: the fields start with the playlist's values.
        QSignalSpy editorAsked(&screen, &PlaylistScreenController::editorRequested);
        // edit() only asks for an editor through a signal, so the test creates one itself and
        // gives it the id.
        screen.edit(row);
        QCOMPARE(editorAsked.count(), 1);
        PlaylistEditorController editor;
        editor.setCoordinator(m_selection);
        editor.setPlaylistId(id);
        QCOMPARE(editor.property("name").toString(), u"Mine"_s);
        editor.setProperty("name", u"Renamed"_s);
        QVERIFY(QCoro::waitFor(editor.submitAsync()));
        QCOMPARE(toast.last().at(0).toString(), u"Success to edit playlist"_s);
        QTRY_VERIFY(titles().contains(u"Renamed"_s));

        // Delete after the question.
        QSignalSpy question(PopupService::instance(), &PopupService::yesNoRequested);
        screen.remove(int(titles().indexOf(u"Renamed"_s)));
        QCOMPARE(question.count(), 1);
        // The question's first argument is its id, which answer() needs to match the reply to the
        // request.
        PopupService::instance()->answer(question.last().at(0).toInt(), true);
        // remove() can't be awaited, and the last toast is still the one from the edit, so the
        // test polls until the new one arrives.
        QTRY_COMPARE(toast.last().at(0).toString(), u"Success to delete playlist"_s);
        QTRY_VERIFY(!titles().contains(u"Renamed"_s));
        QCOMPARE(PopupService::instance()->progressingDepth(), 0);
    }

    void demoPlaylistIsKept()
    {
        PlaylistScreenController screen;
        screen.setHolder(m_playlists);
        // Stays -1 when no row is a demo; with several, the last one is used.
        int demo = -1;
        for (int i = 0; i < m_playlists->playlists()->count(); ++i) {
            if (m_playlists->playlists()->at(i)->isDemo)
                demo = i;
        }
        if (demo < 0)
            QSKIP("the portal gave this device no demo playlist");
        QSignalSpy toast(PopupService::instance(), &PopupService::toastRequested);
        QSignalSpy question(PopupService::instance(), &PopupService::yesNoRequested);
        QSignalSpy editorAsked(&screen, &PlaylistScreenController::editorRequested);
        screen.edit(demo);
        QCOMPARE(toast.last().at(0).toString(), AppLocalizations::instance()->text(u"cant_edit_demo"_s));
        screen.remove(demo);
        QCOMPARE(toast.last().at(0).toString(), AppLocalizations::instance()->text(u"cant_delete_demo"_s));
        // Both refusals must end at the toast: no question for the delete, no editor for the edit.
        QCOMPARE(question.count(), 0);
        QCOMPARE(editorAsked.count(), 0);
    }

    // Rows and keys: the add row is the last; Enter on the current playlist
    // goes home, on another one offers the actions.
    void rowsAndConnect()
    {
        PlaylistScreenController screen;
        screen.setHolder(m_playlists);
        screen.setCoordinator(m_selection);
        QSignalSpy home(&screen, &PlaylistScreenController::homeRequested);
        QSignalSpy actions(&screen, &PlaylistScreenController::actionsRequested);
        QSignalSpy editorAsked(&screen, &PlaylistScreenController::editorRequested);
        const int count = screen.playlistCount();
        // Three presses more than needed show that the selection stops at the end. With 2
        // playlists, 5 presses still end on index 2, the add row.
        for (int i = 0; i < count + 3; ++i)
            screen.handleKey(Qt::Key_Down);
        QCOMPARE(screen.selectedIndex(), count);
        QVERIFY(screen.handleKey(Qt::Key_Return));
        // -1 in place of a row asks for a new playlist.
        QCOMPARE(editorAsked.last().at(0).toInt(), -1);
        const int current = m_playlists->selectedIndex();
        QVERIFY(current >= 0);
        screen.selectItem(current);
        screen.click();
        QCOMPARE(home.count(), 1);
        // False means the screen doesn't consume Escape, leaving it to whoever passed the key on.
        QVERIFY(!screen.handleKey(Qt::Key_Escape));

        // With a single playlist there is no other row to connect to, so the rest is left out.
        if (count < 2)
            return;
        const int other = current == 0 ? 1 : 0;
        screen.selectItem(other);
        screen.click();
        QCOMPARE(actions.last().at(0).toInt(), other);
        // Connect shows the overlay; leaving the screen cancels the wait.
        auto *leaving = new PlaylistScreenController;
        leaving->setHolder(m_playlists);
        leaving->setCoordinator(m_selection);
        QSignalSpy leftHome(leaving, &PlaylistScreenController::homeRequested);
        leaving->connectTo(other);
        QVERIFY(leaving->connecting());
        QTRY_COMPARE(m_playlists->selectedIndex(), other);
        delete leaving;
        // The spy keeps its own record, so it can still be read after the controller is deleted.
        QCOMPARE(leftHome.count(), 0);
    }

    // Connect from the screen itself: the loading overlay covers the window
    // at once, and while it is up neither a click nor a key reaches the rows.
    void connectShowsTheOverlayAndHoldsInput()
    {
        // Connecting needs a row that isn't current, so a second playlist is added when the list
        // has only one.
        if (m_playlists->playlists()->count() < 2) {
            PlaylistEditorController adder;
            adder.setCoordinator(m_selection);
            adder.setProperty("name", u"Second"_s);
            adder.setProperty("address", m_server->m3uUrl());
            QVERIFY(QCoro::waitFor(adder.submitAsync()));
            QTRY_VERIFY(m_playlists->playlists()->count() >= 2);
        }
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1300, 800);
        view.setSource(QUrl(u"qrc:/Vantoro/Playlists/PlaylistScreen.qml"_s));
        QVERIFY2(view.errors().isEmpty(), qPrintable(view.errors().value(0).toString()));
        // The QML creates this controller; the test only supplies the holder and the coordinator.
        auto *screen = view.rootObject()->property("controller").value<PlaylistScreenController *>();
        QVERIFY(screen);
        screen->setHolder(m_playlists);
        screen->setCoordinator(m_selection);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.requestActivate();
        // Simulated keys reach the screen's handler only if the window is active and the root item
        // has focus, so both are awaited before the first key.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTRY_VERIFY(view.rootObject()->hasActiveFocus());
        const int other = m_playlists->selectedIndex() == 0 ? 1 : 0;
        // At most one of the two loops moves the selection. The limit of 5 presses ends them if
        // keys have no effect, and the comparison below then fails.
        for (int i = 0; i < 5 && screen->selectedIndex() > other; ++i)
            QTest::keyClick(&view, Qt::Key_Up);
        for (int i = 0; i < 5 && screen->selectedIndex() < other; ++i)
            QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(screen->selectedIndex(), other);
        QObject *actions = view.rootObject()->property("actionDialog").value<QObject *>();
        QTest::keyClick(&view, Qt::Key_Return);
        // The second Return has to wait for the dialog; sent earlier, it could go to the screen
        // instead of the Connect button.
        QTRY_VERIFY(actions->property("opened").toBool());
        QTest::keyClick(&view, Qt::Key_Return); // Connect, the focused button
        // Checked without waiting, because connecting must be set before the key press returns.
        QVERIFY(screen->connecting());
        auto *overlay = view.rootObject()->findChild<QObject *>(u"connectingOverlay"_s);
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->property("opened").toBool());
        QCOMPARE(overlay->property("width").toReal(), qreal(view.width()));
        // Input is held while connecting.
        QSignalSpy editorAsked(screen, &PlaylistScreenController::editorRequested);
        auto *addRow = view.rootObject()->findChild<QQuickItem *>(u"addPlaylistRow"_s);
        QVERIFY(addRow);
        // The centre of the add row in scene coordinates, which are the window coordinates
        // mouseClick() expects.
        const QPoint add = addRow->mapToScene(QPointF(addRow->width() / 2, addRow->height() / 2)).toPoint();
        // Without the hold, the click would ask for an editor, Down would move the selection and
        // Return would act on a row; the three checks below cover these.
        QTest::mouseClick(&view, Qt::LeftButton, {}, add);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(editorAsked.count(), 0);
        QCOMPARE(screen->selectedIndex(), other);
        QVERIFY(!actions->property("visible").toBool());
        // Holding input must not stop the connection itself, which still has to make the other
        // playlist current.
        QTRY_COMPARE(m_playlists->selectedIndex(), other);
    }
};

// Supplies main() and the application object. The class is declared in a .cpp file, so its moc
// output has to be included here.
QTEST_MAIN(TestPlaylistControllers)
#include "tst_playlist_controllers.moc"
