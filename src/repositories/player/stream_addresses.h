#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

struct ChannelModel;
struct ContentModel;
struct EpisodModel;
struct ProgramModel;

// What the media player opens for one record: the address and the request
// headers (mpv option names, as MediaPlayer::open takes them).
struct VANTORO_EXPORT StreamRequest {
    QString address; // empty: nothing to open
    QVariantMap headers;
};

// The one place a catalogue record becomes a stream request, for the
// playlist of one context: a channel, a film, an episode or a past programme
// of a channel (catch-up). A playlist reached through the player API gets
// the provider's address forms (PlayerRepository::playUrl, programPlayUrl)
// for the context's account; an M3U playlist plays each record's own
// address. Every request carries the playlist's user agent; a channel's own
// headers (its user agent, its referrer) come on top.
class VANTORO_EXPORT StreamAddresses
{
public:
    // The catch-up address of `program` on `channel`, "" when there is none.
    using CatchUp = std::function<QString(const PlaylistContext &, const ChannelModel &, const ProgramModel &)>;

    explicit StreamAddresses(PlaylistContextPtr context);

    [[nodiscard]] StreamRequest channel(const ChannelModel &channel) const;
    [[nodiscard]] StreamRequest film(const ContentModel &film) const;
    [[nodiscard]] StreamRequest episode(const EpisodModel &episode) const;
    [[nodiscard]] StreamRequest programme(const ChannelModel &channel, const ProgramModel &program) const;

    // The catch-up rule of one channel record: the provider's time-shift
    // service for a player-API playlist; for an M3U playlist the channel's
    // own address (no catch-up), where the playlist's catch-up modes (an
    // attribute of the record) choose their own rule.
    [[nodiscard]] static CatchUp catchUpOf(const PlaylistContext &context, const ChannelModel &channel);

private:
    [[nodiscard]] QVariantMap playlistHeaders() const;
    PlaylistContextPtr m_context;
};
