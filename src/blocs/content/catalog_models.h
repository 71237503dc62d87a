#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

#include "blocs/content/content_bloc.h"

// The category list of one kind (movie, series or channel) of the catalogue
// holder, with the number of items of each row. Counts of provider categories
// come from the holder's category index; the special rows ("all", "recent",
// "continue-watching", "favorites") are counted in one pass when the marks
// change.
class VANTORO_EXPORT CategoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(Enums::ContentsType kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, ItemCountRole, SpecialRole };
    Q_ENUM(Roles)

    explicit CategoryListModel(QObject *parent = nullptr);

    [[nodiscard]] ContentBloc *bloc() const { return m_bloc; }
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    void setKind(Enums::ContentsType kind);
    [[nodiscard]] int count() const { return int(m_categoryCount); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Row of the category with this id, -1 when absent.
    Q_INVOKABLE int indexOfId(const QString &id) const;

Q_SIGNALS:
    void blocChanged();
    void kindChanged();
    void countChanged();

private:
    void onStateChanged();
    void reset();
    void countSpecials();

    QPointer<ContentBloc> m_bloc;
    Enums::ContentsType m_kind = Enums::ContentsType::movie;
    const void *m_listData = nullptr; // identity of the list shown
    qsizetype m_categoryCount = 0;
    int m_all = 0, m_watched = 0, m_withProgress = 0, m_liked = 0;
};

// The items of one kind of the catalogue holder, limited to one category and
// to titles containing a search text. The rows are positions into the
// holder's list, so no record is copied. "all" (or no category) lists every
// item, "favorites" the liked ones, "recent" the watched ones,
// "continue-watching" those with a resume point; any other id the items of
// that category, straight from the category index. Every filter is one pass.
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
    void onStateChanged();
    void refilter();
    [[nodiscard]] bool marksDecideRows() const;
    template<typename Ptr>
    void fillRows(const QList<Ptr> &items);

    QPointer<ContentBloc> m_bloc;
    Enums::ContentsType m_kind = Enums::ContentsType::movie;
    QString m_categoryId;
    QString m_searchText;
    const void *m_listData = nullptr;
    qsizetype m_listSize = 0;
    // Every item in list order (no vector kept), or the positions in `m_rows`.
    bool m_identity = false;
    std::vector<int> m_rows;
};
