#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <vector>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_state.h"
#include "shared/config/app_environment.h"
#include "views/controls/parental_session.h"
#include "views/live/live_models.h"
#include "views/live/on_air_guide.h"

// The live TV screen: the channel categories and the channels of the chosen
// one, filtered by the catalogue holder's search text, in the user's category
// order, without the categories hidden in the settings, sorted by the live
// sort setting; the current channel with its guide; favourites; the preview
// and full-window states; channel up and down; the parental lock.
//
// The lists are rebuilt from the holder when its catalogue or search text
// changes, and when a mark changes which channels "favorites"
// or "recent" hold. The selected channel row is always the row of the current
// channel in the list shown (-1 when the list does not hold it), so every
// index the screen acts on is within its list.
class VANTORO_EXPORT ChannelsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(LiveCategoryModel *categories READ categories CONSTANT)
    Q_PROPERTY(LiveChannelModel *channels READ channels CONSTANT)
    Q_PROPERTY(ProgramListModel *guide READ guide CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY selectionChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY currentChannelChanged)
    Q_PROPERTY(QString channelId READ channelId NOTIFY currentChannelChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY currentChannelChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY currentChannelChanged)
    Q_PROPERTY(bool channelLiked READ channelLiked NOTIFY currentChannelChanged)
    Q_PROPERTY(bool channelArchived READ channelArchived NOTIFY currentChannelChanged)
    Q_PROPERTY(QVariantMap channel READ channel NOTIFY currentChannelChanged)
    Q_PROPERTY(bool guideLoaded READ guideLoaded NOTIFY guideLoadedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Neither the provider nor the saved catalogue gave the live lists.
    Q_PROPERTY(bool failed READ failed NOTIFY loadingChanged)
    Q_PROPERTY(QString sortMode READ sortMode NOTIFY settingsChanged)
    Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon NOTIFY settingsChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool fullWindow READ fullWindow NOTIFY fullWindowChanged)
    Q_PROPERTY(bool pinPending READ pinPending NOTIFY pinPendingChanged)
    // A channel found elsewhere (the search screen) to show: in its own
    // category when listed here, else in "all", selected and current. The
    // PIN is asked here unless `requestedChannelPinGiven` (it was asked where
    // the channel was found). Kept while the catalogue is loading and does
    // not hold the channel yet.
    Q_PROPERTY(QString requestedChannel READ requestedChannel WRITE setRequestedChannel NOTIFY requestedChannelChanged)
    Q_PROPERTY(bool requestedChannelPinGiven MEMBER m_requestPinGiven NOTIFY requestedChannelChanged)
public:
    // Guide lines shown under the preview, and kept on the channel record.
    static constexpr int GUIDE_SHOWN = 4;
    static constexpr int GUIDE_KEPT = 10;
    // Rows of the specials at the head of the category list.
    static constexpr int SPECIAL_ROWS = 3;

    // Works on the application root's holders and repositories; made in
    // QML, it starts once its properties are set.
    explicit ChannelsController(QObject *parent = nullptr);
    // Works on `env` (tests, benchmarks).
    explicit ChannelsController(const AppEnvironment &env, QObject *parent = nullptr);
    ~ChannelsController() override;

    [[nodiscard]] LiveCategoryModel *categories() const { return m_categories; }
    [[nodiscard]] LiveChannelModel *channels() const { return m_channels; }
    [[nodiscard]] ProgramListModel *guide() const { return m_guide; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] int selectedCategoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] int selectedChannelIndex() const { return m_channelIndex; }
    [[nodiscard]] QString selectedCategoryId() const { return m_categories->idAt(m_categoryIndex); }
    [[nodiscard]] bool hasChannel() const { return bool(m_current); }
    [[nodiscard]] QString channelId() const { return m_current ? m_current->id : QString(); }
    [[nodiscard]] QString channelTitle() const { return m_current ? m_current->title : QString(); }
    [[nodiscard]] QString channelIcon() const { return m_current ? m_current->icon : QString(); }
    [[nodiscard]] bool channelLiked() const { return m_current && m_current->liked; }
    [[nodiscard]] bool channelArchived() const { return m_current && m_current->tvArchived; }
    [[nodiscard]] QVariantMap channel() const;
    [[nodiscard]] ChannelPtr currentChannel() const { return m_current; }
    [[nodiscard]] bool guideLoaded() const { return m_guideLoaded; }
    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool failed() const;
    [[nodiscard]] QString sortMode() const { return m_sortMode; }
    [[nodiscard]] bool showArchiveIcon() const { return m_showArchiveIcon; }
    [[nodiscard]] bool autoPlay() const;
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool fullWindow() const { return m_fullWindow; }
    [[nodiscard]] bool pinPending() const { return m_lock.pending(); }
    [[nodiscard]] QString requestedChannel() const { return m_request; }
    void setRequestedChannel(const QString &id);
    void classBegin() override {}
    void componentComplete() override;
    [[nodiscard]] const QStringList &categoryOrder() const { return m_order; }
    // The programme on air of the channel rows.
    [[nodiscard]] OnAirGuide *onAirGuide() const { return m_onAir; }

    // Typing in either search field.
    Q_INVOKABLE void search(const QString &text);
    // A click on category row `row` (after the PIN for an adult or protected one).
    Q_INVOKABLE void chooseCategory(int row);
    // A click or Enter on channel row `row`: the first plays it in the
    // preview, the second opens the full window.
    Q_INVOKABLE void chooseChannel(int row);
    // Channel up (next) or down from the players; nothing at either end.
    Q_INVOKABLE void skip(bool next);
    // The full window's typed channel number: the row numbered so in the
    // list (1 the first), behind the lock as channel up and down.
    Q_INVOKABLE void playNumber(int number);
    // A click on the preview.
    Q_INVOKABLE void previewClicked();
    Q_INVOKABLE void exitFullWindow();
    Q_INVOKABLE void toggleFavorite();
    // Category `fromRow` dropped on the row of category `toRow`.
    Q_INVOKABLE void moveCategory(int fromRow, int toRow);
    // Whether category row `row` may be dragged (every row after the specials).
    Q_INVOKABLE bool canDrag(int row) const;
    // The PIN prompt's answer for the waiting action.
    Q_INVOKABLE void pinAnswered(bool accepted) { m_lock.answer(accepted); }
    // The guide button: the catch-up page for the current channel.
    Q_INVOKABLE void openGuide();
    // The players' retry and picture-mode requests: the lists are rebuilt.
    Q_INVOKABLE void reload() { rebuild(); }

