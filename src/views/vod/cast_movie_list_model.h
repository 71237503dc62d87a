/*
 * Declares a flat list model of films, filled through setRows() and read by role from QML or as
 * whole records through at(). The vote formatting is a static function, so a controller can show
 * the same text for one film without a model index.
 */
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "models/cast_model.h"
#include "shared/utils/vantoro_export.h"

// Films of a cast member, in the movie database's order.
class VANTORO_EXPORT CastMovieListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CastMoviesController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // A new role needs a case in data() and a name in roleNames() before QML can use it.
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, IconRole, OverviewRole, ReleaseDateRole, KeyRole, VoteRole };
    Q_ENUM(Roles)
    explicit CastMovieListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    void setRows(const QList<CastMoviePtr> &rows);
    // Out of range, -1 included, this is a null pointer rather than an assertion.
    [[nodiscard]] CastMoviePtr at(int row) const { return m_rows.value(row); }
    // A film's vote average with one decimal ("7.3"); empty when unreadable.
    static QString voteText(const QString &voteAverage);

Q_SIGNALS:
    void countChanged();

private:
    QList<CastMoviePtr> m_rows;
};
