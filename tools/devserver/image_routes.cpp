// Generated pictures: channel logos, posters, covers, backdrops under
// /images/<kind>/<id>.png, and movie-database profiles and posters under
// /tmdb/t/p/<size>/<file>. Each is drawn from a hash of its name, so the same
// address always gives the same picture.
#include "server_state.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Finished pictures are cached by name and size. The drawing may depend only on the arguments, or
// a picture would change once it had left the cache.
QByteArray drawPng(const QString &key, QSize size, bool person)
{
    static QHash<QString, QByteArray> cache;
    const QString cacheKey = key + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    if (auto it = cache.constFind(cacheKey); it != cache.constEnd())
        return *it;
    quint64 fnv = 1469598103934665603ULL; // FNV-1a: the same name gives the same picture in every run
    for (const QChar c : key)
        fnv = (fnv ^ c.unicode()) * 1099511628211ULL;
    // Only the width is mixed in, while the cache key holds both sides, so two heights at one
    // width share their colours but not a cached picture.
    const quint64 h = mixHash(fnv, size.width());
    QImage image(size, QImage::Format_RGB32);
    // The remainder is a hue from 0 to 359. Higher bits of h pick the second colour and the disc's
    // place, so these do not simply follow the base colour.
    const QColor base = QColor::fromHsv(int(h % 360), 140, 170);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, base.lighter(130));
    gradient.setColorAt(1, base.darker(170));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    const int w = size.width(), hgt = size.height();
    if (person) {
        // Head and shoulders.
        p.setBrush(QColor(250, 230, 210));
        p.drawEllipse(QPointF(w / 2.0, hgt * 0.36), w * 0.2, w * 0.2);
        p.setBrush(QColor::fromHsv(int((h >> 12) % 360), 120, 120));
        p.drawEllipse(QPointF(w / 2.0, hgt * 0.95), w * 0.42, hgt * 0.3);
    } else {
        p.setBrush(QColor::fromHsv(int((h >> 12) % 360), 200, 230, 200));
        // (h >> 20) % 40 is 0 to 39, so the centre lies between 0.30 and 0.69 of the width.
        p.drawEllipse(QPointF(w * (0.3 + double((h >> 20) % 40) / 100.0), hgt * 0.4), w * 0.28, w * 0.28);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRect(QRectF(0, hgt * 0.72, w, hgt * 0.1));
        QPainterPath stripe;
        stripe.addRoundedRect(QRectF(w * 0.1, hgt * 0.86, w * 0.8, hgt * 0.06), 4, 4);
        p.fillPath(stripe, QColor(0, 0, 0, 90));
    }
    // The painter has to finish with the image before it is saved.
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Emptied as a whole once past 2000 entries, so it never holds more than 2001. The new picture
    // is already in png and goes in afterwards.
    if (cache.size() > 2000)
        cache.clear();
    cache.insert(cacheKey, png);
    return png;
}

HttpResponse pngResponse(const QByteArray &png)
{
    HttpResponse r;
    r.contentType = "image/png";
    r.body = png;
    r.headers.emplaceBack("Cache-Control", "max-age=86400");
    return r;
}

// The lambda captures nothing, which lets it convert to the plain function pointer that
// RouteRegistrar is.
const RouteRegistration registration([](RouteTable &routes, ServerState &) {
    routes.add("GET", u"/images/{kind}/{file}"_s, u"image"_s, [](HttpRequest &r) {
        static const QHash<QString, QSize> sizes{{u"logo"_s, {128, 128}},    {u"poster"_s, {200, 300}},
                                                 {u"cover"_s, {200, 300}},   {u"season"_s, {200, 300}},
                                                 {u"episode"_s, {320, 180}}, {u"backdrop"_s, {480, 270}}};
        const QString kind = r.params.value(u"kind"_s);
        const QString file = r.params.value(u"file"_s);
        if (!sizes.contains(kind) || !file.endsWith(u".png"))
            return HttpResponse::text(404, "not found\n");
        // The kind is part of the key, so "poster/7.png" and "cover/7.png" are separate pictures
        // although both measure 200 by 300.
        return pngResponse(drawPng(kind + u'/' + file, sizes.value(kind), false));
    });
    // The {size} capture is matched but not read: the picture is 220 by 330 for any size, and a
    // .jpg name also gets PNG data, sent as image/png.
    routes.add("GET", u"/tmdb/t/p/{size}/{file}"_s, u"image"_s, [](HttpRequest &r) {
        const QString file = r.params.value(u"file"_s);
        if (!file.endsWith(u".png") && !file.endsWith(u".jpg"))
            return HttpResponse::text(404, "not found\n");
        // Profiles are named p<id>, posters m<id>.
        return pngResponse(drawPng(file, {220, 330}, file.startsWith(u'p')));
    });
});

} // namespace
