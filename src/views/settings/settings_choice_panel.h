#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_bloc.h"
#include "shared/utils/vantoro_export.h"

// The choice panels of the settings (language, time format, refresh period,
// live sort order) and the clear-history panel. Each reads its stored value
// when made, works on a copy and writes only its own setting on apply().
class VANTORO_EXPORT SettingsChoicePanel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex WRITE setFocusedIndex NOTIFY focusedIndexChanged)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenChanged)
    Q_PROPERTY(int count READ count NOTIFY kindChanged)
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
public:
    enum Kind { Language, TimeFormat, UpdatePeriod, LiveSort, ClearHistory };
    Q_ENUM(Kind)
    enum Roles { LabelRole = Qt::UserRole + 1, ValueRole, CheckedRole };

    explicit SettingsChoicePanel(QObject *parent = nullptr);

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] int focusedIndex() const { return m_focused; }
    void setFocusedIndex(int index);
    // The marked entry of a single choice; -1 when none.
    [[nodiscard]] int chosenIndex() const { return m_chosen; }
    [[nodiscard]] int count() const { return int(m_values.size()); }
    // The holder whose history is cleared (default: the application's).
    [[nodiscard]] ContentBloc *bloc() const;
    void setBloc(ContentBloc *bloc);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Marks entry `row` (the clear-history panel toggles it).
    Q_INVOKABLE void choose(int row);
    // Moves the focus by `delta` without wrapping; false at an end.
    Q_INVOKABLE bool moveFocus(int delta);
    // Writes this panel's setting (or clears the marked histories).
    Q_INVOKABLE void apply();

    // The language codes in panel order and their names.
    [[nodiscard]] static const QStringList &languageCodes();
    [[nodiscard]] static const QStringList &languageNames();

Q_SIGNALS:
    void kindChanged();
    void focusedIndexChanged();
    void chosenChanged();
    void blocChanged();

private:
    void load();

    Kind m_kind = TimeFormat;
    QStringList m_values;
    QStringList m_labelKeys; // string-table keys; empty for the language names
    QList<bool> m_marked;    // clear-history marks
    int m_chosen = -1;
    int m_focused = 0;
    QPointer<ContentBloc> m_bloc;
};
