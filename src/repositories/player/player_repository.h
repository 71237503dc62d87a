#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class StorageRepository;

// Watch history, favourites and resume points of the selected playlist.
//
// Every list lives in the playlist's data box as comma-joined text, so
// selecting another playlist (another data box) switches the whole history.
// A change reads the stored text, splits it at ",", edits the list and joins
// it again; the empty entry that splitting an empty text gives stays in the
// list (the first watched id is stored as "7,", the first favourite as ",7"),
// and every reader skips empty entries.
//
// The operations apply to the store at once and report failure (no data box,
// a type without a list, an id that would break the list, a write refused by
// the box) by returning false; the stored text is then unchanged.
class VANTORO_EXPORT PlayerRepository : public QObject
{
    Q_OBJECT
public:
    explicit PlayerRepository(StorageRepository &storage, QObject *parent = nullptr);

    // Adds `id` at the front of the watched list of `type`; an id already
    // there stays where it is.
    bool watched(ContentsType type, const QString &id);
    // Toggles `id` in the favourites of `type`: removes its first occurrence,
    // or appends it at the end.
    bool liked(ContentsType type, const QString &id);
    // Stores "id-progress" (two decimals) at the front of the resume list of
    // episodes (type episod; id "series:episode") or films (any other type),
    // replacing the first earlier entry of the same id.
    bool saveToContinueWatching(ContentsType type, const QString &id, double progress);
    // Removes the first resume entry of film `id`.
    bool removeFromContinueWatching(const QString &id);

    // Resume entries are "id-progress": the id is the part before the first
    // "-", the progress the part after the last "-".
    [[nodiscard]] static QString resumeEntryId(const QString &entry);
    [[nodiscard]] static double resumeEntryProgress(const QString &entry);
    // Progress of the first entry of `id` among `entries`, 0 when none.
    [[nodiscard]] static double progressOf(const QStringList &entries, const QString &id);
    // Whether the non-empty `id` is one of `entries`.
    [[nodiscard]] static bool containsEntry(const QStringList &entries, const QString &id);

private:
    bool store(const QString &key, const QStringList &list);

    StorageRepository &m_storage;
};
