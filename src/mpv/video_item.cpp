/*
 * Shows a player's video in a Qt Quick item by letting mpv draw into the item's framebuffer.
 * VideoItem lives on the UI thread and holds the player and radius; VideoRenderer copies what it
 * needs in synchronize(), then draws from those copies in render(). Work going the other way, such
 * as repaint requests, the news that the surface is ready and the first-frame report, is posted to
 * the UI thread as queued calls. The render context is made at the first chance with a core and a
 * current GL context, and CornerCutter rounds the finished picture last.
 */
#include "video_item.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QQuickWindow>
#include <cmath>
#include <memory>
#include <mpv/client.h>
#include <mpv/render_gl.h>

#include "mpv_library.h"
#include "mpv_names.h"

namespace {

// mpv looks up its OpenGL functions through this. It relies on a context being current on the
// calling thread and gives null without one.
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

// Cuts the corners of a framebuffer round: every pixel outside the rounded
// rectangle is scaled by its coverage (0 outside, smoothed over one pixel at
// the arc), which leaves the framebuffer's premultiplied colours transparent
// there. Only the four corner squares are drawn. Made and used on the render
// thread with the GL context current.
class CornerCutter
{
public:
    void cut(QOpenGLFramebufferObject *fbo, float radius)
    {
        QOpenGLContext *context = QOpenGLContext::currentContext();
        if (!context || radius <= 0 || !ensureProgram(context))
            return;
        const float w = float(fbo->width());
        const float h = float(fbo->height());
        // The radius is held to half the shorter side, so opposite arcs meet at most: 80 on a
        // 200x100 framebuffer becomes 50.
        const float r = std::min({radius, w / 2, h / 2});
        // Rounded up with one pixel to spare, so the square holds the whole smoothed arc even for
        // a fractional radius: 12.5 gives 14.
        const float s = std::ceil(r) + 1;
        // Two triangles per corner square, in framebuffer pixels.
        const float corners[4][2] = {{0, 0}, {w - s, 0}, {0, h - s}, {w - s, h - s}};
        QList<float> vertices;
        for (const auto &c : corners) {
            const float x0 = c[0], y0 = c[1], x1 = c[0] + s, y1 = c[1] + s;
            vertices << x0 << y0 << x1 << y0 << x0 << y1 << x1 << y0 << x1 << y1 << x0 << y1;
        }
        QOpenGLFunctions *gl = context->functions();
        fbo->bind();
        gl->glViewport(0, 0, fbo->width(), fbo->height());
        // Earlier drawing may have left any of these on, and each could drop or mask the corner
        // pixels.
        gl->glDisable(GL_DEPTH_TEST);
        gl->glDisable(GL_STENCIL_TEST);
        gl->glDisable(GL_SCISSOR_TEST);
        gl->glDisable(GL_CULL_FACE);
        gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl->glEnable(GL_BLEND);
        gl->glBlendEquation(GL_FUNC_ADD);
        // The result is the existing colour times the shader's alpha, and the shader's own colour
        // is ignored. With a coverage of 0.5, premultiplied (0.8, 0.4, 0, 1) becomes (0.4, 0.2, 0,
        // 0.5).
        gl->glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        // A core profile refuses to draw without a vertex array object; in the other dialects none
        // is created and this is skipped.
        if (m_vao.isCreated())
            m_vao.bind();
        m_program.bind();
        m_program.setUniformValue("size", w, h);
        m_program.setUniformValue("radius", r);
        m_buffer.bind();
        m_buffer.allocate(vertices.constData(), int(vertices.size() * sizeof(float)));
        m_program.enableAttributeArray(0);
        m_program.setAttributeBuffer(0, GL_FLOAT, 0, 2);
        // Two floats make a vertex: four squares of six vertices are 48 floats, so 24 vertices are
        // drawn.
        gl->glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 2));
        m_program.disableAttributeArray(0);
        m_buffer.release();
        m_program.release();
        if (m_vao.isCreated())
            m_vao.release();
        gl->glDisable(GL_BLEND);
    }

private:
    bool ensureProgram(QOpenGLContext *context)
    {
        // There is one attempt only. After a failure cut() returns early from then on and the
        // corners stay square, instead of compiling again on each frame.
        if (m_tried)
            return m_ready;
        m_tried = true;
        // The same shaders in the three GLSL dialects a context may speak.
        const bool core = !context->isOpenGLES() && context->format().profile() == QSurfaceFormat::CoreProfile;
        QByteArray head, in, out, fragOut, fragColor;
        if (core) {
            head = "#version 150\n";
            in = "in";
            out = "out";
            fragOut = "out vec4 fragColor;\n";
            fragColor = "fragColor";
            m_vao.create();
        } else {
            // GLSL ES has no default float precision in fragment shaders, so they would not
            // compile without this line.
            head = context->isOpenGLES() ? "precision mediump float;\n" : "";
            in = "attribute";
            out = "varying";
            fragColor = "gl_FragColor";
        }
        const QByteArray vertex = head + in + " vec2 position;\nuniform vec2 size;\n" + out
                                  + " vec2 pixel;\n"
                                    "void main() {\n"
                                    "    pixel = position;\n"
                                    "    gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);\n"
                                    "}\n";
        // Clamping finds the nearest point of the rectangle inset by the radius, and the distance
        // to it decides the coverage. With radius 20, pixel (0.5, 0.5) has centre (20, 20) and
        // distance 27.6, so it gives 0; pixel (6.5, 5.5) is 19.8 away and gives about 0.69. Along
        // straight edges the distance stays below the radius and the picture is kept.
        const QByteArray fragment = head + fragOut + (core ? "in" : "varying")
                                    + " vec2 pixel;\nuniform vec2 size;\nuniform float radius;\n"
                                      "void main() {\n"
                                      "    vec2 centre = clamp(pixel, vec2(radius), size - vec2(radius));\n"
                                      "    float keep = clamp(radius - length(pixel - centre) + 0.5, 0.0, 1.0);\n"
                                      "    "
                                    + fragColor + " = vec4(keep);\n}\n";
        m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex);
        m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment);
        // The location must be bound before linking to take effect; cut() feeds its vertices to
        // attribute 0.
        m_program.bindAttributeLocation("position", 0);
        m_ready = m_program.link() && m_buffer.create();
        return m_ready;
    }

    QOpenGLShaderProgram m_program;
    QOpenGLBuffer m_buffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLVertexArrayObject m_vao;
    bool m_tried = false;
    bool m_ready = false;
};

} // namespace

