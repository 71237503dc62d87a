#include "playlist_context.h"

#include "shared/utils/app_globals.h"

std::shared_ptr<const PlaylistContext> PlaylistContext::fromRunTimeValues(PlaylistData data, const QString &m3uUrl)
{
    const AppGlobals &globals = AppGlobals::instance();
    auto context = std::make_shared<PlaylistContext>();
    context->address = m3uUrl;
    context->isM3u = !m3uUrl.isEmpty();
    context->account = {globals.serverUrl, globals.providerUsername, globals.providerPassword};
    context->providerApiUrl = globals.providerApiUrl;
    context->serverTimeOffset = globals.serverTimeOffset;
    context->userAgent = AppConstants::userAgent();
    context->data = std::move(data);
    return context;
}
