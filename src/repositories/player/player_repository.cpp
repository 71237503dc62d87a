#include "player_repository.h"

#include <algorithm>
#include <cmath>

#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/logging.h"

namespace {

// An id with a comma would split into two entries on the next read.
bool usableId(const QString &id)
{
    return !id.contains(u',');
}

int indexOfResumeEntry(const QStringList &entries, const QString &id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isEmpty() && PlayerRepository::resumeEntryId(entries[i]) == id)
            return int(i);
    }
    return -1;
}

} // namespace

PlayerRepository::PlayerRepository(StorageRepository &storage, QObject *parent) : QObject(parent), m_storage(storage) {}

bool PlayerRepository::store(const QString &key, const QStringList &list)
{
    const auto box = m_storage.dataHive();
    if (!box)
        return false;
    if (!box->put(HiveKey::fromText(key), HiveValue{false, list.join(u',').toUtf8()})) {
        qCWarning(lcBloc) << "history write refused for" << key;
        return false;
    }
    return true;
}

bool PlayerRepository::watched(ContentsType type, const QString &id)
{
    const QString key = StorageKeys::watchedKey(type);
    if (key.isEmpty() || !usableId(id) || !m_storage.isDataOpen())
        return false;
    QStringList list = m_storage.getStringData(key).split(u',');
    if (list.contains(id))
        return true;
    list.prepend(id);
    return store(key, list);
}

bool PlayerRepository::liked(ContentsType type, const QString &id)
{
    const QString key = StorageKeys::favoriteKey(type);
    if (key.isEmpty() || !usableId(id) || !m_storage.isDataOpen())
        return false;
    QStringList list = m_storage.getStringData(key).split(u',');
    if (!list.removeOne(id))
        list.append(id);
    return store(key, list);
}

bool PlayerRepository::saveToContinueWatching(ContentsType type, const QString &id, double progress)
{
    if (!usableId(id) || !m_storage.isDataOpen())
        return false;
    // A share outside 0..1 (a duration the player got wrong) is kept in range.
    if (!std::isfinite(progress))
        progress = 0.0;
    progress = std::clamp(progress, 0.0, 1.0);
    const QString key =
        type == ContentsType::episod ? StorageKeys::CONTINUE_WATCH_EPISODS : StorageKeys::CONTINUE_WATCH_MOVIES;
    QStringList list = m_storage.getStringData(key).split(u',');
    if (const int at = indexOfResumeEntry(list, id); at >= 0)
        list.removeAt(at);
    list.prepend(id + u'-' + QString::number(progress, 'f', 2));
    return store(key, list);
}

bool PlayerRepository::removeFromContinueWatching(const QString &id)
{
    if (!m_storage.isDataOpen())
        return false;
    const QString key = StorageKeys::CONTINUE_WATCH_MOVIES;
    QStringList list = m_storage.getStringData(key).split(u',');
    if (const int at = indexOfResumeEntry(list, id); at >= 0)
        list.removeAt(at);
    return store(key, list);
}

QString PlayerRepository::resumeEntryId(const QString &entry)
{
    const qsizetype dash = entry.indexOf(u'-');
    return dash < 0 ? entry : entry.left(dash);
}

double PlayerRepository::resumeEntryProgress(const QString &entry)
{
    const qsizetype dash = entry.lastIndexOf(u'-');
    if (dash < 0)
        return 0.0;
    bool ok = false;
    const double value = QStringView(entry).mid(dash + 1).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double PlayerRepository::progressOf(const QStringList &entries, const QString &id)
{
    const int at = indexOfResumeEntry(entries, id);
    return at < 0 ? 0.0 : resumeEntryProgress(entries[at]);
}

bool PlayerRepository::containsEntry(const QStringList &entries, const QString &id)
{
    return !id.isEmpty() && entries.contains(id);
}
