/*
 * Wraps an mpv core as a Qt object: methods send options, properties and commands to mpv, and what
 * mpv does with them comes back as events. The setters mostly don't touch the observed fields;
 * those change in handleProperty once mpv reports the new value, and the signals follow from
 * there. mpv's wakeup callback posts drainEvents to the object's thread, which empties the event
 * queue through handleEvent. Opening runs in two steps: open stores the address, and startLoad
 * sends it as soon as an expected video surface is ready. If the core could not be created, m_core
 * stays null and the methods that talk to mpv check for that first.
 */
#include "media_player.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QUrl>
#include <clocale>
#include <cmath>
#include <mpv/client.h>

#include "mpv_library.h"
#include "mpv_names.h"
#include "shared/platform/screen_awake.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/logging.h"

Q_LOGGING_CATEGORY(lcPlayer, "vantoro.player", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace {

// Reply ids of observed properties.
enum Observed : quint64 {
    // Starts at 1 because 0 is the reply id the property setters below pass for requests whose
    // answer nobody looks at.
    ObsPause = 1,
    ObsTimePos,
    ObsDuration,
    ObsVolume,
    ObsSpeed,
    ObsPausedForCache,
    ObsTrackList,
    ObsWidth,
    ObsHeight,
    ObsAid,
    ObsSid,
    ObsLoopFile,
    ObsEofReached,
    ObsMute,
    ObsKeepAspect,
    ObsPanscan,
};

// Command reply ids start above every observed id.
constexpr quint64 FirstRequestId = 1000;

// QColor's rgba() already holds alpha in the top byte, so only the padding matters: fully
// transparent white is 0x00FFFFFF, prints as "ffffff" and is filled up to "#00FFFFFF". Without the
// padding the alpha digits would be lost and mpv would read an opaque colour.
QString mpvColor(const QColor &c)
{
    // mpv reads "#AARRGGBB".
    return u"#"_s + QString::number(quint32(c.rgba()), 16).rightJustified(8, u'0').toUpper();
}

// Copies the value out, so the node may be freed afterwards. Lists, maps and an absent value have
// no text form here and give a null string.
QString nodeText(const mpv_node &n)
{
    switch (n.format) {
    case MPV_FORMAT_STRING: return QString::fromUtf8(n.u.string);
    case MPV_FORMAT_INT64: return QString::number(n.u.int64);
    case MPV_FORMAT_FLAG: return n.u.flag ? u"yes"_s : u"no"_s;
    case MPV_FORMAT_DOUBLE: return QString::number(n.u.double_);
    default: return {};
    }
}

// Only reached while a core exists, which needs the library loaded.
const MpvApi &mpv()
{
    return *MpvLibrary::api();
}

// A header field may not break the request: no line breaks, no colon in the name.
bool cleanHeader(const QString &name, const QString &value)
{
    // A zero character counts as a break as well, since the field is handed to mpv as a C string
    // and would end there.
    auto hasBreak = [](const QString &s) { return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(0)); };
    return !name.trimmed().isEmpty() && !name.contains(u':') && !hasBreak(name) && !hasBreak(value);
}

} // namespace

// Runs when the last shared owner lets go, which may be later than the player's own destructor.
// The handle is null if create() failed, and then there is nothing to end.
MpvCore::~MpvCore()
{
    if (handle)
        mpv().terminate_destroy(handle);
}

