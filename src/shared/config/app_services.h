#pragma once

#include <memory>

#include "shared/utils/vantoro_export.h"

class DataEncodeRepository;
class StorageRepository;
class PlayerRepository;
class PlaylistRepository;
class ContentRepository;
class UtilRepository;

// The repositories of one run, built once by the application's composition
// root (Application) and handed by reference to what needs them. Nothing
// reaches them through a global: tests build the ones they need themselves.
class VANTORO_EXPORT AppServices
{
public:
    AppServices();
    ~AppServices();

    [[nodiscard]] StorageRepository &storage() const { return *m_storage; }
    [[nodiscard]] PlayerRepository &player() const { return *m_player; }
    [[nodiscard]] PlaylistRepository &playlist() const { return *m_playlist; }
    [[nodiscard]] ContentRepository &content() const { return *m_content; }
    [[nodiscard]] UtilRepository &util() const { return *m_util; }
    [[nodiscard]] DataEncodeRepository &dataEncode() const { return *m_dataEncode; }

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

private:
    // In order of construction; destroyed in reverse, dependants first.
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<DataEncodeRepository> m_dataEncode;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<ContentRepository> m_content;
    std::unique_ptr<PlaylistRepository> m_playlist;
};
