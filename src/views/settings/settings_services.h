#pragma once

// What the settings' controllers reach of the application: the texts, the
// store and the catalogue.
#include <QString>

#include "shared/config/app_environment.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

class ContentBloc;

namespace SettingsServices {

inline QString tr_(const QString &key)
{
    return AppLocalizations::instance()->text(key);
}

inline StorageRepository &storage()
{
    return AppEnvironment::runServices().storage();
}

inline ContentBloc *appContent()
{
    MyApp *app = MyApp::instance();
    return app ? app->content() : nullptr;
}

} // namespace SettingsServices
