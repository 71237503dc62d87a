#pragma once

#include "shared/utils/vantoro_export.h"

class StorageRepository;

// The catch-up clock on live channel rows ("visible-archive-icon", shown by
// default). The run-time flag AppGlobals::showArchiveIcon is what the rows
// read; only these two functions set it.
namespace ArchiveIconSetting {
// At start-up: the flag from the store.
VANTORO_EXPORT void load(const StorageRepository &storage);
// The live sort panel's OK: stored off, and off for the rest of the run.
VANTORO_EXPORT void hide(StorageRepository &storage);
// The rows' flag.
[[nodiscard]] VANTORO_EXPORT bool shown();
} // namespace ArchiveIconSetting
