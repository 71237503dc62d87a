/*
 * Decides whether an item needs the PIN before a player opens it. Callers have an item built from
 * the catalogue and the settings, then hand it over with an action that runs at once or after the
 * PIN. Ids of opened categories collect in m_opened, which nothing here clears.
 */
#include "player_lock.h"

#include <QPointer>

#include "blocs/content/content_bloc.h"
#include "views/controls/popup_service.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"

PlayerLock::Item PlayerLock::describe(const ContentBloc *content, const StorageRepository &storage,
                                      Enums::ContentsType type, const QString &title, const QString &categoryId)
{
    Item item{title, categoryId, {}, false};
    if (content) {
        const ContentState &s = content->state();
        const QList<CategoryPtr> &categories = type == Enums::ContentsType::movie    ? s.movieCategories
                                               : type == Enums::ContentsType::series ? s.seriesCategories
                                                                                     : s.channelCategories;
        for (const CategoryPtr &c : categories) {
            if (c->id == categoryId) {
                item.categoryTitle = c->title;
                break;
            }
        }
    }
    if (!categoryId.isEmpty())
        item.protectedCategory = storage.getLockedCategories(type).contains(categoryId);
    return item;
}

bool PlayerLock::lockedCategory(const Item &item)
{
    return item.protectedCategory || UtilRepository::isAdult(item.categoryTitle);
}

bool PlayerLock::needsPin(const Item &item) const
{
    // An opened locked category covers the adult titles inside it too. In a category that is not
    // locked, an adult title asks each time, since admit records nothing for it.
    if (m_opened.contains(item.categoryId) && lockedCategory(item))
        return false;
    return lockedCategory(item) || UtilRepository::isAdult(item.title);
}

void PlayerLock::admit(const Item &item)
{
    if (lockedCategory(item))
        m_opened.insert(item.categoryId);
}

void PlayerLock::request(QObject *owner, const Item &item, std::function<void()> open)
{
    if (!needsPin(item)) {
        open();
        return;
    }
    // The popup may answer after the owner is gone, and this lock with it, so the guard is tested
    // before `this` is used.
    PopupService::instance()->showLock([this, guard = QPointer<QObject>(owner), item, open = std::move(open)] {
        if (!guard)
            return;
        admit(item);
        open();
    });
}
