// The media player, its video surface and the control bar's supervision with
// real libmpv against the development server.
#include <QFile>
#include <QLoggingCategory>
#include <QJsonArray>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <clocale>
#include <malloc.h>

#include "dev_server.h"
#include "race_evidence.h"
#include "repositories/content/m3u_parser.h"
#include "mpv/media_player.h"
#include "views/player/player_control_bar.h"
#include "repositories/player/player_repository.h"
#include "repositories/player/stream_addresses.h"
#include "mpv/video_item.h"
#include "shared/utils/enums.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// One value of /proc/self/status ("Threads", "VmRSS" in kB).
qint64 procStatus(const QByteArray &name)
{
    // Both ways to fail, the file not opening and the name not being there, give -1, which no real
    // count or size can be.
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The colon is part of the match, so a name that merely begins another one is not taken
        // for it. The value is the first word after it: "VmRSS:   5120 kB" gives 5120, the unit
        // dropped.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A window with one video surface, as a player page has.
struct Stage {
    // Members are destroyed in reverse order: the player goes first, while the window and the
    // surface in it still exist. Keep `window` declared before `player`. `video` is a plain
    // pointer that Stage never deletes; the item is created inside the window's content item.
    QQuickWindow window;
    std::unique_ptr<MediaPlayer> player = std::make_unique<MediaPlayer>();
    VideoItem *video = nullptr;
    Stage()
    {
        window.resize(640, 360);
        video = new VideoItem(window.contentItem());
        video->setSize(QSizeF(640, 360));
        video->setPlayer(player.get());
        window.show();
    }
};

// Gives the id of the first track in that language, or an empty string when there is none, so
// callers check for empty before they choose a track.
QString trackId(const QVariantList &tracks, const QString &language)
{
    for (const QVariant &t : tracks) {
        if (t.toMap().value(u"language"_s) == language)
            return t.toMap().value(u"id"_s).toString();
    }
    return {};
}

// Points of a grid over the window that are not black.
int litPoints(QQuickWindow &window)
{
    // The grabbed picture can have more pixels than the window has units on a scaled screen, so
    // the grid is laid over the picture's own size. At 640x360 its 49 points lie at x 80 to 560
    // and y 45 to 315, clear of the borders.
    const QImage picture = window.grabWindow();
    int lit = 0;
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x) {
            const QColor c = picture.pixelColor(picture.width() * x / 8, picture.height() * y / 8);
            // The comparison binds before the `?:`, so a point adds 1 or 0. A sum of 60 still
            // counts as black: a dark grey of 16, 16, 16 (48) is not lit, 30, 30, 30 (90) is.
            lit += c.red() + c.green() + c.blue() > 60 ? 1 : 0;
        }
    }
    return lit;
}

