/*
 * Controllers behind the film, series and filmography pages, with the list models for cast members
 * and their films. start() runs a page's onStart() once, which launches a coroutine that fetches
 * data, fills the facts or models and finally clears the loading flag. Those coroutines outlive
 * the call that started them, so after waiting they check that the controller still exists and has
 * not been closed before touching members. A single page-open guard is shared by plays, cast
 * clicks and film searches: takeGuard() closes it and pageClosed() opens it again. The series page
 * keeps its seasons and episodes in the episode holder and translates between model rows and
 * positions in the holder's season.
 */
#include "detail_controllers.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QCoroTimer>
#include <chrono>

#include "blocs/selection/selection_coordinator.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/player/stream_addresses.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString FAILED_TEXT = QStringLiteral("Failed to load the details");

// Key codes are the physical keys of a key-down.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The next index of a row moved by Left (-1) or Right (+1) from `selected`
// (-1: none), or -1 when that leaves the row of `count` entries.
int stepIndex(int selected, int step, int count)
{
    // With nothing selected either direction lands on entry 0, so an empty row (count 0) still
    // gives -1. With 5 entries, 4 and +1 gives 5, which is out of range and becomes -1: the ends
    // do not wrap.
    const int i = selected < 0 ? 0 : selected + step;
    return i >= 0 && i < count ? i : -1;
}

} // namespace

// ---------------------------------------------------------------- cast models

int CastListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows exist only under the invalid root index.
    return parent.isValid() ? 0 : count();
}

QVariant CastListModel::data(const QModelIndex &index, int role) const
{
    // The check also rejects rows past the end, so at() below stays in range. The entries
    // themselves are dereferenced without a test, so setRows() must be given no null pointers.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastModel &c = *m_rows.at(index.row());
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case NameRole: return c.name;
    case IconRole: return c.icon;
    default: return {};
    }
}

QHash<int, QByteArray> CastListModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {IconRole, "icon"}};
}

void CastListModel::setRows(const QList<CastPtr> &rows)
{
    // The old size is taken before the swap, because count() reads m_rows directly. The rows may
    // change only between beginResetModel() and endResetModel(), or attached views would hold
    // stale indexes.
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

int CastMovieListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString CastMovieListModel::voteText(const QString &voteAverage)
{
    bool ok = false;
    // Surrounding blanks are tolerated: " 7.345 " gives "7.3" and "8" gives "8.0". Empty or
    // non-numeric text fails the conversion and yields an empty string rather than "0.0".
    const double v = voteAverage.trimmed().toDouble(&ok);
    return ok ? QString::number(v, 'f', 1) : QString();
}

QVariant CastMovieListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastMovieModel &f = *m_rows.at(index.row());
    switch (role) {
    case IdRole: return f.id;
    case Qt::DisplayRole:
    case TitleRole: return f.title;
    case IconRole: return f.icon;
    case OverviewRole: return f.overview;
    case ReleaseDateRole: return f.releaseDate;
    case KeyRole: return f.key;
    // The vote is formatted here on reading, while the row keeps the provider's text.
    case VoteRole: return voteText(f.voteAverage);
    default: return {};
    }
}

QHash<int, QByteArray> CastMovieListModel::roleNames() const
{
    return {{IdRole, "id"},     {TitleRole, "title"},
            {IconRole, "icon"}, {OverviewRole, "overview"},
            {KeyRole, "key"},   {ReleaseDateRole, "releaseDate"},
            {VoteRole, "vote"}};
}

