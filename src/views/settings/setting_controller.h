#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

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
