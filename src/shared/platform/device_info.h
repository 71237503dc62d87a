#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "shared/utils/vantoro_export.h"

// What the device identity needs from the operating system: the MAC address of
// a connected network adapter and the machine identifier.
class VANTORO_EXPORT DeviceInfoSource
{
public:
    virtual ~DeviceInfoSource() = default;
    // The MAC address of a connected adapter, groups joined by ":"; empty when
    // there is none or the query fails.
    virtual QCoro::Task<QString> adapterMacAddress() = 0;
    // The operating system's machine identifier as the system gives it; empty
    // when it cannot be read.
    virtual QString machineIdentifier() = 0;

    // The source of the running platform (Windows: the "getmac" command and the
    // machine identifier in the registry; Linux: the interface list and
    // /etc/machine-id).
    static std::shared_ptr<DeviceInfoSource> platform();
};

// Reads the output of the Windows "getmac" command (the default table of
// physical address and transport name) and returns the address of the last
// connected adapter with "-" replaced by ":", or an empty text.
[[nodiscard]] VANTORO_EXPORT QString parseGetmacOutput(const QString &output);
