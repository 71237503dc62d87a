#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "blocs/content/content_state.h"
#include "shared/config/app_environment.h"
#include "views/controls/parental_session.h"
#include "views/live/live_models.h"

// The catch-up screen. Browser mode (no channel given): the channel
// categories that hold archived channels, the archived channels of the chosen
// one and the archive of the chosen channel. Channel mode (`channelId` set):
// the archive of that channel only. The archive is shown by day; a programme
// click plays it through the time-shift address.
//
// Archive answers for a channel that is no longer selected, or for another
// playlist, are dropped; the programmes shown always belong to the selected
// channel, so a click never plays one channel's id with another's times.
class VANTORO_EXPORT ReplyController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelModeChanged)
    Q_PROPERTY(bool channelMode READ channelMode NOTIFY channelModeChanged)
    Q_PROPERTY(LiveCategoryModel *categories READ categories CONSTANT)
    Q_PROPERTY(LiveChannelModel *channels READ channels CONSTANT)
    Q_PROPERTY(ProgramListModel *programs READ programs CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool categoryHighlight READ categoryHighlight NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY selectionChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY selectionChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedChannelId READ selectedChannelId NOTIFY selectionChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY archiveChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY archiveChanged)
    Q_PROPERTY(bool archiveLoading READ archiveLoading NOTIFY archiveChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY programChanged)
    Q_PROPERTY(QVariantMap program READ program NOTIFY programChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon CONSTANT)
    Q_PROPERTY(bool playerFree READ playerFree NOTIFY playerFreeChanged)
    Q_PROPERTY(bool pinPending READ pinPending NOTIFY pinPendingChanged)
public:
    static constexpr int CLICK_DELAY_MS = 50;

    explicit ReplyController(QObject *parent = nullptr);
    explicit ReplyController(const AppEnvironment &env, QObject *parent = nullptr);
    ~ReplyController() override;

    [[nodiscard]] QString channelId() const { return m_channelId; }
    // Channel mode for the channel with this stream id: its archive is loaded once.
    void setChannelId(const QString &id);
    [[nodiscard]] bool channelMode() const { return !m_channelId.isEmpty(); }
    [[nodiscard]] LiveCategoryModel *categories() const { return m_categories; }
    [[nodiscard]] LiveChannelModel *channels() const { return m_channels; }
    [[nodiscard]] ProgramListModel *programs() const { return m_dayPrograms; }
    [[nodiscard]] int selectedCategoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] int selectedChannelIndex() const { return m_channelIndex; }
    [[nodiscard]] bool categoryHighlight() const { return m_categoryHighlight; }
    [[nodiscard]] QString selectedCategoryId() const { return m_categories->idAt(m_categoryIndex); }
    [[nodiscard]] bool hasChannel() const { return bool(m_channel); }
    [[nodiscard]] QString channelTitle() const { return m_channel ? m_channel->title : QString(); }
    [[nodiscard]] QString selectedChannelId() const { return m_channel ? m_channel->id : QString(); }
    [[nodiscard]] ChannelPtr selectedChannel() const { return m_channel; }
    [[nodiscard]] QStringList days() const { return m_days; }
    [[nodiscard]] int selectedDayIndex() const { return m_dayIndex; }
    [[nodiscard]] bool archiveLoading() const { return m_archiveLoading; }
    [[nodiscard]] int selectedProgramIndex() const { return m_programIndex; }
    // The details of the selected programme (-1 shows the first): title,
    // description, startText, stopText, durationText; empty without programmes.
    [[nodiscard]] QVariantMap program() const;
    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool showArchiveIcon() const { return m_showArchiveIcon; }
    [[nodiscard]] bool playerFree() const { return m_playerFree; }
    [[nodiscard]] bool pinPending() const { return m_lock.pending(); }

    // The day of an instant as the tabs name it ("yyyy-MM-dd", local time).
    [[nodiscard]] static QString dayOf(qint64 epochSeconds);
    // The time-shift address of day programme `row` of the selected channel; "" when none.
    [[nodiscard]] Q_INVOKABLE QString playUrl(int row) const;

    Q_INVOKABLE void chooseCategory(int row);
    Q_INVOKABLE void chooseChannel(int row);
    Q_INVOKABLE void chooseDay(int day);
    // The mouse entered programme cell `row`: its details show at the top.
    Q_INVOKABLE void hoverProgram(int row);
    Q_INVOKABLE void clickProgram(int row);
    // The programme player page has closed.
    Q_INVOKABLE void playerClosed();
    // Leaving the screen (back button, the player's exit).
    Q_INVOKABLE void leave();
    Q_INVOKABLE void pinAnswered(bool accepted) { m_lock.answer(accepted); }

Q_SIGNALS:
    void channelModeChanged();
    void selectionChanged();
    void archiveChanged();
    void programChanged();
    void loadingChanged();
    void playerFreeChanged();
    void pinPendingChanged();
    // For the view: scroll the channel list to its top and focus category row `row`.
    void categoryChosen(int row);
    // Open the programme player for day programme `row` of channel `channel`, at `url`.
    void playRequested(const QVariantMap &channel, int row, const QString &url);

private:
    void start();
    void rebuild();
    void selectChannel(const ChannelPtr &channel);
    void clearArchive();
    void showDay(int day, bool withOnAir);
    void setProgramIndex(int row);
    QCoro::Task<> loadArchive(ChannelPtr channel);
    QCoro::Task<> playAfterDelay(int row, ChannelPtr channel, quint64 archive);

    AppEnvironment m_env;
    LiveCategoryModel *m_categories;
    LiveChannelModel *m_channels;
    ProgramListModel *m_dayPrograms;
    ParentalSession m_lock;
    ContentState m_source;
    QString m_channelId;
    int m_categoryIndex = -1;
    int m_channelIndex = -1;
    bool m_categoryHighlight = true;
    ChannelPtr m_channel;
    QList<ProgramPtr> m_programs; // every programme of the selected channel's archive
    QStringList m_days;
    int m_dayIndex = -1;
    int m_programIndex = -1;
    quint64 m_archiveRequest = 0;
    bool m_archiveLoading = false;
    bool m_showArchiveIcon = true;
    bool m_playerFree = true;
};
