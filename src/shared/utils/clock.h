#pragma once

#include "vantoro_export.h"

#include <QDateTime>
#include <QStringView>

// What time it is, for everything that asks: the screens' clock, the guide's
// "on air", the catch-up days, the time-shift addresses. A test or a tool can
// start the process at a chosen instant: the environment variable VANTORO_NOW
// (a local date-time such as "2027-01-06T14:10:00", or epoch seconds) moves the
// clock to that instant when it is first read, and from there it runs on with
// the machine's clock, so timers and progress still advance. Unit tests move it
// with setNow(). Durations are measured with QElapsedTimer, not with this.
class VANTORO_EXPORT Clock
{
public:
    [[nodiscard]] static qint64 nowMs();
    [[nodiscard]] static qint64 nowSecs() { return nowMs() / 1000; }
    [[nodiscard]] static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(nowMs()); }

    // From now on the clock reads `epochMs` and runs on from there.
    static void setNow(qint64 epochMs);
    static void setNow(const QDateTime &instant) { setNow(instant.toMSecsSinceEpoch()); }
    // Back to the machine's clock.
    static void reset();

    // The instant a text names in the forms VANTORO_NOW accepts (local ISO
    // date-time, or whole epoch seconds), in epoch milliseconds; -1 when the
    // text names none.
    [[nodiscard]] static qint64 parseInstantMs(QStringView text);
    // The instant as the text form parseInstantMs() reads back (epoch seconds).
    [[nodiscard]] static QString instantText(qint64 epochMs) { return QString::number(epochMs / 1000); }
};
