/*
 * Mirrors a stored on/off setting in a run-time flag, so that shown() answers without reading the
 * store.
 */
#include "archive_icon_setting.h"

#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

namespace ArchiveIconSetting {

void load(const StorageRepository &storage)
{
    // Only the exact text "1" gives true; the "0" that hide() writes gives false, and so would
    // "true".
    AppGlobals::instance().showArchiveIcon =
        storage.getCoreData(StorageKeys::VISIBLE_ARCHIVE_ICON, QStringLiteral("1")) == u"1";
}

void hide(StorageRepository &storage)
{
    storage.saveCoreData(StorageKeys::VISIBLE_ARCHIVE_ICON, QStringLiteral("0"));
    // Without this, shown() would keep its old answer until the next load().
    AppGlobals::instance().showArchiveIcon = false;
}

bool shown()
{
    return AppGlobals::instance().showArchiveIcon;
}

} // namespace ArchiveIconSetting
