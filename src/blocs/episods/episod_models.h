#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "blocs/episods/episods_bloc.h"

// The seasons of the open series.
class VANTORO_EXPORT SeasonListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EpisodsBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { TitleRole = Qt::UserRole + 1, IconRole, SeasonNumberRole };
    Q_ENUM(Roles)

    explicit SeasonListModel(QObject *parent = nullptr);
    [[nodiscard]] EpisodsBloc *bloc() const { return m_bloc; }
    void setBloc(EpisodsBloc *bloc);
    [[nodiscard]] int count() const { return rowCount(); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void blocChanged();
    void countChanged();

private:
    void reset();
    QPointer<EpisodsBloc> m_bloc;
    QList<SeasonPtr> m_seasons; // the holder's list (shared, not copied)
    quint64 m_revision = 0;
};

// The episodes of the selected season (or of every season with
// `allSeasons`) whose titles contain the holder's search text (lower-cased
// substring). New lists reach it as a new lists revision of the holder; a
// marked episode as one changed row.
class VANTORO_EXPORT EpisodListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EpisodsBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(bool allSeasons READ allSeasons WRITE setAllSeasons NOTIFY allSeasonsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        SeriesIdRole,
        TitleRole,
        IconRole,
        SeasonRole,
        ExtensionRole,
        DurationRole,
        OverviewRole,
        M3uUrlRole,
        LikedRole,
        WatchedRole,
        ProgressRole,
        LabelRole
    };
    Q_ENUM(Roles)

    explicit EpisodListModel(QObject *parent = nullptr);
    [[nodiscard]] EpisodsBloc *bloc() const { return m_bloc; }
    void setBloc(EpisodsBloc *bloc);
    [[nodiscard]] bool allSeasons() const { return m_allSeasons; }
    void setAllSeasons(bool all);
    [[nodiscard]] int count() const { return rowCount(); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void blocChanged();
    void allSeasonsChanged();
    void countChanged();

private:
    void onSelectionChanged();
    void onEpisodMarked(const QString &episodId);
    void refilter();

    QPointer<EpisodsBloc> m_bloc;
    bool m_allSeasons = false;
    // What the rows were made from.
    QList<EpisodPtr> m_source;
    quint64 m_revision = 0;
    QString m_season;
    QString m_search;
    std::vector<EpisodPtr> m_rows;
};
