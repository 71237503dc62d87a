#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QTimer>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include "mpv/media_player.h"
#include "player_supervision.h"
#include "shared/config/window_modes.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

// The rules of the control bar that both players lay over their video: the
// bars' showing and hiding, the keys, the one-second supervision of the
// stream (its rules are PlayerSupervision's; the bar feeds it the player's
// readings every second), loop, speed, picture-in-picture and the subtitle
// style. QML draws the bars and forwards input here; the owner (live or
// on-demand player) answers the requests (exit, skip, reload) it emits.
class VANTORO_EXPORT PlayerControlBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setPreview NOTIFY previewChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(QVariantList programs READ programs WRITE setPrograms NOTIFY programsChanged)
    Q_PROPERTY(int programIndex READ programIndex WRITE setProgramIndex NOTIFY programsChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY contentTypeChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool showNoSignal READ showNoSignal NOTIFY statusChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(bool pausedOrDone READ pausedOrDone NOTIFY pausedOrDoneChanged)
    Q_PROPERTY(bool loopOn READ loopOn NOTIFY loopOnChanged)
    Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY aspectIndexChanged)
    // How the picture meets the window, as mpv applies it: 0 fit, 1 fill
    // (cropped), 2 stretch (MediaPlayer::PictureFit).
    Q_PROPERTY(int pictureFit READ pictureFit NOTIFY pictureFitChanged)
    // The channel number typed so far in the live full window ("" for none).
    Q_PROPERTY(QString typedNumber READ typedNumber NOTIFY typedNumberChanged)
    Q_PROPERTY(bool pipMode READ pipMode NOTIFY pipModeChanged)
    Q_PROPERTY(int pipCorner READ pipCorner NOTIFY pipCornerChanged)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY subtitleStyleChanged)
    Q_PROPERTY(double subtitleDelay READ subtitleDelay NOTIFY subtitleStyleChanged)
    Q_PROPERTY(bool subtitlesVisible READ subtitlesVisible NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QString videoSizeText READ videoSizeText NOTIFY tick)
    // Seconds until the next try of a stream on no-signal; -1: none planned.
    Q_PROPERTY(int retryIn READ retryIn NOTIFY tick)
    // A short word for what the keys or the wheel just changed (volume,
    // mute, seek, pause), shown while the bars are hidden; "" for none.
    Q_PROPERTY(QString osdText READ osdText NOTIFY osdChanged)
    Q_PROPERTY(QVariantMap currentProgram READ currentProgram NOTIFY tick)
    Q_PROPERTY(QVariantMap nextProgram READ nextProgram NOTIFY tick)
    Q_PROPERTY(double programProgress READ programProgress NOTIFY tick)

