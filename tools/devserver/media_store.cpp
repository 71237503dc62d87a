/*
 * Makes the test films, live clips and HLS segments with ffmpeg the first time they are needed,
 * then serves them from memory. Callers pass a callback to whenReady, which answers at once if the
 * outcome is known and otherwise queues it behind a single run of jobs. startNext launches one
 * ffmpeg at a time and is called again as each one ends, until finish records the outcome and
 * releases the queue. The file, loop and segment lookups read what that run left on disk, so they
 * belong inside a whenReady callback that got true.
 */
#include "media_store.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// Written out as a null-terminated string, and the last cue ends at 9.5 s, inside the 10 s film.
const char SubRip[] = "1\n00:00:00,500 --> 00:00:04,000\nHello from the test film.\n\n"
                      "2\n00:00:04,500 --> 00:00:09,500\nSecond line of English subtitles.\n";

const char Ass[] =
    "[Script Info]\nScriptType: v4.00+\nPlayResX: 320\nPlayResY: 180\n\n"
    "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, "
    "Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, "
    "MarginR, MarginV, Encoding\n"
    "Style: Default,Arial,16,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,1,0,2,10,10,10,1\n\n"
    "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
    "Dialogue: 0,0:00:00.50,0:00:04.00,Default,,0,0,0,,Bonjour du film d'essai.\n"
    "Dialogue: 0,0:00:04.50,0:00:09.50,Default,,0,0,0,,Deuxième ligne en français.\n";

// The picture and sound encoding every generated clip shares.
QStringList encodeArgs()
{
    // At 25 frames a second, "-g 25" gives a keyframe at least every second. The HLS jobs copy
    // without re-encoding and can cut only at keyframes, so a longer interval could stretch their
    // 2 s segments.
    return {u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"ultrafast"_s, u"-pix_fmt"_s, u"yuv420p"_s,
            u"-g"_s,   u"25"_s,      u"-c:a"_s,    u"aac"_s,       u"-b:a"_s,     u"48k"_s};
}

QStringList filmArgs(const QString &dir, bool mp4)
{
    // The -map numbers follow the order of the -i inputs: 0 picture, 1 and 2 sound, 3 and 4
    // subtitles. An input inserted in the middle shifts them, and with them the language tags
    // below: the 440 Hz tone is tagged English, the 880 Hz one French.
    QStringList a{u"-f"_s,   u"lavfi"_s,
                  u"-i"_s,   u"testsrc2=size=320x180:rate=25:duration=10"_s,
                  u"-f"_s,   u"lavfi"_s,
                  u"-i"_s,   u"sine=frequency=440:sample_rate=44100:duration=10"_s,
                  u"-f"_s,   u"lavfi"_s,
                  u"-i"_s,   u"sine=frequency=880:sample_rate=44100:duration=10"_s,
                  u"-i"_s,   dir + u"/subs_en.srt"_s,
                  u"-i"_s,   dir + u"/subs_fr.ass"_s,
                  u"-map"_s, u"0:v"_s,
                  u"-map"_s, u"1:a"_s,
                  u"-map"_s, u"2:a"_s,
                  u"-map"_s, u"3:s"_s,
                  u"-map"_s, u"4:s"_s};
    a << encodeArgs();
    a << QStringList{u"-metadata:s:a:0"_s, u"language=eng"_s, u"-metadata:s:a:0"_s, u"title=English"_s,
                     u"-metadata:s:a:1"_s, u"language=fra"_s, u"-metadata:s:a:1"_s, u"title=Français"_s,
                     u"-metadata:s:s:0"_s, u"language=eng"_s, u"-metadata:s:s:0"_s, u"title=English"_s,
                     u"-metadata:s:s:1"_s, u"language=fra"_s, u"-metadata:s:s:1"_s, u"title=Français"_s};
    // MP4 takes text subtitles as mov_text, while Matroska keeps both formats as they are. The
    // container is named with -f because the output name ends in the temporary tag, which tells
    // ffmpeg nothing about the format.
    if (mp4)
        a << u"-c:s"_s << u"mov_text"_s << u"-movflags"_s << u"+faststart"_s << u"-f"_s << u"mp4"_s;
    else
        a << u"-c:s:0"_s << u"srt"_s << u"-c:s:1"_s << u"ass"_s << u"-f"_s << u"matroska"_s;
    return a;
}

// Each live picture is its own pattern, so a channel switch shows.
const char *const LivePictures[MediaStore::LiveVariants] = {"testsrc", "smptebars", "rgbtestsrc", "testsrc2"};

