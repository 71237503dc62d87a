#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "shared/utils/vantoro_export.h"
#include "blocs/content/content_state.h"
#include "shared/utils/enums.h"

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_bloc.h"
#include "shared/config/app_environment.h"
#include "views/controls/parental_session.h"

// One row of search results: positions into one list of the catalogue state
// the results were made from, so no record is copied.
class VANTORO_EXPORT SearchResultModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SearchController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Enums::ContentsType kind READ kind CONSTANT)
public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, IconRole, CategoryIdRole, LikedRole, RatingRole };
    Q_ENUM(Roles)

    explicit SearchResultModel(Enums::ContentsType kind, QObject *parent = nullptr);
    // Icons of locked categories' items show the lock picture until unlocked.
    void setLock(const ParentalSession *lock);
    void picturesChanged();

    [[nodiscard]] Enums::ContentsType kind() const { return m_kind; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows (positions into `state`'s list of this kind) with
    // `rows`, which gets the previous rows' storage back to be filled again.
    void setRows(const ContentState &state, std::vector<int> &rows);
    [[nodiscard]] const std::vector<int> &rows() const { return m_rows; }
    [[nodiscard]] QString idAt(int row) const;
    [[nodiscard]] QString titleAt(int row) const;
    [[nodiscard]] QString categoryIdAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    Enums::ContentsType m_kind;
    const ParentalSession *m_lock = nullptr;
    ContentState m_source;
    std::vector<int> m_rows;
};

// The titles of one item list, lower-cased, in one text (each followed by
// U+0000, which no search text holds), so that a search is a scan of one
// block of memory instead of a visit to every record.
class VANTORO_EXPORT LowerTitles
{
public:
    template<typename List>
    void build(const List &items)
    {
        // One block of the right size: growing it step by step would move
        // it, and a block just moved is slow to read the first time.
        qsizetype size = 0;
        for (const auto &item : items)
            size += item->title.size() + 1;
        m_text = QString();
        m_text.reserve(size);
        m_starts.clear();
        m_starts.reserve(size_t(items.size()) + 1);
        for (const auto &item : items) {
            m_starts.push_back(m_text.size());
            m_text += item->title.toLower();
            m_text += QChar(0);
        }
        m_starts.push_back(m_text.size());
    }
    [[nodiscard]] int count() const { return m_starts.empty() ? 0 : int(m_starts.size()) - 1; }
    // The lower-cased title at `position` (valid while this list is).
    [[nodiscard]] QStringView at(int position) const
    {
        const size_t p = size_t(position);
        return QStringView(m_text).mid(m_starts[p], m_starts[p + 1] - m_starts[p] - 1);
    }
    // The positions, in list order, whose title contains `needle` (already
    // lower-cased; empty: every position), written over `out`.
    void find(const QString &needle, std::vector<int> &out) const;
    [[nodiscard]] std::vector<int> find(const QString &needle) const
    {
        std::vector<int> out;
        find(needle, out);
        return out;
    }

private:
    QString m_text;
    std::vector<qsizetype> m_starts; // where each title begins, and the end
};

// The search screen's rules: one search text over the catalogue's channels,
// films and series (a lower-cased substring of the title), films and series
// ordered by the sort option, the selected cell and its keys, and opening a
// result behind the parental lock.
class VANTORO_EXPORT SearchController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentBloc *bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortIndexChanged)
    // Text keys of the sort options, in option order (the films screen's).
    Q_PROPERTY(QStringList sortKeys READ sortKeys CONSTANT)
    Q_PROPERTY(bool pageMode READ pageMode WRITE setPageMode NOTIFY pageModeChanged)
    Q_PROPERTY(SearchResultModel *channels READ channels CONSTANT)
    Q_PROPERTY(SearchResultModel *movies READ movies CONSTANT)
    Q_PROPERTY(SearchResultModel *series READ series CONSTANT)
    Q_PROPERTY(Row selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    enum Row { NoRow, ChannelRow, MovieRow, SeriesRow };
    // A chosen channel is opened this long after it was chosen.
    static constexpr int OPEN_CHANNEL_DELAY_MS = 100;
    Q_ENUM(Row)
    // Sort options: 0 added (newest first), 1 provider order, 2 rating, 3 A-Z, 4 Z-A.
    static constexpr int SORT_OPTIONS = 5;

    explicit SearchController(QObject *parent = nullptr);
    // Over `env`'s catalogue unless a view or a test sets another.
    explicit SearchController(AppEnvironment env, QObject *parent = nullptr);
    ~SearchController() override;

    [[nodiscard]] ContentBloc *bloc() const;
    void setBloc(ContentBloc *bloc);
    [[nodiscard]] QString searchText() const { return m_text; }
    void setSearchText(const QString &text);
    [[nodiscard]] int sortIndex() const { return m_sort; }
    [[nodiscard]] QStringList sortKeys() const;
    void setSortIndex(int index);
    [[nodiscard]] bool pageMode() const { return m_pageMode; }
    void setPageMode(bool pageMode);
    [[nodiscard]] SearchResultModel *channels() { return &m_channels; }
    [[nodiscard]] SearchResultModel *movies() { return &m_movies; }
    [[nodiscard]] SearchResultModel *series() { return &m_series; }
    [[nodiscard]] Row selectedRow() const { return m_row; }
    [[nodiscard]] int selectedIndex() const { return m_index; }
    [[nodiscard]] bool loading() const;

    // Selects cell `index` of `row`; `scroll` asks the view to bring it in.
    // A row without results selects nothing.
    Q_INVOKABLE void select(Row row, int index, bool scroll = false);
    // A key-down at the screen: true when used. Escape is left to the owner.
    Q_INVOKABLE bool handleKey(int key);
    // Down from the search field: the first cell of the first row with
    // results; false when every row is empty.
    Q_INVOKABLE bool enterResults();
    // Opens cell `index` of `row`, after the PIN when the parental lock asks for it.
    Q_INVOKABLE void open(Row row, int index);
    // The page closes: the live selections go back to none.
    Q_INVOKABLE void resetLiveSelection();

    // Recomputes the results now (the view asks on a new catalogue too).
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void blocChanged();
    void searchTextChanged();
    void sortIndexChanged();
    void pageModeChanged();
    void selectionChanged();
    void loadingChanged();
    // The view brings cell `index` of `row` into sight.
    void scrollRequested(Row row, int index);
    // Up from the channel row: the search field takes the keyboard focus.
    void searchFieldFocusRequested();
    // A result opens: live TV with its channel current (`pinGiven`: the
    // parental lock was passed here), or a detail page.
    void channelOpened(const QString &id, bool pinGiven);
    void movieOpened(const QString &id);
    void seriesOpened(const QString &id);

private:
    // The next row with results above (step -1) or below (step 1) `from`.
    [[nodiscard]] Row nextShownRow(Row from, int step);
    void onCatalogue();
    // Opens a result; `pinGiven` when the parental lock asked and was answered.
    void proceed(Row row, const QString &id, bool pinGiven);
    void openChannel(const QString &id, bool pinGiven);
    // `matches` (positions among `count`) in the order `order`, written over `out`.
    void inOrder(const std::vector<int> &matches, const std::vector<int> &order, int count, std::vector<int> &out);
    // The results of one list for the current text, written over `out`.
    void resultsOf(const LowerTitles &titles, ContentQuery &query, const QString &needle, std::vector<int> &out);
    [[nodiscard]] SearchResultModel *model(Row row);

    AppEnvironment m_env;
    QPointer<ContentBloc> m_bloc;
    ParentalSession m_lock;
    QMetaObject::Connection m_revisionConnection, m_statusConnection;
    QString m_text;
    int m_sort = 0;
    bool m_pageMode = false;
    ContentState m_state; // the lists the results point into
    quint64 m_revision = 0;
    LowerTitles m_channelTitles, m_movieTitles, m_seriesTitles;
    // The films' and series' orders, by the browser's rule.
    ContentQuery m_movieQuery, m_seriesQuery;
    SearchResultModel m_channels{Enums::ContentsType::channel};
    SearchResultModel m_movies{Enums::ContentsType::movie};
    SearchResultModel m_series{Enums::ContentsType::series};
    Row m_row = NoRow;
    int m_index = -1;
    // Storage kept from one keystroke to the next, made at the size of the
    // lists with each catalogue, so that a keystroke takes no new memory from
    // the system: the next rows of each result model (it hands back its
    // previous ones), the matches before ordering, and a mark per position.
    std::vector<int> m_spare[3];
    std::vector<int> m_matches;
    std::vector<char> m_matched; // all 0 between keystrokes
};
