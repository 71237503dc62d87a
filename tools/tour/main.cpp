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

namespace {

bool prop(QObject *o, const char *name)
{
    return o && o->property(name).toBool();
}

// The steps of the shared controls, on their gallery page.
bool controlsSteps(Tour &t, QQuickWindow *w)
{
    const auto opened = [&t](const char *name) { return [&t, name] { return prop(t.object(name), "opened"); }; };
    const auto closed = [&t](const char *name) { return [&t, name] { return !prop(t.object(name), "visible"); }; };
    const auto toastShown = [&t] { return prop(t.item(QStringLiteral("toast")), "visible"); };
    const auto toastGone = [&t] { return !prop(t.item(QStringLiteral("toast")), "visible"); };
    const auto focusOn = [&t](const char *name) { return [&t, name] { return t.focusWithin(name); }; };
    const auto languageIs = [](const char *code) {
        return [code] { return AppLocalizations::instance()->language() == QLatin1String(code); };
    };
    // The PIN field of the open PIN question (the gallery shows others).
    const auto pinText = [&t] {
        QQuickItem *f = t.focused();
        return f && f->objectName() == QLatin1String("pinField") ? f->property("text").toString() : QStringLiteral("?");
    };
    const QPointF corner(20, w->height() - 20);

    return t.step(
               QStringLiteral("controls-gallery"), {},
               [&t] { return t.item(QStringLiteral("controlsGallery")) && t.focusWithin(QStringLiteral("openToast")); })
           // Hover: the gradient of the button under the mouse.
           && t.step(
               QStringLiteral("controls-hover"), [&t] { t.hover(t.item(QStringLiteral("normalBtn"))); },
               [&t] { return prop(t.item(QStringLiteral("normalBtn")), "hovered"); })
           // Focus ring: Tab moves it to the next control.
           && t.step(
               QStringLiteral("controls-focus"), [&t] { t.key(Qt::Key_Tab); }, focusOn("openWideToast"))
           // The toast, opened from the keyboard.
           // Arrows move the focus as well (a remote control has no Tab).
           && t.step(
               QStringLiteral("controls-focus-arrow"), [&t] { t.key(Qt::Key_Right); }, focusOn("openAlert"))
           && t.step(
               QStringLiteral("controls-toast"),
               [&t] {
                   t.key(Qt::Key_Backtab, Qt::ShiftModifier);
                   t.key(Qt::Key_Backtab, Qt::ShiftModifier);
                   t.key(Qt::Key_Return);
               },
               toastShown)
           && t.step(
               QStringLiteral("controls-toast-wide"), [&t] { t.click(t.item(QStringLiteral("openWideToast"))); },
               [&t, w] {
                   QQuickItem *toast = t.item(QStringLiteral("toast"));
                   return prop(toast, "visible") && toast->width() <= w->width() && toast->x() >= 0;
               })
           && t.step(
               QStringLiteral("controls-dialog"),
               [&t] {
                   t.tabTo(QStringLiteral("openAlert"));
                   t.key(Qt::Key_Return);
               },
               opened("alertDialog"))
           // Escape closes it and gives the focus back to the button that opened it.
           && t.step(
               QStringLiteral("controls-dialog-closed"), [&t] { t.key(Qt::Key_Escape); },
               [&t, closed] { return closed("alertDialog")() && t.focusWithin(QStringLiteral("openAlert")); })
           && t.step(
               QStringLiteral("controls-yes-no"),
               [&t] {
                   t.key(Qt::Key_Tab);
                   t.key(Qt::Key_Space);
               },
               [&t, opened] { return opened("yesNoDialog")() && t.focusWithin(QStringLiteral("yesButton")); })
           // Tab stays inside the box.
           && t.step(
               QStringLiteral("controls-yes-no-focus"), [&t] { t.key(Qt::Key_Tab); }, focusOn("noButton"))
           && t.step(
               QStringLiteral("controls-yes-no-tab-wraps"), [&t] { t.key(Qt::Key_Tab); }, focusOn("yesButton"))
           && t.step(
               QStringLiteral("controls-yes-no-answered"),
               [&t] {
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Return);
               },
               [&t, closed, toastShown] {
                   return closed("yesNoDialog")() && toastShown() && t.focusWithin(QStringLiteral("openYesNo"));
               })
           && t.step(
               QStringLiteral("controls-lock"), [&t] { t.click(t.item(QStringLiteral("openLock"))); },
               [&t, opened] { return opened("lockDialog")() && t.focusWithin(QStringLiteral("pinInput")); })
           // Letters are refused; digits are shown as dots.
           && t.step(
               QStringLiteral("controls-lock-typing"), [&t] { t.type(QStringLiteral("1a2")); },
               [pinText] { return pinText() == QLatin1String("12"); })
           && t.step(
               QStringLiteral("controls-lock-wrong"),
               [&t] {
                   t.type(QStringLiteral("34"));
                   t.key(Qt::Key_Return);
               },
               [&t, pinText] {
                   return pinText().isEmpty()
                          && !t.object(QStringLiteral("lockDialog"))
                                  ->findChild<QQuickItem *>(QStringLiteral("wrongPin"))
                                  ->property("text")
                                  .toString()
                                  .isEmpty();
               })
           && t.step(
               QStringLiteral("controls-lock-right"),
               [&t] {
                   t.type(QStringLiteral("5826"));
                   t.key(Qt::Key_Return);
               },
               [closed, toastShown] { return closed("lockDialog")() && toastShown(); })
           // The busy box stays up when the barrier is clicked.
           && t.step(
               QStringLiteral("controls-progressing"),
               [&t, corner] {
                   t.click(t.item(QStringLiteral("openProgressing")));
                   QTest::qWait(100);
                   t.click(corner);
               },
               [opened] { return opened("progressingDialog")(); })
           && t.step(QStringLiteral("controls-progressing-closed"), {}, closed("progressingDialog"), 5000)
           && t.step(
               QStringLiteral("controls-no-connection"),
               [&t, corner] {
                   t.click(t.item(QStringLiteral("openNoConnect")));
                   QTest::qWait(100);
                   t.click(corner);
               },
               [&t, opened] { return opened("noConnectView")() && t.focusWithin(QStringLiteral("reloadButton")); })
           && t.step(
               QStringLiteral("controls-no-connection-retry"), [&t] { t.key(Qt::Key_Return); },
               [closed, toastShown] { return closed("noConnectView")() && toastShown(); })
           // Further down: the inputs, reached with Tab (the page follows the focus).
           && t.step(
               QStringLiteral("controls-search"),
               [&t] {
                   t.tabTo(QStringLiteral("gallerySearch"));
                   t.type(QStringLiteral("x"));
               },
               [&t] {
                   return t.focusWithin(QStringLiteral("gallerySearch"))
                          && t.item(QStringLiteral("searchField"))->property("text").toString()
                                 == QLatin1String("newsx");
               })
           && t.step(
               QStringLiteral("controls-pictures"),
               [&t] {
                   for (int i = 0; i < 6; ++i)
                       t.key(Qt::Key_PageDown);
               },
               [&t, toastGone] {
                   QQuickItem *flick = t.item(QStringLiteral("galleryFlick"));
                   return toastGone() && prop(flick, "atYEnd") && !prop(flick, "moving");
               })
           // The frame in a right-to-left and in an Indic language.
           && t.step(
               QStringLiteral("controls-frame-arabic"),
               [&t] {
                   for (int i = 0; i < 10; ++i)
                       t.key(Qt::Key_PageUp);
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("language-ar")));
               },
               languageIs("ar"))
           && t.step(
               QStringLiteral("controls-frame-arabic-dialog"), [&t] { t.click(t.item(QStringLiteral("openYesNo"))); },
               opened("yesNoDialog"))
           && t.step(
               QStringLiteral("controls-frame-hindi"),
               [&t] {
                   t.key(Qt::Key_Escape);
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("language-hi")));
               },
               languageIs("hi"))
           && t.step(
               QStringLiteral("controls-frame-english"), [&t] { t.click(t.item(QStringLiteral("language-en"))); },
               languageIs("en"));
}

