/*
 * Drives a browser of archived programmes: a category leads to its channels, a channel to its
 * archive, a day to its programmes, and a click to a play request. rebuild() refills the lists
 * from the content bloc's state and keeps the selection where it can; selectChannel() then clears
 * the old archive and loads the new one. loadArchive() and playAfterDelay() resume later, so they
 * compare m_archiveRequest and m_channel with what they started from and stop if either has
 * changed. The programmes on show are also handed to the bloc, so the row numbers passed to it
 * must match the day model.
 */
#include "reply_controller.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDateTime>
#include <QTimer>

#include "blocs/content/catalog_index.h"
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/stream_addresses.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/platform/memory_release.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "shared/utils/clock.h"

ReplyController::ReplyController(QObject *parent) : ReplyController(AppEnvironment::current(), parent) {}

ReplyController::ReplyController(const AppEnvironment &env, QObject *parent)
    : QObject(parent), m_env(env), m_categories(new LiveCategoryModel(this)), m_channels(new LiveChannelModel(this)),
      m_dayPrograms(new ProgramListModel(this))
{
    connect(&m_lock, &ParentalSession::pendingChanged, this, &ReplyController::pinPendingChanged);
    m_channels->setLock(&m_lock);
    connect(&m_lock, &ParentalSession::unlockedChanged, m_channels, &LiveChannelModel::picturesChanged);
    // Comes last, because its rebuild() already fills the models and asks the lock.
    start();
}

ReplyController::~ReplyController() = default;

void ReplyController::start()
{
    if (!m_env.isValid())
        return;
    // The lock gets its protected ids and the catalogue before rebuild(), which asks it about each
    // category.
    m_lock.setProtectedIds(ContentsType::channel, m_env.storage->getLockedCategories(ContentsType::channel));
    m_lock.setCatalog(m_env.bloc);
    m_showArchiveIcon = ArchiveIconSetting::shown();
    connect(m_env.bloc, &ContentBloc::loadChanged, this, &ReplyController::loadingChanged);
    connect(m_env.bloc, &ContentBloc::catalogRevisionChanged, this, &ReplyController::rebuild);
    rebuild();
}

bool ReplyController::loading() const
{
    return m_env.bloc && m_env.bloc->loadPhase() == ContentBloc::Loading;
}

void ReplyController::setChannelId(const QString &id)
{
    if (id == m_channelId)
        return;
    m_channelId = id;
    // An empty id switches back to browser mode. The mode is signalled before the lists are
    // refilled.
    Q_EMIT channelModeChanged();
    rebuild();
}

QString ReplyController::dayOf(qint64 epochSeconds)
{
    // The fixed pattern lets days be compared as text. It follows the local zone: second 0 is
    // 1970-01-01 in UTC, but the day before in zones west of it.
    return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(QStringLiteral("yyyy-MM-dd"));
}

// ---------------------------------------------------------------- lists

