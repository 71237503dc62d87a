/*
 * Switches a window between normal, full-screen and picture-in-picture display. Entering a mode
 * first saves the window's state, in m_beforeFull or m_beforePip, and leaving reads it back, so
 * each leave relies on the matching enter. place() and restore() use the window unchecked; their
 * callers have tested it.
 */
#include "window_modes.h"

#include <QScreen>

#include "app_window.h"

bool WindowModes::isFullScreen() const
{
    return m_window && m_window->visibility() == QWindow::FullScreen;
}

void WindowModes::toggleFullScreen()
{
    if (!m_window)
        return;
    // Leaving doubles as the test: false means the window was not full screen, so it is entered
    // below.
    if (leaveFullScreen())
        return;
    m_beforeFull = {m_window->visibility(), m_window->geometry(), m_window->flags()};
    m_window->showFullScreen();
}

bool WindowModes::leaveFullScreen()
{
    if (!isFullScreen())
        return false;
    if (m_beforeFull.visibility == QWindow::Maximized)
        m_window->showMaximized();
    else
        m_window->showNormal();
    return true;
}

void WindowModes::restore(const State &state)
{
    const QSize minimum = AppWindow::MINIMUM_SIZE;
    if (state.visibility == QWindow::Maximized || state.visibility == QWindow::FullScreen) {
        m_window->showMaximized();
        return;
    }
    // Both sides must reach the minimum; a width one pixel short discards the saved place too, and
    // the window is centred at minimum size.
    if (state.geometry.width() >= minimum.width() && state.geometry.height() >= minimum.height()) {
        m_window->setGeometry(state.geometry);
    } else if (QScreen *screen = m_window->screen()) {
        m_window->resize(minimum);
        m_window->setPosition(screen->availableGeometry().center() - QPoint(minimum.width() / 2, minimum.height() / 2));
    }
    m_window->showNormal();
}

void WindowModes::place(int corner)
{
    QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = m_window->size();
    // QRect::right() is left + width - 1, hence the + 1. On an area of 1920 by 1040 at 0,0, a 350
    // by 220 window goes to 1570,820.
    const int right = area.right() - size.width() + 1, bottom = area.bottom() - size.height() + 1;
    switch (corner) {
    case 1: m_window->setPosition(right, area.top()); break;
    case 2: m_window->setPosition(area.topLeft()); break;
    default: m_window->setPosition(right, bottom); break;
    }
}

void WindowModes::enterPictureInPicture(int corner)
{
    if (!m_window)
        return;
    m_beforePip = {m_window->visibility(), m_window->geometry(), m_window->flags()};
    // Full screen is replaced by the mode before it, so maximised, full screen, picture-in-picture
    // and back ends maximised.
    if (m_beforePip.visibility == QWindow::FullScreen)
        m_beforePip.visibility = m_beforeFull.visibility;
    m_window->showNormal();
    // No title bar of its own: the picture is dragged to move the window.
    m_window->setFlags(m_beforePip.flags | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The limits change before the resize so that PipSize lies within them; place() comes after it
    // because it reads the new size.
    m_window->setMinimumSize(PipMinimum);
    m_window->setMaximumSize(PipMaximum);
    m_window->resize(PipSize);
    place(corner);
    m_window->show();
}

void WindowModes::leavePictureInPicture()
{
    if (!m_window)
        return;
    m_window->setFlags(m_beforePip.flags);
    // The small window's limits must go before restore(), or PipMaximum would still apply to the
    // larger window.
    m_window->setMinimumSize(AppWindow::MINIMUM_SIZE);
    if (QScreen *screen = m_window->screen())
        m_window->setMaximumSize(screen->size());
    restore(m_beforePip);
}
