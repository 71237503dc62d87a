// Films and series figures at a large catalogue.
//
//   bench_vod [--size N] [--posters N] [--no-gui]
//
// Loads a catalogue of N items (default 250,000: 87,500 films, 50,000
// series) from vantoro-devserver through the application's own holders,
// then measures:
//   - the films browser: from creating the section screen to its first frame;
//   - each of the five orderings and each keystroke of a search (controller);
//   - scrolling the poster grid with the Down key over N posters (default
//     5,000): the longest stall of the UI thread, the longest gap between
//     frames, and RSS before and after (posters come through the disk cache);
//   - a film's detail page: from Enter to its first frame.
// Needs a display for the screen figures (run under xvfb-run).
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "bench_measure.h"
#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "views/vod/contents_controller.h"

using namespace Qt::StringLiterals;

namespace {

using bench::rssMb;
using bench::threadCpuMs;

// The first field of /proc/loadavg is the one-minute average. When the file cannot be opened the
// result is an empty string, so the report line simply ends without a figure.
QString loadAverage()
{
    QFile f(u"/proc/loadavg"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0)) : QString();
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The longest time the event loop did not get round to a 1 ms timer.
class StallMeter : public QObject
{
public:
    // Each tick is compared with the one before it: ticks at 10, 11 and 91 ms give gaps of 1 and
    // 80 ms, so m_worst becomes 80 and m_over50 becomes 1.
    StallMeter()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = msSince(m_clock);
            if (now - m_last > 50)
                ++m_over50;
            if (now - m_last > m_worst) {
                m_worst = now - m_last;
                // The counter is read on the tick that ends the gap, so this is the step reached
                // when the loop came round again; -1 means that start() was given no counter.
                m_worstAt = m_step ? *m_step : -1;
            }
            m_last = now;
        });
    }
    // Keeps the pointer, not the value, so the caller's counter must outlive the timing. The tick
    // handler reads it while the caller goes on changing it.
    void start(const int *step = nullptr)
    {
        m_step = step;
        m_clock.start();
        m_last = 0;
        m_worst = 0;
        m_over50 = 0;
        m_timer.start();
    }
    [[nodiscard]] int worstAt() const { return m_worstAt; }
    [[nodiscard]] int over50() const { return m_over50; }
    // Only a tick measures a gap, so one still open at this moment is not counted. The caller must
    // let the event loop run before it stops the meter.
    double stop()
    {
        m_timer.stop();
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Time of the previous tick, in milliseconds on m_clock.
    double m_last = 0;
    double m_worst = 0;
    const int *m_step = nullptr;
    int m_worstAt = -1;
    int m_over50 = 0;
};

// Waits for the next frame of `view`; the time it took, or -1.
double nextFrame(QQuickView &view, const QElapsedTimer &since, int timeoutMs = 5000)
{
    bool swapped = false;
    // With view as the context object the lambda runs on the view's thread, even when a render
    // thread emits the signal. It writes to a local variable, so the connection has to go before
    // the function returns.
    const auto c = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { swapped = true; });
    // A scene in which nothing changed draws no frame, so one is asked for; otherwise the wait
    // could run to its timeout.
    view.update();
    QTest::qWaitFor([&] { return swapped; }, timeoutMs);
    QObject::disconnect(c);
    // The time counts from the caller's clock, so it includes whatever the caller did between
    // starting that clock and calling here.
    return swapped ? msSince(since) : -1;
}

} // namespace

