#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

// The subtitle style panel's state: loaded from the stored style when made,
// changed freely, stored only by save() (OK); Cancel just drops the object.
class VANTORO_EXPORT SubtitleStylePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY changed)

public:
    static constexpr double MinSize = 20;
    static constexpr double MaxSize = 100;

    explicit SubtitleStylePanel(QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    [[nodiscard]] double size() const { return m_size; }
    void setSize(double size);
    [[nodiscard]] QColor textColor() const { return m_text; }
    void setTextColor(const QColor &color);
    [[nodiscard]] QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

    // Stores background colour, text colour, enabled and size, in this order.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();

private:
    bool m_enabled = true;
    double m_size = 40;
    QColor m_text;
    QColor m_background;
};
