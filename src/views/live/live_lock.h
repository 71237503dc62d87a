#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

#include "models/category_model.h"
#include "models/channel_model.h"
#include "shared/utils/vantoro_export.h"

// The parental lock of the live screens. A category asks for the PIN when
// its name is adult or the user protected it in the settings; a channel
// asks when its own category does or its title is adult. Inside an adult
// category opened with the PIN its channels play without a further question.
// A protected category stays protected whichever way one of its channels is
// reached ("all", favourites, recent, channel up/down). Once the PIN was
// given for a category (or a single adult-titled channel) the same screen
// does not ask again.
//
// Actions that need the PIN wait here until the prompt is answered: the
// window's PIN prompt when there is one, or pinAnswered() directly.
class VANTORO_EXPORT LiveLock : public QObject
{
    Q_OBJECT
public:
    explicit LiveLock(QObject *parent = nullptr);

    void setProtectedIds(const QStringList &ids);
    [[nodiscard]] bool isProtected(const QString &categoryId) const { return m_protected.contains(categoryId); }
    [[nodiscard]] const QSet<QString> &protectedIds() const { return m_protected; }

    // Whether opening `category` asks for the PIN.
    [[nodiscard]] bool categoryNeedsPin(const CategoryModel &category) const;
    // Whether playing `channel` while browsing `browsing` asks for the PIN;
    // `own` is the channel's own category (null when the playlist has none).
    [[nodiscard]] bool channelNeedsPin(const ChannelModel &channel, const CategoryModel *own,
                                       const CategoryModel *browsing) const;
    // The PIN was given for these.
    void unlockCategory(const QString &id) { m_unlockedCategories.insert(id); }
    void unlockChannel(const ChannelModel &channel, const CategoryModel *own);

    // Runs `action` now when `needed` is false, else after the right PIN.
    // A newer request replaces one still waiting.
    void run(bool needed, std::function<void()> action);
    [[nodiscard]] bool pending() const { return bool(m_pending); }
    // The prompt's answer: the waiting action runs on true, is dropped on false.
    void answer(bool accepted);

Q_SIGNALS:
    void pendingChanged();

private:
    QSet<QString> m_protected;
    QSet<QString> m_unlockedCategories;
    QSet<QString> m_unlockedChannels;
    std::function<void()> m_pending;
    quint64 m_request = 0;
};
