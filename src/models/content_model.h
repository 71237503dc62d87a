#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "models/episod_model.h"
#include "models/record_source.h"
#include "shared/utils/record_slab.h"
#include "models/season_model.h"

// A film or a series. Series of an M3U playlist carry their seasons and
// episodes; provider series load them on demand.
struct VANTORO_EXPORT ContentModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString categoryId MEMBER categoryId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString rating MEMBER rating)
    Q_PROPERTY(QString extension MEMBER extension)
    Q_PROPERTY(QString added MEMBER added)
    Q_PROPERTY(QString m3uUrl MEMBER m3uUrl)
    Q_PROPERTY(QString trailer MEMBER trailer)
    Q_PROPERTY(QString tmdb MEMBER tmdb)
    Q_PROPERTY(bool liked MEMBER liked)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(double progress MEMBER progress)
public:
    QString id;
    QString categoryId;
    QString title;
    QString icon;
    QString rating;
    QString extension;
    QString added;
    QString m3uUrl;
    QString trailer;
    QString tmdb; // the movie database's id of the film
    QList<SeasonPtr> seasons;
    QList<EpisodPtr> episodes;
    double progress = 0.0; // share already played, 0 to 1
    bool liked = false;
    bool watched = false;

    static std::shared_ptr<ContentModel> fromJson(const RecordSource &json, QString *error = nullptr);
    // Same, the record made in `slab` (big lists of records).
    static std::shared_ptr<ContentModel> fromJson(const RecordSource &json, RecordSlab<ContentModel> &slab,
                                                  QString *error = nullptr);
    // Fills a blank record from an M3U entry's fields, with the same rules
    // as fromJson gives the same fields (the rest keep their absent defaults).
    void setFromM3u(QString contentId, QString category, QString name, QString image, QString url, bool isLiked,
                    bool isWatched);
};

using ContentPtr = std::shared_ptr<ContentModel>;
