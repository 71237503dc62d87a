#include "shared/config/app_environment.h"
#include "player_screen_controller.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <cmath>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/app_window.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/qml_shared.h"
#include "views/controls/navigation.h"

using namespace Qt::StringLiterals;

PlayerScreenController::PlayerScreenController(QObject *parent)
    : PlayerScreenController(AppEnvironment::current(), parent)
{
}

PlayerScreenController::PlayerScreenController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env)), m_player(new MediaPlayer(this))
{
    if (m_env.bloc)
        setContent(m_env.bloc);
    if (m_env.episods)
        setEpisods(m_env.episods);
    if (m_env.player)
        m_subtitleSize = std::max(20.0, m_env.player->getSubtitleSize());
    connect(m_player, &MediaPlayer::positionChanged, this, &PlayerScreenController::onPosition);
    if (AppWindow *window = AppWindow::instance())
        connect(window, &AppWindow::aboutToClose, this, &PlayerScreenController::saveForClose);
    PlayerScreens::instance()->screenCreated(this);
}

PlayerScreenController::~PlayerScreenController()
{
    leaveScreens();
}

void PlayerScreenController::leaveScreens()
{
    // The flag drops on the first call, so exit() followed by the destructor lowers the count by
    // one, not two. The destructor's call covers a page that goes away without exit().
    if (!std::exchange(m_counted, false))
        return;
    if (PlayerScreens *screens = PlayerScreens::instance())
        screens->screenGone();
}

void PlayerScreenController::setContent(ContentBloc *content)
{
    if (m_content == content)
        return;
    m_content = content;
    m_lock.setCatalog(content);
    m_lock.readProtected(AppEnvironment::runServices().storage());
    Q_EMIT contentChanged();
}

void PlayerScreenController::setEpisods(EpisodsBloc *episods)
{
    if (m_episods == episods)
        return;
    m_episods = episods;
    Q_EMIT episodsChanged();
}

void PlayerScreenController::setContentType(int type)
{
    const auto kind = Enums::ContentsType(type);
    if (m_type == kind || (kind != Enums::ContentsType::movie && kind != Enums::ContentsType::episod))
        return;
    m_type = kind;
    Q_EMIT contentTypeChanged();
    // The id may have been set before the kind, and was then looked up among the wrong records, so
    // look it up again.
    if (!m_itemId.isEmpty())
        setItemId(m_itemId);
}

QString PlayerScreenController::itemId() const
{
    // The record wins over the requested id: moveTo changes the record but leaves m_itemId as it
    // was set.
    if (m_movie)
        return m_movie->id;
    if (m_episod)
        return m_episod->id;
    return m_itemId;
}

void PlayerScreenController::setItemId(const QString &id)
{
    // An id with no match leaves the current record in place and emits nothing.
    m_itemId = id;
    if (m_type == Enums::ContentsType::movie) {
        if (ContentPtr movie = m_content ? m_content->findMovie(id) : nullptr)
            setMovie(std::move(movie));
        return;
    }
    if (!m_episods)
        return;
    for (const EpisodPtr &e : m_episods->state().episods) {
        if (e && e->id == id) {
            setEpisod(e);
            return;
        }
    }
}

void PlayerScreenController::setMovie(ContentPtr movie)
{
    m_type = Enums::ContentsType::movie;
    m_movie = std::move(movie);
    // At most one of the two records is set; title, address and saving choose by which one it is.
    m_episod.reset();
    m_resumeProgress = m_movie ? m_movie->progress : 0;
    Q_EMIT itemChanged();
}

void PlayerScreenController::setEpisod(EpisodPtr episod)
{
    m_type = Enums::ContentsType::episod;
    m_episod = std::move(episod);
    m_movie.reset();
    m_resumeProgress = m_episod ? m_episod->progress : 0;
    Q_EMIT itemChanged();
}

QString PlayerScreenController::title() const
{
    return m_movie ? m_movie->title : m_episod ? m_episod->title : QString();
}

