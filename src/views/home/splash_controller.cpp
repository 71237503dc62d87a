#include "splash_controller.h"

#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"

SplashController::SplashController(QObject *parent) : QObject(parent), m_exit(new ExitQuestion(this))
{
    connect(m_exit, &ExitQuestion::guardsWindowChanged, this, &SplashController::activeChanged);
    if (MyApp *root = MyApp::instance()) {
        // The portal's answer brings the identity along with the playlists.
        connect(root->playlists(), &BlocObject::stateChanged, this, &SplashController::readIdentity);
        connect(root->selection(), &SelectionCoordinator::contextChanged, this, &SplashController::readIdentity);
        connect(root->selection(), &SelectionCoordinator::portalStateChanged, this,
                &SplashController::portalTextChanged);
    }
}

QString SplashController::portalText() const
{
    const MyApp *root = MyApp::instance();
    switch (root ? root->selection()->portalState() : SelectionCoordinator::PortalIdle) {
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
    MyApp *root = MyApp::instance();
    if (!root)
        return;
    AppGlobals &globals = AppGlobals::instance();
    const StorageRepository &storage = root->services().storage();
    globals.macAddress = storage.getCoreData(StorageKeys::MAC_ADDRESS);
    globals.deviceKey = storage.getCoreData(StorageKeys::DEVICE_KEY);
    ArchiveIconSetting::load(storage);
    readIdentity();
    // Runs on its own: the selection asks the shell for the home screen, or
    // announces that the portal cannot be reached.
    root->startPortalSignIn();
}
