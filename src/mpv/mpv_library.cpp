/*
 * Loads libmpv at run time and gathers its function addresses into one table. load() does the work
 * and loaded() keeps the outcome in a static, so success and failure alike are settled once and a
 * failed load is not tried again. api() and errorString() read that outcome, loading first if
 * nobody has yet; preload() only makes a worker thread reach loaded() earlier.
 */
#include "mpv_library.h"

#include "shared/utils/background.h"

#include <QLibrary>
#include <mutex>

namespace {

// When ok is false, error holds the reason and api may be filled only in part, so the table must
// not be used without checking ok.
struct Loaded {
    MpvApi api;
    QString error;
    bool ok = false;
};

// The names libmpv's API version 2 goes by on each system.
QList<std::pair<QString, int>> candidates()
{
#if defined(Q_OS_WIN)
    return {{QStringLiteral("libmpv-2"), -1}, {QStringLiteral("mpv-2"), -1}, {QStringLiteral("mpv"), -1}};
#elif defined(Q_OS_MACOS)
    return {{QStringLiteral("mpv"), 2}, {QStringLiteral("mpv"), -1}};
#else
    // A version of -1 means a plain name. On Linux the first entry asks for libmpv.so.2, and only
    // if that fails does the second ask for libmpv.so.
    return {{QStringLiteral("mpv"), 2}, {QStringLiteral("mpv"), -1}};
#endif
}

// Fn is deduced from the slot, so the cast takes the type declared in MpvApi and cannot drift from
// it.
template<typename Fn>
bool resolve(QLibrary &library, Fn &slot, const char *name, QString &error)
{
    slot = reinterpret_cast<Fn>(library.resolve(name));
    if (!slot)
        error = QStringLiteral("libmpv has no %1").arg(QLatin1StringView(name));
    return slot != nullptr;
}

Loaded load()
{
    Loaded out;
    // Kept loaded for the life of the process: players may exist until its end.
    auto *library = new QLibrary;
    // Every symbol is bound while loading, on the loading thread, rather than
    // on first use by the render and decoder threads during playback.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QStringList tried;
    for (const auto &[name, version] : candidates()) {
        if (version >= 0)
            library->setFileNameAndVersion(name, version);
        else
            library->setFileName(name);
        if (library->load())
            break;
        // The reason is kept for each name, since the last one alone would hide why the preferred
        // name failed.
        tried << library->errorString();
    }
    if (!library->isLoaded()) {
        out.error = QStringLiteral("libmpv could not be loaded: ") + tried.join(QStringLiteral("; "));
        delete library;
        return out;
    }
    MpvApi &a = out.api;
    QString &e = out.error;
    // The chain stops at the first symbol that is missing: error names that one, and the slots
    // after it stay null.
    out.ok = resolve(*library, a.create, "mpv_create", e) && resolve(*library, a.initialize, "mpv_initialize", e)
             && resolve(*library, a.terminate_destroy, "mpv_terminate_destroy", e)
             && resolve(*library, a.set_option_string, "mpv_set_option_string", e)
             && resolve(*library, a.set_property, "mpv_set_property", e)
             && resolve(*library, a.set_property_async, "mpv_set_property_async", e)
             && resolve(*library, a.get_property, "mpv_get_property", e)
             && resolve(*library, a.free_node_contents, "mpv_free_node_contents", e)
             && resolve(*library, a.observe_property, "mpv_observe_property", e)
             && resolve(*library, a.command, "mpv_command", e)
             && resolve(*library, a.command_async, "mpv_command_async", e)
             && resolve(*library, a.wait_event, "mpv_wait_event", e)
             && resolve(*library, a.set_wakeup_callback, "mpv_set_wakeup_callback", e)
             && resolve(*library, a.request_log_messages, "mpv_request_log_messages", e)
             && resolve(*library, a.error_string, "mpv_error_string", e)
             && resolve(*library, a.render_context_create, "mpv_render_context_create", e)
             && resolve(*library, a.render_context_free, "mpv_render_context_free", e)
             && resolve(*library, a.render_context_render, "mpv_render_context_render", e)
             && resolve(*library, a.render_context_update, "mpv_render_context_update", e)
             && resolve(*library, a.render_context_set_update_callback, "mpv_render_context_set_update_callback", e);
    return out;
}

const Loaded &loaded()
{
    // A function-local static: the first caller loads, any other waits.
    static const Loaded once = load();
    return once;
}

} // namespace

namespace MpvLibrary {

const MpvApi *api()
{
    const Loaded &l = loaded();
    // The table is handed out only when complete, so callers need not test single entries. It
    // points into the static and is not theirs to free.
    return l.ok ? &l.api : nullptr;
}

QString errorString()
{
    return loaded().error;
}

void preload()
{
    static std::once_flag started;
    std::call_once(started, [] { Background::start([] { loaded(); }); });
}

} // namespace MpvLibrary
