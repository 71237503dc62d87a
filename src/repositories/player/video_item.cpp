#include "video_item.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <mpv/client.h>
#include <mpv/render_gl.h>

#include "mpv_library.h"
#include "mpv_names.h"

namespace {

// mpv looks up its GL functions through this. The lookup needs the GL context current on the
// calling thread, which ensureContext() checks before it creates the render context.
void *procAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

// Only reached with a core, which needs the library loaded.
const MpvApi &mpv()
{
    return *MpvLibrary::api();
}

} // namespace

// Lives on the render thread. Holds the player's core while it has a render
// context on it, and frees the context before it lets the core go.
class VideoRenderer : public QQuickFramebufferObject::Renderer
{
public:
    // Qt Quick destroys the renderer on the render thread, where the GL objects behind the render
    // context belong.
    ~VideoRenderer() override { release(); }

    void synchronize(QQuickFramebufferObject *item) override
    {
        // The UI thread waits while this runs: reading the item is safe.
        auto *video = static_cast<VideoItem *>(item);
        if (!m_item)
            m_item = video;
        MediaPlayer *player = video->player();
        std::shared_ptr<MpvCore> core = player ? player->core() : nullptr;
        m_player = player;
        if (core != m_core) {
            release();
            m_core = std::move(core);
        }
        m_serial = player ? player->openSerial() : 0;
        m_videoKnown = player && player->videoWidth() > 0;
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        ensureContext();
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        return new QOpenGLFramebufferObject(size, format);
    }

    void render() override
    {
        ensureContext();
        QOpenGLFramebufferObject *fbo = framebufferObject();
        if (!m_context) {
            QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        const quint64 flags = mpv().render_context_update(m_context);
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        // Qt Quick shows the framebuffer's texture with its first row at the
        // top, so mpv draws the picture upside down into it.
        int flipY = 1;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv().render_context_render(m_context, params);
        if ((flags & MPV_RENDER_UPDATE_FRAME) && m_videoKnown && m_reported != m_serial) {
            m_reported = m_serial;
            QMetaObject::invokeMethod(
                qApp,
                [item = m_item, serial = m_serial] {
                    if (item)
                        item->frameDrawn(serial);
                },
                Qt::QueuedConnection);
        }
    }

private:
    void ensureContext()
    {
        if (m_context || !m_core || !QOpenGLContext::currentContext())
            return;
        mpv_opengl_init_params gl{procAddress, nullptr};
        const char *api = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(api)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        // After a failure the pointer stays null, so the next render() tries again and the player
        // is not told that its surface is ready.
        if (mpv().render_context_create(&m_context, m_core->handle, params) < 0) {
            m_context = nullptr;
            return;
        }
        // Loads that waited for this surface may start now.
        QMetaObject::invokeMethod(
            qApp,
            [player = m_player] {
                if (player)
                    player->surfaceReady();
            },
            Qt::QueuedConnection);
        // Called on one of mpv's threads: only post a repaint to the UI thread.
        mpv().render_context_set_update_callback(
            m_context,
            [](void *self) {
                // `self` stays valid because release() removes the callback before the renderer
                // goes. The queued call carries the item's guarded pointer, not the renderer,
                // which may be gone by then.
                QPointer<VideoItem> item = static_cast<VideoRenderer *>(self)->m_item;
                QMetaObject::invokeMethod(
                    qApp,
                    [item] {
                        if (item)
                            item->update();
                    },
                    Qt::QueuedConnection);
            },
            this);
    }

    void release()
    {
        if (m_context) {
            // The callback goes first so that mpv no longer calls into this renderer, then the
            // context, and the core last. mpv requires its render context to be freed before the
            // core is destroyed, and this may be the last reference to it.
            mpv().render_context_set_update_callback(m_context, nullptr, nullptr);
            mpv().render_context_free(m_context);
            m_context = nullptr;
        }
        m_core.reset();
    }

    QPointer<VideoItem> m_item;
    QPointer<MediaPlayer> m_player;
    std::shared_ptr<MpvCore> m_core;
    mpv_render_context *m_context = nullptr;
    quint64 m_serial = 0;
    quint64 m_reported = 0;
    bool m_videoKnown = false;
};

VideoItem::VideoItem(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    // mpv draws top-down.
    setMirrorVertically(true);
    // The framebuffer follows the item's size in device pixels.
    setTextureFollowsItemSize(true);
}

void VideoItem::setPlayer(MediaPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    // Announces the surface before it exists; surfaceReady() follows once the renderer has made
    // its context.
    if (m_player)
        m_player->expectSurface();
    // Schedules the synchronize() in which the renderer lets the old core go and takes the new
    // one.
    update();
    Q_EMIT playerChanged();
}

QQuickFramebufferObject::Renderer *VideoItem::createRenderer() const
{
    // Qt Quick calls this on the render thread and owns the returned renderer.
    return new VideoRenderer;
}

void VideoItem::frameDrawn(quint64 serial)
{
    // Counts reported first frames, not every frame drawn, because render() posts this call once
    // per serial.
    ++m_frames;
    Q_EMIT framesRenderedChanged();
    // The player may have been replaced or destroyed while the call was queued, hence the test;
    // the serial says which opening the frame belongs to.
    if (m_player)
        m_player->reportFirstFrame(serial);
}
