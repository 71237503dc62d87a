/*
 * Serves several settings panels from one list model, with m_kind deciding the rows, the storage
 * key and what OK does. load() fills the values, labels and current choice from storage. choose()
 * then changes only the model, and apply() makes the change take effect. ClearHistory differs from
 * the others: it has independent marks in m_marked instead of a single m_chosen row, and it reads
 * nothing from storage.
 */
#include "views/settings/settings_choice_panel.h"

#include "blocs/content/content_state.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "views/settings/settings_services.h"

using namespace Qt::StringLiterals;
using namespace SettingsServices;

SettingsChoicePanel::SettingsChoicePanel(QObject *parent) : QAbstractListModel(parent)
{
    load();
}

const QStringList &SettingsChoicePanel::languageCodes()
{
    // Row i here belongs to row i of languageNames(), so a language must be added or moved in both
    // lists. Row 2, for example, is pt_BR and Brasil.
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

void SettingsChoicePanel::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    load();
    Q_EMIT kindChanged();
}

void SettingsChoicePanel::load()
{
    beginResetModel();
    // These two are not set by every kind, so values from the previous kind must be cleared.
    // m_values needs no clearing, as each case assigns it.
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
    // An empty stored value falls back to the kind's default row: index 1 for UpdatePeriod, index
    // 0 for TimeFormat and LiveSort. Language has no such default, so with nothing stored no row
    // is marked.
    if (stored.isEmpty() && m_kind != Language && m_kind != ClearHistory)
        stored = m_values.value(m_kind == UpdatePeriod ? 1 : 0);
    m_chosen = -1;
    for (int i = 0; i < m_values.size() && m_kind != ClearHistory; ++i) {
        // Case is ignored because apply() can store a language code in lower case: pt_br still
        // finds pt_BR. The whole text must match, so pt does not select pt_BR. An unknown value
        // leaves m_chosen at -1.
        if (m_values[i].compare(stored, Qt::CaseInsensitive) == 0) {
            m_chosen = i;
            break;
        }
    }
    // Some row is focused even when none is chosen: -1 gives row 0.
    m_focused = std::max(0, m_chosen);
    endResetModel();
    Q_EMIT chosenChanged();
    Q_EMIT focusedIndexChanged();
}

void SettingsChoicePanel::setFocusedIndex(int index)
{
    // An index outside the list is ignored and the old focus stays.
    if (index < 0 || index >= m_values.size() || index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusedIndexChanged();
}

ContentBloc *SettingsChoicePanel::bloc() const
{
    // A bloc that was never set, or has since been destroyed, is replaced by the application's.
    return m_bloc ? m_bloc.data() : appContent();
}

void SettingsChoicePanel::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    // No reload is needed, since the rows do not depend on the bloc; only apply() uses it, to
    // clear history.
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
    // Language names are shown as written, without translation, while the other kinds translate
    // their label key.
    case LabelRole: return m_kind == Language ? languageNames().value(row) : tr_(m_labelKeys.value(row));
    case ValueRole: return m_values.value(row);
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
        // Several marks can be set together, and choosing a row again takes its mark off.
        m_marked[row] = !m_marked[row];
        Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
        return;
    }
    const int before = m_chosen;
    m_chosen = row;
    // The old row has to be redrawn as well, or two rows would look checked: going from 0 to 2
    // reports both. With -1 there was no old row to report.
    if (before >= 0)
        Q_EMIT dataChanged(index(before), index(before), {CheckedRole});
    Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
    Q_EMIT chosenChanged();
}

bool SettingsChoicePanel::moveFocus(int delta)
{
    const int next = m_focused + delta;
    // The focus does not wrap. In a list of three, a delta of 1 from row 2 gives 3, so the focus
    // stays and the caller gets false.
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
        // The order must match the movie, series, channel rows set in load(), because m_marked is
        // read with the same index.
        static const Enums::ContentsType kinds[] = {Enums::ContentsType::movie, Enums::ContentsType::series,
                                                    Enums::ContentsType::channel};
        for (int i = 0; i < 3; ++i) {
            // Each marked kind is cleared separately; without a content bloc the marks have no
            // effect.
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
        // The bloc receives the code exactly as listed. Only without a bloc is the code written
        // straight to storage, in lower case, which load() still recognises.
        if (LocalizationBloc *localization = appLocalization())
            localization->selectLanguage(value);
        else
            store.saveCoreData(StorageKeys::LANGUAGE_CODE, value.toLower());
        break;
    case TimeFormat: store.saveCoreData(StorageKeys::TIME_FORMAT, value); break;
    case UpdatePeriod: store.saveCoreData(StorageKeys::CONTENT_UPDATE_PERIOD, value); break;
    // OK here also turns the catch-up clocks of the channel rows off, whatever the order.
    case LiveSort:
        store.saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, value);
        ArchiveIconSetting::hide(store);
        break;
    case ClearHistory: break;
    }
}
