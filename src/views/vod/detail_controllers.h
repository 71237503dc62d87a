#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episod_models.h"
#include "blocs/episods/episods_bloc.h"
#include "models/cast_model.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"
#include "vod_text.h"

class ContentRepository;
class StorageRepository;

// Cast members of a film, in the movie database's order.
class VANTORO_EXPORT CastListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, IconRole };
    Q_ENUM(Roles)
    explicit CastListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    void setRows(const QList<CastPtr> &rows);
    [[nodiscard]] CastPtr at(int row) const { return m_rows.value(row); }

Q_SIGNALS:
    void countChanged();

private:
    QList<CastPtr> m_rows;
};

// Films of a cast member, in the movie database's order.
class VANTORO_EXPORT CastMovieListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CastMoviesController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, IconRole, OverviewRole, ReleaseDateRole, KeyRole, VoteRole };
    Q_ENUM(Roles)
    explicit CastMovieListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    void setRows(const QList<CastMoviePtr> &rows);
    [[nodiscard]] CastMoviePtr at(int row) const { return m_rows.value(row); }
    // A film's vote average with one decimal ("7.3"); empty when unreadable.
    static QString voteText(const QString &voteAverage);

Q_SIGNALS:
    void countChanged();

private:
    QList<CastMoviePtr> m_rows;
};

// What the detail and filmography pages share: the services they call,
// the page-open guard, the end of work with the page and the trailer.
class VANTORO_EXPORT VodPageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool canNavigate READ canNavigate NOTIFY canNavigateChanged)
    Q_PROPERTY(QString trailerSite READ trailerSite WRITE setTrailerSite NOTIFY trailerSiteChanged)
public:
    explicit VodPageController(QObject *parent = nullptr);
    ~VodPageController() override;

    void classBegin() override { m_fromQml = true; }
    void componentComplete() override { start(); }

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool canNavigate() const { return m_canNavigate; }
    [[nodiscard]] QString trailerSite() const { return m_trailerSite; }
    void setTrailerSite(const QString &site);

    // Starts the page's work (QML: when the page is complete); once.
    Q_INVOKABLE void start();
    // The page pushed from here was closed: keys and clicks work again.
    Q_INVOKABLE void pageClosed();
    // The page goes: work still running ends without touching any state.
    Q_INVOKABLE virtual void leave();
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // Services; by default the application root's.
    void setServices(ContentRepository *content, StorageRepository *storage, ContentBloc *bloc, EpisodsBloc *episods,
                     PlaylistContextPtr context);

    // Opens the trailer's watch page; false when the address is refused.
    bool openTrailerId(const QString &videoId);

Q_SIGNALS:
    void loadingChanged();
    void canNavigateChanged();
    void trailerSiteChanged();
    // Escape or Back: the page is to be closed.
    void backRequested();
    // Shown to the user as a toast.
    void message(const QString &text);

protected:
    virtual void onStart() = 0;
    // setServices() changed the services.
    virtual void servicesChanged() {}
    void setLoading(bool loading);
    // Takes the page-open guard; false when a page is already open.
    bool takeGuard();
    [[nodiscard]] PlaylistContextPtr context() const;

    QPointer<ContentBloc> m_bloc;
    QPointer<EpisodsBloc> m_episods;
    ContentRepository *m_repository = nullptr;
    StorageRepository *m_storage = nullptr;
    PlaylistContextPtr m_context;
    bool m_closed = false;

private:
    bool m_fromQml = false;
    bool m_started = false;
    bool m_loading = true;
    bool m_canNavigate = true;
    QString m_trailerSite;
};

// The film detail page (and the facts half of the series page): the
// record's own title and poster at once, then the provider's details, then
// the cast from the movie database.
class VANTORO_EXPORT ContentDetailController : public VodPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Enums::ContentsType contentType READ contentType WRITE setContentType NOTIFY contentChanged)
    Q_PROPERTY(QString contentId READ contentId WRITE setContentId NOTIFY contentChanged)
    Q_PROPERTY(bool isMovie READ isMovie NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString cover READ cover NOTIFY contentChanged)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY factsChanged)
    Q_PROPERTY(QString description READ description NOTIFY factsChanged)
    Q_PROPERTY(QString releaseYear READ releaseYear NOTIFY factsChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY factsChanged)
    Q_PROPERTY(QString languageCount READ languageCount NOTIFY factsChanged)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY factsChanged)
    Q_PROPERTY(QString codecName READ codecName NOTIFY factsChanged)
    Q_PROPERTY(QString genre READ genre NOTIFY factsChanged)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY factsChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
    Q_PROPERTY(CastListModel *casts READ casts CONSTANT)
    Q_PROPERTY(int selectedCastIndex READ selectedCastIndex NOTIFY castSelectionChanged)
    Q_PROPERTY(bool castFocused READ castFocused NOTIFY castSelectionChanged)
