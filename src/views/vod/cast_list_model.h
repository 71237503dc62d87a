/*
 * Declares a flat list model whose rows come from setRows(); QML reads them by role name, while
 * C++ callers take whole records through at().
 */
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "models/cast_model.h"
#include "shared/utils/vantoro_export.h"

// Cast members of a film, in the movie database's order.
class VANTORO_EXPORT CastListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // Own roles start above Qt::UserRole to stay clear of Qt's built-in ones.
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, IconRole };
    Q_ENUM(Roles)
    explicit CastListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    void setRows(const QList<CastPtr> &rows);
    // value() gives a null CastPtr for a row out of range, -1 included, so callers can test the
    // pointer instead of the index.
    [[nodiscard]] CastPtr at(int row) const { return m_rows.value(row); }

Q_SIGNALS:
    void countChanged();

private:
    QList<CastPtr> m_rows;
};
