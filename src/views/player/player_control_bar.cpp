/*
 * Keeps the state behind the player's control bar: it turns keys, pointer moves and choices into
 * player calls or into requests to its owner, and it watches the running stream. A timer calls
 * supervise(), which hands a reading of the player to m_supervision, takes over the resulting
 * status and emits reloadRequested when a reload is due. Opening a stream, changing channel and
 * leaving the screen are left to the owner through signals. The retry counters are one variable
 * shared by the bars, while volume, languages and subtitle size are saved in the player
 * repository.
 */
#include "shared/config/app_environment.h"
#include "player_control_bar.h"

#include <QDateTime>
#include <QGuiApplication>
#include <cmath>

#include "models/program_model.h"
#include "repositories/player/player_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/window_modes.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// They outlive a single bar, so a bar made later goes on from the counts left here until they are
// reset.
PlayerSupervision::Counters g_counters; // shared by every bar

PlayerRepository &preferences()
{
    return AppEnvironment::runServices().player();
}

// Rows arrive either as ProgramModel values or as ready maps, such as those from
// ChannelPlayerController::programs(). Anything else becomes an empty map, which the bar treats as
// no programme.
QVariantMap programMap(const QVariant &v)
{
    if (v.canConvert<ProgramModel>()) {
        const auto p = v.value<ProgramModel>();
        return {{u"title"_s, p.title},
                {u"startTimestamp"_s, p.startTimestamp},
                {u"stopTimestamp"_s, p.stopTimestamp},
                {u"hasArchive"_s, p.hasArchive}};
    }
    return v.toMap();
}

} // namespace

PlayerControlBar::PlayerControlBar(QObject *parent) : QObject(parent), m_supervision(&g_counters)
{
    PlayerRepository &prefs = preferences();
    m_subtitleSize = std::max(20.0, prefs.getSubtitleSize());
    m_subtitlesVisible = prefs.getSubtitleEnabled();
    m_subtitleColor = prefs.getSubtitleColor(false);
    m_subtitleBackground = prefs.getSubtitleColor(true);
    m_pipCorner = prefs.getPicturePostion();
    m_tick.setInterval(TickMs);
    connect(&m_tick, &QTimer::timeout, this, &PlayerControlBar::supervise);
    m_hide.setSingleShot(true);
    m_hide.setInterval(HideAfterMs);
    connect(&m_hide, &QTimer::timeout, this, &PlayerControlBar::hideControls);
    // How high the subtitles sit depends on whether the bars show, so each showing and hiding
    // applies the style again.
    connect(this, &PlayerControlBar::controlsVisibleChanged, this, &PlayerControlBar::applySubtitleStyle);
    m_osdTimer.setSingleShot(true);
    m_osdTimer.setInterval(1500);
    connect(&m_osdTimer, &QTimer::timeout, this, [this] {
        m_osd.clear();
        Q_EMIT osdChanged();
    });
    connect(this, &PlayerControlBar::typedNumberChanged, this, &PlayerControlBar::osdChanged);
    m_numberTimer.setSingleShot(true);
    m_numberTimer.setInterval(NumberPauseMs);
    connect(&m_numberTimer, &QTimer::timeout, this, [this] {
        // Leading zeros drop out, so "007" asks for channel 7, while "0" and "000" ask for
        // nothing. The digits are cleared before the request goes out, so its receiver no longer
        // finds them on screen.
        const int number = m_typedNumber.toInt();
        m_typedNumber.clear();
        Q_EMIT typedNumberChanged();
        if (number > 0)
            Q_EMIT channelNumberRequested(number);
    });
    // The tick runs from construction on, also without a player; reading() then reports the stream
    // as held.
    m_tick.start();
}

PlayerControlBar::~PlayerControlBar() = default;

int PlayerControlBar::retryCount()
{
    return g_counters.retries;
}

int PlayerControlBar::bufferTicks()
{
    return g_counters.bufferTicks;
}

void PlayerControlBar::resetCounters()
{
    g_counters = {};
}

