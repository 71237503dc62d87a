// Memory of the players: the resident size (VmRSS) of the process with no
// player, with the live preview playing (a player and its video surface at the
// preview's size, a live stream), with a catch-up programme playing over the
// whole window (a 30-minute time-shift answer the server sends as fast as it
// is read), and after each player is closed and its memory given back.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_player_memory [--seconds N]
#include <QDateTime>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <malloc.h>
#include <memory>

#include "bench_measure.h"
#include "dev_server.h"
#include "mpv/media_player.h"
#include "mpv/video_item.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

using bench::rssMb;

// Settles and gives freed memory back, as the screens do when a player closes.
double settledRssMb()
{
    QTest::qWait(1500);
    malloc_trim(0);
    return rssMb();
}

// One player with its video surface of `size` in `window`, playing `url` for
// `seconds` after its first frame. Gives the RSS while it plays (-1 when no
// frame came).
double play(QQuickWindow &window, const QSize &size, const QString &url, int seconds)
{
    auto player = std::make_unique<MediaPlayer>();
    auto video = std::make_unique<VideoItem>(window.contentItem());
    video->setSize(size);
    video->setPlayer(player.get());
    QSignalSpy frames(player.get(), &MediaPlayer::firstFrameRendered);
    player->open(url, MediaPlayer::userAgentHeaders());
    if (!frames.wait(15000))
        return -1;
    QTest::qWait(seconds * 1000);
    const double playing = rssMb();
    // Closing as the screens do: the surface goes with the page, the player with it.
    player->stop();
    video.reset();
    player.reset();
    return playing;
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int seconds = 8;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--seconds")
            seconds = std::max(1, args[i + 1].toInt());
    }
    DevServer server({u"--size"_s, u"300"_s});
    if (!server.isRunning() || !server.prepareMedia()) {
        std::fprintf(stderr, "development server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const double idle = settledRssMb();

    const QString live = server.baseUrl() + u"/live/demo/demo-pass/1.ts"_s;
    const double preview = play(window, QSize(930, 520), live, seconds);
    const double afterPreview = settledRssMb();

    // A programme that ended an hour ago on channel 1 (it has an archive).
    const QString start = Clock::now().addSecs(-2 * 3600).toString(u"yyyy-MM-dd:HH-mm"_s);
    const QString catchUp = server.baseUrl() + u"/streaming/timeshift.php?username=demo&password=demo-pass"_s
                            + u"&stream=1&start="_s + start + u"&duration=30"_s;
    const double programme = play(window, QSize(1920, 1080), catchUp, seconds);
    const double afterProgramme = settledRssMb();

    const QJsonObject out{{u"idle_mb"_s, idle},
                          {u"preview_playing_mb"_s, preview},
                          {u"preview_cost_mb"_s, preview - idle},
                          {u"after_preview_mb"_s, afterPreview},
                          {u"catchup_playing_mb"_s, programme},
                          {u"catchup_cost_mb"_s, programme - afterPreview},
                          {u"after_catchup_mb"_s, afterProgramme}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return preview < 0 || programme < 0 ? 1 : 0;
}
