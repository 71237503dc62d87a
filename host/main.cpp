// The executable the user starts: creates the application, runs the library's
// entry routine and then the event loop. All logic lives in the library.
#include <QGuiApplication>

#include "shared/config/application.h"
#include "shared/platform/termination_signals.h"

#ifdef Q_OS_WIN
#include "win/win_host.h"
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    WinHost::attachConsole();
    const WinHost::ComApartment com;
#endif
    QGuiApplication::setApplicationName(QStringLiteral("Vantoro"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vantoro"));
    QGuiApplication app(argc, argv);

    Application vantoro;
    if (const int code = vantoro.launch(); code != 0)
        return code;
    // A SIGTERM ends the loop, so the boxes close and their lock files go.
    TerminationSignals::quitOnTermination();
#ifdef Q_OS_WIN
    WinHost::followTitleBarTheme(vantoro.window());
#endif
    QGuiApplication::exec();
    return 0;
}
