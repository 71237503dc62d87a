#include "shared/config/app_environment.h"
#include "app_window.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/logging.h"
#include "shared/utils/qml_shared.h"

namespace {
AppWindow *s_instance = nullptr;
}

AppWindow::AppWindow(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

AppWindow::~AppWindow()
{
    // A newer controller may have taken the pointer over; destroying an older one must not clear
    // it.
    if (s_instance == this)
        s_instance = nullptr;
}

AppWindow *AppWindow::instance()
{
    return s_instance;
}

AppWindow *AppWindow::create(QQmlEngine *, QJSEngine *)
{
    return shareWithQml(s_instance);
}

QRect AppWindow::initialGeometry(const QRect &available)
{
    // A free area of 1024x768 at the origin gives 1024x768, then 1300x800; centring that puts the
    // left and top edges below 0, and the moves below bring them back to 0.
    const QSize size = PREFERRED_SIZE.boundedTo(available.size()).expandedTo(MINIMUM_SIZE);
    QRect r(QPoint(), size);
    r.moveCenter(available.center());
    // A screen smaller than the minimum: keep the top-left corner reachable.
    r.moveLeft(std::max(r.left(), available.left()));
    r.moveTop(std::max(r.top(), available.top()));
    return r;
}

void AppWindow::attach(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!m_window)
        return;
    m_window->setMinimumSize(MINIMUM_SIZE);
    m_window->installEventFilter(this);
    // Without a window manager (and with some) nothing stops a frameless window
    // from being made smaller than its minimum.
    connect(m_window, &QWindow::widthChanged, this, &AppWindow::keepMinimum);
    connect(m_window, &QWindow::heightChanged, this, &AppWindow::keepMinimum);
}

void AppWindow::showCentred()
{
    if (!m_window)
        return;
    QScreen *screen = m_window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), PREFERRED_SIZE);
    const QRect geometry = initialGeometry(available);
    m_window->setGeometry(geometry);
    m_window->show();
    qCDebug(lcWindow) << "window shown at" << geometry << "on" << available;
}

void AppWindow::keepMinimum()
{
    if (!m_window)
        return;
    const QSize size = m_window->size();
    const QSize allowed = size.expandedTo(m_window->minimumSize());
    // The resize changes width or height and leads back here; once the size is allowed, nothing
    // more is done.
    if (allowed != size)
        m_window->resize(allowed);
}

void AppWindow::setRefuseClose(bool refuse)
{
    if (m_refuseClose == refuse)
        return;
    m_refuseClose = refuse;
    Q_EMIT refuseCloseChanged();
}

void AppWindow::prepareClose()
{
    if (m_closing)
        return;
    m_closing = true;
    Q_EMIT aboutToClose();
    AppEnvironment::runServices().storage().waitForWrites();
}

void AppWindow::closeNow()
{
    prepareClose();
    if (m_window)
        m_window->close();
    // Quit from the event loop, after what is already queued has run.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool AppWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the window is destroyed its QWindow part still
    // sends events here, and reading m_window then would cast an object that
    // is no longer a QQuickWindow. A close event only comes to a whole window.
    if (event->type() == QEvent::Close && watched == m_window && !m_closing) {
        Q_EMIT closeRequested();
        if (m_refuseClose) {
            qCDebug(lcWindow) << "close request refused";
            event->ignore();
            return true;
        }
        prepareClose();
    }
    return QObject::eventFilter(watched, event);
}
