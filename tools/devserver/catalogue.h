#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>

// The generated catalogue. Every item is computed from its kind and index, so
// the catalogue holds nothing per item and any size up to 250,000 (and more)
// is served from the same few bytes of state. Equal sizes give equal bytes.
//
// Ids: live channels 1.., films 300000.., series 600000..; an episode's id is
// 10000000 + series index * 100 + season * 10 + episode number.
class Catalogue
{
public:
    enum Kind { Live, Vod, Series };

    explicit Catalogue(int size);

    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] int count(Kind kind) const { return m_counts[kind]; }
    [[nodiscard]] int categoryCount(Kind kind) const { return m_categoryCounts[kind]; }
    [[nodiscard]] static qint64 firstId(Kind kind);
    // The index of the item with this id, or -1.
    [[nodiscard]] int indexOf(Kind kind, qint64 id) const;

    // Provider lists; `origin` ("http://host:port") heads image addresses.
    [[nodiscard]] QByteArray categoriesJson(Kind kind) const;
    [[nodiscard]] QByteArray itemsJson(Kind kind, const QString &origin, const QString &categoryId = {}) const;
    // A film's or series' details, with the same values as its entry of the
    // listing; `bitrateKbps` is the served clip's (0: unknown, left out).
    [[nodiscard]] QByteArray vodInfoJson(int index, const QString &origin, qint64 bitrateKbps = 0) const;
    // form: "map" (episodes keyed by season number), "list" (a list of lists) or "" (odd series use the list).
    [[nodiscard]] QByteArray seriesInfoJson(int index, const QString &origin, const QString &form,
                                            qint64 bitrateKbps = 0) const;
    // Values the listing and the details share.
    [[nodiscard]] QString filmRating(int index) const;
    [[nodiscard]] qint64 added(Kind kind, int index) const;
    [[nodiscard]] int filmYear(int index) const;
    [[nodiscard]] QString filmTmdb(int index) const;
    [[nodiscard]] QString seriesDate(int index) const;
    [[nodiscard]] QString seriesPlot(int index) const;
    [[nodiscard]] QString seriesRating(int index) const;
    // The guide of a channel around `now`; `clockOffset` is how far the provider's clock is behind.
    [[nodiscard]] QByteArray guideJson(int channelIndex, qint64 now, qint64 clockOffset, bool shortForm,
                                       int limit) const;
    // Extended M3U of everything; `streamBase` is "http://host:port" and the account goes into each address.
    [[nodiscard]] QByteArray m3u(const QString &origin, const QString &username, const QString &password) const;

    [[nodiscard]] bool hasArchive(int channelIndex) const;
    // The M3U export's catch-up form of an archived channel: 0 default with
    // a template, 1 append, 2 shift, 3 flussonic, 4 xc; the first channel of
    // each form needs the cookie kCatchUpCookie and an Origin header.
    [[nodiscard]] static int catchUpForm(int channelIndex);
    [[nodiscard]] static bool catchUpNeedsHeaders(int channelIndex);
    static constexpr const char *kCatchUpCookie = "vantoro-catchup=1";
    [[nodiscard]] QString channelName(int index) const;
    [[nodiscard]] QString filmName(int index) const;
    [[nodiscard]] QString seriesName(int index) const;
    [[nodiscard]] QString categoryName(Kind kind, int index) const;
    [[nodiscard]] qint64 categoryId(Kind kind, int index) const;
    [[nodiscard]] int categoryOf(Kind kind, int index) const;
    [[nodiscard]] int seasonCount(int seriesIndex) const;
    [[nodiscard]] int episodeCount(int seriesIndex, int season) const;
    [[nodiscard]] static qint64 episodeId(int seriesIndex, int season, int episode);
    [[nodiscard]] QString filmExtension(int index) const;

    // A programme of the guide: half-hour slots; no guide at all for every sixth channel.
    struct Programme {
        qint64 start;
        qint64 stop;
        QString title;
        QString description;
    };
    [[nodiscard]] QList<Programme> programmes(int channelIndex, qint64 now) const;

private:
    int m_size;
    int m_counts[3];
    int m_categoryCounts[3];
};

// Stable 64-bit mixing of a few numbers (splitmix64).
quint64 mixHash(quint64 a, quint64 b = 0, quint64 c = 0);

// One entry of a fixed word list, chosen by a hash.
template<std::size_t N>
QString pick(const char *const (&list)[N], quint64 h)
{
    return QString::fromUtf8(list[h % N]);
}
