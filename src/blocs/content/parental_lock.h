#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

// The parental lock's one rule, for every place that opens a channel, a film,
// a series or an episode (a category row, "all", recent, favourites, resume,
// search, channel up and down, previous and next, a dragged category).
//
// A category is locked when its name is adult or the user protected it in
// the settings. An item asks for the PIN when its own category is locked and
// was not unlocked in this session, or when its title is adult, unless it is
// browsed inside a locked category opened with the PIN (or the item itself
// was let through before). The item's own category decides, whichever list
// it is reached from.
namespace ParentalLock {

// An item or a category as the lock sees it: its id and its title (an
// unknown category has an id and no title).
struct Subject {
    QString id;
    QString title;
};

// What the PIN opened in one session, by kind: categories and single items.
class VANTORO_EXPORT Unlocked
{
public:
    // Each true when it was not opened before.
    bool addCategory(Enums::ContentsType kind, const QString &id) { return add(key(kind, u'c', id)); }
    bool addItem(Enums::ContentsType kind, const QString &id) { return add(key(kind, u'i', id)); }
    [[nodiscard]] bool hasCategory(Enums::ContentsType kind, const QString &id) const
    {
        return m_keys.contains(key(kind, u'c', id));
    }
    [[nodiscard]] bool hasItem(Enums::ContentsType kind, const QString &id) const
    {
        return m_keys.contains(key(kind, u'i', id));
    }

private:
    static QString key(Enums::ContentsType kind, QChar what, const QString &id);
    bool add(const QString &key)
    {
        const qsizetype before = m_keys.size();
        m_keys.insert(key);
        return m_keys.size() != before;
    }
    QSet<QString> m_keys;
};

// Adult name or protected id.
[[nodiscard]] VANTORO_EXPORT bool categoryLocked(const Subject &category, const QSet<QString> &protectedIds);
// Opening the category itself (its row, a drop of a dragged row).
[[nodiscard]] VANTORO_EXPORT bool categoryNeedsPin(Enums::ContentsType kind, const Subject &category,
                                                   const QSet<QString> &protectedIds, const Unlocked &unlocked);
// Opening `item`, whose own category is `own`, while `browsing` is the list it
// is reached from (empty id: none, as in search results or a player's skip).
// `protectedIds` are the protected categories of `kind`.
[[nodiscard]] VANTORO_EXPORT bool needsPin(Enums::ContentsType kind, const Subject &item, const Subject &own,
                                           const Subject &browsing, const QSet<QString> &protectedIds,
                                           const Unlocked &unlocked);
// The PIN was given for `item`: its locked own category and, when its title
// is adult, the item itself count as opened. True when that opened anything new.
VANTORO_EXPORT bool unlock(Enums::ContentsType kind, const Subject &item, const Subject &own,
                           const QSet<QString> &protectedIds, Unlocked &unlocked);
// Whether a list shows the lock picture instead of the item's poster or logo.
[[nodiscard]] VANTORO_EXPORT bool hidesPicture(Enums::ContentsType kind, const Subject &own,
                                               const QSet<QString> &protectedIds, const Unlocked &unlocked);
// Whether watching the item stays out of the history: an adult title, or an
// own or browsed category that is locked (PIN given or not).
[[nodiscard]] VANTORO_EXPORT bool keptOutOfHistory(const Subject &item, const Subject &own, const Subject &browsing,
                                                   const QSet<QString> &protectedIds);

} // namespace ParentalLock

// The PIN prompt's guard against guessing: after five wrong PINs in a row
// further tries are refused for 30 s; each wrong PIN after such a pause
// refuses them again for twice as long. The right PIN starts over. One guard
// for the whole run, so a new prompt does not start over either.
class VANTORO_EXPORT PinAttempts
{
public:
    static constexpr int FREE_TRIES = 5;
    static constexpr qint64 FIRST_PAUSE_MS = 30'000;
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit PinAttempts(Clock clock = {});
    // The guard of the PIN prompt.
    static PinAttempts &shared();
    void setClock(Clock clock);

    // Milliseconds tries are still refused for (0: a try is taken).
    [[nodiscard]] qint64 refusedForMs() const;
    enum class Result { Right, Wrong, Refused };
    // Compares `entered` with `expected` unless tries are refused now.
    Result attempt(const QString &entered, const QString &expected);
    // The line the prompt shows while tries are refused (empty otherwise).
    [[nodiscard]] QString refusalText() const;
    void reset();

private:
    Clock m_clock;
    int m_wrong = 0;
    qint64 m_pause = 0;
    qint64 m_refusedUntil = 0;
};
