/*
 * Tells the time as the machine's clock plus one atomic offset, so a moved clock keeps advancing.
 * The first use of the offset takes it from the environment; setNow and reset then overwrite it.
 */
#include "clock.h"

#include <atomic>

namespace {

// How far the clock runs ahead of the machine's, in milliseconds.
std::atomic<qint64> &shift()
{
    static std::atomic<qint64> value = [] {
        const QString text = qEnvironmentVariable("VANTORO_NOW");
        const qint64 at = text.isEmpty() ? -1 : Clock::parseInstantMs(text);
        // Missing, unreadable or pre-1970 text gives a negative instant and so no shift.
        return at < 0 ? qint64(0) : at - QDateTime::currentMSecsSinceEpoch();
    }();
    return value;
}

} // namespace

qint64 Clock::nowMs()
{
    return QDateTime::currentMSecsSinceEpoch() + shift().load(std::memory_order_relaxed);
}

void Clock::setNow(qint64 epochMs)
{
    shift().store(epochMs - QDateTime::currentMSecsSinceEpoch(), std::memory_order_relaxed);
}

void Clock::reset()
{
    shift().store(0, std::memory_order_relaxed);
}

qint64 Clock::parseInstantMs(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return -1;
    bool whole = false;
    const qint64 seconds = trimmed.toLongLong(&whole);
    // Whole numbers are seconds: "90" gives 90000, "-5" gives -1.
    if (whole)
        return seconds >= 0 ? seconds * 1000 : -1;
    // Text without a zone is read as local time.
    QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!at.isValid())
        at = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        at = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm"));
    return at.isValid() ? at.toMSecsSinceEpoch() : -1;
}