StreamRequest PlayerScreenController::request() const
{
    const StreamAddresses addresses(m_env.context());
    if (m_movie)
        return addresses.film(*m_movie);
    if (m_episod)
        return addresses.episode(*m_episod);
    return {};
}

QString PlayerScreenController::address() const
{
    return request().address;
}

void PlayerScreenController::setTitleBarVisible(bool visible)
{
    if (m_titleBarVisible == visible)
        return;
    m_titleBarVisible = visible;
    Q_EMIT titleBarVisibleChanged();
}

void PlayerScreenController::setTallPicture(bool tall)
{
    if (m_tallPicture == tall)
        return;
    m_tallPicture = tall;
    Q_EMIT tallPictureChanged();
}

void PlayerScreenController::setSubtitleSize(double size)
{
    if (m_subtitleSize == size)
        return;
    m_subtitleSize = size;
    Q_EMIT subtitleSizeChanged();
}

QString PlayerScreenController::resumeTimeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    // 3909 gives 1 hour, then 3909 % 3600 = 309 and 309 / 60 = 5 minutes, and 3909 % 60 = 9
    // seconds: 01:05:09. Negative input counts as 0 and gives 00:00.
    const qint64 hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    auto two = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    QString text = hours > 0 ? two(hours) + u':' : QString();
    return text + two(minutes) + u':' + two(rest);
}

qint64 PlayerScreenController::resumeTarget(double duration, double progress)
{
    // Converting a NaN or infinite double to an integer is undefined, so such values end here as
    // 0. Otherwise both conversions cut the fraction: 99.9 s at 0.25 gives 99 × 0.25 = 24.75, so
    // 24.
    if (!std::isfinite(duration) || !std::isfinite(progress) || duration <= 0 || progress <= 0)
        return 0;
    return qint64(double(qint64(duration)) * progress);
}

QString PlayerScreenController::episodKey(QChar separator) const
{
    // Series 7 with episode 42 gives 7-42 for the watched mark and 7:42 for the continue list, so
    // callers must pass the separator that fits.
    return m_episod ? m_episod->seriesId + separator + m_episod->id : QString();
}

void PlayerScreenController::requestItem(const ContentPtr &movie, const EpisodPtr &episod, std::function<void()> open)
{
    if (movie) {
        m_lock.requestItem(Enums::ContentsType::movie, movie->id, movie->title, movie->categoryId, {}, std::move(open));
        return;
    }
    // An episode is filed under its series' category.
    const ContentPtr series = episod && m_content ? m_content->findSeries(episod->seriesId) : nullptr;
    m_lock.requestItem(Enums::ContentsType::episod, episod ? episod->id : QString(), episod ? episod->title : QString(),
                       series ? series->categoryId : QString(), {}, std::move(open));
}

void PlayerScreenController::start()
{
    if (m_started || !hasItem())
        return;
    m_started = true;
    // The opener checked the lock for this item.
    if (m_movie) {
        m_lock.admit(Enums::ContentsType::movie, m_movie->id, m_movie->title, m_movie->categoryId);
    } else if (m_episod) {
        const ContentPtr series = m_content ? m_content->findSeries(m_episod->seriesId) : nullptr;
        m_lock.admit(Enums::ContentsType::episod, m_episod->id, m_episod->title,
                     series ? series->categoryId : QString());
    }
    if (m_movie && m_content)
        m_content->watched(Enums::ContentsType::movie, m_movie->id);
    else if (m_episod && m_episods)
        m_episods->watched(episodKey(u'-'));
    open();
    m_player->setSubtitleTrack(u"auto"_s);
}

void PlayerScreenController::open()
{
    const StreamRequest stream = request();
    if (stream.address.isEmpty())
        return;
    m_player->open(stream.address, stream.headers, true);
}