void PlayerControlBar::setPlayer(MediaPlayer *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        // Media kept open at its end stays loaded, which playAgain() needs to seek back to the
        // start. Live has no start to return to.
        m_player->setKeepOpenAtEnd(!isLive());
        // Every player starts at the volume and mute the user last chose.
        const double volume = preferences().getVolume();
        // A negative saved volume is not applied, and the player keeps its own level.
        if (volume >= 0)
            m_player->setVolume(volume);
        m_player->setMuted(preferences().getMuted());
        applyPreferredLanguages();
        // rememberVolume() ignores these signals until a volume or mute control of this bar was
        // used, so the saved values a new bar gives its player are not taken for a choice by the
        // user.
        connect(m_player, &MediaPlayer::volumeChanged, this, &PlayerControlBar::rememberVolume);
        connect(m_player, &MediaPlayer::mutedChanged, this, &PlayerControlBar::rememberVolume);
        connect(m_player, &MediaPlayer::pausedChanged, this, &PlayerControlBar::osdChanged);
        // Only the start of buffering is passed on at once; its end shows in the reading of the
        // next tick.
        connect(m_player, &MediaPlayer::bufferingChanged, this, [this](bool buffering) {
            if (buffering) {
                m_supervision.bufferingStarted(m_pausedOrDone);
                setStatus(m_supervision.status());
            }
        });
        connect(m_player, &MediaPlayer::completedChanged, this, &PlayerControlBar::onCompleted);
        connect(m_player, &MediaPlayer::refusedChanged, this, [this] {
            m_supervision.refused(m_player->refused());
            setStatus(m_supervision.status());
        });
        connect(m_player, &MediaPlayer::fileLoaded, this, &PlayerControlBar::applySubtitleStyle);
        connect(m_player, &MediaPlayer::pictureFitChanged, this, &PlayerControlBar::readPictureFit);
        applySubtitleStyle();
        // The signal above reports later changes only, so the fit the player already has must be
        // read once here.
        readPictureFit();
    }
    Q_EMIT playerChanged();
}

void PlayerControlBar::setContentType(int type)
{
    if (int(m_type) == type)
        return;
    m_type = Enums::ContentsType(type);
    if (m_player)
        m_player->setKeepOpenAtEnd(!isLive());
    updatePrograms();
    Q_EMIT contentTypeChanged();
    Q_EMIT tick();
}

void PlayerControlBar::setPreview(bool preview)
{
    if (m_preview == preview)
        return;
    m_preview = preview;
    // A preview shows no bars. mouseMoved() does nothing in it, so bars that are still up have to
    // be taken down here.
    if (preview && m_controlsVisible) {
        m_controlsVisible = false;
        Q_EMIT controlsVisibleChanged();
    }
    Q_EMIT previewChanged();
}

void PlayerControlBar::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    m_modes.setWindow(window);
    if (m_window)
        connect(m_window, &QWindow::visibilityChanged, this, &PlayerControlBar::onWindowVisibility);
    Q_EMIT windowChanged();
}

void PlayerControlBar::setItemId(const QString &id)
{
    if (m_itemId == id)
        return;
    m_itemId = id;
    Q_EMIT itemIdChanged();
}

void PlayerControlBar::setPrograms(const QVariantList &programs)
{
    m_programs = programs;
    updatePrograms();
    Q_EMIT programsChanged();
    Q_EMIT tick();
}

void PlayerControlBar::setProgramIndex(int index)
{
    if (m_programIndex == index)
        return;
    m_programIndex = index;
    updatePrograms();
    Q_EMIT programsChanged();
    Q_EMIT tick();
}

// An error is not shown as missing signal while the player knows a duration of 1 s or more, as
// with a film of 5400 s, nor in picture-in-picture. The Enter key retries only while this is true.
bool PlayerControlBar::showNoSignal() const
{
    return m_status == Enums::PlayerStatus::error && !m_pipMode && (!m_player || m_player->duration() < 1.0);
}

QString PlayerControlBar::videoSizeText() const
{
    if (!m_player || m_player->videoWidth() <= 0 || m_player->videoHeight() <= 0)
        return {};
    return QString::number(m_player->videoWidth()) + u" x "_s + QString::number(m_player->videoHeight());
}

