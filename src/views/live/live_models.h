#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "blocs/content/content_state.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/vantoro_export.h"
#include "views/controls/parental_session.h"
#include "views/live/on_air_guide.h"

// The rows of the live screens. Each model refers to records of the catalogue
// holder (shared records, or positions into its channel list); none copies a
// record. The controllers fill them; QML only reads.

// Channel categories as a screen lists them, with the count shown on each row.
class VANTORO_EXPORT LiveCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live screens' controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, ItemCountRole, SpecialRole, AdultRole };
    Q_ENUM(Roles)

    explicit LiveCategoryModel(QObject *parent = nullptr);

    // Replaces every row; `counts` has one entry per row.
    void reset(QList<CategoryPtr> rows, std::vector<int> counts);
    // Changes the counts of the rows whose id is in `ids` (the special rows after a mark).
    void setCount(int row, int count);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] CategoryPtr at(int row) const;
    [[nodiscard]] const QList<CategoryPtr> &rows() const { return m_rows; }
    Q_INVOKABLE int indexOfId(const QString &id) const;
    Q_INVOKABLE QString idAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<CategoryPtr> m_rows;
    std::vector<int> m_counts;
};

// Channels as a screen lists them: positions into the holder's channel list.
class VANTORO_EXPORT LiveChannelModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live screens' controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        CategoryIdRole,
        LikedRole,
        WatchedRole,
        TvArchivedRole,
        NumberRole,        // the playlist's channel number (tvg-chno) where given, else the row's
        OnAirTitleRole,    // the programme on air (plain text), "" when unknown
        OnAirProgressRole, // how far it is, 0 to 1
        RadioRole
    };
    Q_ENUM(Roles)

    explicit LiveChannelModel(QObject *parent = nullptr);

    // Replaces every row: `positions` index `channels` (shared with the holder's state).
    void reset(const QList<ChannelPtr> &channels, std::vector<int> positions);
    // The liked or watched mark of channel `id` changed in place.
    void marksChanged(const QString &id);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    // Logos of locked categories' channels show the lock picture until unlocked.
    void setLock(const ParentalSession *lock);
    // Where the rows' programme on air comes from; asked only for the rows a
    // view reads. None: the on-air roles are empty.
    void setOnAir(OnAirGuide *guide);
    void picturesChanged();
    // The channel at `row`; null when the row is out of range.
    [[nodiscard]] ChannelPtr at(int row) const;
    [[nodiscard]] const std::vector<int> &positions() const { return m_rows; }
    Q_INVOKABLE int indexOfId(const QString &id) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<ChannelPtr> m_channels; // the holder's list (shared, not copied)
    std::vector<int> m_rows;
    const ParentalSession *m_lock = nullptr;
    OnAirGuide *m_onAir = nullptr;
    // Channel id -> the row that last read its programme on air (the rows a view shows).
    mutable QHash<QString, int> m_onAirRows;
    [[nodiscard]] OnAirGuide::OnAir onAirOf(int row) const;
};

// Guide or archive lines: texts decoded and times formatted for display.
class VANTORO_EXPORT ProgramListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live screens' controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        TitleRole = Qt::UserRole + 1,
        DescriptionRole,
        StartRole,
        StopRole,
        StartTextRole,
        StopTextRole,
        DurationTextRole,
        HasArchiveRole,
        OnAirRole
    };
    Q_ENUM(Roles)

    explicit ProgramListModel(QObject *parent = nullptr);

    // `format` formats the start and stop texts.
    void reset(QList<ProgramPtr> programs, const DateFormatter &format);
    void clear();

    [[nodiscard]] int count() const { return int(m_programs.size()); }
    [[nodiscard]] ProgramPtr at(int row) const;
    [[nodiscard]] const QList<ProgramPtr> &programs() const { return m_programs; }
    // One role of one row, for the controllers' detail properties.
    [[nodiscard]] QVariant value(int row, int role) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // "1h 30min", "45min", "2h " (the hour part keeps its space), "" under a minute.
    [[nodiscard]] static QString durationText(qint64 seconds);
    // Epoch seconds of a timestamp text; 0 when it is not a number.
    [[nodiscard]] static qint64 seconds(const QString &timestamp);

Q_SIGNALS:
    void countChanged();

private:
    QList<ProgramPtr> m_programs;
    DateFormatter m_format{QString()};
};
