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
#include "repository_fixture.h"
#include "repositories/player/media_player.h"
#include "repositories/player/player_control_bar.h"
#include "shared/utils/enums.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

using namespace Qt::StringLiterals;

namespace {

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

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The bar over a player in a window of its own.
struct BarWindow {
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    MediaPlayer *player = nullptr;
    bool show()
    {
        engine.addImportPath(u"qrc:/"_s);
        engine.loadData(Stage);
        if (engine.rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        window->requestActivate();
        player = window->findChild<MediaPlayer *>(u"player"_s);
        return player && QTest::qWaitForWindowActive(window);
    }
};

class TestPlayerBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevServer> m_server;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        QVERIFY(m_server->prepareMedia());
        StorageRepository &storage = AppEnvironment::runServices().storage();
        storage.setStoragePath(m_dir.path());
        await(storage.initCoreStorage());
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
        QSignalSpy loaded(player, &MediaPlayer::fileLoaded);
        player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
        QVERIFY(loaded.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(player->subtitleTracks().size() == 4 && player->audioTracks().size() == 4, 5000);
        const QString before = subtitles ? player->subtitleTrack() : player->audioTrack();

        // The bars show on a pointer movement; the button opens the chooser.
        QTest::mouseMove(window, QPoint(600, 400));
        QTest::mouseMove(window, QPoint(610, 400));
        auto *button = window->findChild<QQuickItem *>(subtitles ? u"subtitleButton"_s : u"audioButton"_s);
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && window->findChild<QQuickItem *>(u"playerBottomBar"_s)->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
        auto *list = window->findChild<QQuickItem *>(u"trackList"_s);
        QTRY_VERIFY((list = window->findChild<QQuickItem *>(u"trackList"_s)) && list->isVisible());
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(player->paused()); // the film waits while the chooser is open
        const int current = list->property("currentIndex").toInt();
        const int count = list->property("count").toInt();
        QCOMPARE(count, 4); // auto, no, and the two languages
        const int target = (current + 1) % count;
        if (byKeys) {
            for (int i = current; i != target; i = (i + 1) % count)
                QTest::keyClick(window, target > current ? Qt::Key_Down : Qt::Key_Up);
            QTRY_COMPARE(list->property("currentIndex").toInt(), target);
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, target), Q_ARG(int, 0));
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, target));
            QVERIFY(row);
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(row));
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

    // Tab keeps the keyboard in the player; after the focus went elsewhere a
    // click on the picture brings it back, and Space pauses again.
    void keysStayInThePlayer_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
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
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(stage.window, Qt::Key(key));
        QVERIFY(bar->hasActiveFocus());
        QVERIFY(!elsewhere->hasActiveFocus());
        elsewhere->forceActiveFocus();
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, QPoint(650, 300));
        QTRY_VERIFY(bar->hasActiveFocus());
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
        PlayerControlBar::resetCounters();
        QVERIFY(m_server->setSwitches(QJsonObject{{u"http500"_s, true}, {u"only"_s, QJsonArray{u"stream"_s}}}));
        BarWindow stage;
        QVERIFY(stage.show());
        auto *bar = stage.window->findChild<QQuickItem *>(u"bar"_s);
        bar->setProperty("contentType", int(Enums::ContentsType::channel));
        auto *controls = bar->property("bar").value<PlayerControlBar *>();
        QVERIFY(controls);
        const QString address = m_server->baseUrl() + u"/live/demo/demo-pass/1.ts"_s;
        connect(controls, &PlayerControlBar::reloadRequested, stage.player, [&] { stage.player->open(address); });
        stage.player->open(address);
        QTRY_VERIFY_WITH_TIMEOUT(controls->showNoSignal(), 20000);
        auto *text = stage.window->findChild<QQuickItem *>(u"noSignalText"_s);
        QTRY_VERIFY(text->isVisible() && text->property("text").toString().contains(u"retrying in"_s));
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
        QCOMPARE(stage.player->mpvProperty(u"sub-ass-override"_s), u"force"_s);
        QTRY_VERIFY(!controls->controlsVisible());
        QCOMPARE(stage.player->mpvProperty(u"sub-margin-y"_s).toInt(), 22);
        QTest::mouseMove(stage.window, QPoint(600, 300));
        QTest::mouseMove(stage.window, QPoint(610, 300));
        QTRY_VERIFY(controls->controlsVisible());
        QTRY_VERIFY(stage.player->mpvProperty(u"sub-margin-y"_s).toInt() > 100);
        if (qEnvironmentVariableIsSet("VANTORO_SHOT"))
            stage.window->grabWindow().save(qEnvironmentVariable("VANTORO_SHOT"));
        auto *settings = stage.window->findChild<QQuickItem *>(u"settingsButton"_s);
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(settings));
        QObject *drawer = stage.window->findChild<QObject *>(u"settingsDrawer"_s);
        QTRY_VERIFY(drawer->property("opened").toBool());
        auto *more = stage.window->findChild<QQuickItem *>(u"subtitleDelayMore"_s);
        QTRY_VERIFY(more && more->isVisible());
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(more));
        QTest::mouseClick(stage.window, Qt::LeftButton, {}, centreOf(more));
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
            BarWindow stage;
            QVERIFY(stage.show());
            auto *controls = stage.window->findChild<QQuickItem *>(u"bar"_s)->property("bar").value<PlayerControlBar *>();
            stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300000.mkv"_s);
            QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
            QTRY_VERIFY(!controls->controlsVisible());
            const double before = stage.player->volume();
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(stage.player->muted());
            auto *osd = stage.window->findChild<QQuickItem *>(u"osd"_s);
            QTRY_VERIFY(osd->isVisible());
            QCOMPARE(stage.window->findChild<QQuickItem *>(u"osdText"_s)->property("text").toString(), u"Muted"_s);
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(!stage.player->muted());
            QWheelEvent up(QPointF(600, 300), stage.window->mapToGlobal(QPointF(600, 300)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(stage.window, &up);
            QTRY_VERIFY(stage.player->volume() > before);
            QTest::keyClick(stage.window, Qt::Key_M);
            QTRY_VERIFY(stage.player->muted());
        }
        BarWindow again;
        QVERIFY(again.show());
        QTRY_VERIFY(again.player->muted());
        QVERIFY(again.player->volume() > 100);
        QTest::keyClick(again.window, Qt::Key_M);
        QTRY_VERIFY(!again.player->muted());
    }

    // A film played to its end stays on its last picture with its duration
    // known, and Space plays it again from the start.
    void finishedFilmPlaysAgain()
    {
        QVERIFY(m_server->setSwitches(QJsonObject{{u"film_seconds"_s, 2}}));
        BarWindow stage;
        QVERIFY(stage.show());
        QSignalSpy completed(stage.player, &MediaPlayer::completedChanged);
        stage.player->open(m_server->baseUrl() + u"/movie/demo/demo-pass/300001.mkv"_s);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->completed(), 20000);
        const double duration = stage.player->duration();
        QVERIFY2(duration > 1, qPrintable(QString::number(duration)));
        QVERIFY(!stage.player->isIdle());
        QCOMPARE(stage.window->findChild<QQuickItem *>(u"playerNoSignal"_s)->isVisible(), false);
        QTest::keyClick(stage.window, Qt::Key_Space);
        QTRY_VERIFY(!stage.player->completed());
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->position() < duration - 0.5, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->completed(), 20000); // and to its end again
        QVERIFY(m_server->resetSwitches());
    }
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestPlayerBar test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_player_bar.moc"
