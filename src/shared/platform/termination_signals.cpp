#include "termination_signals.h"

#include <QCoreApplication>

#include "shared/utils/logging.h"

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int s_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}
} // namespace

void TerminationSignals::quitOnTermination()
{
    if (s_pipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(s_pipe[0], bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(): quit() asks the windows to close, and the main
        // window answers a close with the exit question.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    qCDebug(lcStartup) << "SIGTERM and SIGINT end the event loop";
}

#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {
BOOL WINAPI onConsoleEvent(DWORD)
{
    // Runs on a thread of its own: the quit is posted to the event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return TRUE;
}
} // namespace

void TerminationSignals::quitOnTermination()
{
    if (QCoreApplication::instance())
        SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

#else
void TerminationSignals::quitOnTermination() {}
#endif
