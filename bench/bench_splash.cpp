// The start of the application from a warm catalogue cache: the time from
// the process's start until the home screen's first frame reached the
// screen, and the longest gap between two frames of the splash animation
// while the catalogue loads (first start: fetched from the development
// server; later starts: read from the cache the first one left). Each start
// is a process of its own (this program run again with --child), as a user
// starting the app again. Prints one JSON object per start.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_splash [--size N] [--starts K]
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "shared/config/application.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/my_app.h"
#include "views/controls/navigation.h"

namespace {

// Frame times seen on the render thread, in milliseconds since the start.
struct Frames {
    // Guards `times`, which the frameSwapped handler appends to on the render thread and runStart
    // reads on the main thread.
    std::mutex lock;
    std::vector<qint64> times;
    // Home counts as shown in three steps: requested on the GUI thread, then a scene synchronised
    // after that request, then the first swap after that synchronisation.
    std::atomic<bool> homeRequested{false};
    std::atomic<bool> homeSynced{false};
    std::atomic<qint64> homeShownMs{-1};
    // Needs no atomic: it is written by a handler that runs in the window's thread and read there
    // by runStart.
    qint64 homeRequestedMs = -1;
};

// Times are milliseconds on the clock given to runStart, and -1 means the event was not seen. The
// longest gap also stays -1 with fewer than two splash frames.
struct Result {
    qint64 homeShownMs = -1;
    qint64 homeRequestedMs = -1;
    qint64 longestGapMs = -1;
    qint64 splashFrames = 0;
    qint64 catalogueLoadedMs = -1;
    qint64 loadStartedMs = -1;
    qint64 firstFrameMs = -1;
    qint64 portalAskedMs = -1;
    qint64 selectedMs = -1;
};

// Milliseconds since this process started (10 ms steps), from /proc.
qint64 processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // Fields after the command name (which may hold spaces): state is field 3, starttime field 22.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The list begins at field 3, so field 22 sits at index 22 - 3 = 19.
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    // Start ticks divided by ticks per second give the start in seconds after boot. With 100 ticks
    // per second, a start at 500000 ticks is 5000 s, and an uptime of 5000.25 s makes the age 250
    // ms.
    return qint64((upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0);
}

// Runs one start of the application in this process and notes when its signals arrive. `clock` is
// copied, here and into the handlers, but every copy keeps the same starting point, so all times
// compare directly.
Result runStart(const QString &dataFolder, const QString &envFile, QElapsedTimer clock)
{
    Result result;
    // The handlers share ownership of the frames, as some run on the render thread. `result` is
    // captured by reference instead, so it must stay declared before `app` and outlive it.
    auto frames = std::make_shared<Frames>();
    Application app(StartOptions{dataFolder, envFile});
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_FRAMES"))
        std::fprintf(stderr, "launch at %lld\n", static_cast<long long>(clock.elapsed()));
    // A failed launch gives back a result with every time at -1, which main turns into exit code
    // 1.
    if (app.launch() != 0)
        return result;
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_FRAMES"))
        std::fprintf(stderr, "launched at %lld\n", static_cast<long long>(clock.elapsed()));
    QQuickWindow *window = app.window();
    QObject::connect(Navigation::instance(), &Navigation::replaceAllRequested, window, [frames, clock] {
        frames->homeRequestedMs = clock.elapsed();
        frames->homeRequested = true;
    });
    // With threaded rendering this signal comes from the render thread while the GUI thread is
    // held. A splash frame already being drawn when home is requested may be swapped after the
    // request; without this step that swap would pass for home.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [frames] {
            if (frames->homeRequested)
                frames->homeSynced = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [frames, clock] {
            // The direct connection reads the clock on the thread that swapped the frame. A queued
            // handler would wait for a busy GUI thread and record the wrong moment, just when the
            // gaps matter.
            const qint64 now = clock.elapsed();
            if (frames->homeSynced) {
                // Later home frames must not move the time of the first one.
                if (frames->homeShownMs < 0)
                    frames->homeShownMs = now;
                return;
            }
            const std::lock_guard<std::mutex> guard(frames->lock);
            frames->times.push_back(now);
        },
        Qt::DirectConnection);
    ContentBloc *content = app.root()->content();
    QObject::connect(content, &ContentBloc::catalogueLoaded, window, [&result, clock] {
        if (result.catalogueLoadedMs < 0)
            result.catalogueLoadedMs = clock.elapsed();
    });
    QObject::connect(content, &ContentBloc::statusChanged, window, [&result, content, clock] {
        // The status changes several times during a start; the first entry into LOADING is the one
        // kept.
        if (result.loadStartedMs < 0 && content->status() == ContentBloc::Status::LOADING)
            result.loadStartedMs = clock.elapsed();
    });
    QObject::connect(app.root()->selection(), &SelectionCoordinator::portalSignInStarted, window, [&result, clock] {
        if (result.portalAskedMs < 0)
            result.portalAskedMs = clock.elapsed();
    });
    QObject::connect(app.root()->selection(), &SelectionCoordinator::contextChanged, window, [&result, clock] {
        if (result.selectedMs < 0)
            result.selectedMs = clock.elapsed();
    });
    QElapsedTimer waited;
    waited.start();
    // Home and the catalogue may finish in either order, so both are awaited, for at most ten
    // minutes. qWait keeps the event loop running, without which the application could not
    // proceed; its 20 ms step does not blur the figures, as the handlers take the times.
    while ((frames->homeShownMs < 0 || result.catalogueLoadedMs < 0) && waited.elapsed() < 600000)
        QTest::qWait(20);
    result.homeShownMs = frames->homeShownMs;
    result.homeRequestedMs = frames->homeRequestedMs;
    // The window still exists and may swap frames while the list is read.
    const std::lock_guard<std::mutex> guard(frames->lock);
    result.splashFrames = qint64(frames->times.size());
    result.firstFrameMs = frames->times.empty() ? -1 : frames->times.front();
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_FRAMES")) {
        for (const qint64 t : frames->times)
            std::fprintf(stderr, "frame %lld\n", static_cast<long long>(t));
    }
    // Frames at 100, 116 and 180 ms have gaps of 16 and 64, so the result is 64. The step from the
    // last splash frame to the first home frame is left out, since home frames never enter
    // `times`.
    for (size_t i = 1; i < frames->times.size(); ++i)
        result.longestGapMs = std::max(result.longestGapMs, frames->times[i] - frames->times[i - 1]);
    return result;
}
} // namespace

