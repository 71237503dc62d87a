#pragma once

#include "shared/utils/vantoro_export.h"

// Keeps the display on while something plays. Holders are counted: the first
// one asks the system to keep the screen awake, the last one gives it back.
// On systems without such a request it only counts.
class VANTORO_EXPORT ScreenAwake
{
public:
    static void acquire();
    static void release();
    [[nodiscard]] static int holders();
};