void ReplyController::rebuild()
{
    if (!m_env.bloc)
        return;
    // Index positions and the channel list are taken from this one state, so a position always
    // refers to the list it was made for.
    m_source = m_env.bloc->state();
    if (channelMode()) {
        m_categories->reset({}, {});
        m_channels->reset(m_source.channels, {});
        const ChannelPtr channel = m_env.bloc->findChannel(m_channelId);
        // Compares records, not ids: the same record keeps its loaded archive, a replaced one
        // loads it again, and a null one clears the selection.
        if (channel != m_channel)
            selectChannel(channel);
        return;
    }
    // Categories that are not hidden and hold an archived channel, in the
    // provider's order, with their number of archived channels.
    const QList<CategoryPtr> &all = m_source.channelCategories;
    const QList<ChannelPtr> &channels = m_source.channels;
    QList<CategoryPtr> rows;
    std::vector<int> counts;
    if (m_source.index) {
        for (const CategoryPtr &c : all) {
            if (m_lock.isProtected(ContentsType::channel, c->id) || CatalogFilter::isSpecialCategory(c->id))
                continue;
            // A category with five channels, two of them archived, gets a row with the count 2;
            // with none archived it gets no row.
            int archived = 0;
            for (const int p : m_source.index->channels.positions(c->id))
                archived += channels[p]->tvArchived ? 1 : 0;
            if (archived > 0) {
                rows.append(c);
                counts.push_back(archived);
            }
        }
    }
    // The id is read before the reset, since the old row number means nothing in the new list. A
    // category that moved from row 2 to row 3 stays selected at 3; one that is gone gives way to
    // row 0, and with no rows the index stays negative.
    const QString previous = m_categories->idAt(m_categoryIndex);
    m_categories->reset(std::move(rows), std::move(counts));
    m_categoryIndex = m_categories->indexOfId(previous);
    if (m_categoryIndex < 0 && m_categories->count() > 0)
        m_categoryIndex = 0;
    std::vector<int> positions;
    // Rows are added only when the state has an index, so a category found here means the index
    // can be used without another test.
    if (const CategoryPtr category = m_categories->at(m_categoryIndex)) {
        for (const int p : m_source.index->channels.positions(category->id)) {
            if (channels[p]->tvArchived)
                positions.push_back(p);
        }
    }
    m_channels->reset(channels, std::move(positions));
    // The first channel, unless the selected one is still listed.
    const int row = m_channel ? m_channels->indexOfId(m_channel->id) : -1;
    // Matched by id: a channel that is still listed keeps its archive, and only its row number is
    // updated.
    if (row >= 0) {
        m_channelIndex = row;
        Q_EMIT selectionChanged();
    } else {
        // With no channels the row is -1 and at() gives null, so selectChannel() just empties the
        // archive.
        m_channelIndex = m_channels->count() > 0 ? 0 : -1;
        selectChannel(m_channels->at(m_channelIndex));
    }
}

void ReplyController::chooseCategory(int row)
{
    const CategoryPtr category = m_categories->at(row);
    if (!category)
        return;
    // The action may run only after a PIN has been answered, when this controller could be gone.
    QPointer<ReplyController> self(this);
    m_lock.run(m_lock.categoryNeedsPin(ContentsType::channel, *category), [self, category] {
        if (!self)
            return;
        // The row is looked up again by id, because the list may have been rebuilt while the PIN
        // was pending.
        const int at = self->m_categories->indexOfId(category->id);
        if (at < 0)
            return;
        self->m_lock.unlockCategory(ContentsType::channel, category->id);
        self->m_categoryHighlight = true;
        if (at != self->m_categoryIndex) {
            self->m_categoryIndex = at;
            // Without a selected channel, rebuild() picks the first one of the new category.
            // Choosing the current category again skips this and keeps channel and archive.
            self->m_channel.reset();
            self->clearArchive();
            self->m_env.bloc->selectChannel(true, at);
            self->rebuild();
        }
        Q_EMIT self->selectionChanged();
        Q_EMIT self->categoryChosen(at);
    });
}

void ReplyController::chooseChannel(int row)
{
    const ChannelPtr channel = m_channels->at(row);
    if (!channel)
        return;
    QPointer<ReplyController> self(this);
    // The check gets both the channel's own category and the one it is listed under.
    const bool ask = m_lock.needsPin(ContentsType::channel, channel->id, channel->title, channel->categoryId,
                                     m_categories->idAt(m_categoryIndex));
    m_lock.run(ask, [self, channel] {
        if (!self)
            return;
        // As with categories, the row may have moved or gone by the time the PIN is answered.
        const int at = self->m_channels->indexOfId(channel->id);
        if (at < 0)
            return;
        self->m_lock.admit(ContentsType::channel, channel->id, channel->title, channel->categoryId);
        self->m_categoryHighlight = false;
        self->m_channelIndex = at;
        // Choosing the selected channel again only moves the highlight; its archive is not fetched
        // a second time.
        if (channel != self->m_channel)
            self->selectChannel(channel);
        else
            Q_EMIT self->selectionChanged();
    });
}

