#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "shared/utils/vantoro_export.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/app_environment.h"

// The playlists section: the device's playlists plus an add row, the
// highlighted row, and Connect, Edit and Delete through the portal. The
// dialogs are the screen's; it asks for them through the signals.
class VANTORO_EXPORT PlaylistScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayListBloc *holder READ holder WRITE setHolder NOTIFY holderChanged)
    Q_PROPERTY(SelectionCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE selectItem NOTIFY selectedIndexChanged)
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY playlistCountChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString deviceKey READ deviceKey CONSTANT)
    Q_PROPERTY(QString websiteAddress READ websiteAddress CONSTANT)
public:
    static constexpr int CONNECT_WAIT_MS = 10000;
    static constexpr int AFTER_DELETE_MS = 50;

    explicit PlaylistScreenController(QObject *parent = nullptr);
    // Over `env`'s playlists and selection unless a view or a test sets others.
    explicit PlaylistScreenController(AppEnvironment env, QObject *parent = nullptr);

    [[nodiscard]] PlayListBloc *holder() const;
    void setHolder(PlayListBloc *holder);
    [[nodiscard]] SelectionCoordinator *coordinator() const;
    void setCoordinator(SelectionCoordinator *coordinator);

    [[nodiscard]] int selectedIndex() const { return m_selected; }
    // Highlights row `index` (the last row is the add row).
    void selectItem(int index);
    [[nodiscard]] int playlistCount() const;
    [[nodiscard]] bool connecting() const { return m_connecting; }
    [[nodiscard]] static QString macAddress();
    [[nodiscard]] static QString deviceKey();
    [[nodiscard]] static QString websiteAddress();

    // A key-down at the list: true when used (Escape never is).
    Q_INVOKABLE bool handleKey(int key);
    // Enter or a click on the highlighted row.
    Q_INVOKABLE void click();
    // The actions of the dialog for playlist row `row`.
    Q_INVOKABLE void connectTo(int row);
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void remove(int row);
    QCoro::Task<bool> removeConfirmed(QString id);
    Q_INVOKABLE bool isCurrent(int row) const;

    // Opens the portal website's playlists page (a launcher failure is ignored).
    Q_INVOKABLE void openWebsite();
    // Puts `text` on the clipboard and shows `message` when it is not empty.
    Q_INVOKABLE static void copy(const QString &text, const QString &message);

Q_SIGNALS:
    void holderChanged();
    void coordinatorChanged();
    void selectedIndexChanged();
    void playlistCountChanged();
    void connectingChanged();
    // Back to the home tiles.
    void homeRequested();
    // Connect / Edit / Delete for playlist row `row`.
    void actionsRequested(int row);
    // The editor for playlist row `row`, or a new playlist when `row` is -1.
    void editorRequested(int row, const QString &title);
    // The device has no playlist left: the start (portal sign-in) again.
    void restartRequested();

private:
    void setConnecting(bool connecting);

    AppEnvironment m_env;
    QPointer<PlayListBloc> m_holder;
    QPointer<SelectionCoordinator> m_coordinator;
    int m_selected = -1;
    bool m_connecting = false;
    // Owned: leaving the screen destroys it and with it a pending return home.
    QTimer m_connectWait;
};

// The playlist editor: name and address of a new or an existing playlist.
// Addresses are http(s) web addresses or existing local files; the address
// is checked after trimming.
class VANTORO_EXPORT PlaylistEditorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectionCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged)
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY playlistChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY addressChanged)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static inline const QString INVALID_URL = QStringLiteral("Invalid URL");

    explicit PlaylistEditorController(QObject *parent = nullptr);
    explicit PlaylistEditorController(AppEnvironment env, QObject *parent = nullptr);

    [[nodiscard]] SelectionCoordinator *coordinator() const;
    void setCoordinator(SelectionCoordinator *coordinator);
    [[nodiscard]] QString playlistId() const { return m_id; }
    // Edits the listed playlist with this id (its title and address fill the
    // fields); an empty id adds a new one.
    void setPlaylistId(const QString &id);
    [[nodiscard]] bool isNew() const { return m_id.isEmpty(); }
    [[nodiscard]] bool nameValid() const { return m_nameValid; }
    [[nodiscard]] bool urlValid() const { return m_urlValid; }
    [[nodiscard]] QString errorText() const { return m_error; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // The address to save for `text` (trimmed; a local file as its native
    // path), or an empty text when it is neither an http(s) address nor an
    // existing local file.
    [[nodiscard]] static QString acceptedAddress(const QString &text);

    // The file picker's choice; a cancelled picker never calls this.
    Q_INVOKABLE void setPickedFile(const QUrl &file);
    // OK: checks the fields, then saves through the portal.
    Q_INVOKABLE void submit();
    QCoro::Task<bool> submitAsync();

Q_SIGNALS:
    void coordinatorChanged();
    void playlistChanged();
    void nameChanged();
    void addressChanged();
    void validityChanged();
    void busyChanged();
    // Saved: close the editor.
    void finished();
    // Saved while the demo playlist is the current one: start again.
    void restartRequested();

private:
    AppEnvironment m_env;
    QPointer<SelectionCoordinator> m_coordinator;
    QString m_id;
    QString m_name;
    QString m_address;
    bool m_nameValid = true;
    bool m_urlValid = true;
    QString m_error;
    bool m_busy = false;
};
