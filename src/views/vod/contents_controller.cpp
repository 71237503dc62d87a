/*
 * Drives a section of films or series: a column of categories, a grid of posters, search, sorting
 * and the parental lock. Input changes a few members (type, search text, sort, selected row), and
 * refresh() rebuilds both models from them through m_query. Bloc signals lead to the same rebuild,
 * except that a single mark can be patched in place. Opening a locked category or item passes
 * through m_lock, which receives the remaining work as a callback. refresh() does nothing until
 * m_complete is set, so properties can be assigned in any order before that.
 */
#include "shared/config/app_environment.h"
#include "contents_controller.h"

#include <QLoggingCategory>
#include <QSet>
#include <algorithm>
#include <exception>

#include "blocs/content/catalog_index.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/platform/memory_release.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/utils/app_globals.h"
#include "vod_text.h"

using namespace Qt::StringLiterals;

// The QtInfoMsg threshold keeps debug output of this category off unless logging rules turn it on.
Q_LOGGING_CATEGORY(lcVod, "vantoro.vod", QtInfoMsg)

// ---------------------------------------------------------------- controller

const QStringList &ContentsController::sortOptionKeys()
{
    // The position in this list is the sort index that refresh() casts to CatalogSort, so the
    // order has to match that enum: 0 is order_by_added, 4 is sort_z_a.
    static const QStringList keys{u"order_by_added"_s, u"order_by_number"_s, u"order_by_rating"_s, u"sort_a_z"_s,
                                  u"sort_z_a"_s};
    return keys;
}

ContentsController::ContentsController(QObject *parent)
    : QObject(parent), m_categories(new VodCategoryModel(this)), m_contents(new PosterGridModel(this))
{
    const AppEnvironment env = AppEnvironment::current();
    m_storage = env.storage;
    m_contents->setLock(&m_lock, m_type);
    // Unlocking changes how posters may be shown, not which ones, so the grid is told to renew its
    // pictures without a rebuild.
    connect(&m_lock, &ParentalSession::unlockedChanged, m_contents, &PosterGridModel::picturesChanged);
    // The first refresh waits for the properties QML sets (componentComplete)
    // or for a caller's setBloc().
    if (env.bloc) {
        // With the flag down, the refresh() inside setBloc() returns at once: the bloc is
        // connected but no rows are built yet.
        m_complete = false;
        setBloc(env.bloc);
        m_complete = true;
    }
}

ContentsController::~ContentsController()
{
    // A section left: what its lists and models held goes back to the system.
    MemoryRelease::soon();
}

void ContentsController::componentComplete()
{
    m_complete = true;
    // Has to come before refresh(), which copies the hidden category ids into its request.
    readProtected();
    // Back from a detail page shown in the home screen's body: the search goes on.
    if (m_bloc)
        m_searchText = m_bloc->secondSearchTitle();
    if (m_storage)
        AppGlobals::instance().channelAutoPlay =
            channelAutoPlayOf(m_storage->getCoreData(StorageKeys::CHANNEL_AUTO_PLAY));
    refresh();
    if (!m_searchText.isEmpty())
        Q_EMIT searchTextChanged();
}

void ContentsController::setBloc(ContentBloc *bloc)
{
    const bool changed = rebindBloc(m_bloc, bloc, this, [this](ContentBloc *b) {
        connect(b, &ContentBloc::catalogRevisionChanged, this, [this] {
            // An empty title makes refresh() select the first poster, since the old position may
            // mean another item in the new catalogue.
            m_selectedTitle.clear();
            refresh();
        });
        connect(b, &ContentBloc::loadChanged, this, &ContentsController::loadingChanged);
        connect(b, &ContentBloc::recordMarked, this, &ContentsController::onRecordMarked);
        connect(b, &ContentBloc::historyCleared, this, [this](Enums::ContentsType kind) {
            // Clearing the history of the other type does not touch the rows shown here.
            if (kind == m_type)
                refresh();
        });
    });
    if (!changed)
        return;
    // The lock gets the new catalogue before the rows are rebuilt from it.
    m_lock.setCatalog(m_bloc);
    refresh();
    Q_EMIT blocChanged();
    Q_EMIT loadingChanged();
}

void ContentsController::setStorage(StorageRepository *storage)
{
    m_storage = storage;
    readProtected();
    refresh();
}

void ContentsController::setContentType(Enums::ContentsType type)
{
    if (type == m_type)
        return;
    // Another type: a fresh start of the column and the grid.
    m_type = type;
    m_searchText.clear();
    m_selectedCategoryIndex = -1;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    // This and readProtected() depend on m_type, so they have to follow its assignment; the
    // refresh then uses the new type's hidden ids.
    m_contents->setLock(&m_lock, m_type);
    readProtected();
    refresh();
    Q_EMIT contentTypeChanged();
    Q_EMIT loadingChanged();
    Q_EMIT searchTextChanged();
    Q_EMIT scrollGridToTop();
}

void ContentsController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // A new search starts at the first row and the first poster.
    m_selectedCategoryIndex = -1;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    if (m_bloc)
        m_bloc->searchTitle(text);
    refresh();
    Q_EMIT searchTextChanged();
}

