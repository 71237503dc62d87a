// Figures of the live TV screen over a large catalogue from the development
// server (default --size 250000: 112,500 channels), on the UI thread:
//
//   section_ready_ms    from creating the screen to its first frame with both
//                       lists drawn and the first channel's preview opened
//   search_ms           a search keystroke: both lists refiltered (controller)
//   category_ms         choosing another category (controller)
//   arrow_down_stall_ms the longest gap between two frames while Arrow Down is
//                       held over the channel list (the UI thread's work and
//                       the render thread's drawing of the frame)
//   arrow_down_key_ms   the UI thread's handling of one Arrow Down press (wall
//                       clock), and arrow_down_key_cpu_ms the same in the UI
//                       thread's own CPU time (on a shared machine the wall
//                       clock also counts the time other processes ran)
//   click_to_frame_ms   from a channel click to the first frame of its preview
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_live [--size N] [--rounds N]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <ctime>
#include <cstdio>

#include "bench_measure.h"
#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "mpv/media_player.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/live/channels_controller.h"

using namespace Qt::StringLiterals;

namespace {

using bench::threadCpuMs;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double percentile95(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
}
double worst(const std::vector<double> &v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}
QJsonObject figure(const std::vector<double> &v)
{
    return {{u"median_ms"_s, median(v)}, {u"worst_ms"_s, worst(v)}, {u"runs"_s, int(v.size())}};
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QString size = u"250000"_s;
    int rounds = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--size")
            size = args[i + 1];
        else if (args[i] == u"--rounds")
            rounds = std::max(1, args[i + 1].toInt());
    }

