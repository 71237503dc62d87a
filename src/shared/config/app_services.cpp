#include "app_services.h"

#include "repositories/player/player_repository.h"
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

PlayerRepository &AppServices::player()
{
    return lazy(m_player, [this] { return std::make_unique<PlayerRepository>(storage()); });
}

void AppServices::reset()
{
    // Dependants first: later repositories hold references to the storage.
    m_player.reset();
    m_storage.reset();
}