// The order is fixed: locale, create, options, initialize, then observers and the wakeup callback.
// Options such as the one for config files take effect only if set before initialize. Each early
// return leaves m_core null, so the object still exists but plays nothing.
MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent), m_nextRequest(FirstRequestId)
{
    // mpv parses numbers with the C locale and refuses to start otherwise.
    std::setlocale(LC_NUMERIC, "C");
    if (!MpvLibrary::api()) {
        qCWarning(lcPlayer).noquote() << MpvLibrary::errorString();
        return;
    }
    m_core = std::make_shared<MpvCore>();
    m_core->handle = mpv().create();
    if (!m_core->handle) {
        qCWarning(lcPlayer) << "mpv could not be created";
        m_core.reset();
        return;
    }
    // The picture is drawn through mpv's render API into a surface of the application, not into a
    // window of mpv's own.
    setOption(MpvName::VO, MpvName::VO_LIBMPV);
    setOption(MpvName::HWDEC, MpvName::NO);
    setOption(MpvName::CONFIG, MpvName::NO);
    setOption(MpvName::LOAD_SCRIPTS, MpvName::NO);
    setOption(MpvName::YTDL, MpvName::NO);
    setOption(MpvName::OSC, MpvName::NO);
    setOption(MpvName::INPUT_DEFAULT_BINDINGS, MpvName::NO);
    setOption(MpvName::INPUT_VO_KEYBOARD, MpvName::NO);
    setOption(MpvName::LOAD_UNSAFE_PLAYLISTS, MpvName::NO);
    setOption(MpvName::SUB_AUTO, MpvName::NO);
    setOption(MpvName::AUDIO_FILE_AUTO, MpvName::NO);
    setOption(MpvName::TERMINAL, MpvName::NO);
    setOption(MpvName::KEEP_OPEN, MpvName::NO);
    setOption(MpvName::IDLE, MpvName::YES);
    setOption(MpvName::AUDIO_CLIENT_NAME, "vantoro");
    setOption(MpvName::VOLUME_MAX, "200");
    // A machine without a working sound device still plays the picture and
    // keeps its audio track selected.
    setOption(MpvName::AUDIO_FALLBACK_TO_NULL, MpvName::YES);
    // A stalled connection is given up after 10 s; a stream that breaks off
    // is reconnected by the network layer before the player gives up on it.
    setOption(MpvName::NETWORK_TIMEOUT, "10");
    // A comma-separated list of key=value pairs that mpv passes on to the FFmpeg network layer;
    // the delay is in seconds.
    setOption(MpvName::STREAM_LAVF_O, "reconnect=1,reconnect_delay_max=2");
    setOption(MpvName::CACHE_PAUSE_WAIT, "0.5");
    // The read-ahead of a network stream: half a minute, and never more than
    // a few tens of megabytes (mpv would otherwise read a whole programme of
    // the archive into memory as fast as the server sends it).
    setOption(MpvName::CACHE_SECS, "30");
    // The two limits add up: 32 MiB ahead of the playing position and 8 MiB behind it for short
    // seeks back, so about 40 MiB of packets at most.
    setOption(MpvName::DEMUXER_MAX_BYTES, "32MiB");
    setOption(MpvName::DEMUXER_MAX_BACK_BYTES, "8MiB");
    if (mpv().initialize(m_core->handle) < 0) {
        qCWarning(lcPlayer) << "mpv could not be initialised";
        m_core.reset();
        return;
    }
    mpv_handle *h = m_core->handle;
    // mpv's own warnings go to this player's logging category.
    mpv().request_log_messages(h, "warn");
    // Each observer carries its Obs id, which returns as reply_userdata and picks the case in
    // handleProperty. The format asked for here must match the reader used there, or the reader
    // falls back to its default. mpv also reports each property once at the start, which fills the
    // fields with their first values.
    mpv().observe_property(h, ObsPause, MpvName::PAUSE, MPV_FORMAT_FLAG);
    mpv().observe_property(h, ObsTimePos, MpvName::TIME_POS, MPV_FORMAT_DOUBLE);
    mpv().observe_property(h, ObsDuration, MpvName::DURATION, MPV_FORMAT_DOUBLE);
    mpv().observe_property(h, ObsVolume, MpvName::VOLUME, MPV_FORMAT_DOUBLE);
    mpv().observe_property(h, ObsSpeed, MpvName::SPEED, MPV_FORMAT_DOUBLE);
    mpv().observe_property(h, ObsPausedForCache, MpvName::PAUSED_FOR_CACHE, MPV_FORMAT_FLAG);
    mpv().observe_property(h, ObsTrackList, MpvName::TRACK_LIST, MPV_FORMAT_NODE);
    mpv().observe_property(h, ObsWidth, MpvName::WIDTH, MPV_FORMAT_INT64);
    mpv().observe_property(h, ObsHeight, MpvName::HEIGHT, MPV_FORMAT_INT64);
    mpv().observe_property(h, ObsAid, MpvName::CURRENT_AUDIO_ID, MPV_FORMAT_STRING);
    mpv().observe_property(h, ObsSid, MpvName::CURRENT_SUB_ID, MPV_FORMAT_STRING);
    mpv().observe_property(h, ObsLoopFile, MpvName::LOOP_FILE, MPV_FORMAT_STRING);
    mpv().observe_property(h, ObsEofReached, MpvName::EOF_REACHED, MPV_FORMAT_FLAG);
    mpv().observe_property(h, ObsMute, MpvName::MUTE, MPV_FORMAT_FLAG);
    mpv().observe_property(h, ObsKeepAspect, MpvName::KEEPASPECT, MPV_FORMAT_FLAG);
    mpv().observe_property(h, ObsPanscan, MpvName::PANSCAN, MPV_FORMAT_DOUBLE);
    // Called on one of mpv's threads: only post a call to the UI thread.
    mpv().set_wakeup_callback(
        h,
        [](void *self) {
            // mpv forbids calls to its API from inside this callback, so even reading events has
            // to wait for the queued call. Calls still queued when the player is destroyed are
            // dropped by Qt.
            QMetaObject::invokeMethod(static_cast<MediaPlayer *>(self), &MediaPlayer::drainEvents,
                                      Qt::QueuedConnection);
        },
        this);
}

