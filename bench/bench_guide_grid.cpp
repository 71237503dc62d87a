// Figures of the guide grid over a large catalogue from the development
// server (default --size 222223: 100,000 channels) with its whole XMLTV
// guide, on the UI thread, in the window the live screen pushes it into:
//
//   guide_load_ms       from the catalogue ready to its XMLTV guide ready, read
//                       while the live screen shows (with an item turning,
//                       so a frame is due every vsync), and
//   guide_load_stall_ms the longest gap between two frames meanwhile
//   grid_open_ms        from the key G on the channel list to the first frame
//                       with the grid's rows drawn
//   <key>_stall_ms      the longest gap between two frames while the key is
//                       pressed 60 times, 30 per second (Down, Page Down,
//                       Right and Left in turns), with the median and 95th
//                       percentile gap
//   <key>_key_ms        the UI thread's handling of one press
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_guide_grid [--size N] [--rounds N]
// (add QT_QUICK_BACKEND=software for software rendering)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "quick_items.h"
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/guide/guide_grid_controller.h"

using namespace Qt::StringLiterals;

namespace {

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

// The live screen in a page stack that carries out the Navigation requests.
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import Vantoro.Controls
import Vantoro.Live
StackView {
    id: stack
    focus: true
    initialItem: ChannelsScreen { focus: true }
    onDepthChanged: Navigation.setDepth(depth)
    Connections {
        target: Navigation
        function onPushRequested(page, properties) { stack.push(page, properties) }
        function onPopRequested() { if (stack.depth > 1) stack.pop() }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QString size = u"222223"_s;
    int rounds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--size")
            size = args[i + 1];
        else if (args[i] == u"--rounds")
            rounds = std::max(1, args[i + 1].toInt());
    }

    DevServer server({u"--size"_s, size});
    if (!server.isRunning()) {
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
    GuideRepository &guides = services.content().guides();
    if (!QTest::qWaitFor([&] { return bloc.status() == Enums::ContentProcessStatus::LOADED; }, 300'000)) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    QElapsedTimer loading;
    loading.start();

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQuickWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.requestActivate();
    (void)QTest::qWaitForWindowActive(&window, 2000);

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> frames;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { frames.push_back(clock.nsecsElapsed()); },
        Qt::DirectConnection);

    // While the guide loads: the live screen with an item that keeps turning.
    QQmlComponent turning(&engine);
    turning.setData(R"(
import QtQuick
import Vantoro.Live
Item {
    ChannelsScreen { anchors.fill: parent; focus: true }
    Rectangle {
        width: 40; height: 40; color: "red"
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
)",
                    QUrl());
    std::unique_ptr<QQuickItem> loadingScreen(qobject_cast<QQuickItem *>(turning.create()));
    if (!loadingScreen) {
        std::fprintf(stderr, "%s\n", qPrintable(turning.errorString()));
        return 1;
    }
    loadingScreen->setParentItem(window.contentItem());
    loadingScreen->setSize(window.size());
    const bool guideWasReady = guides.isReady();
    if (!QTest::qWaitFor([&] { return guides.isReady(); }, 300'000)) {
        std::fprintf(stderr, "the guide did not load\n");
        return 1;
    }
    const double guideLoadMs = loading.nsecsElapsed() / 1e6;
    std::vector<double> loadGaps;
    double worstAt = -1; // ms after the first frame, where the longest gap ended
    for (size_t i = 1; i < frames.size(); ++i) {
        loadGaps.push_back((frames[i] - frames[i - 1]) / 1e6);
        if (loadGaps.back() == worst(loadGaps))
            worstAt = (frames[i] - frames[0]) / 1e6;
    }
    loadingScreen.reset();
    QTest::qWait(300);
    frames.clear();

    QQmlComponent component(&engine);
    component.setData(kHost, QUrl());
    std::unique_ptr<QQuickItem> stack(qobject_cast<QQuickItem *>(component.create()));
    if (!stack) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    stack->setParentItem(window.contentItem());
    stack->setSize(window.size());
    QQuickItem *channelList = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (channelList = findItem(stack.get(), u"channelList"_s))
                       && channelList->property("count").toInt() > 0;
            },
            30000))
        return 1;
    const int channels = channelList->property("count").toInt();

    const auto gridOf = [&]() -> GuideGridController * {
        QQuickItem *screen = findItem(stack.get(), u"guideGridScreen"_s);
        return screen ? qobject_cast<GuideGridController *>(screen->property("controller").value<QObject *>())
                      : nullptr;
    };
    const auto settled = [&] { return !stack->property("busy").toBool(); };

    std::vector<double> open;
    std::map<QString, std::vector<double>> gaps, handling;
    int lastRow = 0;
    for (int r = 0; r < rounds; ++r) {
        channelList->forceActiveFocus();
        QTest::qWait(300);
        const size_t before = frames.size();
        const qint64 start = clock.nsecsElapsed();
        QTest::keyClick(&window, Qt::Key_G);
        if (!QTest::qWaitFor([&] { return gridOf() && gridOf()->rows()->rowCount() > 0 && frames.size() > before; },
                             10000))
            return 1;
        open.push_back((frames[before] - start) / 1e6);
        (void)QTest::qWaitFor(settled, 5000);
        QTest::qWait(200);
        for (const auto &[name, key] : {std::pair{u"down"_s, Qt::Key_Down}, std::pair{u"page_down"_s, Qt::Key_PageDown},
                                        std::pair{u"right"_s, Qt::Key_Right}}) {
            frames.clear();
            for (int k = 0; k < 60; ++k) {
                QElapsedTimer t;
                t.start();
                // In time: six programmes on and six back, inside the guide
                // (a press past its end changes nothing and draws no frame).
                QTest::keyClick(&window, key == Qt::Key_Right && k % 12 >= 6 ? Qt::Key_Left : key);
                handling[name].push_back(t.nsecsElapsed() / 1e6);
                QTest::qWait(33);
            }
            for (size_t i = 1; i < frames.size(); ++i)
                gaps[name].push_back((frames[i] - frames[i - 1]) / 1e6);
        }
        lastRow = gridOf()->focusRow();
        QTest::keyClick(&window, Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return !gridOf() && settled(); }, 5000);
    }

    QJsonObject out{{u"channels"_s, channels},
                    {u"rounds"_s, rounds},
                    {u"grid_open_ms"_s, QJsonObject{{u"median_ms"_s, median(open)}, {u"worst_ms"_s, worst(open)}}},
                    {u"last_focus_row"_s, lastRow},
                    {u"guide_load_ms"_s, guideLoadMs},
                    {u"guide_ready_before_screen"_s, guideWasReady},
                    {u"guide_load_frames"_s, int(loadGaps.size())},
                    {u"guide_load_stall_ms"_s, worst(loadGaps)},
                    {u"guide_load_stall_at_ms"_s, worstAt},
                    {u"guide_load_p95_frame_ms"_s, percentile95(loadGaps)}};
    for (const auto &[name, v] : gaps) {
        out.insert(name + u"_stall_ms"_s, worst(v));
        out.insert(name + u"_median_frame_ms"_s, median(v));
        out.insert(name + u"_p95_frame_ms"_s, percentile95(v));
        out.insert(name + u"_key_ms"_s, median(handling[name]));
    }
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
