#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <memory>

#include "shared/platform/device_info.h"
#include "shared/utils/vantoro_export.h"

class StorageRepository;

namespace DeviceIdentity {

// Establishes the run-time device identifier: the stored one when there is one
// (the system is then not asked at all), otherwise the MAC address of a
// connected adapter, otherwise the machine identifier without braces; a new
// identifier is stored. True once the identifier is set; false (nothing
// stored) when the system gives neither an address nor a machine identifier,
// or the store went away meanwhile.
VANTORO_EXPORT QCoro::Task<bool> getDeviceId(QPointer<StorageRepository> storage,
                                             std::shared_ptr<DeviceInfoSource> source = DeviceInfoSource::platform());

} // namespace DeviceIdentity