// The callback is removed first, so that no mpv thread can post to an object that is going away.
// The stop is sent with the blocking command, because a surface that still shares the core would
// otherwise keep the stream running after the player is gone.
MediaPlayer::~MediaPlayer()
{
    if (m_holdsAwake)
        ScreenAwake::release();
    if (!m_core)
        return;
    mpv().set_wakeup_callback(m_core->handle, nullptr, nullptr);
    const char *args[] = {MpvName::CMD_STOP, nullptr};
    mpv().command(m_core->handle, args);
    // A video surface may still hold the core; it frees its render context
    // and then the core goes with it.
    m_core.reset();
}

bool MediaPlayer::isAllowedAddress(const QString &address, bool localSource)
{
    const QString text = address.trimmed();
    if (text.isEmpty() || text.contains(u'\n') || text.contains(u'\r'))
        return false;
    // UNC paths (\\host\share, //host/share) reach out to file servers.
    if (text.startsWith(u"\\\\"_s) || text.startsWith(u"//"_s))
        return false;
    static const QStringList network{u"http"_s, u"https"_s, u"rtmp"_s, u"rtmps"_s, u"rtsp"_s, u"udp"_s, u"rtp"_s};
    const qsizetype colon = text.indexOf(u':');
    // "C:\..." and "C:/..." are drive letters, not schemes.
    const bool drivePath =
        colon == 1 && text.size() > 2 && text.at(0).isLetter() && (text.at(2) == u'\\' || text.at(2) == u'/');
    // "C:\a" has its colon at index 1 followed by a slash and skips this block. "C:a" has no slash
    // there, so it is taken as the scheme "c" and refused.
    if (colon > 0 && !drivePath) {
        const QUrl url(text);
        const QString scheme = text.left(colon).toLower();
        if (network.contains(scheme))
            return url.isValid() && !url.host().isEmpty();
        if (scheme == u"file")
            return localSource && url.isLocalFile() && url.host().isEmpty();
        return false;
    }
    // A plain path: a local playlist's own file, never a relative trick.
    return localSource && (text.startsWith(u'/') || drivePath);
}

QVariantMap MediaPlayer::userAgentHeaders()
{
    return {{u"http-user-agent"_s, AppConstants::userAgent()}};
}

