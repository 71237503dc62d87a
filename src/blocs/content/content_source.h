#pragma once

#include <QList>
#include <QString>
#include <QCoroTask>

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "repositories/content/content_repository.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class ContentRepository;

// Where ContentBloc loads the catalogue from. ContentRepositorySource serves
// it from the content repository; a failure is either an empty result or an
// exception, which the holder turns into FAILED.
class VANTORO_EXPORT ContentSource
{
public:
    virtual ~ContentSource();
    virtual QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr context, ContentsType type) = 0;
    virtual QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr context, ContentsType type) = 0;
    virtual QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr context) = 0;
    virtual QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr context, QString url) = 0;
    // Where the last load of a list came from (the provider, or the cache standing in).
    [[nodiscard]] virtual ListOutcome outcome(const PlaylistContext &, ContentsType, bool /*isCategory*/) const
    {
        return ListOutcome::Fresh;
    }
};

class VANTORO_EXPORT ContentRepositorySource final : public ContentSource
{
public:
    explicit ContentRepositorySource(ContentRepository &repository) : m_repository(repository) {}
    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr context, ContentsType type) override;
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr context, ContentsType type) override;
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr context) override;
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr context, QString url) override;
    [[nodiscard]] ListOutcome outcome(const PlaylistContext &context, ContentsType type,
                                      bool isCategory) const override;

private:
    // Borrowed, not owned: the repository must outlive the use of this adapter.
    ContentRepository &m_repository;
};