void PlayerScreenController::saveWhilePlaying()
{
    if (m_closed || !m_started)
        return;
    const double at = m_player->position();
    if (m_savedAt < 0 || at < 0) {
        m_savedAt = at;
        return;
    }
    if (std::abs(at - m_savedAt) < RESUME_SAVE_SECONDS)
        return;
    m_savedAt = at;
    saveResumePoint();
}

void PlayerScreenController::onPosition()
{
    saveWhilePlaying();
    if (m_resumeAsked || m_resumeProgress <= 0 || m_player->position() <= 1.0)
        return;
    m_resumeAsked = true;
    Q_EMIT resumeAskedChanged();
    m_resumeTarget = resumeTarget(m_player->duration(), m_resumeProgress);
    if (!m_player->paused()) {
        m_player->pause();
        m_heldForQuestion = true;
    }
    Q_EMIT resumeQuestionRequested(resumeTimeText(m_resumeTarget), m_resumeTarget);
}

void PlayerScreenController::resume()
{
    m_player->seek(double(m_resumeTarget));
    declineResume();
}

void PlayerScreenController::declineResume()
{
    if (!m_heldForQuestion)
        return;
    m_heldForQuestion = false;
    m_player->play();
}

PlayerScreenController::Point PlayerScreenController::resumePoint() const
{
    Point point;
    const qint64 position = qint64(m_player->position()), duration = qint64(m_player->duration());
    // In the first 10 seconds nothing is saved or removed, so an earlier point survives a brief
    // look.
    if (!hasItem() || position <= 10)
        return point;
    // Of 3600 seconds, position 900 leaves 2700 and saves 0.25; position 3580 leaves 20, so a
    // film's point is removed and an episode's stays as it was. The division is reached only with
    // a duration above 40, so it does not divide by 0.
    if (duration - position > 30) {
        point.save = true;
        point.progress = double(position) / double(duration);
    } else {
        point.remove = m_movie != nullptr;
    }
    return point;
}

void PlayerScreenController::saveResumePoint()
{
    const Point point = resumePoint();
    if (m_movie && m_content) {
        if (point.save)
            m_content->addToContinueMovies(m_movie->id, point.progress);
        else if (point.remove)
            m_content->removeFromContinueMovies(m_movie->id);
    } else if (m_episod && m_episods && point.save) {
        m_episods->addToContinueEpisods(episodKey(u':'), point.progress);
    }
}

void PlayerScreenController::saveForClose()
{
    if (m_closed || !m_started)
        return;
    // The event loop may not run again: write through the repository now.
    const Point point = resumePoint();
    PlayerRepository &history = AppEnvironment::runServices().player();
    if (m_movie && point.save) {
        history.saveToContinueWatching(Enums::ContentsType::movie, m_movie->id, point.progress);
        m_movie->progress = point.progress;
    } else if (m_movie && point.remove) {
        history.removeFromContinueWatching(m_movie->id);
        m_movie->progress = 0;
    } else if (m_episod && point.save) {
        history.saveToContinueWatching(Enums::ContentsType::episod, episodKey(u':'), point.progress);
        m_episod->progress = point.progress;
    }
}

QList<ContentPtr> PlayerScreenController::filmCandidates() const
{
    QList<ContentPtr> out;
    if (!m_movie || !m_content)
        return out;
    for (const ContentPtr &m : m_content->state().movies) {
        if (m && m->categoryId == m_movie->categoryId)
            out.append(m);
    }
    return out;
}

QList<EpisodPtr> PlayerScreenController::episodCandidates() const
{
    return m_episods ? m_episods->episodsOfSeason(m_episods->selectedSeasonIndex()) : QList<EpisodPtr>();
}

int PlayerScreenController::episodIndexOf(const QString &id) const
{
    const QList<EpisodPtr> episods = episodCandidates();
    for (qsizetype i = 0; i < episods.size(); ++i) {
        if (episods[i]->id == id)
            return int(i);
    }
    return -1;
}

