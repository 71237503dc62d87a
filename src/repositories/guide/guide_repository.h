#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QCoroTask>
#include <chrono>
#include <memory>

#include "models/channel_model.h"
#include "repositories/content/guide_result.h"
#include "repositories/guide/guide.h"
#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

class QNetworkAccessManager;
class StorageRepository;

// The XMLTV guides of the selected playlist: its sources (the M3U header's
// addresses, a provider account's xmltv.php, and the playlist's own extra
// addresses), each read as a stream off the UI thread, kept on disk per
// source with the time it was read, read back at the next start without the
// XML, refreshed in the background once stale, and matched to the
// playlist's channels. A source that fails is reported and skipped.
class VANTORO_EXPORT GuideRepository : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds FETCH_TIMEOUT{180};
    static constexpr qint64 KEEP_DAYS = 7; // the oldest catch-up day shown
    static constexpr qint64 MAX_AGE_SECONDS = 12 * 3600;
    // How long a channel's programmes wait for the guides' first read.
    static constexpr std::chrono::seconds FIRST_READ_WAIT{20};

    explicit GuideRepository(StorageRepository &storage, QNetworkAccessManager *http, QObject *parent = nullptr);
    ~GuideRepository() override;

    // Transfer time-out of a download (default FETCH_TIMEOUT).
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // Where guides are kept, one folder per playlist; empty keeps none on disk.
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }

    // The guide sources of a playlist: `header` (the M3U header's addresses)
    // or the account's xmltv.php, then the playlist's extra addresses, in
    // that order and without repeats.
    [[nodiscard]] static QStringList sources(const PlaylistContext &context, const QStringList &header);

    // Starts reading the guides of `context`'s playlist for `channels`
    // (cached ones at once, stale or missing ones in the background).
    // Replaces what an earlier playlist had.
    void attach(PlaylistContextPtr context, QList<ChannelPtr> channels, QStringList sources);

    // The programmes of one channel of the attached playlist, from 7 days back
    // to the end; waits for the first read of the guides (at most
    // FIRST_READ_WAIT). `found` is false without a guide for it. Past
    // programmes the channel's archive holds carry the archive mark; with
    // `isOnlyReply` only those are given.
    QCoro::Task<GuideResult> programs(PlaylistContextPtr context, QString streamId, bool isOnlyReply);

    // Sources that failed at their last read, "address: reason" (addresses without account).
    [[nodiscard]] QStringList failures() const;
    // Done when every source of the attached playlist was read once (or failed).
    [[nodiscard]] bool isReady() const;
    // Removes a playlist's kept guides (with the playlist's cache).
    void drop(const QString &playlistId);

    // One source read into a guide, from a web address or a local file; null
    // with `error` set on a failure. Programmes that ended before `keepFrom` are left out.
    QCoro::Task<GuidePtr> read(QString source, qint64 keepFrom, QString *error);

Q_SIGNALS:
    void guidesChanged();

private:
    struct Attached;
    QCoro::Task<> load(std::shared_ptr<Attached> attached, int index);
    void rematch(Attached &attached);
    [[nodiscard]] QString cacheFile(const QString &playlistId, const QString &source) const;

    StorageRepository &m_storage;
    QPointer<QNetworkAccessManager> m_http;
    QString m_cacheFolder;
    std::chrono::milliseconds m_timeout = FETCH_TIMEOUT;
    std::shared_ptr<Attached> m_attached;
};
