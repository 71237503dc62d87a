#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "shared/utils/vantoro_export.h"

class AppServices;
class AppWindow;
class MyApp;
class QQmlApplicationEngine;
class QQuickWindow;

// Where the application finds its files. Empty fields take the defaults; the
// environment variables VANTORO_DATA_DIR and VANTORO_ENV_FILE override them.
struct VANTORO_EXPORT StartOptions {
    // Folder that receives "localData" (the store) and "cache" (images);
    // default: the platform's application-data folder, images in its cache folder.
    QString dataFolder;
    // The settings file; default: ".env" next to the executable.
    QString envFile;
    // The shell's QML file; default: Application::SHELL_URL.
    QUrl shellUrl;

    static StartOptions fromEnvironment();
};

// The entry routine of the application library. Runs the start-up steps in
// their order and owns what they create: the QML engine, the root and the
// window. The host creates the QGuiApplication, calls launch() and runs the
// event loop.
class VANTORO_EXPORT Application : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Started,
        SetupFailed,  // settings file missing or empty, store folder or box broken
        WindowFailed, // the shell window could not be created
    };
    Q_ENUM(Result)

    explicit Application(StartOptions options = StartOptions::fromEnvironment(), QObject *parent = nullptr);
    ~Application() override;

    // The start-up steps, each finished before the next. On failure
    // errorString() names what is missing or broken and no window is shown.
    QCoro::Task<Result> start();
    [[nodiscard]] QString errorString() const { return m_error; }

    // Runs start() to its end; prints a one-line reason on failure (and shows
    // it in a window until closed when the store cannot be opened). Returns the
    // process exit code: 0 when started, 1 when the window cannot be created,
    // 2 when the settings file or the store is missing or broken.
    int launch();

    [[nodiscard]] QQuickWindow *window() const;
    [[nodiscard]] MyApp *root() const { return m_root.get(); }
    [[nodiscard]] AppWindow *appWindow() const { return m_window.get(); }
    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine.get(); }
    // The repositories of this run (the composition root builds them once).
    [[nodiscard]] AppServices &services() const { return *m_services; }

    static inline const QString SHELL_URL = QStringLiteral("qrc:/Vantoro/App/Main.qml");

private:
    Result fail(Result result, const QString &why);
    void showStoreNotices(class StorageRepository &storage);
    static void showFailure(const QString &message);

    StartOptions m_options;
    QString m_cacheFolder;
    QString m_error;
    bool m_failureShown = false; // the failure is shown in a window, not only on standard error
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<MyApp> m_root;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
