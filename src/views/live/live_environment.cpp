/*
 * Gathers what the live screens depend on from the application root and ties each guide request to
 * the selection it was made under; without a root the bundle stays empty.
 */
#include "live_environment.h"

#include "blocs/selection/selection_coordinator.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

LiveEnvironment LiveEnvironment::fromApp()
{
    LiveEnvironment env;
    MyApp *app = MyApp::instance();
    if (!app)
        return env;
    env.bloc = app->content();
    env.content = &app->services().content();
    env.storage = &app->services().storage();
    env.util = &app->services().util();
    env.selection = app->selection();
    return env;
}

PlaylistContextPtr LiveEnvironment::context() const
{
    return SelectionCoordinator::contextOf(selection, storage);
}

bool LiveEnvironment::isCurrent(const PlaylistContextPtr &context) const
{
    // A null context is refused first, so even without a current selection, where other contexts
    // pass, it never counts as current.
    if (!context)
        return false;
    // Without a selection every context is made from the same run-time values.
    return !(selection && selection->current()) || selection->isCurrent(context);
}
