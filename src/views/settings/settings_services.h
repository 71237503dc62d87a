#pragma once

// What the settings' controllers reach of the application: the texts, the
// store, the catalogue and the language holder.
#include <QString>

#include "shared/config/app_environment.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"

class ContentBloc;
class LocalizationBloc;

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
    return AppEnvironment::current().bloc;
}

// Null without a composition root (tests of single panels).
inline LocalizationBloc *appLocalization()
{
    return AppEnvironment::current().localization;
}

} // namespace SettingsServices
