#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "models/content_model.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class ParentalSession;

// The poster grid: positions into the catalogue's list of one kind, in the
// order shown. Records are read where they live; nothing is copied.
class VANTORO_EXPORT PosterGridModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ContentsController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        PosterRole, // the icon in the small poster size
        RatingRole,
        LikedRole,
        WatchedRole,
        ProgressRole, // 0..1
        CategoryIdRole
    };
    Q_ENUM(Roles)

    explicit PosterGridModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<ContentPtr> &items, std::vector<int> rows);
    // Posters of locked categories' items show the lock picture until unlocked.
    void setLock(const ParentalSession *lock, Enums::ContentsType kind);
    void picturesChanged();
    [[nodiscard]] ContentPtr at(int row) const;
    Q_INVOKABLE QString idAt(int row) const;
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // The marks of the record(s) with this id changed in place.
    void marksChanged(const QString &id);

Q_SIGNALS:
    void countChanged();

private:
    QList<ContentPtr> m_items; // the holder's list (shared, not copied)
    std::vector<int> m_rows;
    const ParentalSession *m_lock = nullptr;
    Enums::ContentsType m_kind = Enums::ContentsType::movie;
};
