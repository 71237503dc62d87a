#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

#include "blocs/content/parental_lock.h"
#include "models/category_model.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class ContentBloc;
class StorageRepository;

// The parental lock of one screen or player: the one rule (ParentalLock)
// over the catalogue's categories, the categories protected in the settings
// and what the PIN opened while this object lives. Actions that need the PIN
// wait here until the prompt (PopupService) is answered, or answer() is
// called directly; a newer request replaces one still waiting.
class VANTORO_EXPORT ParentalSession : public QObject
{
    Q_OBJECT
public:
    explicit ParentalSession(QObject *parent = nullptr);

    // The picture lists show in place of a locked item's poster or logo.
    static const QString &lockPicture();

    // Where the categories' names are looked up.
    void setCatalog(const ContentBloc *bloc);
    // Reads the protected categories of every kind.
    void readProtected(const StorageRepository &storage);
    void setProtectedIds(Enums::ContentsType kind, const QStringList &ids);
    [[nodiscard]] bool isProtected(Enums::ContentsType kind, const QString &categoryId) const;

    // The category `id` of `kind` as the lock sees it (id only when unknown).
    [[nodiscard]] ParentalLock::Subject category(Enums::ContentsType kind, const QString &id) const;
    [[nodiscard]] bool categoryNeedsPin(Enums::ContentsType kind, const CategoryModel &category) const;
    // An item (an episode: its series' category, kind episod) reached while
    // `browsingId` is the category listed (empty: none).
    [[nodiscard]] bool needsPin(Enums::ContentsType kind, const QString &itemId, const QString &title,
                                const QString &categoryId, const QString &browsingId = {}) const;
    // Lists show the lock picture for items of this own category.
    [[nodiscard]] bool hidesPicture(Enums::ContentsType kind, const QString &categoryId) const;
    // `picture`, or the lock picture when the item's category hides it.
    [[nodiscard]] QString pictureOf(Enums::ContentsType kind, const QString &categoryId, const QString &picture) const
    {
        return hidesPicture(kind, categoryId) ? lockPicture() : picture;
    }
    [[nodiscard]] bool keptOutOfHistory(Enums::ContentsType kind, const QString &title, const QString &categoryId,
                                        const QString &browsingId = {}) const;
    // The item was let through (the PIN, or an opener that asked already).
    void admit(Enums::ContentsType kind, const QString &itemId, const QString &title, const QString &categoryId);
    void unlockCategory(Enums::ContentsType kind, const QString &id);

    // Runs `action` now when `needed` is false, else after the right PIN.
    void run(bool needed, std::function<void()> action);
    // The item's rule: `open` runs now or after the right PIN (then admitted).
    void requestItem(Enums::ContentsType kind, const QString &itemId, const QString &title, const QString &categoryId,
                     const QString &browsingId, std::function<void()> open);
    // The category's rule: `open` runs now or after the right PIN (then unlocked).
    void requestCategory(Enums::ContentsType kind, const CategoryModel &category, std::function<void()> open);
    [[nodiscard]] bool pending() const { return bool(m_pending); }
    // The prompt's answer: the waiting action runs on true, is dropped on false.
    void answer(bool accepted);

Q_SIGNALS:
    void pendingChanged();
    // Something was unlocked: pictures may show now.
    void unlockedChanged();

private:
    [[nodiscard]] static Enums::ContentsType base(Enums::ContentsType kind);
    [[nodiscard]] const QSet<QString> &protectedIds(Enums::ContentsType kind) const;
    [[nodiscard]] const QSet<QString> &lockedIds(Enums::ContentsType kind) const;
    // The category that locks the item: its own, or for a channel filed
    // under several groups the first of them that is locked, so that every
    // list it is reached from asks alike.
    [[nodiscard]] QString lockingCategory(Enums::ContentsType kind, const QString &itemId,
                                          const QString &categoryId) const;

    QPointer<const ContentBloc> m_bloc;
    QHash<int, QSet<QString>> m_protected;
    ParentalLock::Unlocked m_unlocked;
    // Locked category ids by kind, for the catalogue revision they were read at.
    mutable QHash<int, QSet<QString>> m_locked;
    mutable quint64 m_lockedRevision = ~quint64(0);
    // Channel id -> its further groups, for that revision.
    mutable QHash<QString, QStringList> m_groups;
    std::function<void()> m_pending;
    quint64 m_request = 0;
};
