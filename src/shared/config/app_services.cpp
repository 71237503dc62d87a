#include "app_services.h"

#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

AppServices &AppServices::instance()
{
    static AppServices services;
    return services;
}

StorageRepository &AppServices::storage()
{
    return lazy(m_storage, [] { return std::make_unique<StorageRepository>(); });
}

UtilRepository &AppServices::util()
{
    return lazy(m_util, [this] { return std::make_unique<UtilRepository>(storage()); });
}

DataEncodeRepository &AppServices::dataEncode()
{
    return lazy(m_dataEncode, [] { return std::make_unique<DataEncodeRepository>(); });
}

void AppServices::reset()
{
    // Dependants first: later repositories hold references to the storage.
    m_dataEncode.reset();
    m_util.reset();
    m_storage.reset();
}
