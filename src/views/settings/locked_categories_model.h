#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "blocs/content/content_bloc.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

// The protected-categories panel of one kind: the kind's categories without
// the four special ones, marked when protected. Works on a copy; save()
// writes the kind's list (and nothing else).
class VANTORO_EXPORT LockedCategoriesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Enums::ContentsType kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, CheckedRole };

    explicit LockedCategoriesModel(QObject *parent = nullptr);

    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    void setKind(Enums::ContentsType kind);
    [[nodiscard]] ContentBloc *bloc() const;
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] int count() const { return int(m_ids.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void save();
    // The working list, in the stored order, new marks last.
    [[nodiscard]] QStringList lockedIds() const { return m_locked; }

Q_SIGNALS:
    void kindChanged();
    void blocChanged();
    void countChanged();

private:
    void rebuild();

    Enums::ContentsType m_kind = Enums::ContentsType::channel;
    QPointer<ContentBloc> m_bloc;
    QStringList m_ids;
    QStringList m_titles;
    QStringList m_locked;
};
