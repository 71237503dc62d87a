#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>

#include "media_player.h"
#include "shared/utils/vantoro_export.h"

// The video surface of one MediaPlayer. Its renderer makes the player's mpv
// render context on the render thread the first time it has a framebuffer
// (the GL context is current then) and draws each new frame into it. mpv keeps
// the picture's proportions inside the surface (letter-boxed on black). With a
// `radius` the surface's corners are cut round (made transparent, smoothed
// over one pixel) in the same framebuffer: no extra pass over the picture.
class VANTORO_EXPORT VideoItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(int framesRendered READ framesRendered NOTIFY framesRenderedChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit VideoItem(QQuickItem *parent = nullptr);

    [[nodiscard]] MediaPlayer *player() const { return m_player; }
    void setPlayer(MediaPlayer *player);
    [[nodiscard]] int framesRendered() const { return m_frames; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    Renderer *createRenderer() const override;

Q_SIGNALS:
    void playerChanged();
    void framesRenderedChanged();
    void radiusChanged();

private:
    friend class VideoRenderer;
    void frameDrawn(quint64 serial);

    QPointer<MediaPlayer> m_player;
    int m_frames = 0;
    qreal m_radius = 0;
};
