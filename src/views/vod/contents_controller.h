#pragma once

#include <QFuture>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_bloc.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"
#include "views/controls/parental_session.h"
#include "views/vod/poster_grid_model.h"
#include "views/vod/vod_category_model.h"

class StorageRepository;

// The films and series browser: categories with the special ones, the
// user's order (moved by id), hidden categories, search, five orderings,
// the poster grid, the resumed item first and the parental PIN. QML shows
// its two models and forwards input; opening a poster is announced with
// openDetail() and answered with detailClosed() when that page goes.
class VANTORO_EXPORT ContentsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(Enums::ContentsType contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(VodCategoryModel *categories READ categories CONSTANT)
    Q_PROPERTY(PosterGridModel *contents READ contents CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY selectionChanged)
    Q_PROPERTY(int selectedContentIndex READ selectedContentIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortIndexChanged)
    Q_PROPERTY(QStringList sortKeys READ sortKeys CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Neither the provider nor the saved catalogue gave this kind's lists.
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(bool canNavigate READ canNavigate NOTIFY canNavigateChanged)
    Q_PROPERTY(QString lastResumedId READ lastResumedId NOTIFY selectionChanged)
public:
    // The text keys of the five orderings, in option order.
    static const QStringList &sortOptionKeys();

    explicit ContentsController(QObject *parent = nullptr);
    ~ContentsController() override;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

    [[nodiscard]] ContentBloc *bloc() const { return m_bloc; }
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] Enums::ContentsType contentType() const { return m_type; }
    void setContentType(Enums::ContentsType type);
    // Where the order, the hidden categories and the resume lists are read.
    void setStorage(StorageRepository *storage);

    [[nodiscard]] VodCategoryModel *categories() const { return m_categories; }
    [[nodiscard]] PosterGridModel *contents() const { return m_contents; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    [[nodiscard]] QString selectedCategoryId() const;
    [[nodiscard]] int selectedContentIndex() const { return m_selectedContentIndex; }
    [[nodiscard]] QString selectedTitle() const { return m_selectedTitle; }
    [[nodiscard]] int sortIndex() const { return m_sortIndex; }
    [[nodiscard]] QStringList sortKeys() const { return sortOptionKeys(); }
    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool failed() const;
    [[nodiscard]] bool canNavigate() const { return m_canNavigate; }
    [[nodiscard]] QString lastResumedId() const { return m_lastResumedId; }
    [[nodiscard]] QStringList categoryOrder() const { return m_categoryOrder; }

    // A category row was chosen; a locked one asks for the PIN first.
    Q_INVOKABLE void selectCategory(int index);
    // The poster under the mouse or the keyboard.
    Q_INVOKABLE void selectContent(int index);
    // A poster was clicked: asks for the PIN when the parental lock says so,
    // then announces openDetail() once per open page.
    Q_INVOKABLE void openContent(int index);
    // The detail page opened from here was closed.
    Q_INVOKABLE void detailClosed();
    Q_INVOKABLE void setSort(int option);
    // Moves the category `id` to the place of the row `toRow` (from row 3
    // on; the special rows neither move nor take a drop) and stores the
    // order; the moved row is then chosen as a click would choose it. False
    // when nothing moved.
    Q_INVOKABLE bool moveCategory(const QString &id, int toRow);
    // Leaving the browser: clears the search and the live selection and
    // reads the live auto-play preference.
    Q_INVOKABLE void leave();
    // Recomputes the column and the grid.
    Q_INVOKABLE void refresh();

    // The live auto-play preference of the stored value (empty or "1": on).
    static bool channelAutoPlayOf(const QString &stored);

Q_SIGNALS:
    void blocChanged();
    void contentTypeChanged();
    void searchTextChanged();
    void selectionChanged();
    void sortIndexChanged();
    void loadingChanged();
    void canNavigateChanged();
    // Show the detail page of the item (its type and id).
    void openDetail(Enums::ContentsType contentType, const QString &id);
    // The grid goes back to its top (a new category or ordering).
    void scrollGridToTop();
    // A refresh failed and left what was shown ("*** Error: ..." in the log).
    void refreshFailed(const QString &error);

private:
    void onRecordMarked(Enums::ContentsType kind, const QString &id);
    void goToDetail(const ContentPtr &item);
    void applyCategory(int index);
    void setCanNavigate(bool can);
    void readLastResumed();
    void readProtected();

    QPointer<ContentBloc> m_bloc;
    StorageRepository *m_storage = nullptr;
    Enums::ContentsType m_type = Enums::ContentsType::movie;
    VodCategoryModel *m_categories;
    PosterGridModel *m_contents;
    ContentQuery m_query;
    QString m_searchText;
    QStringList m_categoryOrder;
    QStringList m_hiddenIds;
    int m_selectedCategoryIndex = -1;
    int m_selectedContentIndex = -1;
    QString m_selectedTitle;
    QString m_lastResumedId;
    ParentalSession m_lock;
    int m_sortIndex = 0;
    bool m_canNavigate = true;
    bool m_complete = true;
};
