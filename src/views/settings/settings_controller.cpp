#include "shared/config/app_environment.h"
#include "views/settings/settings_controller.h"

#include <QDesktopServices>
#include <QPointer>
#include <QRegularExpression>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_state.h"
#include "blocs/localization/localization_bloc.h"
#include "l10n/app_localizations.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"

#ifndef VANTORO_STORE_PRODUCT_ID
// The build may define the product id; this fallback keeps the uses below compiling when it does
// not.
#define VANTORO_STORE_PRODUCT_ID ""
#endif

using namespace Qt::StringLiterals;

namespace {

QString tr_(const QString &key)
{
    return AppLocalizations::instance()->text(key);
}

StorageRepository &storage()
{
    return AppEnvironment::runServices().storage();
}

// Null while there is no application object, so callers test the result before use.
ContentBloc *appContent()
{
    MyApp *app = MyApp::instance();
    return app ? app->content() : nullptr;
}

} // namespace

// ---- SettingController ----

void SettingController::setFocusedIndex(int index)
{
    // Any index outside the entries becomes -1, which means no entry has the focus.
    index = (index >= 0 && index < ENTRY_COUNT) ? index : -1;
    if (index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusedIndexChanged();
}

// The position in this list is the entry's index and must match icons(): index 11, for example, is
// update_now here and update.png there. Insert or move an entry in both, and check the numbers in
// target() too.
QStringList SettingController::titleKeys()
{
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

// Works out the next entry without changing any state. Down, Tab and Up step through the indexes
// and stop at both ends, while Left and Right walk the fixed zigzag in `sequence`.
int SettingController::target(int from, int key)
{
    // Right from 1 gives 7, then 2, then 8; Left from 1 stays at 1. Entry 7 stands here twice and
    // the search finds the first, so Right from 6 gives 7, but from 7 the neighbours are 1 and 2.
    static const int sequence[] = {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};
    constexpr int length = int(std::size(sequence));
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Tab: return from + 1 < ENTRY_COUNT ? from + 1 : from;
    case Qt::Key_Up: return from > 0 ? from - 1 : from;
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const int *at = std::find(std::begin(sequence), std::end(sequence), from);
        // Entry 0 is not in the sequence, so Left and Right leave it where it is.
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
    // With no focus yet, the first of these keys lands on entry 0 whatever its direction. The key
    // counts as used even when the focus cannot move further.
    case Qt::Key_Tab: setFocusedIndex(m_focused < 0 ? 0 : target(m_focused, key)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a focused entry there is nothing to open, so the key is left to the caller.
        if (m_focused < 0)
            return false;
        activate(m_focused);
        return true;
    default: return false;
    }
}

// Focus moves first, so a mouse click and the Enter key leave the same entry focused. Two entries
// are handled apart; any other sends its index out for a panel to be shown.
void SettingController::activate(int index)
{
    if (index < 0 || index >= ENTRY_COUNT)
        return;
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
    // The id is a compile-time literal, so whether updates lead to the store or to the portal page
    // is fixed for a given build.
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

// Tests equality, not order: any difference between the two versions counts as an update being
// available.
bool SettingController::isLatestVersion()
{
    const AppGlobals &globals = AppGlobals::instance();
    return globals.appVersion == globals.latestAppVersion;
}

void SettingController::checkForUpdate()
{
    if (isLatestVersion()) {
        PopupService::instance()->showToast(tr_(u"current_is_latest_version"_s), PopupService::TOAST_DEFAULT_WIDTH, 50);
        return;
    }
    const QUrl address = updateAddress();
    // An address that cannot be used ends the check quietly, with neither a page nor a toast.
    if (address.isValid() && !address.isEmpty())
        QDesktopServices::openUrl(address); // a launcher failure is ignored
}

// ---- PinChangePanel ----

bool PinChangePanel::isPin(const QString &text)
{
    // Compiled once, on first use. The anchors make the whole text count: 12345 fails instead of
    // matching on its first four digits.
    static const QRegularExpression fourDigits(u"^[0-9]{4}$"_s);
    return fourDigits.match(text).hasMatch();
}

// Reports the first failing rule only, so the order decides what the user sees; an empty message
// means every rule passed. With lock code 1234, the entries 1234, 5678 and 5679 get as far as the
// last rule, which marks both the new and the confirming field.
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
        // Used as it stands, without the key lookup the other messages go through.
        c.message = NOT_FOUR_DIGITS;
    } else if (confirm.isEmpty()) {
        c.confirmValid = false;
        c.message = tr_(u"password_confirm_is_required"_s);
    } else if (newPin != confirm) {
        c.newValid = false;
        c.confirmValid = false;
        c.message = tr_(u"password_not_match"_s);
    }
    return c;
}

void PinChangePanel::submit()
{
    // One change at a time: a second press while the request is running is dropped. The coroutine
    // starts at once and sets m_busy before its first wait, so the flag is already up when this
    // returns.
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
    Q_EMIT validityChanged();
    if (!c.message.isEmpty()) {
        PopupService::instance()->showToast(c.message, 400, 30);
        co_return;
    }
    const QString pin = m_new;
    QPointer<PinChangePanel> self(this);
    m_busy = true;
    Q_EMIT busyChanged();
    PopupService *popups = PopupService::instance();
    popups->showProgressing();
    AppServices &services = AppEnvironment::runServices();
    auto task = services.playlist().updatePin(pin);
    const bool accepted = co_await std::move(task);
    popups->hideProgressing();
    if (accepted)
        services.storage().saveLockCode(pin);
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

// ---- SettingsChoicePanel ----

SettingsChoicePanel::SettingsChoicePanel(QObject *parent) : QAbstractListModel(parent)
{
    load();
}

// Row by row the partner of languageNames(): row 2 is pt_BR here and Brasil there. Both lists must
// keep the same length and order, since data() takes the label by row and apply() the code.
const QStringList &SettingsChoicePanel::languageCodes()
{
    static const QStringList codes = {u"ar"_s, u"fr"_s, u"pt_BR"_s, u"pt"_s, u"es"_s, u"en"_s, u"it"_s,
                                      u"de"_s, u"th"_s, u"tr"_s,    u"el"_s, u"sk"_s, u"da"_s, u"sr"_s,
                                      u"hi"_s, u"he"_s, u"pl"_s,    u"sq"_s, u"bg"_s, u"uk"_s, u"nl"_s,
                                      u"id"_s, u"ru"_s, u"sv"_s,    u"zh"_s};
    return codes;
}

const QStringList &SettingsChoicePanel::languageNames()
{
    static const QStringList names = {
        u"Arabic"_s,     u"Français"_s,         u"Brasil"_s,    u"Português"_s, u"Español"_s,
        u"English"_s,    u"Italiano"_s,         u"Deutsch"_s,   u"Thai"_s,      u"Türkce"_s,
        u"Ελληνικά"_s,   u"Slovák"_s,           u"Danska"_s,    u"Српски"_s,    u"हिन्दी"_s,
        u"עברית"_s,      u"Polskie"_s,          u"Shqiptare"_s, u"български"_s, u"Український"_s,
        u"Nederlands"_s, u"bahasa Indonesia"_s, u"Русский"_s,   u"Svenska"_s,   u"中文"_s};
    return names;
}

// Setting the same kind again does not reload, so a choice not yet applied survives. The rows are
// in place before kindChanged is sent.
void SettingsChoicePanel::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    load();
    Q_EMIT kindChanged();
}

// Refills rows, stored choice and focus for the current kind, dropping any choice not applied.
// Labels are kept as keys and looked up in data(), except language names, which are shown as
// written.
void SettingsChoicePanel::load()
{
    beginResetModel();
    m_labelKeys.clear();
    m_marked.clear();
    const StorageRepository &store = storage();
    QString stored;
    switch (m_kind) {
    case Language:
        m_values = languageCodes();
        stored = store.getCoreData(StorageKeys::LANGUAGE_CODE);
        break;
    case TimeFormat:
        m_values = {u"12-hour"_s, u"24-hour"_s};
        m_labelKeys = {u"hour_format_12"_s, u"hour_format_24"_s};
        stored = store.getCoreData(StorageKeys::TIME_FORMAT, u"12-hour"_s);
        break;
    case UpdatePeriod:
        m_values = {u"0"_s, u"1"_s, u"2"_s};
        m_labelKeys = {u"auto_update_everytime"_s, u"auto_update_everyday"_s, u"auto_update_2day"_s};
        stored = store.getCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, u"1"_s);
        break;
    case LiveSort:
        m_values = {u"default"_s, u"a-z"_s, u"z-a"_s};
        m_labelKeys = {u"string_default"_s, u"sort_a_z"_s, u"sort_z_a"_s};
        stored = store.getCoreData(StorageKeys::SORT_CHANNEL_TYPE, u"default"_s);
        break;
    case ClearHistory:
        m_values = {u"movie"_s, u"series"_s, u"channel"_s};
        m_labelKeys = {u"movies"_s, u"series"_s, u"live"_s};
        m_marked = {false, false, false};
        break;
    }
    // An empty stored value takes the kind's default, which for UpdatePeriod is row 1. Language
    // has no default here and may end with no row chosen.
    if (stored.isEmpty() && m_kind != Language && m_kind != ClearHistory)
        stored = m_values.value(m_kind == UpdatePeriod ? 1 : 0);
    m_chosen = -1;
    for (int i = 0; i < m_values.size() && m_kind != ClearHistory; ++i) {
        // Case is ignored because apply() can store a language code in lower case: pt_br must
        // still find pt_BR. A value that matches no row leaves m_chosen at -1.
        if (m_values[i].compare(stored, Qt::CaseInsensitive) == 0) {
            m_chosen = i;
            break;
        }
    }
    // The focus needs a real row, so with nothing chosen it starts at row 0 while no row is shown
    // as checked.
    m_focused = std::max(0, m_chosen);
    endResetModel();
    Q_EMIT chosenChanged();
    Q_EMIT focusedIndexChanged();
}