// The part of the current programme that has passed: with start 1000, stop 4600 and now 1900 it is
// 900 / 3600 = 0.25. Without a programme, or outside its times, it gives -1. The test for stop
// after start also keeps the division from a zero length.
double PlayerControlBar::programProgress() const
{
    const qint64 start = m_current.value(u"startTimestamp"_s).toString().toLongLong();
    const qint64 stop = m_current.value(u"stopTimestamp"_s).toString().toLongLong();
    const qint64 now = Clock::nowSecs();
    if (m_current.isEmpty() || stop <= start || now <= start || now >= stop)
        return -1;
    return double(now - start) / double(stop - start);
}

void PlayerControlBar::updatePrograms()
{
    // Cleared first, so a gap in the guide leaves both rows empty and does not keep a programme
    // that has ended.
    m_current.clear();
    m_next.clear();
    // Catch-up: the programme playing and the one after it.
    if (m_type == Enums::ContentsType::program) {
        if (m_programIndex >= 0 && m_programIndex < m_programs.size()) {
            m_current = programMap(m_programs[m_programIndex]);
            if (m_programIndex + 1 < m_programs.size())
                m_next = programMap(m_programs[m_programIndex + 1]);
        }
        return;
    }
    // Live: the row on air and the one after it.
    const qint64 now = Clock::nowSecs();
    for (qsizetype i = 0; i < m_programs.size(); ++i) {
        const QVariantMap row = programMap(m_programs[i]);
        // Going through a string takes timestamps stored as text or as numbers alike; a missing
        // one reads as 0.
        const qint64 start = row.value(u"startTimestamp"_s).toString().toLongLong();
        const qint64 stop = row.value(u"stopTimestamp"_s).toString().toLongLong();
        // Both limits are excluded, as in isOnAir(): at second 2000 neither 1000 to 2000 nor 2000
        // to 3000 matches, and from 2001 the second row does.
        if (start < now && now < stop) {
            m_current = row;
            // The following row is taken as the next programme, so the list has to be in order of
            // time.
            if (i + 1 < m_programs.size())
                m_next = programMap(m_programs[i + 1]);
            break;
        }
    }
}

