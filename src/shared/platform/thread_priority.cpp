#include "thread_priority.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
#if defined(Q_OS_LINUX)
// A niceness of 10 gives a busy worker about a tenth of a core that the UI
// or render thread also wants, and all of an idle one.
constexpr int BACKGROUND_NICENESS = 10;
#endif
} // namespace

void ThreadPriority::lowerCurrentThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#if defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(Q_OS_LINUX)
    // Linux keeps a niceness per thread: this one only.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), BACKGROUND_NICENESS);
#endif
}