    DevServer server({u"--size"_s, size});
    if (!server.isRunning() || !server.prepareMedia()) {
        std::fprintf(stderr, "development server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    AppGlobals &globals = AppGlobals::instance();
    globals.providerApiUrl = server.playerApiUrl();
    globals.serverUrl = server.baseUrl();
    globals.providerUsername = QLatin1String(DevServer::Username);
    globals.providerPassword = QLatin1String(DevServer::Password);
    QTemporaryDir dir;
    AppServices services;
    services.storage().setStoragePath(dir.filePath(u"localData"_s));
    if (!QCoro::waitFor(services.storage().initCoreStorage())
        || !QCoro::waitFor(services.storage().initDataStroage(u"1"_s)))
        return 1;
    MyApp root(services, u"en"_s);
    AppLocalizations::instance()->setLanguage(u"en"_s);
    ContentBloc &bloc = *root.content();
    bloc.loadContents();
    QElapsedTimer wait;
    wait.start();
    while (bloc.status() != Enums::ContentProcessStatus::LOADED && wait.elapsed() < 300'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (bloc.status() != Enums::ContentProcessStatus::LOADED) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    QTest::qWait(500);

    // ---- the controller alone (no view): a search keystroke refilters both
    // lists (timed as the rebuild the holder's new text starts), and a
    // category choice.
    const QStringList texts{u"a"_s, u"sp"_s, u"spo"_s, u"sport"_s, u"news 1"_s, u"zz"_s};
    const auto setSearch = [&](const QString &text) {
        bloc.searchTitle(text);
        QTest::qWaitFor([&] { return bloc.secondSearchTitle() == text && bloc.runningHandlers() == 0; }, 5000);
    };
    // Median and worst of `rounds` rebuilds of `c` for every text.
    const auto timeSearches = [&](ChannelsController &c, QJsonArray *perText) {
        std::vector<double> all;
        for (const QString &text : texts) {
            setSearch(text);
            std::vector<double> runs;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                c.reload();
                runs.push_back(t.nsecsElapsed() / 1e6);
                QTest::qWait(20);
            }
            all.insert(all.end(), runs.begin(), runs.end());
            if (perText) {
                QJsonObject f = figure(runs);
                f.insert(u"text"_s, text);
                f.insert(u"categories"_s, c.categories()->count());
                f.insert(u"channels"_s, c.channels()->count());
                perText->append(f);
            }
        }
        setSearch(QString());
        return all;
    };
    const auto timeCategories = [&](ChannelsController &c) {
        std::vector<double> runs;
        const int rows = c.categories()->count();
        for (int r = 0; r < rounds * 4; ++r) {
            QElapsedTimer t;
            t.start();
            c.chooseCategory(r % 2 ? 1 : 3 + (r * 37) % std::max(1, rows - 3));
            runs.push_back(t.nsecsElapsed() / 1e6);
            QTest::qWait(30);
        }
        c.chooseCategory(1);
        return runs;
    };
    std::vector<double> bareSearch;
    std::vector<double> bareCategory;
    QJsonArray searches;
    {
        ChannelsController bare;
        bareSearch = timeSearches(bare, &searches);
        bareCategory = timeCategories(bare);
    }

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQuickWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.requestActivate();
    (void)QTest::qWaitForWindowActive(&window, 2000);
    QTest::qWait(200);

    // Frames as the render loop hands them over.
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> frames;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { frames.push_back(clock.nsecsElapsed()); },
        Qt::DirectConnection);

    QQmlComponent component(&engine);
    component.setData("import Vantoro.Live\nChannelsScreen { focus: true }", QUrl());

    // ---- the section opening: creation to the first frame with lists and an open preview
    std::vector<double> ready;
    std::vector<double> created; // of which: the screen and its controller made
    QQuickItem *screen = nullptr;
    for (int r = 0; r < rounds; ++r) {
        delete screen;
        screen = nullptr;
        bloc.selectChannel(true, -1);
        bloc.selectChannel(false, -1);
        QTest::qWait(300);
        const qint64 start = clock.nsecsElapsed();
        screen = qobject_cast<QQuickItem *>(component.create());
        created.push_back((clock.nsecsElapsed() - start) / 1e6);
        if (!screen) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        screen->setParentItem(window.contentItem());
        screen->setSize(window.size());
        auto *ctrl = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
        auto *player = screen->property("livePlayer").value<MediaPlayer *>();
        const size_t before = frames.size();
        const bool ok = QTest::qWaitFor(
            [&] {
                return frames.size() > before && ctrl->channels()->count() > 0 && ctrl->categories()->count() > 0
                       && player && !player->source().isEmpty();
            },
            10000);
        if (!ok)
            return 1;
        ready.push_back((frames[before] - start) / 1e6);
    }
    auto *ctrl = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
    auto *player = screen->property("livePlayer").value<MediaPlayer *>();
    auto *channelList = screen->findChild<QQuickItem *>(u"channelList"_s);
    const int channelCount = int(bloc.state().channels.size());

    // ---- the same with the screen's lists drawn from the models
    const std::vector<double> allSearch = timeSearches(*ctrl, nullptr);
    const std::vector<double> category = timeCategories(*ctrl);

    // ---- Arrow Down held over the channel list: auto-repeat at 30 per second
    channelList->forceActiveFocus();
    QTest::qWait(200);
    std::vector<double> gaps;
    std::vector<double> keyHandling;
    std::vector<double> keyCpu;
    for (int r = 0; r < rounds; ++r) {
        frames.clear();
        for (int k = 0; k < 60; ++k) {
            const double cpuBefore = threadCpuMs();
            QElapsedTimer handling;
            handling.start();
            QTest::keyPress(&window, Qt::Key_Down, Qt::NoModifier);
            keyHandling.push_back(handling.nsecsElapsed() / 1e6);
            keyCpu.push_back(threadCpuMs() - cpuBefore);
            QTest::qWait(33);
        }
        QTest::keyRelease(&window, Qt::Key_Down, Qt::NoModifier);
        QTest::qWait(50);
        for (size_t i = 1; i < frames.size(); ++i)
            gaps.push_back((frames[i] - frames[i - 1]) / 1e6);
    }
    const int reachedRow = channelList->property("currentIndex").toInt();

    // ---- a channel click to the first frame of its preview
    std::vector<double> clickToFrame;
    QSignalSpy firstFrames(player, &MediaPlayer::firstFrameRendered);
    for (int r = 0; r < rounds; ++r) {
        QTest::qWait(400);
        firstFrames.clear();
        const int row = 1 + (r % 2);
        QElapsedTimer t;
        t.start();
        ctrl->chooseChannel(ctrl->selectedChannelIndex() == row ? row + 2 : row);
        if (firstFrames.wait(10000))
            clickToFrame.push_back(t.nsecsElapsed() / 1e6);
    }

    const QJsonObject out{{u"channels"_s, channelCount},
                          {u"section_ready_ms"_s, figure(ready)},
                          {u"screen_created_ms"_s, figure(created)},
                          {u"search_controller_ms"_s, figure(bareSearch)},
                          {u"category_controller_ms"_s, figure(bareCategory)},
                          {u"search_with_view_ms"_s, figure(allSearch)},
                          {u"category_with_view_ms"_s, figure(category)},
                          {u"searches"_s, searches},
                          {u"arrow_down_stall_ms"_s, worst(gaps)},
                          {u"arrow_down_median_frame_ms"_s, median(gaps)},
                          {u"arrow_down_p95_frame_ms"_s, percentile95(gaps)},
                          {u"arrow_down_rows"_s, reachedRow},
                          {u"arrow_down_key_ms"_s, figure(keyHandling)},
                          {u"arrow_down_key_cpu_ms"_s, figure(keyCpu)},
                          {u"click_to_frame_ms"_s, figure(clickToFrame)}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    delete screen;
    return 0;
}
