#pragma once

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "blocs/bloc_base.h"
#include "playlist_event.h"
#include "playlist_state.h"


// Holds the device's playlists as the portal delivers them and the id of the
// selected one. It only holds what it is told: the selection coordinator runs
// selections and reports them here.
class VANTORO_EXPORT PlayListBloc : public Bloc<PlayListState>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::PlayListProcessStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QVariantList playlists READ playlistValues NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY stateChanged)
public:
    explicit PlayListBloc(QObject *parent = nullptr);

    [[nodiscard]] Enums::PlayListProcessStatus status() const { return state().status; }
    [[nodiscard]] QString selectedPlaylistId() const { return state().selectedPlaylistId.value_or(QString()); }
    // The playlists as PlayListModel values, for the screens (a handful of items).
    [[nodiscard]] QVariantList playlistValues() const;

    // Queues an UpdatePlayLists event.
    void updatePlayLists(const QList<PlayListPtr> &playlists);
    // Queues a SelectPlayList event: publishes SELECTED with `id`.
    void selectPlayList(const QString &id);

protected:
    bool isSameState(const PlayListState &a, const PlayListState &b) const override { return a == b; }

private:
    QCoro::Task<> onUpdatePlayLists(UpdatePlayLists event);
    QCoro::Task<> onSelectPlayList(SelectPlayList event);

};