QString ContentsController::selectedCategoryId() const
{
    return m_categories->idAt(m_selectedCategoryIndex);
}

bool ContentsController::loading() const
{
    return m_bloc && m_bloc->loadPhase() == ContentBloc::Loading;
}

bool ContentsController::failed() const
{
    return m_bloc && m_bloc->kindFailed(m_type);
}

bool ContentsController::channelAutoPlayOf(const QString &stored)
{
    // A setting that was not stored counts as on: empty and "1" give true, "0" gives false.
    return stored.isEmpty() || stored == u"1";
}

void ContentsController::readProtected()
{
    m_hiddenIds = m_storage ? m_storage->getLockedCategories(m_type) : QStringList();
    if (m_storage)
        m_lock.readProtected(*m_storage);
}

void ContentsController::readLastResumed()
{
    if (!m_storage)
        return;
    const QString stored = m_storage->getStringData(
        m_type == ContentsType::series ? StorageKeys::CONTINUE_WATCH_EPISODS : StorageKeys::CONTINUE_WATCH_MOVIES);
    if (stored.isEmpty())
        return;
    // Takes the first entry, cut at the dash: "812-30,77-5" gives "812". A series entry is cut at
    // the colon as well, so "55:1:2-30" gives "55".
    QString id = stored.section(u',', 0, 0).section(u'-', 0, 0);
    if (m_type == ContentsType::series)
        id = id.section(u':', 0, 0);
    m_lastResumedId = id;
}

void ContentsController::refresh()
{
    if (!m_complete)
        return;
    // Compared at the end, so selectionChanged goes out just when the rebuild really moved the
    // selection.
    const int categoryBefore = m_selectedCategoryIndex;
    const int contentBefore = m_selectedContentIndex;
    const QString titleBefore = m_selectedTitle;
    try {
        const ContentState empty;
        const ContentState &s = m_bloc ? m_bloc->state() : empty;
        const bool series = m_type == ContentsType::series;
        m_query.setCatalog(s, m_type, true);
        readLastResumed();

        CatalogRequest request;
        request.search = m_searchText;
        // The stored order is not read while there are no categories to arrange.
        if (m_storage && !m_query.allCategories().isEmpty())
            request.storedOrder =
                m_storage->getListData(series ? StorageKeys::CATEGORY_ORDER_SERIES : StorageKeys::CATEGORY_ORDER_MOVIE);
        request.hiddenIds = m_hiddenIds;
        request.sort = CatalogSort(m_sortIndex);
        // Passes on the title last resumed, read just above by readLastResumed().
        request.frontId = m_lastResumedId;
        CategoryRows rows = m_query.categories(request);
        // Kept for moveCategory(), which rearranges this list and saves it.
        m_categoryOrder = std::move(rows.order);

        std::vector<int> contents;
        m_selectedCategoryIndex =
            ContentQuery::chooseRow(m_selectedCategoryIndex, int(rows.rows.size()), !m_searchText.isEmpty());
        // A negative row means no category to show; contents stays empty and the grid is cleared.
        if (m_selectedCategoryIndex >= 0)
            contents = m_query.itemsOf(*rows.rows[m_selectedCategoryIndex], request);

        m_categories->setRows(rows.rows, std::move(rows.counts));
        m_contents->setRows(m_query.items(), std::move(contents));
        // An empty grid has no selection. Without a remembered title, as after a category change,
        // the first poster is taken. Otherwise the index stays, cut to the last row: 9 with 6
        // posters becomes 5.
        if (m_contents->count() == 0) {
            m_selectedContentIndex = -1;
        } else if (m_selectedTitle.isEmpty()) {
            m_selectedContentIndex = 0;
            m_selectedTitle = m_contents->at(0)->title;
        } else if (m_selectedContentIndex >= m_contents->count()) {
            m_selectedContentIndex = m_contents->count() - 1;
        }
    } catch (const std::exception &e) {
        // A failed rebuild is reported instead of thrown on into Qt's event handling; what was
        // assigned before the exception stays.
        qCDebug(lcVod) << "*** Error: " << e.what();
        Q_EMIT refreshFailed(QString::fromUtf8(e.what()));
    }
    if (categoryBefore != m_selectedCategoryIndex || contentBefore != m_selectedContentIndex
        || titleBefore != m_selectedTitle)
        Q_EMIT selectionChanged();
}

void ContentsController::applyCategory(int index)
{
    m_selectedCategoryIndex = index;
    m_selectedContentIndex = -1;
    m_selectedTitle.clear();
    refresh();
    // Sent here as well, because refresh() compares with the values already set above and cannot
    // see the move from the earlier category.
    Q_EMIT selectionChanged();
    Q_EMIT scrollGridToTop();
}

void ContentsController::selectCategory(int index)
{
    if (index < 0 || index >= m_categories->count())
        return;
    const CategoryPtr category = m_categories->rows().at(index);
    const QPointer<ContentsController> self(this);
    // The callback takes the id, not the row: by the time it runs the list may have been rebuilt
    // or the controller deleted. The row is looked up afresh, and a category that has gone is
    // ignored.
    m_lock.requestCategory(m_type, *category, [self, id = category->id] {
        if (!self)
            return;
        const int row = self->m_categories->indexOfId(id);
        if (row >= 0)
            self->applyCategory(row);
    });
}

