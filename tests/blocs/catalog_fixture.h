#pragma once

// A small catalogue served from memory for the state-holder tests, with a
// delay per call (so that other events run while a load waits), calls held
// until the test lets them go, and a call that fails on request.

#include <QAbstractItemModel>
#include <QCoroTimer>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <stdexcept>
#include <tuple>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_source.h"
#include "blocs/content/content_state.h"
#include "race_evidence.h" // settle()
#include "models/record_source.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"

class MemoryContentSource final : public ContentSource
{
public:
    std::chrono::milliseconds delay{0};
    bool hold = false; // calls wait until this is false again
    QString failOn;    // "movie-categories", "movies", "channels", ... throws there
    QStringList calls;
    QStringList answered; // the calls that have returned to their caller, in order

    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;
    M3uContents m3u;

    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr, ContentsType type) override
    {
        const QString name = type == ContentsType::movie    ? QStringLiteral("movie-categories")
                             : type == ContentsType::series ? QStringLiteral("series-categories")
                                                            : QStringLiteral("channel-categories");
        // The list is read after this wait, so a change the test makes during the delay appears in
        // the result.
        co_await step(name);
        // Copies: the caller owns what it gets.
        QList<CategoryPtr> list = type == ContentsType::movie    ? movieCategories
                                  : type == ContentsType::series ? seriesCategories
                                                                 : channelCategories;
        co_return list;
    }
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr, ContentsType type) override
    {
        co_await step(type == ContentsType::movie ? QStringLiteral("movies") : QStringLiteral("series"));
        // Copies the list but not the records: repeated loads hand out the same objects, and a
        // change to one shows in all of them. Any type other than movie gets the series.
        QList<ContentPtr> list = type == ContentsType::movie ? movies : series;
        co_return list;
    }
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr) override
    {
        co_await step(QStringLiteral("channels"));
        QList<ChannelPtr> list = channels;
        co_return list;
    }
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr, QString url) override
    {
        // The address only goes into the log; every address is answered with the same contents.
        co_await step(QStringLiteral("m3u ") + url);
        M3uContents copy = m3u;
        co_return copy;
    }

private:
    QCoro::Task<> step(const QString &name)
    {
        calls << name;
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        while (hold)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // The caller resumes as this returns, in the same turn of the event loop.
        answered << name;
        if (name == failOn)
            throw std::runtime_error("refused");
    }
};

// The values of `role` down the rows of `model`.
inline QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList out;
    // Reads top-level rows in column 0 only; a value with no text form gives an empty entry, so
    // positions still match the rows.
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(role).toString();
    return out;
}

// The ids of the items the screens' query lists for the row `categoryId` of
// `kind` in `state` ("" : every item whose title contains the search text, as
// the search screen lists them). A row the query does not list (hidden, or
// left out by the search) is looked up among all categories, else made as an
// unknown one.
inline QStringList queryIds(const ContentState &state, ContentsType kind, const QString &categoryId,
                            const CatalogRequest &request = {})
{
    const auto run = [&](auto &query) {
        query.setCatalog(state, kind);
        std::vector<int> rows;
        if (categoryId.isEmpty()) {
            rows = query.matching(request.search);
        } else {
            CategoryPtr row;
            for (const CategoryPtr &c : query.categories(request).rows)
                row = !row && c->id == categoryId ? c : row;
            for (const CategoryPtr &c : query.allCategories())
                row = !row && c->id == categoryId ? c : row;
            if (!row)
                row = CategoryModel::make(categoryId, QStringLiteral("Unknown-") + categoryId);
            rows = query.itemsOf(*row, request);
        }
        QStringList ids;
        for (const int p : rows)
            ids << query.items()[p]->id;
        return ids;
    };
    if (kind == ContentsType::channel) {
        ChannelQuery query;
        return run(query);
    }
    ContentQuery query;
    return run(query);
}

// The category rows the screens' query lists: ids, titles and counts.
inline std::tuple<QStringList, QStringList, QStringList> queryCategories(const ContentState &state, ContentsType kind,
                                                                         const CatalogRequest &request = {})
{
    const auto run = [&](auto &query) {
        query.setCatalog(state, kind);
        const CategoryRows rows = query.categories(request);
        QStringList ids, titles, counts;
        for (qsizetype r = 0; r < rows.rows.size(); ++r) {
            ids << rows.rows[r]->id;
            titles << rows.rows[r]->title;
            counts << QString::number(rows.counts[size_t(r)]);
        }
        return std::make_tuple(ids, titles, counts);
    };
    if (kind == ContentsType::channel) {
        ChannelQuery query;
        return run(query);
    }
    ContentQuery query;
    return run(query);
}

inline CategoryPtr category(const QString &id, const QString &title = {})
{
    return CategoryModel::make(id, title.isEmpty() ? id : title);
}

inline QList<CategoryPtr> withSpecials(ContentsType type, const QList<CategoryPtr> &provider)
{
    // The three special entries come first, so the provider's own start at index 3. Series and
    // channels both get the RECENT entry.
    QList<CategoryPtr> out{type == ContentsType::movie
                               ? category(CategoryModel::CONTINUE_WATCHING, QStringLiteral("Resume to Watch"))
                               : category(CategoryModel::RECENT, QStringLiteral("Recently Viewed")),
                           category(CategoryModel::ALL, QStringLiteral("ALL")),
                           category(CategoryModel::FAVORITES, QStringLiteral("Favorites"))};
    return out + provider;
}

inline ContentPtr content(const QString &id, const QString &categoryId, const QString &title = {})
{
    // Only these three fields are set and the rest keep the model's defaults; content("7", "a") is
    // titled "Title 7".
    auto c = std::make_shared<ContentModel>();
    c->id = id;
    c->categoryId = categoryId;
    c->title = title.isEmpty() ? QStringLiteral("Title ") + id : title;
    return c;
}

inline ChannelPtr channel(const QString &id, const QString &categoryId, const QString &title = {})
{
    auto c = std::make_shared<ChannelModel>();
    c->id = id;
    c->categoryId = categoryId;
    c->title = title.isEmpty() ? QStringLiteral("Channel ") + id : title;
    return c;
}

// A store in a temporary folder with one playlist's data box open.
struct TempStore {
    // Members are destroyed in reverse order, so the folder is removed only after both
    // repositories are gone. The player is built from the storage and must follow it.
    QTemporaryDir dir;
    StorageRepository storage;
    PlayerRepository player{storage};

    explicit TempStore(const QString &playlistId = QStringLiteral("1"))
    {
        storage.setStoragePath(dir.filePath(QStringLiteral("localData")));
        // The path must be set before this, and the core store opens before the playlist's box; if
        // the first fails, the second is not tried. A constructor cannot return a failure, so the
        // whole test run is aborted.
        if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(playlistId)))
            qFatal("cannot open the temporary store");
    }
};