// The variant indexes LivePictures unchecked, so it must lie between 0 and LiveVariants - 1.
QStringList liveArgs(int variant = 0)
{
    return QStringList{u"-f"_s, u"lavfi"_s,
                       u"-i"_s, QLatin1StringView(LivePictures[variant]) + u"=size=320x180:rate=25:duration=10"_s,
                       u"-f"_s, u"lavfi"_s,
                       u"-i"_s, u"sine=frequency=1000:sample_rate=44100:duration=10"_s}
           + encodeArgs() + QStringList{u"-metadata:s:a:0"_s, u"language=eng"_s, u"-f"_s, u"mpegts"_s};
}

} // namespace

// Existing files are never made again, so a change to the encoding arguments shows only in a
// folder that doesn't hold the old results.
MediaStore::MediaStore(const QString &dir, QObject *parent) : QObject(parent), m_dir(dir + u"/v1"_s) {}

// Existence is enough of a test because results get their final names only by a rename after
// ffmpeg succeeds. The subtitle files are left out, being only inputs to the films.
bool MediaStore::complete() const
{
    for (const char *name : {"film.mkv", "film.mp4", "live.ts", "hls"}) {
        if (!QFileInfo::exists(m_dir + u'/' + QLatin1StringView(name)))
            return false;
    }
    for (int v = 1; v < LiveVariants; ++v) {
        if (!QFileInfo::exists(m_dir + u'/' + liveName(v)) || !QFileInfo::exists(m_dir + u'/' + hlsFolder(v)))
            return false;
    }
    return true;
}

// The callback may run before this returns, or later from the event loop. Both outcomes are final
// for this object: after a failure every later call gets false without another try.
void MediaStore::whenReady(std::function<void(bool)> done)
{
    if (m_status == Status::Unknown && complete())
        m_status = Status::Ready;
    if (m_status == Status::Ready || m_status == Status::Failed) {
        done(m_status == Status::Ready);
        return;
    }
    // Queued before any step that can fail, since finish answers only the callbacks in this list.
    m_waiting.append(std::move(done));
    if (m_status == Status::Making)
        return;
    m_status = Status::Making;
    if (!QDir().mkpath(m_dir)) {
        finish(false);
        return;
    }
    const QString tag = u".part"_s + QString::number(QCoreApplication::applicationPid());
    // The film jobs read these two files, so they must be in place before the first ffmpeg starts.
    for (const auto &[name, text] : {std::pair{"subs_en.srt", SubRip}, std::pair{"subs_fr.ass", Ass}}) {
        const QString path = m_dir + u'/' + QLatin1StringView(name);
        if (QFileInfo::exists(path))
            continue;
        QFile f(path + tag);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0) {
            finish(false);
            return;
        }
        f.close();
        // QFile::rename doesn't overwrite, so it fails if another server has put the file there
        // meanwhile; that copy stays and this one is dropped.
        if (!QFile::rename(path + tag, path))
            QFile::remove(path + tag);
    }
    // Each job writes a private temporary name and is renamed when done, so
    // servers started side by side never read a half-written file.
    // The HLS job works in a private folder that becomes "hls" when done.
    m_jobs = {filmArgs(m_dir, false) << m_dir + u"/film.mkv"_s + tag << m_dir + u"/film.mkv"_s + tag << u"film.mkv"_s,
              filmArgs(m_dir, true) << m_dir + u"/film.mp4"_s + tag << m_dir + u"/film.mp4"_s + tag << u"film.mp4"_s,
              liveArgs() << m_dir + u"/live.ts"_s + tag << m_dir + u"/live.ts"_s + tag << u"live.ts"_s,
              QStringList{u"-i"_s, m_dir + u"/live.ts"_s, u"-c"_s, u"copy"_s, u"-f"_s, u"hls"_s, u"-hls_time"_s, u"2"_s,
                          u"-hls_list_size"_s, u"0"_s, u"-hls_segment_filename"_s,
                          m_dir + u"/hls"_s + tag + u"/seg%03d.ts"_s, m_dir + u"/hls"_s + tag + u"/index.m3u8"_s,
                          m_dir + u"/hls"_s + tag, u"hls"_s}};
    for (int v = 1; v < LiveVariants; ++v) {
        const QString ts = m_dir + u'/' + liveName(v), hls = m_dir + u'/' + hlsFolder(v);
        m_jobs << (liveArgs(v) << ts + tag << ts + tag << liveName(v));
        // Reads the finished clip under its final name, so this job must come after the one that
        // makes it.
        m_jobs << QStringList{u"-i"_s,
                              ts,
                              u"-c"_s,
                              u"copy"_s,
                              u"-f"_s,
                              u"hls"_s,
                              u"-hls_time"_s,
                              u"2"_s,
                              u"-hls_list_size"_s,
                              u"0"_s,
                              u"-hls_segment_filename"_s,
                              hls + tag + u"/seg%03d.ts"_s,
                              hls + tag + u"/index.m3u8"_s,
                              hls + tag,
                              hlsFolder(v)};
    }
    startNext();
}

