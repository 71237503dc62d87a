/*
 * Keeps viewing history and player settings as text in storage, and works out the URLs, seeks,
 * volume steps and track lists for playback. A history list is one comma-joined text: a change
 * splits it, edits the list and hands it to store(), which writes it back whole. Resume entries
 * also carry the share watched after a dash, as in "42-0.50". History changes need the data
 * storage open and give false when it is not. Numeric settings are checked again when read, so
 * unreadable text ends in a fallback value.
 */
#include "player_repository.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "mpv/media_player.h"
#include "models/program_model.h"
#include "shared/utils/app_globals.h"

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

// Compares only the id part, so an entry is found whatever progress it carries. Empty entries are
// passed over because splitting an empty text gives one empty entry, which would otherwise match
// an empty id.
int indexOfResumeEntry(const QStringList &entries, const QString &id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isEmpty() && PlayerRepository::resumeEntryId(entries[i]) == id)
            return int(i);
    }
    return -1;
}

// Percent-encodes one part of a URL, so that a slash or ampersand inside a password cannot end
// that part early: "a/b" becomes "a%2Fb". Characters in `keep` stay as they are.
QString encoded(const QString &value, const QByteArray &keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

} // namespace

PlayerRepository::PlayerRepository(StorageRepository &storage, QObject *parent) : QObject(parent), m_storage(storage) {}

// Replaces the whole list under the key, so callers pass the complete list and not just the new
// entry. False means the box was not there or refused the write.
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

// New ids go to the front. An id already listed keeps its place and counts as success without a
// write.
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

// Toggles: a listed id is taken out, an unlisted one is added at the end. The result tells whether
// the write worked, not whether the id is now liked.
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

// Moves the title to the front with its new progress, dropping its earlier entry first so that it
// is not listed twice. Every type other than `episod` goes to the movies list.
bool PlayerRepository::saveToContinueWatching(ContentsType type, const QString &id, double progress)
{
    if (!usableId(id) || !m_storage.isDataOpen())
        return false;
    // A share outside 0..1 (a duration the player got wrong) is kept in range.
    if (!std::isfinite(progress))
        progress = 0.0;
    // The finite check has to come first: std::clamp hands NaN back unchanged, and it would be
    // stored as text.
    progress = std::clamp(progress, 0.0, 1.0);
    const QString key =
        type == ContentsType::episod ? StorageKeys::CONTINUE_WATCH_EPISODS : StorageKeys::CONTINUE_WATCH_MOVIES;
    QStringList list = m_storage.getStringData(key).split(u',');
    if (const int at = indexOfResumeEntry(list, id); at >= 0)
        list.removeAt(at);
    // Fixed notation with two decimals keeps exponents such as "1e-05" out of the entry; their
    // dash would be taken for the separator on reading. A progress of 0.456 for id 42 is stored as
    // "42-0.46".
    list.prepend(id + u'-' + QString::number(progress, 'f', 2));
    return store(key, list);
}

// Works on the movies list only. An id that is not listed still leads to a write of the unchanged
// list, and the result is that of the write.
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

