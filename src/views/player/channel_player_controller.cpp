/*
 * Works out which stream the player should hold for the current channel or catch-up programme, and
 * opens it only when needed. The setters store a value and emit their signals; once start() has
 * run, a new channel, content type or selected programme also leads to openStep(), which takes
 * address and headers from request(). Before start() nothing is opened, so the screen can set its
 * properties one by one. Channel skips change nothing here: the target goes through the parental
 * lock and then out as skipRequested, which leaves the switch to the screen.
 */
#include "shared/config/app_environment.h"
#include "channel_player_controller.h"

#include "blocs/content/content_bloc.h"
#include "views/player/player_control_bar.h"
#include "repositories/player/player_repository.h"
#include "repositories/player/stream_addresses.h"
#include "blocs/selection/selection_coordinator.h"
#include "shared/config/app_services.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;

namespace {
// The control bar looks its rows up by these same keys, so a key renamed here has to be renamed
// there too.
QVariantMap programMap(const ProgramPtr &p)
{
    return {{u"title"_s, p->title},
            {u"startTimestamp"_s, p->startTimestamp},
            {u"stopTimestamp"_s, p->stopTimestamp},
            {u"hasArchive"_s, p->hasArchive}};
}
} // namespace

ChannelPlayerController::ChannelPlayerController(QObject *parent)
    : ChannelPlayerController(AppEnvironment::current(), parent)
{
}

ChannelPlayerController::ChannelPlayerController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env))
{
    if (m_env.bloc)
        setContent(m_env.bloc);
    // A saved size below 20 is raised, so 12 becomes 20 while 36 stays 36. Without a player
    // repository the member's default of 40 stays.
    if (m_env.player)
        m_subtitleSize = std::max(20.0, m_env.player->getSubtitleSize());
}

ChannelPlayerController::~ChannelPlayerController()
{
    // Frees only a player made by ensurePlayer(); one given by the screen is left to the screen.
    // After exit() has released the own player the pointer is null and the delete does nothing.
    delete m_ownPlayer;
}

void ChannelPlayerController::setPlayer(MediaPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    Q_EMIT playerChanged();
    Q_EMIT addressChanged();
}

MediaPlayer *ChannelPlayerController::ensurePlayer()
{
    // m_player is a QPointer, so it also reads null once the screen's player was destroyed, and a
    // player of our own then takes its place.
    if (!m_player) {
        m_ownPlayer = new MediaPlayer();
        setPlayer(m_ownPlayer);
    }
    return m_player;
}

void ChannelPlayerController::setContent(ContentBloc *content)
{
    if (m_content == content)
        return;
    // Without this, a row selected in the previous catalogue would still reopen the stream here.
    if (m_content)
        disconnect(m_content, nullptr, this, nullptr);
    m_content = content;
    m_lock.setCatalog(content);
    m_lock.readProtected(AppEnvironment::runServices().storage());
    if (m_content) {
        // Catch-up: a programme skip selects another row; the open step
        // then opens its address, which differs from the playing one.
        connect(m_content, &ContentBloc::selectedProgramIndexChanged, this, [this] {
            if (!programMode())
                return;
            Q_EMIT addressChanged();
            Q_EMIT programsChanged();
            if (m_started)
                openStep();
        });
        connect(m_content, &ContentBloc::programsChanged, this, [this] {
            if (programMode())
                Q_EMIT programsChanged();
        });
    }
    // The id may have been set before the catalogue was there. setChannelId() kept it without
    // finding a channel, so the lookup runs again now; a channel already found is left as it is.
    if (!m_channelId.isEmpty() && !m_channel)
        setChannelId(m_channelId);
    Q_EMIT contentChanged();
}

void ChannelPlayerController::setContentType(int type)
{
    if (int(m_type) == type)
        return;
    m_type = Enums::ContentsType(type);
    Q_EMIT contentTypeChanged();
    Q_EMIT programsChanged();
    Q_EMIT addressChanged();
    if (m_started)
        openStep();
}

QString ChannelPlayerController::channelId() const
{
    return m_channel ? m_channel->id : m_channelId;
}

// An unknown id leaves the previous channel in place, and channelId() goes on giving that one.
// Only an empty id clears the channel.
void ChannelPlayerController::setChannelId(const QString &id)
{
    m_channelId = id;
    ChannelPtr found = m_content ? m_content->findChannel(id) : nullptr;
    if (found || id.isEmpty())
        setChannel(std::move(found));
}

void ChannelPlayerController::setChannel(ChannelPtr channel)
{
    if (m_channel == channel)
        return;
    m_channel = std::move(channel);
    if (m_channel) {
        m_channelId = m_channel->id;
        // The screen chose this channel, behind its own lock: its category
        // counts as opened for channel up and down.
        m_lock.admit(Enums::ContentsType::channel, m_channel->id, m_channel->title, m_channel->categoryId);
    }
    Q_EMIT channelChanged();
    Q_EMIT programsChanged();
    Q_EMIT addressChanged();
    if (m_started)
        openStep();
}

