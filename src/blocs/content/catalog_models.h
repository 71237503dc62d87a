#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

#include "blocs/content/content_bloc.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Positions in `items` of the `watched` ids, in their stored order (most
// recently first-watched first); the first item of each id, each once. The
// "recent" category of every list reads it.
template<typename Ptr>
std::vector<int> recentRows(const QList<Ptr> &items, const QStringList &watched)
{
    QHash<QString, int> first;
    for (const QString &w : watched)
        first.insert(w, -1);
    for (qsizetype i = 0; i < items.size() && !first.isEmpty(); ++i) {
        const auto it = first.find(items[i]->id);
        if (it != first.end() && *it < 0)
            *it = int(i);
    }
    std::vector<int> rows;
    QSet<int> taken;
    for (const QString &w : watched) {
        const int p = first.value(w, -1);
        if (p >= 0 && !taken.contains(p)) {
            taken.insert(p);
            rows.push_back(p);
        }
    }
    return rows;
}

// The category list of one kind (movie, series or channel) of the catalogue
// holder, as the screens list it for a search text, with the number of items
// of each row.
//
// Without a search text: the holder's categories. With one (compared
// lower-cased, as a substring): first the categories whose name contains the
// text ("all", "recent" and "favorites" never), then, in the order of the
// first matching item, the category of every item whose title contains the
// text; for films and series an item whose category is not listed brings a
// row named "Unknown-" and the id. A provider category counts all its items
// when its name contains the text, otherwise only the matching ones; the
// special rows count all items, the watched ones ("recent"), those with a
// resume point ("continue-watching") or the favourites.
//
// The model keeps the lists it was built from; a new catalogue reaches it as
// a new catalogue revision, marks as recordMarked / historyCleared.
class VANTORO_EXPORT CategoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(Enums::ContentsType kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, ItemCountRole, SpecialRole };
    Q_ENUM(Roles)

    explicit CategoryListModel(QObject *parent = nullptr);

    [[nodiscard]] ContentBloc *bloc() const { return m_bloc; }
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    void setKind(Enums::ContentsType kind);
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Row of the category with this id, -1 when absent.
    Q_INVOKABLE int indexOfId(const QString &id) const;

Q_SIGNALS:
    void blocChanged();
    void kindChanged();
    void searchTextChanged();
    void countChanged();

private:
    void rebuild();
    void countSpecials();
    void onMarks(Enums::ContentsType kind);
    void indexItemCategories();

    QPointer<ContentBloc> m_bloc;
    Enums::ContentsType m_kind = Enums::ContentsType::movie;
    QString m_searchText;
    ContentState m_source; // the lists the rows were made from
    QList<CategoryPtr> m_rows;
    std::vector<int> m_counts; // per row; -1 for a special row
    // For a search: the category of each item as a number, in one array, so
    // that a search walks the items once in list order.
    std::vector<int> m_itemCategory;
    QStringList m_itemCategoryIds; // number -> category id
    quint64 m_itemCategoryRevision = 0;
    Enums::ContentsType m_itemCategoryKind = Enums::ContentsType::none;
    int m_all = 0, m_watched = 0, m_withProgress = 0, m_liked = 0;
};

// The items of one kind of the catalogue holder in one category, as the
// screens list them for a search text (lower-cased substring of the title).
// The rows are positions into the list the model was built from, so no
// record is copied.
//
//   ""                  every item, or those whose title contains the text
//   "all"               the same; live channels: every channel
//   "favorites"         the liked ones (films, series: among the matching)
//   "recent"            films, series: the watched ones among the matching;
//                       live channels: the stored watched list's order
//   "continue-watching" those with a resume point among the matching
//   any other id        its items; only the matching ones when the
//                       category's name does not contain the text
class VANTORO_EXPORT CatalogItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(Enums::ContentsType kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        CategoryIdRole,
        LikedRole,
        WatchedRole,
        ProgressRole,
        M3uUrlRole,
        ExtensionRole,
        RatingRole,
        AddedRole,
        TrailerRole,
        TmdbRole,
        TvArchivedRole
    };
    Q_ENUM(Roles)

    explicit CatalogItemModel(QObject *parent = nullptr);

    [[nodiscard]] ContentBloc *bloc() const { return m_bloc; }
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    void setKind(Enums::ContentsType kind);
    [[nodiscard]] QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] int count() const { return rowCount(); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Position in the holder's list of the item shown at `row`, -1 when out of range.
    Q_INVOKABLE int sourcePosition(int row) const;
    // Row of the item with this id, -1 when it is not shown.
    Q_INVOKABLE int indexOfId(const QString &id) const;

Q_SIGNALS:
    void blocChanged();
    void kindChanged();
    void categoryIdChanged();
    void searchTextChanged();
    void countChanged();

private:
    void rebuild();
    void onRecordMarked(Enums::ContentsType kind, const QString &id);
    void onHistoryCleared(Enums::ContentsType kind);
    [[nodiscard]] bool marksDecideRows() const;
    [[nodiscard]] std::vector<int> filteredRows() const;
    template<typename Ptr>
    [[nodiscard]] std::vector<int> rowsOf(const QList<Ptr> &items) const;
    // Moves to `next` by one insertion or removal when that is the change,
    // otherwise by a reset.
    void applyRows(std::vector<int> next);
    [[nodiscard]] const QString &idAt(int position) const;

    QPointer<ContentBloc> m_bloc;
    Enums::ContentsType m_kind = Enums::ContentsType::movie;
    QString m_categoryId;
    QString m_searchText;
    ContentState m_source; // the lists the rows point into
    std::vector<int> m_rows;
};
