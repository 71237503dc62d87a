/*
 * Turns a channel list and its programme guides into a small window of rows and cells, and moves a
 * focus (a channel row and an instant) through it. Changes of focus, size or channel list mostly
 * pass through follow(), which shifts the window to hold the focus and then calls rebuild(); steps
 * that leave the focus inside the window call rebuild() directly. rebuild() refills both models
 * and emits windowChanged. Times are epoch seconds, and a channel's shift is subtracted to look a
 * programme up in its guide and added again to show it.
 */
#include "guide_grid_controller.h"

#include <QDateTime>
#include <algorithm>

#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// Rounds down to a multiple of 1800 s: 5000 gives 3600. Division truncates towards zero, so a
// negative time is lowered first: -1 gives -1800, not 0.
qint64 halfHourOf(qint64 t)
{
    const qint64 c = GuideGridController::COLUMN_SECONDS;
    return t >= 0 ? t / c * c : (t - c + 1) / c * c;
}

} // namespace

GuideGridController::GuideGridController(QObject *parent) : GuideGridController(AppEnvironment::current(), parent) {}

// Sets the focus and window to now but builds nothing: the models stay empty until a channel list
// is set, a guide changes or the timer fires.
GuideGridController::GuideGridController(const AppEnvironment &env, QObject *parent)
    : QObject(parent), m_env(env), m_rows(new GuideGridRowModel(this)), m_cells(new GuideGridCellModel(this))
{
    const qint64 now = Clock::nowSecs();
    m_focusTime = now;
    m_windowStart = halfHourOf(now);
    if (GuideRepository *g = guides())
        m_guidesConnection = connect(g, &GuideRepository::guidesChanged, this, &GuideGridController::rebuild);
    // Which programme is on air or past, and where the line at now sits, depend on the clock, so
    // the window is rebuilt every 30 s even without input. The tick does not move the window.
    m_tick.setInterval(30000);
    connect(&m_tick, &QTimer::timeout, this, &GuideGridController::rebuild);
    m_tick.start();
}

GuideGridController::~GuideGridController() = default;

// Null without a catalogue holder; programmeAt() then finds nothing and the rows get empty cells.
GuideRepository *GuideGridController::guides() const
{
    return m_env.content ? &m_env.content->guides() : nullptr;
}

void GuideGridController::setChannels(LiveChannelModel *channels)
{
    if (m_channels == channels)
        return;
    // Drops every connection from the old list, or its later resets would still throw the focus
    // back to the top.
    if (m_channels)
        disconnect(m_channels, nullptr, this, nullptr);
    m_channels = channels;
    if (m_channels) {
        // A new list (another category, a search) starts at its top.
        connect(m_channels, &QAbstractItemModel::modelReset, this, [this] {
            m_focusRow = 0;
            m_topRow = 0;
            rebuild();
            Q_EMIT focusChanged();
        });
        connect(m_channels, &QAbstractItemModel::dataChanged, this, &GuideGridController::rebuild);
    }
    Q_EMIT channelsChanged();
    follow();
}

int GuideGridController::channelCount() const
{
    return m_channels ? m_channels->count() : 0;
}

void GuideGridController::setFocusRow(int row)
{
    setFocus(row, m_focusTime);
}

void GuideGridController::setRowsShown(int rows)
{
    rows = std::max(1, rows);
    if (rows == m_rowsShown)
        return;
    m_rowsShown = rows;
    follow();
}

void GuideGridController::setColumns(int columns)
{
    // At least one column, because nowPosition() and rebuild() divide by the window's span.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    follow();
}

QStringList GuideGridController::columnTimes() const
{
    QStringList list;
    for (int i = 0; i < m_columns; ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(m_windowStart + i * COLUMN_SECONDS);
        list.append(m_env.util ? m_env.util->getTimeFormat().format(at) : at.toString(u"HH:mm"_s));
    }
    return list;
}

// The local day of the window's first column; a window that runs past midnight still shows the day
// it starts on.
QString GuideGridController::dayText() const
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(m_windowStart).date(), u"ddd d MMM"_s);
}

// With 4 columns the span is 7200 s, so 1800 s after the window's start gives 0.25. The result is
// negative before the window and above 1 after it.
double GuideGridController::nowPosition() const
{
    return double(Clock::nowSecs() - m_windowStart) / double(m_columns * COLUMN_SECONDS);
}

