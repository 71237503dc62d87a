#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/config/app_environment.h"
#include "shared/utils/vantoro_export.h"

class ContentRepository;
class StorageRepository;

// What the detail and filmography pages share: the services they call,
// the page-open guard, the end of work with the page and the trailer.
class VANTORO_EXPORT VodPageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool canNavigate READ canNavigate NOTIFY canNavigateChanged)
    Q_PROPERTY(QString trailerSite READ trailerSite WRITE setTrailerSite NOTIFY trailerSiteChanged)
public:
    explicit VodPageController(QObject *parent = nullptr);
    ~VodPageController() override;

    void classBegin() override { m_fromQml = true; }
    void componentComplete() override { start(); }

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool canNavigate() const { return m_canNavigate; }
    [[nodiscard]] QString trailerSite() const { return m_trailerSite; }
    void setTrailerSite(const QString &site);

    // Starts the page's work (QML: when the page is complete); once.
    Q_INVOKABLE void start();
    // The page pushed from here was closed: keys and clicks work again.
    Q_INVOKABLE void pageClosed();
    // The page goes: work still running ends without touching any state.
    Q_INVOKABLE virtual void leave();
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // The environment; by default the application root's. `context`, when
    // given, is the playlist every request is made for.
    void setEnvironment(const AppEnvironment &env, PlaylistContextPtr context = {});

    // Opens the trailer's watch page; false when the address is refused.
    bool openTrailerId(const QString &videoId);

Q_SIGNALS:
    void loadingChanged();
    void canNavigateChanged();
    void trailerSiteChanged();
    // Escape or Back: the page is to be closed.
    void backRequested();
    // Shown to the user as a toast.
    void message(const QString &text);

protected:
    // The message of a page whose details could not be read.
    static inline const QString FAILED_TEXT = QStringLiteral("Failed to load the details");
    // Key codes are the physical keys of a key-down.
    [[nodiscard]] static bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
    // The next index of a row moved by Left (-1) or Right (+1) from
    // `selected` (-1: none), or -1 when that leaves the row of `count` entries.
    [[nodiscard]] static int stepIndex(int selected, int step, int count)
    {
        const int i = selected < 0 ? 0 : selected + step;
        return i >= 0 && i < count ? i : -1;
    }

    virtual void onStart() = 0;
    // The members below from m_env.
    void takeEnvironment();
    // setEnvironment() changed the environment.
    virtual void servicesChanged() {}
    void setLoading(bool loading);
    // Takes the page-open guard; false when a page is already open.
    bool takeGuard();
    [[nodiscard]] PlaylistContextPtr context() const;

    AppEnvironment m_env;
    QPointer<ContentBloc> m_bloc;
    QPointer<EpisodsBloc> m_episods;
    ContentRepository *m_repository = nullptr;
    StorageRepository *m_storage = nullptr;
    PlaylistContextPtr m_context;
    bool m_closed = false;

private:
    bool m_fromQml = false;
    bool m_started = false;
    bool m_loading = true;
    bool m_canNavigate = true;
    QString m_trailerSite;
};