// Reads what follows the last dash; a missing dash or an unreadable number counts as 0. The value
// is not clamped here, only when it is saved.
double PlayerRepository::resumeEntryProgress(const QString &entry)
{
    const qsizetype dash = entry.lastIndexOf(u'-');
    if (dash < 0)
        return 0.0;
    bool ok = false;
    const double value = QStringView(entry).mid(dash + 1).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Gives 0 both for an unlisted id and for one saved at the very start.
double PlayerRepository::progressOf(const QStringList &entries, const QString &id)
{
    const int at = indexOfResumeEntry(entries, id);
    return at < 0 ? 0.0 : resumeEntryProgress(entries[at]);
}

// Compares whole entries, so it suits the lists of plain ids and not resume entries with a
// progress. The empty id is refused because an empty stored text splits into one empty entry.
bool PlayerRepository::containsEntry(const QStringList &entries, const QString &id)
{
    return !id.isEmpty() && entries.contains(id);
}

// ---- playback ----

QString PlayerRepository::playUrl(const Account &account, const QString &kind, const QString &id,
                                  const QString &extension)
{
    // Live streams always use "ts"; the caller's extension counts only for other kinds.
    const QString ext = kind == u"live" ? QStringLiteral("ts") : extension;
    return account.serverUrl + u'/' + encoded(kind) + u'/' + encoded(account.username) + u'/'
           + encoded(account.password) + u'/' + encoded(id) + u'.' + encoded(ext);
}

namespace {
// Gives an empty string when a timestamp is not a number or the stop is not after the start. With
// a zero server offset and UTC, 1700000000 to 1700003600 gives start "2023-11-14:22-13" and
// duration 60. A null zone means the machine's local time.
QString timeShiftUrl(const PlayerRepository::Account &account, const QString &channelId, const QString &startTimestamp,
                     const QString &stopTimestamp, const QTimeZone *zone)
{
    bool okStart = false, okStop = false;
    const qint64 start = startTimestamp.trimmed().toLongLong(&okStart);
    const qint64 stop = stopTimestamp.trimmed().toLongLong(&okStop);
    if (!okStart || !okStop || stop <= start)
        return {};
    // The offset is in seconds, and a positive one moves the requested start earlier.
    const qint64 at = start - account.serverTimeOffset;
    const QDateTime wall = zone ? QDateTime::fromSecsSinceEpoch(at, *zone) : QDateTime::fromSecsSinceEpoch(at);
    const QString startText = wall.toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    // Rounds down to whole minutes: 3599 seconds give 59.
    const qint64 minutes = (stop - start) / 60;
    return account.serverUrl + QStringLiteral("/streaming/timeshift.php?username=") + encoded(account.username)
           + QStringLiteral("&password=") + encoded(account.password) + QStringLiteral("&stream=") + encoded(channelId)
           + QStringLiteral("&start=") + encoded(startText, ":") + QStringLiteral("&duration=")
           + QString::number(minutes);
}
} // namespace

QString PlayerRepository::programPlayUrl(const Account &account, const QString &channelId,
                                         const QString &startTimestamp, const QString &stopTimestamp)
{
    return timeShiftUrl(account, channelId, startTimestamp, stopTimestamp, nullptr);
}

QString PlayerRepository::programPlayUrl(const Account &account, const QString &channelId,
                                         const QString &startTimestamp, const QString &stopTimestamp,
                                         const QTimeZone &zone)
{
    return timeShiftUrl(account, channelId, startTimestamp, stopTimestamp, &zone);
}

void PlayerRepository::seekForward(MediaPlayer &player)
{
    const double duration = player.duration(), position = player.position();
    if (duration <= 0)
        return;
    // Stops at the end: with a duration of 100, position 85 goes to 95 and position 95 goes to
    // 100.
    player.seek(duration - 10 >= position ? position + 10 : duration);
}

void PlayerRepository::seekPreview(MediaPlayer &player)
{
    if (player.duration() <= 0)
        return;
    const double position = player.position();
    player.seek(position >= 10 ? position - 10 : 0);
}

void PlayerRepository::volumUp(MediaPlayer &player)
{
    player.setVolume(std::clamp(player.volume() + 10, 0.0, MediaPlayer::MaxVolume));
}

void PlayerRepository::volumDown(MediaPlayer &player)
{
    player.setVolume(std::clamp(player.volume() - 10, 0.0, MediaPlayer::MaxVolume));
}

// Real tracks with neither language nor title are left out but still count as real, so the "no"
// and "auto" entries remain for them. With no real track at all the list is empty, as there is
// nothing to choose.
QVariantList PlayerRepository::trackChoices(const QVariantList &tracks)
{
    QVariantList choices;
    bool real = false;
    for (const QVariant &entry : tracks) {
        const QVariantMap track = entry.toMap();
        const QString id = track.value(QStringLiteral("id")).toString();
        if (id == u"no" || id == u"auto") {
            choices << track;
            continue;
        }
        real = true;
        if (!track.value(QStringLiteral("language")).toString().isEmpty()
            || !track.value(QStringLiteral("title")).toString().isEmpty())
            choices << track;
    }
    return real ? choices : QVariantList();
}

// Gives the position in `choices`, not a track id; -1 also covers a track that trackChoices() left
// out.
int PlayerRepository::indexOfTrack(const QVariantList &choices, const QString &id)
{
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].toMap().value(QStringLiteral("id")).toString() == id)
            return int(i);
    }
    return -1;
}

// Takes a 32-bit ARGB value written as signed or unsigned decimal. The cast wraps negatives, so
// "-16777216" and "4278190080" both give opaque black. Anything outside both ranges gives the
// fallback.
QColor PlayerRepository::parseColor(const QString &text, const QColor &fallback)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < -2147483648LL || value > 0xFFFFFFFFLL)
        return fallback;
    return QColor::fromRgba(QRgb(quint32(value)));
}