void ReplyController::selectChannel(const ChannelPtr &channel)
{
    // Set before loadArchive(), which drops its answer when m_channel is not the channel it was
    // started for.
    m_channel = channel;
    clearArchive();
    Q_EMIT selectionChanged();
    if (m_channel)
        loadArchive(m_channel);
}

// ---------------------------------------------------------------- the archive

void ReplyController::clearArchive()
{
    ++m_archiveRequest; // an answer still on its way is for another channel now
    m_programs.clear();
    m_days.clear();
    m_dayIndex = -1;
    m_dayPrograms->clear();
    m_archiveLoading = false;
    // Comes after the day model is cleared, so that program(), read again on this signal, finds no
    // rows and returns an empty map.
    setProgramIndex(-1);
    // The programme player reads the holder's list: never another channel's.
    if (m_env.bloc && m_env.bloc->hasPrograms())
        m_env.bloc->updatePrograms({});
    Q_EMIT archiveChanged();
}

// The channel is taken by value, so the coroutine holds its own reference while it waits for the
// answer.
QCoro::Task<> ReplyController::loadArchive(ChannelPtr channel)
{
    // The number marks this load as the newest; a later load or a clearArchive() raises it and
    // makes this answer void.
    const quint64 request = ++m_archiveRequest;
    m_archiveLoading = true;
    Q_EMIT archiveChanged();
    QPointer<ReplyController> self(this);
    const PlaylistContextPtr context = m_env.context();
    auto fetching = m_env.content->getPrograms(context, channel->id, true);
    GuideResult result = co_await std::move(fetching);
    if (!self || request != m_archiveRequest || m_channel != channel || !m_env.isCurrent(context))
        co_return;
    m_programs = result.programs;
    m_days.clear();
    // Days are listed in the order in which they first appear: starts on Monday, Monday and
    // Tuesday give two tabs.
    for (const ProgramPtr &p : std::as_const(m_programs)) {
        const QString day = dayOf(ProgramListModel::seconds(p->startTimestamp));
        if (!m_days.contains(day))
            m_days << day;
    }
    // Today when it has programmes, else the first day; none without days.
    const qsizetype today = m_days.indexOf(dayOf(Clock::nowSecs()));
    // Lowered before showDay(), whose archiveChanged signal makes the view read it.
    m_archiveLoading = false;
    showDay(today >= 0 ? int(today) : (m_days.isEmpty() ? -1 : 0), true);
}

void ReplyController::showDay(int day, bool withOnAir)
{
    // A day outside the list becomes -1, which shows no programmes.
    m_dayIndex = day >= 0 && day < m_days.size() ? day : -1;
    QList<ProgramPtr> shown;
    if (m_dayIndex >= 0) {
        const QString &selected = m_days[m_dayIndex];
        const qint64 now = Clock::nowSecs();
        for (const ProgramPtr &p : std::as_const(m_programs)) {
            const qint64 start = ProgramListModel::seconds(p->startTimestamp);
            const qint64 stop = ProgramListModel::seconds(p->stopTimestamp);
            // With withOnAir, a programme that began the day before and is still running is
            // included: at 00:10, one from 23:30 to 00:30 shows under today.
            if (dayOf(start) == selected || (withOnAir && start < now && now < stop))
                shown.append(p);
        }
    }
    // The model is filled before the index is set, because programChanged makes program() read
    // from it. The bloc gets the same list, so clickProgram() can pass it a plain row number.
    m_dayPrograms->reset(shown, m_env.util->getTimeFormat(true));
    setProgramIndex(shown.isEmpty() ? -1 : 0);
    m_env.bloc->updatePrograms(shown);
    Q_EMIT archiveChanged();
}

void ReplyController::chooseDay(int day)
{
    if (day < 0 || day >= m_days.size())
        return;
    // The running programme is added only to today's tab; other days show just what starts on
    // them.
    const bool today = m_days[day] == dayOf(Clock::nowSecs());
    showDay(day, today);
}

