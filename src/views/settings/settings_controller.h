#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "shared/utils/vantoro_export.h"
#include "shared/utils/enums.h"

#include "blocs/content/content_bloc.h"

// The settings grid: twelve entries in three columns, the focused entry, the
// keys that move the focus and what each entry does. Panels are opened by the
// screen; the two actions (change of playlist, update check) run here.
class VANTORO_EXPORT SettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int focusedIndex READ focusedIndex WRITE setFocusedIndex NOTIFY focusedIndexChanged)
    Q_PROPERTY(QStringList titleKeys READ titleKeys CONSTANT)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    Q_PROPERTY(bool updateOpensStore READ updateOpensStore CONSTANT)
public:
    static constexpr int ENTRY_COUNT = 12;
    enum Entry {
        ChangePlaylist,
        ParentControl,
        Language,
        HideLive,
        HideMovies,
        HideSeries,
        ClearHistory,
        LiveSort,
        TimeFormat,
        Automatic,
        Subtitles,
        UpdateNow
    };
    Q_ENUM(Entry)

    using QObject::QObject;

    [[nodiscard]] int focusedIndex() const { return m_focused; }
    void setFocusedIndex(int index);
    [[nodiscard]] static QStringList titleKeys();
    [[nodiscard]] static QStringList icons();

    // Where an arrow or Tab (`key`, a Qt::Key) goes from entry `from`; `from`
    // when it finds no target. Right and Left walk 1, 7, 2, 8, 3, 9, 4, 10,
    // 5, 11, 6, 7 from the first occurrence of `from`.
    [[nodiscard]] static int target(int from, int key);
    // A key-down at the grid: true when it was used. Without a focused entry
    // an arrow or Tab only focuses entry 0; Enter opens the focused entry.
    Q_INVOKABLE bool handleKey(int key);
    // Opens entry `index`: panels are announced with panelRequested, the
    // change of playlist with changePlaylistRequested; the update check runs.
    Q_INVOKABLE void activate(int index);

    // The update entry opens the Store page only on Windows with a Store
    // identifier; elsewhere it opens the portal's website.
    [[nodiscard]] static bool updateOpensStore();
    // The address the update entry opens when a newer version exists.
    [[nodiscard]] static QUrl updateAddress();
    // True when the running version is the latest the portal reported.
    [[nodiscard]] static bool isLatestVersion();

Q_SIGNALS:
    void focusedIndexChanged();
    void panelRequested(int entry);
    void changePlaylistRequested();

private:
    void checkForUpdate();

    int m_focused = -1;
};

// The PIN change panel: current PIN, new PIN, confirmation. OK checks the
// three fields, sends the new PIN to the portal and stores it only when the
// portal took it. A PIN is exactly four digits, as the PIN prompt takes it.
class VANTORO_EXPORT PinChangePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current MEMBER m_current NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPin MEMBER m_new NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirm MEMBER m_confirm NOTIFY fieldsChanged)
    Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
    Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
    Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static inline const QString NOT_FOUR_DIGITS = QStringLiteral("The PIN must be exactly four digits");

    using QObject::QObject;

    [[nodiscard]] bool currentValid() const { return m_currentValid; }
    [[nodiscard]] bool newValid() const { return m_newValid; }
    [[nodiscard]] bool confirmValid() const { return m_confirmValid; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // The checks in order; the first failing one decides. Gives the message
    // (empty when all pass) and clears the flags of the fields at fault.
    struct Check {
        QString message;
        bool currentValid = true;
        bool newValid = true;
        bool confirmValid = true;
    };
    [[nodiscard]] static Check check(const QString &current, const QString &newPin, const QString &confirm,
                                     const QString &lockCode);
    [[nodiscard]] static bool isPin(const QString &text);

    // OK: a failed check shows its toast and keeps the panel; otherwise the
    // portal is asked and the panel closes with the outcome's toast.
    Q_INVOKABLE void submit();
    QCoro::Task<> submitAsync();

Q_SIGNALS:
    void fieldsChanged();
    void validityChanged();
    void busyChanged();
    // The panel is done (the PIN was sent, whatever the portal said).
    void finished(bool stored);

private:
    QString m_current, m_new, m_confirm;
    bool m_currentValid = true, m_newValid = true, m_confirmValid = true;
    bool m_busy = false;
};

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

// The protected-categories panel of one kind: the kind's categories without
// the four special ones, marked when protected. Works on a copy; save()
// writes the kind's list (and nothing else).
class VANTORO_EXPORT LockedCategoriesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Enums::ContentsType kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, CheckedRole };

    explicit LockedCategoriesModel(QObject *parent = nullptr);

    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    void setKind(Enums::ContentsType kind);
    [[nodiscard]] ContentBloc *bloc() const;
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] int count() const { return int(m_ids.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void save();
    // The working list, in the stored order, new marks last.
    [[nodiscard]] QStringList lockedIds() const { return m_locked; }

Q_SIGNALS:
    void kindChanged();
    void blocChanged();
    void countChanged();

private:
    void rebuild();

    Enums::ContentsType m_kind = Enums::ContentsType::channel;
    QPointer<ContentBloc> m_bloc;
    QStringList m_ids;
    QStringList m_titles;
    QStringList m_locked;
};
