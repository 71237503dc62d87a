#pragma once

#include <QList>
#include <QString>
#include <QStringList>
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
    Q_PROPERTY(QString tvgId MEMBER tvgId)
    Q_PROPERTY(QString chno MEMBER chno)
    Q_PROPERTY(bool radio MEMBER radio)
    Q_PROPERTY(QVariantMap catchup READ catchUpMap)
    Q_PROPERTY(double tvgShift READ tvgShiftHours)
    Q_PROPERTY(QStringList otherCategoryIds READ otherCategoryIds)
public:
    // Request headers an M3U entry names for its stream (#EXTVLCOPT lines,
    // the "address|Name=Value&..." form, a user-agent attribute).
    // Neighbouring channels with the same values share one.
    struct StreamHeaders {
        QString userAgent;
        QString referer;
        QList<std::pair<QString, QString>> others; // any other header, by its name
    };

    // How an M3U channel's past programmes are reached (its catchup,
    // catchup-source, catchup-days and catchup-correction attributes, or the
    // playlist's defaults on its #EXTM3U line). Channels with the same
    // values share one.
    struct CatchUp {
        enum class Mode { Default, Append, Shift, Flussonic, Xc, Vod };
        Mode mode = Mode::Default;
        QString source;
        int days = 7;
        double correctionHours = 0;
        [[nodiscard]] static QString modeName(Mode mode);
    };

    QString id;
    QString title;
    QString icon;
    QString containerExtension;
    QString categoryId;
    QString m3uUrl;
    QString tvgId; // M3U: the guide's id of the channel
    QString chno;  // M3U: the channel number the playlist gives
    // What a programme guide (XMLTV) is matched on besides tvgId and the
    // title: the provider's epg_channel_id, the M3U entry's tvg-name (empty
    // without one) and its tvg-shift in seconds (else the playlist's).
    QString epgChannelId;
    QString tvgName;
    qint32 guideShift = 0;
    bool tvArchived = false;
    bool radio = false; // M3U: an audio channel
    bool liked = false;
    bool watched = false;

    // tvg-shift as the playlist writes it: hours.
    [[nodiscard]] double tvgShiftHours() const { return guideShift / 3600.0; }
    // The channel number shown and sorted on: tvg-chno when it is a whole
    // number above 0, else 0 (the screens number such channels by their row).
    [[nodiscard]] int number() const;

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
    // Every header by its name ("User-Agent", "Referer", ...; only those set).
    [[nodiscard]] QVariantMap httpHeaders() const;

    // Null when the channel has no catch-up of its own (an M3U channel
    // without a catch-up mode, or any provider channel).
    [[nodiscard]] std::shared_ptr<const CatchUp> catchUp() const { return m_extra ? m_extra->catchUp : nullptr; }
    void setCatchUp(std::shared_ptr<const CatchUp> catchUp)
    {
        if (catchUp || m_extra)
            extra().catchUp = std::move(catchUp);
    }
    [[nodiscard]] QVariantMap catchUpMap() const;
    // An M3U channel whose group-title names several groups ("News;Local")
    // is filed under each: categoryId is the first, these are the others.
    [[nodiscard]] QStringList otherCategoryIds() const { return m_extra ? m_extra->otherCategories : QStringList(); }
    void setOtherCategoryIds(QStringList ids)
    {
        if (!ids.isEmpty() || m_extra)
            extra().otherCategories = std::move(ids);
    }
    // Whether the programme that starts at `start` (epoch seconds) can be
    // played from an M3U channel's archive at `now`: the channel has a
    // catch-up mode, and the programme has started no longer ago than its
    // catchup-days. (A provider's guide marks its programmes itself.)
    [[nodiscard]] bool archives(qint64 start, qint64 now) const;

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
        std::shared_ptr<const CatchUp> catchUp;
        QStringList otherCategories;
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
