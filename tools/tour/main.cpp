// vantoro-tour --out DIR [--size N] [--window WxH]
//
// Starts the development server on a free port (catalogue size N, default
// 300), runs the application in a fresh temporary data folder, drives it with
// key and mouse events and writes, per step, DIR/NN-step.png and a line of
// DIR/tour.json. Exits with 1, naming the step, when a step fails.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "shared/config/application.h"
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "tour.h"
#include "tour_steps.h"

int main(int argc, char **argv)
{
    // The gallery is the shell's first page (the developer switch).
    std::vector<char *> args(argv, argv + argc);
    char gallerySwitch[] = "--controls-gallery";
    args.push_back(gallerySwitch);
    int count = int(args.size());
    QGuiApplication::setApplicationName(QStringLiteral("Vantoro"));
    QGuiApplication app(count, args.data());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Screen tour of Vantoro"));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures and tour.json."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Catalogue size of the server (300)."),
                                  QStringLiteral("N"), QStringLiteral("300"));
    const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("Window size, e.g. 1300x800."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption gallery(QStringLiteral("controls-gallery"));
    parser.addOptions({out, size, window, gallery});
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "vantoro-tour: --out DIR is required\n");
        return 2;
    }

    DevServer server({QStringLiteral("--size"), parser.value(size)});
    if (!server.isRunning()) {
        std::fprintf(stderr, "vantoro-tour: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    QTemporaryDir data;
    QFile env(data.filePath(QStringLiteral(".env")));
    if (!data.isValid() || !env.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vantoro-tour: cannot create a temporary data folder\n");
        return 2;
    }
    env.write(QStringLiteral("API_URL=%1\nPORTAL_WEB_URL=%2\nTMDB_KEY=%3\nTMDB_API_URL=%4\nTMDB_IMAGE_URL=%5/t/p/\n"
                             "APP_VERSION=1.0.0\n")
                  .arg(server.portalApiBase(), server.portalWebUrl(), QLatin1String(DevServer::TmdbKey),
                       server.tmdbApiBase(), server.tmdbImageBase())
                  .toUtf8());
    env.close();

    QElapsedTimer launched;
    launched.start();
    Application vantoro(StartOptions{data.filePath(QStringLiteral("data")), env.fileName()});
    if (const int code = vantoro.launch(); code != 0)
        return code;
    QQuickWindow *w = vantoro.window();
    if (parser.isSet(window)) {
        const QStringList wh = parser.value(window).split(QLatin1Char('x'));
        w->resize(wh.value(0).toInt(), wh.value(1).toInt());
    }
    if (!QTest::qWaitForWindowExposed(w)) {
        std::fprintf(stderr, "vantoro-tour: the window was not shown\n");
        return 1;
    }
    w->requestActivate();
    // Without a window manager the window may never be "active"; keys still reach it.
    (void)QTest::qWaitForWindowActive(w, 2000);

    Tour tour(w, parser.value(out), launched);
    TourEnv steps{tour, w, server};
    if (!controlsSteps(steps) || !playerSteps(steps) || !settingsSteps(steps)) {
        std::fprintf(stderr, "vantoro-tour: %s\n", qPrintable(tour.error()));
        return 1;
    }
    std::printf("vantoro-tour: all steps done, pictures in %s\n", qPrintable(parser.value(out)));
    return 0;
}
