#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "shared/utils/vantoro_export.h"

struct mpv_handle;
struct mpv_event;

// The libmpv core of one player. Shared between the player and its video
// surface's renderer: the core is destroyed when the last holder lets go, and
// the renderer frees its render context before it lets go, so the render
// context always goes before the core.
struct VANTORO_EXPORT MpvCore {
    mpv_handle *handle = nullptr;
    ~MpvCore();
};

// One media player on libmpv. Every screen that plays makes its own and
// destroys it when it closes.
//
// mpv's wakeup callback only posts a queued call; that call drains mpv's
// events on the UI thread and turns them into the signals below. Observed
// properties are kept in members, so every getter is a plain read.
//
// Only media addresses are opened (see isAllowedAddress); anything else is
// refused and the player stays idle, which the control bar's supervision
// turns into the no-signal view.
class VANTORO_EXPORT MediaPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(int videoWidth READ videoWidth NOTIFY videoSizeChanged)
    Q_PROPERTY(int videoHeight READ videoHeight NOTIFY videoSizeChanged)
    Q_PROPERTY(QVariantList audioTracks READ audioTracks NOTIFY tracksChanged)
    Q_PROPERTY(QVariantList subtitleTracks READ subtitleTracks NOTIFY tracksChanged)
    Q_PROPERTY(QString audioTrack READ audioTrack NOTIFY audioTrackChanged)
    Q_PROPERTY(QString subtitleTrack READ subtitleTrack NOTIFY subtitleTrackChanged)
    Q_PROPERTY(bool keepScreenAwake READ keepScreenAwake WRITE setKeepScreenAwake NOTIFY keepScreenAwakeChanged)

public:
    static constexpr double MaxVolume = 200.0;

    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Whether `address` may be opened: http(s), rtmp(s), rtsp, udp and rtp
    // addresses always; a local file (a path or a file: address) only when it
    // comes from a local playlist. UNC paths and mpv's own schemes (edl://,
    // lavfi://, av://, memory://, ...) never.
    [[nodiscard]] Q_INVOKABLE static bool isAllowedAddress(const QString &address, bool localSource = false);

    // Opens `address` with extra request header fields ("Name" -> value). A
    // "user-agent" or "http-user-agent" entry also becomes mpv's user agent,
    // so the server sees it in its User-Agent header. Playback starts unless
    // `play` is false. Gives false when the address is refused.
    // The header fields every stream request carries: the selected
    // playlist's user agent as "http-user-agent".
    [[nodiscard]] Q_INVOKABLE static QVariantMap userAgentHeaders();
    Q_INVOKABLE bool open(const QString &address, const QVariantMap &headers = {}, bool play = true,
                          bool localSource = false);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void playOrPause();
    [[nodiscard]] bool muted() const { return m_muted; }
    void setMuted(bool muted);
    // On-demand items stay loaded on their last frame at the end (their
    // duration stays known, and play starts them again); live streams end.
    void setKeepOpenAtEnd(bool keep);
    Q_INVOKABLE void seek(double seconds);
    void setVolume(double volume);
    void setRate(double rate);
    void setLoop(bool loop);
    // Track ids as mpv gives them, or "auto" and "no".
    Q_INVOKABLE void setAudioTrack(const QString &id);
    Q_INVOKABLE void setSubtitleTrack(const QString &id);
    // Subtitle look: size in logical pixels of a 1080-line picture, text
    // colour, the box behind the text, shown or hidden.
    Q_INVOKABLE void setSubtitleStyle(double size, const QColor &text, const QColor &background, bool visible);
    // Subtitles move up above the control bars while they show.
    void setSubtitlesLifted(bool lifted);
    // Subtitle delay in seconds (positive: later).
    void setSubtitleDelay(double seconds);
    // How the picture meets the window: whole picture with bars (fit), the
    // window filled and the picture cropped (fill), or the picture stretched
    // to the window (stretch): mpv's keepaspect, panscan and
    // video-aspect-override.
    enum class PictureFit { fit, fill, stretch };
    void setPictureFit(PictureFit fit);
    // What mpv applies now (its options as it reports them).
    [[nodiscard]] PictureFit pictureFit() const;
    // The languages mpv picks tracks by when a file opens (codes such as
    // "de" or "eng", first match wins); empty lists leave mpv's choice.
    void setPreferredLanguages(const QStringList &audio, const QStringList &subtitles);
    void setKeepScreenAwake(bool on);

    [[nodiscard]] QString source() const { return m_source; }
    [[nodiscard]] bool playing() const { return m_fileActive && !m_paused; }
    [[nodiscard]] bool paused() const { return m_paused; }
    [[nodiscard]] bool buffering() const { return m_loading || m_pausedForCache; }
    [[nodiscard]] bool completed() const { return m_completed; }
    [[nodiscard]] bool refused() const { return m_refused; }
    // No media open or on its way: never opened, stopped, ended or failed.
    // A paused media is not idle.
    [[nodiscard]] Q_INVOKABLE bool isIdle() const
    {
        return !m_fileActive && !m_loading && !m_pausedForCache && m_pendingLoad.isEmpty();
    }
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] bool loop() const { return m_loop; }
    [[nodiscard]] int videoWidth() const { return m_videoWidth; }
    [[nodiscard]] int videoHeight() const { return m_videoHeight; }
    // Each entry: {"id", "title", "language"}; "auto" and "no" come first.
    [[nodiscard]] QVariantList audioTracks() const { return m_audioTracks; }
    [[nodiscard]] QVariantList subtitleTracks() const { return m_subtitleTracks; }
    [[nodiscard]] QString audioTrack() const { return m_audioTrack; }
    [[nodiscard]] QString subtitleTrack() const { return m_subtitleTrack; }
    [[nodiscard]] bool keepScreenAwake() const { return m_keepAwake; }
    // The id of the track mpv actually plays ("no" when none).
    [[nodiscard]] QString activeAudioId() const { return m_activeAid; }
    [[nodiscard]] QString activeSubtitleId() const { return m_activeSid; }
    // Counts opens; the video surface tags its first frame with it.
    [[nodiscard]] quint64 openSerial() const { return m_openSerial; }

    // A blocking read of any mpv property as text, for diagnostics and tests.
    [[nodiscard]] Q_INVOKABLE QString mpvProperty(const QString &name) const;
    [[nodiscard]] std::shared_ptr<MpvCore> core() const { return m_core; }

