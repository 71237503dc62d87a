/*
 * Decides whether a category or channel needs the PIN and holds the one action waiting for it. The
 * unlocked sets filled by the unlock calls override the protected ids and adult titles. run()
 * stores the action and shows the prompt; answer() runs or drops it.
 */
#include "live_lock.h"

#include "repositories/util/util_repository.h"
#include "views/controls/popup_service.h"

LiveLock::LiveLock(QObject *parent) : QObject(parent) {}

void LiveLock::setProtectedIds(const QStringList &ids)
{
    m_protected.clear();
    for (const QString &id : ids) {
        if (!id.isEmpty())
            m_protected.insert(id);
    }
}

bool LiveLock::categoryNeedsPin(const CategoryModel &category) const
{
    if (m_unlockedCategories.contains(category.id))
        return false;
    return UtilRepository::isAdult(category.title) || m_protected.contains(category.id);
}

bool LiveLock::channelNeedsPin(const ChannelModel &channel, const CategoryModel *own,
                               const CategoryModel *browsing) const
{
    if (m_unlockedChannels.contains(channel.id))
        return false;
    // Tested before the browsing exception, so a channel of a protected category still asks inside
    // an unlocked adult one.
    if (m_protected.contains(channel.categoryId) && !m_unlockedCategories.contains(channel.categoryId))
        return true;
    // Opened with the PIN: its channels need no further question.
    if (browsing && UtilRepository::isAdult(browsing->title) && m_unlockedCategories.contains(browsing->id))
        return false;
    if (own && UtilRepository::isAdult(own->title) && !m_unlockedCategories.contains(own->id))
        return true;
    return UtilRepository::isAdult(channel.title);
}

void LiveLock::unlockChannel(const ChannelModel &channel, const CategoryModel *own)
{
    m_unlockedChannels.insert(channel.id);
    if (m_protected.contains(channel.categoryId) || (own && UtilRepository::isAdult(own->title)))
        m_unlockedCategories.insert(channel.categoryId);
}

void LiveLock::run(bool needed, std::function<void()> action)
{
    if (!needed) {
        action();
        return;
    }
    const bool was = pending();
    m_pending = std::move(action);
    // Ties the prompt to this action: if a second run() raises the number from 1 to 2, the first
    // prompt's callback no longer matches and does nothing.
    const quint64 request = ++m_request;
    if (!was)
        Q_EMIT pendingChanged();
    QPointer<LiveLock> self(this);
    PopupService::instance()->showLock([self, request] {
        if (self && self->m_request == request)
            self->answer(true);
    });
}

void LiveLock::answer(bool accepted)
{
    if (!m_pending)
        return;
    // Moved out and cleared before it runs, so an action that calls run() again does not lose the
    // newly stored one.
    std::function<void()> action = std::move(m_pending);
    m_pending = nullptr;
    Q_EMIT pendingChanged();
    if (accepted)
        action();
}