void CastMovieListModel::setRows(const QList<CastMoviePtr> &rows)
{
    // Same order as in the cast list: count first, swap inside the reset, and countChanged() only
    // when the size really differs.
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

// ---------------------------------------------------------------- page base

VodPageController::VodPageController(QObject *parent) : QObject(parent), m_trailerSite(VodText::trailerSite())
{
    AppServices &services = MyApp::currentServices();
    m_repository = &services.content();
    m_storage = &services.storage();
    // Without an application object both holders stay null, which is why the pages test them
    // before each use. servicesChanged() is not called from here, since a virtual call in a base
    // constructor would not reach the derived class; the series page calls it in its own
    // constructor.
    if (MyApp *app = MyApp::instance()) {
        m_bloc = app->content();
        m_episods = app->episods();
    }
}

VodPageController::~VodPageController()
{
    m_closed = true;
}

void VodPageController::setServices(ContentRepository *content, StorageRepository *storage, ContentBloc *bloc,
                                    EpisodsBloc *episods, PlaylistContextPtr context)
{
    // Everything is replaced together, nulls included, before the derived class hears of it, so
    // servicesChanged() sees a consistent set. A null context makes context() fall back to the
    // current selection.
    m_repository = content;
    m_storage = storage;
    m_bloc = bloc;
    m_episods = episods;
    m_context = std::move(context);
    servicesChanged();
}

// Resolves the playlist on each call: the context given to setServices() wins, then the one of the
// current selection, then one built from empty playlist data. Coroutines take it once at their
// start and keep that copy, so a later change of selection does not mix two playlists in one load.
PlaylistContextPtr VodPageController::context() const
{
    if (m_context)
        return m_context;
    MyApp *app = MyApp::instance();
    if (PlaylistContextPtr current = SelectionCoordinator::contextOf(app ? app->selection() : nullptr, m_storage))
        return current;
    return PlaylistContext::fromRunTimeValues(PlaylistData());
}

void VodPageController::setTrailerSite(const QString &site)
{
    if (site == m_trailerSite)
        return;
    m_trailerSite = site;
    Q_EMIT trailerSiteChanged();
}

void VodPageController::start()
{
    // A page that was left before it started stays idle, and a second call does nothing. In QML
    // this runs from componentComplete(), after the initial property values are assigned, so the
    // ids are known by then.
    if (m_started || m_closed)
        return;
    m_started = true;
    // An M3U playlist has no details to wait for.
    if (context()->isM3u)
        setLoading(false);
    // Runs for M3U playlists as well; the derived pages decide themselves what to skip.
    onStart();
}

void VodPageController::leave()
{
    // The flag is never cleared again, so a controller serves one visit of its page. Running
    // coroutines see it when they resume and stop there.
    m_closed = true;
}

void VodPageController::pageClosed()
{
    if (m_canNavigate)
        return;
    m_canNavigate = true;
    Q_EMIT canNavigateChanged();
}

bool VodPageController::takeGuard()
{
    // The guard is taken before the caller announces the new page, so a double click or a repeated
    // key opens just one. It stays taken until pageClosed(), so whoever handles the announcement
    // has to call that when the opened page goes.
    if (!m_canNavigate || m_closed)
        return false;
    m_canNavigate = false;
    Q_EMIT canNavigateChanged();
    return true;
}

void VodPageController::setLoading(bool loading)
{
    // Repeated values are swallowed, so different paths, such as start() for M3U and the end of a
    // load, may each clear the flag without a second signal.
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

bool VodPageController::openTrailerId(const QString &videoId)
{
    const QUrl url = VodText::trailerUrl(m_trailerSite, videoId);
    if (!url.isValid() || url.isEmpty())
        return false;
    // A launcher that cannot open it does nothing more.
    QDesktopServices::openUrl(url);
    return true;
}

// ---------------------------------------------------------------- film page

ContentDetailController::ContentDetailController(QObject *parent)
    : VodPageController(parent), m_casts(new CastListModel(this))
{}

void ContentDetailController::setContentType(Enums::ContentsType type)
{
    if (type == m_type)
        return;
    m_type = type;
    resolveContent();
}

void ContentDetailController::setContentId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    resolveContent();
}

void ContentDetailController::setContent(const ContentPtr &content)
{
    // The facts are reset with the record so that nothing of the previous title remains. Until the
    // provider's details arrive, the trailer is the one stored in the record. A null record leaves
    // m_id as it was.
    m_content = content;
    if (content)
        m_id = content->id;
    m_liked = content && content->liked;
    m_facts = {};
    m_facts.trailerId = content ? content->trailer : QString();
    Q_EMIT contentChanged();
    Q_EMIT factsChanged();
    Q_EMIT likedChanged();
}

// Looks the record up again whenever the type or the id changes, since QML may assign the two in
// either order.
void ContentDetailController::resolveContent()
{
    ContentPtr found;
    if (m_bloc && !m_id.isEmpty())
        found = m_type == Enums::ContentsType::series ? m_bloc->findSeries(m_id) : m_bloc->findMovie(m_id);
    // Nothing is announced when the record is unchanged. A record handed in through setContent()
    // that the lists do not know is kept as long as its id still matches, instead of being
    // replaced by null.
    if (found == m_content || (!found && m_content && m_content->id == m_id))
        return;
    setContent(found);
}

void ContentDetailController::onStart()
{
    // Without a record there is nothing to fetch, so the spinner must be ended here. It also means
    // loadDetails() may use the content without a null test.
    if (!m_content) {
        setLoading(false);
        return;
    }
    loadDetails();
}

void ContentDetailController::setFacts(const VodText::DetailFacts &facts)
{
    m_facts = facts;
    Q_EMIT factsChanged();
}

void ContentDetailController::applyDetails(const QJsonObject &details)
{
    // A reply whose "info" is missing or is not an object, an array for instance, leaves the
    // current facts untouched, including the trailer taken from the record.
    const QJsonValue info = details.value("info"_L1);
    if (!info.isObject())
        return;
    // The record's icon is passed along as an input of the reading. The result replaces the facts
    // as a whole; it is not merged with the earlier ones.
    VodText::DetailFacts facts = VodText::DetailFacts::read(info.toObject(), m_content ? m_content->icon : QString(),
                                                            m_type == Enums::ContentsType::series);
    if (!facts.skipped.isEmpty())
        qDebug("vantoro.vod: detail fields skipped: %s", qPrintable(facts.skipped.join(u", ")));
    setFacts(facts);
}

// Two stages: the provider's details, after which the page counts as loaded, then for films the
// cast. An M3U playlist skips the first stage but still asks for the cast.
QCoro::Task<> ContentDetailController::loadDetails()
{
    // The record and the context are held as locals, so both stay the same across the waits even
    // if the members change. The weak pointer tells afterwards whether the controller still
    // exists; it must be tested before m_closed, which is itself a member.
    const QPointer<ContentDetailController> self(this);
    const ContentPtr content = m_content;
    const PlaylistContextPtr ctx = context();
    if (!ctx->isM3u && m_repository) {
        auto fetching = m_repository->getDetails(ctx, m_type, content->id);
        const QJsonObject details = co_await std::move(fetching);
        if (!self || m_closed)
            co_return;
        applyDetails(details);
    }
    // The page is complete; the cast may come later.
    setLoading(false);
    if (!isMovie() || !m_repository)
        co_return;
    auto casting = m_repository->getCasts(content->tmdb);
    const QList<CastPtr> casts = co_await std::move(casting);
    if (!self || m_closed)
        co_return;
    m_casts->setRows(casts);
}

void ContentDetailController::toggleLike()
{
    if (!m_content)
        return;
    // The new state is shown at once, without waiting for an answer from the holder.
    m_liked = !m_liked;
    if (m_bloc)
        m_bloc->liked(m_type, m_content->id, m_liked);
    Q_EMIT likedChanged();
    Q_EMIT message(m_liked ? u"Added to favorite"_s : u"Removed from favorite"_s);
}

void ContentDetailController::play()
{
    if (!m_content || !takeGuard())
        return;
    Q_EMIT playRequested();
}

void ContentDetailController::openTrailer()
{
    openTrailerId(m_facts.trailerId);
}

void ContentDetailController::selectCast(int index, bool scroll)
{
    if (index < 0 || index >= m_casts->count())
        return;
    m_selectedCastIndex = index;
    // Mouse and keyboard selection both give the row the focus, so Enter then opens the cast
    // member instead of playing the film.
    m_castFocused = true;
    Q_EMIT castSelectionChanged();
    if (scroll)
        Q_EMIT scrollCastTo(index);
}

void ContentDetailController::leaveCastRow()
{
    m_castFocused = false;
    m_selectedCastIndex = -1;
    Q_EMIT castSelectionChanged();
}

void ContentDetailController::castClicked(int index)
{
    // An index outside the list gives a null entry. It is tested before takeGuard(), because a
    // guard taken without a page being opened would block the keys until pageClosed().
    const CastPtr cast = m_casts->at(index);
    if (!cast || !takeGuard())
        return;
    Q_EMIT openCast(cast->id, cast->name, cast->icon);
}

// The film page's keys: Down or Tab enters the cast row, Up or Tab leaves it, Left and Right move
// in it, and Enter opens the focused cast member or else plays.
bool ContentDetailController::handleKey(int key)
{
    // Handled before the guard, so Escape is announced even while another page is open. The other
    // keys are swallowed in that state.
    if (key == Qt::Key_Escape) {
        Q_EMIT backRequested();
        return true;
    }
    if (!canNavigate())
        return true;
    const int n = m_casts->count();
    const bool castRow = isMovie() && n > 0;
    switch (key) {
    case Qt::Key_Down:
        if (castRow)
            selectCast(std::max(m_selectedCastIndex, 0), true);
        return true;
    case Qt::Key_Up:
        if (isMovie() && m_castFocused)
            leaveCastRow();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // With 3 entries and entry 2 selected, Right gives -1: the selection stays and the key
        // still counts as used.
        const int i = castRow ? stepIndex(m_selectedCastIndex, key == Qt::Key_Left ? -1 : 1, n) : -1;
        if (i >= 0)
            selectCast(i, true);
        return true;
    }
    case Qt::Key_Tab:
        if (isMovie() && m_castFocused)
            leaveCastRow();
        else if (castRow)
            selectCast(std::max(m_selectedCastIndex, 0), true);
        return true;
    default:
        if (!isEnter(key))
            return false;
        if (castRow && m_castFocused && m_selectedCastIndex >= 0 && m_selectedCastIndex < n)
            castClicked(m_selectedCastIndex);
        else
            play();
        return true;
    }
}