// Returns true once the address is accepted, not once it plays; later failures arrive through
// loadFailed. The source is stored even when the address is refused, so sourceChanged tells of the
// request and refusedChanged of the outcome.
bool MediaPlayer::open(const QString &address, const QVariantMap &headers, bool play, bool localSource)
{
    // The new serial makes frames of the previous stream recognisable, so that reportFirstFrame
    // can ignore them. It also advances for a refused address.
    ++m_openSerial;
    m_framedSerial = 0;
    const bool sourceChange = m_source != address;
    m_source = address;
    setCompleted(false);
    if (!m_core || !isAllowedAddress(address, localSource)) {
        qCInfo(lcPlayer) << "refused to open an address that is not a media address";
        command({MpvName::CMD_STOP});
        m_fileActive = false;
        setLoading(false);
        // Nothing plays now: the previous stream's readings go at once (mpv
        // would report them later), so the control bar shows the no-signal
        // view as for a stream that failed, and the surface no picture.
        clearReadings();
        if (!m_refused) {
            m_refused = true;
            Q_EMIT refusedChanged();
        }
        Q_EMIT playingChanged();
        if (sourceChange)
            Q_EMIT sourceChanged();
        return false;
    }
    if (m_refused) {
        m_refused = false;
        Q_EMIT refusedChanged();
    }

    // Header fields as a list, so a value with a comma stays one field.
    QString userAgent;
    QStringList fields;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        const QString value = it.value().toString();
        if (!cleanHeader(it.key(), value))
            continue;
        const QString lower = it.key().toLower();
        if (lower == u"user-agent" || lower == u"http-user-agent")
            userAgent = value;
        if (lower != u"user-agent")
            fields << it.key() + u": "_s + value;
    }
    // Three layers of borrowed pointers: the node points to the list, the list to items, and items
    // to the bytes in storage. All of them must stay alive and unmoved until set_property returns,
    // which is why storage is filled completely before a pointer is taken; mpv makes its own copy
    // during the call.
    QList<QByteArray> storage;
    for (const QString &f : fields)
        storage << f.toUtf8();
    QList<mpv_node> items(storage.size());
    for (qsizetype i = 0; i < storage.size(); ++i) {
        items[i].format = MPV_FORMAT_STRING;
        items[i].u.string = storage[i].data();
    }
    mpv_node_list list{int(items.size()), items.data(), nullptr};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_ARRAY;
    node.u.list = &list;
    // Set even when no field is left: the empty list removes the headers of the previous stream.
    mpv().set_property(m_core->handle, MpvName::HTTP_HEADER_FIELDS, MPV_FORMAT_NODE, &node);
    if (!userAgent.isEmpty())
        setText(MpvName::USER_AGENT, userAgent);

    // Track ids count within one file, so a choice made for the previous stream could hit a wrong
    // track in this one.
    m_audioTrack = m_subtitleTrack = u"auto"_s;
    setText(MpvName::AID, m_audioTrack);
    setText(MpvName::SID, m_subtitleTrack);
    // Asked for before the load, so that a stream opened with play false doesn't start running
    // first.
    setFlag(MpvName::PAUSE, !play);
    setLoading(true);
    // Replaces an address still waiting for the surface: of several opens before surfaceReady only
    // the last is loaded.
    m_pendingLoad = address.trimmed().toUtf8();
    startLoad();
    if (sourceChange)
        Q_EMIT sourceChanged();
    return true;
}

// Makes startLoad hold back until surfaceReady. With the libmpv video output a file loaded before
// the render context exists plays without its picture, so this has to be called before open when a
// surface is on its way.
void MediaPlayer::expectSurface()
{
    m_surfaceExpected = true;
}

void MediaPlayer::surfaceReady()
{
    m_surfaceReady = true;
    startLoad();
}

// Called from both open and surfaceReady, whichever comes last does the work. With nothing pending
// it does nothing, so extra calls are harmless.
void MediaPlayer::startLoad()
{
    if (!m_core || m_pendingLoad.isEmpty() || (m_surfaceExpected && !m_surfaceReady))
        return;
    // Taking the address out of m_pendingLoad is what keeps a second surfaceReady from loading the
    // same stream again.
    const QByteArray url = std::exchange(m_pendingLoad, {});
    const char *args[] = {MpvName::CMD_LOADFILE, url.constData(), nullptr};
    // Remembered so that handleEvent can tell the reply to this load from the replies to other
    // commands and to earlier loads.
    m_loadRequest = m_nextRequest++;
    mpv().command_async(m_core->handle, m_loadRequest, args);
}

// Emits only for values that really change. When mpv later reports the same zero duration or size,
// handleProperty finds it equal and stays quiet.
void MediaPlayer::clearReadings()
{
    if (m_duration != 0) {
        m_duration = 0;
        Q_EMIT durationChanged();
    }
    if (m_position != 0) {
        m_position = 0;
        Q_EMIT positionChanged();
    }
    if (m_videoWidth != 0 || m_videoHeight != 0) {
        m_videoWidth = m_videoHeight = 0;
        Q_EMIT videoSizeChanged();
    }
}

void MediaPlayer::stop()
{
    // Otherwise a surface that becomes ready after the stop would start the stream after all.
    m_pendingLoad.clear();
    command({MpvName::CMD_STOP});
    setLoading(false);
    // mpv reports a stop as an end without a reason worth telling.
    if (m_fileActive) {
        m_fileActive = false;
        updateAwake();
        Q_EMIT playingChanged();
    }
}

void MediaPlayer::play()
{
    setFlag(MpvName::PAUSE, false);
}

void MediaPlayer::pause()
{
    setFlag(MpvName::PAUSE, true);
}

