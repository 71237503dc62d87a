/*
 * Serves three flat lists to the live views: categories with counts, channels, and the guide's
 * programmes. Each list is replaced whole by its reset, while smaller changes are announced as
 * data changes for the affected rows and roles. Channel rows are positions into a channel list
 * handed over with them, so filtering and sorting need not copy records. Reading an on-air role
 * asks the guide for that channel and remembers the row, and the guide's later signals use that
 * memory to refresh just the rows that were read.
 */
#include "live_models.h"

#include <QDateTime>

#include "blocs/content/catalog_index.h"
#include "shared/utils/clock.h"
#include "views/live/on_air_guide.h"

// ---------------------------------------------------------------- categories

LiveCategoryModel::LiveCategoryModel(QObject *parent) : QAbstractListModel(parent) {}

void LiveCategoryModel::reset(QList<CategoryPtr> rows, std::vector<int> counts)
{
    const int before = count();
    // Keeps one count per row, which later reads rely on without a check: five rows with three
    // counts get two zeros, and surplus counts are cut off.
    counts.resize(size_t(rows.size()), 0);
    beginResetModel();
    m_rows = std::move(rows);
    m_counts = std::move(counts);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void LiveCategoryModel::setCount(int row, int count)
{
    // An unchanged count stops here too, so recounting does not make the view redraw rows for
    // nothing.
    if (row < 0 || row >= this->count() || m_counts[size_t(row)] == count)
        return;
    m_counts[size_t(row)] = count;
    Q_EMIT dataChanged(index(row), index(row), {ItemCountRole});
}

CategoryPtr LiveCategoryModel::at(int row) const
{
    return row >= 0 && row < count() ? m_rows[row] : CategoryPtr();
}

int LiveCategoryModel::indexOfId(const QString &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->id == id)
            return int(i);
    }
    return -1;
}

QString LiveCategoryModel::idAt(int row) const
{
    const CategoryPtr c = at(row);
    return c ? c->id : QString();
}

int LiveCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LiveCategoryModel::data(const QModelIndex &index, int role) const
{
    // Past this check the index is valid and within the list, so the row lookups below need no
    // bounds test of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryModel &c = *m_rows[index.row()];
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case ItemCountRole: return m_counts[size_t(index.row())];
    case SpecialRole: return CatalogFilter::isSpecialCategory(c.id);
    case AdultRole: return UtilRepository::isAdult(c.title);
    default: return {};
    }
}

QHash<int, QByteArray> LiveCategoryModel::roleNames() const
{
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {ItemCountRole, "itemCount"},
            {SpecialRole, "special"},
            {AdultRole, "adult"}};
}

// ---------------------------------------------------------------- channels

LiveChannelModel::LiveChannelModel(QObject *parent) : QAbstractListModel(parent) {}

// Positions [7, 2] make row 0 show channels[7] and row 1 show channels[2]. Every position must lie
// inside `channels`, because most lookups here index it directly.
void LiveChannelModel::reset(const QList<ChannelPtr> &channels, std::vector<int> positions)
{
    const int before = count();
    beginResetModel();
    m_channels = channels;
    m_rows = std::move(positions);
    // The remembered rows belong to the old order and would point guide updates at other channels.
    m_onAirRows.clear();
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

// The marks are read from the channel record itself, so it has to be changed before this call;
// here the view is only told to read again. A channel outside the shown list is ignored.
void LiveChannelModel::marksChanged(const QString &id)
{
    const int row = indexOfId(id);
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {LikedRole, WatchedRole});
}

void LiveChannelModel::setLock(const ParentalSession *lock)
{
    m_lock = lock;
    // Icons are answered through the lock, so a new lock, or none, can change every row's picture.
    picturesChanged();
}

void LiveChannelModel::setOnAir(OnAirGuide *guide)
{
    m_onAir = guide;
    // An arrival: the row that asked for it, when it still shows that channel.
    connect(guide, &OnAirGuide::channelChanged, this, [this](const QString &id) {
        // A channel whose on-air roles were not read since the last reset has no remembered row,
        // and its arrival signals nothing.
        const int row = m_onAirRows.value(id, -1);
        if (row >= 0 && row < count() && m_channels[m_rows[size_t(row)]]->id == id)
            Q_EMIT dataChanged(index(row), index(row), {OnAirTitleRole, OnAirProgressRole});
    });
    // The timer: the rows read so far (the ones shown and around them).
    connect(guide, &OnAirGuide::refreshDue, this, [this] {
        // These starting values leave `first` above `last` when no row was read, so nothing is
        // signalled. Remembered rows 4, 9 and 6 give one signal for rows 4 to 9, including those
        // between that were not read.
        int first = count(), last = -1;
        for (auto it = m_onAirRows.cbegin(); it != m_onAirRows.cend(); ++it) {
            first = std::min(first, it.value());
            last = std::max(last, it.value());
        }
        last = std::min(last, count() - 1);
        if (first <= last)
            Q_EMIT dataChanged(index(first), index(last), {OnAirTitleRole, OnAirProgressRole});
    });
}