QColor PlayerRepository::getSubtitleColor(bool background) const
{
    const QString key = background ? StorageKeys::SUBTITLE_BACKGROUND_COLOR : StorageKeys::SUBTITLE_COLOR;
    return parseColor(m_storage.getCoreData(key), background ? SUBTITLE_BACKGROUND_DEFAULT : SUBTITLE_COLOR_DEFAULT);
}

double PlayerRepository::getSubtitleSize() const
{
    bool ok = false;
    const double size = m_storage.getCoreData(StorageKeys::SUBTITLE_SIZE).trimmed().toDouble(&ok);
    return ok && std::isfinite(size) && size > 0 ? size : SUBTITLE_SIZE_DEFAULT;
}

// Subtitles count as enabled until a choice is stored; after that only "1" means on.
bool PlayerRepository::getSubtitleEnabled() const
{
    const QString value = m_storage.getCoreData(StorageKeys::SUBTITLE_ENABLED);
    return value.isEmpty() || value == u"1";
}

int PlayerRepository::getPicturePostion() const
{
    bool ok = false;
    const int corner = m_storage.getCoreData(StorageKeys::PIP_POSITION).trimmed().toInt(&ok);
    return ok && corner >= 0 && corner <= 2 ? corner : 0;
}

// Whole sizes keep one decimal: 32 becomes "32.0", while 32.5 stays "32.5".
QString PlayerRepository::sizeText(double size)
{
    return size == std::floor(size) ? QString::number(size, 'f', 1) : QString::number(size);
}

// Stored as unsigned decimal with the alpha included, a form parseColor() reads back.
void PlayerRepository::saveSubtitleColor(bool background, const QColor &color)
{
    m_storage.saveCoreData(background ? StorageKeys::SUBTITLE_BACKGROUND_COLOR : StorageKeys::SUBTITLE_COLOR,
                           QString::number(quint32(color.rgba())));
}

void PlayerRepository::saveSubtitleSize(double size)
{
    m_storage.saveCoreData(StorageKeys::SUBTITLE_SIZE, sizeText(size));
}

void PlayerRepository::saveSubtitleEnabled(bool enabled)
{
    m_storage.saveCoreData(StorageKeys::SUBTITLE_ENABLED, enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

// -1 means no usable volume is stored, which keeps it apart from a saved 0. A stored "250" is read
// as 200.
double PlayerRepository::getVolume() const
{
    bool ok = false;
    const double v = m_storage.getCoreData(StorageKeys::PLAYER_VOLUME).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::clamp(v, 0.0, 200.0) : -1;
}

bool PlayerRepository::getMuted() const
{
    return m_storage.getCoreData(StorageKeys::PLAYER_MUTED) == u"1";
}

QString PlayerRepository::getPreferredLanguage(bool subtitles) const
{
    return m_storage.getStringData(subtitles ? StorageKeys::PREFERRED_SUBTITLE_LANGUAGE
                                             : StorageKeys::PREFERRED_AUDIO_LANGUAGE)
        .trimmed();
}

// An empty code is ignored, so it cannot clear an earlier preference.
void PlayerRepository::savePreferredLanguage(bool subtitles, const QString &code)
{
    const QString &key = subtitles ? StorageKeys::PREFERRED_SUBTITLE_LANGUAGE : StorageKeys::PREFERRED_AUDIO_LANGUAGE;
    const QString value = code.trimmed();
    if (!value.isEmpty() && m_storage.getStringData(key) != value)
        m_storage.saveStringData(key, value);
}

void PlayerRepository::saveVolume(double volume, bool muted)
{
    const QString v = QString::number(qRound(std::clamp(volume, 0.0, 200.0)));
    if (m_storage.getCoreData(StorageKeys::PLAYER_VOLUME) != v)
        m_storage.saveCoreData(StorageKeys::PLAYER_VOLUME, v);
    const QString m = muted ? QStringLiteral("1") : QStringLiteral("0");
    if (m_storage.getCoreData(StorageKeys::PLAYER_MUTED) != m)
        m_storage.saveCoreData(StorageKeys::PLAYER_MUTED, m);
}

// Clamped to 0..2, the range getPicturePostion() accepts.
void PlayerRepository::savePicturePosition(int corner)
{
    m_storage.saveCoreData(StorageKeys::PIP_POSITION, QString::number(std::clamp(corner, 0, 2)));
}
