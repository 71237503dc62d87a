/*
 * Turns the provider's details of one series into season and episode records, and publishes them
 * with the selection, search text and marks as states of EpisodsBloc. The public operations
 * dispatch an event, and a coroutine handler does the work, publishing a status before and, except
 * for search and clear, another after it. SeriesEpisodes::build joins the season descriptions, the
 * episode groups and the stored history marks, and hands its result over only when the whole
 * answer could be read. Episode records are shared by pointer, so the watch, like and progress
 * handlers write into them in place and then emit episodMarked, while replaced lists are seen
 * through a higher listsRevision.
 */
#include "episods_bloc.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <chrono>
#include <simdjson.h>
#include <vector>

#include "l10n/app_localizations.h"
#include "models/record_source.h"
#include "repositories/content/catalog_decoder.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"

using namespace std::chrono_literals;
using Status = Enums::EpisodsProcessStatus;

namespace {

// The pause between the SELECT_... and SELECTED_... states, during which the event loop runs.
constexpr auto SELECT_DELAY = 10ms;

// "12-55" gives series "12" (before the first "-") and episode "55" (after the last "-").
QString partBefore(const QString &key, QChar sep)
{
    const qsizetype at = key.indexOf(sep);
    // A key without the separator is returned whole, here and in partAfterLast.
    return at < 0 ? key : key.left(at);
}

// Inner parts are dropped: "12-3-55" gives "55" here and "12" in partBefore.
QString partAfterLast(const QString &key, QChar sep)
{
    const qsizetype at = key.lastIndexOf(sep);
    return at < 0 ? key : key.mid(at + 1);
}

// Compares the whole series part, so the entry "120-5" does not count for series "12". Empty
// entries are skipped because their series part would equal an empty id.
bool anyEntryOfSeries(const QStringList &entries, const QString &seriesId)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const QString &entry) { return !entry.isEmpty() && partBefore(entry, u'-') == seriesId; });
}

QString textOf(const QJsonObject &map, QLatin1StringView key, const QString &absent)
{
    return JsonObjectSource(map).value(key).toText(absent);
}

