#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "models/play_list_model.h"
#include "shared/utils/vantoro_export.h"

// The device's playlists as rows, with the selected one marked. Owned and fed
// by PlayListBloc. A new list with the same ids keeps the rows (their data
// changes); added and removed playlists insert and remove rows; a new
// selection changes the two rows involved. Only a reordering resets, so a
// view keeps its current index across selections and updates.
class VANTORO_EXPORT PlayListListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by PlayListBloc")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, UrlRole, ProtectedRole, DemoRole, SelectedRole };
    Q_ENUM(Roles)

    explicit PlayListListModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Row of the playlist with this id, -1 when absent.
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // Row of the selected playlist, -1 when none is listed.
    [[nodiscard]] int selectedRow() const { return indexOfId(m_selectedId); }
    [[nodiscard]] PlayListPtr at(int row) const { return m_rows.value(row); }

    void setPlaylists(const QList<PlayListPtr> &playlists);
    void setSelectedId(const QString &id);

Q_SIGNALS:
    void countChanged();

private:
    void changeRows(const QString &id, const QList<int> &roles);

    QList<PlayListPtr> m_rows;
    QString m_selectedId;
};
