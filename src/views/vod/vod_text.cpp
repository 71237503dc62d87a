/*
 * Turns raw provider values and addresses into the texts, numbers and links that the film and
 * series pages show. The functions keep no state between calls and report bad input through an
 * empty or zero result, not an error. DetailFacts::read is the centre: it takes the provider's
 * JSON object, passes single values through asText, and uses the duration and backdrop helpers for
 * the fields that need reshaping. The address helpers only edit text or build a URL.
 */
#include "vod_text.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

#include "models/cast_model.h"

using namespace Qt::StringLiterals;

#ifndef VANTORO_TRAILER_SITE
#define VANTORO_TRAILER_SITE "https://www.youtube.com/"
#endif

namespace VodText {

namespace {

// A provider value as text: numbers and texts alike; empty for anything else.
QString asText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        // Whole numbers go through qint64 because QString::number(double) keeps six significant
        // digits: 1700000000 would become "1.7e+09". Fractions such as 7.25 take the plain form,
        // and the 1e15 limit keeps the cast in range.
        const double d = v.toDouble();
        return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    return {};
}

bool sameHost(const QUrl &a, const QUrl &b)
{
    // Two addresses without a host do not count as equal. The port is compared as written, so an
    // explicit ":443" differs from none.
    return !a.host().isEmpty() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

} // namespace

QString convertToW300(const QString &address, const QString &imageBase)
{
    if (address.isEmpty() || !sameHost(QUrl(address), QUrl(imageBase)))
        return address;
    // The lazy match stops before the next slash, so the whole size segment goes:
    // "/w220_and_h330_face/a.jpg" becomes "/w154/a.jpg". Only the first match is replaced.
    static const QRegularExpression size(u"/w\\d+.*?(?=/)"_s);
    QString out = address;
    const QRegularExpressionMatch m = size.match(out);
    if (m.hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(), u"/w154"_s);
    return out;
}

QString convertToW300(const QString &address)
{
    return convertToW300(address, movieDbImageBaseUrl());
}

QString backdropW780(const QString &address)
{
    static const QRegularExpression size(u"/w\\d+|/original"_s);
    QString out = address;
    const QRegularExpressionMatch m = size.match(out);
    if (m.hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(), u"/w780"_s);
    return out;
}

double clampProgress(double progress)
{
    // NaN needs its own test, since its comparisons are all false and std::clamp would hand it
    // back.
    return std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
}

QUrl trailerUrl(const QString &site, const QString &videoId)
{
    const QUrl base(site);
    if (videoId.isEmpty() || !base.isValid() || base.scheme() != u"https" || base.host().isEmpty())
        return {};
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(base.host());
    if (base.port() > 0)
        url.setPort(base.port());
    // A path on the site is kept: "/app" gives "/app/watch", and an empty path gives "/watch".
    QString path = base.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + u"watch"_s);
    QUrlQuery query;
    // Every character that is not unreserved is encoded, "&", "=", "#" and "+" too.
    query.setQueryItems({{u"v"_s, QString::fromLatin1(QUrl::toPercentEncoding(videoId))}});
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QString trailerSite()
{
    return QStringLiteral(VANTORO_TRAILER_SITE);
}

namespace {
// Hours and minutes of "h:m[:s]"; false when the text is not of that form.
bool hoursAndMinutes(const QString &duration, int &h, int &m)
{
    const QStringList parts = duration.split(u':');
    if (parts.size() < 2)
        return false;
    bool okH = false, okM = false;
    // toInt sets the number to 0 on failure, so h and m are written even when the result is false.
    // A seconds part is not looked at.
    h = parts[0].trimmed().toInt(&okH);
    m = parts[1].trimmed().toInt(&okM);
    return okH && okM;
}
} // namespace

QString durationText(const QString &duration)
{
    int h = 0, m = 0;
    // A length under a minute (a clip, or the provider's zero for "not
    // known") says nothing worth showing.
    if (!hoursAndMinutes(duration, h, m) || (h <= 0 && m <= 0))
        return {};
    return QString::number(h) + u"hr "_s + QString::number(m) + u"min"_s;
}

QString episodeMinutes(const QString &seconds)
{
    bool ok = false;
    const qint64 s = seconds.trimmed().toLongLong(&ok);
    // Integer division drops the rest: "2750" gives "45 Min" and "59" gives "0 Min".
    return QString::number(ok && s > 0 ? s / 60 : 0) + u" Min"_s;
}

DetailFacts DetailFacts::read(const QJsonObject &info, const QString &poster, bool series)
{
    DetailFacts f;
    const auto text = [&info](const char *key) { return asText(info.value(QLatin1StringView(key))); };

    f.description = text("description");
    if (f.description.isEmpty())
        f.description = text("plot");

    const QJsonValue release = info.value(series ? "releaseDate"_L1 : "releasedate"_L1);
    const QJsonValue releaseOther = info.value(series ? "releasedate"_L1 : "releaseDate"_L1);
    // The other spelling is used only when the first key is absent; a key that is present but
    // empty still wins. "2019-05-03" then gives "2019".
    const QString date = asText(release.isUndefined() ? releaseOther : release);
    f.releaseYear = date.section(u'-', 0, 0);

    const QString duration = text("duration");
    if (!duration.isEmpty()) {
        int h = 0, m = 0;
        // A readable length of zero leaves the text empty but is not listed as skipped; only an
        // unreadable form is.
        if (hoursAndMinutes(duration, h, m))
            f.durationText = VodText::durationText(duration);
        else
            f.skipped << u"duration"_s;
    }

    // The number of the named countries; left out when the details name none.
    qsizetype countries = 0;
    for (const QString &part : asText(info.value("country"_L1)).split(u','))
        countries += part.trimmed().isEmpty() ? 0 : 1;
    if (countries > 0)
        f.languageCount = QString::number(countries);

    f.ratingText = text("rating");

    const QJsonValue trailer = info.value("youtube_trailer"_L1);
    f.hasTrailerField = true;
    f.trailerId = asText(trailer);

    const QJsonValue backdrop = info.value("backdrop_path"_L1);
    QString first;
    if (backdrop.isArray() && !backdrop.toArray().isEmpty())
        first = asText(backdrop.toArray().first());
    else if (backdrop.isString())
        first = backdrop.toString();
    else if (!backdrop.isUndefined() && !backdrop.isNull() && !backdrop.isArray())
        f.skipped << u"backdrop_path"_s;
    // The poster stands in unchanged; only a backdrop of the details' own gets its size rewritten.
    f.backdrop = first.isEmpty() ? poster : backdropW780(first);

    f.genre = text("genre");

    const QJsonValue video = info.value("video"_L1);
    // For a series the mere presence of the key is enough to fall back to "h264", even when its
    // value is no object. A film without a named codec keeps an empty name.
    if (series && !video.isUndefined()) {
        f.codecName = asText(video.toObject().value("codec_name"_L1));
        if (f.codecName.isEmpty())
            f.codecName = u"h264"_s;
    } else if (video.isObject() && !video.toObject().isEmpty()) {
        f.codecName = asText(video.toObject().value("codec_name"_L1));
    }
    return f;
}

} // namespace VodText

qreal VodInfo::episodeAreaHeight(qreal windowWidth, int count, bool large)
{
    const int c = large ? 5 : 4;
    // Counts a started row by its fraction, up to two rows. With 2 episodes in 4 columns and a
    // width of 960, that is 960 / 4.8 * 1.5 = 300; from 4 episodes on it is 400.
    const qreal rows = std::min(qreal(count) / c + 1, qreal(2));
    return std::max(windowWidth / (c * 1.2) * rows, qreal(large ? 300 : 270));
}
