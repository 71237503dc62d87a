#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "repositories/guide/guide_repository.h"
#include "views/guide/guide_grid_models.h"
#include "shared/config/app_environment.h"
#include "views/live/live_models.h"

// The guide grid: the live screen's channels (its category, its order) down,
// time across in half-hour columns, from the XMLTV guides of the playlist.
// Only a window of it exists at a time: the rows that fit (`rowsShown` from
// `topRow`) and the time that fits (`columns` half hours from the window's
// start); the row and cell models hold that window and nothing more, so the
// size of the channel list costs nothing but its row count.
//
// The focus is a channel row and an instant: moving in time goes from
// programme to programme on the same channel, moving between channels keeps
// the instant, and the window follows the focus. Enter (or a click) on the
// programme on air plays the channel, on a past one kept in the channel's
// archive plays it back, and on any other shows its details.
class VANTORO_EXPORT GuideGridController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LiveChannelModel *channels READ channels WRITE setChannels NOTIFY channelsChanged)
    Q_PROPERTY(GuideGridRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(GuideGridCellModel *cells READ cells CONSTANT)
    Q_PROPERTY(int focusRow READ focusRow WRITE setFocusRow NOTIFY focusChanged)
    Q_PROPERTY(int rowsShown READ rowsShown WRITE setRowsShown NOTIFY windowChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY windowChanged)
    Q_PROPERTY(int topRow READ topRow NOTIFY windowChanged)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY windowChanged)
    Q_PROPERTY(QStringList columnTimes READ columnTimes NOTIFY windowChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY windowChanged)
    // Where now is across the window (0 its start, 1 its end; outside: not shown).
    Q_PROPERTY(double nowPosition READ nowPosition NOTIFY windowChanged)
    // The focused programme: title, timeText, description (empty without one).
    Q_PROPERTY(QVariantMap focused READ focused NOTIFY focusChanged)
    // The details shown over the grid: title, subTitle, timeText, description,
    // episode, categories, picture; empty when closed.
    Q_PROPERTY(QVariantMap details READ details NOTIFY detailsChanged)
public:
    static constexpr qint64 COLUMN_SECONDS = 1800;
    static constexpr qint64 AHEAD_DAYS = 14; // the latest the window goes

    explicit GuideGridController(QObject *parent = nullptr);
    // Works on `env` (tests, benchmarks).
    explicit GuideGridController(const AppEnvironment &env, QObject *parent = nullptr);
    ~GuideGridController() override;

    [[nodiscard]] LiveChannelModel *channels() const { return m_channels; }
    void setChannels(LiveChannelModel *channels);
    [[nodiscard]] GuideGridRowModel *rows() const { return m_rows; }
    [[nodiscard]] GuideGridCellModel *cells() const { return m_cells; }
    [[nodiscard]] int focusRow() const { return m_focusRow; }
    void setFocusRow(int row);
    [[nodiscard]] int rowsShown() const { return m_rowsShown; }
    void setRowsShown(int rows);
    [[nodiscard]] int columns() const { return m_columns; }
    void setColumns(int columns);
    [[nodiscard]] int topRow() const { return m_topRow; }
    [[nodiscard]] int channelCount() const;
    [[nodiscard]] QStringList columnTimes() const;
    [[nodiscard]] QString dayText() const;
    [[nodiscard]] double nowPosition() const;
    [[nodiscard]] QVariantMap focused() const;
    [[nodiscard]] QVariantMap details() const { return m_details; }
    [[nodiscard]] qint64 windowStart() const { return m_windowStart; }
    [[nodiscard]] qint64 focusTime() const { return m_focusTime; }

    // Left (-1) or right (+1): the programme before or after the focused one
    // on the same channel (half an hour where the channel has none).
    Q_INVOKABLE void moveTime(int step);
    // Up or down by `rows` channels, at the same instant.
    Q_INVOKABLE void moveChannel(int rows);
    // Page Up (-1) or Down (+1): a screen of rows.
    Q_INVOKABLE void page(int step);
    // Home: back to now.
    Q_INVOKABLE void toNow();
    // The mouse wheel: the rows move, the focus stays inside them.
    Q_INVOKABLE void scrollRows(int rows);
    // Enter on the focused programme.
    Q_INVOKABLE void activate();
    // A click on cell `index` of the cell model: focused, then as Enter.
    Q_INVOKABLE void clickCell(int index);
    Q_INVOKABLE void closeDetails();

Q_SIGNALS:
    void channelsChanged();
    void focusChanged();
    void windowChanged();
    void detailsChanged();
    // Play channel row `row` of the live screen's list.
    void channelChosen(int row);
    // Play back the programme the catalogue holder was given (its programme
    // list of one, selected) on channel `channelId`.
    void programmeChosen(const QString &channelId);

private:
    struct Found {
        const Guide::Programme *programme = nullptr;
        qsizetype index = -1; // the first programme not ended at the instant; -1 none
        GuideRepository::ChannelGuide guide;
    };
    [[nodiscard]] GuideRepository *guides() const;
    [[nodiscard]] ChannelPtr channelAt(int row) const;
    [[nodiscard]] Found programmeAt(int row, qint64 at) const;
    [[nodiscard]] QString timeText(qint64 start, qint64 stop) const;
    [[nodiscard]] QVariantMap describe(const Found &found, bool full) const;
    void setFocus(int row, qint64 at);
    // Keeps the focus inside the window (moving the window), then rebuilds it.
    void follow();
    void rebuild();

    AppEnvironment m_env;
    QPointer<LiveChannelModel> m_channels;
    GuideGridRowModel *m_rows;
    GuideGridCellModel *m_cells;
    QMetaObject::Connection m_guidesConnection;
    QTimer m_tick; // the line at now moves on
    int m_focusRow = 0;
    int m_topRow = 0;
    int m_rowsShown = 8;
    int m_columns = 4;
    qint64 m_windowStart = 0;
    qint64 m_focusTime = 0;
    QVariantMap m_details;
};
