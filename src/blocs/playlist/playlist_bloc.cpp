#include "playlist_bloc.h"


using Status = Enums::PlayListProcessStatus;

PlayListBloc::PlayListBloc(QObject *parent) : Bloc(PlayListState{}, parent)
{}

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

QCoro::Task<> PlayListBloc::onUpdatePlayLists(UpdatePlayLists event)
{
    emitWith([&](const PlayListState &s) { return s.copyWithPlaylists(Status::UPDATED, event.playlists); });
    co_return;
}

QCoro::Task<> PlayListBloc::onSelectPlayList(SelectPlayList event)
{
    emitWith([&](const PlayListState &s) { return s.copyWithSelected(Status::SELECTED, event.id); });
    co_return;
}
