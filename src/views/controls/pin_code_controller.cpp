/*
 * Filters what is typed into the PIN field, checks it on submit() and keeps the refusal line
 * current. The count of tries lives in the shared PinAttempts, so a pause holds across prompts;
 * this object only mirrors its text, once a second while there is one. With no PIN stored,
 * submit() saves the entry as the new PIN instead of comparing it.
 */
#include "shared/config/app_environment.h"
#include "pin_code_controller.h"

#include "blocs/content/parental_lock.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"

PinCodeController::PinCodeController(QObject *parent) : QObject(parent)
{
    m_refusalTick.setInterval(1000);
    connect(&m_refusalTick, &QTimer::timeout, this, &PinCodeController::updateRefusal);
    // A pause may already be running when the prompt opens, so its line is shown from the start.
    updateRefusal();
}

void PinCodeController::updateRefusal()
{
    const QString text = PinAttempts::shared().refusalText();
    // The timer runs only while there is a pause to count down, and the tick that finds the text
    // empty stops it.
    if (text.isEmpty())
        m_refusalTick.stop();
    else if (!m_refusalTick.isActive())
        m_refusalTick.start();
    if (text == m_refusal)
        return;
    m_refusal = text;
    Q_EMIT refusalChanged();
}

QString PinCodeController::digitsOnly(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Only ASCII digits pass, so digits of other scripts are dropped: "1a2-345" gives "1234".
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
        if (digits.size() == MAX_DIGITS)
            break;
    }
    return digits;
}

void PinCodeController::setText(const QString &text)
{
    const QString digits = digitsOnly(text);
    if (digits == m_text) {
        if (digits != text)
            Q_EMIT textChanged(); // the field shows what was refused: put it back
        return;
    }
    m_text = digits;
    Q_EMIT textChanged();
}

bool PinCodeController::mustSetPin() const
{
    return UtilRepository::lockCode(AppEnvironment::runServices().storage()).isEmpty();
}

bool PinCodeController::submit()
{
    StorageRepository &storage = AppEnvironment::runServices().storage();
    if (mustSetPin()) {
        // A new PIN must have all four digits; a shorter entry stays in the field to be completed.
        if (m_text.size() != MAX_DIGITS)
            return false;
        // Sent to the portal like a PIN changed in the settings.
        AppEnvironment::runServices().playlist().changePin(m_text, true);
        Q_EMIT mustSetPinChanged();
        Q_EMIT accepted();
        return true;
    }
    const QString expected = UtilRepository::lockCode(storage);
    const PinAttempts::Result result = PinAttempts::shared().attempt(m_text, expected);
    // Must come before setWrong() below, which reads m_refusal: when this try started a pause, the
    // refusal line shows instead of the wrong-PIN line.
    updateRefusal();
    if (result == PinAttempts::Result::Right) {
        setWrong(false);
        Q_EMIT accepted();
        return true;
    }
    m_text.clear();
    Q_EMIT textChanged();
    setWrong(result == PinAttempts::Result::Wrong && m_refusal.isEmpty());
    return false;
}

void PinCodeController::setWrong(bool wrong)
{
    if (wrong == m_wrong)
        return;
    m_wrong = wrong;
    Q_EMIT wrongAttemptChanged();
}
