// Test helper: the application with its window, driven to a film.
//   player_app DATA_DIR ENV_FILE FILM_ID play    plays the film over the home
//                                                screen, goes to 40 %, asks to
//                                                close the window and answers
//                                                the exit question yes
//   player_app DATA_DIR ENV_FILE FILM_ID resume  prints the film's stored
//                                                progress and the resume
//                                                question the player asks
// Prints one line per event ("closing", "progress 0.40", "resume 00:48 48")
// and ends with 0, or with 4 after 120 s without an end.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"
#include "views/controls/navigation.h"
#include "views/controls/popup_service.h"
#include "views/player/player_screen_controller.h"

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication::setApplicationName(QStringLiteral("Vantoro"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString filmId = args[3];
    const bool play = args[4] == u"play";

    Application vantoro(StartOptions{args[1], args[2]});
    if (vantoro.launch() != 0)
        return 3;
    QTimer::singleShot(120000, &app, [] {
        say(QStringLiteral("timeout"));
        QCoreApplication::exit(4);
    });

    ContentBloc *content = vantoro.root()->content();
    bool opened = false;
    auto openFilm = [&] {
        // The film opens over the home screen, once the splash has gone.
        const ContentPtr film = content->findMovie(filmId);
        if (opened || !film || !findItem(vantoro.window()->contentItem(), QStringLiteral("homeScreen")))
            return;
        opened = true;
        say(QStringLiteral("progress %1").arg(film->progress, 0, 'f', 2));
        if (!PlayerScreens::instance()->openFilm(filmId)) {
            say(QStringLiteral("not opened"));
            QCoreApplication::exit(5);
            return;
        }
        PlayerScreenController *screen = PlayerScreens::instance()->current();
        if (!screen) {
            say(QStringLiteral("no player screen"));
            QCoreApplication::exit(5);
            return;
        }
        MediaPlayer *player = screen->player();
        if (!play) {
            QObject::connect(screen, &PlayerScreenController::resumeQuestionRequested, &app,
                             [](const QString &time, qint64 target) {
                                 say(QStringLiteral("resume %1 %2").arg(time).arg(target));
                                 QCoreApplication::exit(0);
                             });
            return;
        }
        // Play to 40 %, then close the window as a user does; when the
        // exit question comes (the home screen asks it), the answer is yes.
        QObject::connect(PopupService::instance(), &PopupService::yesNoRequested, &app, [](int id) {
            say(QStringLiteral("exit question: yes"));
            QMetaObject::invokeMethod(
                PopupService::instance(), [id] { PopupService::instance()->answer(id, true); }, Qt::QueuedConnection);
        });
        auto sought = std::make_shared<double>(-1);
        QObject::connect(player, &MediaPlayer::positionChanged, &app, [player, sought, &vantoro] {
            const double duration = player->duration();
            if (duration <= 0 || player->position() < 0.5)
                return;
            if (*sought < 0) {
                *sought = duration * 0.4;
                player->seek(*sought);
            } else if (std::abs(player->position() - *sought) < 1.0) {
                *sought = 1e12; // once
                say(QStringLiteral("closing"));
                QMetaObject::invokeMethod(vantoro.window(), &QWindow::close, Qt::QueuedConnection);
            }
        });
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, openFilm);
    poll.start(200);
    const int code = app.exec();
    say(QStringLiteral("ended %1").arg(code));
    return code;
}