void ChannelPlayerController::setPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    Q_EMIT isPlayingChanged();
    if (m_started)
        applyPlayState();
}

void ChannelPlayerController::setAutoPlay(bool on)
{
    if (m_autoPlay == on)
        return;
    m_autoPlay = on;
    Q_EMIT autoPlayChanged();
    if (!m_started)
        return;
    // While autoPlay was off openStep() refused to open, so switching it on has to catch up on
    // that first. Switching it off only pauses.
    if (m_autoPlay)
        openStep();
    applyPlayState();
}

void ChannelPlayerController::setDisposePlayerOnExit(bool on)
{
    if (m_disposeOnExit == on)
        return;
    m_disposeOnExit = on;
    Q_EMIT disposePlayerOnExitChanged();
}

void ChannelPlayerController::setChannelList(QAbstractItemModel *list)
{
    if (m_channelList == list)
        return;
    m_channelList = list;
    Q_EMIT channelListChanged();
}

void ChannelPlayerController::setTallPicture(bool tall)
{
    if (m_tallPicture == tall)
        return;
    m_tallPicture = tall;
    Q_EMIT tallPictureChanged();
}

void ChannelPlayerController::setSubtitleSize(double size)
{
    if (m_subtitleSize == size)
        return;
    m_subtitleSize = size;
    Q_EMIT subtitleSizeChanged();
}

// In catch-up the rows come from the catalogue's state and not from the channel's guide, so there
// is nothing to refresh.
void ChannelPlayerController::guideChanged()
{
    if (!programMode())
        Q_EMIT programsChanged();
}

QVariantList ChannelPlayerController::programs() const
{
    QVariantList out;
    if (!m_channel)
        return out;
    QList<ProgramPtr> rows;
    if (!programMode())
        rows = m_channel->programs();
    else if (m_content && m_content->state().programs)
        rows = *m_content->state().programs;
    // One entry per row, so the playing row's index stays valid.
    for (const ProgramPtr &p : std::as_const(rows))
        out.append(p ? programMap(p) : QVariantMap());
    return out;
}

// Gives -1 when live, without a catalogue or list, and for an index outside the list: with 5
// programmes 4 is given back and 5 becomes -1.
int ChannelPlayerController::programIndex() const
{
    if (!programMode() || !m_content)
        return -1;
    const ContentState &s = m_content->state();
    const int index = s.selectedProgramIndex;
    return s.programs && index >= 0 && index < s.programs->size() ? index : -1;
}

// Nothing is cached: address(), headers() and openStep() each build the request from the channel,
// the type and the selected row of that moment.
StreamRequest ChannelPlayerController::request() const
{
    if (!m_channel)
        return {};
    const StreamAddresses addresses(m_context ? m_context : m_env.context());
    if (!programMode())
        return addresses.channel(*m_channel);
    if (!m_content)
        return {};
    const ContentState &s = m_content->state();
    const int index = s.selectedProgramIndex;
    if (!s.programs || index < 0 || index >= s.programs->size() || !s.programs->at(index))
        return {};
    return addresses.programme(*m_channel, *s.programs->at(index));
}

QString ChannelPlayerController::address() const
{
    return request().address;
}

// False means either that nothing could be opened or that the player already holds the address.
// start() relies on this to know whether a pause still has to be applied.
bool ChannelPlayerController::openStep()
{
    if (!m_autoPlay || !m_channel)
        return false;
    MediaPlayer *player = ensurePlayer();
    const StreamRequest stream = request();
    const QString &target = stream.address;
    if (target.isEmpty()) {
        // A catch-up row without a usable time opens nothing.
        if (programMode())
            Q_EMIT toastRequested(UNAVAILABLE_PROGRAM);
        return false;
    }
    // The player holds this address (playing, loading or paused): leave it be.
    if (player->source() == target && !player->isIdle() && !player->refused())
        return false;
    const bool opened = player->open(target, stream.headers, m_isPlaying && m_autoPlay);
    // A track id picked in the previous stream has no meaning in the new one, so the choice goes
    // back to automatic.
    if (opened)
        player->setSubtitleTrack(u"auto"_s);
    return opened;
}

void ChannelPlayerController::applyPlayState()
{
    if (!m_player)
        return;
    if (m_isPlaying && m_autoPlay)
        m_player->play();
    else
        m_player->pause();
}

void ChannelPlayerController::start()
{
    if (m_started)
        return;
    // Set before ensurePlayer(), which emits signals: a setter called from one of their handlers
    // then already acts on the player.
    m_started = true;
    ensurePlayer();
    // Opening carries the play flag; a player that already holds the
    // address keeps its state unless the screen asks for a pause.
    const bool opened = openStep();
    if (!opened && !(m_isPlaying && m_autoPlay) && m_player)
        m_player->pause();
}