void PlayerControlBar::setStatus(Enums::PlayerStatus status)
{

    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void PlayerControlBar::setPausedOrDone(bool on)
{
    if (m_pausedOrDone == on)
        return;
    m_pausedOrDone = on;
    Q_EMIT pausedOrDoneChanged();
}

PlayerSupervision::Reading PlayerControlBar::reading() const
{
    PlayerSupervision::Reading r;
    // Without a player the reading counts as held and the other fields keep their defaults.
    if (!m_player) {
        r.held = true;
        return r;
    }
    // The bar's flag and the player's own pause can differ: holdForDialog() pauses the player
    // without setting the flag. Either one counts as held.
    r.held = m_pausedOrDone || m_player->paused();
    r.refused = m_player->refused();
    r.playing = m_player->playing();
    r.buffering = m_player->buffering();
    r.duration = m_player->duration();
    r.position = m_player->position();
    return r;
}

void PlayerControlBar::follow(PlayerSupervision::Step step)
{
    // The status comes before the reload request, so a handler that reopens the stream already
    // sees the new status.
    setStatus(m_supervision.status());
    if (step == PlayerSupervision::Step::reload)
        Q_EMIT reloadRequested();
}

// One round of the timer. In the last part of a film resumePointExpired goes out again at each
// tick, so its receiver has to accept repeats.
void PlayerControlBar::supervise()
{
    follow(m_supervision.tick(reading()));
    // The programme on air changes with the clock alone, so live rows are looked up at each tick.
    // Catch-up rows change only through the setters.
    if (isLive())
        updatePrograms();
    Q_EMIT tick();
    // A film in its last half minute counts as seen.
    if (m_type == Enums::ContentsType::movie && m_player
        && PlayerSupervision::filmSeen(m_player->duration(), m_player->position()))
        Q_EMIT resumePointExpired(m_itemId);
}

int PlayerControlBar::retryIn() const
{
    return m_supervision.retryIn();
}

void PlayerControlBar::retryNow()
{
    if (!m_player)
        return;
    follow(m_supervision.retryNow());
    Q_EMIT tick();
}

void PlayerControlBar::retryIfFailed()
{
    if (m_status == Enums::PlayerStatus::error)
        retryNow();
}

void PlayerControlBar::onCompleted(bool completed)
{
    // The signal also comes when the mark is taken back, for example after a seek away from the
    // end; that is no ending.
    if (!completed)
        return;
    const PlayerSupervision::Ending end = PlayerSupervision::ended(m_type, m_loopOn);
    if (end.expireResume)
        Q_EMIT resumePointExpired(m_itemId);
    if (end.hold)
        setPausedOrDone(true);
    if (end.next) {
        // Reset before the signal, so that the next item does not start with the supervision state
        // of the one that ended.
        m_supervision.reset();
        Q_EMIT skipRequested(true, -1);
    }
}

void PlayerControlBar::onWindowVisibility(QWindow::Visibility visibility)
{
    // Only a window that went out of sight pauses; losing the focus to
    // another window does not, and picture-in-picture keeps playing.
    if ((visibility == QWindow::Minimized || visibility == QWindow::Hidden) && !m_pipMode && m_player
        && !m_player->paused()) {
        m_player->pause();
        // The flag marks this as a lasting pause: this handler does not resume the player when the
        // window comes back.
        setPausedOrDone(true);
    }
}

// Gives true when the key was used, and false so that the caller can let others have it. A preview
// uses no keys.
bool PlayerControlBar::handleKey(int key, int modifiers)
{
    if (m_preview || !m_player)
        return false;
    // Ctrl+Up and Ctrl+Down change channel in the live full window, as Page
    // Up and Page Down do (the owner applies the lock).
    if (modifiers & Qt::ControlModifier) {
        // Other keys with Ctrl are turned away here, so Ctrl+F does not reach the full screen case
        // below.
        if (!isLive() || (key != Qt::Key_Up && key != Qt::Key_Down))
            return false;
        skip(key == Qt::Key_Up);
        return true;
    }
    // Digits typed live: a channel number, taken after a short pause.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && isLive()) {
        // Holds at most five digits; a sixth is dropped but still restarts the pause. The digit
        // keys have consecutive codes, so the distance from Key_0 is the digit itself.
        if (m_typedNumber.size() < 5)
            m_typedNumber += QChar(u'0' + (key - Qt::Key_0));
        m_numberTimer.start();
        Q_EMIT typedNumberChanged();
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        // In picture-in-picture Escape is used up without any effect.
        if (!m_pipMode)
            goBack();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter belongs to the player only while the no-signal view is up; otherwise it is left
        // for whatever has the focus.
        if (!showNoSignal())
            return false;
        retryNow();
        return true;
    case Qt::Key_Space: playPause(); return true;
    case Qt::Key_Right: seekForward(); return true;
    case Qt::Key_Left: seekBack(); return true;
    case Qt::Key_Up: volumeUp(); return true;
    case Qt::Key_Down: volumeDown(); return true;
    case Qt::Key_M:
    case Qt::Key_VolumeMute: toggleMute(); return true;
    case Qt::Key_VolumeUp: volumeUp(); return true;
    case Qt::Key_VolumeDown: volumeDown(); return true;
    case Qt::Key_F:
    case Qt::Key_F11: toggleFullScreen(); return true;
    case Qt::Key_MediaTogglePlayPause: playPause(); return true;
    case Qt::Key_MediaPlay:
        // Play and Pause ask for a state and are not toggles, so each acts only when the player is
        // in the other state.
        if (m_player->paused())
            playPause();
        return true;
    case Qt::Key_MediaPause:
        if (!m_player->paused())
            playPause();
        return true;
    case Qt::Key_MediaStop: goBack(); return true;
    case Qt::Key_MediaNext: skip(true); return true;
    case Qt::Key_MediaPrevious: skip(false); return true;
    // Channel up and down in the live full window (the screen applies the lock).
    case Qt::Key_PageUp:
        if (!isLive())
            return false;
        skip(true);
        return true;
    case Qt::Key_PageDown:
        if (!isLive())
            return false;
        skip(false);
        return true;
    // The player keeps the keyboard: Tab shows the bars instead of walking
    // on to the window's title bar buttons.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: mouseMoved(); return true;
    default: return false;
    }
}