// Toggles against the pause state mpv last reported, not the one last requested.
void MediaPlayer::playOrPause()
{
    // A finished item kept open plays again from its start.
    if (m_completed && m_fileActive) {
        setCompleted(false);
        // mpv pauses on the last frame when it keeps a finished file open, so the seek alone would
        // show the first frame and stand still.
        seek(0);
        setFlag(MpvName::PAUSE, false);
        return;
    }
    setFlag(MpvName::PAUSE, !m_paused);
}

void MediaPlayer::setMuted(bool muted)
{
    setFlag(MpvName::MUTE, muted);
}

// The value is kept here as well as in mpv, since the end-of-file case in handleProperty needs it
// to decide whether the flag means completion.
void MediaPlayer::setKeepOpenAtEnd(bool keep)
{
    if (m_keepOpenAtEnd == keep)
        return;
    m_keepOpenAtEnd = keep;
    setText(MpvName::KEEP_OPEN, keep ? QString::fromLatin1(MpvName::YES) : QString::fromLatin1(MpvName::NO));
}

// Sends an absolute time with three decimals: 61.5 becomes "61.500" and -5 becomes "0.000". NaN
// and infinity are dropped, as they have no meaning as a position.
void MediaPlayer::seek(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    command({MpvName::CMD_SEEK, QByteArray::number(std::max(0.0, seconds), 'f', 3), MpvName::SEEK_ABSOLUTE});
}

// Clamping doesn't catch NaN, hence the check before it. The volume-max option in the constructor
// raises mpv's own ceiling to 200, without which mpv would refuse values above its default limit.
void MediaPlayer::setVolume(double volume)
{
    if (!std::isfinite(volume))
        return;
    setDouble(MpvName::VOLUME, std::clamp(volume, 0.0, MaxVolume));
}

// Zero, negative and non-finite rates are ignored and the current speed stays.
void MediaPlayer::setRate(double rate)
{
    if (std::isfinite(rate) && rate > 0)
        setDouble(MpvName::SPEED, rate);
}

void MediaPlayer::setLoop(bool loop)
{
    setText(MpvName::LOOP_FILE, loop ? QString::fromLatin1(MpvName::INF) : QString::fromLatin1(MpvName::NO));
}

// m_audioTrack is the choice, which may be "auto" or "no"; the track mpv really plays for it is
// reported separately into m_activeAid. The subtitle setter keeps the same split.
void MediaPlayer::setAudioTrack(const QString &id)
{
    setText(MpvName::AID, id);
    if (m_audioTrack != id) {
        m_audioTrack = id;
        Q_EMIT audioTrackChanged();
    }
}

void MediaPlayer::setSubtitleTrack(const QString &id)
{
    setText(MpvName::SID, id);
    if (m_subtitleTrack != id) {
        m_subtitleTrack = id;
        Q_EMIT subtitleTrackChanged();
    }
}

// An unusable size leaves the previous size in place, but the colours and the visibility are still
// applied.
void MediaPlayer::setSubtitleStyle(double size, const QColor &text, const QColor &background, bool visible)
{
    if (std::isfinite(size) && size > 0)
        setDouble(MpvName::SUB_FONT_SIZE, size);
    setText(MpvName::SUB_COLOR, mpvColor(text));
    // The box behind the text.
    setText(MpvName::SUB_BACK_COLOR, mpvColor(background));
    setFlag(MpvName::SUB_VISIBILITY, visible);
    // The user's style reaches styled (ASS) subtitles too.
    setText(MpvName::SUB_ASS_OVERRIDE, QString::fromLatin1(MpvName::FORCE));
}

// A fifth of 720 lines is 144, so a margin of 170 puts the text about 26 lines above the bar.
void MediaPlayer::setSubtitlesLifted(bool lifted)
{
    // mpv's margin is in pixels of a 720-line picture: 22 is its own default,
    // the bottom bar takes about a fifth of the height.
    setText(MpvName::SUB_MARGIN_Y, lifted ? u"170"_s : u"22"_s);
}

void MediaPlayer::setSubtitleDelay(double seconds)
{
    if (std::isfinite(seconds))
        setDouble(MpvName::SUB_DELAY, seconds);
}

