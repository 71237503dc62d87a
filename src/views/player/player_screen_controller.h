#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "repositories/player/stream_addresses.h"
#include "shared/config/app_environment.h"
#include "views/controls/parental_session.h"
#include "mpv/media_player.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class QQmlEngine;
class QJSEngine;

// The rules of the film and episode player (PlayerScreen.qml): its own
// player, the address of the current item, the resume question, resume
// points saved on skip and exit, previous and next film of the category or
// episode of the selected season behind the parental lock, and the exit.
//
// Saving on exit: when the application closes (AppWindow::aboutToClose) the
// resume point is written to the store at once, so closing the window during
// a film keeps it.
class VANTORO_EXPORT PlayerScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaPlayer *player READ player CONSTANT)
    Q_PROPERTY(ContentBloc *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(EpisodsBloc *episods READ episods WRITE setEpisods NOTIFY episodsChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString address READ address NOTIFY itemChanged)
    Q_PROPERTY(bool hasItem READ hasItem NOTIFY itemChanged)
    Q_PROPERTY(double resumeProgress READ resumeProgress NOTIFY itemChanged)
    Q_PROPERTY(bool resumeAsked READ resumeAsked NOTIFY resumeAskedChanged)
    Q_PROPERTY(bool titleBarVisible READ titleBarVisible WRITE setTitleBarVisible NOTIFY titleBarVisibleChanged)
    Q_PROPERTY(bool tallPicture READ tallPicture WRITE setTallPicture NOTIFY tallPictureChanged)
    Q_PROPERTY(double subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleSizeChanged)

public:
    explicit PlayerScreenController(QObject *parent = nullptr);
    // Over `env`'s catalogue and episodes unless a view or a test sets others.
    explicit PlayerScreenController(AppEnvironment env, QObject *parent = nullptr);
    ~PlayerScreenController() override;

    [[nodiscard]] MediaPlayer *player() const { return m_player; }
    [[nodiscard]] ContentBloc *content() const { return m_content; }
    void setContent(ContentBloc *content);
    [[nodiscard]] EpisodsBloc *episods() const { return m_episods; }
    void setEpisods(EpisodsBloc *episods);
    [[nodiscard]] int contentType() const { return int(m_type); }
    void setContentType(int type);
    // The film's id, or the episode's id (among the open series' episodes).
    [[nodiscard]] QString itemId() const;
    void setItemId(const QString &id);
    // The records themselves (C++ callers and tests).
    void setMovie(ContentPtr movie);
    void setEpisod(EpisodPtr episod);
    [[nodiscard]] ContentPtr movie() const { return m_movie; }
    [[nodiscard]] EpisodPtr episod() const { return m_episod; }

    [[nodiscard]] QString title() const;
    // What the player opens for the item (an empty address when none).
    [[nodiscard]] StreamRequest request() const;
    [[nodiscard]] QString address() const;
    [[nodiscard]] bool hasItem() const { return m_movie || m_episod; }
    [[nodiscard]] double resumeProgress() const { return m_resumeProgress; }
    [[nodiscard]] bool resumeAsked() const { return m_resumeAsked; }
    [[nodiscard]] bool titleBarVisible() const { return m_titleBarVisible; }
    void setTitleBarVisible(bool visible);
    [[nodiscard]] bool tallPicture() const { return m_tallPicture; }
    void setTallPicture(bool tall);
    [[nodiscard]] double subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(double size);

    // The resume question's time: hours (only when above 0), minutes and
    // seconds, two digits each, joined by ":" (01:05:09, 05:09).
    [[nodiscard]] Q_INVOKABLE static QString resumeTimeText(qint64 seconds);
    // Whole seconds of (whole seconds of `duration` × `progress`).
    [[nodiscard]] static qint64 resumeTarget(double duration, double progress);

    // Position of the episode with this id among the selected season's
    // episodes (what skip takes as its index), -1 when absent.
    [[nodiscard]] Q_INVOKABLE int episodIndexOf(const QString &id) const;

    // Opens the current item (QML calls it once, with everything set).
    Q_INVOKABLE void start();
    // Yes to the resume question.
    Q_INVOKABLE void resume();
    // No to the resume question: the film plays on from where it is. The
    // film waits, paused, while the question is open.
    Q_INVOKABLE void declineResume();
    // Saves the current item's resume point through the state holders.
    Q_INVOKABLE void saveResumePoint();
    // The control bar's requests.
    Q_INVOKABLE void skip(bool next, int index = -1);
    Q_INVOKABLE void exit();
    Q_INVOKABLE void resumePointExpired(const QString &id);

Q_SIGNALS:
    void contentChanged();
    void episodsChanged();
    void contentTypeChanged();
    void itemChanged();
    void resumeAskedChanged();
    void titleBarVisibleChanged();
    void tallPictureChanged();
    void subtitleSizeChanged();
    // Ask the resume question ("Resume playback from last position?" and the time).
    void resumeQuestionRequested(const QString &timeText, qint64 targetSeconds);
    // Close the screen (its page is popped; the player goes with it).
    void closeRequested();

private:
    struct Point {
        bool save = false;   // store `progress`
        bool remove = false; // a film's point goes
        double progress = 0;
    };
    [[nodiscard]] Point resumePoint() const;
    static constexpr double RESUME_SAVE_SECONDS = 30;
    // The application is closing: the point goes to the store at once.
    void saveForClose();
    void open();
    void onPosition();
    // While playing, the resume point is saved after every RESUME_SAVE_SECONDS
    // of position (a seek that far counts too), so that a crash or a power
    // cut loses at most that much; leaving saves it as well.
    void saveWhilePlaying();
    void leaveScreens();
    void moveTo(ContentPtr movie, EpisodPtr episod, int episodIndex);
    [[nodiscard]] QList<ContentPtr> filmCandidates() const;
    [[nodiscard]] QList<EpisodPtr> episodCandidates() const;
    [[nodiscard]] QString episodKey(QChar separator) const;
    // Runs `open` for the film or the episode now or after the PIN.
    void requestItem(const ContentPtr &movie, const EpisodPtr &episod, std::function<void()> open);

    AppEnvironment m_env;
    MediaPlayer *m_player = nullptr;
    QPointer<ContentBloc> m_content;
    QPointer<EpisodsBloc> m_episods;
    Enums::ContentsType m_type = Enums::ContentsType::movie;
    QString m_itemId;
    ContentPtr m_movie;
    EpisodPtr m_episod;
    double m_resumeProgress = 0;
    bool m_resumeAsked = false;
    qint64 m_resumeTarget = 0;
    bool m_heldForQuestion = false; // paused while the resume question is open
    bool m_titleBarVisible = true;
    bool m_tallPicture = false;
    double m_subtitleSize = 40;
    bool m_started = false;
    double m_savedAt = -1; // position of the last periodic save; < 0: none yet
    bool m_closed = false;
    bool m_counted = true; // counted among the open player screens
    ParentalSession m_lock;
};

// Opens the full-window film and episode player on the window's page stack,
// one at a time: a second request while a player screen is open (a double
// click) opens nothing.
class VANTORO_EXPORT PlayerScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
public:
    // The one opener; QML gets the same object (see Navigation::instance).
    static PlayerScreens *instance();
    static PlayerScreens *create(QQmlEngine *, QJSEngine *);

    // Push PlayerScreen for the film or episode with this id; false (and
    // nothing pushed) while a player screen is open.
    Q_INVOKABLE bool openFilm(const QString &id);
    Q_INVOKABLE bool openEpisode(const QString &episodId);
    [[nodiscard]] bool isOpen() const { return m_screens > 0 || m_pushing; }
    // The screen opened last, while it is open.
    [[nodiscard]] PlayerScreenController *current() const { return m_current; }

Q_SIGNALS:
    void openChanged();

private:
    friend class PlayerScreenController;
    explicit PlayerScreens(QObject *parent);
    bool push(Enums::ContentsType type, const QString &id);
    void screenCreated(PlayerScreenController *screen);
    void screenGone();
    int m_screens = 0;
    QPointer<PlayerScreenController> m_current;
    bool m_pushing = false;
};
