#include "catalog_decoder.h"

#include <array>
#include <simdjson.h>
#include <string_view>

#include "models/simdjson_record_source.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNull = u"null"_s;
const QString kUnknown = u"Unknown"_s;
const QString kZero = u"0"_s;
const QString kMp4 = u"mp4"_s;

// The fields of one provider object that a record needs, read in a single
// pass over the object; other fields are skipped without being decoded.
template<size_t N>
void readFields(simdjson::dom::object object, const std::array<std::string_view, N> &keys,
                std::array<FieldValue, N> &out)
{
    for (const auto field : object) {
        for (size_t i = 0; i < N; ++i) {
            if (keys[i] == field.key) {
                out[i] = fieldFromDom(field.value);
                break;
            }
        }
    }
}

// A record's map: a fixed set of record keys with their values.
template<size_t N>
class SlotSource final : public RecordSource
{
public:
    SlotSource(const std::array<QLatin1StringView, N> &keys, std::array<FieldValue, N> &values)
        : m_keys(keys), m_values(values)
    {
    }
    [[nodiscard]] FieldValue value(QLatin1StringView key) const override
    {
        for (size_t i = 0; i < N; ++i) {
            if (m_keys[i] == key)
                return m_values[i];
        }
        return {};
    }

private:
    const std::array<QLatin1StringView, N> &m_keys;
    std::array<FieldValue, N> &m_values;
};

FieldValue asText(const FieldValue &v, const QString &absent)
{
    return FieldValue::fromString(v.toText(absent));
}

// The value as sent, or `absent` as text when the key is missing.
FieldValue orText(FieldValue v, const QString &absent)
{
    return v.isAbsent() ? FieldValue::fromString(absent) : std::move(v);
}

// Runs `build(object)` on every element of the JSON list in `json`; false
// when the bytes are not a list of objects or `build` fails on one.
template<typename Build>
bool forEachObject(const QByteArray &json, Build &&build)
{
    // The parser reads a little past the end: it takes the bytes in place
    // when the buffer has room for that, otherwise it makes one padded copy.
    const bool padded = size_t(json.capacity() - json.size()) >= simdjson::SIMDJSON_PADDING;
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parser.parse(json.constData(), size_t(json.size()), !padded).get(array) != simdjson::SUCCESS)
        return false;
    for (const simdjson::dom::element element : array) {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            return false;
        if (!build(object))
            return false;
    }
    return true;
}

// Provider keys of one kind of item, in the slot order of ContentKeys.
struct ItemKeys {
    std::string_view id, icon, trailer, added;
};
constexpr ItemKeys kFilmKeys{"stream_id", "stream_icon", "trailer", "added"};
constexpr ItemKeys kSeriesKeys{"series_id", "cover", "youtube_trailer", "last_modified"};

enum ContentSlot { cId, cCategory, cTitle, cIcon, cRating, cRating5, cExtension, cAdded, cTrailer, cTmdb,
                   cLiked, cWatched, cProgress, cCount };
const std::array<QLatin1StringView, cCount> kContentRecordKeys{
    "id"_L1, "category_id"_L1, "title"_L1, "icon"_L1, "rating"_L1, "rating5"_L1, "extension"_L1,
    "added"_L1, "trailer"_L1, "tmdb"_L1, "liked"_L1, "watched"_L1, "progress"_L1};

} // namespace

QHash<QString, double> CatalogMarks::parseResumeEntries(const QStringList &entries)
{
    QHash<QString, double> progress;
    for (const QString &entry : entries) {
        const qsizetype first = entry.indexOf(u'-');
        if (first <= 0)
            continue;
        const QString id = entry.left(first);
        if (progress.contains(id))
            continue;
        bool ok = false;
        const double value = entry.mid(entry.lastIndexOf(u'-') + 1).toDouble(&ok);
        progress.insert(id, ok ? value : 0.0);
    }
    return progress;
}

