#pragma once

#include <QList>

#include "models/program_model.h"
#include "shared/utils/vantoro_export.h"

// One channel's guide. `found` is false when the provider sent none or the
// request failed (the screens then show no programme).
struct VANTORO_EXPORT GuideResult {
    bool found = false;
    QList<ProgramPtr> programs; // in time order
    ProgramPtr currentProgram;  // the programme on air now; null when none spans the present
};
