/*
 * Holds a working copy of the subtitle style: the constructor reads it from the player repository,
 * the setters change only the copy and emit changed() on a real difference, and save() writes it
 * back.
 */
#include "shared/config/app_environment.h"
#include "subtitle_style_panel.h"

#include <algorithm>
#include <cmath>

#include "repositories/player/player_repository.h"
#include "shared/config/app_services.h"

SubtitleStylePanel::SubtitleStylePanel(QObject *parent) : QObject(parent)
{
    const PlayerRepository &prefs = AppEnvironment::runServices().player();
    m_enabled = prefs.getSubtitleEnabled();
    // A stored size outside the range is pulled in, so 150 shows as 100 and the next save() stores
    // 100.
    m_size = std::clamp(prefs.getSubtitleSize(), MinSize, MaxSize);
    m_text = prefs.getSubtitleColor(false);
    m_background = prefs.getSubtitleColor(true);
}

void SubtitleStylePanel::setEnabled(bool on)
{
    if (m_enabled != on) {
        m_enabled = on;
        Q_EMIT changed();
    }
}

void SubtitleStylePanel::setSize(double size)
{
    // NaN would pass through std::clamp and compare unequal even to itself, so it is dropped
    // before both.
    if (!std::isfinite(size))
        return;
    size = std::clamp(size, MinSize, MaxSize);
    if (m_size != size) {
        m_size = size;
        Q_EMIT changed();
    }
}

void SubtitleStylePanel::setTextColor(const QColor &color)
{
    // An invalid colour keeps the last good one.
    if (color.isValid() && m_text != color) {
        m_text = color;
        Q_EMIT changed();
    }
}

void SubtitleStylePanel::setBackgroundColor(const QColor &color)
{
    if (color.isValid() && m_background != color) {
        m_background = color;
        Q_EMIT changed();
    }
}

void SubtitleStylePanel::save()
{
    PlayerRepository &prefs = AppEnvironment::runServices().player();
    prefs.saveSubtitleColor(true, m_background);
    prefs.saveSubtitleColor(false, m_text);
    prefs.saveSubtitleEnabled(m_enabled);
    prefs.saveSubtitleSize(m_size);
}