ChannelPtr GuideGridController::channelAt(int row) const
{
    return m_channels ? m_channels->at(row) : nullptr;
}

// In a gap between programmes the result has an index (the next programme) but no programme;
// moveTime() and rebuild() rely on that difference. Without a channel or a valid guide both stay
// unset.
GuideGridController::Found GuideGridController::programmeAt(int row, qint64 at) const
{
    Found found;
    const ChannelPtr channel = channelAt(row);
    GuideRepository *g = guides();
    if (!channel || !g)
        return found;
    found.guide = g->guideOf(channel->id);
    if (!found.guide.isValid())
        return found;
    const Guide::Channel &c = found.guide.guide->channel(found.guide.channel);
    // The guide is searched in its own unshifted time: with a shift of 3600, the instant 10000 is
    // looked up as 6400.
    found.index = found.guide.guide->programmeAt(c, at - found.guide.shift);
    const auto list = found.guide.programmes();
    if (found.index >= 0 && list[size_t(found.index)].start + found.guide.shift <= at)
        found.programme = &list[size_t(found.index)];
    return found;
}

QString GuideGridController::timeText(qint64 start, qint64 stop) const
{
    const DateFormatter format = m_env.util ? m_env.util->getTimeFormat() : DateFormatter(u"HH:mm"_s);
    return format.format(QDateTime::fromSecsSinceEpoch(start)) + u" - "_s
           + format.format(QDateTime::fromSecsSinceEpoch(stop));
}

// An empty map stands for "no programme"; closeDetails() likewise takes an empty map as closed.
QVariantMap GuideGridController::describe(const Found &found, bool full) const
{
    if (!found.programme)
        return {};
    const Guide &guide = *found.guide.guide;
    const Guide::Programme &p = *found.programme;
    const qint64 shift = found.guide.shift;
    QVariantMap map{{u"title"_s, guide.text(p.title)},
                    {u"timeText"_s, timeText(p.start + shift, p.stop + shift)},
                    {u"description"_s, guide.text(p.description)}};
    if (full) {
        map.insert(u"subTitle"_s, guide.text(p.subTitle));
        map.insert(u"episode"_s, guide.text(p.episode));
        map.insert(u"categories"_s, guide.text(p.categories));
        map.insert(u"picture"_s, guide.text(p.icon));
        map.insert(u"dayText"_s,
                   QLocale::c().toString(QDateTime::fromSecsSinceEpoch(p.start + shift).date(), u"dddd d MMMM"_s));
    }
    return map;
}

QVariantMap GuideGridController::focused() const
{
    return describe(programmeAt(m_focusRow, m_focusTime), false);
}

// Clamps first and compares afterwards, so pushing against the first or last channel changes
// nothing and emits nothing. The window has followed by the time focusChanged goes out.
void GuideGridController::setFocus(int row, qint64 at)
{
    const int count = channelCount();
    // An empty list gets row 0 without the clamp, whose upper bound of -1 would lie below its
    // lower one.
    row = count > 0 ? std::clamp(row, 0, count - 1) : 0;
    const qint64 now = Clock::nowSecs();
    at = std::clamp(at, now - GuideRepository::KEEP_DAYS * 86400, now + AHEAD_DAYS * 86400);
    if (row == m_focusRow && at == m_focusTime)
        return;
    m_focusRow = row;
    m_focusTime = at;
    follow();
    Q_EMIT focusChanged();
}

void GuideGridController::follow()
{
    const qint64 span = m_columns * COLUMN_SECONDS;
    // The window stays put while the focus is inside it; once outside, it jumps so that the
    // focus's half hour is the first column. From a window of 0 to 7200, a focus at 7500 moves the
    // start to 7200.
    if (m_focusTime < m_windowStart || m_focusTime >= m_windowStart + span)
        m_windowStart = halfHourOf(m_focusTime);
    // Scrolls by the fewest rows that show the focus: with 8 rows from 0, focus row 8 gives top
    // row 1.
    if (m_focusRow < m_topRow)
        m_topRow = m_focusRow;
    else if (m_focusRow >= m_topRow + m_rowsShown)
        m_topRow = m_focusRow - m_rowsShown + 1;
    // Leaves no blank rows below the last channel: 10 channels with 8 shown allow a top row of 2
    // at most, and a shorter list stays at 0.
    m_topRow = std::clamp(m_topRow, 0, std::max(0, channelCount() - m_rowsShown));
    rebuild();
}

