#include "splash_controller.h"

#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/app_globals.h"

namespace {

// Gets the device identifier, then signs in to the portal (which publishes
// the playlists and selects one). Outlives the splash: the selection's
// answer replaces it with the home screen.
QCoro::Task<> signInToPortal(UtilRepository *util, QPointer<SelectionCoordinator> selection)
{
    auto identifying = util->getDeviceId();
    const bool ready = co_await std::move(identifying);
    if (!selection || !ready)
        co_return;
    auto signingIn = selection->loadPortal();
    co_await std::move(signingIn);
}

} // namespace

SplashController::SplashController(QObject *parent) : SplashController(AppEnvironment::current(), parent) {}

SplashController::SplashController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env)), m_exit(new ExitQuestion(this))
{
    connect(m_exit, &ExitQuestion::guardsWindowChanged, this, &SplashController::activeChanged);
    // The portal's answer brings the identity along with the playlists.
    if (m_env.playlists)
        connect(m_env.playlists, &BlocObject::stateChanged, this, &SplashController::readIdentity);
    if (m_env.selection) {
        connect(m_env.selection, &SelectionCoordinator::contextChanged, this, &SplashController::readIdentity);
        connect(m_env.selection, &SelectionCoordinator::portalStateChanged, this,
                &SplashController::portalTextChanged);
    }
}

QString SplashController::portalText() const
{
    switch (m_env.selection ? m_env.selection->portalState() : SelectionCoordinator::PortalIdle) {
    case SelectionCoordinator::Connecting: return QStringLiteral("Connecting to the portal...");
    case SelectionCoordinator::Waiting: return QStringLiteral("The portal does not answer; trying again...");
    case SelectionCoordinator::StoredCopy:
        return QStringLiteral("The portal does not answer; using the saved playlists");
    default: return {};
    }
}

void SplashController::setActive(bool active)
{
    m_exit->setGuardsWindow(active);
}

void SplashController::readIdentity()
{
    const AppGlobals &globals = AppGlobals::instance();
    // Most state changes leave the identity alone; comparing with the private copies keeps
    // identityChanged for real differences.
    if (globals.macAddress == m_macAddress && globals.deviceKey == m_deviceKey)
        return;
    m_macAddress = globals.macAddress;
    m_deviceKey = globals.deviceKey;
    Q_EMIT identityChanged();
}

void SplashController::start()
{
    if (std::exchange(m_started, true))
        return;
    // Without a composition root there is no portal to sign in to.
    if (!m_env.selection || !m_env.storage || !m_env.util)
        return;
    AppGlobals &globals = AppGlobals::instance();
    const StorageRepository &storage = *m_env.storage;
    globals.macAddress = storage.getCoreData(StorageKeys::MAC_ADDRESS);
    globals.deviceKey = storage.getCoreData(StorageKeys::DEVICE_KEY);
    ArchiveIconSetting::load(storage);
    readIdentity();
    // Runs on its own: the selection asks the shell for the home screen, or
    // announces that the portal cannot be reached.
    signInToPortal(m_env.util, m_env.selection);
}
