#pragma once

#include <QString>
#include <memory>

#include "models/record_source.h"

// An episode of a series.
struct VANTORO_EXPORT EpisodModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString seriesId MEMBER seriesId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString season MEMBER season)
    Q_PROPERTY(QString episodeNumber MEMBER episodeNumber)
    Q_PROPERTY(QString extension MEMBER extension)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(QString overview MEMBER overview)
    Q_PROPERTY(QString m3uUrl MEMBER m3uUrl)
    Q_PROPERTY(bool liked MEMBER liked)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(double progress MEMBER progress)
public:
    QString id;
    QString seriesId;
    QString title;
    QString icon;
    QString season;
    // The number within its season, as the provider gives it (may be empty).
    QString episodeNumber;
    QString extension;
    QString duration;
    QString overview;
    QString m3uUrl;
    double progress = 0.0;
    bool liked = false;
    bool watched = false;

    // "S01E02": the season and episode numbers, two digits at least; the
    // episode's place in its season (from 1) stands in for a missing number.
    [[nodiscard]] QString label(int place) const;

    static std::shared_ptr<EpisodModel> fromJson(const RecordSource &json, QString *error = nullptr);
    // Fills a blank record from an M3U entry's fields, with the same rules
    // as fromJson gives the same fields (the rest keep their absent defaults).
    void setFromM3u(QString episodId, QString series, QString name, QString image, QString seasonNumber, QString url,
                    bool isLiked, bool isWatched);
};

using EpisodPtr = std::shared_ptr<EpisodModel>;