void SettingsChoicePanel::setFocusedIndex(int index)
{
    if (index < 0 || index >= m_values.size() || index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusedIndexChanged();
}

// A bloc set on the panel wins over the application's own; the result can be null when there is
// neither.
ContentBloc *SettingsChoicePanel::bloc() const
{
    return m_bloc ? m_bloc.data() : appContent();
}

void SettingsChoicePanel::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    m_bloc = bloc;
    Q_EMIT blocChanged();
}

int SettingsChoicePanel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant SettingsChoicePanel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case LabelRole: return m_kind == Language ? languageNames().value(row) : tr_(m_labelKeys.value(row));
    case ValueRole: return m_values.value(row);
    // ClearHistory rows are independent check marks; in the other kinds the one chosen row is
    // checked.
    case CheckedRole: return m_kind == ClearHistory ? m_marked.value(row) : row == m_chosen;
    default: return {};
    }
}

QHash<int, QByteArray> SettingsChoicePanel::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}, {CheckedRole, "checked"}};
}

void SettingsChoicePanel::choose(int row)
{
    if (row < 0 || row >= m_values.size())
        return;
    setFocusedIndex(row);
    if (m_kind == ClearHistory) {
        // Marks can be combined and taken back, so this kind flips a flag and leaves m_chosen
        // alone.
        m_marked[row] = !m_marked[row];
        Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
        return;
    }
    const int before = m_chosen;
    m_chosen = row;
    // The row losing the check is announced as well, or the view would go on showing two checked
    // rows.
    if (before >= 0)
        Q_EMIT dataChanged(index(before), index(before), {CheckedRole});
    Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
    Q_EMIT chosenChanged();
}