void GuideGridController::moveTime(int step)
{
    if (step == 0)
        return;
    const Found f = programmeAt(m_focusRow, m_focusTime);
    const auto list = f.guide.programmes();
    const qint64 shift = f.guide.shift;
    // f.index is the first programme not ended at the focus: the focused one
    // when the focus is inside it, else the next after a gap.
    qsizetype target = -1;
    // Inside a programme the next one is index + 1; in a gap, index already is the next one. Going
    // back, index - 1 fits both cases, and with nothing left to end the last programme is taken.
    if (step > 0)
        target = f.index < 0 ? -1 : (f.programme ? f.index + 1 : f.index);
    else
        target = (f.index < 0 ? qsizetype(list.size()) : f.index) - 1;
    if (target >= 0 && target < qsizetype(list.size())) {
        setFocus(m_focusRow, list[size_t(target)].start + shift);
        return;
    }
    // No programme that way: step on the half-hour raster instead, so a focus at 5000 moves right
    // to 5400.
    setFocus(m_focusRow, halfHourOf(m_focusTime) + step * COLUMN_SECONDS);
}

void GuideGridController::moveChannel(int rows)
{
    setFocus(m_focusRow + rows, m_focusTime);
}

// Focus and top row move by the same amount, so the focus keeps its place on screen except near
// the ends. With 20 channels, 8 shown, top row 4 and focus 6, a page down gives 12 and 14.
void GuideGridController::page(int step)
{
    const int count = channelCount();
    if (count == 0)
        return;
    const int target = std::clamp(m_focusRow + step * m_rowsShown, 0, count - 1);
    m_topRow = std::clamp(m_topRow + step * m_rowsShown, 0, std::max(0, count - m_rowsShown));
    if (target == m_focusRow) {
        follow();
        return;
    }
    m_focusRow = target;
    follow();
    Q_EMIT focusChanged();
}

void GuideGridController::toNow()
{
    const qint64 now = Clock::nowSecs();
    // Set here because follow() would leave the window alone if now were already in it, say in its
    // third column.
    m_windowStart = halfHourOf(now);
    if (m_focusTime == now) {
        rebuild();
        return;
    }
    m_focusTime = now;
    follow();
    Q_EMIT focusChanged();
}

void GuideGridController::scrollRows(int rows)
{
    const int count = channelCount();
    const int top = std::clamp(m_topRow + rows, 0, std::max(0, count - m_rowsShown));
    if (top == m_topRow)
        return;
    m_topRow = top;
    // The focus is dragged along by the edge it meets: with rows 0 to 7 shown and the focus on 0,
    // scrolling by 3 puts both the top row and the focus on 3.
    const int row = std::clamp(m_focusRow, m_topRow, std::min(count - 1, m_topRow + m_rowsShown - 1));
    const bool moved = row != m_focusRow;
    m_focusRow = row;
    rebuild();
    if (moved)
        Q_EMIT focusChanged();
}

void GuideGridController::activate()
{
    const ChannelPtr channel = channelAt(m_focusRow);
    if (!channel)
        return;
    const Found f = programmeAt(m_focusRow, m_focusTime);
    const qint64 now = Clock::nowSecs();
    // In a gap, or without a guide, there is no programme to act on, so the channel itself is
    // played.
    if (!f.programme) {
        Q_EMIT channelChosen(m_focusRow);
        return;
    }
    const qint64 start = f.programme->start + f.guide.shift, stop = f.programme->stop + f.guide.shift;
    // The start counts and the stop does not, so at the moment one programme ends and the next
    // begins only the later one is on air.
    if (start <= now && now < stop) {
        Q_EMIT channelChosen(m_focusRow);
        return;
    }
    if (stop <= now && GuideRepository::isArchived(*channel, start, now) && m_env.bloc) {
        // The list of one must be handed over before index 0 is selected, and both before the
        // signal, whose receiver expects the programme to be selected.
        m_env.bloc->updatePrograms(
            {GuideRepository::programmeOf(*f.guide.guide, *f.programme, f.guide.shift, channel.get(), now)});
        m_env.bloc->selectProgram(0);
        Q_EMIT programmeChosen(channel->id);
        return;
    }
    // What is left is a programme still to come, or a past one that cannot be played back.
    m_details = describe(f, true);
    Q_EMIT detailsChanged();
}

