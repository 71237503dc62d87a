/*
 * Follows the primary screen and signals when it or its geometry changes, so QML sizes recompute;
 * without a screen they are 0.
 */
#include "app_size.h"

#include <QGuiApplication>
#include <QScreen>

AppSize::AppSize(QObject *parent) : QObject(parent)
{
    follow(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &AppSize::follow);
}

void AppSize::follow(QScreen *screen)
{
    // Drops the previous screen's connections so that only the current one triggers updates.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (m_screen)
        connect(m_screen, &QScreen::geometryChanged, this, &AppSize::screenChanged);
    Q_EMIT screenChanged();
}

qreal AppSize::screenWidth() const
{
    return m_screen ? m_screen->size().width() : 0;
}
qreal AppSize::screenHeight() const
{
    return m_screen ? m_screen->size().height() : 0;
}