public:
    explicit ContentDetailController(QObject *parent = nullptr);

    [[nodiscard]] Enums::ContentsType contentType() const { return m_type; }
    void setContentType(Enums::ContentsType type);
    [[nodiscard]] QString contentId() const { return m_id; }
    void setContentId(const QString &id);
    // The record itself (tests and tools that hold one).
    void setContent(const ContentPtr &content);
    [[nodiscard]] ContentPtr content() const { return m_content; }

    [[nodiscard]] bool isMovie() const { return m_type == Enums::ContentsType::movie; }
    [[nodiscard]] QString title() const { return m_content ? m_content->title : QString(); }
    [[nodiscard]] QString cover() const { return VodText::convertToW300(m_content ? m_content->icon : QString()); }
    [[nodiscard]] QString backdrop() const { return m_facts.backdrop; }
    [[nodiscard]] QString description() const { return m_facts.description; }
    [[nodiscard]] QString releaseYear() const { return m_facts.releaseYear; }
    [[nodiscard]] QString durationText() const { return m_facts.durationText; }
    [[nodiscard]] QString languageCount() const { return m_facts.languageCount; }
    [[nodiscard]] QString ratingText() const { return m_facts.ratingText; }
    [[nodiscard]] QString codecName() const { return m_facts.codecName; }
    [[nodiscard]] QString genre() const { return m_facts.genre; }
    [[nodiscard]] QString trailerId() const { return m_facts.trailerId; }
    [[nodiscard]] bool liked() const { return m_liked; }
    [[nodiscard]] CastListModel *casts() const { return m_casts; }
    [[nodiscard]] int selectedCastIndex() const { return m_selectedCastIndex; }
    [[nodiscard]] bool castFocused() const { return m_castFocused; }

    // The provider's details applied field by field (a bad one is skipped).
    void applyDetails(const QJsonObject &details);

    Q_INVOKABLE void toggleLike();
    // Watch Now: announces playRequested() once per open player.
    Q_INVOKABLE virtual void play();
    Q_INVOKABLE void openTrailer();
    Q_INVOKABLE void selectCast(int index, bool scroll = false);
    Q_INVOKABLE void castClicked(int index);
    // A key-down of the page; true when the page used it.
    Q_INVOKABLE virtual bool handleKey(int key);

Q_SIGNALS:
    void contentChanged();
    void factsChanged();
    void likedChanged();
    void castSelectionChanged();
    // Open the player for the film.
    void playRequested();
    // Open the filmography of a cast member.
    void openCast(const QString &castId, const QString &name, const QString &icon);
    // Scroll the cast row to this entry.
    void scrollCastTo(int index);

protected:
    void onStart() override;
    void resolveContent();
    void setFacts(const VodText::DetailFacts &facts);
    void leaveCastRow();

    Enums::ContentsType m_type = Enums::ContentsType::movie;
    QString m_id;
    ContentPtr m_content;
    VodText::DetailFacts m_facts;
    bool m_liked = false;

private:
    QCoro::Task<> loadDetails();

    CastListModel *m_casts;
    int m_selectedCastIndex = -1;
    bool m_castFocused = false;
};

// The series page: the facts, then the seasons and episodes through the
// episode holder, reopened at the episode resumed last.
class VANTORO_EXPORT SeriesDetailController : public ContentDetailController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SeasonListModel *seasons READ seasons CONSTANT)
    Q_PROPERTY(EpisodListModel *episodes READ episodes CONSTANT)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY episodeSelectionChanged)
    Q_PROPERTY(int selectedEpisodeRow READ selectedEpisodeRow NOTIFY episodeSelectionChanged)
