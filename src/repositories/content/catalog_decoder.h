#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "shared/utils/enums.h"

// The user's marks a list's records carry: favourites and watched ids of the
// list's kind and, for films, the resume points by film id.
struct VANTORO_EXPORT CatalogMarks {
    QSet<QString> favorites;
    QSet<QString> watched;
    QHash<QString, double> progress;

    // Resume entries are "id-progress"; the first entry of an id counts.
    static QHash<QString, double> parseResumeEntries(const QStringList &entries);
};

// Turns the provider's JSON lists (bytes as the provider sent them) into
// records, straight from simdjson. Pure: no store, no network, no event loop,
// so it runs on any thread. Every function gives nullopt when the bytes are
// not a JSON list of objects or when one record fails to build; a provider
// list that is empty gives an empty list. Bytes that are not all UTF-8 are
// read with the bad sequences replaced by U+FFFD.
namespace CatalogDecoder {

// `bytes` with every ill-formed UTF-8 sequence replaced by U+FFFD, one for
// each maximal part of a sequence that could have begun a character (so a
// lone Latin-1 byte gives one); well-formed text is left as it is.
VANTORO_EXPORT QByteArray replaceInvalidUtf8(QByteArrayView bytes);
// A provider answer (details, guide) as a JSON document, read strictly
// first and, only when that fails over bytes that are not UTF-8, read again
// with the bad sequences replaced. A null document when it is no JSON.
VANTORO_EXPORT QJsonDocument jsonDocument(const QByteArray &bytes);

// Categories of the list "get_vod_categories", "get_series_categories" or
// "get_live_categories", without the special categories in front.
VANTORO_EXPORT std::optional<QList<CategoryPtr>> categories(const QByteArray &json);
// Films ("get_vod_streams", type movie) or series ("get_series", type series).
VANTORO_EXPORT std::optional<QList<ContentPtr>> contents(const QByteArray &json, ContentsType type,
                                                         const CatalogMarks &marks = {});
// Live channels ("get_live_streams").
VANTORO_EXPORT std::optional<QList<ChannelPtr>> channels(const QByteArray &json, const CatalogMarks &marks = {});

// The same, taking the bytes over: while the list is decoded, the memory of
// the parts already read is handed back to the system, so a big list's
// bytes never sit whole next to all of its records. Bytes that are shared
// with another QByteArray are left as they are.
VANTORO_EXPORT std::optional<QList<ContentPtr>> consumeContents(QByteArray json, ContentsType type,
                                                                const CatalogMarks &marks = {});
VANTORO_EXPORT std::optional<QList<ChannelPtr>> consumeChannels(QByteArray json, const CatalogMarks &marks = {});

} // namespace CatalogDecoder
