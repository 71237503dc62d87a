#pragma once

#include <QString>
#include <mpv/client.h>
#include <mpv/render.h>

#include "shared/utils/vantoro_export.h"

// libmpv's entry points, resolved when the first player needs them.
//
// libmpv brings the whole media stack with it (a few hundred shared
// libraries on Linux); linked into the application it would be loaded and
// initialised before main() on every start, long before anything plays. It is
// loaded at run time instead: by preload() on a worker thread once the home
// screen is up, or at the latest by the first player.
struct MpvApi {
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_set_property_async) set_property_async = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_free_node_contents) free_node_contents = nullptr;
    decltype(&::mpv_observe_property) observe_property = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_async) command_async = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_request_log_messages) request_log_messages = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;
    decltype(&::mpv_render_context_create) render_context_create = nullptr;
    decltype(&::mpv_render_context_free) render_context_free = nullptr;
    decltype(&::mpv_render_context_render) render_context_render = nullptr;
    decltype(&::mpv_render_context_update) render_context_update = nullptr;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback = nullptr;
};

namespace MpvLibrary {
// The entry points, loading the library on the first call (from any thread;
// callers wait for a load in progress). Null when libmpv cannot be loaded or
// lacks an entry point: errorString() says why.
VANTORO_EXPORT const MpvApi *api();
VANTORO_EXPORT QString errorString();
// Starts the load on a worker thread and returns at once.
VANTORO_EXPORT void preload();
} // namespace MpvLibrary
