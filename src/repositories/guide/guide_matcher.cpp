/*
 * Finds the guide channel that belongs to a playlist channel. The constructor walks all guides
 * once and fills three hash indexes: exact ids, case-folded ids and display names. match() then
 * needs only a few lookups per playlist channel, with the keys that keysOf() takes from it.
 */
#include "guide_matcher.h"

GuideMatcher::GuideMatcher(QList<GuidePtr> guides) : m_guides(std::move(guides))
{
    // Since add() keeps the first place for a key, this loop order is what makes earlier guides
    // win within a pass.
    for (int g = 0; g < m_guides.size(); ++g) {
        const Guide &guide = *m_guides[g];
        for (qsizetype c = 0; c < guide.channelCount(); ++c) {
            const Guide::Channel &channel = guide.channel(c);
            const QString id = guide.text(channel.id);
            add(m_ids, id, {g, c});
            add(m_foldedIds, id.toCaseFolded(), {g, c});
            for (const Guide::TextRef ref : guide.names(channel)) {
                const QString name = guide.text(ref);
                add(m_names, name, {g, c});
                // A guide name "News One" is also found by a tvg-name "News_One".
                if (name.contains(u' '))
                    add(m_names, QString(name).replace(u' ', u'_'), {g, c});
            }
        }
    }
}

void GuideMatcher::add(QHash<QString, Place> &index, const QString &key, Place place)
{
    // The first guide channel with a key keeps it.
    if (!key.isEmpty())
        if (!index.contains(key))
            index.insert(key, place);
}

GuideMatcher::Keys GuideMatcher::keysOf(const ChannelModel &channel)
{
    Keys keys;
    // The tvg-id goes first; epgChannelId serves only when it is empty.
    keys.id = channel.tvgId.isEmpty() ? channel.epgChannelId : channel.tvgId;
    keys.tvgName = channel.tvgName;
    keys.name = channel.title;
    keys.shiftSeconds = channel.guideShift;
    return keys;
}

GuideMatch GuideMatcher::match(const Keys &keys) const
{
    GuideMatch m;
    m.shiftSeconds = keys.shiftSeconds;
    auto found = [&](const QHash<QString, Place> &index, const QString &key, Pass pass) {
        if (key.isEmpty())
            return false;
        const auto it = index.constFind(key);
        if (it == index.constEnd())
            return false;
        m.guide = it->guide;
        m.channel = it->channel;
        m.pass = pass;
        return true;
    };
    // The order of the passes is their priority, as || stops at the first hit. An empty key skips
    // its pass.
    if (found(m_ids, keys.id, Pass::Id) || found(m_foldedIds, keys.id.toCaseFolded(), Pass::IdNoCase)
        || found(m_names, keys.tvgName, Pass::TvgName) || found(m_names, keys.name, Pass::ChannelName))
        return m;
    return GuideMatch{.shiftSeconds = keys.shiftSeconds};
}

QString GuideMatcher::passName(Pass pass)
{
    switch (pass) {
    case Pass::Id: return QStringLiteral("id");
    case Pass::IdNoCase: return QStringLiteral("id_nocase");
    case Pass::TvgName: return QStringLiteral("tvg_name");
    case Pass::ChannelName: return QStringLiteral("channel_name");
    case Pass::None: break;
    }
    return {};
}