// Lives on the render thread. Holds the player's core while it has a render
// context on it, and frees the context before it lets the core go.
class VideoRenderer : public QQuickFramebufferObject::Renderer
{
public:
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
        // A render context belongs to one core, so the old pair goes before the new core is taken;
        // ensureContext() then makes a fresh context.
        if (core != m_core) {
            release();
            m_core = std::move(core);
        }
        // These copies are for render(), which runs after the UI thread has been let go and so
        // must not read the item or player itself.
        m_serial = player ? player->openSerial() : 0;
        m_videoKnown = player && player->videoWidth() > 0;
        m_blank = player && player->refused();
        const qreal dpr = video->window() ? video->window()->effectiveDevicePixelRatio() : 1.0;
        // The item's radius is in logical pixels and the framebuffer in device pixels: 12 at a
        // ratio of 1.5 becomes 18.
        m_radius = float(video->radius() * dpr);
    }

    // Qt Quick calls this after synchronize() when it needs a framebuffer, and takes ownership of
    // the one returned.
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
        // A refused address plays nothing: black, not the last picture.
        if (!m_context || m_blank) {
            QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            cutCorners(fbo);
            return;
        }
        // Asked before drawing, since the flags tell whether mpv has a new frame or this pass
        // merely redraws the last one, for instance after a resize.
        const quint64 flags = mpv().render_context_update(m_context);
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        // Qt Quick shows the framebuffer's texture with its first row at the
        // top, so mpv draws the picture upside down into it.
        int flipY = 1;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv().render_context_render(m_context, params);
        cutCorners(fbo);
        // The first frame is reported only for a new mpv frame, with a known video size, under a
        // serial not reported last time. At serial 3 one report goes out and later frames add
        // none; the next open raises the serial and allows another.
        if ((flags & MPV_RENDER_UPDATE_FRAME) && m_videoKnown && m_reported != m_serial) {
            m_reported = m_serial;
            // The item may be destroyed before the queued call runs, so the lambda carries a
            // guarded pointer and tests it on the UI thread.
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
    void cutCorners(QOpenGLFramebufferObject *fbo)
    {
        if (m_radius <= 0)
            return;
        if (!m_corners)
            m_corners = std::make_unique<CornerCutter>();
        m_corners->cut(fbo, m_radius);
    }

    // Does nothing once a context exists, so both callers may call it freely. After a failure
    // m_context is null again, so the next call retries, and surfaceReady() is not posted until
    // one succeeds.
    void ensureContext()
    {
        if (m_context || !m_core || !QOpenGLContext::currentContext())
            return;
        mpv_opengl_init_params gl{procAddress, nullptr};
        const char *api = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(api)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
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
                QPointer<VideoItem> item = static_cast<VideoRenderer *>(self)->m_item;
                // The application object is the receiver, as the item might be gone; update() then
                // leads to a new synchronize() and render().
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

    // The callback is cleared first because it holds a bare pointer to this renderer. Freeing the
    // context needs its GL context current, so this belongs on the render thread. Letting go of
    // the core may destroy it, if the player has already released its share.
    void release()
    {
        if (m_context) {
            mpv().render_context_set_update_callback(m_context, nullptr, nullptr);
            mpv().render_context_free(m_context);
            m_context = nullptr;
        }
        m_core.reset();
    }

    QPointer<VideoItem> m_item;
    QPointer<MediaPlayer> m_player;
    std::shared_ptr<MpvCore> m_core;
    // Set only while m_core is held, as the context cannot outlive its core.
    mpv_render_context *m_context = nullptr;
    quint64 m_serial = 0;
    quint64 m_reported = 0;
    bool m_videoKnown = false;
    bool m_blank = false;
    float m_radius = 0;
    std::unique_ptr<CornerCutter> m_corners;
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
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        // Announced at once, before a renderer has seen the player, so that a load started
        // meanwhile waits for surfaceReady().
        m_player->expectSurface();
        // A refused address gives mpv nothing to draw and so no repaint request; this one makes
        // render() paint the black.
        connect(m_player, &MediaPlayer::refusedChanged, this, [this] { update(); });
    }
    update();
    Q_EMIT playerChanged();
}

void VideoItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

QQuickFramebufferObject::Renderer *VideoItem::createRenderer() const
{
    // Qt Quick calls this on the render thread and owns the renderer, deleting it there too.
    return new VideoRenderer;
}

// Runs on the UI thread from the call queued in render(). The serial comes along because the
// player may have opened another address in the meantime. As render() does not post this for
// repeated frames of one serial, m_frames is not a count of pictures drawn.
void VideoItem::frameDrawn(quint64 serial)
{
    ++m_frames;
    Q_EMIT framesRenderedChanged();
    if (m_player)
        m_player->reportFirstFrame(serial);
}