Q_SIGNALS:
    void searchTextChanged();
    void selectionChanged();
    void currentChannelChanged();
    void guideLoadedChanged();
    void loadingChanged();
    void settingsChanged();
    void autoPlayChanged();
    void activeChanged();
    void fullWindowChanged();
    void pinPendingChanged();
    void requestedChannelChanged();
    // For the view: scroll the channel list to its top and focus category row `row`.
    void categoryChosen(int row);
    // For the view: focus channel row `row`.
    void channelChosen(int row);
    // The channel playing was chosen again: the player retries it if its
    // stream had failed.
    void sameChannelChosen();
    // The full window was left: the view scrolls both lists to the selection.
    void fullWindowLeft(int categoryRow, int channelRow);
    // The guide button was pressed for the current channel.
    void guideRequested(const QString &channelId);

private:
    ChannelsController(const AppEnvironment &env, bool startNow, QObject *parent);
    void start();
    void readSettings();
    // Shows the requested channel; true when it was opened at once.
    bool openRequested();
    // Everything again from the holder's state.
    void rebuild();
    void rebuildCategories();
    void fillChannels();
    void syncChannelRow();
    void selectChannel(const ChannelPtr &channel);
    void recordWatched(const ChannelModel &channel);
    void specialCounts();
    // The query's request for this screen's search, order, hidden ids and
    // sort; with the stored watched ids when `withWatched`.
    [[nodiscard]] CatalogRequest request(bool withWatched) const;
    // Place of the current channel in the holder's list, -1 when absent.
    [[nodiscard]] int currentPosition();
    void onRecordMarked(Enums::ContentsType kind, const QString &id);
    void setCurrent(ChannelPtr channel);
    void playRow(int row);
    void showGuideFromRecord();
    QCoro::Task<> loadGuide(ChannelPtr channel);
    [[nodiscard]] const CategoryModel *categoryOf(const ChannelModel &channel) const;
    [[nodiscard]] bool channelNeedsPin(const ChannelModel &channel) const;
    void indexCatalogue();

    AppEnvironment m_env;
    LiveCategoryModel *m_categories;
    LiveChannelModel *m_channels;
    ProgramListModel *m_guide;
    OnAirGuide *m_onAir;
    ParentalSession m_lock;
    ContentState m_source; // the holder's lists the rows point into
    quint64 m_indexedRevision = ~quint64(0);
    QHash<QString, int> m_categoryPosition; // category id -> position in channelCategories
    ChannelQuery m_query;
    QStringList m_order;     // category ids in the user's order
    QStringList m_hiddenIds; // categories the settings hide (and protect)
    QString m_searchText;
    QString m_sortMode = QStringLiteral("default");
    bool m_showArchiveIcon = true;
    int m_categoryIndex = -1;
    int m_channelIndex = -1;
    ChannelPtr m_current;
    int m_currentPosition = -1;
    quint64 m_guideRequest = 0;
    bool m_guideLoaded = false;
    bool m_firstLoad = true;
    bool m_active = true;
    bool m_fullWindow = false;
    QString m_request; // a channel to open once the catalogue holds it
    bool m_requestPinGiven = false;
    bool m_started = false;
};
