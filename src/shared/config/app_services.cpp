/*
 * Creates the application's repositories and destroys them in reverse order. Util, player, content
 * and playlist share one StorageRepository, and the playlist repository also receives a plain
 * pointer to the encoder.
 */
#include "app_services.h"

#include "repositories/player/player_repository.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"

// Members are initialised in the order the class declares them, not the order listed here, so
// m_storage and m_dataEncode must be declared before their users.
AppServices::AppServices()
    : m_storage(std::make_unique<StorageRepository>()), m_dataEncode(std::make_unique<DataEncodeRepository>()),
      m_util(std::make_unique<UtilRepository>(*m_storage)), m_player(std::make_unique<PlayerRepository>(*m_storage)),
      m_content(std::make_unique<ContentRepository>(*m_storage)),
      m_playlist(std::make_unique<PlaylistRepository>(*m_storage, nullptr, nullptr, m_dataEncode.get()))
{}

AppServices::~AppServices()
{
    // Dependants first: later repositories hold references to earlier ones.
    m_playlist.reset();
    m_content.reset();
    m_player.reset();
    m_util.reset();
    m_dataEncode.reset();
    m_storage.reset();
}
