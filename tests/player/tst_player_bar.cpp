// The drawn control bar over real libmpv against the development server,
// driven as a user drives it: the track choosers (the bar's buttons, the
// arrows, OK) and a film that has played to its end.
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <clocale>

#include "shared/config/app_environment.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "quick_items.h"
#include "repository_fixture.h"
#include "mpv/media_player.h"
#include "views/player/player_control_bar.h"
#include "shared/utils/enums.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the player's control bar in a real QML window against a development server and checks what
// the user would see. The Stage scene is loaded by BarWindow, which hands a test the window and
// the player inside it. A typical test opens an address on the server, sends mouse and key events
// to the window, then polls QML properties, the player or mpv's own properties until they agree.
// The server, the storage directory and the application services are shared between tests, so a
// test that changes server switches, the current playlist or the remembered mute puts them back at
// its end.
const char *const Stage = R"(
import QtQuick
import QtQuick.Window
import Vantoro
import Vantoro.Controls
import Vantoro.Player
Window {
    width: 1300; height: 800; visible: true
    MediaPlayer { id: player; objectName: "player" }
    VideoItem { anchors.fill: parent; player: player }
    // Stands for the window's title bar buttons, next in the Tab chain.
    Rectangle { objectName: "elsewhere"; width: 40; height: 40; activeFocusOnTab: true; z: 1 }
    PopupHost {}
    PlayerControlBarView {
        objectName: "bar"
        anchors.fill: parent
        player: player
        contentType: Enums.ContentsType.movie
        focus: true
    }
}
)";