void ChannelPlayerController::exit()
{
    setTallPicture(false);
    if (m_disposeOnExit && m_player) {
        m_player->stop();
        if (m_player == m_ownPlayer) {
            // The member and the views let go of the player before it is deleted, and
            // deleteLater() lets calls still running in it return first.
            setPlayer(nullptr);
            m_ownPlayer->deleteLater();
            m_ownPlayer = nullptr;
        }
    }
    // Only the first exit() sends exitRequested; a later one still resets the picture and disposes
    // of the player.
    if (!m_exitPending)
        return;
    m_exitPending = false;
    Q_EMIT exitRequested();
}

void ChannelPlayerController::reload()
{
    Q_EMIT reloadRequested();
    // Live: the stalled address is opened again (catch-up only waits for
    // the no-signal view).
    if (!programMode())
        openStep();
}

// Finds the playing channel's row by id and moves one row without wrapping round: in a list of 10,
// next from row 9 and previous from row 0 both give an empty id.
QString ChannelPlayerController::neighbourId(bool next) const
{
    const QAbstractItemModel *list = m_channelList;
    const int idRole = list ? list->roleNames().key("id", -1) : -1;
    if (!list || idRole < 0 || !m_channel)
        return {};
    const int count = list->rowCount();
    int row = -1;
    for (int i = 0; i < count; ++i) {
        if (list->data(list->index(i, 0), idRole).toString() == m_channel->id) {
            row = i;
            break;
        }
    }
    // The channel left the list (a favourite removed while it plays): no neighbour.
    const int target = row < 0 ? -1 : row + (next ? 1 : -1);
    if (target < 0 || target >= count)
        return {};
    return list->data(list->index(target, 0), idRole).toString();
}

void ChannelPlayerController::skip(bool next)
{
    if (programMode()) {
        programSkip(next);
        return;
    }
    if (!m_channelList) {
        Q_EMIT skipRequested(next, QString());
        return;
    }
    const QString id = neighbourId(next);
    // The list only supplies the id; the lock also needs the title and category, which come from
    // the catalogue's record.
    const ChannelPtr target = id.isEmpty() || !m_content ? nullptr : m_content->findChannel(id);
    if (!target)
        return; // at either end, or the list changed under the channel: stay
    switchTo(target, next);
}

void ChannelPlayerController::switchTo(const ChannelPtr &target, bool next)
{
    // The id is captured by value, so the callback does not depend on the target reference
    // outliving this call.
    m_lock.requestItem(Enums::ContentsType::channel, target->id, target->title, target->categoryId, {},
                       [this, next, id = target->id] {
                           // Retries counted for the old channel must not count against the new
                           // one.
                           PlayerControlBar::resetCounters();
                           Q_EMIT skipRequested(next, id);
                       });
}

int ChannelPlayerController::rowOf(const QString &role, const QVariant &value) const
{
    const QAbstractItemModel *list = m_channelList;
    const int r = list ? list->roleNames().key(role.toUtf8(), -1) : -1;
    if (r < 0)
        return -1;
    for (int i = 0, n = list->rowCount(); i < n; ++i) {
        if (list->data(list->index(i, 0), r) == value)
            return i;
    }
    return -1;
}

void ChannelPlayerController::jumpToNumber(int number)
{
    if (programMode() || !m_channelList || !m_content)
        return;
    const int row = rowOf(u"number"_s, number);
    if (row < 0)
        return;
    const int idRole = m_channelList->roleNames().key("id", -1);
    const ChannelPtr target = m_content->findChannel(m_channelList->data(m_channelList->index(row, 0), idRole).toString());
    if (!target || (m_channel && target->id == m_channel->id))
        return;
    // The direction follows the rows: from row 3 to row 7 next is true. A playing channel that is
    // not in the list has row -1, so next is true for any target.
    switchTo(target, row > rowOf(u"id"_s, m_channel ? m_channel->id : QString()));
}

void ChannelPlayerController::programSkip(bool next)
{
    if (!m_content)
        return;
    const ContentState &s = m_content->state();
    const qsizetype count = s.programs ? s.programs->size() : 0;
    const int index = s.selectedProgramIndex;
    int target = -1;
    if (next) {
        // With nothing selected the index is -1, so next picks row 0. On the last row, or with an
        // empty list, nothing happens.
        if (index >= count - 1)
            return;
        target = index + 1;
    } else {
        if (index < 1)
            return;
        target = index - 1;
    }
    // Catches a selected index that no longer fits the list: previous from 9 in a list of 5 would
    // be 8.
    if (target < 0 || target >= count)
        return;
    const ProgramPtr program = s.programs->at(target);
    // The skip stops at a programme without an archive; it does not look for one beyond it.
    if (!program || !program->hasArchive) {
        Q_EMIT toastRequested(UNAVAILABLE_PROGRAM);
        return;
    }
    // Nothing is opened here: the change of the selected index reaches the handler connected in
    // setContent(), which runs the open step.
    m_content->selectProgram(target);
}
