#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "models/channel_model.h"
#include "repositories/guide/guide.h"
#include "shared/utils/vantoro_export.h"

// Where a playlist channel's programmes are: which guide, which of its
// channels, found by which pass, and the channel's shift.
struct VANTORO_EXPORT GuideMatch {
    enum Pass : qint8 { Id, IdNoCase, TvgName, ChannelName, None = -1 };
    int guide = -1;
    qsizetype channel = -1;
    Pass pass = None;
    qint64 shiftSeconds = 0;
    [[nodiscard]] bool isValid() const { return guide >= 0; }
};

// Finds a playlist channel in one or more guides. Passes, the first match
// winning: the guide channel's id equals the channel's tvg-id (for a provider
// account: its epg_channel_id); the same without regard to case; one of the
// guide channel's display names equals the tvg-name, also with its spaces
// written as "_"; a display name equals the channel's name. Within a pass the
// guides are asked in their order. Several playlist channels may share one
// guide channel.
class VANTORO_EXPORT GuideMatcher
{
public:
    using Pass = GuideMatch::Pass;
    static constexpr int PassCount = 4;

    struct Keys {
        QString id;      // tvg-id / epg_channel_id
        QString tvgName; // tvg-name
        QString name;    // the channel's name (an M3U entry's tvg-name, else its title)
        qint64 shiftSeconds = 0;
    };

    explicit GuideMatcher(QList<GuidePtr> guides);

    [[nodiscard]] static Keys keysOf(const ChannelModel &channel);
    [[nodiscard]] GuideMatch match(const Keys &keys) const;
    [[nodiscard]] const QList<GuidePtr> &guides() const { return m_guides; }
    // "id", "id_nocase", "tvg_name", "channel_name".
    [[nodiscard]] static QString passName(Pass pass);

private:
    struct Place {
        int guide;
        qsizetype channel;
    };
    void add(QHash<QString, Place> &index, const QString &key, Place place);

    QList<GuidePtr> m_guides;
    QHash<QString, Place> m_ids, m_foldedIds, m_names;
};