void PlayerControlBar::mouseMoved()
{
    if (m_preview)
        return;
    // Each move keeps the bars 2 s longer; over a bar they stay.
    if (!m_pointerOnBars)
        m_hide.start();
    if (m_controlsVisible)
        return;
    m_controlsVisible = true;
    Q_EMIT controlsVisibleChanged();
}

// Over the bars the hide timer stands still; leaving them starts its full time again.
void PlayerControlBar::setPointerOnBars(bool on)
{
    m_pointerOnBars = on;
    if (on)
        m_hide.stop();
    else if (m_controlsVisible)
        m_hide.start();
}

void PlayerControlBar::doubleClicked()
{
    if (!m_preview && !m_pipMode)
        toggleFullScreen();
}

void PlayerControlBar::mouseMovedTo(QPointF scenePos)
{
    // A report of the same position is no movement. Without this check such repeats would bring
    // back bars that have just been hidden.
    if (scenePos == m_lastMouse)
        return;
    m_lastMouse = scenePos;
    mouseMoved();
}

void PlayerControlBar::mouseLeft()
{
    // A position outside the picture, so that coming back at the very spot where the pointer left
    // counts as a move.
    m_lastMouse = QPointF(-1, -1);
    m_pointerOnBars = false;
    hideControls();
}

void PlayerControlBar::hideControls()
{
    m_hide.stop();
    if (!m_controlsVisible)
        return;
    m_controlsVisible = false;
    Q_EMIT controlsVisibleChanged();
}

void PlayerControlBar::playPause()
{
    if (!m_player)
        return;
    m_player->playOrPause();
    setPausedOrDone(!m_pausedOrDone);
    showOsd(m_pausedOrDone ? u"Paused"_s : u"Playing"_s);
}

void PlayerControlBar::playAgain()
{
    // Restarts only media that has reached its end; in the middle of a film the call does nothing.
    if (!m_player || !m_player->completed())
        return;
    m_player->seek(0);
    if (m_player->paused() || m_pausedOrDone)
        playPause();
}

void PlayerControlBar::seekForward()
{
    // A live stream has no timeline to move on.
    if (m_player && !isLive()) {
        PlayerRepository::seekForward(*m_player);
        showOsd(u"+10 s"_s);
    }
}

void PlayerControlBar::seekBack()
{
    if (m_player && !isLive()) {
        PlayerRepository::seekPreview(*m_player);
        showOsd(u"\u221210 s"_s);
    }
}

void PlayerControlBar::holdForDialog(bool open)
{
    if (!m_player)
        return;
    if (open && !isLive() && !m_player->paused()) {
        m_player->pause();
        // Remembers that this pause was made for the dialog. Closing it then resumes only that
        // pause and never starts a film the user had paused before.
        m_heldForDialog = true;
    } else if (!open && m_heldForDialog) {
        m_heldForDialog = false;
        m_player->play();
    }
}

void PlayerControlBar::toggleMute()
{
    if (!m_player)
        return;
    // Set before the player call, because rememberVolume() would otherwise drop the change it
    // reports.
    m_volumeTouched = true;
    m_player->setMuted(!m_player->muted());
}

// Only the direction counts: one event is one volume step whatever its size, and a delta of 0 does
// nothing.
void PlayerControlBar::wheel(int angleDelta)
{
    if (angleDelta > 0)
        volumeUp();
    else if (angleDelta < 0)
        volumeDown();
}

