#include "app_environment.h"

#include "blocs/selection/selection_coordinator.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

AppServices &AppEnvironment::runServices()
{
    if (MyApp *app = MyApp::instance())
        return app->services();
    // Kept for the life of the process: QML objects may still read it while
    // the process ends.
    static AppServices *const defaults = new AppServices;
    return *defaults;
}

AppEnvironment AppEnvironment::of(AppServices &services)
{
    AppEnvironment env;
    env.content = &services.content();
    env.storage = &services.storage();
    env.util = &services.util();
    env.player = &services.player();
    return env;
}

AppEnvironment AppEnvironment::current()
{
    AppEnvironment env = of(runServices());
    if (MyApp *app = MyApp::instance()) {
        env.bloc = app->content();
        env.episods = app->episods();
        env.selection = app->selection();
        env.playlists = app->playlists();
        env.user = app->user();
        env.localization = app->localization();
    }
    return env;
}

PlaylistContextPtr AppEnvironment::context() const
{
    return SelectionCoordinator::contextOf(selection, storage);
}

bool AppEnvironment::isCurrent(const PlaylistContextPtr &context) const
{
    if (!context)
        return false;
    // Without a selection every context is made from the same run-time values.
    return !(selection && selection->current()) || selection->isCurrent(context);
}
