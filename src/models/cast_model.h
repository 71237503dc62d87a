#pragma once

#include <QString>
#include <memory>

#include "models/record_source.h"

// Image address of the movie database that cast pictures and posters hang
// off; a build setting (VANTORO_MOVIEDB_IMAGE_BASE) with the public default.
VANTORO_EXPORT QString movieDbImageBaseUrl();

// A cast member of a film, from the movie database.
struct VANTORO_EXPORT CastModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
public:
    QString id;
    QString name;
    QString icon;

    static std::shared_ptr<CastModel> fromJson(const RecordSource &json, QString *error = nullptr);
};

// A film of a cast member.
struct VANTORO_EXPORT CastMovieModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString overview MEMBER overview)
    Q_PROPERTY(QString releaseDate MEMBER releaseDate)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString voteAverage MEMBER voteAverage)
public:
    QString id;
    QString title;
    QString icon;
    QString overview;
    QString releaseDate;
    QString key;
    QString voteAverage;

    static std::shared_ptr<CastMovieModel> fromJson(const RecordSource &json, QString *error = nullptr);
};

using CastPtr = std::shared_ptr<CastModel>;
using CastMoviePtr = std::shared_ptr<CastMovieModel>;
