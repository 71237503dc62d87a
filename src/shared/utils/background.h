#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "shared/platform/thread_priority.h"
#include "shared/utils/vantoro_export.h"

// Background work runs on pools of its own. Qt's global pool is left to Qt:
// its raster engine splits large fills over it and waits for them on the
// render thread, so a catalogue decode there would hold up the frames of the
// splash animation.
namespace Background {
// Threads below the UI's priority: decoding a catalogue, sorting titles,
// freeing a replaced catalogue, loading the media libraries.
VANTORO_EXPORT QThreadPool *pool();
// Threads at the normal priority, for work the next screen waits for
// (opening a playlist's box).
VANTORO_EXPORT QThreadPool *urgentPool();

// Runs `work` on the low-priority pool and returns its future.
template<typename Work>
auto run(Work &&work)
{
    return QtConcurrent::run(pool(), [work = std::forward<Work>(work)]() mutable {
        ThreadPriority::lowerCurrentThread();
        return work();
    });
}

// Runs `work` on the low-priority pool with nothing to wait for.
template<typename Work>
void start(Work &&work)
{
    pool()->start([work = std::forward<Work>(work)]() mutable {
        ThreadPriority::lowerCurrentThread();
        work();
    });
}

// Runs `work` at the normal priority and returns its future.
template<typename Work>
auto runUrgent(Work &&work)
{
    return QtConcurrent::run(urgentPool(), std::forward<Work>(work));
}
} // namespace Background