// Filled by captureLog() as "category: message" while that handler is installed. A test that reads
// it has to clear it first, as it outlives the test.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;
// Passes the message on to the handler it replaced, so the test's normal output still appears
// while the log is being captured.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log << QString::fromLatin1(context.category) + u": "_s + message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// One server process serves the whole run, while a test builds its own Stage. What outlives a test
// is the server's media log and the static counters of PlayerControlBar, so tests that depend on
// either reset them first.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    QString m_base;
    // Builds a live address, with server switches as an extra leading path part: live(3, "ts",
    // "cut_after=4") gives base + "/sw,cut_after=4/live/demo/demo-pass/3.ts", and without switches
    // that part is absent. The arg() calls apply to the last literal alone, so a percent sign in
    // the base or the switches is left as it is.
    QString live(int id, const QString &ext = u"ts"_s, const QString &switches = {}) const
    {
        return m_base + (switches.isEmpty() ? QString() : u"/sw,"_s + switches)
               + u"/live/demo/demo-pass/%1.%2"_s.arg(id).arg(ext);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check in here makes Qt Test skip all the test functions, so they can rely on a
        // running server and prepared media.
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_base = m_server->baseUrl();
        QVERIFY(m_server->prepareMedia());
    }

    void firstFrame_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::newRow("live MPEG-TS") << u"ts"_s;
        QTest::newRow("live HLS") << u"m3u8"_s;
    }
    void firstFrame()
    {
        QFETCH(QString, ext);
        Stage stage;
        // The spy is connected before open(). Its wait() notices only signals sent while it is
        // waiting, so nothing that runs the event loop belongs between open() and wait().
        QSignalSpy frames(stage.player.get(), &MediaPlayer::firstFrameRendered);
        QVERIFY(stage.player->open(live(1, ext), {{u"http-user-agent"_s, u"Vantoro"_s}}));
        QVERIFY(frames.wait(15000));
        QCOMPARE(stage.player->videoWidth(), 320);
        QVERIFY(stage.video->framesRendered() >= 1);
        // One frame could come from a stream that then stops; a position past half a second shows
        // that playback goes on.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->position() > 0.5, 10000);
    }

    void userAgentReachesTheServer()
    {
        // The log is shared by all tests. Emptying it makes log.first() below this test's own
        // request.
        QVERIFY(devFetch(m_base + u"/__control/media-log/clear"_s, "POST").status == 200);
        Stage stage;
        QSignalSpy frames(stage.player.get(), &MediaPlayer::firstFrameRendered);
        // The three values test different things: a comma and brackets in the user agent, a comma
        // in a plain header that must not split it in two, and a line break that would start a
        // header of its own.
        stage.player->open(live(2), {{u"http-user-agent"_s, u"Vantoro/2.1 (test, build 7)"_s},
                                     {u"X-Extra"_s, u"a, b"_s},
                                     {u"X-Evil"_s, u"x\r\nInjected: 1"_s}});
        QVERIFY(frames.wait(15000));
        const QJsonArray log = QJsonDocument::fromJson(devFetch(m_base + u"/__control/media-log"_s).body).array();
        QVERIFY(!log.isEmpty());
        const QJsonObject entry = log.first().toObject();
        QCOMPARE(entry[u"user_agent"_s].toString(), u"Vantoro/2.1 (test, build 7)"_s);
        const QJsonObject headers = entry[u"headers"_s].toObject();
        QCOMPARE(headers[u"x-extra"_s].toString(), u"a, b"_s);
        // The caller's key is also sent as a header under its own name, beside setting the real
        // user agent. Header names are looked up in lower case in the server's log.
        QCOMPARE(headers[u"http-user-agent"_s].toString(), u"Vantoro/2.1 (test, build 7)"_s);
        // The header with the line break has to be dropped whole: neither the injected line nor a
        // shortened X-Evil may arrive.
        QVERIFY(!headers.contains(u"injected"_s));
        QVERIFY(!headers.contains(u"x-evil"_s));
    }

    // An M3U channel's own headers, in each form a playlist writes them
    // (a quoted option value among them), reach the server as the server
    // reads them: without quotes, percent-decoded, every name kept.
    void m3uChannelHeadersReachTheServer()
    {
        QVERIFY(devFetch(m_base + u"/__control/media-log/clear"_s, "POST").status == 200);
        // Two ways to give headers meet in one channel: #EXTVLCOPT lines before the address, and a
        // list after a "|" joined to the address itself, with "&" between its entries and
        // percent-encoded values.
        const QByteArray text = "#EXTM3U\n#EXTINF:-1 tvg-name=\"A\",A\n"
                                "#EXTVLCOPT:http-user-agent=\"Dalvik/2.1.0 (Linux; U; Android 6.0.1;)\"\n"
                                "#EXTVLCOPT:http-origin=http://origin.example\n"
                                "#EXTVLCOPT:http-cookie=\"session=abc\"\n"
                                + live(3).toUtf8() + "|X-Forwarded-For=10.1.2.3&Referer=http%3A%2F%2Fref.example%2F\n";
        const M3uContents m3u = M3uParser::parse(text);
        QCOMPARE(m3u.channels.size(), 1);
        auto context = std::make_shared<PlaylistContext>();
        context->isM3u = true;
        const StreamRequest request = StreamAddresses(context).channel(*m3u.channels.first());
        // The part from the "|" on must have become headers by now; left in the address, it would
        // be requested as part of the path.
        QCOMPARE(request.address, live(3));
        Stage stage;
        QSignalSpy frames(stage.player.get(), &MediaPlayer::firstFrameRendered);
        QVERIFY(stage.player->open(request.address, request.headers));
        QVERIFY(frames.wait(15000));
        const QJsonArray log = QJsonDocument::fromJson(devFetch(m_base + u"/__control/media-log"_s).body).array();
        QVERIFY(!log.isEmpty());
        const QJsonObject entry = log.first().toObject();
        QCOMPARE(entry[u"user_agent"_s].toString(), u"Dalvik/2.1.0 (Linux; U; Android 6.0.1;)"_s);
        const QJsonObject headers = entry[u"headers"_s].toObject();
        QCOMPARE(headers[u"origin"_s].toString(), u"http://origin.example"_s);
        QCOMPARE(headers[u"cookie"_s].toString(), u"session=abc"_s);
        QCOMPARE(headers[u"x-forwarded-for"_s].toString(), u"10.1.2.3"_s);
        // "http%3A%2F%2Fref.example%2F" in the playlist has to arrive decoded, with the colon and
        // slashes back.
        QCOMPARE(headers[u"referer"_s].toString(), u"http://ref.example/"_s);
    }

    void filmTracks()
    {
        Stage stage;
        QSignalSpy loaded(stage.player.get(), &MediaPlayer::fileLoaded);
        stage.player->open(m_base + u"/movie/demo/demo-pass/300000.mkv"_s);
        QVERIFY(loaded.wait(15000));
        // The track lists are polled, as they may still be filling when fileLoaded arrives. Four
        // entries are the two choices "auto" and "no" plus two real tracks.
        QTRY_VERIFY2_WITH_TIMEOUT(stage.player->subtitleTracks().size() == 4,
                                  qPrintable(stage.player->mpvProperty(u"track-list/count"_s)), 5000);
        QCOMPARE(stage.player->audioTracks().size(), 4); // auto, no, eng, fra
        const QString french = trackId(stage.player->audioTracks(), u"fra"_s);
        // mpv counts ids from 1 within each kind of track, but track-list from 0 over all kinds.
        // One video and two audio tracks come first here, so subtitle id 2 is entry 4, which is
        // the "+ 2" in the codec check below.
        const QString ass = trackId(stage.player->subtitleTracks(), u"fra"_s);
        QVERIFY(!french.isEmpty() && !ass.isEmpty());
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::movie));
        const QVariantList audio = bar.audioChoices();
        // The bar takes a position in its list of choices, not a track id, so indexOfTrack()
        // translates the id first.
        bar.chooseAudio(PlayerRepository::indexOfTrack(audio, french));
        bar.chooseSubtitle(PlayerRepository::indexOfTrack(bar.subtitleChoices(), ass));
        // The choice takes effect in mpv after the call has returned, so the active ids are polled
        // rather than compared at once.
        QTRY_COMPARE(stage.player->activeAudioId(), french);
        QTRY_COMPARE(stage.player->activeSubtitleId(), ass);
        // The French subtitles are the ASS track (the English ones SubRip).
        QCOMPARE(stage.player->mpvProperty(u"track-list/%1/codec"_s.arg(ass.toInt() + 2)), u"ass"_s);
        QCOMPARE(bar.currentAudioIndex(), PlayerRepository::indexOfTrack(audio, french));
    }

    // The start is rounded down to a whole minute because the address carries no seconds:
    // 1700000123 less three hours is 1699989323, which becomes 1699989300.
    void seekAndVolumeSteps()
    {
        // A two-minute programme window of the time-shift service: seekable.
        const qint64 start = (Clock::nowSecs() - 3 * 3600) / 60 * 60;
        Stage stage;
        QSignalSpy loaded(stage.player.get(), &MediaPlayer::fileLoaded);
        stage.player->open(m_base + u"/streaming/timeshift.php?username=demo&password=demo-pass&stream=1&start="_s
                           + QDateTime::fromSecsSinceEpoch(start).toString(u"yyyy-MM-dd:HH-mm"_s) + u"&duration=2"_s);
        QVERIFY(loaded.wait(15000));
        // The window lasts 120 seconds; asking for more than 100 leaves room for a stream that is
        // cut a little short.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->duration() > 100 && stage.player->position() > 0.2, 10000);
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::program));
        // While paused, the position moves through seeks alone, which allows the narrow tolerance
        // of 0.6 seconds.
        stage.player->pause();
        QTRY_VERIFY(stage.player->paused());
        const double before = stage.player->position();
        QVERIFY(bar.handleKey(Qt::Key_Right));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(stage.player->position() - (before + 10)) < 0.6, 5000);
        QVERIFY(bar.handleKey(Qt::Key_Left));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(stage.player->position() - before) < 0.6, 5000);
        // From a start near 0.3 the keys lead to 10.3, back to 0.3, and then to -9.7, which has to
        // end at the beginning instead.
        QVERIFY(bar.handleKey(Qt::Key_Left));
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->position() < 0.6, 5000);

        QCOMPARE(stage.player->mpvProperty(u"volume-max"_s).toDouble(), 200.0);
        // Starts 5 below the maximum, so the next step reaches the limit exactly and the one after
        // it would pass it.
        stage.player->setVolume(195);
        QTRY_COMPARE(stage.player->volume(), 195.0);
        bar.handleKey(Qt::Key_Up);
        QTRY_COMPARE(stage.player->volume(), 200.0);
        bar.handleKey(Qt::Key_Up);
        // mpv answers a question only after every command sent before it.
        QCOMPARE(stage.player->mpvProperty(u"volume"_s).toDouble(), 200.0);
        QCOMPARE(stage.player->volume(), 200.0);
        // The same at the lower end: 5 goes down to 0, and a further step must not go below it.
        stage.player->setVolume(5);
        QTRY_COMPARE(stage.player->volume(), 5.0);
        bar.handleKey(Qt::Key_Down);
        QTRY_COMPARE(stage.player->volume(), 0.0);
        bar.handleKey(Qt::Key_Down);
        QCOMPARE(stage.player->mpvProperty(u"volume"_s).toDouble(), 0.0);
        QCOMPARE(stage.player->volume(), 0.0);
        // The limit holds for a value set directly too, not just for steps by key: 1000 ends as
        // 200.
        stage.player->setVolume(1000);
        QTRY_COMPARE(stage.player->volume(), 200.0);
    }

    void liveIgnoresSeekKeys()
    {
        Stage stage;
        stage.player->open(live(1));
        // Playing past 3 seconds first gives a jump to the start room to show; at position 0.5 it
        // could hardly be told apart.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->position() > 3, 20000);
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        double lowest = stage.player->position();
        // Follows the lowest position over all changes, since a short jump back could be over
        // before the next look at position().
        connect(stage.player.get(), &MediaPlayer::positionChanged, &bar,
                [&] { lowest = std::min(lowest, stage.player->position()); });
        const double before = stage.player->position();
        // Both keys count as handled on a live channel although they do not seek, hence true.
        QVERIFY(bar.handleKey(Qt::Key_Left));
        QVERIFY(bar.handleKey(Qt::Key_Right));
        // The stream has played on a second past the keys: a seek they had
        // asked for would have been carried out first.
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->position() > before + 1, 15000);
        QVERIFY2(lowest > 3, qPrintable(QString::number(lowest))); // never back to the start
    }

    // No file is opened: the style has to reach mpv while it is idle, first through the bar and
    // then from the player directly.
    void subtitleStyleReachesMpv()
    {
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.chooseSubtitleSize(64);
        QTRY_COMPARE(stage.player->mpvProperty(u"sub-font-size"_s).toDouble(), 64.0);
        stage.player->setSubtitleStyle(50, QColor(255, 0, 0, 255), QColor(0, 0, 255, 128), false);
        QTRY_COMPARE(stage.player->mpvProperty(u"sub-font-size"_s).toDouble(), 50.0);
        QTRY_COMPARE(stage.player->mpvProperty(u"sub-visibility"_s), u"no"_s);
        const QString color = stage.player->mpvProperty(u"sub-color"_s);
        const QString back = stage.player->mpvProperty(u"sub-back-color"_s);
        // The colour may be read back as fractions or as #AARRGGBB, so both forms are accepted.
        // Opaque red is "1/0/0" or #FFFF0000; the blue's alpha of 128 is 128 / 255 = 0.502, hence
        // the prefix "0/0/1/0.5", or 80 in hex.
        QVERIFY2(color.startsWith(u"1/0/0"_s) || color.toUpper() == u"#FFFF0000"_s, qPrintable(color));
        QVERIFY2(back.startsWith(u"0/0/1/0.5"_s) || back.toUpper() == u"#800000FF"_s, qPrintable(back));
    }

    void refusedAddressesShowNoSignal_data()
    {
        // The rows serve two tests, with an idle player and after a playing channel. With the
        // escapes resolved, the last address reads \\server\share\a.ts.
        QTest::addColumn<QString>("address");
        QTest::newRow("file from a web playlist") << u"file:///etc/passwd"_s;
        QTest::newRow("edl") << u"edl://%16%http://127.0.0.1:1/x"_s;
        QTest::newRow("lavfi") << u"lavfi://testsrc"_s;
        QTest::newRow("av") << u"av://lavfi:testsrc"_s;
        QTest::newRow("memory") << u"memory://#EXTM3U"_s;
        QTest::newRow("unc") << u"\\\\server\\share\\a.ts"_s;
    }
    void refusedAddressesShowNoSignal()
    {
        QFETCH(QString, address);
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        // The refusal is decided inside open(): the return value, refused() and the bar's status
        // are all read straight after it, with no event loop in between.
        QVERIFY(!stage.player->open(address));
        QVERIFY(stage.player->refused());
        QCOMPARE(bar.status(), int(Enums::PlayerStatus::error));
        QVERIFY(bar.showNoSignal());
        // mpv has taken every command sent so far: a load would be in its playlist.
        QCOMPARE(stage.player->mpvProperty(u"playlist-count"_s), u"0"_s);
        QVERIFY(stage.player->mpvProperty(u"path"_s).isEmpty());
    }

    // mpv names the address it failed to open in its own message; the log
    // line that passes it on masks the account.
    void failedStreamLogsNoAccount()
    {
        // The line under test is an info message, so its category is switched on; otherwise the
        // wait below could find nothing.
        QLoggingCategory::setFilterRules(u"vantoro.player.info=true"_s);
        g_log.clear();
        g_previousHandler = qInstallMessageHandler(captureLog);
        Stage stage;
        stage.player->open(m_base + u"/live/demo/demo-pass/999999.ts"_s);
        // The player's message that names the address.
        QTRY_VERIFY_WITH_TIMEOUT(g_log.join(u'\n').contains(u"999999.ts"_s), 15000);
        // The handler and the filter rules are global and go back before the checks, as a failed
        // check leaves the function at once.
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::setFilterRules(QString());
        const QString log = g_log.join(u'\n');
        // The masked form has to be there as well: the absence of the password alone would also be
        // met by a log that never named the address.
        QVERIFY2(log.contains(u"/live/***/***/999999.ts"_s), qPrintable(log));
        QVERIFY2(!log.contains(u"demo-pass"_s), qPrintable(log));
    }

    // A refused address after a playing channel: the no-signal view, not the
    // previous channel's last picture.
    void refusedAfterAPlayingStreamShowsNoSignal_data() { refusedAddressesShowNoSignal_data(); }
    void refusedAfterAPlayingStreamShowsNoSignal()
    {
        QFETCH(QString, address);
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        QSignalSpy frames(stage.player.get(), &MediaPlayer::firstFrameRendered);
        QVERIFY(stage.player->open(live(1)));
        QVERIFY(frames.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing() && stage.player->position() > 0.5, 10000);
        // Shows that the grid does find a picture while the channel plays. Without this, the zero
        // expected after the refusal could come from a window that was black all along.
        QVERIFY(litPoints(stage.window) > 0);
        QVERIFY(!stage.player->open(address));
        QVERIFY(stage.player->refused());
        QCOMPARE(bar.status(), int(Enums::PlayerStatus::error));
        QVERIFY2(bar.showNoSignal(), qPrintable(QString::number(stage.player->duration())));
        QCOMPARE(bar.videoSizeText(), QString());
        // The bar's state changes inside open(), but the window has to draw again and mpv has to
        // let go of its file, so these two are polled.
        QTRY_COMPARE_WITH_TIMEOUT(litPoints(stage.window), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->mpvProperty(u"path"_s).isEmpty(), 5000);
    }

    void notFoundEndsOnNoSignalAfterRetries()
    {
        // The retry counters are static and outlive a bar. Retries left over from an earlier test
        // would make the number of reloads below come out too small.
        PlayerControlBar::resetCounters();
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        const QString missing = m_base + u"/live/demo/demo-pass/999999.ts"_s;
        int reloads = 0;
        // The bar only asks for a reload and its owner has to open the address again. Without this
        // connection the player would not make another attempt.
        connect(&bar, &PlayerControlBar::reloadRequested, &bar, [&] {
            ++reloads;
            stage.player->open(missing);
        });
        stage.player->open(missing);
        QTRY_VERIFY_WITH_TIMEOUT(bar.showNoSignal(), 15000);
        QCOMPARE(reloads, PlayerSupervision::MaxRetries);
        // The bar decides on retries at each tick of its own timer: two more
        // ticks have passed without one.
        QSignalSpy ticks(&bar, &PlayerControlBar::tick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
        QCOMPARE(reloads, PlayerSupervision::MaxRetries); // no retries once on no-signal
    }

    void pausedPlayerUsesNoRetries()
    {
        PlayerControlBar::resetCounters();
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        bar.setPreview(true);
        QSignalSpy reloads(&bar, &PlayerControlBar::reloadRequested);
        QSignalSpy failed(stage.player.get(), &MediaPlayer::loadFailed);
        // The last argument, false, loads the stream without starting it, so it fails while the
        // player is paused.
        stage.player->open(m_base + u"/live/demo/demo-pass/999999.ts"_s, {}, false);
        QVERIFY(failed.wait(15000));
        // The bar decides on retries at each tick of its own timer: it has
        // looked at the failed, paused player twice.
        QSignalSpy ticks(&bar, &PlayerControlBar::tick);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
        QCOMPARE(reloads.size(), 0);
        // The static counter has to be untouched too, so that the retries are still there for when
        // playback is wanted.
        QCOMPARE(PlayerControlBar::retryCount(), 0);
        // A preview handles no keys: the channel list keeps them.
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Escape})
            QVERIFY(!bar.handleKey(key));
    }

    void stalledAndCutStreamsComeBack_data()
    {
        // The switches go into the address through live(), so the server itself makes the trouble:
        // the first row interrupts the data for a while, the second ends the connection.
        QTest::addColumn<QString>("switches");
        QTest::newRow("stalled for 8 s") << u"stall_after=3,stall_for=8"_s;
        QTest::newRow("cut") << u"cut_after=4"_s;
    }
    void stalledAndCutStreamsComeBack()
    {
        QFETCH(QString, switches);
        PlayerControlBar::resetCounters();
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setContentType(int(Enums::ContentsType::channel));
        const QString url = live(3, u"ts"_s, switches);
        // The reload asks for the same address, switches included, so a new connection is opened
        // under the same conditions as the first.
        connect(&bar, &PlayerControlBar::reloadRequested, &bar, [&] { stage.player->open(url); });
        QList<int> statuses;
        // Records each change as it happens, so a short spell of buffering is not lost between two
        // polls.
        connect(&bar, &PlayerControlBar::statusChanged, &bar, [&] { statuses << bar.status(); });
        stage.player->open(url);
        QTRY_COMPARE_WITH_TIMEOUT(bar.status(), int(Enums::PlayerStatus::playing), 15000);
        // The trouble shows as buffering, then it plays again by itself.
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(int(Enums::PlayerStatus::buffering)), 15000);
        // The list already holds "playing" from the first start. Cleared, it can show that status
        // only if playback has begun again.
        statuses.clear();
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(int(Enums::PlayerStatus::playing)), 25000);
        // The status alone could change without the stream moving, so the position must advance by
        // another second as well.
        const double position = stage.player->position();
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->position() > position + 1, 5000);
        QVERIFY(!bar.showNoSignal());
    }

    void hidingTheWindowPausesButLosingFocusDoesNot()
    {
        Stage stage;
        PlayerControlBar bar;
        bar.setPlayer(stage.player.get());
        bar.setWindow(&stage.window);
        stage.player->open(live(1));
        QTRY_VERIFY_WITH_TIMEOUT(stage.player->playing(), 15000);
        // A second window of the same application takes the focus, so the player's window loses it
        // while staying visible.
        QWindow other;
        other.show();
        other.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
        QVERIFY(!stage.player->paused());
        QCOMPARE(stage.player->mpvProperty(u"pause"_s), u"no"_s); // after every command sent so far
        bar.enterPip();
        stage.window.hide();              // the bar hears of it inside the call
        QVERIFY(!stage.player->paused()); // picture-in-picture keeps playing
        QCOMPARE(stage.player->mpvProperty(u"pause"_s), u"no"_s);
        bar.leavePip();
        // The window is still hidden from the picture-in-picture step, and hiding it again would
        // change nothing. It has to be shown first for the next hide() to count.
        stage.window.show();
        stage.window.hide();
        QTRY_VERIFY(stage.player->paused());
    }

    void openCloseCyclesLeaveNothingBehind()
    {
        // The Stage is destroyed at the end of each call, which usually closes a player in the
        // middle of its stream. The result of wait() is not checked: a late frame must not decide
        // a test about threads and memory.
        auto cycle = [this](int channel) {
            Stage stage;
            QSignalSpy frames(stage.player.get(), &MediaPlayer::firstFrameRendered);
            stage.player->open(live(channel));
            frames.wait(5000);
        };
        // Warm-up: the media libraries load with the first player, then the GL
        // driver and the allocators fill their caches.
        for (int i = 0; i < 20; ++i)
            cycle(1 + i % 4);
        finishBackgroundWork();
        // Returns free heap memory to the system, so that VmRSS shows what is still held and not
        // what the allocator keeps for later. The second measurement is prepared in the same way,
        // or the two could not be compared.
        malloc_trim(0);
        const qint64 threads = procStatus("Threads"), rss = procStatus("VmRSS");
        for (int i = 0; i < 50; ++i)
            cycle(1 + i % 4);
        finishBackgroundWork();
        // The players' threads end on their own after their cores: wait for
        // them, up to the limit the check allows.
        QTest::qWaitFor([&] { return procStatus("Threads") <= threads + 2; }, 10000);
        malloc_trim(0);
        const qint64 threadsAfter = procStatus("Threads"), rssAfter = procStatus("VmRSS");
        qInfo("threads %lld -> %lld, RSS %lld kB -> %lld kB", threads, threadsAfter, rss, rssAfter);
        // The allowance is far below one thread per player, which would add 50 here.
        QVERIFY2(threadsAfter <= threads + 2, "threads grow with each player");
        // VmRSS is in kB, so the limit is 40 MB over 50 cycles: a player that left about 820 kB
        // behind would reach it.
        QVERIFY2(rssAfter - rss < 40 * 1024, "memory grows with each player");
    }
};

int main(int argc, char **argv)
{
    // The graphics API has to be chosen before the first Qt Quick window sets up its rendering, so
    // this stands ahead of everything else.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // On Unix the application object sets the locale from the environment, and libmpv needs "C"
    // for numbers, as it reads and writes decimal points. The call therefore has to come after
    // `app` and before the first player.
    std::setlocale(LC_NUMERIC, "C");
    TestMediaPlayer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_media_player.moc"
