#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "models/category_model.h"
#include "shared/utils/vantoro_export.h"

// The category column of the browser: the categories after the user's order,
// the search and the hidden ones. Rows are the catalogue's own records; each
// row's number is how many posters the grid shows when the row is chosen.
class VANTORO_EXPORT VodCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ContentsController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, ItemCountRole, SpecialRole, AdultRole, DraggableRole };
    Q_ENUM(Roles)

    explicit VodCategoryModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<CategoryPtr> &rows, std::vector<int> counts);
    [[nodiscard]] const QList<CategoryPtr> &rows() const { return m_rows; }
    [[nodiscard]] const std::vector<int> &counts() const { return m_counts; }
    Q_INVOKABLE int indexOfId(const QString &id) const;
    Q_INVOKABLE QString idAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<CategoryPtr> m_rows;
    std::vector<int> m_counts;
};
