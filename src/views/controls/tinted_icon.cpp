/*
 * Draws a named picture into an off-screen image at device resolution, tints it there, then paints
 * it onto the item. The setters store a value and schedule a repaint only when it differs. The
 * picture is loaded on each paint, from the path found when the name was set.
 */
#include "tinted_icon.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include "asset_images.h"

TintedIcon::TintedIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // Resolved before nameChanged is emitted, because the valid property reads this path and
    // shares that signal.
    m_path = AssetImages::path(name);
    update();
    Q_EMIT nameChanged();
}

void TintedIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void TintedIcon::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    update();
    Q_EMIT stretchChanged();
}

void TintedIcon::setMirror(bool mirror)
{
    if (mirror == m_mirror)
        return;
    m_mirror = mirror;
    update();
    Q_EMIT mirrorChanged();
}

void TintedIcon::paint(QPainter *painter)
{
    if (m_path.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that no part of the item is left uncovered: a width of 24.5 at ratio 1.5 is
    // 36.75, so 37 pixels.
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the image is read below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF natural;
        QSvgRenderer svg;
        QImage raster;
        const bool vector = m_path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) && svg.load(m_path);
        if (vector)
            natural = svg.defaultSize();
        else if (raster.load(m_path))
            natural = raster.size();
        // Nothing could be loaded, or the picture has no size to scale from.
        if (natural.isEmpty())
            return;
        // A 100 x 50 picture in 40 x 40 pixels is drawn 40 x 20, and the target starts at y = 10.
        QSizeF drawn = m_stretch ? QSizeF(pixels) : natural.scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        const QRectF target((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2, drawn.width(),
                            drawn.height());
        if (vector)
            svg.render(&p, target);
        else
            p.drawImage(target, raster);
        // An unset colour is invalid and keeps the picture's own colours; a fully transparent one
        // does too, as filling with it would erase the picture.
        if (m_color.isValid() && m_color.alpha() > 0) {
            // SourceIn takes the colour from the fill and scales its alpha by the picture's, so
            // the shape survives. This needs the separate image, or whatever lies behind would be
            // tinted too.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), m_color);
        }
    }
    painter->drawImage(QRectF(0, 0, width(), height()), m_mirror ? image.mirrored(true, false) : image);
}