void PlayerControlBar::rememberVolume()
{
    if (!m_player || !m_volumeTouched)
        return;
    preferences().saveVolume(m_player->volume(), m_player->muted());
    // The percentage shown is half the player's value, so a volume of 130 reads as 65 %.
    showOsd(m_player->muted() ? u"Muted"_s : u"Volume %1 %"_s.arg(qRound(m_player->volume() / 2)));
}

void PlayerControlBar::showOsd(const QString &text)
{
    m_osd = text;
    // Restarting the timer gives each new text its full 1.5 seconds, also when it replaces an
    // earlier one.
    m_osdTimer.start();
    Q_EMIT osdChanged();
}

QString PlayerControlBar::osdText() const
{
    // Typed digits go before any message, and a message before the pause mark. After 1 and 2 the
    // text is "12_", the underscore showing that more digits may follow.
    if (!m_typedNumber.isEmpty())
        return m_typedNumber + u"_"_s;
    if (!m_osd.isEmpty())
        return m_osd;
    // A paused stream keeps its pause mark.
    return m_pausedOrDone && m_player && m_player->paused() ? u"\u275A\u275A"_s : QString();
}

void PlayerControlBar::volumeUp()
{
    m_volumeTouched = true;
    if (m_player && m_player->volume() < MediaPlayer::MaxVolume)
        PlayerRepository::volumUp(*m_player);
}

void PlayerControlBar::volumeDown()
{
    m_volumeTouched = true;
    if (m_player && m_player->volume() > 0)
        PlayerRepository::volumDown(*m_player);
}

void PlayerControlBar::setVolumeFraction(double fraction)
{
    m_volumeTouched = true;
    // The check for a finite number comes first, since clamping lets a NaN through. A fraction of
    // 0.25 sets a quarter of MaxVolume, and 1.3 counts as 1.
    if (m_player && std::isfinite(fraction))
        m_player->setVolume(std::clamp(fraction, 0.0, 1.0) * MediaPlayer::MaxVolume);
}

void PlayerControlBar::skip(bool next, int index)
{
    setPausedOrDone(false);
    // The supervision hears of the skip and the status follows before the owner does, so trouble
    // with the old stream is not carried into the next.
    m_supervision.skipped();
    setStatus(m_supervision.status());
    Q_EMIT skipRequested(next, index);
}

void PlayerControlBar::goBack()
{
    // When this call reports that it left full screen, the key press is used up, and only another
    // one goes on to the exit.
    if (m_modes.leaveFullScreen())
        return;
    // A live stream has no position to lose and closes at once; for the other types the owner is
    // asked to confirm first.
    if (isLive())
        confirmExit();
    else
        Q_EMIT confirmExitRequested();
}

void PlayerControlBar::confirmExit()
{
    // "4 : 3" only zooms the picture, so the window keeps its size and state
    // (a maximised window stays maximised). The next showing starts at normal speed and picture, and the drawer
    // says so (the live screen keeps one bar for preview and full window).
    if (m_player)
        m_player->setRate(1.0);
    if (m_rate != 1.0) {
        m_rate = 1.0;
        Q_EMIT rateChanged();
    }
    chooseAspect(0);
    choosePictureFit(0);
    m_supervision.reset();
    // Goes out last, because the owner may stop or release the player in its handler and the
    // resets above still need it.
    Q_EMIT exitRequested();
}

void PlayerControlBar::toggleLoop()
{
    if (m_player)
        m_player->setLoop(!m_loopOn);
    m_loopOn = !m_loopOn;
    Q_EMIT loopOnChanged();
}

void PlayerControlBar::toggleFullScreen()
{
    m_modes.toggleFullScreen();
}

void PlayerControlBar::chooseRate(double rate)
{
    // A rate that is zero, negative or not finite is dropped before it can reach the player.
    if (rate == m_rate || !std::isfinite(rate) || rate <= 0)
        return;
    m_rate = rate;
    if (m_player)
        m_player->setRate(rate);
    Q_EMIT rateChanged();
}

void PlayerControlBar::choosePipCorner(int corner)
{
    if (corner == m_pipCorner || corner < 0 || corner > 2)
        return;
    m_pipCorner = corner;
    // Saved at once and used by the next enterPip().
    preferences().savePicturePosition(corner);
    Q_EMIT pipCornerChanged();
}

