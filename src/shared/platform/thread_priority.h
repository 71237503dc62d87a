#pragma once

#include "shared/utils/vantoro_export.h"

// Background work (decoding a catalogue, sorting titles) runs below the
// priority of the UI and render threads, so that on a machine with few cores
// the screen keeps drawing while it runs.
namespace ThreadPriority {
// Lowers the calling thread's scheduling priority for the rest of its life
// (an unprivileged Linux process could not raise it again); once per thread.
VANTORO_EXPORT void lowerCurrentThread();
} // namespace ThreadPriority
