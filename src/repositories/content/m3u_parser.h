#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"

// The six lists an M3U playlist gives, in the same shape as the provider's
// catalogue. `valid` is false when the whole parse failed (the lists are then
// all empty and callers treat them as missing).
struct VANTORO_EXPORT M3uContents {
    static inline const QString MOVIE_CATEGORIES = QStringLiteral("movie_categories");
    static inline const QString SERIES_CATEGORIES = QStringLiteral("series_categories");
    static inline const QString CHANNEL_CATEGORIES = QStringLiteral("channel_categories");
    static inline const QString MOVIES = QStringLiteral("movies");
    static inline const QString SERIES = QStringLiteral("series");
    static inline const QString CHANNELS = QStringLiteral("channels");

    QList<CategoryPtr> movieCategories;
    QList<CategoryPtr> seriesCategories;
    QList<CategoryPtr> channelCategories;
    QList<ContentPtr> movies;
    QList<ContentPtr> series;
    QList<ChannelPtr> channels;
    bool valid = true;
    bool stale = false; // the address gave nothing usable; these come from the saved copy

    static M3uContents failed();
};

// The favourite and watched ids the parse marks records with, as stored:
// films, series and channels by id; episodes by series id + "-" + index.
struct VANTORO_EXPORT M3uMarks {
    QStringList favoriteMovies, watchedMovies;
    QStringList favoriteSeries, watchedSeries;
    QStringList favoriteEpisods, watchedEpisods;
    QStringList favoriteChannels, watchedChannels;
};

// Parses an extended M3U playlist (UTF-8) into records. Pure: no store, no
// network, no event loop, so it runs on any thread. The text may be given
// whole (parse) or in pieces as it is read (feed, then finish); both give
// the same result, and only the entry being read is kept in memory.
class VANTORO_EXPORT M3uParser
{
public:
    explicit M3uParser(const M3uMarks &marks = {});
    ~M3uParser();
    M3uParser(const M3uParser &) = delete;
    M3uParser &operator=(const M3uParser &) = delete;

    // The size of the whole text, when known: the record lists are reserved
    // for it, so they never grow by copying (a copy of a list of 100,000s of
    // records doubles that list for a moment). Reserved room that stays
    // unused is address space only, never touched.
    void expectBytes(qint64 total);
    void feed(QByteArrayView chunk);
    M3uContents finish();

    static M3uContents parse(QByteArrayView text, const M3uMarks &marks = {});

private:
    struct State;
    State *d;
};
