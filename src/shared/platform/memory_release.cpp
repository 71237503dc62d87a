/*
 * Trims the glibc heap, either at once or by way of the application's event queue and a background
 * worker, with one flag merging the requests.
 */
#include "memory_release.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <cstdlib> // defines __GLIBC__ with the C library's own headers

#include "shared/utils/background.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::atomic_bool g_pending{false};

} // namespace

void MemoryRelease::now()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void MemoryRelease::soon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || g_pending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            Background::start([] {
                // Cleared before the trim, so a request made while it runs queues another.
                g_pending = false;
                now();
            });
        },
        Qt::QueuedConnection);
}
