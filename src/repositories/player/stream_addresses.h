#pragma once

#include <QString>
#include <QTimeZone>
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
// address, and a channel's catch-up mode (default, append, shift,
// flussonic, xc, vod) builds the address of its past programmes. Every
// request carries the playlist's user agent; a channel's own headers come
// on top.
class VANTORO_EXPORT StreamAddresses
{
public:
    // When an address is made: now (epoch seconds) and the zone of the
    // channel's wall clock, for the templates that ask for date fields.
    struct Moment {
        qint64 now = 0;
        QTimeZone zone;
    };
    // The catch-up address of `program` on `channel`, "" when there is none.
    using CatchUp =
        std::function<QString(const PlaylistContext &, const ChannelModel &, const ProgramModel &, const Moment &)>;

    explicit StreamAddresses(PlaylistContextPtr context);

    // A fixed "now" and channel zone instead of the machine's clock and zone.
    void setMoment(qint64 now, const QTimeZone &zone);

    [[nodiscard]] StreamRequest channel(const ChannelModel &channel) const;
    [[nodiscard]] StreamRequest film(const ContentModel &film) const;
    [[nodiscard]] StreamRequest episode(const EpisodModel &episode) const;
    [[nodiscard]] StreamRequest programme(const ChannelModel &channel, const ProgramModel &program) const;

    // The catch-up rule of one channel record: the provider's time-shift
    // service for a player-API playlist; for an M3U playlist the channel's
    // catch-up mode, or its own address when it has none.
    [[nodiscard]] static CatchUp catchUpOf(const PlaylistContext &context, const ChannelModel &channel);

    // A catch-up template with its specifiers filled: {utc} ${start},
    // {utcend} ${end}, {lutc} ${now} ${timestamp}, {duration} {duration:X},
    // {offset:X}, {Y} {m} {d} {H} {M} {S}, {catchup-id}, the time ones also
    // as {utc:YmdHMS} / ${start:Y-m-d:H-M} and ${(b)yyyyMMddHHmmss} /
    // ${(e)...}. Times are epoch seconds; date fields are on the wall clock
    // of the moment's zone. With `program` null only the "now" specifiers
    // are filled (a live address).
    [[nodiscard]] static QString filled(const QString &pattern, const ProgramModel *program, const Moment &moment,
                                        double correctionHours = 0);

private:
    [[nodiscard]] QVariantMap playlistHeaders() const;
    [[nodiscard]] Moment moment() const;
    PlaylistContextPtr m_context;
    qint64 m_now = -1; // -1: the machine's clock
    QTimeZone m_zone = QTimeZone::systemTimeZone();
};
