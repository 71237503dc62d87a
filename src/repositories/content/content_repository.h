#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QCoroTask>
#include <chrono>
#include <optional>

#include "models/cast_model.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/program_model.h"
#include "repositories/content/catalog_decoder.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class QNetworkAccessManager;
class M3uRepository;
class StorageRepository;

// What the cache holds for one list, and whether to use it.
struct VANTORO_EXPORT SavedData {
    QString key;         // the data-box key of the list; empty for a kind without one
    QByteArray data;     // the provider's bytes as received; empty when the list is to be fetched
    bool failed = false; // the decision itself failed (a bad period or date setting)
    QByteArray cached;   // the cached bytes, whatever the decision (the fallback of a failed fetch)
    QString dateBefore;  // the refresh date before this decision (it is put back when the fetch fails)
    bool dateMoved = false;
};

// Where the last load of one list got it from.
enum class ListOutcome {
    Fresh,  // the provider's answer, or a cached copy within its refresh period
    Stale,  // the provider gave nothing usable: the cached copy stands in
    Failed, // neither the provider nor the cache had it
};

// One channel's guide. `found` is false when the provider sent none or the
// request failed (the screens then show no programme).
struct VANTORO_EXPORT GuideResult {
    bool found = false;
    QList<ProgramPtr> programs; // in the provider's order
    ProgramPtr currentProgram;  // the programme on air now; null when none spans the present
};

// The provider's catalogue through its player API: categories and items of
// films, series and live channels, kept per playlist in the data box as the
// provider's own bytes and turned into records off the UI thread; details of
// one film or series; the programme guide of a channel; cast and filmography
// from the movie database; and the M3U playlists (through the M3U loader it
// owns). Every operation catches its failures and gives an empty result.
//
// Provider operations work for the playlist context they are given: its
// provider address, and its own data box for caches and marks, whichever
// playlist is selected by the time an answer arrives. Whether an answer is
// still wanted is the caller's decision.
class VANTORO_EXPORT ContentRepository : public QObject
{
    Q_OBJECT
public:
    // A request is given up when no byte came for this long (a 100 MB list
    // that keeps arriving is never cut).
    static constexpr std::chrono::seconds REQUEST_TIMEOUT{30};
    // After a request that got no answer at all (time-out, refused), the
    // lists that follow within this time are not asked of the provider: one
    // silent provider costs one time-out per load, not six.
    static constexpr std::chrono::seconds SILENT_PROVIDER_SPAN{5};

    // `http` defaults to a client of the process's HTTP factory.
    explicit ContentRepository(StorageRepository &storage, QNetworkAccessManager *http = nullptr,
                               QObject *parent = nullptr);
    ~ContentRepository() override;

    // Cache decision for one list (see the .cpp); no asynchrony involved.
    [[nodiscard]] SavedData getSavedData(const PlaylistContext &context, ContentsType type, bool isCategory);
    // Cache key of a list; empty for a kind without one.
    [[nodiscard]] static QString cacheKey(ContentsType type, bool isCategory);

    // Categories with the three special ones in front; empty on any failure.
    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr context, ContentsType type);
    // Films (movie) or series (series) marked with favourites, watched and resume points.
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr context, ContentsType type);
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr context);
    // Blanks the catalogue caches of the context's data box (the update date stays).
    QCoro::Task<> clearLocalContentsData(PlaylistContextPtr context);
    // The provider's details object of a film (movie) or series (any other type); empty on failure.
    QCoro::Task<QJsonObject> getDetails(PlaylistContextPtr context, ContentsType type, QString id);

    // The guide of one channel; with `isOnlyReply` only programmes in the archive.
    QCoro::Task<GuideResult> getPrograms(PlaylistContextPtr context, QString streamId, bool isOnlyReply = false);

    // Cast of a film by its movie-database id, and films of a person.
    QCoro::Task<QList<CastPtr>> getCasts(QString movieDbId);
    QCoro::Task<QList<CastMoviePtr>> getMoviesOfCast(QString personId);

    // The six lists of an M3U playlist (saved copy, local file or web address),
    // marked from and cached in the context's data box.
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr context, QString address);

    // A series' details as the provider sent them, for EpisodsBloc, which
    // keeps the order of their "episodes" map (an object does not); empty on
    // failure.
    QCoro::Task<QByteArray> getSeriesInfo(PlaylistContextPtr context, QString id);

    // How the last load of a list of the context's data box went.
    [[nodiscard]] ListOutcome outcome(const PlaylistContext &context, ContentsType type, bool isCategory) const;

    // Transfer time-out of every request (default REQUEST_TIMEOUT).
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    // The body of a successful GET, with room for the JSON decoder's padding;
    // nullopt on a network error, a time-out or an HTTP error status.
    // `status`, when given, receives the HTTP status (0: no answer came).
    QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, int *status = nullptr);
    // The context's providerApiUrl + "&action=" + action (+ any further query text).
    [[nodiscard]] static QUrl actionUrl(const PlaylistContext &context, const QString &action);
    [[nodiscard]] static bool hasPlayerApi(const PlaylistContextPtr &context);
    // Bytes of one list: the cached copy when the decision says so and it
    // decodes to a list with elements, else the provider's answer. `decode`
    // runs on a worker thread; the answer is cached only once its records
    // built and only when the list is not empty.
    template<typename List, typename Decode>
    QCoro::Task<std::optional<List>> loadList(PlaylistContextPtr context, ContentsType type, bool isCategory,
                                              QString action, Decode decode);

    [[nodiscard]] static CatalogMarks marks(const PlaylistData &data, ContentsType type);
    void setOutcome(const PlaylistContext &context, const QString &key, ListOutcome outcome);

    QHash<QString, ListOutcome> m_outcomes; // by box name + "/" + cache key
    QSet<QString> m_owed;                   // lists whose refresh failed, by the same key
    QHash<QString, qint64> m_silentUntil;   // by box name: ms since the epoch

    StorageRepository &m_storage;
    QPointer<QNetworkAccessManager> m_http;
    M3uRepository *m_m3u = nullptr;
    std::chrono::milliseconds m_timeout = REQUEST_TIMEOUT;
};
