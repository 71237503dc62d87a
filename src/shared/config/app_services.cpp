#include "app_services.h"

#include "repositories/storage/storage_repository.h"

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

void AppServices::reset()
{
    // Dependants first: later repositories hold references to the storage.
    m_storage.reset();
}
