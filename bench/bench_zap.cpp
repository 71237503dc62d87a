// Zap time: from open() to the first rendered frame, over loopback against the
// development server, with real libmpv and the video surface (software GL
// under xvfb). Prints one JSON object per line: {"case": ..., "median_ms": ...}.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_zap [runs]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "dev_server.h"
#include "mpv/media_player.h"
#include "mpv/video_item.h"

namespace {

struct Stage {
    QQuickWindow window;
    MediaPlayer player;
    Stage()
    {
        window.resize(1280, 720);
        auto *video = new VideoItem(window.contentItem());
        video->setSize(QSizeF(1280, 720));
        video->setPlayer(&player);
        window.show();
    }
};

// Milliseconds from open to the first frame, -1 when none came within 10 s.
qint64 zap(MediaPlayer &player, const QString &url)
{
    QSignalSpy frames(&player, &MediaPlayer::firstFrameRendered);
    QElapsedTimer clock;
    clock.start();
    player.open(url, {{QStringLiteral("http-user-agent"), QStringLiteral("Vantoro")}});
    if (!frames.wait(10000))
        return -1;
    return clock.elapsed();
}

double median(QList<qint64> values)
{
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void print(const char *name, const QList<qint64> &values)
{
    std::printf("{\"case\": \"%s\", \"median_ms\": %.1f}\n", name, median(values));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    DevServer server({QStringLiteral("--size"), QStringLiteral("300")});
    if (!server.isRunning() || !server.prepareMedia()) {
        std::fprintf(stderr, "development server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const QString base = server.baseUrl() + QStringLiteral("/live/demo/demo-pass/");
    auto fresh = [&](const QString &url) {
        QList<qint64> times;
        for (int i = 0; i < runs; ++i) {
            Stage stage;
            QTest::qWait(50); // the window is up before the clock starts
            times << zap(stage.player, url.contains(QStringLiteral("%1")) ? url.arg(1 + i % 4) : url);
        }
        return times;
    };
    print("live-ts", fresh(base + QStringLiteral("%1.ts")));
    print("live-hls", fresh(base + QStringLiteral("%1.m3u8")));
    print("film", fresh(server.baseUrl() + QStringLiteral("/movie/demo/demo-pass/300000.mkv")));
    // Channel up: one player, the next channel while the current one plays.
    Stage stage;
    zap(stage.player, base + QStringLiteral("1.ts"));
    QList<qint64> switches;
    for (int i = 0; i < runs; ++i) {
        QTest::qWait(300);
        switches << zap(stage.player, base + QStringLiteral("%1.ts").arg(2 + i % 3));
    }
    print("switch", switches);
    return 0;
}
