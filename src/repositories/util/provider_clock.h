#pragma once

#include <QDateTime>
#include <QStringView>

#include "shared/utils/vantoro_export.h"

// Providers write times as wall-clock texts "yyyy-MM-dd HH:mm:ss" without a
// zone. Sign-in and the guide read them in the device's zone and correct the
// result by the offset measured at sign-in, so every such text must give one
// instant, also around the device's daylight-saving changes:
// - a time in the hour the clock skips (spring) is read with the offset that
//   held before the change, so it lands after the change, as the clock does
//   ("2023-03-26 02:30:00" in Berlin is 03:30 summer time);
// - a time in the hour the clock repeats (autumn) is the first of the two.
namespace ProviderClock {

// The instant of the wall-clock text in the device's zone (as a local time);
// invalid when the text is not of the form above or names no valid date and
// time.
[[nodiscard]] VANTORO_EXPORT QDateTime fromWallClock(QStringView text);

} // namespace ProviderClock