public:
    static constexpr int HideAfterMs = 2000;
    // Digits typed in the live full window jump to that channel number once
    // no digit followed for this long.
    static constexpr int NumberPauseMs = 1500;
    static constexpr int TickMs = 1000;

    explicit PlayerControlBar(QObject *parent = nullptr);
    ~PlayerControlBar() override;

    [[nodiscard]] MediaPlayer *player() const { return m_player; }
    void setPlayer(MediaPlayer *player);
    [[nodiscard]] int contentType() const { return int(m_type); }
    void setContentType(int type);
    [[nodiscard]] bool isPreview() const { return m_preview; }
    void setPreview(bool preview);
    [[nodiscard]] QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    // The id of the film, episode or channel (resume points).
    [[nodiscard]] QString itemId() const { return m_itemId; }
    void setItemId(const QString &id);
    // Guide rows of the live channel, or in catch-up the programmes the
    // player steps through: ProgramModel values or maps with "title"
    // (Base64), "startTimestamp" and "stopTimestamp".
    [[nodiscard]] QVariantList programs() const { return m_programs; }
    void setPrograms(const QVariantList &programs);
    // Catch-up: the row of `programs` playing (its successor is the next
    // programme); -1 when none. Live television finds the row on air instead.
    [[nodiscard]] int programIndex() const { return m_programIndex; }
    void setProgramIndex(int index);

    [[nodiscard]] bool isLive() const { return m_type == Enums::ContentsType::channel; }
    [[nodiscard]] int status() const { return int(m_status); }
    [[nodiscard]] bool showNoSignal() const;
    [[nodiscard]] bool controlsVisible() const { return m_controlsVisible; }
    [[nodiscard]] bool pausedOrDone() const { return m_pausedOrDone; }
    [[nodiscard]] bool loopOn() const { return m_loopOn; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] int aspectIndex() const { return m_aspectIndex; }
    [[nodiscard]] int pictureFit() const { return m_pictureFit; }
    [[nodiscard]] QString typedNumber() const { return m_typedNumber; }
    [[nodiscard]] bool pipMode() const { return m_pipMode; }
    [[nodiscard]] int pipCorner() const { return m_pipCorner; }
    [[nodiscard]] double subtitleSize() const { return m_subtitleSize; }
    [[nodiscard]] double subtitleDelay() const { return m_subtitleDelay; }
    [[nodiscard]] bool subtitlesVisible() const { return m_subtitlesVisible; }
    [[nodiscard]] QColor subtitleColor() const { return m_subtitleColor; }
    [[nodiscard]] QColor subtitleBackground() const { return m_subtitleBackground; }
    [[nodiscard]] QString videoSizeText() const;
    [[nodiscard]] QVariantMap currentProgram() const { return m_current; }
    [[nodiscard]] QVariantMap nextProgram() const { return m_next; }
    [[nodiscard]] double programProgress() const;

    // The counters every bar of the process shares.
    [[nodiscard]] static int retryCount();
    [[nodiscard]] static int bufferTicks();
    Q_INVOKABLE static void resetCounters();

    // Input forwarded by QML. handleKey gives whether the key was used.
    Q_INVOKABLE bool handleKey(int key, int modifiers = 0);
    // A double click on the picture.
    Q_INVOKABLE void doubleClicked();
    // The pointer is over a bar (a button, the seek bar): the bars stay.
    Q_INVOKABLE void setPointerOnBars(bool on);
    Q_INVOKABLE void mouseMoved();
    // A hover at `scenePos`: a move only when the position changed (the scene
    // repeats hover events at the same place whenever it redraws).
    Q_INVOKABLE void mouseMovedTo(QPointF scenePos);
    Q_INVOKABLE void mouseLeft();
    Q_INVOKABLE void playPause();
    // A finished item starts again from its beginning.
    Q_INVOKABLE void playAgain();
    Q_INVOKABLE void seekForward();
    Q_INVOKABLE void seekBack();
    Q_INVOKABLE void volumeUp();
    Q_INVOKABLE void volumeDown();
    Q_INVOKABLE void setVolumeFraction(double fraction);
    Q_INVOKABLE void skip(bool next, int index = -1);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void confirmExit();
    Q_INVOKABLE void toggleLoop();
    Q_INVOKABLE void toggleFullScreen();
    // Settings drawer picks; picking the current value changes nothing.
    Q_INVOKABLE void chooseRate(double rate);
    Q_INVOKABLE void choosePipCorner(int corner);
    Q_INVOKABLE void chooseSubtitleSize(double size);
    // The drawer's -0.1 s / +0.1 s: moves the subtitle delay by `step` seconds.
    Q_INVOKABLE void moveSubtitleDelay(double step);
    Q_INVOKABLE void chooseAspect(int index);
    Q_INVOKABLE void choosePictureFit(int fit);
    Q_INVOKABLE void enterPip();
    Q_INVOKABLE void leavePip();
    // Track choosers: the entries to list (empty: a toast was asked for
    // instead), the current entry, and the pick.
    Q_INVOKABLE QVariantList audioChoices();
    Q_INVOKABLE QVariantList subtitleChoices();
    Q_INVOKABLE int currentAudioIndex() const;
    Q_INVOKABLE int currentSubtitleIndex() const;
    Q_INVOKABLE void chooseAudio(int index);
    Q_INVOKABLE void chooseSubtitle(int index);
    // Texts of the bar: a position or duration, a guide time, and a guide
    // row's line (its start time, three blanks, its decoded title).
    [[nodiscard]] Q_INVOKABLE static QString timeText(double seconds);
    [[nodiscard]] Q_INVOKABLE static QString programTime(const QString &epochSeconds);
    [[nodiscard]] Q_INVOKABLE static QString programLine(const QVariantMap &program);
    // Whether `program` is on air now (start < now < stop).
    [[nodiscard]] Q_INVOKABLE static bool isOnAir(const QVariantMap &program);
    // Runs one supervision step now (the timer runs it every second).
    Q_INVOKABLE void supervise();
    [[nodiscard]] int retryIn() const;
    [[nodiscard]] QString osdText() const;
    Q_INVOKABLE void toggleMute();
    // A chooser over a film: it waits, paused, while the chooser is open.
    Q_INVOKABLE void holdForDialog(bool open);
    // The mouse wheel over the picture: up louder, down quieter.
    Q_INVOKABLE void wheel(int angleDelta);
    // The no-signal view's Retry: try the stream again now.
    Q_INVOKABLE void retryNow();
    // The same item was chosen again: a failed stream is tried again.
    Q_INVOKABLE void retryIfFailed();