// Plays two roles. Without --child it starts the server, writes the settings file and runs this
// program once per start; with --child it performs a single start and prints its line.
int main(int argc, char **argv)
{
    // The clock of a start runs from the process's start.
    QElapsedTimer clock;
    // The clock starts right beside the reading of the process age, so their sum is the time since
    // the process began: an age of 40 ms and a frame at 500 on the clock give 540.
    clock.start();
    const qint64 beforeMain = processAgeMs();
    QGuiApplication::setApplicationName(QStringLiteral("Vantoro"));
    QGuiApplication qapp(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Catalogue size (250000)."),
                                  QStringLiteral("N"), QStringLiteral("250000"));
    const QCommandLineOption starts(QStringLiteral("starts"), QStringLiteral("Warm starts after the first (3)."),
                                    QStringLiteral("K"), QStringLiteral("3"));
    const QCommandLineOption child(QStringLiteral("child"), QStringLiteral("One start (internal)."),
                                   QStringLiteral("DATA,ENV,KIND"));
    parser.addOptions({size, starts, child});
    parser.process(qapp);

    if (parser.isSet(child)) {
        // The three parts are joined with commas by the parent below, so the paths themselves must
        // hold none. The third part is just the label printed as "start".
        const QStringList a = parser.value(child).split(QLatin1Char(','));
        const Result r = runStart(a.value(0), a.value(1), clock);
        // The age before main is added to times that were seen, while -1 stays -1. The frame gap
        // is a difference between two times and needs no shift.
        std::printf(
            "{\"start\":\"%s\",\"size\":%s,\"first_frame_ms\":%lld,\"portal_asked_ms\":%lld,\"selected_ms\":%lld,"
            "\"load_started_ms\":%lld,\"home_requested_ms\":%lld,\"home_shown_ms\":%lld,\"catalogue_loaded_ms\":%lld,"
            "\"splash_frames\":%lld,\"longest_splash_frame_gap_ms\":%lld}\n",
            qPrintable(a.value(2)), qPrintable(parser.value(size)),
            static_cast<long long>(r.firstFrameMs < 0 ? -1 : r.firstFrameMs + beforeMain),
            static_cast<long long>(r.portalAskedMs < 0 ? -1 : r.portalAskedMs + beforeMain),
            static_cast<long long>(r.selectedMs < 0 ? -1 : r.selectedMs + beforeMain),
            static_cast<long long>(r.loadStartedMs < 0 ? -1 : r.loadStartedMs + beforeMain),
            static_cast<long long>(r.homeRequestedMs < 0 ? -1 : r.homeRequestedMs + beforeMain),
            static_cast<long long>(r.homeShownMs < 0 ? -1 : r.homeShownMs + beforeMain),
            static_cast<long long>(r.catalogueLoadedMs < 0 ? -1 : r.catalogueLoadedMs + beforeMain),
            static_cast<long long>(r.splashFrames), static_cast<long long>(r.longestGapMs));
        return r.homeShownMs < 0 ? 1 : 0;
    }

    DevServer server({QStringLiteral("--size"), parser.value(size)});
    if (!server.isRunning()) {
        std::fprintf(stderr, "bench_splash: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    // One folder serves all the starts, which is how the first leaves its cache to the warm ones;
    // it is removed when main ends.
    QTemporaryDir data;
    QFile env(data.filePath(QStringLiteral(".env")));
    if (!data.isValid() || !env.open(QIODevice::WriteOnly))
        return 2;
    env.write(QStringLiteral("API_URL=%1\nAPP_VERSION=1.0.0\n").arg(server.portalApiBase()).toUtf8());
    // Closing writes out the buffered text before a child process reads the file.
    env.close();

    const int warmStarts = parser.value(starts).toInt();
    // Counts from 0 to `warmStarts` inclusive, so 3 gives four processes: one first and three
    // warm.
    for (int i = 0; i <= warmStarts; ++i) {
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--size"), parser.value(size), QStringLiteral("--child"),
                     QStringList{data.filePath(QStringLiteral("data")), env.fileName(),
                                 i == 0 ? QStringLiteral("first") : QStringLiteral("warm")}
                         .join(QLatin1Char(','))});
        // Fifteen minutes exceeds the child's own ten-minute wait, so a start that never reaches
        // home can still print its line.
        if (!start.waitForFinished(900000))
            return 1;
        std::fputs(start.readAllStandardOutput().constData(), stdout);
        // Shows each line as its start ends, even when the output goes to a pipe or file.
        std::fflush(stdout);
    }
    return 0;
}