namespace CatalogDecoder {

std::optional<QList<CategoryPtr>> categories(const QByteArray &json)
{
    static constexpr std::array<std::string_view, 2> providerKeys{"category_id", "category_name"};
    static const std::array<QLatin1StringView, 2> recordKeys{"id"_L1, "title"_L1};
    QList<CategoryPtr> list;
    const bool ok = forEachObject(json, [&](simdjson::dom::object object) {
        std::array<FieldValue, 2> v;
        readFields(object, providerKeys, v);
        v[0] = asText(v[0], kNull);
        v[1] = orText(std::move(v[1]), kUnknown);
        CategoryPtr c = CategoryModel::fromJson(SlotSource<2>(recordKeys, v));
        if (!c)
            return false;
        list.append(std::move(c));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return list;
}

std::optional<QList<ContentPtr>> contents(const QByteArray &json, ContentsType type, const CatalogMarks &marks)
{
    if (type != ContentsType::movie && type != ContentsType::series)
        return std::nullopt;
    const bool isFilm = type == ContentsType::movie;
    const ItemKeys &k = isFilm ? kFilmKeys : kSeriesKeys;
    // Provider keys in slot order; the last three slots are computed.
    const std::array<std::string_view, cLiked> providerKeys{
        k.id, "category_id", "name", k.icon, "rating", "rating_5based", "container_extension", k.added,
        k.trailer, "tmdb"};

    QList<ContentPtr> list;
    const bool ok = forEachObject(json, [&](simdjson::dom::object object) {
        std::array<FieldValue, cLiked> in;
        readFields(object, providerKeys, in);
        std::array<FieldValue, cCount> v;
        v[cId] = asText(in[cId], kNull);
        v[cCategory] = asText(in[cCategory], QString());
        v[cTitle] = orText(std::move(in[cTitle]), kUnknown);
        v[cIcon] = orText(std::move(in[cIcon]), QString());
        v[cRating] = asText(in[cRating], kZero);
        v[cRating5] = asText(in[cRating5], kZero);
        v[cExtension] = orText(std::move(in[cExtension]), kMp4);
        v[cAdded] = asText(in[cAdded], kZero);
        v[cTrailer] = orText(std::move(in[cTrailer]), QString());
        v[cTmdb] = asText(in[cTmdb], QString());
        const QString &id = v[cId].text;
        v[cLiked] = FieldValue::fromBool(marks.favorites.contains(id));
        v[cWatched] = FieldValue::fromBool(marks.watched.contains(id));
        // Series never carry a resume point of their own.
        v[cProgress] = FieldValue::fromDouble(isFilm ? marks.progress.value(id, 0.0) : 0.0);
        ContentPtr c = ContentModel::fromJson(SlotSource<cCount>(kContentRecordKeys, v));
        if (!c)
            return false;
        list.append(std::move(c));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return list;
}

std::optional<QList<ChannelPtr>> channels(const QByteArray &json, const CatalogMarks &marks)
{
    // The channel record reads the provider's own keys; "liked" and
    // "watched" are added from the user's lists.
    static constexpr std::array<std::string_view, 10> providerKeys{
        "stream_id", "name", "stream_icon", "container_extension", "tv_archive", "category_id", "m3u_url",
        "stream_type", "liked", "watched"};
    static const std::array<QLatin1StringView, 10> recordKeys{
        "stream_id"_L1, "name"_L1, "stream_icon"_L1, "container_extension"_L1, "tv_archive"_L1,
        "category_id"_L1, "m3u_url"_L1, "stream_type"_L1, "liked"_L1, "watched"_L1};
    QList<ChannelPtr> list;
    const bool ok = forEachObject(json, [&](simdjson::dom::object object) {
        std::array<FieldValue, 10> v;
        readFields(object, providerKeys, v);
        const QString id = v[0].toText(kNull);
        v[8] = FieldValue::fromBool(marks.favorites.contains(id));
        v[9] = FieldValue::fromBool(marks.watched.contains(id));
        ChannelPtr c = ChannelModel::fromJson(SlotSource<10>(recordKeys, v));
        if (!c)
            return false;
        list.append(std::move(c));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return list;
}

} // namespace CatalogDecoder