// Runs the controller figures first and the screen figures after them on the same loaded
// catalogue. The exit code is 2 when the server, the store or the display is not available, 1 when
// there are no films or a screen cannot be created, and 0 otherwise.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption sizeOpt(u"size"_s, u"Catalogue size."_s, u"N"_s, u"250000"_s);
    const QCommandLineOption postersOpt(u"posters"_s, u"Posters to scroll over."_s, u"N"_s, u"5000"_s);
    const QCommandLineOption noGui(u"no-gui"_s, u"Controller figures only."_s);
    parser.addOptions({sizeOpt, postersOpt, noGui});
    parser.process(app);
    const int size = parser.value(sizeOpt).toInt();

    DevServer server({u"--size"_s, QString::number(size)}, 60000);
    if (!server.isRunning()) {
        std::fprintf(stderr, "bench_vod: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    // Declared before the services, so it is destroyed after them: the folder is still there while
    // the store inside it closes.
    QTemporaryDir data;
    AppServices services;
    services.storage().setStoragePath(data.filePath(u"localData"_s));
    if (!QCoro::waitFor(services.storage().initCoreStorage())
        || !QCoro::waitFor(services.storage().initDataStroage(u"bench"_s))) {
        std::fprintf(stderr, "bench_vod: cannot open a store\n");
        return 2;
    }
    AppGlobals &g = AppGlobals::instance();
    // These addresses are set before MyApp is built and before loading begins, so whatever reads
    // them from here on finds the development server.
    g.providerApiUrl = server.playerApiUrl();
    g.movieDbKey = QString::fromLatin1(DevServer::TmdbKey);
    g.movieDbApiUrl = server.tmdbApiBase();
    g.movieDbImageUrl = server.tmdbImageBase() + u"/t/p/"_s;
    MyApp root(services, u"en"_s);
    ContentBloc &bloc = *root.content();

    QElapsedTimer loading;
    loading.start();
    bloc.loadContents(PlaylistContext::fromRunTimeValues(services.storage().currentData()));
    // Waits at most ten minutes. The result is not looked at here; a load that brought no films
    // ends the run at the check below.
    QTest::qWaitFor([&] { return bloc.status() == Enums::ContentProcessStatus::LOADED; }, 600000);
    const qsizetype films = bloc.state().movies.size();
    std::printf("catalogue: %d items, %lld films, %lld series, loaded in %.0f ms\n", size, qlonglong(films),
                qlonglong(bloc.state().series.size()), msSince(loading));
    if (films == 0)
        return 1;

    // ---- controller figures ----
    {
        QElapsedTimer t;
        t.start();
        // The clock is already running, so the refresh figure covers building the controller and
        // both setters. This controller lives only in this block and is gone before the screens
        // are made.
        ContentsController c;
        c.setStorage(&services.storage());
        c.setBloc(&bloc);
        std::printf("films browser refresh (controller, all %d posters): %.1f ms\n", c.contents()->count(), msSince(t));
        // Round 0 is reported by itself and the slower of rounds 1 and 2 as the repeat: 40, 6 and
        // 9 ms print as first 40, again at most 9. The option also indexes sortOptionKeys(), so
        // the bound must not exceed that list.
        for (int option = 0; option < 5; ++option) {
            double first = 0, worst = 0, firstCpu = 0, worstCpu = 0;
            for (int round = 0; round < 3; ++round) {
                t.restart();
                const double cpu = threadCpuMs();
                c.setSort(option);
                const double ms = msSince(t);
                const double cpuMs = threadCpuMs() - cpu;
                first = round == 0 ? ms : first;
                firstCpu = round == 0 ? cpuMs : firstCpu;
                if (round > 0) {
                    worst = std::max(worst, ms);
                    worstCpu = std::max(worstCpu, cpuMs);
                }
            }
            std::printf("ordering %d (%s): first %.1f ms (CPU %.1f), again at most %.1f ms (CPU %.1f)\n", option,
                        qPrintable(ContentsController::sortOptionKeys().at(option)), first, firstCpu, worst, worstCpu);
        }
        // The loop above leaves the last ordering set; going back to 0 fixes the ordering under
        // which the search is timed.
        c.setSort(0);
        double worstKey = 0, worstKeyCpu = 0;
        const QString typed = u"golden river"_s;
        // Times one change of the search text. The two maxima are kept apart, so the worst wall
        // time and the worst CPU time may come from different keystrokes.
        const auto key = [&](const QString &text) {
            t.restart();
            const double cpu = threadCpuMs();
            c.setSearchText(text);
            worstKey = std::max(worstKey, msSince(t));
            worstKeyCpu = std::max(worstKeyCpu, threadCpuMs() - cpu);
        };
        // The text has 12 characters: 12 calls type it from "g" to the whole, then 12 more erase
        // it from 11 characters down to the empty text.
        for (qsizetype n = 1; n <= typed.size(); ++n)
            key(typed.left(n));
        for (qsizetype n = typed.size() - 1; n >= 0; --n)
            key(typed.left(n));
        std::printf("search keystroke (typing and erasing \"%s\"): worst %.1f ms (CPU %.1f)\n", qPrintable(typed),
                    worstKey, worstKeyCpu);
    }
    if (parser.isSet(noGui))
        return 0;

    // ---- screen figures ----
    QQuickView view;
    // The image folder lies in this run's temporary folder, so no poster is left in it from an
    // earlier run.
    MyHttpOverrides::install(*view.engine(), data.filePath(u"images"_s));
    view.engine()->addImportPath(u"qrc:/"_s);
    // This mode sizes only a root object loaded by the view itself. The screens below are attached
    // to contentItem by hand, so they are sized by hand too.
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "bench_vod: no display\n");
        return 2;
    }
    // The section screen as the home screen makes it: a component of the
    // module, created with its type. The series section first warms the
    // engine (its module and controls compiled and loaded), as a user who
    // comes from another section finds it.
    QQmlComponent section(view.engine(), QUrl(u"qrc:/Vantoro/Vod/ContentsScreen.qml"_s));
    // Creates a section screen, shows it and waits for a frame; null when the component fails or
    // its root is not an item. setParentItem gives only a visual parent, so the caller still owns
    // the screen. The frame time is dropped because callers read the same clock themselves.
    const auto openSection = [&](Enums::ContentsType type, QElapsedTimer &since) -> QQuickItem * {
        auto *screen = qobject_cast<QQuickItem *>(section.createWithInitialProperties({{u"contentType"_s, int(type)}}));
        if (!screen)
            return nullptr;
        screen->setParentItem(view.contentItem());
        screen->setSize(view.contentItem()->size());
        screen->forceActiveFocus();
        nextFrame(view, since);
        return screen;
    };
    QElapsedTimer cold;
    cold.start();
    QQuickItem *warm = openSection(Enums::ContentsType::series, cold);
    if (!warm) {
        std::fprintf(stderr, "bench_vod: %s\n", qPrintable(section.errorString()));
        return 1;
    }
    const double coldMs = msSince(cold);
    // Runs the event loop so that work the series screen left pending is done before the films
    // clock starts. The wait after the delete does the same for its removal.
    QTest::qWait(500);
    delete warm;
    QTest::qWait(200);
    QElapsedTimer click;
    click.start();
    const double clickCpu = threadCpuMs();
    QQuickItem *screen = openSection(Enums::ContentsType::movie, click);
    const double ready = msSince(click);
    const double readyCpu = threadCpuMs() - clickCpu;
    auto *controller = screen->property("controller").value<ContentsController *>();
    std::printf("films section ready (screen made, %d posters listed, first frame): %.0f ms, UI thread CPU %.0f ms "
                "(the first section of the run, engine cold: %.0f ms)\n",
                controller->contents()->count(), ready, readyCpu, coldMs);
    // Let the first screen's posters arrive.
    QTest::qWait(1500);

    // Found by objectName, so the QML grid has to keep this name.
    QQuickItem *grid = screen->findChild<QQuickItem *>(u"posterGrid"_s);
    grid->forceActiveFocus();
    const int columns = grid->property("columns").toInt();
    const int posters = parser.value(postersOpt).toInt();
    const double rssBefore = rssMb();
    double worstFrame = 0;
    QElapsedTimer frameClock;
    frameClock.start();
    double lastFrame = 0;
    // Records the longest time between two swapped frames. It writes to locals of this function
    // and is disconnected once scrolling is over.
    const auto frames = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const double now = msSince(frameClock);
        worstFrame = std::max(worstFrame, now - lastFrame);
        lastFrame = now;
    });
    StallMeter stalls;
    int row = 0;
    // The loop below counts with this same variable instead of one of its own, so the meter can
    // tell at which row the longest stall ended.
    stalls.start(&row);
    QElapsedTimer scrolling;
    scrolling.start();
    double worstStepCpu = 0, scrollCpu = 0;
    // Integer division drops a partial row: 5000 posters in 7 columns make 714 steps, which cover
    // 4998 posters.
    for (row = 0; row < posters / columns; ++row) {
        const double cpu = threadCpuMs();
        QTest::keyClick(&view, Qt::Key_Down);
        // About one frame at 60 Hz. The event loop runs here, so layout, new delegates and the
        // meter's ticks all get their turn, and their CPU time falls within the step.
        QTest::qWait(16);
        const double stepCpu = threadCpuMs() - cpu;
        worstStepCpu = std::max(worstStepCpu, stepCpu);
        scrollCpu += stepCpu;
        lastFrame = msSince(frameClock); // a pause of the loop above is not a frame gap
    }
    // Gives the meter a tick after the last step, so a stall at the end still counts, and lets
    // late posters arrive before memory is read.
    QTest::qWait(1000);
    const double worstStall = stalls.stop();
    QObject::disconnect(frames);
    const double rssAfter = rssMb();
    // The poster count comes from the grid's zero-based current index plus one, so it shows how
    // far the selection really got, not how far it was asked to go.
    std::printf(
        "scrolling %d posters with Down (%d rows, %.1f s): longest UI stall %.1f ms, longest frame gap %.1f ms\n",
        grid->property("currentIndex").toInt() + 1, posters / columns, msSince(scrolling) / 1000, worstStall,
        worstFrame);
    std::printf("UI stalls over 50 ms: %d; the longest at row %d\n", stalls.over50(), stalls.worstAt());
    // With fewer posters than columns the loop makes no step; the divisor of at least 1 then gives
    // an average of 0.
    std::printf("UI thread CPU per Down step (key, layout, new delegates): %.1f ms on average, at most %.1f ms; "
                "machine load average %s\n",
                scrollCpu / std::max(1, posters / columns), worstStepCpu, qPrintable(loadAverage()));
    std::printf("RSS before scrolling %.0f MB, after %.0f MB (+%.0f MB)\n", rssBefore, rssAfter, rssAfter - rssBefore);

    // A film's page after Enter.
    const QString id = controller->contents()->idAt(controller->selectedContentIndex());
    QQmlComponent detail(view.engine(), QUrl(u"qrc:/Vantoro/Vod/ContentDetailScreen.qml"_s));
    QElapsedTimer enter;
    enter.start();
    const double enterCpu = threadCpuMs();
    QObject *page = detail.createWithInitialProperties({{u"contentId"_s, id}});
    auto *item = qobject_cast<QQuickItem *>(page);
    if (!item) {
        std::fprintf(stderr, "bench_vod: %s\n", qPrintable(detail.errorString()));
        return 1;
    }
    item->setParentItem(view.contentItem());
    item->setSize(view.contentItem()->size());
    // The films screen stays in the scene, so the page is raised above it.
    item->setZ(10);
    const double shown = nextFrame(view, enter);
    const double shownCpu = threadCpuMs() - enterCpu;
    QObject *pageController = page->property("controller").value<QObject *>();
    // The clock started at creation keeps running through this wait, so the details figure
    // includes the first frame. The wait ends after 10 s at the latest.
    QTest::qWaitFor([&] { return !pageController->property("loading").toBool(); }, 10000);
    const double details = msSince(enter);
    std::printf("film detail page: first frame %.0f ms after Enter (UI thread CPU %.0f ms), details in %.0f ms\n",
                shown, shownCpu, details);
    delete page;
    return 0;
}