// Three fits from two properties: fit keeps the aspect with panscan 0, fill keeps it with panscan
// 1 and crops what sticks out, stretch drops the aspect. The override of -1 returns to the aspect
// ratio the file itself gives. pictureFit reads the same pair back, so both must change together.
void MediaPlayer::setPictureFit(PictureFit fit)
{
    setText(MpvName::KEEPASPECT, fit == PictureFit::stretch ? QString::fromLatin1(MpvName::NO) : u"yes"_s);
    setDouble(MpvName::PANSCAN, fit == PictureFit::fill ? 1.0 : 0.0);
    setText(MpvName::VIDEO_ASPECT_OVERRIDE, u"-1"_s);
}

// The aspect flag is looked at first; with it off the panscan value doesn't matter.
MediaPlayer::PictureFit MediaPlayer::pictureFit() const
{
    if (!m_keepAspect)
        return PictureFit::stretch;
    return m_panscan > 0.5 ? PictureFit::fill : PictureFit::fit;
}

// mpv takes the languages in order of preference: "de" and "en" become "de,en".
void MediaPlayer::setPreferredLanguages(const QStringList &audio, const QStringList &subtitles)
{
    setText(MpvName::ALANG, audio.join(u','));
    setText(MpvName::SLANG, subtitles.join(u','));
}

void MediaPlayer::setKeepScreenAwake(bool on)
{
    if (m_keepAwake == on)
        return;
    m_keepAwake = on;
    updateAwake();
    Q_EMIT keepScreenAwakeChanged();
}

// A blocking read, unlike the observed properties. An unknown or unavailable property gives an
// empty string, as does one that holds a list or a map.
QString MediaPlayer::mpvProperty(const QString &name) const
{
    if (!m_core)
        return {};
    mpv_node node;
    if (mpv().get_property(m_core->handle, name.toUtf8().constData(), MPV_FORMAT_NODE, &node) < 0)
        return {};
    // The text has to be copied before the node is freed, because its string belongs to the node.
    const QString text = nodeText(node);
    mpv().free_node_contents(&node);
    return text;
}

// One wakeup can stand for several events, so the queue is read until it is empty. The timeout of
// 0 keeps the UI thread from waiting. An event is valid only until the next wait_event, so it must
// be handled within its round and not stored.
void MediaPlayer::drainEvents()
{
    while (m_core) {
        mpv_event *event = mpv().wait_event(m_core->handle, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MediaPlayer::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *p = static_cast<const mpv_event_property *>(event.data);
        handleProperty(event.reply_userdata, p->data, p->format);
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
        // Only the newest load counts: an error for a stream that a later open has replaced is not
        // reported.
        if (event.reply_userdata == m_loadRequest && event.error < 0) {
            setLoading(false);
            Q_EMIT loadFailed(QString::fromUtf8(mpv().error_string(event.error)));
        }
        break;
    case MPV_EVENT_START_FILE: setLoading(true); break;
    case MPV_EVENT_FILE_LOADED:
        m_fileActive = true;
        Q_EMIT playingChanged();
        Q_EMIT fileLoaded();
        break;
    // mpv sends this when playback really begins, after a load as well as after a seek, so the
    // loading state lasts until then and not just until the file is opened.
    case MPV_EVENT_PLAYBACK_RESTART: setLoading(false); break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        // A new loadfile ends the previous file with "redirect/stop"; only a
        // real end matters.
        if (end->reason == MPV_END_FILE_REASON_STOP || end->reason == MPV_END_FILE_REASON_REDIRECT)
            break;
        m_fileActive = false;
        setLoading(false);
        updateAwake();
        Q_EMIT playingChanged();
        if (end->reason == MPV_END_FILE_REASON_EOF) {
            // The end of the file without keep-open. With keep-open the file stays loaded and
            // completion comes from the eof-reached property.
            setCompleted(true);
        } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
            qCInfo(lcPlayer) << "playback failed:" << mpv().error_string(end->error);
            Q_EMIT loadFailed(QString::fromUtf8(mpv().error_string(end->error)));
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *m = static_cast<const mpv_event_log_message *>(event.data);
        // mpv names the addresses it opens: the account in them is masked.
        qCInfo(lcPlayer).noquote() << m->prefix << maskAccounts(QString::fromUtf8(m->text).trimmed());
        break;
    }
    case MPV_EVENT_SHUTDOWN: m_fileActive = false; break;
    default: break;
    }
}

