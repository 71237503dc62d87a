#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "blocs/episods/episod_models.h"
#include "blocs/episods/episods_bloc.h"
#include "content_detail_controller.h"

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
