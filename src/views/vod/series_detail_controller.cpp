/*
 * Runs a series page: onStart() clears the episode holder, loadSeries() fetches the details, hands
 * them to the holder and waits for its status, then applyResume() selects the stored episode
 * before the loading state ends. Both list models are given that same holder, and its signals are
 * relayed as episodeSelectionChanged. Episode rows passed in are rows of the shown model, while
 * the holder selects by position within the season, so the two are matched through the episode id.
 * After a suspension the coroutines check that page and holder still exist before touching them.
 */
#include "series_detail_controller.h"

#include <QJsonDocument>
#include <QCoroTimer>
#include <chrono>

#include "repositories/content/content_repository.h"
#include "repositories/player/stream_addresses.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

SeriesDetailController::SeriesDetailController(QObject *parent)
    : ContentDetailController(parent), m_seasons(new SeasonListModel(this)), m_episodes(new EpisodListModel(this))
{
    m_type = Enums::ContentsType::series;
    // Both models must exist by now, because this call hands them the holder.
    servicesChanged();
}

void SeriesDetailController::servicesChanged()
{
    m_seasons->setBloc(m_episods);
    m_episodes->setBloc(m_episods);
    if (m_episods) {
        // This runs again whenever the environment is replaced; the unique connections keep one
        // change from being relayed twice when the holder stays the same.
        connect(m_episods, &EpisodsBloc::selectedSeasonIndexChanged, this,
                &SeriesDetailController::episodeSelectionChanged, Qt::UniqueConnection);
        connect(m_episods, &EpisodsBloc::selectedEpisodIndexChanged, this,
                &SeriesDetailController::episodeSelectionChanged, Qt::UniqueConnection);
        connect(m_episods, &EpisodsBloc::listsRevisionChanged, this, &SeriesDetailController::episodeSelectionChanged,
                Qt::UniqueConnection);
    }
}

int SeriesDetailController::selectedSeasonIndex() const
{
    return m_episods ? m_episods->selectedSeasonIndex() : 0;
}

// A shown row need not equal the position in the season's list, so the row's id is looked up
// there. Null comes back for a bad row, a missing holder or an id outside the selected season.
EpisodPtr SeriesDetailController::episodeAt(int row) const
{
    if (!m_episods || row < 0 || row >= m_episodes->count())
        return {};
    const QString id = m_episodes->data(m_episodes->index(row), EpisodListModel::IdRole).toString();
    for (const EpisodPtr &e : m_episods->episodsOfSeason(selectedSeasonIndex())) {
        if (e->id == id)
            return e;
    }
    return {};
}

int SeriesDetailController::selectedEpisodeRow() const
{
    if (!m_episods)
        return -1;
    // An index outside the season's list yields a null pointer from value(), which ends as -1
    // below.
    const EpisodPtr e = m_episods->episodsOfSeason(selectedSeasonIndex()).value(m_episods->selectedEpisodIndex());
    if (!e)
        return -1;
    for (int row = 0; row < m_episodes->count(); ++row) {
        if (m_episodes->data(m_episodes->index(row), EpisodListModel::IdRole).toString() == e->id)
            return row;
    }
    return -1;
}

void SeriesDetailController::onStart()
{
    if (!m_episods || !m_content) {
        setLoading(false);
        return;
    }
    m_episods->clear();
    loadSeries();
}

// Polls the holder every 20 ms for at most 1500 rounds, about 30 seconds. True means that loading
// has ended, FAILED included, so the caller must still look at the status; false means a timeout
// or a page or holder that is gone.
QCoro::Task<bool> SeriesDetailController::waitForEpisodes()
{
    const QPointer<SeriesDetailController> self(this);
    // The holder publishes LOADING at once, then LOADED or FAILED.
    for (int waited = 0; waited < 30000; waited += 20) {
        co_await QCoro::sleepFor(20ms);
        if (!self || m_closed || !m_episods)
            co_return false;
        const auto status = m_episods->status();
        if (status != Enums::EpisodsProcessStatus::LOADING && status != Enums::EpisodsProcessStatus::INIT)
            co_return true;
    }
    co_return false;
}

QCoro::Task<> SeriesDetailController::loadSeries()
{
    const QPointer<SeriesDetailController> self(this);
    // Content and context are held locally, so they stay valid across the suspensions even if the
    // page is destroyed.
    const ContentPtr content = m_content;
    const PlaylistContextPtr ctx = context();
    // An M3U playlist, or a page with no repository, sends no request: the holder gets an empty
    // object and works from the content record.
    if (ctx->isM3u || !m_repository) {
        m_episods->loadEpisods(content, QJsonObject());
    } else {
        auto fetching = m_repository->getSeriesInfo(ctx, content->id);
        const QByteArray bytes = co_await std::move(fetching);
        if (!self || m_closed || !m_episods)
            co_return;
        applyDetails(QJsonDocument::fromJson(bytes).object());
        m_episods->loadEpisods(content, bytes);
    }
    auto waiting = waitForEpisodes();
    const bool loaded = co_await std::move(waiting);
    if (!self || m_closed)
        co_return;
    if (m_episods && m_episods->status() == Enums::EpisodsProcessStatus::FAILED && !ctx->isM3u)
        Q_EMIT message(FAILED_TEXT);
    if (loaded) {
        auto resuming = applyResume();
        co_await std::move(resuming);
        if (!self || m_closed)
            co_return;
    }
    setLoading(false);
}

