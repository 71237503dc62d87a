/*
 * Lists one kind's categories with a lock mark on each. rebuild() fills the parallel lists m_ids
 * and m_titles from the content state and takes m_locked from storage. It runs at construction and
 * when the kind or bloc changes, so marks not yet saved are dropped then. toggle() changes only
 * m_locked, and save() writes it back.
 */
#include "views/settings/locked_categories_model.h"

#include "blocs/content/content_state.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "views/settings/settings_services.h"

using namespace Qt::StringLiterals;
using namespace SettingsServices;

LockedCategoriesModel::LockedCategoriesModel(QObject *parent) : QAbstractListModel(parent)
{
    rebuild();
}

ContentBloc *LockedCategoriesModel::bloc() const
{
    // The QPointer turns null when the bloc is destroyed, so the model then falls back to the
    // application's own.
    return m_bloc ? m_bloc.data() : appContent();
}

void LockedCategoriesModel::setKind(Enums::ContentsType kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    rebuild();
    Q_EMIT kindChanged();
}

void LockedCategoriesModel::setBloc(ContentBloc *bloc)
{
    if (bloc == m_bloc)
        return;
    m_bloc = bloc;
    rebuild();
    Q_EMIT blocChanged();
}

void LockedCategoriesModel::rebuild()
{
    beginResetModel();
    m_ids.clear();
    m_titles.clear();
    if (ContentBloc *content = bloc()) {
        for (const CategoryPtr &category : ContentState::categoriesOf(content->state(), m_kind)) {
            // Skipped before either append, which keeps both lists aligned by row.
            if (ContentBloc::specialCategoryIds().contains(category->id))
                continue;
            m_ids.append(category->id);
            m_titles.append(category->title);
        }
    }
    m_locked = storage().getLockedCategories(m_kind);
    // An empty id matches no category and would go back into the joined text as a stray comma.
    m_locked.removeAll(QString());
    endResetModel();
    Q_EMIT countChanged();
}

int LockedCategoriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant LockedCategoriesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case IdRole: return m_ids[index.row()];
    case TitleRole: return m_titles[index.row()];
    case CheckedRole: return m_locked.contains(m_ids[index.row()]);
    default: return {};
    }
}

QHash<int, QByteArray> LockedCategoriesModel::roleNames() const
{
    return {{IdRole, "categoryId"}, {TitleRole, "title"}, {CheckedRole, "checked"}};
}

void LockedCategoriesModel::toggle(int row)
{
    if (row < 0 || row >= m_ids.size())
        return;
    const QString &id = m_ids[row];
    // removeAll() returns how many it removed, and zero means the id was unlocked and must be
    // added. With 5, 9, 5 stored, toggling 5 leaves 9, and toggling it again gives 9, 5.
    if (!m_locked.removeAll(id))
        m_locked.append(id);
    Q_EMIT dataChanged(index(row), index(row), {CheckedRole});
}

void LockedCategoriesModel::save()
{
    storage().saveStringData(StorageKeys::lockedCategoriesKey(m_kind), m_locked.join(u','));
}