// mpv sends no data while a property is unavailable, for example between two files. The readers
// then give false, 0 or an empty string, and each case decides whether that default is taken over
// or the old value stays.
void MediaPlayer::handleProperty(quint64 id, const void *data, int format)
{
    const bool none = format == MPV_FORMAT_NONE || !data;
    auto flag = [&] { return !none && format == MPV_FORMAT_FLAG && *static_cast<const int *>(data) != 0; };
    auto real = [&] { return !none && format == MPV_FORMAT_DOUBLE ? *static_cast<const double *>(data) : 0.0; };
    auto integer = [&] { return !none && format == MPV_FORMAT_INT64 ? *static_cast<const int64_t *>(data) : 0; };
    auto text = [&] {
        // For a string, data points to a char pointer and not to the characters, hence the extra
        // dereference.
        return !none && format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<char *const *>(data)) : QString();
    };
    switch (id) {
    case ObsKeepAspect:
    case ObsPanscan: {
        // The fit is compared before and after, since not every change matters: panscan going from
        // 0 to 0.3 is still below the 0.5 limit and sends no signal. A missing keepaspect counts
        // as on.
        const PictureFit before = pictureFit();
        if (id == ObsKeepAspect)
            m_keepAspect = none || flag();
        else
            m_panscan = real();
        if (pictureFit() != before)
            Q_EMIT pictureFitChanged();
        break;
    }
    case ObsPause:
        if (m_paused != flag()) {
            m_paused = flag();
            updateAwake();
            Q_EMIT pausedChanged();
            Q_EMIT playingChanged();
        }
        break;
    case ObsMute:
        // Mute, volume and speed outlive a single file, so an unavailable report keeps the last
        // value instead of resetting it.
        if (!none && m_muted != flag()) {
            m_muted = flag();
            Q_EMIT mutedChanged();
        }
        break;
    case ObsEofReached:
        // With keep-open the end of an item is this flag, not an end of file.
        if (flag() && m_keepOpenAtEnd && m_fileActive)
            setCompleted(true);
        break;
    case ObsTimePos:
        m_position = real();
        Q_EMIT positionChanged();
        break;
    case ObsDuration:
        // Here the default is wanted: without a file the duration falls back to 0.
        if (m_duration != real()) {
            m_duration = real();
            Q_EMIT durationChanged();
        }
        break;
    case ObsVolume:
        if (!none && m_volume != real()) {
            m_volume = real();
            Q_EMIT volumeChanged();
        }
        break;
    case ObsSpeed:
        if (!none && m_rate != real()) {
            m_rate = real();
            Q_EMIT rateChanged();
        }
        break;
    case ObsPausedForCache: {
        // Loading and waiting for the cache can overlap, so the signal depends on the combined
        // result and not on this flag alone.
        const bool was = buffering();
        m_pausedForCache = flag();
        if (was != buffering())
            Q_EMIT bufferingChanged(buffering());
        break;
    }
    case ObsTrackList: readTracks(none || format != MPV_FORMAT_NODE ? nullptr : data); break;
    case ObsWidth:
    case ObsHeight: {
        const int value = int(integer());
        // Width and height arrive as separate events: going from 1280x720 to 1920x1080 signals
        // 1920x720 on the way, so listeners must cope with a mixed size.
        int &field = id == ObsWidth ? m_videoWidth : m_videoHeight;
        if (field != value) {
            field = value;
            Q_EMIT videoSizeChanged();
        }
        break;
    }
    case ObsAid: m_activeAid = text(); break;
    case ObsSid: m_activeSid = text(); break;
    case ObsLoopFile: {
        const QString value = text();
        // Anything but "no" or an empty value counts as looping, including a plain repeat count.
        const bool loop = !value.isEmpty() && value != QLatin1StringView(MpvName::NO);
        if (loop != m_loop) {
            m_loop = loop;
            Q_EMIT loopChanged();
        }
        break;
    }
    default: break;
    }
}

