/*
 * Holds the life cycle that the content pages build on: start() runs onStart() once, and leave()
 * sets a closed flag that running work has to check. Services are copied out of the environment
 * into members, so the two must be refreshed together, as setEnvironment() does. takeGuard() lets
 * one page open at a time and pageClosed() releases it.
 */
#include "vod_page_controller.h"

#include <QDesktopServices>

#include "blocs/selection/selection_coordinator.h"
#include "vod_text.h"

VodPageController::VodPageController(QObject *parent)
    : QObject(parent), m_env(AppEnvironment::current()), m_trailerSite(VodText::trailerSite())
{
    // servicesChanged() is not called here, as a virtual call during base construction would not
    // reach a subclass's override.
    takeEnvironment();
}

void VodPageController::takeEnvironment()
{
    m_repository = m_env.content;
    m_storage = m_env.storage;
    m_bloc = m_env.bloc;
    m_episods = m_env.episods;
}

VodPageController::~VodPageController()
{
    m_closed = true;
}

void VodPageController::setEnvironment(const AppEnvironment &env, PlaylistContextPtr context)
{
    m_env = env;
    takeEnvironment();
    // Set before servicesChanged(), so an override already sees the new playlist. Leaving the
    // argument out drops an earlier playlist and returns to the environment's own.
    m_context = std::move(context);
    servicesChanged();
}

// The playlist given explicitly wins, then the environment's current one; the last resort is built
// from empty data, so start() can read isM3u without a null check.
PlaylistContextPtr VodPageController::context() const
{
    if (m_context)
        return m_context;
    if (PlaylistContextPtr current = m_env.context())
        return current;
    return PlaylistContext::fromRunTimeValues(PlaylistData());
}

void VodPageController::setTrailerSite(const QString &site)
{
    if (site == m_trailerSite)
        return;
    m_trailerSite = site;
    Q_EMIT trailerSiteChanged();
}

void VodPageController::start()
{
    if (m_started || m_closed)
        return;
    // Set before onStart(), so a nested or later start() does nothing.
    m_started = true;
    // An M3U playlist has no details to wait for.
    if (context()->isM3u)
        setLoading(false);
    onStart();
}

void VodPageController::leave()
{
    m_closed = true;
}

void VodPageController::pageClosed()
{
    if (m_canNavigate)
        return;
    m_canNavigate = true;
    Q_EMIT canNavigateChanged();
}

bool VodPageController::takeGuard()
{
    // A closed page never gets the guard, so a late click cannot open anything after leave().
    if (!m_canNavigate || m_closed)
        return false;
    m_canNavigate = false;
    Q_EMIT canNavigateChanged();
    return true;
}

void VodPageController::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

bool VodPageController::openTrailerId(const QString &videoId)
{
    const QUrl url = VodText::trailerUrl(m_trailerSite, videoId);
    if (!url.isValid() || url.isEmpty())
        return false;
    // A launcher that cannot open it does nothing more.
    QDesktopServices::openUrl(url);
    // True means the address was accepted, not that a browser opened.
    return true;
}
