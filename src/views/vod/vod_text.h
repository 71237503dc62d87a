#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "shared/utils/vantoro_export.h"

// Address rewrites, the facts of a detail page and the trailer address: the
// small pure rules the film and series pages share.
namespace VodText {

// A poster on the movie database's image host with its size segment
// ("/w220_and_h330_face") made the small one ("/w154"); any other address as it is.
VANTORO_EXPORT QString convertToW300(const QString &address, const QString &imageBase);
VANTORO_EXPORT QString convertToW300(const QString &address);
// The first "/w<digits>" or "/original" segment made "/w780".
VANTORO_EXPORT QString backdropW780(const QString &address);
// A stored share played, kept within 0..1 (NaN counts 0).
VANTORO_EXPORT double clampProgress(double progress);

// The trailer's watch page on the trailer site: https only, on the site's
// host, path "watch", the video id percent-encoded as the query value "v".
// Empty for an empty id or a site that is not an https address.
VANTORO_EXPORT QUrl trailerUrl(const QString &site, const QString &videoId);
// The trailer site of this build.
VANTORO_EXPORT QString trailerSite();

// The facts a detail page shows, read from the provider's details. Every
// field is read on its own: a malformed one is left empty (and named in
// `skipped`) and the others are still read.
struct VANTORO_EXPORT DetailFacts {
    QString description;
    QString releaseYear;
    QString durationText; // "1hr 45min"
    QString languageCount;
    QString ratingText;
    QString trailerId;
    bool hasTrailerField = false; // the details named a trailer (possibly empty)
    QString backdrop;
    QString genre;
    QString codecName;
    QStringList skipped; // names of the fields that could not be read

    // `info`: the details' "info" object; `poster`: the record's own poster
    // (the backdrop when the details have none); `series`: the series form
    // ("releaseDate", codec "h264" when the video names none).
    static DetailFacts read(const QJsonObject &info, const QString &poster, bool series);
};

// "01:45:00" -> "1hr 45min"; empty when the text is not hours and minutes or
// is under a minute.
VANTORO_EXPORT QString durationText(const QString &duration);
// An episode's length: whole minutes of its seconds, "45 Min" (0 when unreadable).
VANTORO_EXPORT QString episodeMinutes(const QString &seconds);

} // namespace VodText

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The same small rules for QML.
class VANTORO_EXPORT VodInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString episodeMinutes(const QString &seconds) { return VodText::episodeMinutes(seconds); }
    Q_INVOKABLE static double clampProgress(double progress) { return VodText::clampProgress(progress); }
    // Six poster columns and the larger sizes (wider than 1400 and taller than 800).
    Q_INVOKABLE static bool isLargeWindow(qreal width, qreal height) { return width > 1400 && height > 800; }
    // Height of the episode area for `count` episodes in a window `windowWidth` wide.
    Q_INVOKABLE static qreal episodeAreaHeight(qreal windowWidth, int count, bool large);
};
