#pragma once

#include "shared/utils/vantoro_export.h"

// Memory a screen or a catalogue freed stays with the C library's heap
// (glibc keeps freed pages resident below its trim threshold, which the
// catalogue decoders raise); these give the free pages back to the system,
// so the resident size falls again once a section is left or a catalogue
// replaced. Elsewhere than glibc they do nothing.
namespace MemoryRelease {
// Gives the heap's free pages back now, on the calling thread.
VANTORO_EXPORT void now();
// The same on a low-priority worker after the events already queued have run
// (objects deleted later in this turn included); calls made before it runs
// share one release.
VANTORO_EXPORT void soon();
} // namespace MemoryRelease
