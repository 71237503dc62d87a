#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_bloc.h"
#include "models/channel_model.h"
#include "views/controls/parental_session.h"
#include "mpv/media_player.h"
#include "repositories/player/stream_addresses.h"
#include "shared/config/app_environment.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

// The rules of the live and catch-up player (ChannelPlayer.qml): which
// address to open with which request headers, when to open it again, play
// and pause as the screen asks, channel up and down behind the parental lock,
// programme skip in catch-up, and the exit.
//
// Opening: the address is opened again only when it differs from the
// player's, the player has no media, or the player is idle or refused it.
// A player that holds this address paused stays paused: a redraw (subtitle
// size, aspect) never restarts a programme and never starts a paused preview.
// Play and pause follow the screen's `isPlaying` and `autoPlay` when they
// change, and the play flag of an open; nothing else overrides a pause.
//
// Headers: "http-user-agent" with the playlist's user agent, replaced by the
// channel's own User-Agent when its M3U entry names one, plus its Referer.
class VANTORO_EXPORT ChannelPlayerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(ContentBloc *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool disposePlayerOnExit READ disposePlayerOnExit WRITE setDisposePlayerOnExit NOTIFY
                   disposePlayerOnExitChanged)
    Q_PROPERTY(QAbstractItemModel *channelList READ channelList WRITE setChannelList NOTIFY channelListChanged)
    Q_PROPERTY(bool programMode READ programMode NOTIFY contentTypeChanged)
    Q_PROPERTY(bool tallPicture READ tallPicture WRITE setTallPicture NOTIFY tallPictureChanged)
    Q_PROPERTY(double subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY channelChanged)
    // An audio channel (M3U radio="true"): the view shows the logo, not the picture.
    Q_PROPERTY(bool radio READ radio NOTIFY channelChanged)
    Q_PROPERTY(QVariantList programs READ programs NOTIFY programsChanged)
    Q_PROPERTY(int programIndex READ programIndex NOTIFY programsChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QVariantMap headers READ headers NOTIFY channelChanged)

public:
    static inline const QString UNAVAILABLE_PROGRAM = QStringLiteral("Unavailable to play the program");

    explicit ChannelPlayerController(QObject *parent = nullptr);
    // Over `env`'s catalogue unless a view or a test sets another.
    explicit ChannelPlayerController(AppEnvironment env, QObject *parent = nullptr);
    ~ChannelPlayerController() override;

    // The screen's player, or (when none is given) one of this controller's own.
    [[nodiscard]] MediaPlayer *player() const { return m_player; }
    void setPlayer(MediaPlayer *player);
    // The catalogue holder; the application root's unless set.
    [[nodiscard]] ContentBloc *content() const { return m_content; }
    void setContent(ContentBloc *content);
    [[nodiscard]] int contentType() const { return int(m_type); }
    void setContentType(int type);
    [[nodiscard]] QString channelId() const;
    void setChannelId(const QString &id);
    // The record itself (C++ callers and tests); setChannelId looks it up.
    void setChannel(ChannelPtr channel);
    [[nodiscard]] ChannelPtr channel() const { return m_channel; }
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    void setPlaying(bool playing);
    [[nodiscard]] bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on);
    [[nodiscard]] bool disposePlayerOnExit() const { return m_disposeOnExit; }
    void setDisposePlayerOnExit(bool on);
    [[nodiscard]] QAbstractItemModel *channelList() const { return m_channelList; }
    void setChannelList(QAbstractItemModel *list);
    [[nodiscard]] bool programMode() const { return m_type == Enums::ContentsType::program; }
    [[nodiscard]] bool tallPicture() const { return m_tallPicture; }
    void setTallPicture(bool tall);
    [[nodiscard]] double subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(double size);
    [[nodiscard]] QString channelName() const { return m_channel ? m_channel->title : QString(); }
    [[nodiscard]] QString channelIcon() const { return m_channel ? m_channel->icon : QString(); }
    [[nodiscard]] bool radio() const { return m_channel && m_channel->radio; }
    // For the control bar: live, the channel's guide rows; catch-up, the
    // programmes the player steps through and the row playing.
    [[nodiscard]] QVariantList programs() const;
    [[nodiscard]] int programIndex() const;

    // The playlist the addresses are made for; by default the selection's
    // current one (tools and tests give their own).
    void setPlaylistContext(PlaylistContextPtr context) { m_context = std::move(context); }
    // What the open step opens now (an empty address when there is none).
    [[nodiscard]] StreamRequest request() const;
    [[nodiscard]] QString address() const;
    [[nodiscard]] QVariantMap headers() const { return request().headers; }

    // The open step: opens the address unless the player already holds it
    // (playing, loading or paused). Gives whether it opened.
    Q_INVOKABLE bool openStep();
    // The control bar's requests.
    Q_INVOKABLE void exit();
    Q_INVOKABLE void skip(bool next);
    // The channel numbered `number` in the channel list (its "number" role),
    // behind the parental lock like channel up and down; nothing when no
    // channel has that number.
    Q_INVOKABLE void jumpToNumber(int number);
    Q_INVOKABLE void reload();
    // The channel's guide arrived or changed after the channel was set.
    Q_INVOKABLE void guideChanged();
    // Everything is set: open and apply the play state (QML calls it once).
    Q_INVOKABLE void start();

Q_SIGNALS:
    void playerChanged();
    void contentChanged();
    void contentTypeChanged();
    void channelChanged();
    void isPlayingChanged();
    void autoPlayChanged();
    void disposePlayerOnExitChanged();
    void channelListChanged();
    void tallPictureChanged();
    void subtitleSizeChanged();
    void addressChanged();
    void programsChanged();
    // Requests to the screen.
    void exitRequested();
    // Channel up (next) or down. With a channel list, `channelId` is the
    // neighbour, found in the list and allowed by the parental lock; without
    // one it is empty and the screen picks the neighbour.
    void skipRequested(bool next, const QString &channelId);
    void reloadRequested();
    void toastRequested(const QString &message);

private:
    void applyPlayState();
    void programSkip(bool next);
    [[nodiscard]] QString neighbourId(bool next) const;
    [[nodiscard]] int rowOf(const QString &role, const QVariant &value) const;
    void switchTo(const ChannelPtr &target, bool next);
    MediaPlayer *ensurePlayer();

    AppEnvironment m_env;
    QPointer<MediaPlayer> m_player;
    MediaPlayer *m_ownPlayer = nullptr; // made here when the screen gave none
    QPointer<ContentBloc> m_content;
    QPointer<QAbstractItemModel> m_channelList;
    Enums::ContentsType m_type = Enums::ContentsType::channel;
    ChannelPtr m_channel;
    QString m_channelId;
    bool m_isPlaying = true;
    bool m_autoPlay = true;
    bool m_disposeOnExit = false;
    bool m_tallPicture = false;
    double m_subtitleSize = 40;
    bool m_exitPending = true;
    bool m_started = false;
    ParentalSession m_lock;
    PlaylistContextPtr m_context;
};
