#pragma once

#include <QPointer>

#include "blocs/content/content_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

class ContentRepository;
class StorageRepository;
class UtilRepository;

// What the live screens read and call: the catalogue holder, the guide
// requests, the stored settings and the selection whose context answers
// belong to. Taken from the application root; tests build their own.
struct VANTORO_EXPORT LiveEnvironment {
    QPointer<ContentBloc> bloc;
    ContentRepository *content = nullptr;
    StorageRepository *storage = nullptr;
    UtilRepository *util = nullptr;
    QPointer<SelectionCoordinator> selection; // null: the run-time provider values

    // The root's holders and repositories; empty without a root.
    static LiveEnvironment fromApp();
    [[nodiscard]] bool isValid() const { return bloc && content && storage && util; }
    // The context a guide request is made for: the current selection's, or
    // one made from the run-time values when there is no selection.
    [[nodiscard]] PlaylistContextPtr context() const;
    // Whether an answer asked for `context` may still be shown.
    [[nodiscard]] bool isCurrent(const PlaylistContextPtr &context) const;
};
