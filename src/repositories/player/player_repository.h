#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>

#include <algorithm>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class MediaPlayer;
class StorageRepository;
struct ProgramModel;

// Two halves: the playback half turns records into stream addresses, steps
// seeking and volume, builds the track choosers' lists and reads the stored
// subtitle and picture-in-picture preferences; the history half keeps the
// watch history, favourites and resume points of the selected playlist.
//
// History:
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

    // ---- playback ----

    // The provider account that addresses are made for (StreamAddresses
    // takes it from the playlist's context).
    struct Account {
        QString serverUrl; // used as it is, even with a trailing "/"
        QString username;
        QString password;
        qint64 serverTimeOffset = 0; // provider clock minus device clock, seconds
    };

    // serverUrl/kind/user/password/id.ext; ext is "ts" for "live". User name,
    // password, id and extension are percent-encoded (plain values stay as
    // they are).
    [[nodiscard]] static QString playUrl(const Account &account, const QString &kind, const QString &id,
                                         const QString &extension);
    // The time-shift address of a past programme, or "" when the programme's
    // start or stop is not an integer or the stop is not after the start.
    [[nodiscard]] static QString programPlayUrl(const Account &account, const QString &channelId,
                                                const QString &startTimestamp, const QString &stopTimestamp);
    // Same, the start on the wall clock of `zone` (an M3U channel's time-shift
    // service names no provider clock offset).
    [[nodiscard]] static QString programPlayUrl(const Account &account, const QString &channelId,
                                                const QString &startTimestamp, const QString &stopTimestamp,
                                                const QTimeZone &zone);

    // Ten-second steps. Nothing happens while the duration is unknown (a
    // live stream), so a step never jumps to the start.
    static void seekForward(MediaPlayer &player);
    static void seekPreview(MediaPlayer &player);
    // Volume steps of 10, kept within 0..200.
    static void volumUp(MediaPlayer &player);
    static void volumDown(MediaPlayer &player);

    // The chooser's entries from a player's track list ({"id","title","language"}):
    // "no" and "auto", then every track with a title or a language. Empty when
    // the list has no real track (the caller shows its toast instead).
    [[nodiscard]] static QVariantList trackChoices(const QVariantList &tracks);
    // Index of the track `id` among `choices`, -1 when absent.
    [[nodiscard]] static int indexOfTrack(const QVariantList &choices, const QString &id);
    // The chooser dialog's height for `count` entries.
    [[nodiscard]] static int chooserHeight(int count) { return std::min(50 * count + 250, 600); }

    // Stored preferences; a stored value that does not parse gives the default.
    [[nodiscard]] QColor getSubtitleColor(bool background) const;
    [[nodiscard]] double getSubtitleSize() const;
    [[nodiscard]] bool getSubtitleEnabled() const;
    [[nodiscard]] int getPicturePostion() const;
    void saveSubtitleColor(bool background, const QColor &color);
    void saveSubtitleSize(double size);
    void saveSubtitleEnabled(bool enabled);
    void savePicturePosition(int corner);
    // The last volume (-1: none stored) and mute the user set in any player.
    [[nodiscard]] double getVolume() const;
    [[nodiscard]] bool getMuted() const;
    void saveVolume(double volume, bool muted);
    // The selected playlist's preferred languages (codes such as "de"; ""
    // when the user picked none yet).
    [[nodiscard]] QString getPreferredLanguage(bool subtitles) const;
    void savePreferredLanguage(bool subtitles, const QString &code);

    static inline const QColor SUBTITLE_COLOR_DEFAULT = QColor(255, 255, 255, 255);
    static inline const QColor SUBTITLE_BACKGROUND_DEFAULT = QColor(0, 0, 0, 221);
    static constexpr double SUBTITLE_SIZE_DEFAULT = 40.0;
    // A size as stored: "40.0", "28.5".
    [[nodiscard]] static QString sizeText(double size);
    // A stored colour: the decimal 32-bit ARGB value (a signed form is taken too).
    [[nodiscard]] static QColor parseColor(const QString &text, const QColor &fallback);

private:
    bool store(const QString &key, const QStringList &list);

    StorageRepository &m_storage;
};