void PlayerControlBar::chooseSubtitleSize(double size)
{
    // Clamping would let a NaN through and it would be saved. Finite sizes are brought into range:
    // 10 becomes 20 and 140 becomes 100.
    if (!std::isfinite(size))
        return;
    m_subtitleSize = std::clamp(size, 20.0, 100.0);
    preferences().saveSubtitleSize(m_subtitleSize);
    applySubtitleStyle();
    Q_EMIT subtitleStyleChanged();
    Q_EMIT subtitleSizeChosen(m_subtitleSize);
}

void PlayerControlBar::chooseAspect(int index)
{
    if (index == m_aspectIndex || index < 0 || index > 1)
        return;
    m_aspectIndex = index;
    Q_EMIT aspectIndexChanged();
    Q_EMIT aspectChosen(index == 1);
}

void PlayerControlBar::choosePictureFit(int fit)
{
    // An enum cast takes any integer, so the range has to be checked before it.
    if (fit < 0 || fit > 2 || !m_player)
        return;
    // The check follows when mpv reports the change (pictureFitChanged).
    m_player->setPictureFit(MediaPlayer::PictureFit(fit));
}

void PlayerControlBar::readPictureFit()
{
    const int fit = m_player ? int(m_player->pictureFit()) : 0;
    if (fit == m_pictureFit)
        return;
    m_pictureFit = fit;
    Q_EMIT pictureFitChanged();
}

void PlayerControlBar::enterPip()
{
    if (m_pipMode)
        return;
    // Set before the window changes, because a change of visibility on the way would otherwise
    // make onWindowVisibility() pause the player.
    m_pipMode = true;
    if (m_controlsVisible) {
        m_controlsVisible = false;
        Q_EMIT controlsVisibleChanged();
    }
    m_modes.enterPictureInPicture(m_pipCorner);
    Q_EMIT pipModeChanged();
    // The status itself is the same, but showNoSignal() also depends on m_pipMode, so what is
    // derived from the status has to be read again.
    Q_EMIT statusChanged();
    Q_EMIT pictureModeChanged(true);
}

void PlayerControlBar::leavePip()
{
    if (!m_pipMode)
        return;
    m_pipMode = false;
    m_modes.leavePictureInPicture();
    Q_EMIT pipModeChanged();
    Q_EMIT statusChanged();
    Q_EMIT pictureModeChanged(false);
}

QVariantList PlayerControlBar::audioChoices()
{
    const QVariantList choices = m_player ? PlayerRepository::trackChoices(m_player->audioTracks()) : QVariantList();
    if (choices.isEmpty())
        Q_EMIT toastRequested(u"no_audio"_s);
    return choices;
}

QVariantList PlayerControlBar::subtitleChoices()
{
    const QVariantList choices = m_player ? PlayerRepository::trackChoices(m_player->subtitleTracks()) : QVariantList();
    if (choices.isEmpty())
        Q_EMIT toastRequested(u"no_subtitle"_s);
    return choices;
}

// Searches the same trackChoices() list that audioChoices() gives, so the index fits the row shown
// there. Without a player it is -1.
int PlayerControlBar::currentAudioIndex() const
{
    return m_player ? PlayerRepository::indexOfTrack(PlayerRepository::trackChoices(m_player->audioTracks()),
                                                     m_player->audioTrack())
                    : -1;
}

int PlayerControlBar::currentSubtitleIndex() const
{
    return m_player ? PlayerRepository::indexOfTrack(PlayerRepository::trackChoices(m_player->subtitleTracks()),
                                                     m_player->subtitleTrack())
                    : -1;
}

// Needs a player: setPlayer() and the track choices call it only with one set. An empty code
// becomes an empty list, which means no preference, and not a list holding one empty language.
void PlayerControlBar::applyPreferredLanguages()
{
    const QString audio = preferences().getPreferredLanguage(false);
    const QString subtitles = preferences().getPreferredLanguage(true);
    m_player->setPreferredLanguages(audio.isEmpty() ? QStringList() : QStringList{audio},
                                    subtitles.isEmpty() ? QStringList() : QStringList{subtitles});
}

