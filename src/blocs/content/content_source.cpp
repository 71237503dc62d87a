/*
 * Hands each catalogue request to a ContentRepository and passes its results and exceptions on as
 * they come. The repository is held by reference, so it must outlive this source and each task
 * still running.
 */
#include "content_source.h"

#include "repositories/content/content_repository.h"

ContentSource::~ContentSource() = default;

QCoro::Task<QList<CategoryPtr>> ContentRepositorySource::getCategories(PlaylistContextPtr context, ContentsType type)
{
    // The context is moved into the repository's call, so it must not be read below. The task
    // started here stays in this coroutine's frame until it is awaited.
    auto loading = m_repository.getCategories(std::move(context), type);
    co_return co_await std::move(loading);
}

QCoro::Task<QList<ContentPtr>> ContentRepositorySource::getContents(PlaylistContextPtr context, ContentsType type)
{
    auto loading = m_repository.getContents(std::move(context), type);
    co_return co_await std::move(loading);
}

QCoro::Task<QList<ChannelPtr>> ContentRepositorySource::getChannels(PlaylistContextPtr context)
{
    auto loading = m_repository.getChannels(std::move(context));
    co_return co_await std::move(loading);
}

QCoro::Task<M3uContents> ContentRepositorySource::parseM3U(PlaylistContextPtr context, QString url)
{
    auto loading = m_repository.parseM3U(std::move(context), std::move(url));
    co_return co_await std::move(loading);
}

ListOutcome ContentRepositorySource::outcome(const PlaylistContext &context, ContentsType type, bool isCategory) const
{
    return m_repository.outcome(context, type, isCategory);
}
