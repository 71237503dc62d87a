#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "ts_loop.h"

// Short test media made once by ffmpeg into a cache folder, on the first
// request that needs them (later starts find them there):
//   film.mkv  10 s test pattern, audio tracks eng + fra, subtitles eng (SubRip) + fra (ASS)
//   film.mp4  the same in MP4 (subtitles as mov_text)
//   live.ts   10 s MPEG-TS with one audio track
//   hls/      live.ts cut into 2 s segments with index.m3u8
//   live1.ts .. live3.ts, hls1/ .. hls3/   the same with other pictures (channels differ)
class MediaStore : public QObject
{
    Q_OBJECT
public:
    explicit MediaStore(const QString &dir, QObject *parent = nullptr);

    // Calls `done` with true once every file is there (at once when they already are).
    void whenReady(std::function<void(bool ok)> done);
    // The bytes of a file under the folder ("film.mkv", "hls/seg000.ts"); empty when absent.
    [[nodiscard]] QByteArray file(const QString &name);
    [[nodiscard]] QString folder() const { return m_dir; }

    // Live pictures: channel id % LiveVariants picks one. Each clip lasts 10 s.
    static constexpr int LiveVariants = 4;
    static constexpr qint64 LiveClipTicks = 10 * 90000;
    [[nodiscard]] static QString liveName(int variant);
    [[nodiscard]] static QString hlsFolder(int variant);
    // The clip of a live picture as an endless stream (invalid until ready).
    [[nodiscard]] const TsLoop &liveLoop(int variant);
    struct Segment {
        QString name;
        double seconds = 0;
    };
    // The HLS segments of a live picture, in order.
    [[nodiscard]] QList<Segment> hlsSegments(int variant);

private:
    void startNext();
    void finish(bool ok);
    [[nodiscard]] bool complete() const;

    QString m_dir;
    enum class Status { Unknown, Making, Ready, Failed } m_status = Status::Unknown;
    QList<std::function<void(bool)>> m_waiting;
    QList<QStringList> m_jobs; // ffmpeg argument lists, the last element is the finished name
    QHash<QString, QByteArray> m_cache;
    TsLoop m_loops[LiveVariants];
    QList<Segment> m_segments[LiveVariants];
};
