#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class ContentBloc;
class StorageRepository;

// The parental lock as the players apply it when they move to another item
// without a click (channel up and down, previous and next film or episode),
// the same rule a click applies: an item whose title or whose category's
// title is adult, or whose category is protected in the settings, opens only
// after the PIN. A category opened with the PIN in this player (or the one of
// the item the player was opened with, which its opener checked) asks nothing
// more for its items.
class VANTORO_EXPORT PlayerLock
{
public:
    struct Item {
        QString title;
        QString categoryId;
        QString categoryTitle;
        bool protectedCategory = false;
    };

    // The item as the catalogue and the settings describe it.
    [[nodiscard]] static Item describe(const ContentBloc *content, const StorageRepository &storage,
                                       Enums::ContentsType type, const QString &title, const QString &categoryId);
    // Whether the category itself asks for the PIN (adult title or protected).
    [[nodiscard]] static bool lockedCategory(const Item &item);
    [[nodiscard]] bool needsPin(const Item &item) const;

    // The player was given this item: its locked category counts as opened.
    void admit(const Item &item);
    // Runs `open` at once when `item` needs no PIN, otherwise after the right
    // PIN (its category then counts as opened); a refused PIN runs nothing,
    // and nothing runs once `owner` (the player that holds this lock) is gone.
    void request(QObject *owner, const Item &item, std::function<void()> open);

private:
    QSet<QString> m_opened;
};
