// vantoro-tour --out DIR [--size N] [--window WxH] [--now WHEN]
//
// Starts the development server on a free port (catalogue size N, default
// 300), runs the application in a fresh temporary data folder, drives it with
// key and mouse events and writes, per step, DIR/NN-step.png and a line of
// DIR/tour.json. Exits with 1, naming the step, when a step fails.
//
// The application and the server run on one clock, started at WHEN (a local
// date-time or epoch seconds; default VANTORO_NOW, else today at 14:10 local),
// so every screen has what it shows: a "today" with many archived programmes.
//
// The application starts as a user starts it: splash, portal, home screen.
// The home steps start it twice on the same data folder, the second time
// from the catalogue cached by the first; the controls gallery and the
// player page are then pushed over the home screen.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "shared/config/application.h"
#include "shared/utils/clock.h"
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "tour.h"
#include "tour_steps.h"

int main(int argc, char **argv)
{
    QGuiApplication::setApplicationName(QStringLiteral("Vantoro"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Screen tour of Vantoro"));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures and tour.json."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Catalogue size of the server (300)."),
                                  QStringLiteral("N"), QStringLiteral("300"));
    const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("Window size, e.g. 1300x800."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption now(QStringLiteral("now"),
                                 QStringLiteral("Start the clock of the app and the server at this instant (local "
                                                "date-time or epoch seconds; default VANTORO_NOW, else 14:10 today)."),
                                 QStringLiteral("WHEN"));
    parser.addOptions({out, size, window, now});
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "vantoro-tour: --out DIR is required\n");
        return 2;
    }

    qint64 start = parser.isSet(now) ? Clock::parseInstantMs(parser.value(now)) : -1;
    if (parser.isSet(now) && start < 0) {
        std::fprintf(stderr, "vantoro-tour: bad --now\n");
        return 2;
    }
    if (start < 0 && qEnvironmentVariableIsEmpty("VANTORO_NOW"))
        start = QDateTime(Clock::now().date(), QTime(14, 10)).toMSecsSinceEpoch();
    if (start >= 0)
        Clock::setNow(start);
    // The server starts with the clock where the app's stands (dev_server.h).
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

    QSize windowSize;
    if (parser.isSet(window)) {
        const QStringList wh = parser.value(window).split(QLatin1Char('x'));
        windowSize = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    }

    Tour tour(nullptr, parser.value(out), QElapsedTimer());
    std::unique_ptr<Application> vantoro;
    TourEnv steps{tour, nullptr, server, {}, {}};
    // Starts the application (ending the one before) on the same data folder,
    // as a user starting it again would.
    steps.start = [&]() -> QQuickWindow * {
        vantoro.reset();
        QElapsedTimer launched;
        launched.start();
        vantoro = std::make_unique<Application>(StartOptions{data.filePath(QStringLiteral("data")), env.fileName()});
        if (vantoro->launch() != 0)
            return nullptr;
        QQuickWindow *w = vantoro->window();
        if (windowSize.isValid())
            w->resize(windowSize);
        tour.attach(w, launched);
        steps.window = w;
        steps.launched = launched;
        return w;
    };

    const bool done = homeSteps(steps) && liveSteps(steps) && controlsSteps(steps) && playerSteps(steps)
                      && playerScreenSteps(steps) && vodSteps(steps) && settingsSteps(steps);
    if (!done) {
        std::fprintf(stderr, "vantoro-tour: %s\n", qPrintable(tour.error()));
        return 1;
    }
    std::printf("vantoro-tour: all steps done, pictures in %s\n", qPrintable(parser.value(out)));
    return 0;
}