// Returns false at either end and leaves the focus alone, so the caller can tell that the list did
// not use the move.
bool SettingsChoicePanel::moveFocus(int delta)
{
    const int next = m_focused + delta;
    if (next < 0 || next >= m_values.size())
        return false;
    setFocusedIndex(next);
    return true;
}

void SettingsChoicePanel::apply()
{
    StorageRepository &store = storage();
    if (m_kind == ClearHistory) {
        ContentBloc *content = bloc();
        // Must stay in the row order load() gives ClearHistory, since m_marked is read by the same
        // index: marks of true, false, true clear films and channels.
        static const Enums::ContentsType kinds[] = {Enums::ContentsType::movie, Enums::ContentsType::series,
                                                    Enums::ContentsType::channel};
        for (int i = 0; i < 3; ++i) {
            if (m_marked[i] && content)
                content->clearLocalContent(kinds[i]);
        }
        return;
    }
    if (m_chosen < 0)
        return; // nothing chosen: nothing to apply
    const QString value = m_values[m_chosen];
    switch (m_kind) {
    case Language:
        // With a running application the localization bloc takes the change; without one the code
        // goes straight to storage, in lower case.
        if (MyApp *app = MyApp::instance())
            app->localization()->selectLanguage(value);
        else
            store.saveCoreData(StorageKeys::LANGUAGE_CODE, value.toLower());
        break;
    case TimeFormat: store.saveCoreData(StorageKeys::TIME_FORMAT, value); break;
    case UpdatePeriod: store.saveCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, value); break;
    // Only the sort order: the archive icon has a setting of its own.
    case LiveSort: store.saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, value); break;
    // Not reached, as the branch above has already returned for this kind.
    case ClearHistory: break;
    }
}