// The centre is mapped to scene coordinates, which the QTest mouse functions take as window
// positions, and rounded to a whole pixel. The result is a snapshot: an item that is still sliding
// or scrolling will have moved on by the time the click lands, so callers first wait until it
// rests. The item must not be null.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The bar over a player in a window of its own.
struct BarWindow {
    // Owns the QML objects: window and player below are borrowed pointers into its tree and die
    // with it. Letting a BarWindow go out of scope therefore closes the window and destroys its
    // player, which several tests use to start afresh.
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    MediaPlayer *player = nullptr;
    // Returns false when the QML fails to load, the player is not found or the window does not
    // become active. Callers wrap it in QVERIFY, since the two pointers can still be null after a
    // failure.
    bool show()
    {
        // The Vantoro modules that the scene imports are looked up in the compiled-in resources,
        // so the path has to be added before the data is loaded.
        engine.addImportPath(u"qrc:/"_s);
        engine.loadData(Stage);
        // A QML error leaves no root object, and first() on an empty list would be undefined.
        if (engine.rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // Key events and hasActiveFocus() depend on an active window, so activation is requested
        // here and awaited in the return statement.
        window->requestActivate();
        player = window->findChild<MediaPlayer *>(u"player"_s);
        return player && QTest::qWaitForWindowActive(window);
    }
};

// Qt Test runs initTestCase once before the other slots, then the tests in the order they are
// declared. A slot ending in _data fills the table for the test of the same name, which runs once
// per row and reads its values with QFETCH.
class TestPlayerBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevServer> m_server;
    // Keeps the stored settings out of the user's own directory. The directory is removed when the
    // test object is destroyed at the end of main.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        QVERIFY(m_server->prepareMedia());
        // The order matters: the path is set first, so that both the core storage and the data of
        // playlist "1" are created in the temporary directory.
        StorageRepository &storage = AppEnvironment::runServices().storage();
        storage.setStoragePath(m_dir.path());
        await(storage.initCoreStorage());
        await(storage.initDataStroage(u"1"_s));
        // Several tests compare visible words such as "Muted" or "retrying in", so the language is
        // fixed instead of following the system's.
        AppLocalizations::instance()->setLanguage(u"en"_s);
    }

    // Audio and subtitles, each chosen with the mouse (the bar's button, a row,
    // OK) and with the keyboard (the button, Down, Enter).
    void pickATrack_data()
    {
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("audio, mouse") << false << false;
        QTest::newRow("audio, keys") << false << true;
        QTest::newRow("subtitles, mouse") << true << false;
        QTest::newRow("subtitles, keys") << true << true;
    }
    void pickATrack()
    {
        QFETCH(bool, subtitles);
        QFETCH(bool, byKeys);
        BarWindow stage;
        QVERIFY(stage.show());
        QQuickWindow *window = stage.window;
        MediaPlayer *player = stage.player;
        // The spy is connected before open() so that the signal has a listener from the start.
        // wait() reacts to signals that arrive while it runs, so nothing that spins the event loop
        // belongs between the two.
        QSignalSpy loaded(player, &MediaPlayer::fileLoaded);
        player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QVERIFY(loaded.wait(15000));
        // The track lists are polled separately because they may be filled after the file has
        // loaded. Four entries means "auto", "no" and two languages.
        QTRY_VERIFY_WITH_TIMEOUT(player->subtitleTracks().size() == 4 && player->audioTracks().size() == 4, 5000);
        // The selection in force before the chooser opens; the last check of the test passes once
        // the player reports something else.
        const QString before = subtitles ? player->subtitleTrack() : player->audioTrack();

        // The bars show on a pointer movement; the button opens the chooser.
        QTest::mouseMove(window, QPoint(600, 400));
        // Two different points are used, so at least one of the moves changes the position
        // wherever the pointer was before.
        QTest::mouseMove(window, QPoint(610, 400));
        auto *button = window->findChild<QQuickItem *>(subtitles ? u"subtitleButton"_s : u"audioButton"_s);
        QVERIFY(button);
        // isVisible() takes the parents into account, so this also waits for the bar that holds
        // the button.
        QTRY_VERIFY(button->isVisible() && window->findChild<QQuickItem *>(u"playerBottomBar"_s)->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
        auto *list = window->findChild<QQuickItem *>(u"trackList"_s);
        // The lookup is part of the polled expression, so a list that is created only when the
        // chooser opens is still found.
        QTRY_VERIFY((list = window->findChild<QQuickItem *>(u"trackList"_s)) && list->isVisible());
        // The arrows and Return go to the item with the active focus; keys sent earlier would
        // reach the bar instead.
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(player->paused()); // the film waits while the chooser is open
        const int current = list->property("currentIndex").toInt();
        const int count = list->property("count").toInt();
        QCOMPARE(count, 4); // auto, no, and the two languages
        // The row after the current one, so the pick is a real change. The remainder keeps it in
        // range: from row 0 the target is 1, from row 3 of 4 it is 0.
        const int target = (current + 1) % count;
        if (byKeys) {
            for (int i = current; i != target; i = (i + 1) % count)
                QTest::keyClick(window, target > current ? Qt::Key_Down : Qt::Key_Up);
            QTRY_COMPARE(list->property("currentIndex").toInt(), target);
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            // A list view creates items just for the rows in or near view, and itemAtIndex gives
            // null for the others. Scrolling the target to the top (mode 0, ListView.Beginning)
            // makes sure that it exists and can be clicked.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, target), Q_ARG(int, 0));
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, target));
            QVERIFY(row);
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(row));
            // The click on a row moves the selection and the click on OK confirms it, so the
            // selection has to arrive before OK is pressed.
            QTRY_COMPARE(list->property("currentIndex").toInt(), target);
            auto *ok = window->findChild<QQuickItem *>(u"trackOk"_s);
            QVERIFY(ok);
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(ok));
        }
        // The chooser closes and mpv plays the picked track.
        QTRY_VERIFY(!window->findChild<QObject *>(u"trackChooser"_s)->property("visible").toBool());
        QTRY_VERIFY(!player->paused());
        QTRY_VERIFY_WITH_TIMEOUT((subtitles ? player->subtitleTrack() : player->audioTrack()) != before, 5000);
    }

    // The language of the user's last audio or subtitle pick is the
    // playlist's preference: the next stream starts with it (mpv's alang and
    // slang), and another playlist keeps its own.
    void languagesRememberedPerPlaylist_data()
    {
        QTest::addColumn<bool>("subtitles");
        QTest::newRow("audio") << false;
        QTest::newRow("subtitles") << true;
    }
    void languagesRememberedPerPlaylist()
    {
        QFETCH(bool, subtitles);
        StorageRepository &storage = AppEnvironment::runServices().storage();
        const QString film = m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s;
        // One body serves both rows of the table: this helper and the next pick the audio or the
        // subtitle side by the fetched flag.
        auto tracksOf = [&](MediaPlayer *p) { return subtitles ? p->subtitleTracks() : p->audioTracks(); };
        // The language of the track mpv plays.
        auto activeLanguage = [&](MediaPlayer *p) {
            // The active id is used and not the selection, because the selection can be the word
            // "auto", which says nothing about the language being played. With no matching track
            // the result is an empty string.
            const QString active = subtitles ? p->activeSubtitleId() : p->activeAudioId();
            for (const QVariant &t : tracksOf(p)) {
                if (t.toMap().value(u"id"_s).toString() == active)
                    return t.toMap().value(u"language"_s).toString();
            }
            return QString();
        };
        // Declared outside the blocks below, because it must outlive the first window and be
        // compared with what the later ones play.
        QString code;
        {
            // The block destroys this window and its player before the next one opens, so a
            // language that comes back cannot have been kept by the player itself.
            BarWindow stage;
            QVERIFY(stage.show());
            stage.player->open(film);
            QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && tracksOf(stage.player).size() == 4, 15000);
            QTest::mouseMove(stage.window, QPoint(600, 400));
            QTest::mouseMove(stage.window, QPoint(610, 400));
            auto *button = stage.window->findChild<QQuickItem *>(subtitles ? u"subtitleButton"_s : u"audioButton"_s);
            QTRY_VERIFY(button->isVisible());
            QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(button));
            QQuickItem *list = nullptr;
            QTRY_VERIFY((list = stage.window->findChild<QQuickItem *>(u"trackList"_s)) && list->hasActiveFocus());
            // The last row: the second language, not the one mpv chose first.
            const int last = list->property("count").toInt() - 1;
            // One Down for each row still below the current one: from row 0 with four rows, last
            // is 3 and three presses are sent. If the last row is already current, none is sent.
            for (int i = list->property("currentIndex").toInt(); i < last; ++i)
                QTest::keyClick(stage.window, Qt::Key_Down);
            QTRY_COMPARE(list->property("currentIndex").toInt(), last);
            QTest::keyClick(stage.window, Qt::Key_Return);
            // The id has to have left "auto" before it is looked up in the track list below, or no
            // language would be found for it.
            QTRY_VERIFY((subtitles ? stage.player->subtitleTrack() : stage.player->audioTrack()) != u"auto"_s);
            for (const QVariant &t : tracksOf(stage.player)) {
                const QVariantMap track = t.toMap();
                if (track.value(u"id"_s).toString() == (subtitles ? stage.player->subtitleTrack() : stage.player->audioTrack()))
                    code = track.value(u"language"_s).toString();
            }
            // An empty code would make the comparisons with the later players meaningless, so the
            // test stops here.
            QVERIFY(!code.isEmpty());
        }
        {
            BarWindow again;
            QVERIFY(again.show());
            again.player->open(film);
            QTRY_VERIFY_WITH_TIMEOUT(again.player->playing() && tracksOf(again.player).size() == 4, 15000);
            // Polled, because the active track may be reported a little after playback has
            // started.
            QTRY_COMPARE(activeLanguage(again.player), code);
        }
        // Another playlist has no preference of its own yet.
        await(storage.initDataStroage(u"2"_s));
        {
            BarWindow other;
            QVERIFY(other.show());
            QCOMPARE(activeLanguage(other.player), QString()); // nothing open yet
            other.player->open(film);
            QTRY_VERIFY_WITH_TIMEOUT(other.player->playing() && tracksOf(other.player).size() == 4, 15000);
            // Waits for a language first: an empty string also differs from code, so the next
            // check alone would pass before a track is active.
            QTRY_VERIFY(!activeLanguage(other.player).isEmpty());
            QVERIFY(activeLanguage(other.player) != code);
        }
        // The storage service is shared by the tests in this process, so the playlist that
        // initTestCase opened is made current again.
        await(storage.initDataStroage(u"1"_s));
    }

    // Tab keeps the keyboard in the player; after the focus went elsewhere a
    // click on the picture brings it back, and Space pauses again.
    void keysStayInThePlayer_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        // Qt delivers Shift+Tab as a key of its own, Key_Backtab, so no modifier is passed.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
    }
    void keysStayInThePlayer()
    {
        QFETCH(int, key);
        BarWindow stage;
        QVERIFY(stage.show());
        auto *bar = stage.window->findChild<QQuickItem *>(u"bar"_s);
        auto *elsewhere = stage.window->findChild<QQuickItem *>(u"elsewhere"_s);
        QTRY_VERIFY(bar->hasActiveFocus());
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
        // Several presses, so that a Tab chain which reaches the other item only after a few steps
        // is noticed too.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(stage.window, Qt::Key(key));
        QVERIFY(bar->hasActiveFocus());
        QVERIFY(!elsewhere->hasActiveFocus());
        elsewhere->forceActiveFocus();
        // The point lies on the picture, well away from the 40 by 40 "elsewhere" rectangle in the
        // top left corner, which is stacked above the rest.
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, QPoint(650, 300));
        QTRY_VERIFY(bar->hasActiveFocus());
        // Pausing by key shows that the bar really handles keys again, beyond merely reporting the
        // focus.
        QTest::keyClick(stage.window, Qt::Key_Space);
        QTRY_VERIFY(stage.player->paused());
    }

    // A live stream the provider refuses (HTTP 500) ends on no-signal with
    // words and a Retry button; once the provider answers again it plays,
    // by the button and by itself after a pause.
    void noSignalComesBack_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Retry button") << true;
        QTest::newRow("by itself") << false;
    }
    void noSignalComesBack()
    {
        QFETCH(bool, byButton);
        // Static state is shared by the bars of successive tests. Clearing it before the window
        // exists keeps the retries of an earlier row from lengthening this row's pause.
        PlayerControlBar::resetCounters();
        // Set before the stream is opened, so that already the first request is refused.
        QVERIFY(m_server->setSwitches(QJsonObject{{u"http500"_s, true}, {u"only"_s, QJsonArray{u"stream"_s}}}));
        BarWindow stage;
        QVERIFY(stage.show());
        auto *bar = stage.window->findChild<QQuickItem *>(u"bar"_s);
        // The scene declares a film; the bar is switched to a live channel before anything is
        // opened.
        bar->setProperty("contentType", int(Enums::ContentsType::channel));
        // The QML view exposes its C++ controller as the property "bar"; the counters, signals and
        // states checked below belong to that object.
        auto *controls = bar->property("bar").value<PlayerControlBar *>();
        QVERIFY(controls);
        const QString address = m_server->baseUrl() + u"/live/demo/demo-pass/1.ts"_s;
        // The bar merely asks for a reload, and whoever hosts it has to open the address again.
        // Without this connection neither the button nor the timer would bring the stream back.
        // The player is the context object, so the connection ends with it.
        connect(controls, &PlayerControlBar::reloadRequested, stage.player, [&] { stage.player->open(address); });
        stage.player->open(address);
        QTRY_VERIFY_WITH_TIMEOUT(controls->showNoSignal(), 20000);
        auto *text = stage.window->findChild<QQuickItem *>(u"noSignalText"_s);
        QTRY_VERIFY(text->isVisible() && text->property("text").toString().contains(u"retrying in"_s));
        // Has to come before the click on Retry, or that attempt would be refused like the first
        // one.
        QVERIFY(m_server->resetSwitches()); // the provider is back
        if (byButton) {
            auto *retry = stage.window->findChild<QQuickItem *>(u"noSignalRetry"_s);
            QTRY_VERIFY(retry->isVisible());
            QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(retry));
        }
        // By itself: the first pause is the app's own 10 s timer.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && !controls->showNoSignal(), 25000);
    }

    // Subtitles keep the user's style on styled (ASS) tracks, move above the
    // bars while they show, and the drawer moves their delay by tenths.
    void subtitlesAboveTheBars()
    {
        BarWindow stage;
        QVERIFY(stage.show());
        auto *controls = stage.window->findChild<QQuickItem *>(u"bar"_s)->property("bar").value<PlayerControlBar *>();
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->subtitleTracks().size() == 4, 15000);
        // With "force" mpv applies the user's subtitle style to ASS tracks as well, instead of the
        // style written in the file.
        QCOMPARE(stage.player->mpvProperty(u"sub-ass-override"_s), u"force"_s);
        // The resting margin can be read only while the bars are hidden, so the test waits for
        // them to go before it takes the lower value.
        QTRY_VERIFY(!controls->controlsVisible());
        QCOMPARE(stage.player->mpvProperty(u"sub-margin-y"_s).toInt(), 22);
        QTest::mouseMove(stage.window, QPoint(600, 300));
        QTest::mouseMove(stage.window, QPoint(610, 300));
        QTRY_VERIFY(controls->controlsVisible());
        // The lifted margin is checked against a lower bound, well above the resting 22, so the
        // test does not depend on the exact height of the bars.
        QTRY_VERIFY(stage.player->mpvProperty(u"sub-margin-y"_s).toInt() > 100);
        // When the variable is set, its value is the path where a picture of this moment is saved
        // for looking at; otherwise nothing is written.
        if (qEnvironmentVariableIsSet("VANTORO_SHOT"))
            stage.window->grabWindow().save(qEnvironmentVariable("VANTORO_SHOT"));
        auto *settings = stage.window->findChild<QQuickItem *>(u"settingsButton"_s);
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(settings));
        QObject *drawer = stage.window->findChild<QObject *>(u"settingsDrawer"_s);
        // "opened" turns true when the drawer has finished sliding in. Clicking before that would
        // aim at a button that is still moving.
        QTRY_VERIFY(drawer->property("opened").toBool());
        auto *more = stage.window->findChild<QQuickItem *>(u"subtitleDelayMore"_s);
        QTRY_VERIFY(more && more->isVisible());
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(more));
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(more));
        // Two clicks of a tenth each give 0.2. Qt Test compares doubles with a tolerance, so the
        // rounding of 0.1 + 0.1 does no harm; the next line checks that the value has reached mpv
        // itself.
        QTRY_COMPARE(controls->subtitleDelay(), 0.2);
        QTRY_COMPARE(stage.player->mpvProperty(u"sub-delay"_s).toDouble(), 0.2);
        QCOMPARE(stage.window->findChild<QQuickItem *>(u"subtitleDelayText"_s)->property("text").toString(),
                 u"Subtitle delay +0.2 s"_s);
    }

    // The keys of a good desktop player: M mutes (and says so while the bars
    // are hidden), the wheel changes the volume, and the next player starts
    // at the volume and mute the user left.
    void muteWheelAndRememberedVolume()
    {
        {
            // Lives in a block of its own so that this player is gone before the second one starts
            // and has to take over its volume and mute.
            BarWindow stage;
            QVERIFY(stage.show());
            auto *controls = stage.window->findChild<QQuickItem *>(u"bar"_s)->property("bar").value<PlayerControlBar *>();
            stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
            QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
            // The message for M is wanted while the bars are hidden, so the test waits for them to
            // go before the key is pressed.
            QTRY_VERIFY(!controls->controlsVisible());
            const double before = stage.player->volume();
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(stage.player->muted());
            auto *osd = stage.window->findChild<QQuickItem *>(u"osd"_s);
            QTRY_VERIFY(osd->isVisible());
            QCOMPARE(stage.window->findChild<QQuickItem *>(u"osdText"_s)->property("text").toString(), u"Muted"_s);
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(!stage.player->muted());
            // A wheel event built by hand: an angle delta of 120 is one notch of an ordinary mouse
            // wheel, away from the user. The global position is derived from the window's so that
            // the two agree.
            QWheelEvent up(QPointF(600, 300), stage.window->mapToGlobal(QPointF(600, 300)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(stage.window, &up);
            QTRY_VERIFY(stage.player->volume() > before);
            // Leaves the player muted on purpose, so the next one has something other than the
            // normal state to restore.
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(stage.player->muted());
        }
        BarWindow again;
        QVERIFY(again.show());
        QTRY_VERIFY(again.player->muted());
        // A player that simply started at mpv's default volume of 100 would fail here; the value
        // has to be the one the wheel raised.
        QVERIFY(again.player->volume() > 100);
        // The mute is remembered from one player to the next, so it is taken off again for the
        // tests that follow.
        QTest::keyClick(again.window, Qt::Key_M);
        QTRY_VERIFY(!again.player->muted());
    }

    // A double click on the picture enters full screen and a second one
    // leaves it; the window comes back as it was (maximised stays so).
    void doubleClickFullScreen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal window") << false;
        QTest::newRow("maximised window") << true;
    }
    void doubleClickFullScreen()
    {
        QFETCH(bool, maximised);
        BarWindow stage;
        QVERIFY(stage.show());
        if (maximised) {
            stage.window->showMaximized();
            // The window system changes the state in its own time. The state to return to is read
            // below, so it must have settled by then.
            QTRY_COMPARE(stage.window->visibility(), QWindow::Maximized);
        }
        const QWindow::Visibility before = stage.window->visibility();
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
        QTest::mouseDClick(stage.window, Qt::LeftButton, {}, QPoint(650, 300));
        QTRY_COMPARE(stage.window->visibility(), QWindow::FullScreen);
        QTest::mouseDClick(stage.window, Qt::LeftButton, {}, QPoint(650, 300));
        // The expected state is the one read earlier: a maximised window goes from Maximized to
        // FullScreen and back to Maximized, not to a normal window.
        QTRY_COMPARE(stage.window->visibility(), before);
    }

    // The pointer hides over the picture with the bars; on a bar it and the
    // bars stay, however long it rests there (three supervision seconds pass).
    void pointerHidesWithTheBars()
    {
        BarWindow stage;
        QVERIFY(stage.show());
        auto *controls = stage.window->findChild<QQuickItem *>(u"bar"_s)->property("bar").value<PlayerControlBar *>();
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
        QTest::mouseMove(stage.window, QPoint(600, 300));
        QTest::mouseMove(stage.window, QPoint(610, 300));
        QTRY_VERIFY(controls->controlsVisible());
        QVERIFY(stage.window->cursor().shape() != Qt::BlankCursor);
        // No event is sent here: the bars have to hide by themselves within the five seconds that
        // QTRY_VERIFY waits by default.
        QTRY_VERIFY(!controls->controlsVisible());
        QTRY_COMPARE(stage.window->cursor().shape(), Qt::BlankCursor);
        // Onto the bottom bar: the bars come and stay.
        QTest::mouseMove(stage.window, QPoint(620, 300));
        QTRY_VERIFY(controls->controlsVisible());
        auto *bottom = stage.window->findChild<QQuickItem *>(u"playerBottomBar"_s);
        // Two moves again, the first 3 pixels to the side, so the bar sees the pointer move while
        // it is already over it.
        QTest::mouseMove(stage.window, centreOf(bottom) + QPoint(3, 0));
        QTest::mouseMove(stage.window, centreOf(bottom));
        // Created after the pointer has come to rest, so it counts just the ticks that pass during
        // the rest. Three of them give the bar several chances to hide by mistake.
        QSignalSpy ticks(controls, &PlayerControlBar::tick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
        QVERIFY(controls->controlsVisible());
        QVERIFY(stage.window->cursor().shape() != Qt::BlankCursor);
        // Back over the picture, they go again.
        QTest::mouseMove(stage.window, QPoint(600, 200));
        QTRY_VERIFY(!controls->controlsVisible());
        QTRY_COMPARE(stage.window->cursor().shape(), Qt::BlankCursor);
    }

    // Fit, Fill and Stretch in the drawer set mpv's own options, and the
    // drawer checks what mpv applies.
    void pictureFit_data()
    {
        // The table pairs the drawer's entry with mpv's options. Fit keeps the proportions and
        // shows the whole picture (yes, 0), Fill keeps them and crops the overhang (yes, 1),
        // Stretch gives them up (no, 0).
        QTest::addColumn<int>("fit");
        QTest::addColumn<QString>("keepaspect");
        QTest::addColumn<double>("panscan");
        QTest::newRow("Fill") << 1 << u"yes"_s << 1.0;
        QTest::newRow("Stretch") << 2 << u"no"_s << 0.0;
        QTest::newRow("Fit after Fill") << 0 << u"yes"_s << 0.0;
    }
    void pictureFit()
    {
        QFETCH(int, fit);
        QFETCH(QString, keepaspect);
        QFETCH(double, panscan);
        BarWindow stage;
        QVERIFY(stage.show());
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
        QObject *drawer = stage.window->findChild<QObject *>(u"settingsDrawer"_s);
        // The helpers below return a bool, and QVERIFY contains a plain return that would not
        // compile in them. They leave the reason here instead, and the caller prints it with
        // QVERIFY2.
        QString failed;
        // Wakes the bars with a pointer movement, clicks the settings button and waits until the
        // drawer is fully open. It is used both before a choice and afterwards to look at the
        // check marks.
        auto openDrawer = [&] {
            QTest::mouseMove(stage.window, QPoint(600, 300));
            QTest::mouseMove(stage.window, QPoint(610, 300));
            auto *settings = stage.window->findChild<QQuickItem *>(u"settingsButton"_s);
            if (!QTest::qWaitFor([&] { return settings->isVisible(); }, 5000))
                return (failed = u"no settings button"_s), false;
            QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(settings));
            if (!QTest::qWaitFor([&] { return drawer->property("opened").toBool(); }, 5000))
                return (failed = u"no drawer"_s), false;
            return true;
        };
        // The entries are named by their number, so index 1 looks for "fit1". The search runs from
        // the window's content item down.
        auto entryOf = [&](int index) { return findItem(stage.window->contentItem(), u"fit"_s + QString::number(index)); };
        auto choose = [&](int index) {
            if (!openDrawer())
                return false;
            QQuickItem *entry = entryOf(index);
            if (!entry)
                return (failed = u"no entry"_s), false;
            // The drawer scrolls to it under the wheel.
            QQuickItem *flick = entry;
            // Climbs from the entry to the scrolling area that contains it. The class is compared
            // by name because QQuickFlickable has no public header; if there is none, the loop
            // ends with null.
            while (flick && !flick->inherits("QQuickFlickable"))
                flick = flick->parentItem();
            if (!flick)
                return (failed = u"no flickable"_s), false;
            // Scene position of the lower edge of the visible area. An entry whose centre lies
            // below it, less a margin of 5 pixels, exists but cannot be clicked yet.
            const qreal bottom = flick->mapToScene(QPointF(0, flick->height())).y();
            // The drawer is dragged up by its edge until the entry shows.
            for (int i = 0; i < 10 && centreOf(entry).y() > bottom - 5; ++i) {
                const QPoint from = flick->mapToScene(QPointF(2, flick->height() - 40)).toPoint();
                QTest::mousePress(stage.window, Qt::LeftButton, {}, from);
                // The movement is split into ten steps of 20 pixels, since a Flickable takes over
                // the drag only after the pointer has moved past a threshold.
                for (int step = 1; step <= 10; ++step)
                    QTest::mouseMove(stage.window, from - QPoint(0, step * 20));
                // Released where the last step ended, 10 * 20 = 200 pixels up. The content may
                // glide on, so the loop waits for it to stop before the entry's position is read
                // again.
                QTest::mouseRelease(stage.window, Qt::LeftButton, {}, from - QPoint(0, 200));
                (void)QTest::qWaitFor([&] { return !flick->property("moving").toBool(); }, 3000);
            }
            if (centreOf(entry).y() > bottom - 5)
                return (failed = u"out of reach"_s), false;
            QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(entry));
            // "visible" turns false when the closing animation is over, so a later openDrawer()
            // starts from a closed drawer.
            if (!QTest::qWaitFor([&] { return !drawer->property("visible").toBool(); }, 5000))
                return (failed = u"drawer stays"_s), false;
            return true;
        };
        // Choosing Fill first makes Fit a real change, and shows that panscan goes back from 1 to
        // 0.
        if (fit == 0)
            QVERIFY2(choose(1), qPrintable(failed));
        QVERIFY2(choose(fit), qPrintable(failed));
        QCOMPARE(stage.player->mpvProperty(u"keepaspect"_s), keepaspect);
        QCOMPARE(stage.player->mpvProperty(u"panscan"_s).toDouble(), panscan);
        QVERIFY2(openDrawer(), qPrintable(failed));
        for (int i = 0; i < 3; ++i) {
            QQuickItem *entry = entryOf(i);
            QVERIFY(entry);
            // Exactly the chosen entry may be checked: for Stretch, entries 0 and 1 must be off
            // and entry 2 on.
            QCOMPARE(entry->property("checked").toBool(), i == fit);
        }
        QTest::keyClick(stage.window, Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }

    // The seek bar shows the time under the pointer.
    void seekBarTimeUnderThePointer_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::newRow("a quarter") << 0.25;
        QTest::newRow("three quarters") << 0.75;
    }
    void seekBarTimeUnderThePointer()
    {
        QFETCH(double, fraction);
        BarWindow stage;
        QVERIFY(stage.show());
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        // The expected time is a fraction of the duration, so the duration has to be known before
        // the pointer is placed.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->duration() > 10, 15000);
        QTest::mouseMove(stage.window, QPoint(600, 300));
        QTest::mouseMove(stage.window, QPoint(610, 300));
        auto *seek = stage.window->findChild<QQuickItem *>(u"seekBar"_s);
        QTRY_VERIFY(seek->isVisible());
        // The place is worked out along the whole width of the seek bar, at half its height, so
        // fraction 0.25 lands a quarter of the way along.
        const QPoint at = seek->mapToScene(QPointF(seek->width() * fraction, seek->height() / 2)).toPoint();
        QTest::mouseMove(stage.window, at - QPoint(2, 0));
        QTest::mouseMove(stage.window, at);
        auto *time = findItem(seek, u"seekTime"_s);
        QVERIFY(time);
        QTRY_VERIFY(time->isVisible() || time->parentItem()->isVisible());
        // For a film of 400 s and a fraction of 0.25 this is 100 s, and the texts for 99, 100 and
        // 101 s are accepted below.
        const double shown = fraction * stage.player->duration();
        const QString text = time->property("text").toString();
        // Within a second of the place (the pointer lands on a whole pixel).
        QVERIFY2(text == PlayerControlBar::timeText(shown) || text == PlayerControlBar::timeText(shown - 1)
                     || text == PlayerControlBar::timeText(shown + 1),
                 qPrintable(text + u" for "_s + PlayerControlBar::timeText(shown)));
    }

    // A live stream that stalls a moment after every reconnect ends on
    // no-signal, and its pauses before the next try grow: the moment of play
    // after a try does not count as the stream being back.
    void streamThatStallsAtEveryReconnect()
    {
        PlayerControlBar::resetCounters();
        // The switches stay on until the end of the test, so the reconnects meet the same stall as
        // the first connection.
        QVERIFY(m_server->setSwitches(QJsonObject{{u"stall_after"_s, 2}, {u"stall_for"_s, 3600}}));
        BarWindow stage;
        QVERIFY(stage.show());
        auto *bar = stage.window->findChild<QQuickItem *>(u"bar"_s);
        bar->setProperty("contentType", int(Enums::ContentsType::channel));
        auto *controls = bar->property("bar").value<PlayerControlBar *>();
        const QString address = m_server->baseUrl() + u"/live/demo/demo-pass/1.ts"_s;
        // Listens to the same signal as the connection below: the spy counts the reloads while the
        // lambda carries them out.
        QSignalSpy reloads(controls, &PlayerControlBar::reloadRequested);
        connect(controls, &PlayerControlBar::reloadRequested, stage.player, [&] { stage.player->open(address); });
        stage.player->open(address);
        QTRY_VERIFY_WITH_TIMEOUT(controls->showNoSignal(), 80000);
        QVERIFY(stage.window->findChild<QQuickItem *>(u"noSignalText"_s)->isVisible());
        // The loading indicator and the no-signal panel must not show together.
        QVERIFY(!stage.window->findChild<QQuickItem *>(u"playerLoading"_s)->isVisible());
        // The first pause is at most 10 s. The same bound is used at the end, where the second
        // pause has to exceed it.
        QVERIFY(controls->retryIn() <= 10);
        // The try after the first pause plays a moment and stalls again.
        const int before = reloads.count();
        // The wait is a little longer than the first pause. Seeing a new reload proves that the
        // panel checked next belongs to the second failure and is not the first one still showing.
        QTRY_VERIFY_WITH_TIMEOUT(reloads.count() > before, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(controls->showNoSignal(), 80000);
        QVERIFY2(controls->retryIn() > 10, qPrintable(QString::number(controls->retryIn())));
        QVERIFY(m_server->resetSwitches());
    }

    // A film played to its end stays on its last picture with its duration
    // known, and Space or the "Play again" button plays it from the start.
    void finishedFilmPlaysAgain_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Space") << false;
        QTest::newRow("Play again button") << true;
    }
    void finishedFilmPlaysAgain()
    {
        QFETCH(bool, byButton);
        // A very short film, so that its end comes within the test. It is switched on before the
        // file is requested.
        QVERIFY(m_server->setSwitches(QJsonObject{{u"film_seconds"_s, 2}}));
        BarWindow stage;
        QVERIFY(stage.show());
        QSignalSpy completed(stage.player, &MediaPlayer::completedChanged);
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300001.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->completed(), 20000);
        // Read after the end on purpose: the duration must still be known then, and it is compared
        // with the position after the restart.
        const double duration = stage.player->duration();
        QVERIFY2(duration > 1, qPrintable(QString::number(duration)));
        // mpv becomes idle when it unloads a file. Here the finished film has to stay loaded, so
        // that its last picture remains and it can start again.
        QVERIFY(!stage.player->isIdle());
        QCOMPARE(stage.window->findChild<QQuickItem *>(u"playerNoSignal"_s)->isVisible(), false);
        auto *again = stage.window->findChild<QQuickItem *>(u"playAgain"_s);
        QTRY_VERIFY(again->isVisible());
        if (byButton)
            QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(again));
        else
            QTest::keyClick(stage.window, Qt::Key_Space);
        // The completed state must clear first; otherwise the wait for the second end further down
        // could be satisfied by the first.
        QTRY_VERIFY(!stage.player->completed());
        QVERIFY(!again->isVisible());
        // Being well before the end shows that the film really started over: with a duration of 2
        // s the position has to be under 1.5 s.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->position() < duration - 0.5, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->completed(), 20000); // and to its end again
        QVERIFY(m_server->resetSwitches());
    }
};

// Written out instead of using QTEST_MAIN, because some settings have to be made before and after
// the application object is created.
int main(int argc, char **argv)
{
    // The graphics interface must be chosen before the first Quick window is created; a later call
    // has no effect on a scene graph that is already running.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // mpv requires the C locale for numbers. On Unix the application constructor takes the locale
    // from the environment, so this has to follow it, and come before a player is created.
    std::setlocale(LC_NUMERIC, "C");
    // Created after the application and so destroyed before it; the server and the temporary
    // directory go with it.
    TestPlayerBar test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_player_bar.moc"
