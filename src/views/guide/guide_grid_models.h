#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

// The rows the guide grid shows: one entry per visible channel row, never
// more. Rows keep their place when the grid scrolls; their contents change.
class VANTORO_EXPORT GuideGridRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the guide grid's controller")
public:
    enum Roles { NumberRole = Qt::UserRole + 1, TitleRole, IconRole, ChannelRowRole, FocusedRole };
    Q_ENUM(Roles)

    struct Row {
        int channelRow = -1; // in the live screen's channel list
        int number = 0;
        QString title;
        QString icon;
        bool focused = false;
    };

    explicit GuideGridRowModel(QObject *parent = nullptr);
    // The same count changes contents in place; another count resets.
    void setRows(QList<Row> rows);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};

// The programmes inside the grid's window of rows and time: where each one
// sits (row in view, left and right edge as fractions of the time span) and
// what it shows. A row without a programme in the window has one empty cell.
class VANTORO_EXPORT GuideGridCellModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the guide grid's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        RowRole = Qt::UserRole + 1,
        LeftRole,
        RightRole,
        TitleRole,
        TimeTextRole,
        OnAirRole,
        PastRole,
        ArchivedRole,
        FocusedRole,
        EmptyRole
    };
    Q_ENUM(Roles)

    struct Cell {
        int row = 0;
        double left = 0;
        double right = 1;
        QString title;
        QString timeText;
        qint64 start = 0; // epoch seconds (0: empty cell)
        qint64 stop = 0;
        bool onAir = false;
        bool past = false;
        bool archived = false;
        bool focused = false;
        bool empty = false;
    };

    explicit GuideGridCellModel(QObject *parent = nullptr);
    // Replaces the cells, keeping the rows already made.
    void setCells(QList<Cell> cells);

    [[nodiscard]] int count() const { return int(m_cells.size()); }
    [[nodiscard]] const Cell *at(int index) const;
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<Cell> m_cells;
};