// The steps of the player: a film on a full-window player page over the
// gallery, and its bars.
bool playerSteps(Tour &t, QQuickWindow *w, const QString &filmUrl)
{
    QQuickItem *page = nullptr;
    QQmlEngine *engine = qmlEngine(w->contentItem()->childItems().value(0));
    if (!engine)
        engine = qmlEngine(w);
    return t.step(
               QStringLiteral("player-film"),
               [&] {
                   QQmlComponent component(engine);
                   component.setData("import Vantoro\nimport Vantoro.Player\n"
                                     "PlayerPage { contentType: Enums.ContentsType.movie; title: \"Film\" }",
                                     QUrl());
                   page = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
                   if (!page) {
                       std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                       return;
                   }
                   page->setParent(w->contentItem());
                   page->setParentItem(w->contentItem());
                   page->setSize(w->contentItem()->size());
                   page->setZ(10);
                   page->setProperty("source", filmUrl);
                   component.completeCreate();
                   page->forceActiveFocus();
               },
               [&] {
                   QObject *player = page ? page->property("player").value<QObject *>() : nullptr;
                   return player && player->property("position").toDouble() > 0.5;
               },
               20000)
           && t.step(
               QStringLiteral("player-bars"),
               [&t, w] {
                   // A move of the mouse over the picture shows the bars.
                   QTest::mouseMove(w, QPoint(w->width() / 3, w->height() / 3));
                   QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
               },
               [&t] { return prop(t.item(QStringLiteral("playerTopBar")), "visible"); });
}

} // namespace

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
    if (!controlsSteps(tour, w)
        || !playerSteps(tour, w, server.baseUrl() + QStringLiteral("/movie/demo/demo-pass/300000.mkv"))) {
        std::fprintf(stderr, "vantoro-tour: %s\n", qPrintable(tour.error()));
        return 1;
    }
    std::printf("vantoro-tour: all steps done, pictures in %s\n", qPrintable(parser.value(out)));
    return 0;
}
