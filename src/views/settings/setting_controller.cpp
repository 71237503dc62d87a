/*
 * Drives the settings grid from an entry index that is shared by the Entry enum, titleKeys() and
 * icons(). handleKey() turns arrows and Tab into a new focus through target(), and Enter into
 * activate(), which emits a signal for the screen or runs the update check. That check stops with
 * a toast when the versions match, and otherwise opens the address chosen by updateAddress().
 */
#include "views/settings/setting_controller.h"

#include <QDesktopServices>

#include "l10n/app_localizations.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "views/settings/settings_services.h"

#ifndef VANTORO_STORE_PRODUCT_ID
// QStringLiteral below needs a string literal, so the macro must exist even when the build does
// not define it.
#define VANTORO_STORE_PRODUCT_ID ""
#endif

using namespace Qt::StringLiterals;
using namespace SettingsServices;

void SettingController::setFocusedIndex(int index)
{
    // An index outside 0 to 11 means no focus: 12 becomes -1.
    index = (index >= 0 && index < ENTRY_COUNT) ? index : -1;
    if (index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusedIndexChanged();
}

QStringList SettingController::titleKeys()
{
    // The order must follow the Entry enum and icons(), because one index selects from all three.
    return {u"change_playlist"_s,     u"parent_control"_s,
            u"change_language"_s,     u"hide_live_category"_s,
            u"hide_movie_category"_s, u"hide_series_category"_s,
            u"clear_history"_s,       u"sorting"_s,
            u"time_format"_s,         u"automatic"_s,
            u"subtitle_settings"_s,   u"update_now"_s};
}

QStringList SettingController::icons()
{
    return {u"icon_change.png"_s, u"parent.png"_s,    u"change_language.png"_s, u"hiding.png"_s,
            u"hiding.png"_s,      u"hiding.png"_s,    u"clear.png"_s,           u"sort.png"_s,
            u"chang_timer.png"_s, u"automatic.svg"_s, u"subtitle.png"_s,        u"update.png"_s};
}

int SettingController::target(int from, int key)
{
    // 7 stands here twice and the search stops at the first, so Right from 6 gives 7, but Right
    // from 7 gives 2. Entry 0 is absent, so Left and Right leave it in place. The ends do not
    // wrap: Left from 1 stays at 1.
    static const int sequence[] = {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};
    constexpr int length = int(std::size(sequence));
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Tab: return from + 1 < ENTRY_COUNT ? from + 1 : from;
    case Qt::Key_Up: return from > 0 ? from - 1 : from;
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const int *at = std::find(std::begin(sequence), std::end(sequence), from);
        if (at == std::end(sequence))
            return from;
        const int pos = int(at - std::begin(sequence));
        const int next = key == Qt::Key_Right ? pos + 1 : pos - 1;
        return next >= 0 && next < length ? sequence[next] : from;
    }
    default: return from;
    }
}

bool SettingController::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    // The key counts as used even when the focus cannot move, as with Down on entry 11.
    case Qt::Key_Tab: setFocusedIndex(m_focused < 0 ? 0 : target(m_focused, key)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_focused < 0)
            return false;
        activate(m_focused);
        return true;
    default: return false;
    }
}

void SettingController::activate(int index)
{
    if (index < 0 || index >= ENTRY_COUNT)
        return;
    // The focus moves before any signal goes out, so receivers already see the opened entry as
    // focused.
    setFocusedIndex(index);
    if (index == ChangePlaylist)
        Q_EMIT changePlaylistRequested();
    else if (index == UpdateNow)
        checkForUpdate();
    else
        Q_EMIT panelRequested(index);
}

bool SettingController::updateOpensStore()
{
#ifdef Q_OS_WIN
    return !QStringLiteral(VANTORO_STORE_PRODUCT_ID).isEmpty();
#else
    return false;
#endif
}

QUrl SettingController::updateAddress()
{
    if (updateOpensStore())
        return QUrl(u"ms-windows-store://pdp/?productid="_s + QStringLiteral(VANTORO_STORE_PRODUCT_ID));
    return QUrl(AppGlobals::instance().portalWebUrl);
}

bool SettingController::isLatestVersion()
{
    const AppGlobals &globals = AppGlobals::instance();
    // A plain equality test with no ordering: any difference between the two leads on to the
    // update address.
    return globals.appVersion == globals.latestAppVersion;
}

void SettingController::checkForUpdate()
{
    if (isLatestVersion()) {
        PopupService::instance()->showToast(tr_(u"current_is_latest_version"_s), PopupService::TOAST_DEFAULT_WIDTH, 50);
        return;
    }
    const QUrl address = updateAddress();
    // With an invalid or empty address nothing opens and no toast appears.
    if (address.isValid() && !address.isEmpty())
        QDesktopServices::openUrl(address); // a launcher failure is ignored
}
