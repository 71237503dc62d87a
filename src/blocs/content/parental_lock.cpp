/*
 * Decides whether the PIN has to be asked before an item or a whole category is opened. One static
 * function holds the rule for items, and the QML-facing call feeds it the running application's
 * catalogue state and store. Nothing is cached here, so each answer follows the current locks and
 * lists.
 */
#include "blocs/content/parental_lock.h"

#include <QJSEngine>

#include "blocs/content/content_bloc.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

ParentalLock *ParentalLock::create(QQmlEngine *, QJSEngine *)
{
    // Made without a parent: the QML engine that calls this factory owns the singleton.
    return new ParentalLock;
}

const QList<CategoryPtr> &ParentalLock::categoriesOf(const ContentState &state, Enums::ContentsType kind)
{
    // Static because the function returns a reference, which would dangle on a local list.
    static const QList<CategoryPtr> none;
    switch (kind) {
    case Enums::ContentsType::movie: return state.movieCategories;
    case Enums::ContentsType::series: return state.seriesCategories;
    case Enums::ContentsType::channel: return state.channelCategories;
    default: return none;
    }
}

bool ParentalLock::needsPin(const ContentState &state, const StorageRepository &storage, Enums::ContentsType kind,
                            const QString &categoryId, const QString &title)
{
    if (UtilRepository::isAdult(title))
        return true;
    // Checked by id alone, so a stored lock holds even when the category is not in the loaded
    // lists.
    if (!categoryId.isEmpty() && storage.getLockedCategories(kind).contains(categoryId))
        return true;
    // The first category with this id decides; a later duplicate is not looked at.
    for (const CategoryPtr &category : categoriesOf(state, kind)) {
        if (category->id == categoryId)
            return UtilRepository::isAdult(category->title);
    }
    return false;
}

bool ParentalLock::itemNeedsPin(Enums::ContentsType kind, const QString &categoryId, const QString &title) const
{
    MyApp *app = MyApp::instance();
    // Used when there is no application or content holder: no category is found, and the title and
    // stored locks decide.
    static const ContentState empty;
    return needsPin(app && app->content() ? app->content()->state() : empty, MyApp::currentServices().storage(), kind,
                    categoryId, title);
}

bool ParentalLock::categoryNeedsPin(Enums::ContentsType kind, const QString &categoryId,
                                    const QString &categoryTitle) const
{
    return UtilRepository::isAdult(categoryTitle)
           || MyApp::currentServices().storage().getLockedCategories(kind).contains(categoryId);
}