// Called from data() only when a guide is set. The row is noted before the guide is asked, so an
// answer that arrives later can find it.
OnAirGuide::OnAir LiveChannelModel::onAirOf(int row) const
{
    const ChannelPtr &channel = m_channels[m_rows[size_t(row)]];
    m_onAirRows.insert(channel->id, row);
    return m_onAir->onAir(channel);
}

void LiveChannelModel::picturesChanged()
{
    // An empty list has no first or last index to signal.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {IconRole});
}

ChannelPtr LiveChannelModel::at(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return m_channels.value(m_rows[size_t(row)]);
}

// Gives the row in the shown order, not the position in the channel list.
int LiveChannelModel::indexOfId(const QString &id) const
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_channels[m_rows[row]]->id == id)
            return int(row);
    }
    return -1;
}

int LiveChannelModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LiveChannelModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChannelModel &c = *m_channels[m_rows[size_t(index.row())]];
    switch (role) {
    case IdRole: return c.id;
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case IconRole: return m_lock ? m_lock->pictureOf(Enums::ContentsType::channel, c.categoryId, c.icon) : c.icon;
    case CategoryIdRole: return c.categoryId;
    case LikedRole: return c.liked;
    case WatchedRole: return c.watched;
    case TvArchivedRole: return c.tvArchived;
    // Channels without a positive number of their own are numbered by place, so row 0 shows 1.
    case NumberRole: return c.number() > 0 ? c.number() : index.row() + 1;
    case OnAirTitleRole: return m_onAir ? onAirOf(index.row()).title : QString();
    case OnAirProgressRole: return m_onAir ? onAirOf(index.row()).progress(Clock::nowSecs()) : 0.0;
    case RadioRole: return c.radio;
    default: return {};
    }
}

QHash<int, QByteArray> LiveChannelModel::roleNames() const
{
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {CategoryIdRole, "categoryId"},
            {LikedRole, "liked"},
            {WatchedRole, "watched"},
            {TvArchivedRole, "tvArchived"},
            {NumberRole, "number"},
            {OnAirTitleRole, "onAirTitle"},
            {OnAirProgressRole, "onAirProgress"},
            {RadioRole, "radio"}};
}

// ---------------------------------------------------------------- programmes

ProgramListModel::ProgramListModel(QObject *parent) : QAbstractListModel(parent) {}

void ProgramListModel::reset(QList<ProgramPtr> programs, const DateFormatter &format)
{
    const int before = count();
    beginResetModel();
    m_programs = std::move(programs);
    m_format = format;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

void ProgramListModel::clear()
{
    // Passing the current format back in keeps it across the clearing.
    reset({}, m_format);
}

ProgramPtr ProgramListModel::at(int row) const
{
    return row >= 0 && row < count() ? m_programs[row] : ProgramPtr();
}

qint64 ProgramListModel::seconds(const QString &timestamp)
{
    bool ok = false;
    const qint64 s = timestamp.toLongLong(&ok);
    // Empty or unreadable timestamps count as 0, so one bad record still yields a row.
    return ok ? s : 0;
}

QString ProgramListModel::durationText(qint64 seconds)
{
    // For 5430 seconds, h is 1 and the remaining 1830 seconds make m 30, giving "1h 30min".
    // Leftover seconds are dropped, so anything under a minute gives an empty text.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    QString text;
    if (h >= 1)
        text += QString::number(h) + QStringLiteral("h ");
    if (m >= 1)
        text += QString::number(m) + QStringLiteral("min");
    return text;
}

QVariant ProgramListModel::value(int row, int role) const
{
    // A row outside the list produces an invalid index, which data() answers with an empty value.
    return data(index(row), role);
}

int ProgramListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ProgramListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProgramModel &p = *m_programs[index.row()];
    const qint64 start = seconds(p.startTimestamp);
    const qint64 stop = seconds(p.stopTimestamp);
    switch (role) {
    case Qt::DisplayRole:
    // Titles and descriptions stay encoded in the record and are decoded at each read.
    case TitleRole: return UtilRepository::decodeBase64(p.title);
    case DescriptionRole: return UtilRepository::decodeBase64(p.description);
    case StartRole: return start;
    case StopRole: return stop;
    case StartTextRole: return m_format.format(QDateTime::fromSecsSinceEpoch(start));
    case StopTextRole: return m_format.format(QDateTime::fromSecsSinceEpoch(stop));
    // A stop before the start, as when the stop was unreadable and became 0, counts as zero length
    // and shows no duration.
    case DurationTextRole: return durationText(std::max<qint64>(0, stop - start));
    case HasArchiveRole: return p.hasArchive;
    case OnAirRole: {
        const qint64 now = Clock::nowSecs();
        // Both ends are excluded: a programme from 1000 to 1600 is on air from second 1001 to
        // 1599.
        return start < now && now < stop;
    }
    default: return {};
    }
}

QHash<int, QByteArray> ProgramListModel::roleNames() const
{
    return {{TitleRole, "title"},
            {DescriptionRole, "description"},
            {StartRole, "start"},
            {StopRole, "stop"},
            {StartTextRole, "startText"},
            {StopTextRole, "stopText"},
            {DurationTextRole, "durationText"},
            {HasArchiveRole, "hasArchive"},
            {OnAirRole, "onAir"}};
}