void MediaStore::startNext()
{
    // Work left by an earlier run is kept: if only film.mkv exists, the first job started is
    // film.mp4.
    while (!m_jobs.isEmpty() && QFileInfo::exists(m_dir + u'/' + m_jobs.first().last()))
        m_jobs.removeFirst();
    if (m_jobs.isEmpty()) {
        finish(complete());
        return;
    }
    // The last two entries of a job are not for ffmpeg: the final name, and before it the
    // temporary path to rename. What remains ends with ffmpeg's own output path.
    QStringList args = m_jobs.first();
    const QString finalName = m_dir + u'/' + args.takeLast();
    const QString partName = args.takeLast(); // what the job leaves behind: a file or a folder
    // ffmpeg doesn't create the folder for its segments. The test relies on hlsFolder names
    // starting with "hls" and on no other result doing so.
    if (QFileInfo(finalName).fileName().startsWith(u"hls"_s))
        QDir().mkpath(partName);
    auto *process = new QProcess(this);
    process->setProgram(u"ffmpeg"_s);
    process->setArguments(QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s} + args);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::finished, this,
            [this, process, partName, finalName](int code, QProcess::ExitStatus st) {
                process->deleteLater();
                const bool made = st == QProcess::NormalExit && code == 0;
                // Another server may have finished the same file first; then keep its copy.
                if (!made || QFileInfo::exists(finalName) || !QDir().rename(partName, finalName)) {
                    if (QFileInfo(partName).isDir())
                        QDir(partName).removeRecursively();
                    else
                        QFile::remove(partName);
                }
                // What counts is that the result exists, not that this run made it, so a failed
                // ffmpeg is forgiven if another server delivered the file.
                if (!QFileInfo::exists(finalName)) {
                    finish(false);
                    return;
                }
                m_jobs.removeFirst();
                startNext();
            });
    // QProcess doesn't emit finished when the program can't be started, so without this a missing
    // ffmpeg would leave the callers waiting. Other errors, such as a crash, do reach finished and
    // must not be handled twice.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            process->deleteLater();
            finish(false);
        }
    });
    process->start();
}

void MediaStore::finish(bool ok)
{
    m_status = ok ? Status::Ready : Status::Failed;
    if (!ok)
        m_jobs.clear();
    // The status is set and the queue emptied before any callback runs, so one that calls
    // whenReady again is answered at once and doesn't alter the list being walked.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &done : waiting)
        done(ok);
}

// Empty means a refused name, a file that can't be opened or an empty file. A failed open isn't
// cached and is tried again next time, whereas bytes once read are kept even if the file changes.
QByteArray MediaStore::file(const QString &name)
{
    if (name.contains(u"..") || name.startsWith(u'/'))
        return {};
    auto it = m_cache.find(name);
    if (it != m_cache.end())
        return *it;
    QFile f(m_dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    m_cache.insert(name, bytes);
    return bytes;
}

QString MediaStore::liveName(int variant)
{
    return variant == 0 ? u"live.ts"_s : u"live%1.ts"_s.arg(variant);
}

QString MediaStore::hlsFolder(int variant)
{
    return variant == 0 ? u"hls"_s : u"hls%1"_s.arg(variant);
}

// Streams keep the returned reference while they send, so a valid entry must stay in place and
// unchanged. An invalid one is rebuilt on the next call.
const TsLoop &MediaStore::liveLoop(int variant)
{
    variant = std::clamp(variant, 0, LiveVariants - 1);
    TsLoop &loop = m_loops[variant];
    if (!loop.isValid())
        loop = TsLoop(file(liveName(variant)), LiveClipTicks);
    return loop;
}

QList<MediaStore::Segment> MediaStore::hlsSegments(int variant)
{
    variant = std::clamp(variant, 0, LiveVariants - 1);
    QList<Segment> &list = m_segments[variant];
    if (!list.isEmpty())
        return list;
    const QByteArray index = file(hlsFolder(variant) + u"/index.m3u8"_s);
    double duration = 0;
    for (const QByteArray &raw : index.split('\n')) {
        const QByteArray line = raw.trimmed();
        // The length comes on the line before the segment's name, so it is held until that name
        // appears: "#EXTINF:2.000000," then "seg000.ts" gives seg000.ts with 2.0 s. Other # lines
        // are skipped, and a missing playlist leaves the list empty, to be read again next time.
        if (line.startsWith("#EXTINF:"))
            duration = line.mid(8, line.indexOf(',') - 8).toDouble();
        else if (!line.isEmpty() && !line.startsWith('#'))
            list.append({QString::fromLatin1(line), duration});
    }
    return list;
}