// ---- LockedCategoriesModel ----

LockedCategoriesModel::LockedCategoriesModel(QObject *parent) : QAbstractListModel(parent)
{
    rebuild();
}

ContentBloc *LockedCategoriesModel::bloc() const
{
    return m_bloc ? m_bloc.data() : appContent();
}

void LockedCategoriesModel::setKind(Enums::ContentsType kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    rebuild();
    Q_EMIT kindChanged();
}

void LockedCategoriesModel::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    m_bloc = bloc;
    rebuild();
    Q_EMIT blocChanged();
}

void LockedCategoriesModel::rebuild()
{
    beginResetModel();
    m_ids.clear();
    m_titles.clear();
    if (ContentBloc *content = bloc()) {
        for (const CategoryPtr &category : ContentState::categoriesOf(content->state(), m_kind)) {
            if (ContentBloc::specialCategoryIds().contains(category->id))
                continue;
            m_ids.append(category->id);
            m_titles.append(category->title);
        }
    }
    m_locked = storage().getLockedCategories(m_kind);
    m_locked.removeAll(QString());
    endResetModel();
    Q_EMIT countChanged();
}

int LockedCategoriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant LockedCategoriesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case IdRole: return m_ids[index.row()];
    case TitleRole: return m_titles[index.row()];
    case CheckedRole: return m_locked.contains(m_ids[index.row()]);
    default: return {};
    }
}

QHash<int, QByteArray> LockedCategoriesModel::roleNames() const
{
    return {{IdRole, "categoryId"}, {TitleRole, "title"}, {CheckedRole, "checked"}};
}

void LockedCategoriesModel::toggle(int row)
{
    if (row < 0 || row >= m_ids.size())
        return;
    const QString &id = m_ids[row];
    // removeAll() returns how many it removed, so zero means the category was not locked and is
    // added. With 5 and 9 locked, toggling 9 leaves 5, and toggling it again gives 5 and 9.
    if (!m_locked.removeAll(id))
        m_locked.append(id);
    Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
}

void LockedCategoriesModel::save()
{
    // Writes the whole set as one comma-separated text under the key of this kind. Stored ids that
    // have no row here stay in m_locked and are written back unchanged.
    storage().saveStringData(StorageKeys::lockedCategoriesKey(m_kind), m_locked.join(u','));
}
