/*
 * Gives QML the rating, PIN and text direction rules as static calls, and a clock text refreshed
 * by its own timer.
 */
#include "shared/config/app_environment.h"
#include "control_text.h"

#include <QDateTime>
#include <QLocale>

#include "pin_code_controller.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/utils/clock.h"

QString ControlText::rating(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return QString::number(ok && qIsFinite(value) ? value : 0.0, 'f', 1);
}

QString ControlText::pinDigits(const QString &text)
{
    return PinCodeController::digitsOnly(text);
}

bool ControlText::isRightToLeft(const QString &languageCode)
{
    // Two letters are enough: "ar_EG" is looked up as "ar".
    const QLocale locale(languageCode.left(2));
    return !languageCode.isEmpty() && locale.language() != QLocale::C && locale.textDirection() == Qt::RightToLeft;
}

ClockText::ClockText(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ClockText::tick);
    m_timer.start(PERIOD_MS);
    // Fills the text now; the first timeout comes only after PERIOD_MS.
    tick();
}

void ClockText::tick()
{
    const QString now = AppEnvironment::runServices().util().getTimeFormat().format(Clock::now());
    if (now == m_text)
        return;
    m_text = now;
    Q_EMIT textChanged();
}
