#include "content_source.h"

#include "repositories/content/content_repository.h"

ContentSource::~ContentSource() = default;

QCoro::Task<QList<CategoryPtr>> ContentRepositorySource::getCategories(ContentsType type)
{
    co_return co_await m_repository.getCategories(type);
}

QCoro::Task<QList<ContentPtr>> ContentRepositorySource::getContents(ContentsType type)
{
    co_return co_await m_repository.getContents(type);
}

QCoro::Task<QList<ChannelPtr>> ContentRepositorySource::getChannels()
{
    co_return co_await m_repository.getChannels();
}

QCoro::Task<M3uContents> ContentRepositorySource::parseM3U(QString url)
{
    co_return co_await m_repository.parseM3U(std::move(url));
}
