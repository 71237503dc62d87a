#include "playlist_bloc.h"

#include "repositories/playlist/playlist_repository.h"

using Status = Enums::PlayListProcessStatus;

PlayListBloc::PlayListBloc(PlaylistRepository &repository, QObject *parent)
    : Bloc(PlayListState{}, parent), m_repository(repository)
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

void PlayListBloc::selectPlayList(const QString &id, bool alreadySelected)
{
    dispatch(&PlayListBloc::onSelectPlayList, SelectPlayList{{}, id, alreadySelected});
}

QCoro::Task<> PlayListBloc::onUpdatePlayLists(UpdatePlayLists event)
{
    emitWith([&](const PlayListState &s) { return s.copyWithPlaylists(Status::UPDATED, event.playlists); });
    co_return;
}

QCoro::Task<> PlayListBloc::onSelectPlayList(SelectPlayList event)
{
    QPointer<PlayListBloc> self(this);
    if (!event.alreadySelected) {
        auto selecting = m_repository.select(event.id, false);
        co_await std::move(selecting);
    }
    if (!self)
        co_return;
    emitWith([&](const PlayListState &s) { return s.copyWithSelected(Status::SELECTED, event.id); });
}
