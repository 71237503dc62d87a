#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "blocs/bloc_base.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_event.h"
#include "blocs/episods/episods_state.h"

class PlayerRepository;
class StorageRepository;

// The seasons and episodes of the series the user has open, the selected
// season and episode, and the episode search text. It keeps the series-level
// history in step: the first watched episode of a series marks the series
// watched, and the first favourite episode makes the series a favourite
// (both through the catalogue holder).
//
// QML: each property has its own change signal; new lists show as a new
// `listsRevision` (read them through SeasonListModel and EpisodListModel);
// outcomes come as detailsLoaded / detailsFailed / episodMarked.
class VANTORO_EXPORT EpisodsBloc : public Bloc<EpisodsState>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::EpisodsProcessStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString searchTitle READ searchTitle NOTIFY searchTitleChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY selectedSeasonIndexChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY selectedEpisodIndexChanged)
    Q_PROPERTY(qulonglong listsRevision READ listsRevision NOTIFY listsRevisionChanged)
public:
    using Status = Enums::EpisodsProcessStatus;

    // `contents` receives the series-level watch and like; it must outlive this holder.
    EpisodsBloc(StorageRepository &storage, PlayerRepository &player, ContentBloc &contents, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return state().status; }
    [[nodiscard]] QString searchTitle() const { return state().searchTitle; }
    [[nodiscard]] int selectedSeasonIndex() const { return state().selectedSeasonIndex; }
    [[nodiscard]] int selectedEpisodIndex() const { return state().selectedEpisodIndex; }
    [[nodiscard]] qulonglong listsRevision() const { return state().listsRevision; }

    // ---- operations: each queues its event and returns at once ----
    void loadEpisods(const ContentPtr &content, const QJsonObject &details);
    // From the provider's series information as received: its seasons come
    // in the order the provider sent them.
    void loadEpisods(const ContentPtr &content, const QByteArray &details);
    // From QML: the series is looked up by id in the catalogue holder.
    Q_INVOKABLE void loadSeries(const QString &seriesId, const QJsonObject &details);
    Q_INVOKABLE void searchTitle(const QString &title);
    Q_INVOKABLE void selectEpisod(bool isSeason, int index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void watched(const QString &key);
    Q_INVOKABLE void liked(const QString &key, bool liked);
    Q_INVOKABLE void addToContinueEpisods(const QString &key, double progress);

    // The episodes of season `seasonIndex`, in list order.
    [[nodiscard]] QList<EpisodPtr> episodsOfSeason(int seasonIndex) const;

Q_SIGNALS:
    void statusChanged();
    void searchTitleChanged();
    void selectedSeasonIndexChanged();
    void selectedEpisodIndexChanged();
    void listsRevisionChanged();

    // The details of the series with this id gave its seasons and episodes (after LOADED).
    void detailsLoaded(const QString &seriesId);
    // The details of the series with this id could not be read (after FAILED).
    void detailsFailed(const QString &seriesId);
    // The watched, liked or progress mark of the episode with this id changed in place.
    void episodMarked(const QString &episodId);

protected:
    bool isSameState(const EpisodsState &a, const EpisodsState &b) const override { return a.sameAs(b); }
    void stamp(const EpisodsState &current, EpisodsState &next) const override;
    void announceChanges(const EpisodsState &before, const EpisodsState &after) override;

private:
    QCoro::Task<> onLoadEpisods(LoadEpisods event);
    QCoro::Task<> onSearchTitle(SearchEpisodsTitle event);
    QCoro::Task<> onSelectEpisod(SelectEpisod event);
    QCoro::Task<> onClear(ClearEpisods event);
    QCoro::Task<> onWatch(WatchedEpisod event);
    QCoro::Task<> onLike(LikedEpisod event);
    QCoro::Task<> onAddToContinueEpisods(AddToContinueEpisods event);

    StorageRepository &m_storage;
    PlayerRepository &m_player;
    QPointer<ContentBloc> m_contents;
};

// Builds the seasons and episodes of one provider series from its details;
// false when the details have no usable "episodes" or a record fails to
// build. Pure apart from reading the active string table for the name of a
// season the provider did not describe. Seasons of the map form of
// "episodes" come in the order of the answer's bytes; an object no longer
// knows that order, so its keys are taken in natural order.
struct VANTORO_EXPORT SeriesEpisodes {
    QList<SeasonPtr> seasons;
    QList<EpisodPtr> episods;

    struct Marks {
        QStringList favorites; // "series-episode" entries
        QStringList watched;   // "series-episode" entries
        QStringList resume;    // "series:episode-progress" entries
    };
    static bool build(const ContentModel &series, const QByteArray &details, const Marks &marks,
                      const QString &seasonWord, SeriesEpisodes *out);
    static bool build(const ContentModel &series, const QJsonObject &details, const Marks &marks,
                      const QString &seasonWord, SeriesEpisodes *out);

private:
    // `order`: the keys of the map form of "episodes" as sent, or empty.
    static bool build(const ContentModel &series, const QJsonObject &details, const QStringList &order,
                      const Marks &marks, const QString &seasonWord, SeriesEpisodes *out);
};
