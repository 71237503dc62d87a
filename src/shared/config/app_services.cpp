#include "app_services.h"

#include "repositories/player/player_repository.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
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

PlayerRepository &AppServices::player()
{
    return lazy(m_player, [this] { return std::make_unique<PlayerRepository>(storage()); });
}

PlaylistRepository &AppServices::playlist()
{
    return lazy(m_playlist,
                [this] { return std::make_unique<PlaylistRepository>(storage(), nullptr, nullptr, &dataEncode()); });
}

ContentRepository &AppServices::content()
{
    return lazy(m_content, [this] { return std::make_unique<ContentRepository>(storage()); });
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
    m_playlist.reset();
    m_content.reset();
    // Dependants first: later repositories hold references to the storage.
    m_player.reset();
    m_dataEncode.reset();
    m_util.reset();
    m_storage.reset();
}