Q_SIGNALS:
    void playerChanged();
    void contentTypeChanged();
    void previewChanged();
    void windowChanged();
    void itemIdChanged();
    void programsChanged();
    void statusChanged();
    void controlsVisibleChanged();
    void osdChanged();
    void pausedOrDoneChanged();
    void loopOnChanged();
    void rateChanged();
    void aspectIndexChanged();
    void pictureFitChanged();
    void typedNumberChanged();
    // The live full window: the user typed a channel number.
    void channelNumberRequested(int number);
    void pipModeChanged();
    void pipCornerChanged();
    void subtitleStyleChanged();
    void tick();
    // Requests to the owner.
    void exitRequested();
    void skipRequested(bool next, int index);
    void reloadRequested();
    void pictureModeChanged(bool isPip);
    void aspectChosen(bool is4by3);
    void subtitleSizeChosen(double size);
    void confirmExitRequested();
    // A localized text key for the toast ("no_audio", "no_subtitle").
    void toastRequested(const QString &key);
    // The film is in its last half minute or has ended: its resume point goes.
    void resumePointExpired(const QString &id);

private:
    void setStatus(Enums::PlayerStatus status);
    void setPausedOrDone(bool on);
    [[nodiscard]] PlayerSupervision::Reading reading() const;
    void follow(PlayerSupervision::Step step);
    PlayerSupervision m_supervision;
    void onCompleted(bool completed);
    void onWindowVisibility(QWindow::Visibility visibility);
    void applySubtitleStyle();
    void updatePrograms();

    QPointer<MediaPlayer> m_player;
    QPointer<QWindow> m_window;
    Enums::ContentsType m_type = Enums::ContentsType::none;
    bool m_preview = false;
    QString m_itemId;
    QVariantList m_programs;
    int m_programIndex = -1;
    QVariantMap m_current;
    QVariantMap m_next;
    Enums::PlayerStatus m_status = Enums::PlayerStatus::none;
    bool m_controlsVisible = false;
    bool m_pausedOrDone = false;
    bool m_loopOn = false;
    double m_rate = 1.0;
    int m_aspectIndex = 0;
    bool m_pipMode = false;
    int m_pipCorner = 0;
    double m_subtitleSize = 40;
    double m_subtitleDelay = 0;
    bool m_subtitlesVisible = true;
    QColor m_subtitleColor;
    QColor m_subtitleBackground;
    QTimer m_tick;
    QTimer m_hide;
    QTimer m_osdTimer;
    QString m_osd;
    bool m_volumeTouched = false; // the user changed volume or mute here
    bool m_heldForDialog = false;
    void showOsd(const QString &text);
    void rememberVolume();
    QPointF m_lastMouse{-1, -1};
    bool m_pointerOnBars = false;
    int m_pictureFit = 0;
    QString m_typedNumber;
    QTimer m_numberTimer;
    void readPictureFit();
    void applyPreferredLanguages();
    void rememberLanguage(bool subtitles, const QVariantMap &track);
    void hideControls();
    WindowModes m_modes; // full screen and picture-in-picture of `window`
};
