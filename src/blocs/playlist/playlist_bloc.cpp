/*
 * Turns calls from outside into events for two handlers, each of which derives a new state from
 * the current one by copy. Once a state changes, announceChanges() carries the difference into the
 * row model first and then announces the properties, so a listener that reads the model already
 * finds the new rows and selection.
 */
#include "playlist_bloc.h"

using Status = Enums::PlayListProcessStatus;

PlayListBloc::PlayListBloc(QObject *parent) : Bloc(PlayListState{}, parent) {}

QVariantList PlayListBloc::playlistValues() const
{
    QVariantList out;
    for (const PlayListPtr &p : state().playlists.value_or(QList<PlayListPtr>()))
        out.append(QVariant::fromValue(*p));
    return out;
}

void PlayListBloc::updatePlayLists(const QList<PlayListPtr> &playlists)
{
    dispatch(&PlayListBloc::onUpdatePlayLists, UpdatePlayLists{{}, playlists});
}

void PlayListBloc::selectPlayList(const QString &id)
{
    dispatch(&PlayListBloc::onSelectPlayList, SelectPlayList{{}, id});
}

void PlayListBloc::announceChanges(const PlayListState &before, const PlayListState &after)
{
    // Read before the model changes, because the row depends on both the list and the id. With "b"
    // selected, replacing [a, b] by [b] moves the row from 1 to 0 while the id stays the same.
    const int rowBefore = m_model.selectedRow();
    if (before.playlists != after.playlists)
        m_model.setPlaylists(after.playlists.value_or(QList<PlayListPtr>()));
    if (before.selectedPlaylistId != after.selectedPlaylistId)
        m_model.setSelectedId(after.selectedPlaylistId.value_or(QString()));
    announce(before.status, after.status, &PlayListBloc::statusChanged);
    announce(before.selectedPlaylistId, after.selectedPlaylistId, &PlayListBloc::selectedPlaylistIdChanged);
    announce(rowBefore, m_model.selectedRow(), &PlayListBloc::selectedIndexChanged);
}

QCoro::Task<> PlayListBloc::onUpdatePlayLists(UpdatePlayLists event)
{
    emitWith([&](const PlayListState &s) { return s.copyWithPlaylists(Status::UPDATED, event.playlists); });
    co_return;
}

QCoro::Task<> PlayListBloc::onSelectPlayList(SelectPlayList event)
{
    emitWith([&](const PlayListState &s) { return s.copyWithSelected(Status::SELECTED, event.id); });
    Q_EMIT playlistSelected(event.id);
    co_return;
}