void ReplyController::setProgramIndex(int row)
{
    m_programIndex = row;
    // Signalled even when the row is the same, since showDay() can put another programme behind
    // row 0.
    Q_EMIT programChanged();
}

QVariantMap ReplyController::program() const
{
    // An index of -1 falls back to row 0, and an empty model then fails the count test.
    const int row = m_programIndex < 0 ? 0 : m_programIndex;
    if (row >= m_dayPrograms->count())
        return {};
    const auto v = [&](int role) { return m_dayPrograms->value(row, role); };
    return {{QStringLiteral("title"), v(ProgramListModel::TitleRole)},
            {QStringLiteral("description"), v(ProgramListModel::DescriptionRole)},
            {QStringLiteral("startText"), v(ProgramListModel::StartTextRole)},
            {QStringLiteral("stopText"), v(ProgramListModel::StopTextRole)},
            {QStringLiteral("durationText"), v(ProgramListModel::DurationTextRole)},
            {QStringLiteral("hasArchive"), v(ProgramListModel::HasArchiveRole)}};
}

void ReplyController::hoverProgram(int row)
{
    // Hovering changes the details only; the bloc's selected programme changes on a click.
    if (row >= 0 && row < m_dayPrograms->count() && row != m_programIndex)
        setProgramIndex(row);
}

QString ReplyController::playUrl(int row) const
{
    const ProgramPtr p = m_dayPrograms->at(row);
    if (!p || !m_channel)
        return {};
    return StreamAddresses(m_env.context()).programme(*m_channel, *p).address;
}

void ReplyController::clickProgram(int row)
{
    if (!m_channel || row < 0 || row >= m_dayPrograms->count())
        return;
    setProgramIndex(row);
    m_env.bloc->selectProgram(row);
    // The row is selected at once and playback follows after the delay. The request number goes
    // along to show whether the archive was cleared or reloaded in between.
    playAfterDelay(row, m_channel, m_archiveRequest);
}

QCoro::Task<> ReplyController::playAfterDelay(int row, ChannelPtr channel, quint64 archive)
{
    QPointer<ReplyController> self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(CLICK_DELAY_MS));
    // Another channel's archive came in meanwhile: this click is void.
    if (!self || channel != m_channel || archive != m_archiveRequest)
        co_return;
    const ProgramPtr program = m_dayPrograms->at(row);
    if (!program)
        co_return;
    // Tested before the player is claimed, so an unavailable programme leaves it free.
    if (!program->hasArchive) {
        PopupService::instance()->showToast(QStringLiteral("Unavailable to play the program"));
        co_return;
    }
    // One player at a time: further clicks start nothing until playerClosed() frees it.
    if (!m_playerFree)
        co_return;
    m_playerFree = false;
    Q_EMIT playerFreeChanged();
    const QVariantMap channelMap{{QStringLiteral("id"), channel->id},
                                 {QStringLiteral("title"), channel->title},
                                 {QStringLiteral("icon"), channel->icon},
                                 {QStringLiteral("m3uUrl"), channel->m3uUrl},
                                 {QStringLiteral("containerExtension"), channel->containerExtension},
                                 {QStringLiteral("radio"), channel->radio}};
    Q_EMIT playRequested(channelMap, row, playUrl(row));
}

void ReplyController::playerClosed()
{
    // A repeated call does nothing. The memory release below is tied to qApp, so it still runs a
    // second later if this controller has been destroyed.
    if (m_playerFree)
        return;
    m_playerFree = true;
    Q_EMIT playerFreeChanged();
    // The player's decoder threads leave their freed buffers in the C
    // library's per-thread pools; once the page is gone, give them back.
    QTimer::singleShot(1000, qApp, [] { MemoryRelease::now(); });
}

void ReplyController::leave()
{
    if (m_env.bloc)
        m_env.bloc->clearSearch(true);
}
