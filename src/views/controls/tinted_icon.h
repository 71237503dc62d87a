#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A picture of "assets/images/" drawn at the item's size, vector or raster,
// optionally recoloured in one colour (icons are drawn in white and tinted by
// their owners). The aspect ratio is kept and the picture centred.
class TintedIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch NOTIFY stretchChanged)
    Q_PROPERTY(bool mirror READ mirror WRITE setMirror NOTIFY mirrorChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY nameChanged)
public:
    explicit TintedIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Fill the whole item instead of keeping the aspect ratio.
    [[nodiscard]] bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    // Drawn flipped left to right (arrows in a right-to-left layout).
    [[nodiscard]] bool mirror() const { return m_mirror; }
    void setMirror(bool mirror);
    [[nodiscard]] bool valid() const { return !m_path.isEmpty(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void nameChanged();
    void colorChanged();
    void stretchChanged();
    void mirrorChanged();

private:
    QString m_name;
    QString m_path;
    QColor m_color;
    bool m_stretch = false;
    bool m_mirror = false;
};