// Rebuilds both lists from the whole track-list node. They start with the "auto" and "no" entries,
// so without data, or for a file without tracks, each still holds two choices; a file with one
// audio track gives three audio entries.
void MediaPlayer::readTracks(const void *data)
{
    auto synthetic = [](const char *id) {
        return QVariantMap{{u"id"_s, QString::fromLatin1(id)}, {u"title"_s, QString()}, {u"language"_s, QString()}};
    };
    QVariantList audio{synthetic(MpvName::AUTO), synthetic(MpvName::NO)};
    QVariantList subs = audio;
    if (data) {
        const auto *root = static_cast<const mpv_node *>(data);
        if (root->format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < root->u.list->num; ++i) {
                const mpv_node &entry = root->u.list->values[i];
                if (entry.format != MPV_FORMAT_NODE_MAP)
                    continue;
                // The keys of a map come in no promised order, so all fields are gathered before
                // the type decides on the list. Tracks that are neither audio nor subtitles, such
                // as video, are left out.
                QString id, type, title, lang;
                for (int k = 0; k < entry.u.list->num; ++k) {
                    const QByteArray key(entry.u.list->keys[k]);
                    const mpv_node &v = entry.u.list->values[k];
                    if (key == MpvName::TRACK_ID)
                        id = nodeText(v);
                    else if (key == MpvName::TRACK_TYPE)
                        type = nodeText(v);
                    else if (key == MpvName::TRACK_TITLE)
                        title = nodeText(v);
                    else if (key == MpvName::TRACK_LANG)
                        lang = nodeText(v);
                }
                const QVariantMap track{{u"id"_s, id}, {u"title"_s, title}, {u"language"_s, lang}};
                if (type == QLatin1StringView(MpvName::TRACK_AUDIO))
                    audio << track;
                else if (type == QLatin1StringView(MpvName::TRACK_SUB))
                    subs << track;
            }
        }
    }
    if (audio != m_audioTracks || subs != m_subtitleTracks) {
        m_audioTracks = audio;
        m_subtitleTracks = subs;
        Q_EMIT tracksChanged();
    }
}

// Lets one signal through per open. After a second open the serial is 2: a late frame with serial
// 1 is ignored, the first frame with 2 is signalled, and later ones with 2 find m_framedSerial
// already equal.
void MediaPlayer::reportFirstFrame(quint64 serial)
{
    if (serial != m_openSerial || m_framedSerial == serial)
        return;
    m_framedSerial = serial;
    Q_EMIT firstFrameRendered();
}

void MediaPlayer::setLoading(bool loading)
{
    const bool was = buffering();
    m_loading = loading;
    if (was != buffering())
        Q_EMIT bufferingChanged(buffering());
}

void MediaPlayer::setCompleted(bool completed)
{
    if (m_completed == completed)
        return;
    m_completed = completed;
    Q_EMIT completedChanged(completed);
}

// Must run after a change to what playing() depends on or to m_keepAwake. m_holdsAwake keeps
// acquire and release in pairs however often this is called, and the destructor uses it to give
// back a hold that is still open.
void MediaPlayer::updateAwake()
{
    const bool want = m_keepAwake && playing();
    if (want == m_holdsAwake)
        return;
    m_holdsAwake = want;
    if (want)
        ScreenAwake::acquire();
    else
        ScreenAwake::release();
}

void MediaPlayer::setOption(const char *name, const char *value)
{
    if (m_core && mpv().set_option_string(m_core->handle, name, value) < 0)
        qCWarning(lcPlayer) << "mpv refused the option" << name;
}

// The request is asynchronous, but mpv copies the value before the call returns, so a local
// variable is enough. A refusal arrives as a reply event that handleEvent ignores; the observed
// field then simply keeps its old value.
void MediaPlayer::setFlag(const char *name, bool on)
{
    if (!m_core)
        return;
    int flag = on ? 1 : 0;
    mpv().set_property_async(m_core->handle, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MediaPlayer::setDouble(const char *name, double value)
{
    if (m_core)
        mpv().set_property_async(m_core->handle, 0, name, MPV_FORMAT_DOUBLE, &value);
}

// The string format expects the address of the char pointer, not the pointer itself. The bytes
// must live in a named variable, since a temporary would be gone before the call.
void MediaPlayer::setText(const char *name, const QString &value)
{
    if (!m_core)
        return;
    const QByteArray bytes = value.toUtf8();
    const char *text = bytes.constData();
    mpv().set_property_async(m_core->handle, 0, name, MPV_FORMAT_STRING, &text);
}

// mpv finds the end of the arguments by the null pointer. Each command takes a fresh id, so its
// reply can't be mistaken for that of the load in m_loadRequest.
void MediaPlayer::command(const QList<QByteArray> &args)
{
    if (!m_core)
        return;
    QList<const char *> argv;
    for (const QByteArray &a : args)
        argv << a.constData();
    argv << nullptr;
    mpv().command_async(m_core->handle, m_nextRequest++, argv.data());
}
