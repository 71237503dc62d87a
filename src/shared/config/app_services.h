#pragma once

#include <memory>

#include "shared/utils/vantoro_export.h"

class DataEncodeRepository;
class StorageRepository;
class PlayerRepository;
class PlaylistRepository;
class ContentRepository;
class UtilRepository;

// The service registry: every repository exists once per process and is
// created on its first request. A repository's constructor may ask the
// registry for the repositories it needs, so a first request can create others.
//
// Adding a repository takes three lines:
//   header:  FooRepository &foo();                 std::unique_ptr<FooRepository> m_foo;
//   source:  FooRepository &AppServices::foo()
//            { return lazy(m_foo, [this] { return std::make_unique<FooRepository>(storage()); }); }
// (add `m_foo.reset();` to reset(), before the repositories it depends on).
class VANTORO_EXPORT AppServices
{
public:
    static AppServices &instance();

    StorageRepository &storage();
    PlayerRepository &player();
    PlaylistRepository &playlist();
    ContentRepository &content();
    UtilRepository &util();
    DataEncodeRepository &dataEncode();

    // Destroys every repository, dependants first. Called when the application
    // ends (while the event loop's objects still exist) and between tests.
    void reset();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

private:
    AppServices();
    ~AppServices();

    template<typename T, typename Make>
    static T &lazy(std::unique_ptr<T> &slot, Make &&make)
    {
        if (!slot)
            slot = make();
        return *slot;
    }

    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<PlaylistRepository> m_playlist;
    std::unique_ptr<ContentRepository> m_content;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<DataEncodeRepository> m_dataEncode;
};