void GuideGridController::clickCell(int index)
{
    const GuideGridCellModel::Cell *cell = m_cells->at(index);
    if (!cell)
        return;
    // Cells count rows from the top of the view, the focus counts them in the whole channel list.
    const int row = m_topRow + cell->row;
    // The instant clicked stands for the programme: its start, or the
    // window's start for one begun before it.
    const qint64 at = cell->empty ? m_focusTime : std::max(cell->start, m_windowStart);
    // The clicked cell is already in view, so the window need not follow. rebuild() replaces the
    // model's cells, so `cell` must not be used after it; row and instant were taken before.
    if (row != m_focusRow || at != m_focusTime) {
        m_focusRow = row;
        m_focusTime = at;
        rebuild();
        Q_EMIT focusChanged();
    }
    activate();
}

void GuideGridController::closeDetails()
{
    if (m_details.isEmpty())
        return;
    m_details.clear();
    Q_EMIT detailsChanged();
}

void GuideGridController::rebuild()
{
    const int count = channelCount();
    const qint64 span = m_columns * COLUMN_SECONDS;
    const qint64 windowEnd = m_windowStart + span;
    const qint64 now = Clock::nowSecs();
    QList<GuideGridRowModel::Row> rows;
    QList<GuideGridCellModel::Cell> cells;
    // Without a channel list the count is 0 and the loop, which uses m_channels unchecked, does
    // not run.
    const int last = std::min(count, m_topRow + m_rowsShown);
    for (int row = m_topRow; row < last; ++row) {
        const ChannelPtr channel = channelAt(row);
        const QModelIndex index = m_channels->index(row);
        rows.append({row, m_channels->data(index, LiveChannelModel::NumberRole).toInt(),
                     m_channels->data(index, LiveChannelModel::TitleRole).toString(),
                     m_channels->data(index, LiveChannelModel::IconRole).toString(), row == m_focusRow});
        // Looked up at the window's start, so the first cell is the programme already running at
        // the left edge, or else the next to begin.
        const Found f = programmeAt(row, m_windowStart);
        const auto list = f.guide.programmes();
        const qint64 shift = f.guide.shift;
        const qsizetype before = cells.size();
        for (qsizetype i = f.index; i >= 0 && i < qsizetype(list.size()); ++i) {
            const Guide::Programme &p = list[size_t(i)];
            const qint64 start = p.start + shift, stop = p.stop + shift;
            // Relies on the guide's programmes being in order of start: the first one beyond the
            // window ends the row.
            if (start >= windowEnd)
                break;
            GuideGridCellModel::Cell cell;
            cell.row = row - m_topRow;
            // Programmes that cross an edge are cut to it: in a window of 0 to 7200, one from -600
            // to 1800 gets 0 and 0.25. The start and stop kept below stay uncut.
            cell.left = std::max(0.0, double(start - m_windowStart) / double(span));
            cell.right = std::min(1.0, double(stop - m_windowStart) / double(span));
            cell.title = f.guide.guide->text(p.title);
            cell.timeText = timeText(start, stop);
            cell.start = start;
            cell.stop = stop;
            cell.onAir = start <= now && now < stop;
            cell.past = stop <= now;
            cell.archived = cell.past && GuideRepository::isArchived(*channel, start, now);
            cell.focused = row == m_focusRow && start <= m_focusTime && m_focusTime < stop;
            cells.append(std::move(cell));
        }
        // The placeholder keeps its default edges of 0 and 1, filling the row, so a channel
        // without programmes can still show the focus and be clicked.
        if (cells.size() == before) {
            GuideGridCellModel::Cell empty;
            empty.row = row - m_topRow;
            empty.empty = true;
            empty.focused = row == m_focusRow;
            cells.append(std::move(empty));
        }
    }
    m_rows->setRows(std::move(rows));
    m_cells->setCells(std::move(cells));
    // Comes last, so that whoever reads the window's properties on this signal finds both models
    // already filled.
    Q_EMIT windowChanged();
}