void PlayerScreenController::skip(bool next, int index)
{
    if (m_closed || !hasItem())
        return;
    saveResumePoint();
    const QString current = itemId();
    if (m_movie) {
        const QList<ContentPtr> films = filmCandidates();
        qsizetype at = -1;
        for (qsizetype i = 0; i < films.size() && at < 0; ++i) {
            if (films[i]->id == current)
                at = i;
        }
        const qsizetype target = at < 0 ? -1 : at + (next ? 1 : -1);
        if (target < 0 || target >= films.size())
            return;
        const ContentPtr film = films[target];
        requestItem(film, nullptr, [this, film] { moveTo(film, nullptr, -1); });
        return;
    }
    const QList<EpisodPtr> episods = episodCandidates();
    qsizetype target = index;
    if (target < 0) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < episods.size() && at < 0; ++i) {
            if (episods[i]->id == current)
                at = i;
        }
        target = at < 0 ? -1 : at + (next ? 1 : -1);
    }
    // Past either end, or past the end of a list that shrank: stay.
    if (target < 0 || target >= episods.size())
        return;
    const EpisodPtr episod = episods[target];
    requestItem(nullptr, episod, [this, episod, target] { moveTo(nullptr, episod, int(target)); });
}

void PlayerScreenController::moveTo(ContentPtr movie, EpisodPtr episod, int episodIndex)
{
    if (m_closed)
        return;
    m_resumeAsked = false;
    Q_EMIT resumeAskedChanged();
    m_savedAt = -1;
    if (movie) {
        setMovie(std::move(movie));
        if (m_content)
            m_content->watched(Enums::ContentsType::movie, m_movie->id);
    } else if (episod) {
        setEpisod(std::move(episod));
        if (m_episods) {
            m_episods->selectEpisod(false, episodIndex);
            m_episods->watched(episodKey(u'-'));
        }
    }
    open();
}

void PlayerScreenController::exit()
{
    if (m_closed)
        return;
    // Must come before stop(): the point is read from the player's position.
    saveResumePoint();
    setTallPicture(false);
    // From here skip, a late moveTo and saveForClose do nothing.
    m_closed = true;
    m_player->stop();
    // The next film may be opened while this page goes away.
    leaveScreens();
    Q_EMIT closeRequested();
}

void PlayerScreenController::resumePointExpired(const QString &id)
{
    if (m_movie && m_content && id == m_movie->id)
        m_content->removeFromContinueMovies(id);
}

// ---- PlayerScreens ----

namespace {
QPointer<PlayerScreens> s_screens;
}

PlayerScreens::PlayerScreens(QObject *parent) : QObject(parent) {}

PlayerScreens *PlayerScreens::instance()
{
    if (!s_screens)
        s_screens = new PlayerScreens(qApp);
    return s_screens;
}

// Qt calls this factory for the QML singleton instead of constructing one, so QML and C++ share
// the same counter.
PlayerScreens *PlayerScreens::create(QQmlEngine *, QJSEngine *)
{
    return shareWithQml(instance());
}

bool PlayerScreens::openFilm(const QString &id)
{
    return push(Enums::ContentsType::movie, id);
}

bool PlayerScreens::openEpisode(const QString &episodId)
{
    return push(Enums::ContentsType::episod, episodId);
}

bool PlayerScreens::push(Enums::ContentsType type, const QString &id)
{
    if (isOpen() || id.isEmpty())
        return false;
    m_pushing = true;
    Navigation::instance()->open(Navigation::MediaPlayer, {{u"contentType"_s, int(type)}, {u"itemId"_s, id}});
    m_pushing = false;
    Q_EMIT openChanged();
    return m_screens > 0;
}

void PlayerScreens::screenCreated(PlayerScreenController *screen)
{
    ++m_screens;
    m_current = screen;
    Q_EMIT openChanged();
}

void PlayerScreens::screenGone()
{
    m_screens = std::max(0, m_screens - 1);
    Q_EMIT openChanged();
}
