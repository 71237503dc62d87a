/*
 * Decides from titles, protected ids and the session's opened keys what asks for the PIN, and
 * slows down repeated wrong PINs. The checks only read the Unlocked set; unlock() alone fills it
 * and checks no PIN itself, so call it only once the PIN was right. PinAttempts keeps its own
 * count, pause and clock, apart from the categories.
 */
#include "blocs/content/parental_lock.h"

#include <QElapsedTimer>

#include "repositories/util/util_repository.h"

namespace ParentalLock {

QString Unlocked::key(Enums::ContentsType kind, QChar what, const QString &id)
{
    // The letter ends the digits of the kind, so keys can't run together: kind 1 with category
    // "23" gives "1c23", kind 12 with category "3" gives "12c3".
    return QString::number(int(kind)) + what + id;
}

bool categoryLocked(const Subject &category, const QSet<QString> &protectedIds)
{
    return (!category.id.isEmpty() && protectedIds.contains(category.id)) || UtilRepository::isAdult(category.title);
}

bool categoryNeedsPin(Enums::ContentsType kind, const Subject &category, const QSet<QString> &protectedIds,
                      const Unlocked &unlocked)
{
    return categoryLocked(category, protectedIds) && !unlocked.hasCategory(kind, category.id);
}

bool needsPin(Enums::ContentsType kind, const Subject &item, const Subject &own, const Subject &browsing,
              const QSet<QString> &protectedIds, const Unlocked &unlocked)
{
    const bool ownLocked = categoryLocked(own, protectedIds);
    if (ownLocked && !unlocked.hasCategory(kind, own.id))
        return true;
    // Here the own category is either not locked or already opened, so only an adult title can
    // still ask.
    if (!UtilRepository::isAdult(item.title) || unlocked.hasItem(kind, item.id))
        return false;
    // Inside a locked category opened with the PIN its items ask nothing more.
    if (ownLocked)
        return false;
    return !(!browsing.id.isEmpty() && categoryLocked(browsing, protectedIds)
             && unlocked.hasCategory(kind, browsing.id));
}

bool unlock(Enums::ContentsType kind, const Subject &item, const Subject &own, const QSet<QString> &protectedIds,
            Unlocked &unlocked)
{
    bool opened = false;
    if (categoryLocked(own, protectedIds))
        opened = unlocked.addCategory(kind, own.id);
    // addItem stands left of || so that it runs even when the category was newly opened; swapped,
    // the item would go unrecorded.
    if (UtilRepository::isAdult(item.title))
        opened = unlocked.addItem(kind, item.id) || opened;
    return opened;
}

bool hidesPicture(Enums::ContentsType kind, const Subject &own, const QSet<QString> &protectedIds,
                  const Unlocked &unlocked)
{
    return categoryNeedsPin(kind, own, protectedIds, unlocked);
}

bool keptOutOfHistory(const Subject &item, const Subject &own, const Subject &browsing,
                      const QSet<QString> &protectedIds)
{
    return UtilRepository::isAdult(item.title) || categoryLocked(own, protectedIds)
           || categoryLocked(browsing, protectedIds);
}

} // namespace ParentalLock

PinAttempts::PinAttempts(Clock clock)
{
    setClock(std::move(clock));
}

PinAttempts &PinAttempts::shared()
{
    static PinAttempts attempts;
    return attempts;
}

void PinAttempts::setClock(Clock clock)
{
    if (!clock) {
        clock = [] {
            static QElapsedTimer timer;
            if (!timer.isValid())
                timer.start();
            return timer.elapsed();
        };
    }
    m_clock = std::move(clock);
    // The end of a pause is a reading of the old clock and means nothing on the new one.
    reset();
}

void PinAttempts::reset()
{
    m_wrong = 0;
    m_pause = 0;
    m_refusedUntil = 0;
}

qint64 PinAttempts::refusedForMs() const
{
    return m_refusedUntil > 0 ? std::max<qint64>(0, m_refusedUntil - m_clock()) : 0;
}

PinAttempts::Result PinAttempts::attempt(const QString &entered, const QString &expected)
{
    if (refusedForMs() > 0)
        return Result::Refused;
    // An empty entry counts as a wrong PIN, even when the expected one is empty too.
    if (!entered.isEmpty() && entered == expected) {
        reset();
        return Result::Right;
    }
    // Refused tries returned above and don't count. The fifth wrong PIN in a row sets a pause of
    // 30,000 ms, the sixth 60,000, the seventh 120,000.
    ++m_wrong;
    if (m_pause > 0)
        m_pause *= 2; // a wrong PIN right after a pause
    else if (m_wrong >= FREE_TRIES)
        m_pause = FIRST_PAUSE_MS;
    if (m_pause > 0)
        m_refusedUntil = m_clock() + m_pause;
    return Result::Wrong;
}

QString PinAttempts::refusalText() const
{
    const qint64 ms = refusedForMs();
    if (ms <= 0)
        return {};
    // Rounds up, so 1 ms left still reads 1 s and 29,001 ms reads 30 s.
    return QStringLiteral("Too many wrong PINs: try again in %1 s").arg((ms + 999) / 1000);
}
