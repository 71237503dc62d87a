#pragma once

#include <QPointer>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "blocs/user/user_bloc.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

class AppServices;
class ContentRepository;
class PlayerRepository;
class StorageRepository;
class UtilRepository;

// What the screens' controllers read and call: the catalogue, episode,
// playlist, account and language holders, the repositories of the run and the selection whose context
// answers belong to. The composition root (MyApp) makes the one of the run;
// tests build their own and hand it to the controllers.
struct VANTORO_EXPORT AppEnvironment {
    QPointer<ContentBloc> bloc;
    ContentRepository *content = nullptr;
    StorageRepository *storage = nullptr;
    UtilRepository *util = nullptr;
    QPointer<SelectionCoordinator> selection; // null: the run-time provider values
    PlayerRepository *player = nullptr;
    QPointer<EpisodsBloc> episods;
    QPointer<PlayListBloc> playlists;
    QPointer<UserBloc> user;
    QPointer<LocalizationBloc> localization;

    // The root's environment, the one look-up of it. Without a root (tests of
    // single controls and players) its repositories are over no stored data,
    // so settings read their defaults, and it has no holders.
    static AppEnvironment current();
    // The repositories `current()` takes them from.
    static AppServices &runServices();
    // An environment of `services`, with no holders.
    static AppEnvironment of(AppServices &services);

    [[nodiscard]] bool isValid() const { return bloc && content && storage && util; }
    // The context a request is made for: the current selection's, or one
    // made from the run-time values when there is no selection.
    [[nodiscard]] PlaylistContextPtr context() const;
    // Whether an answer asked for `context` may still be shown.
    [[nodiscard]] bool isCurrent(const PlaylistContextPtr &context) const;
};
