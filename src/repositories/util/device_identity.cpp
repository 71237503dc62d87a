/*
 * Settles the device identifier: a stored value wins, otherwise the platform's answer goes to both
 * AppGlobals and the core box.
 */
#include "device_identity.h"

#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"
#include "repositories/storage/storage_keys.h"

namespace DeviceIdentity {

QCoro::Task<bool> getDeviceId(QPointer<StorageRepository> storage, std::shared_ptr<DeviceInfoSource> source)
{
    if (!storage)
        co_return false;
    const QString stored = storage->getCoreData(StorageKeys::DEVICE_ID);
    if (!stored.isEmpty()) {
        AppGlobals::instance().deviceId = stored;
        co_return true;
    }

    QString id = co_await source->adapterMacAddress();
    if (id.isEmpty())
        id = source->machineIdentifier().remove(u'{').remove(u'}').trimmed();
    // The store is tested again because it may have been destroyed during the co_await; the global
    // then stays untouched too.
    if (id.isEmpty() || !storage)
        co_return false;

    AppGlobals::instance().deviceId = id;
    storage->saveCoreData(StorageKeys::DEVICE_ID, id);
    co_return true;
}

} // namespace DeviceIdentity
