#include "provider_clock.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The device zone's offset from UTC at an instant.
qint64 localOffsetAt(qint64 epochSeconds)
{
    return QDateTime::fromSecsSinceEpoch(epochSeconds, Qt::LocalTime).offsetFromUtc();
}

} // namespace

QDateTime ProviderClock::fromWallClock(QStringView text)
{
    if (text.size() != 19 || text[10] != u' ')
        return {};
    const QDate date = QDate::fromString(text.first(10), u"yyyy-MM-dd"_s);
    const QTime time = QTime::fromString(text.sliced(11), u"HH:mm:ss"_s);
    if (!date.isValid() || !time.isValid())
        return {};

    // The wall clock as if it were UTC; the instant is that minus the zone's
    // offset at the instant. Around a change two offsets are in play: the one
    // a day earlier and the one a day later (no zone changes twice within
    // two days).
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    constexpr qint64 Day = 24 * 3600;
    const qint64 before = localOffsetAt(wall - Day);
    const qint64 after = localOffsetAt(wall + Day);
    const qint64 underBefore = wall - before;
    const qint64 underAfter = wall - after;
    const bool beforeFits = localOffsetAt(underBefore) == before;
    const bool afterFits = localOffsetAt(underAfter) == after;
    qint64 instant = underBefore;
    if (beforeFits && afterFits)
        instant = std::min(underBefore, underAfter); // repeated hour: the first
    else if (afterFits)
        instant = underAfter;
    // Otherwise either the earlier offset fits, or the time was skipped: the
    // clock that would have shown it ran on the earlier offset.
    return QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime);
}
