/*
 * Validates a PIN change and sends it off. submit() drops calls while a request is pending, then
 * submitAsync() runs check() on the three fields against the stored lock code, publishes the
 * validity flags and either shows the message or awaits the playlist repository. check() and
 * isPin() are static and touch no panel state.
 */
#include "shared/config/app_environment.h"
#include "views/settings/pin_change_panel.h"

#include <QPointer>
#include <QRegularExpression>

#include "repositories/playlist/playlist_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "views/controls/popup_service.h"
#include "views/settings/settings_services.h"

using namespace Qt::StringLiterals;
using namespace SettingsServices;

bool PinChangePanel::isPin(const QString &text)
{
    static const QRegularExpression fourDigits(u"^[0-9]{4}$"_s);
    return fourDigits.match(text).hasMatch();
}

PinChangePanel::Check PinChangePanel::check(const QString &current, const QString &newPin, const QString &confirm,
                                            const QString &lockCode)
{
    Check c;
    if (current.isEmpty()) {
        c.currentValid = false;
        c.message = tr_(u"current_password_is_required"_s);
    } else if (current != lockCode) {
        c.currentValid = false;
        c.message = tr_(u"current_password_does_not_match"_s);
    } else if (newPin.isEmpty()) {
        c.newValid = false;
        c.message = tr_(u"new_password_is_required"_s);
    } else if (!isPin(newPin)) {
        // The prompt takes four digits only: any other PIN could never be entered.
        c.newValid = false;
        c.message = NOT_FOUR_DIGITS;
    } else if (confirm.isEmpty()) {
        c.confirmValid = false;
        c.message = tr_(u"password_confirm_is_required"_s);
    } else if (newPin != confirm) {
        // Both fields are flagged because a mismatch does not tell which one was mistyped.
        c.newValid = false;
        c.confirmValid = false;
        c.message = tr_(u"password_not_match"_s);
    }
    return c;
}

void PinChangePanel::submit()
{
    // m_busy is set only once the checks have passed, so a failed attempt can be repeated at once.
    if (m_busy)
        return;
    submitAsync();
}

QCoro::Task<> PinChangePanel::submitAsync()
{
    const Check c = check(m_current, m_new, m_confirm, UtilRepository::lockCode(storage()));
    m_currentValid = c.currentValid;
    m_newValid = c.newValid;
    m_confirmValid = c.confirmValid;
    // Emitted on success too, so marks left by an earlier failed attempt disappear.
    Q_EMIT validityChanged();
    if (!c.message.isEmpty()) {
        PopupService::instance()->showToast(c.message, 400, 30);
        co_return;
    }
    // The fields stay writable from QML during the wait, so the PIN to send is copied first.
    const QString pin = m_new;
    // The panel may be destroyed while the coroutine is suspended. After the await no member may
    // be touched until this pointer has been checked.
    QPointer<PinChangePanel> self(this);
    m_busy = true;
    Q_EMIT busyChanged();
    PopupService *popups = PopupService::instance();
    popups->showProgressing();
    AppServices &services = AppEnvironment::runServices();
    auto task = services.playlist().changePin(pin);
    const bool accepted = co_await std::move(task);
    // Uses the popup service and not the panel, so the progress display ends even when the panel
    // is gone.
    popups->hideProgressing();
    popups->showToast(tr_(accepted ? u"parent_pass_changed"_s : u"parent_account_password_changed"_s), 500);
    if (!self)
        co_return;
    m_busy = false;
    m_current.clear();
    m_new.clear();
    m_confirm.clear();
    Q_EMIT busyChanged();
    Q_EMIT fieldsChanged();
    Q_EMIT finished(accepted);
}
