#pragma once

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "blocs/bloc_base.h"
#include "blocs/playlist/playlist_list_model.h"
#include "playlist_event.h"
#include "playlist_state.h"

// Holds the device's playlists as the portal delivers them and the id of the
// selected one. It holds state only: updatePlayLists() publishes UPDATED
// with the list, selectPlayList() publishes SELECTED with the id. Running a
// selection (sign-in, loading) is the caller's business, which then reports
// the choice here.
//
// QML: `playlists` is a list model of the playlists with the selected row
// marked; `selectedIndex` is that row. A selection changes two rows, never
// the whole list.
class VANTORO_EXPORT PlayListBloc : public Bloc<PlayListState>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::PlayListProcessStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(PlayListListModel *playlists READ playlists CONSTANT)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY selectedPlaylistIdChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit PlayListBloc(QObject *parent = nullptr);

    [[nodiscard]] Enums::PlayListProcessStatus status() const { return state().status; }
    [[nodiscard]] QString selectedPlaylistId() const { return state().selectedPlaylistId.value_or(QString()); }
    [[nodiscard]] PlayListListModel *playlists() { return &m_model; }
    [[nodiscard]] int selectedIndex() const { return m_model.selectedRow(); }
    // The playlists as PlayListModel values (a handful of items).
    [[nodiscard]] QVariantList playlistValues() const;

    // Queues an UpdatePlayLists event.
    void updatePlayLists(const QList<PlayListPtr> &playlists);
    // Queues a SelectPlayList event: publishes SELECTED with the id.
    void selectPlayList(const QString &id);

Q_SIGNALS:
    void statusChanged();
    void selectedPlaylistIdChanged();
    void selectedIndexChanged();
    // SELECTED was published with this id (also when it was the selected one).
    void playlistSelected(const QString &id);

protected:
    bool isSameState(const PlayListState &a, const PlayListState &b) const override { return a == b; }
    void announceChanges(const PlayListState &before, const PlayListState &after) override;

private:
    QCoro::Task<> onUpdatePlayLists(UpdatePlayLists event);
    QCoro::Task<> onSelectPlayList(SelectPlayList event);

    PlayListListModel m_model;
};