Q_SIGNALS:
    void sourceChanged();
    void playingChanged();
    void pausedChanged();
    void bufferingChanged(bool buffering);
    void completedChanged(bool completed);
    void refusedChanged();
    void positionChanged();
    void durationChanged();
    void volumeChanged();
    void mutedChanged();
    void pictureFitChanged();
    void rateChanged();
    void loopChanged();
    void videoSizeChanged();
    void tracksChanged();
    void audioTrackChanged();
    void subtitleTrackChanged();
    void keepScreenAwakeChanged();
    // The address was loaded (FILE_LOADED) or could not be (with mpv's reason).
    void fileLoaded();
    void loadFailed(const QString &reason);
    // The first frame of the current address was drawn by a video surface.
    void firstFrameRendered();

private:
    friend class VideoItem;
    friend class VideoRenderer;
    // A video surface was given this player: loads wait until its render
    // context exists, or mpv's video output would fail to start.
    void expectSurface();
    void surfaceReady();
    void startLoad();
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleProperty(quint64 id, const void *data, int format);
    void setOption(const char *name, const char *value);
    void setFlag(const char *name, bool on);
    bool m_keepOpenAtEnd = false;
    void setDouble(const char *name, double value);
    void setText(const char *name, const QString &value);
    void command(const QList<QByteArray> &args);
    void updateAwake();
    void setLoading(bool loading);
    void setCompleted(bool completed);
    void readTracks(const void *node);
    void reportFirstFrame(quint64 serial);

    std::shared_ptr<MpvCore> m_core;
    QString m_source;
    bool m_fileActive = false;
    bool m_paused = false;
    bool m_loading = false;
    bool m_pausedForCache = false;
    bool m_completed = false;
    bool m_refused = false;
    void clearReadings();
    bool m_loop = false;
    bool m_keepAwake = true;
    bool m_holdsAwake = false;
    double m_position = 0.0;
    double m_duration = 0.0;
    double m_volume = 100.0;
    bool m_muted = false;
    bool m_keepAspect = true;
    double m_panscan = 0;
    double m_rate = 1.0;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QVariantList m_audioTracks;
    QVariantList m_subtitleTracks;
    QString m_audioTrack = QStringLiteral("auto");
    QString m_subtitleTrack = QStringLiteral("auto");
    QString m_activeAid;
    QString m_activeSid;
    quint64 m_openSerial = 0;
    quint64 m_framedSerial = 0;
    bool m_surfaceExpected = false;
    bool m_surfaceReady = false;
    QByteArray m_pendingLoad;  // an address waiting for the video surface
    quint64 m_loadRequest = 0; // reply id of the last loadfile
    quint64 m_nextRequest = 1;
};
