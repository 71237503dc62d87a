/*
 * Reads and writes playlist state as texts in one key-value box, with lists stored as comma-joined
 * text. Getters give empty results and setters do nothing when there is no box. Absent keys and
 * null values also read as empty, so callers can't tell these cases apart.
 */
#include "playlist_data.h"

#include "hive_box.h"
#include "storage_keys.h"

namespace {

// Splitting an empty QString yields one empty item, so empty text is mapped to an empty list
// first.
QStringList splitList(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(u',');
}

} // namespace

QString PlaylistData::name() const
{
    return m_box ? m_box->name() : QString();
}

QString PlaylistData::text(const QString &key) const
{
    return m_box ? m_box->text(HiveKey::fromText(key)).value_or(QString()) : QString();
}

// A large text is handed to the box as it is: its conversion to UTF-8 runs on
// the box's writer thread, so a catalogue-sized write never holds the caller.
void PlaylistData::saveText(const QString &key, const QString &value) const
{
    if (m_box)
        m_box->putText(HiveKey::fromText(key), value);
}

QByteArray PlaylistData::bytes(const QString &key) const
{
    if (!m_box)
        return {};
    const auto v = m_box->value(HiveKey::fromText(key));
    return v ? v->text : QByteArray();
}

void PlaylistData::saveBytes(const QString &key, const QByteArray &utf8) const
{
    // The false marks the value as non-null, so empty bytes are stored as an empty text.
    if (m_box)
        m_box->put(HiveKey::fromText(key), {false, utf8});
}

QStringList PlaylistData::list(const QString &key) const
{
    // Empty or missing text gives a list of one empty item here, unlike splitList.
    return text(key).split(u',');
}

void PlaylistData::saveList(const QString &key, const QStringList &list) const
{
    // Commas inside items are not escaped: "a" and "b,c" are read back as three items.
    saveText(key, list.join(u','));
}

QStringList PlaylistData::watched(ContentsType type) const
{
    const QString key = StorageKeys::watchedKey(type);
    return key.isEmpty() ? QStringList() : splitList(text(key));
}

QStringList PlaylistData::favorites(ContentsType type) const
{
    const QString key = StorageKeys::favoriteKey(type);
    return key.isEmpty() ? QStringList() : splitList(text(key));
}

QStringList PlaylistData::lockedCategories(ContentsType type) const
{
    const QString key = StorageKeys::lockedCategoriesKey(type);
    return key.isEmpty() ? QStringList() : splitList(text(key));
}

void PlaylistData::clearLocalContents() const
{
    // The keys stay in the box with empty texts; they are not removed.
    for (const QString &key : StorageKeys::LOCAL_CONTENTS_KEYS)
        saveText(key, QString());
}
