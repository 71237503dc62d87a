#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "models/program_model.h"
#include "models/record_source.h"
#include "shared/utils/record_slab.h"

// A live channel.
struct VANTORO_EXPORT ChannelModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString containerExtension MEMBER containerExtension)
    Q_PROPERTY(bool tvArchived MEMBER tvArchived)
    Q_PROPERTY(QString categoryId MEMBER categoryId)
    Q_PROPERTY(QString m3uUrl MEMBER m3uUrl)
    Q_PROPERTY(bool liked MEMBER liked)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(QVariantMap httpHeaders READ httpHeaders)
public:
    // Request headers an M3U entry names for its stream (#EXTVLCOPT lines,
    // the "address|User-Agent=...&Referer=..." form, a user-agent attribute).
    // Neighbouring channels with the same values share one.
    struct StreamHeaders {
        QString userAgent;
        QString referer;
    };

    QString id;
    QString title;
    QString icon;
    QString containerExtension;
    QString categoryId;
    QString m3uUrl;
    // What a programme guide (XMLTV) is matched on, besides the title: the
    // M3U entry's tvg-id or the provider's epg_channel_id, and the M3U
    // entry's tvg-name (empty without one).
    QString epgChannelId;
    QString tvgName;
    qint32 guideShift = 0; // tvg-shift in seconds (the entry's own, else the playlist's)
    bool tvArchived = false;
    bool liked = false;
    bool watched = false;

    static std::shared_ptr<ChannelModel> fromJson(const RecordSource &json, QString *error = nullptr);
    // Same, the record made in `slab` (big lists of records).
    static std::shared_ptr<ChannelModel> fromJson(const RecordSource &json, RecordSlab<ChannelModel> &slab,
                                                  QString *error = nullptr);
    // Fills a blank record from an M3U entry's fields, with the same rules
    // as fromJson gives the same fields (the rest keep their absent defaults).
    void setFromM3u(QString streamId, QString name, QString streamIcon, QString category, QString url, bool isLiked,
                    bool isWatched);

    // Null when the channel names no header of its own. Kept beside the
    // guide, so channels without headers cost nothing more.
    [[nodiscard]] std::shared_ptr<const StreamHeaders> streamHeaders() const
    {
        return m_extra ? m_extra->headers : nullptr;
    }
    void setStreamHeaders(std::shared_ptr<const StreamHeaders> headers)
    {
        if (headers || m_extra)
            extra().headers = std::move(headers);
    }
    // The headers as "User-Agent" and "Referer" entries (only those set).
    [[nodiscard]] QVariantMap httpHeaders() const;

    // Set by the live TV screen: the guide slice and the programme on air.
    // Both are unset at construction; they are kept apart (with the request
    // headers) and made on first use, so the many channels never shown with
    // a guide cost one pointer.
    [[nodiscard]] QList<ProgramPtr> programs() const { return m_extra ? m_extra->programs : QList<ProgramPtr>(); }
    [[nodiscard]] ProgramPtr currentProgram() const { return m_extra ? m_extra->currentProgram : ProgramPtr(); }
    void setPrograms(QList<ProgramPtr> list) { extra().programs = std::move(list); }
    void setCurrentProgram(ProgramPtr program) { extra().currentProgram = std::move(program); }

private:
    struct Extra {
        QList<ProgramPtr> programs;
        ProgramPtr currentProgram;
        std::shared_ptr<const StreamHeaders> headers;
    };
    Extra &extra()
    {
        if (!m_extra)
            m_extra = std::make_unique<Extra>();
        return *m_extra;
    }
    std::unique_ptr<Extra> m_extra;
};

using ChannelPtr = std::shared_ptr<ChannelModel>;