// A JSON value that is absent or null.
bool isMissing(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

// Whole numbers by value and before any other key; other keys as text.
bool naturalLess(const QString &a, const QString &b)
{
    bool aNumber = false;
    bool bNumber = false;
    // The flag stays false for text that is no whole number or does not fit 64 bits; such keys are
    // compared as text. By value "2" comes before "10", which plain text order would reverse.
    const qlonglong x = a.toLongLong(&aNumber);
    const qlonglong y = b.toLongLong(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    // Exactly one key is a number, and that one goes first: "7" before "Extras". Without this
    // rule, mixing value and text comparison could give the sort a contradictory order.
    if (aNumber != bNumber)
        return aNumber;
    return a < b;
}

using Groups = std::vector<std::pair<QString, QJsonArray>>;

// The keys of the answer's "episodes" map in the order the provider sent
// them (a QJsonObject keeps its keys sorted); empty when there is no map.
QStringList episodeKeyOrder(const QByteArray &json)
{
    // simdjson refuses a document with invalid UTF-8, and the sent order would be lost with it.
    // The bytes are repaired only when the check fails, so a valid answer is not rewritten.
    const QByteArray text = simdjson::validate_utf8(json.constData(), size_t(json.size()))
                                ? json
                                : CatalogDecoder::replaceInvalidUtf8(json);
    // The parser owns the memory behind `root`, `episodes` and the field keys, so it must live
    // until the loop below has copied the keys into QStrings.
    simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input; the padded copy provides that room.
    const simdjson::padded_string padded(text.constData(), size_t(text.size()));
    simdjson::dom::object root;
    simdjson::dom::object episodes;
    // The array form of "episodes" also ends here with an empty list. That does no harm, since
    // episodeGroups uses the order for the map form alone.
    if (parser.parse(padded).get_object().get(root) != simdjson::SUCCESS
        || root["episodes"].get_object().get(episodes) != simdjson::SUCCESS)
        return {};
    QStringList keys;
    for (const auto field : episodes) {
        const QString key = QString::fromUtf8(field.key.data(), qsizetype(field.key.size()));
        // A key sent twice is listed once, at its first place. QJsonObject also holds one entry
        // per key, and episodeGroups compares the two counts before it uses this order.
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

// The episode groups in the order they were sent: `order` gives the keys of
// a map form as sent; without it (a map made in code) the keys are put in
// natural order (season 2 before season 10).
bool episodeGroups(const QJsonValue &episodes, const QStringList &order, Groups *groups)
{
    if (episodes.isObject()) {
        const QJsonObject map = episodes.toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            // One group that is not an array refuses the whole answer. `groups` may be partly
            // filled by then, so a caller must not use it after false.
            if (!it.value().isArray())
                return false;
            groups->emplace_back(it.key(), it.value().toArray());
        }
        // The sent order is used only when it has as many keys as the map. With "10" sent before
        // "2", positions 0 and 1 keep season 10 first; with an empty order the natural sort puts
        // season 2 first.
        if (order.size() == qsizetype(groups->size())) {
            const auto position = [&order](const auto &g) { return order.indexOf(g.first); };
            std::stable_sort(groups->begin(), groups->end(),
                             [&](const auto &a, const auto &b) { return position(a) < position(b); });
        } else {
            std::stable_sort(groups->begin(), groups->end(),
                             [](const auto &a, const auto &b) { return naturalLess(a.first, b.first); });
        }
        // An empty map also succeeds: the series then has no seasons and no episodes.
        return true;
    }
    if (!episodes.isArray())
        return false;
    for (const QJsonValue &inner : episodes.toArray()) {
        // The array form has no keys, so the season is read from the first episode of each inner
        // list; that list must therefore be non-empty and start with an object.
        if (!inner.isArray() || inner.toArray().isEmpty() || !inner.toArray().first().isObject())
            return false;
        const QJsonArray list = inner.toArray();
        const QString key = textOf(list.first().toObject(), QLatin1StringView("season"), QStringLiteral("null"));
        // A season sent twice keeps its first place and its last list.
        const auto same = std::find_if(groups->begin(), groups->end(), [&](const auto &g) { return g.first == key; });
        if (same != groups->end())
            same->second = list;
        else
            groups->emplace_back(key, list);
    }
    return true;
}

// The parts of "info" that build() copies flat into the episode's own map.
struct EpisodeInfo {
    QString overview;
    QString duration;
    QString image;
};

// Reads "info" field by field; a field of the wrong type stops the reading,
// and what was not read yet, and the image, stay empty.
EpisodeInfo readInfo(const QJsonValue &info)
{
    EpisodeInfo out;
    if (!info.isObject())
        return out;
    const QJsonObject map = info.toObject();
    const QJsonValue overview = map.value(QLatin1StringView("overview"));
    // The order of the reads matters: an "overview" of the wrong type leaves all three fields
    // empty, while a wrong "movie_image" further down still keeps the overview and duration.
    if (!isMissing(overview) && !overview.isString())
        return out;
    out.overview = overview.toString();
    out.duration = textOf(map, QLatin1StringView("duration_secs"), QStringLiteral("0"));
    const QJsonValue image = map.value(QLatin1StringView("movie_image"));
    if (!isMissing(image) && !image.isString())
        return out;
    out.image = image.toString();
    return out;
}

} // namespace

// The bytes are parsed twice: into a QJsonDocument for the values, and by simdjson in
// episodeKeyOrder for the key order that QJsonObject does not keep.
bool SeriesEpisodes::build(const ContentModel &series, const QByteArray &details, const Marks &marks,
                           const QString &seasonWord, SeriesEpisodes *out)
{
    const QJsonDocument doc = CatalogDecoder::jsonDocument(details);
    if (!doc.isObject())
        return false;
    return build(series, doc.object(), episodeKeyOrder(details), marks, seasonWord, out);
}

bool SeriesEpisodes::build(const ContentModel &series, const QJsonObject &details, const Marks &marks,
                           const QString &seasonWord, SeriesEpisodes *out)
{
    return build(series, details, {}, marks, seasonWord, out);
}

// All or nothing: any entry that cannot be read returns false, and `out` is assigned only at the
// end, so a failed build leaves the caller's object as it was.
bool SeriesEpisodes::build(const ContentModel &series, const QJsonObject &details, const QStringList &order,
                           const Marks &marks, const QString &seasonWord, SeriesEpisodes *out)
{
    const QString &seriesId = series.id;

    QList<SeasonPtr> providerSeasons;
    const QJsonValue seasons = details.value(QLatin1StringView("seasons"));
    // "seasons" may be absent or null, and the seasons are then made from the episode groups.
    // "episodes" has no such allowance: a missing value is neither map nor array and fails in
    // episodeGroups.
    if (!isMissing(seasons)) {
        if (!seasons.isArray())
            return false;
        for (const QJsonValue &entry : seasons.toArray()) {
            if (!entry.isObject())
                return false;
            const QJsonObject map = entry.toObject();
            SeasonPtr season = SeasonModel::fromJson(JsonObjectSource(map));
            if (!season)
                return false;
            providerSeasons.append(std::move(season));
        }
    }
    // Finds a season by its number as text; the first one wins when the provider describes a
    // number twice.
    const auto providerSeason = [&](const QString &number) -> SeasonPtr {
        for (const SeasonPtr &s : std::as_const(providerSeasons)) {
            if (s->seasonNumber == number)
                return s;
        }
        return nullptr;
    };

    Groups groups;
    if (!episodeGroups(details.value(QLatin1StringView("episodes")), order, &groups))
        return false;

    SeriesEpisodes result;
    for (const auto &[key, episodes] : groups) {
        // The result follows the episode groups, so a season the provider describes but sends no
        // group for is not listed.
        SeasonPtr season = providerSeason(key);
        if (!season) {
            // An undescribed season gets a title from the word and the key, for example "Season"
            // and "3" give "Season 3", and the picture of the series.
            season = std::make_shared<SeasonModel>();
            season->title = seasonWord + u' ' + key;
            season->seasonNumber = key;
            season->icon = series.icon;
        }
        result.seasons.append(season);

        for (const QJsonValue &value : episodes) {
            if (!value.isObject())
                return false;
            QJsonObject map = value.toObject();
            EpisodeInfo info;
            const QJsonValue infoValue = map.value(QLatin1StringView("info"));
            // The cover is used only when "info" is absent or null; an "info" that is present but
            // has no readable image leaves the picture empty.
            if (isMissing(infoValue)) {
                // Without "info" the picture is the cover of the provider
                // season named by the episode's own season text.
                const QJsonValue seasonValue = map.value(QLatin1StringView("season"));
                const SeasonPtr own = seasonValue.isString() ? providerSeason(seasonValue.toString()) : nullptr;
                info.image = own ? own->icon : series.icon;
            } else {
                info = readInfo(infoValue);
            }
            const QString episodeId = textOf(map, QLatin1StringView("id"), QStringLiteral("null"));
            QString title = textOf(map, QLatin1StringView("title"), QString());
            // An untitled episode is named after the series and its number: series "Show" with
            // episode_num 4 gives "Show-4".
            if (title.isEmpty())
                title = series.title + u'-' + textOf(map, QLatin1StringView("episode_num"), QStringLiteral("null"));
            // The form of the favourite and watched entries, such as "12-55". Resume entries use a
            // colon, "12:55", so the progress lookup below builds its own key.
            const QString historyKey = seriesId + u'-' + episodeId;

            // insert() replaces a field of the same name, so the values worked out here win over
            // what the provider sent at the top level of the episode.
            map.insert(QLatin1StringView("series_id"), seriesId);
            map.insert(QLatin1StringView("title"), title);
            map.insert(QLatin1StringView("movie_image"), info.image);
            map.insert(QLatin1StringView("overview"), info.overview);
            map.insert(QLatin1StringView("duration"), info.duration);
            map.insert(QLatin1StringView("liked"), PlayerRepository::containsEntry(marks.favorites, historyKey));
            map.insert(QLatin1StringView("watched"), PlayerRepository::containsEntry(marks.watched, historyKey));
            map.insert(QLatin1StringView("progress"),
                       PlayerRepository::progressOf(marks.resume, seriesId + u':' + episodeId));
            EpisodPtr episode = EpisodModel::fromJson(JsonObjectSource(map));
            if (!episode)
                return false;
            result.episods.append(std::move(episode));
        }
    }
    *out = std::move(result);
    return true;
}

EpisodsBloc::EpisodsBloc(StorageRepository &storage, PlayerRepository &player, ContentBloc &contents, QObject *parent)
    : Bloc(EpisodsState{}, parent), m_storage(storage), m_player(player), m_contents(&contents)
{}

// ---- operations ----

void EpisodsBloc::loadEpisods(const ContentPtr &content, const QJsonObject &details)
{
    // The first braces initialise the empty EpisodsEvent base. The empty `json` makes
    // onLoadEpisods build from `details`.
    dispatch(&EpisodsBloc::onLoadEpisods, LoadEpisods{{}, content, details, {}});
}

void EpisodsBloc::loadEpisods(const ContentPtr &content, const QByteArray &details)
{
    // If these bytes are empty too, the handler falls back to the empty `details`, which has no
    // "episodes", and the load ends as FAILED unless the content carries its own episodes.
    dispatch(&EpisodsBloc::onLoadEpisods, LoadEpisods{{}, content, {}, details});
}

void EpisodsBloc::loadSeries(const QString &seriesId, const QJsonObject &details)
{
    // A null series is still dispatched, so the caller gets FAILED and detailsFailed with an empty
    // id instead of silence.
    loadEpisods(m_contents ? m_contents->findSeries(seriesId) : nullptr, details);
}

void EpisodsBloc::searchTitle(const QString &title)
{
    dispatch(&EpisodsBloc::onSearchTitle, SearchEpisodsTitle{{}, title});
}

void EpisodsBloc::selectEpisod(bool isSeason, int index)
{
    dispatch(&EpisodsBloc::onSelectEpisod, SelectEpisod{{}, isSeason, index});
}

void EpisodsBloc::clear()
{
    dispatch(&EpisodsBloc::onClear, ClearEpisods{});
}

void EpisodsBloc::watched(const QString &key)
{
    dispatch(&EpisodsBloc::onWatch, WatchedEpisod{{}, key});
}

void EpisodsBloc::liked(const QString &key, bool liked)
{
    dispatch(&EpisodsBloc::onLike, LikedEpisod{{}, key, liked});
}

void EpisodsBloc::addToContinueEpisods(const QString &key, double progress)
{
    dispatch(&EpisodsBloc::onAddToContinueEpisods, AddToContinueEpisods{{}, key, progress});
}

// Matches episodes to the season by the text of its number, not by position. An index out of range
// gives an empty list, and the returned list shares the records of the state.
QList<EpisodPtr> EpisodsBloc::episodsOfSeason(int seasonIndex) const
{
    const EpisodsState &s = state();
    if (seasonIndex < 0 || seasonIndex >= s.seasons.size())
        return {};
    const QString &number = s.seasons[seasonIndex]->seasonNumber;
    QList<EpisodPtr> out;
    for (const EpisodPtr &e : s.episods) {
        if (e->season == number)
            out.append(e);
    }
    return out;
}

// ---- publishing ----

void EpisodsBloc::stamp(const EpisodsState &current, EpisodsState &next) const
{
    // Lists are compared by address and size. `current` still holds the old lists here, so a new
    // list cannot have taken over their address. Marks written into records change neither, and
    // the revision stays.
    if (next.listsReplacedSince(current))
        next.listsRevision = current.listsRevision + 1;
}

void EpisodsBloc::announceChanges(const EpisodsState &before, const EpisodsState &after)
{
    announce(before.status, after.status, &EpisodsBloc::statusChanged);
    announce(before.searchTitle, after.searchTitle, &EpisodsBloc::searchTitleChanged);
    announce(before.selectedSeasonIndex, after.selectedSeasonIndex, &EpisodsBloc::selectedSeasonIndexChanged);
    announce(before.selectedEpisodIndex, after.selectedEpisodIndex, &EpisodsBloc::selectedEpisodIndexChanged);
    announce(before.listsRevision, after.listsRevision, &EpisodsBloc::listsRevisionChanged);
}

// ---- handlers ----

QCoro::Task<> EpisodsBloc::onLoadEpisods(LoadEpisods event)
{
    // The old lists go before the new details are read, so a failed load leaves none of the
    // previous series behind. Selection and search text are not touched here; clear() resets
    // those.
    emitStatus(Status::LOADING, [](EpisodsState &s) {
        s.seasons = {};
        s.episods = {};
    });
    if (!event.content) {
        emitStatus(Status::FAILED);
        Q_EMIT detailsFailed(QString());
        co_return;
    }
    if (!event.content->episodes.isEmpty()) {
        // Only the M3U parser builds a series with its seasons and episodes:
        // the record is the whole answer, whatever playlist is selected now.
        emitStatus(Status::LOADED, [&](EpisodsState &s) {
            s.seasons = event.content->seasons;
            s.episods = event.content->episodes;
        });
        Q_EMIT detailsLoaded(event.content->id);
        co_return;
    }
    SeriesEpisodes::Marks marks;
    // The marks are read once for the whole build, and each episode is then looked up in these
    // lists.
    marks.favorites = m_storage.getFavoriteContents(ContentsType::episod);
    marks.watched = m_storage.getWatchedContents(ContentsType::episod);
    // Resume entries are kept as one comma-separated string; an empty string splits into a list
    // with one empty entry.
    marks.resume = m_storage.getStringData(StorageKeys::CONTINUE_WATCH_EPISODS).split(u',');
    SeriesEpisodes built;
    const QString seasonWord = AppLocalizations::instance()->text(QStringLiteral("season"));
    const bool ok = event.json.isEmpty()
                        ? SeriesEpisodes::build(*event.content, event.details, marks, seasonWord, &built)
                        : SeriesEpisodes::build(*event.content, event.json, marks, seasonWord, &built);
    if (!ok) {
        emitStatus(Status::FAILED);
        Q_EMIT detailsFailed(event.content->id);
        co_return;
    }
    emitStatus(Status::LOADED, [&](EpisodsState &s) {
        s.seasons = std::move(built.seasons);
        s.episods = std::move(built.episods);
    });
    Q_EMIT detailsLoaded(event.content->id);
}

QCoro::Task<> EpisodsBloc::onSearchTitle(SearchEpisodsTitle event)
{
    // Stores the text only; no list is filtered or replaced here, so listsRevision stays the same.
    emitStatus(Status::SEARCH, [&](EpisodsState &s) { s.searchTitle = event.title; });
    co_return;
}

QCoro::Task<> EpisodsBloc::onSelectEpisod(SelectEpisod event)
{
    // The holder may be destroyed while the coroutine sleeps. `self` and the by-value `event` live
    // in the coroutine frame, so `self` can be tested after the wait, before any member is used.
    QPointer<EpisodsBloc> self(this);
    if (event.isSeason) {
        if (event.index == state().selectedSeasonIndex)
            co_return;
        emitStatus(Status::SELECT_SEASON);
        co_await QCoro::sleepFor(SELECT_DELAY);
        if (!self)
            co_return;
        // The episode index counts within the selected season, so it is reset in the same state
        // that changes the season; no published state pairs the new season with the old episode.
        // The index is stored without a range check, and episodsOfSeason copes with a bad one.
        emitStatus(Status::SELECTED_SEASON, [&](EpisodsState &s) {
            s.selectedSeasonIndex = event.index;
            s.selectedEpisodIndex = -1;
        });
        co_return;
    }
    if (event.index == state().selectedEpisodIndex)
        co_return;
    emitStatus(Status::SELECT_EPISOD);
    co_await QCoro::sleepFor(SELECT_DELAY);
    if (!self)
        co_return;
    emitStatus(Status::SELECTED_EPISOD, [&](EpisodsState &s) { s.selectedEpisodIndex = event.index; });
}

QCoro::Task<> EpisodsBloc::onClear(ClearEpisods)
{
    // Starts from a copy instead of a fresh EpisodsState so that listsRevision goes on counting; a
    // return to 0 could repeat a number that a reader has already seen.
    emitWith([](const EpisodsState &s) {
        EpisodsState next = s.copyWith(Status::INIT);
        next.seasons = {};
        next.episods = {};
        next.searchTitle.clear();
        next.selectedSeasonIndex = 0;
        next.selectedEpisodIndex = -1;
        return next;
    });
    co_return;
}

QCoro::Task<> EpisodsBloc::onWatch(WatchedEpisod event)
{
    emitStatus(Status::WATCH);
    const QString seriesId = partBefore(event.key, u'-');
    const QString episodeId = partAfterLast(event.key, u'-');
    // The first watched episode of a series marks the series watched.
    const QStringList watchedSeries = m_storage.getWatchedContents(ContentsType::series);
    // This test must come before m_player.watched() below, or the new episode could count as an
    // earlier one. For key "12-55", an existing entry "12-3" means the series was handled before
    // and is left alone.
    if (!watchedSeries.contains(seriesId)
        && !anyEntryOfSeries(m_storage.getWatchedContents(ContentsType::episod), seriesId) && m_contents)
        m_contents->watched(ContentsType::series, seriesId);
    m_player.watched(ContentsType::episod, event.key);
    // The state's lists hold shared pointers, so this write reaches the published record without a
    // new list. An episode that is not in the open lists changes no record, yet the status and
    // signal still follow.
    for (const EpisodPtr &e : state().episods) {
        if (e->id == episodeId) {
            e->watched = true;
            break;
        }
    }
    emitStatus(Status::WATCHED);
    Q_EMIT episodMarked(episodeId);
    co_return;
}

QCoro::Task<> EpisodsBloc::onLike(LikedEpisod event)
{
    emitStatus(Status::LIKE);
    const QString seriesId = partBefore(event.key, u'-');
    const QString episodeId = partAfterLast(event.key, u'-');
    // The first favourite episode makes the series a favourite; un-liking
    // never touches the series.
    if (event.liked && !m_storage.getFavoriteContents(ContentsType::series).contains(seriesId)
        && !anyEntryOfSeries(m_storage.getFavoriteContents(ContentsType::episod), seriesId) && m_contents)
        m_contents->liked(ContentsType::series, seriesId, true);
    m_player.liked(ContentsType::episod, event.key);
    // Written in place as in onWatch, so episodMarked and not listsRevision tells the views which
    // row to refresh.
    for (const EpisodPtr &e : state().episods) {
        if (e->id == episodeId) {
            e->liked = event.liked;
            break;
        }
    }
    emitStatus(Status::LIKED);
    Q_EMIT episodMarked(episodeId);
    co_return;
}

// Reports through WATCH and WATCHED like onWatch, but changes only the progress: neither the
// episode's watched mark nor the series is touched.
QCoro::Task<> EpisodsBloc::onAddToContinueEpisods(AddToContinueEpisods event)
{
    emitStatus(Status::WATCH);
    m_player.saveToContinueWatching(ContentsType::episod, event.key, event.progress);
    // This key is joined with a colon, so "12:55" gives "55"; splitting at "-" would return the
    // whole key and match no such episode.
    const QString episodeId = partAfterLast(event.key, u':');
    for (const EpisodPtr &e : state().episods) {
        if (e->id == episodeId) {
            e->progress = event.progress;
            break;
        }
    }
    emitStatus(Status::WATCHED);
    Q_EMIT episodMarked(episodeId);
    co_return;
}
