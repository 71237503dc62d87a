#include "application.h"
#include "ui_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/app_window.h"
#include "shared/config/env_file.h"
#include "shared/config/my_app.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/theme/app_fonts.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/languages.h"
#include "shared/utils/logging.h"
#include "views/controls/popup_service.h"

StartOptions StartOptions::fromEnvironment()
{
    StartOptions o;
    o.dataFolder = qEnvironmentVariable("VANTORO_DATA_DIR");
    o.envFile = qEnvironmentVariable("VANTORO_ENV_FILE");
    return o;
}

Application::Application(StartOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_services(std::make_unique<AppServices>())
{
    // Cached images: the platform's cache folder, or beside an overridden data folder.
    m_cacheFolder = m_options.dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                                   : m_options.dataFolder + QStringLiteral("/cache");
    if (m_cacheFolder.isEmpty())
        m_cacheFolder = QDir::tempPath() + QStringLiteral("/Vantoro-cache");
    if (m_options.dataFolder.isEmpty()) {
        m_options.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (m_options.dataFolder.isEmpty())
            m_options.dataFolder =
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vantoro");
    }
    if (m_options.envFile.isEmpty())
        m_options.envFile = QCoreApplication::applicationDirPath() + QStringLiteral("/.env");
}

Application::~Application()
{
    // The window and QML go first, then the holders, then the repositories.
    m_engine.reset();
    m_root.reset();
    m_window.reset();
    m_services.reset();
}

QQuickWindow *Application::window() const
{
    return m_window ? m_window->window() : nullptr;
}

// A store that cannot be opened at all ends the start; a user who started
// the program from a menu sees no standard error, so the reason is shown in
// a window of its own until it is closed.
void Application::showFailure(const QString &message)
{
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("message"), message}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    id: failure
    objectName: "startFailure"
    property string message
    title: "Vantoro"
    width: 560
    height: 220
    visible: true
    color: "#141414"
    Text {
        objectName: "startFailureText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        text: failure.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 18
    }
    Button {
        objectName: "startFailureClose"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        text: "Close"
        focus: true
        onClicked: failure.close()
        Keys.onReturnPressed: failure.close()
        Keys.onEscapePressed: failure.close()
    }
}
)");
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return;
    QEventLoop loop;
    connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    loop.exec();
}

// The store's notices are toasts: those raised before the window existed
// (a damaged or read-only core box) at once, later ones as they come.
void Application::showStoreNotices(StorageRepository &storage)
{
    const auto show = [](const QString &message) { PopupService::instance()->showToast(message, 500); };
    if (const QStringList early = storage.notices(); !early.isEmpty())
        show(early.join(u'\n'));
    connect(&storage, &StorageRepository::noticeRaised, this, show);
}

Application::Result Application::fail(Result result, const QString &why)
{
    m_error = why;
    qCDebug(lcStartup).noquote() << why;
    return result;
}

QCoro::Task<Application::Result> Application::start()
{
    AppGlobals &globals = AppGlobals::instance();

    // Media engine: libmpv parses numbers with the C locale, and its video
    // surface renders through OpenGL.
    std::setlocale(LC_NUMERIC, "C");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Date data: every locale's data is built into Qt; nothing to load.

    AppServices &services = *m_services;
    globals.platformName = QStringLiteral("Windows"); // the portal knows the product by this name

    globals.storagePath = QDir(m_options.dataFolder).filePath(QStringLiteral("localData"));
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(globals.storagePath).toStdString()),
                                        made);
    if (made || !QFileInfo(globals.storagePath).isDir()) {
        m_failureShown = true;
        co_return fail(Result::SetupFailed, QStringLiteral("Vantoro: cannot create the storage folder %1: %2")
                                                .arg(globals.storagePath, made ? QString::fromLocal8Bit(made.message())
                                                                               : QStringLiteral("not a folder")));
    }

    StorageRepository &storage = services.storage();
    storage.setStoragePath(globals.storagePath);
    auto opening = storage.initCoreStorage();
    const bool opened = co_await std::move(opening);
    m_failureShown = !opened;
    if (!opened)
        co_return fail(
            Result::SetupFailed,
            QStringLiteral("Vantoro: cannot open the store in %1: %2").arg(globals.storagePath, storage.errorString()));
    // The last playlist's box holds its cached catalogue: it opens on a
    // worker thread while the window and the screens load, and the selection
    // finds it open (or waits for this opening).
    if (const QString recent = storage.getCoreData(StorageKeys::RECENT_PLAYLIST_ID); !recent.isEmpty())
        storage.openDataBox(recent);

    EnvFile env;
    if (!env.load(m_options.envFile))
        co_return fail(Result::SetupFailed, QStringLiteral("Vantoro: %1").arg(env.error()));
    const QString absent = QStringLiteral("null");
    globals.portalBaseUrl = env.value(QStringLiteral("API_URL"));
    globals.portalWebUrl = env.value(QStringLiteral("PORTAL_WEB_URL"));
    globals.movieDbKey = env.value(QStringLiteral("TMDB_KEY"), absent);
    globals.appVersion = env.value(QStringLiteral("APP_VERSION"), absent);
    globals.movieDbApiUrl = env.value(QStringLiteral("TMDB_API_URL"), AppGlobals::MOVIE_DB_API_URL_DEFAULT);
    globals.movieDbImageUrl = env.value(QStringLiteral("TMDB_IMAGE_URL"), AppGlobals::MOVIE_DB_IMAGE_URL_DEFAULT);
    qCInfo(lcStartup) << "settings from" << m_options.envFile << "portal" << maskAccounts(globals.portalBaseUrl)
                      << "version" << globals.appVersion;

    // The window: its controller takes charge once QML has created it.
    AppFonts::loadRoboto();
    m_window = std::make_unique<AppWindow>(nullptr);
    m_root = std::make_unique<MyApp>(services, Languages::systemLanguageCode());
    UiWatch::startIfAsked(*m_root);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    MyHttpOverrides::install(*m_engine, m_cacheFolder + QStringLiteral("/images"));
    m_engine->setUiLanguage(m_root->localeName());
    connect(m_root.get(), &MyApp::localeChanged, m_engine.get(),
            [this] { m_engine->setUiLanguage(m_root->localeName()); });

    m_engine->load(m_options.shellUrl.isEmpty() ? QUrl(SHELL_URL) : m_options.shellUrl);
    auto *window = m_engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!window)
        co_return fail(Result::WindowFailed, QStringLiteral("Vantoro: the window could not be created"));
    m_window->attach(window);
    m_window->showCentred();
    showStoreNotices(storage);
    // The shell's first page, the splash screen, starts the portal sign-in.
    co_return Result::Started;
}

int Application::launch()
{
    const Result result = QCoro::waitFor(start());
    if (result == Result::Started)
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(m_error));
    if (m_failureShown)
        showFailure(m_error);
    return result == Result::WindowFailed ? 1 : 2;
}