// Takes the first entry whose part before the first colon equals the series id, then the part
// after its last colon up to a dash. With "7:41-90,12:3:45-600" and series "12", the last part is
// "45-600" and the result "45".
QString SeriesDetailController::resumedEpisodeId(const QString &resumeList, const QString &seriesId)
{
    for (const QString &entry : resumeList.split(u',')) {
        if (!entry.isEmpty() && entry.section(u':', 0, 0) == seriesId)
            return entry.section(u':', -1).section(u'-', 0, 0);
    }
    return {};
}

QCoro::Task<> SeriesDetailController::applyResume()
{
    const QPointer<SeriesDetailController> self(this);
    if (!m_storage || !m_episods || !m_content)
        co_return;
    const QString episodeId =
        resumedEpisodeId(m_storage->getStringData(StorageKeys::CONTINUE_WATCH_EPISODS), m_content->id);
    if (episodeId.isEmpty())
        co_return;
    const EpisodsState &s = m_episods->state();
    EpisodPtr episode;
    for (const EpisodPtr &e : s.episods) {
        if (e->id == episodeId) {
            episode = e;
            break;
        }
    }
    if (!episode)
        co_return;
    // The holder selects a season by list position, not by number: with seasons numbered 1, 3 and
    // 4, an episode of season 3 gives 1.
    int season = -1;
    for (qsizetype i = 0; i < s.seasons.size() && season < 0; ++i) {
        if (s.seasons[i]->seasonNumber == episode->season)
            season = int(i);
    }
    // Counts the earlier episodes of the same season: if the episodes' seasons run 1, 1, 2, 2, 2,
    // the last one gets index 2.
    int index = 0;
    for (const EpisodPtr &e : s.episods) {
        if (e == episode)
            break;
        if (e->season == episode->season)
            ++index;
    }
    if (season < 0)
        co_return;
    // The season goes first, since the episode index only has meaning within it. Both positions
    // were worked out before this suspension, so no episode list is read after it.
    m_episods->selectEpisod(true, season);
    co_await QCoro::sleepFor(50ms);
    if (!self || m_closed || !m_episods)
        co_return;
    m_episods->selectEpisod(false, index);
    co_await QCoro::sleepFor(50ms);
}

void SeriesDetailController::selectSeason(int index)
{
    if (!m_episods || index < 0 || index >= m_seasons->count())
        return;
    m_episods->selectEpisod(true, index);
    Q_EMIT scrollEpisodesToTop();
}

void SeriesDetailController::episodeClicked(int row)
{
    if (!m_episods || m_episodes->count() == 0 || !canNavigate())
        return;
    // A row outside the list, such as the -1 that play() passes when no selected episode is shown,
    // falls back to the first episode.
    if (row < 0 || row >= m_episodes->count())
        row = 0;
    const EpisodPtr episode = episodeAt(row);
    // The guard is taken last: taken without an episode to play, it would block further clicks
    // until pageClosed().
    if (!episode || !takeGuard())
        return;
    const QList<EpisodPtr> season = m_episods->episodsOfSeason(selectedSeasonIndex());
    // The holder receives the position in the whole season, while the signal carries the shown
    // row.
    m_episods->selectEpisod(false, int(season.indexOf(episode)));
    Q_EMIT playEpisodeRequested(row);
}

void SeriesDetailController::play()
{
    episodeClicked(selectedEpisodeRow());
}

void SeriesDetailController::searchEpisodes(const QString &text)
{
    if (m_episods)
        m_episods->searchTitle(text);
}

QString SeriesDetailController::episodeAddress(int row) const
{
    const EpisodPtr e = episodeAt(row);
    return e ? StreamAddresses(context()).episode(*e).address : QString();
}

QString SeriesDetailController::episodeId(int row) const
{
    const EpisodPtr e = episodeAt(row);
    return e ? e->id : QString();
}

QString SeriesDetailController::episodeTitle(int row) const
{
    const EpisodPtr e = episodeAt(row);
    return e ? e->title : QString();
}

bool SeriesDetailController::handleKey(int key)
{
    if (key == Qt::Key_Escape) {
        Q_EMIT backRequested();
        return true;
    }
    return false;
}

void SeriesDetailController::leave()
{
    // Must run before the base call sets the closed flag. A second leave() then skips the
    // clearing, so it cannot wipe what another page has since loaded into the holder.
    if (!isClosed() && m_episods)
        m_episods->clear();
    VodPageController::leave();
}