// ---------------------------------------------------------------- series page

SeriesDetailController::SeriesDetailController(QObject *parent)
    : ContentDetailController(parent), m_seasons(new SeasonListModel(this)), m_episodes(new EpisodListModel(this))
{
    // Set directly rather than through setContentType(), since there is no id to resolve yet.
    // servicesChanged() needs both models, so it comes last.
    m_type = Enums::ContentsType::series;
    servicesChanged();
}

void SeriesDetailController::servicesChanged()
{
    // Both models follow the holder, also when it became null. The connections are unique because
    // this runs again with each setServices(), and a repeated holder would otherwise signal every
    // change twice.
    m_seasons->setBloc(m_episods);
    m_episodes->setBloc(m_episods);
    if (m_episods) {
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

// Maps a shown row to its episode by id and not by position, so the result stays right when the
// model orders or filters its rows differently from the holder's season. Null when the row is
// outside the model or its id is not in the selected season.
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
    // value() yields null for a selected index outside the season, which is reported as no row.
    // The loop then does the reverse of episodeAt(): it looks for the row that carries the
    // episode's id.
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
    // Lists left in the holder by an earlier series are dropped before the load, so they are not
    // shown under this title.
    m_episods->clear();
    loadSeries();
}

// Polls the holder every 20 ms, up to 1500 times, so for about 30 seconds. True means only that it
// has left INIT and LOADING, which includes FAILED; false means the time ran out, the page closed
// or the holder went away.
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

// Feeds the holder, waits for it, reselects the resumed episode and only then ends the loading
// state, so the page appears with its selection in place. A timeout also reaches the end and
// clears the flag.
QCoro::Task<> SeriesDetailController::loadSeries()
{
    const QPointer<SeriesDetailController> self(this);
    const ContentPtr content = m_content;
    const PlaylistContextPtr ctx = context();
    if (ctx->isM3u || !m_repository) {
        // No provider call here: the holder gets the record with an empty object.
        m_episods->loadEpisods(content, QJsonObject());
    } else {
        auto fetching = m_repository->getSeriesInfo(ctx, content->id);
        const QByteArray bytes = co_await std::move(fetching);
        if (!self || m_closed || !m_episods)
            co_return;
        // One reply serves both halves: its "info" fills the facts, while the holder gets the raw
        // bytes. Bytes that are not valid JSON become an empty object, which applyDetails()
        // ignores.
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

QString SeriesDetailController::resumedEpisodeId(const QString &resumeList, const QString &seriesId)
{
    for (const QString &entry : resumeList.split(u',')) {
        // The first field must equal the series id; the episode id is the last field up to its
        // first dash. For series "12" the list "7:81-20,12:345-600" skips the first entry and
        // gives "345". The first matching entry wins.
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
    // The state is read only before the first wait below, since the holder may change or disappear
    // while this sleeps.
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
    // Selection works with positions, not ids, so two are derived: the season's place in the
    // season list and the episode's place among those of the same season. With seasons 1 and 2 of
    // two episodes each, listed in order, the last episode gives season 1 and index 1.
    int season = -1;
    for (qsizetype i = 0; i < s.seasons.size() && season < 0; ++i) {
        if (s.seasons[i]->seasonNumber == episode->season)
            season = int(i);
    }
    int index = 0;
    for (const EpisodPtr &e : s.episods) {
        if (e == episode)
            break;
        if (e->season == episode->season)
            ++index;
    }
    // An episode whose season number is not in the season list cannot be selected, so the
    // selection is left alone.
    if (season < 0)
        co_return;
    // The flag tells a season (true) from an episode (false). The season goes first because the
    // episode index counts within it, and the holder and everything that follows it get 50 ms
    // before the next step.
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
    // A row outside the model, such as the -1 of play() with no shown selection, falls back to the
    // first shown episode. The empty model was ruled out above, so row 0 exists.
    if (row < 0 || row >= m_episodes->count())
        row = 0;
    const EpisodPtr episode = episodeAt(row);
    if (!episode || !takeGuard())
        return;
    const QList<EpisodPtr> season = m_episods->episodsOfSeason(selectedSeasonIndex());
    // The holder wants the position in the full season, while the signal carries the shown row. If
    // the model showed just the episodes at positions 3 and 7, a click on row 1 would select 7 and
    // announce 1.
    m_episods->selectEpisod(false, int(season.indexOf(episode)));
    Q_EMIT playEpisodeRequested(row);
}

void SeriesDetailController::play()
{
    // When the selected episode is not among the shown rows this passes -1, so the first shown one
    // plays.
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
    // The address is built at call time from the playlist context in force then.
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

// Replaces the film page's handling altogether: any key but Escape is reported as unused, so Enter
// does not start playback from here.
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
    // Only the first call empties the holder. By default it belongs to the application, so a late
    // second call must not wipe lists that another page has loaded since.
    if (!isClosed() && m_episods)
        m_episods->clear();
    VodPageController::leave();
}

// ---------------------------------------------------------------- filmography

CastMoviesController::CastMoviesController(QObject *parent)
    : VodPageController(parent), m_films(new CastMovieListModel(this))
{}

void CastMoviesController::setCastId(const QString &id)
{
    if (id == m_castId)
        return;
    // The id is read when start() runs; a later change renames the page's data but does not fetch
    // again.
    m_castId = id;
    Q_EMIT castChanged();
}

void CastMoviesController::setCastName(const QString &name)
{
    if (name == m_castName)
        return;
    m_castName = name;
    Q_EMIT castChanged();
}

QString CastMoviesController::filmTitle() const
{
    // selected() is null while the index is -1 or outside the list, so this and the getters below
    // give empty text until a film is chosen.
    const CastMoviePtr f = selected();
    return f ? f->title : QString();
}

QString CastMoviesController::filmPoster() const
{
    const CastMoviePtr f = selected();
    return f ? f->icon : QString();
}

QString CastMoviesController::filmOverview() const
{
    const CastMoviePtr f = selected();
    return f ? f->overview : QString();
}

QString CastMoviesController::filmReleaseDate() const
{
    const CastMoviePtr f = selected();
    return f ? f->releaseDate : QString();
}

QString CastMoviesController::filmVote() const
{
    const CastMoviePtr f = selected();
    return f ? CastMovieListModel::voteText(f->voteAverage) : QString();
}

QString CastMoviesController::filmKey() const
{
    const CastMoviePtr f = selected();
    return f ? f->key : QString();
}

void CastMoviesController::onStart()
{
    loadMovies();
}

QCoro::Task<> CastMoviesController::loadMovies()
{
    const QPointer<CastMoviesController> self(this);
    if (!m_repository) {
        setLoading(false);
        co_return;
    }
    auto fetching = m_repository->getMoviesOfCast(m_castId);
    const QList<CastMoviePtr> films = co_await std::move(fetching);
    if (!self || m_closed)
        co_return;
    m_films->setRows(films);
    // The first film is chosen before loading ends, so its texts are ready when the page is shown.
    if (!films.isEmpty())
        selectMovie(0);
    setLoading(false);
}

void CastMoviesController::selectMovie(int index)
{
    // Choosing the current film again is silent, which lets the click and key handlers call this
    // freely.
    if (index < 0 || index >= m_films->count() || index == m_selected)
        return;
    m_selected = index;
    Q_EMIT selectionChanged();
}

void CastMoviesController::filmClicked(int index)
{
    if (index < 0 || index >= m_films->count())
        return;
    selectMovie(index);
    findMovie();
}

void CastMoviesController::findMovie()
{
    const CastMoviePtr f = selected();
    // Without a selected film the guard is left alone, as no page would open to release it.
    if (!f || !takeGuard())
        return;
    Q_EMIT findRequested(f->title);
}

void CastMoviesController::openTrailer()
{
    openTrailerId(filmKey());
}

bool CastMoviesController::handleKey(int key)
{
    // Unlike on the film page, Escape is swallowed too while a page opened from here is still
    // showing.
    if (!canNavigate())
        return true;
    const int n = m_films->count();
    switch (key) {
    case Qt::Key_Escape: Q_EMIT backRequested(); return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
        // These keys only make sure that something is selected: from -1 they choose film 0,
        // otherwise the selection stays.
        if (n > 0)
            selectMovie(std::max(m_selected, 0));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int i = stepIndex(m_selected, key == Qt::Key_Left ? -1 : 1, n);
        if (i >= 0)
            selectMovie(i);
        return true;
    }
    default:
        if (!isEnter(key))
            return false;
        findMovie();
        return true;
    }
}