void PlayerControlBar::rememberLanguage(bool subtitles, const QVariantMap &track)
{
    // The user's pick of a real track: its language is the playlist's
    // preference from now on (mpv chooses it in the next streams).
    const QString code = track.value(u"language"_s).toString();
    // An entry without a language leaves the saved preference as it was.
    if (code.isEmpty())
        return;
    preferences().savePreferredLanguage(subtitles, code);
    applyPreferredLanguages();
}

void PlayerControlBar::chooseAudio(int index)
{
    if (!m_player)
        return;
    // The list is built anew from the player's present tracks, so an index from an older menu may
    // no longer fit; one out of range is ignored.
    const QVariantList choices = PlayerRepository::trackChoices(m_player->audioTracks());
    if (index >= 0 && index < choices.size()) {
        m_player->setAudioTrack(choices[index].toMap().value(u"id"_s).toString());
        rememberLanguage(false, choices[index].toMap());
    }
}

void PlayerControlBar::chooseSubtitle(int index)
{
    if (!m_player)
        return;
    const QVariantList choices = PlayerRepository::trackChoices(m_player->subtitleTracks());
    if (index >= 0 && index < choices.size()) {
        m_player->setSubtitleTrack(choices[index].toMap().value(u"id"_s).toString());
        rememberLanguage(true, choices[index].toMap());
    }
    Q_EMIT tick();
}

// Sends the whole style each time, whichever part changed, so a new player or file ends up with
// the same settings.
void PlayerControlBar::applySubtitleStyle()
{
    if (!m_player)
        return;
    m_player->setSubtitleStyle(m_subtitleSize, m_subtitleColor, m_subtitleBackground, m_subtitlesVisible);
    // The subtitles move up only where bars can cover them, which is neither in a preview nor in
    // picture-in-picture.
    m_player->setSubtitlesLifted(m_controlsVisible && !m_preview && !m_pipMode);
    m_player->setSubtitleDelay(m_subtitleDelay);
}

// Adds a step to the delay. From 0.1 a step of 0.2 gives 0.30000000000000004; times ten and
// rounded that is 3, and divided again 0.3. The result stays within 60 seconds either way.
void PlayerControlBar::moveSubtitleDelay(double step)
{
    // A NaN would stay in the delay for good, since each later sum with it is NaN again.
    if (!std::isfinite(step))
        return;
    // Tenths of a second, kept exact (no 0.30000000000000004).
    m_subtitleDelay = std::clamp(std::round((m_subtitleDelay + step) * 10) / 10, -60.0, 60.0);
    applySubtitleStyle();
    Q_EMIT subtitleStyleChanged();
}

// Fractions are cut off, so 59.9 counts as 59. A NaN or infinite time counts as 0, because
// converting it to an integer is undefined in C++.
QString PlayerControlBar::timeText(double seconds)
{
    return UtilRepository::getTimeStrFromSeconds(std::isfinite(seconds) ? qint64(seconds) : 0);
}

QString PlayerControlBar::programTime(const QString &epochSeconds)
{
    return AppEnvironment::runServices().util().getProgramTime(epochSeconds);
}

// Titles stay Base64 in the programme rows and are decoded here for display. An empty row gives an
// empty line.
QString PlayerControlBar::programLine(const QVariantMap &program)
{
    if (program.isEmpty())
        return {};
    return programTime(program.value(u"startTimestamp"_s).toString()) + u"   "_s
           + UtilRepository::decodeBase64(program.value(u"title"_s).toString());
}

bool PlayerControlBar::isOnAir(const QVariantMap &program)
{
    const qint64 start = program.value(u"startTimestamp"_s).toString().toLongLong();
    const qint64 stop = program.value(u"stopTimestamp"_s).toString().toLongLong();
    const qint64 now = Clock::nowSecs();
    // Missing timestamps read as 0, and with a stop of 0 the row is not on air.
    return !program.isEmpty() && start < now && now < stop;
}