public:
    explicit SeriesDetailController(QObject *parent = nullptr);

    [[nodiscard]] SeasonListModel *seasons() const { return m_seasons; }
    [[nodiscard]] EpisodListModel *episodes() const { return m_episodes; }
    [[nodiscard]] int selectedSeasonIndex() const;
    // Row in `episodes` of the selected episode; -1 when none is shown.
    [[nodiscard]] int selectedEpisodeRow() const;

    Q_INVOKABLE void selectSeason(int index);
    // An episode card (row of `episodes`) was clicked; -1 plays the first.
    Q_INVOKABLE void episodeClicked(int row);
    Q_INVOKABLE void play() override;
    Q_INVOKABLE void searchEpisodes(const QString &text);
    Q_INVOKABLE bool handleKey(int key) override;
    void leave() override;
    // The stream address of the episode shown at `row`.
    Q_INVOKABLE QString episodeAddress(int row) const;
    Q_INVOKABLE QString episodeTitle(int row) const;
    Q_INVOKABLE QString episodeId(int row) const;
    // The entry of the resume list that belongs to `seriesId`, split into
    // the episode id; empty when there is none.
    static QString resumedEpisodeId(const QString &resumeList, const QString &seriesId);

Q_SIGNALS:
    void episodeSelectionChanged();
    // Open the player for the episode shown at `row`.
    void playEpisodeRequested(int row);
    // The episode grid goes to its top (a new season).
    void scrollEpisodesToTop();

protected:
    void onStart() override;
    void servicesChanged() override;

private:
    QCoro::Task<> loadSeries();
    QCoro::Task<> applyResume();
    QCoro::Task<bool> waitForEpisodes();
    [[nodiscard]] EpisodPtr episodeAt(int row) const;

    SeasonListModel *m_seasons;
    EpisodListModel *m_episodes;
};

// A cast member's films, and "Find Movie" in the playlist.
class VANTORO_EXPORT CastMoviesController : public VodPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString castId READ castId WRITE setCastId NOTIFY castChanged)
    Q_PROPERTY(QString castName READ castName WRITE setCastName NOTIFY castChanged)
    Q_PROPERTY(CastMovieListModel *films READ films CONSTANT)
    Q_PROPERTY(int selectedFilmIndex READ selectedFilmIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString filmTitle READ filmTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString filmPoster READ filmPoster NOTIFY selectionChanged)
    Q_PROPERTY(QString filmOverview READ filmOverview NOTIFY selectionChanged)
    Q_PROPERTY(QString filmReleaseDate READ filmReleaseDate NOTIFY selectionChanged)
    Q_PROPERTY(QString filmVote READ filmVote NOTIFY selectionChanged)
    Q_PROPERTY(QString filmKey READ filmKey NOTIFY selectionChanged)
public:
    explicit CastMoviesController(QObject *parent = nullptr);

    [[nodiscard]] QString castId() const { return m_castId; }
    void setCastId(const QString &id);
    [[nodiscard]] QString castName() const { return m_castName; }
    void setCastName(const QString &name);
    [[nodiscard]] CastMovieListModel *films() const { return m_films; }
    [[nodiscard]] int selectedFilmIndex() const { return m_selected; }
    [[nodiscard]] QString filmTitle() const;
    [[nodiscard]] QString filmPoster() const;
    [[nodiscard]] QString filmOverview() const;
    [[nodiscard]] QString filmReleaseDate() const;
    [[nodiscard]] QString filmVote() const;
    [[nodiscard]] QString filmKey() const;

    Q_INVOKABLE void selectMovie(int index);
    Q_INVOKABLE void filmClicked(int index);
    Q_INVOKABLE void findMovie();
    Q_INVOKABLE void openTrailer();
    Q_INVOKABLE bool handleKey(int key);

Q_SIGNALS:
    void castChanged();
    void selectionChanged();
    // Look for this title in the playlist (the search page).
    void findRequested(const QString &title);

protected:
    void onStart() override;

private:
    QCoro::Task<> loadMovies();
    [[nodiscard]] CastMoviePtr selected() const { return m_films->at(m_selected); }

    QString m_castId;
    QString m_castName;
    CastMovieListModel *m_films;
    int m_selected = -1;
};