void ContentsController::selectContent(int index)
{
    if (index < 0 || index >= m_contents->count() || index == m_selectedContentIndex)
        return;
    m_selectedContentIndex = index;
    m_selectedTitle = m_contents->at(index)->title;
    Q_EMIT selectionChanged();
}

void ContentsController::openContent(int index)
{
    const ContentPtr item = m_contents->at(index);
    if (!item || !m_canNavigate)
        return;
    // Done before the lock is asked, so the poster is selected even if the request is refused.
    selectContent(index);
    const QPointer<ContentsController> self(this);
    m_lock.requestItem(m_type, item->id, item->title, item->categoryId, selectedCategoryId(), [self, item] {
        if (self)
            self->goToDetail(item);
    });
}

void ContentsController::goToDetail(const ContentPtr &item)
{
    // Tested again because another detail page may have been opened between the request and this
    // callback.
    if (!m_canNavigate)
        return;
    // Closed before the signal, so a second click cannot open a second page; detailClosed() opens
    // it again.
    setCanNavigate(false);
    Q_EMIT openDetail(m_type, item->id);
}

void ContentsController::detailClosed()
{
    setCanNavigate(true);
}

void ContentsController::setCanNavigate(bool can)
{
    if (can == m_canNavigate)
        return;
    m_canNavigate = can;
    Q_EMIT canNavigateChanged();
}

void ContentsController::setSort(int option)
{
    // The index is later cast to an enum, so values outside the option list are dropped here.
    if (option < 0 || option >= sortOptionKeys().size())
        return;
    m_sortIndex = option;
    refresh();
    Q_EMIT sortIndexChanged();
    Q_EMIT scrollGridToTop();
}

bool ContentsController::moveCategory(const QString &id, int toRow)
{
    const int fromRow = m_categories->indexOfId(id);
    // The first three rows are fixed: they can neither move nor be a target. The test also catches
    // an id that was not found, whose row is negative.
    if (fromRow < 3 || toRow < 3 || toRow >= m_categories->count() || fromRow == toRow)
        return false;
    const QString targetId = m_categories->idAt(toRow);
    if (CatalogFilter::isSpecialCategory(id) || CatalogFilter::isSpecialCategory(targetId))
        return false;
    // Rows are translated to ids and then to places in the full order, because the visible rows
    // need not match it. Moving A to D's place in A, B, C, D gives B, C, D, A.
    QStringList order = m_categoryOrder;
    const qsizetype from = order.indexOf(id);
    const qsizetype to = order.indexOf(targetId);
    if (from < 0 || to < 0)
        return false;
    order.move(from, to);
    m_categoryOrder = order;
    // Saved before refresh(), which reads the order back from storage and would otherwise restore
    // the old one.
    if (m_storage)
        m_storage->saveListData(m_type == ContentsType::series ? StorageKeys::CATEGORY_ORDER_SERIES
                                                               : StorageKeys::CATEGORY_ORDER_MOVIE,
                                order);
    refresh();
    const int row = m_categories->indexOfId(id);
    if (row >= 0)
        selectCategory(row);
    return true;
}

void ContentsController::onRecordMarked(Enums::ContentsType kind, const QString &id)
{
    if (kind != m_type)
        return;
    const QString selected = selectedCategoryId();
    // In these rows, or during a search, a mark can change which posters belong in the grid, so
    // everything is rebuilt. Elsewhere the grid keeps its posters, and updating the one mark and
    // the counts is enough.
    if (selected == CategoryModel::FAVORITES || selected == CategoryModel::RECENT
        || selected == CategoryModel::CONTINUE_WATCHING || !m_searchText.isEmpty()) {
        refresh();
        return;
    }
    m_contents->marksChanged(id);
    // The special rows' numbers follow the marks; without a search every
    // item counts.
    const MarkCounts marks = m_query.markCounts();
    const QList<CategoryPtr> &rows = m_categories->rows();
    std::vector<int> counts = m_categories->counts();
    // Bounded by both lists, in case there are fewer counts than rows; ordinary categories keep
    // their numbers.
    for (qsizetype r = 0; r < rows.size() && size_t(r) < counts.size(); ++r) {
        if (CatalogFilter::isSpecialCategory(rows[r]->id))
            counts[size_t(r)] = marks.of(rows[r]->id);
    }
    m_categories->setRows(rows, std::move(counts));
}

void ContentsController::leave()
{
    // Resets the channel selection and both searches in the bloc, which outlives this section's
    // page.
    if (m_bloc) {
        m_bloc->selectChannel(true, -1);
        m_bloc->clearSearch(false);
        m_bloc->clearSearch(true);
    }
    if (m_storage)
        AppGlobals::instance().channelAutoPlay =
            channelAutoPlayOf(m_storage->getCoreData(StorageKeys::CHANNEL_AUTO_PLAY));
}
