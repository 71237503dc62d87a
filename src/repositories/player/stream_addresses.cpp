#include "repositories/player/stream_addresses.h"

#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/program_model.h"
#include "repositories/player/player_repository.h"

using namespace Qt::StringLiterals;

namespace {

PlayerRepository::Account accountOf(const PlaylistContext &context)
{
    return {context.account.server, context.account.username, context.account.password, context.serverTimeOffset};
}

QString timeShift(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program)
{
    return PlayerRepository::programPlayUrl(accountOf(context), channel.id, program.startTimestamp,
                                            program.stopTimestamp);
}

QString ownAddress(const PlaylistContext &, const ChannelModel &channel, const ProgramModel &)
{
    return channel.m3uUrl;
}

} // namespace

StreamAddresses::StreamAddresses(PlaylistContextPtr context) : m_context(std::move(context)) {}

QVariantMap StreamAddresses::playlistHeaders() const
{
    if (!m_context || m_context->userAgent.isEmpty())
        return {};
    return {{u"http-user-agent"_s, m_context->userAgent}};
}

StreamRequest StreamAddresses::channel(const ChannelModel &channel) const
{
    if (!m_context)
        return {};
    StreamRequest request;
    request.address = m_context->isM3u ? channel.m3uUrl
                                       : PlayerRepository::playUrl(accountOf(*m_context), u"live"_s, channel.id,
                                                                   channel.containerExtension);
    request.headers = playlistHeaders();
    if (const auto own = channel.streamHeaders()) {
        if (!own->userAgent.isEmpty())
            request.headers.insert(u"http-user-agent"_s, own->userAgent);
        if (!own->referer.isEmpty())
            request.headers.insert(u"Referer"_s, own->referer);
    }
    return request;
}

StreamRequest StreamAddresses::film(const ContentModel &film) const
{
    if (!m_context)
        return {};
    return {m_context->isM3u ? film.m3uUrl
                             : PlayerRepository::playUrl(accountOf(*m_context), u"movie"_s, film.id, film.extension),
            playlistHeaders()};
}

StreamRequest StreamAddresses::episode(const EpisodModel &episode) const
{
    if (!m_context)
        return {};
    return {m_context->isM3u
                ? episode.m3uUrl
                : PlayerRepository::playUrl(accountOf(*m_context), u"series"_s, episode.id, episode.extension),
            playlistHeaders()};
}

StreamRequest StreamAddresses::programme(const ChannelModel &channel, const ProgramModel &program) const
{
    if (!m_context)
        return {};
    StreamRequest request = this->channel(channel);
    request.address = catchUpOf(*m_context, channel)(*m_context, channel, program);
    return request;
}

StreamAddresses::CatchUp StreamAddresses::catchUpOf(const PlaylistContext &context, const ChannelModel &)
{
    return context.isM3u ? CatchUp(ownAddress) : CatchUp(timeShift);
}
