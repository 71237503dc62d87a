#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_state.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class StorageRepository;
class QQmlEngine;
class QJSEngine;

// The parental lock's one rule, for every place that opens a channel, film or
// series (lists, "all", favourites, search results): the PIN is asked when the
// item's category is protected in the settings, or when the category's name
// or the item's title is adult. The item's own category decides, whichever
// list it is opened from; a category that cannot be found leaves the title
// and the stored protection of its id to decide.
class VANTORO_EXPORT ParentalLock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static ParentalLock *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static bool needsPin(const ContentState &state, const StorageRepository &storage,
                                       Enums::ContentsType kind, const QString &categoryId, const QString &title);
    // The same rule over the application's catalogue and store.
    [[nodiscard]] Q_INVOKABLE bool itemNeedsPin(Enums::ContentsType kind, const QString &categoryId,
                                                const QString &title) const;
    // A category opened as a whole (the PIN then covers its items).
    [[nodiscard]] Q_INVOKABLE bool categoryNeedsPin(Enums::ContentsType kind, const QString &categoryId,
                                                    const QString &categoryTitle) const;

    // The category list of a kind in the state (empty for other kinds).
    [[nodiscard]] static const QList<CategoryPtr> &categoriesOf(const ContentState &state, Enums::ContentsType kind);
};
