#include "hive_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif
#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

Q_LOGGING_CATEGORY(lcHiveBox, "vantoro.store")

namespace {

constexpr quint8 KEY_INT = 0;
constexpr quint8 KEY_TEXT = 1;
constexpr quint8 VALUE_NULL = 0;
constexpr quint8 VALUE_TEXT = 4;
constexpr qint64 COPY_BUFFER = 64000;
constexpr qint64 COMPACT_MIN_DEAD = 60;
constexpr double COMPACT_MIN_RATIO = 0.15;

// A copy of a stored value, in small pages: measured after another program
// gave its memory back, huge pages for a 59 MB value made the box's opening
// slower, not faster.
QByteArray copyValue(const char *data, qint64 size)
{
    QByteArray out(size, Qt::Uninitialized);
    std::memcpy(out.data(), data, size_t(size));
    return out;
}

quint32 crcOf(quint32 crc, const char *data, qint64 size)
{
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(size)));
}

void appendU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

quint32 readU32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Everything of a frame before the value's payload bytes.
QByteArray frameHead(const QByteArray &encodedKey, const std::optional<HiveValue> &value, quint32 length)
{
    QByteArray head;
    head.reserve(4096);
    appendU32(head, length);
    head.append(encodedKey);
    if (value) {
        if (value->isNull) {
            head.append(char(VALUE_NULL));
        } else {
            head.append(char(VALUE_TEXT));
            appendU32(head, quint32(value->text.size()));
        }
    }
    return head;
}

// Frame length, or 0 when the frame would not fit the 32-bit length field.
quint32 frameLength(const QByteArray &encodedKey, const std::optional<HiveValue> &value)
{
    qint64 len = 4 + encodedKey.size() + 4;
    if (value)
        len += value->isNull ? 1 : 5 + value->text.size();
    return len > qint64(0xFFFFFFFFu) ? 0 : quint32(len);
}

// Writes all `size` bytes. QFile reports a short write (a disk that filled up
// during it) as a success of fewer bytes without an error text; writing the
// rest then fails with the system's reason, which errorString() gives.
bool writeAll(QFile &file, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 n = file.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool shouldCompact(qint64 dead, qint64 live)
{
    return dead > COMPACT_MIN_DEAD && (live == 0 || double(dead) / double(live) > COMPACT_MIN_RATIO);
}

// Decodes the key and the value of a frame whose length and checksum are
// right (`f` its first byte, `len` its length). Sets `*fault` when a field
// cannot be decoded; no value means a deletion frame.
std::optional<HiveValue> decodeFrame(const char *f, quint32 len, HiveKey *key, QByteArray *encodedKey,
                                     const char **fault)
{
    const qint64 end = len - 4; // offset of the checksum inside the frame
    qint64 at = 4;
    const auto fail = [&](const char *what) {
        *fault = what;
        return std::optional<HiveValue>();
    };
    if (at >= end)
        return fail("missing key");
    const quint8 keyType = quint8(f[at]);
    if (keyType == KEY_INT) {
        if (end - at < 5)
            return fail("integer key cut short");
        *key = HiveKey::fromInt(readU32(f + at + 1));
        at += 5;
    } else if (keyType == KEY_TEXT) {
        if (end - at < 2 || end - at - 2 < quint8(f[at + 1]))
            return fail("text key cut short");
        const int m = quint8(f[at + 1]);
        key->text = QByteArray(f + at + 2, m);
        if (!key->text.isValidUtf8())
            return fail("key is not valid UTF-8");
        at += 2 + m;
    } else {
        return fail("unknown key type");
    }
    *encodedKey = QByteArray(f + 4, at - 4);
    if (at == end)
        return std::nullopt;

    const quint8 type = quint8(f[at]);
    HiveValue v;
    if (type == VALUE_NULL) {
        v.isNull = true;
        at += 1;
    } else if (type == VALUE_TEXT) {
        if (end - at < 5 || end - at - 5 < qint64(readU32(f + at + 1)))
            return fail("text value cut short");
        const qint64 c = readU32(f + at + 1);
        if (!QByteArrayView(f + at + 5, c).isValidUtf8())
            return fail("text value is not valid UTF-8");
        v.text = copyValue(f + at + 5, c);
        at += 5 + c;
    } else {
        return fail("unsupported value type");
    }
    if (at != end)
        return fail("bytes left after the value");
    return v;
}

} // namespace

QByteArray HiveKey::encoded() const
{
    QByteArray out;
    if (isInt) {
        out.append(char(KEY_INT));
        appendU32(out, intKey);
    } else {
        if (text.size() > 255)
            return {};
        out.append(char(KEY_TEXT));
        out.append(char(quint8(text.size())));
        out.append(text);
    }
    return out;
}

QString HiveKey::toString() const
{
    return isInt ? QString::number(intKey) : QString::fromUtf8(text);
}

QByteArray HiveBox::encodeFrame(const HiveKey &key, const std::optional<HiveValue> &value)
{
    const QByteArray k = key.encoded();
    const quint32 len = k.isEmpty() ? 0 : frameLength(k, value);
    if (len == 0)
        return {};
    QByteArray frame = frameHead(k, value, len);
    if (value && !value->isNull)
        frame.append(value->text);
    appendU32(frame, crcOf(0, frame.constData(), frame.size()));
    return frame;
}

HiveBox::Replay HiveBox::replay(const QByteArray &data)
{
    Replay r;
    const char *base = data.constData();
    const qint64 size = data.size();
    qint64 pos = 0;
    while (size - pos >= 4) {
        const quint32 len = readU32(base + pos);
        if (len < 8 || qint64(len) - 4 > size - pos - 4)
            break;
        const char *f = base + pos;
        if (crcOf(0, f, len - 4) != readU32(f + len - 4))
            break;

        // The frame is intact; a fault from here on is a frame that this
        // build cannot decode. It is skipped like a frame that was never
        // written, and the frames after it still count.
        const char *fault = nullptr;
        HiveKey key;
        QByteArray encodedKey;
        std::optional<HiveValue> value = decodeFrame(f, len, &key, &encodedKey, &fault);
        if (fault) {
            if (r.error.isEmpty())
                r.error = QStringLiteral("corrupted frame at offset %1: %2").arg(pos).arg(QLatin1String(fault));
            ++r.skippedFrames;
            pos += len;
            continue;
        }

        auto it = r.entries.find(encodedKey);
        if (value) {
            if (it != r.entries.end()) {
                ++r.deadFrames;
                it->value = std::move(*value);
                it->offset = pos;
                it->length = len;
            } else {
                r.entries.insert(encodedKey, {std::move(key), std::move(*value), pos, len});
            }
        } else if (it != r.entries.end()) {
            ++r.deadFrames;
            r.entries.erase(it);
        }
        pos += len;
    }
    r.validLength = pos;
    return r;
}

QString HiveBox::fileBaseName(const QString &name)
{
    const QString n = name.toLower();
    if (n.isEmpty() || n.toUtf8().size() > 200 || n.startsWith(u'.') || n.endsWith(u'.') || n.endsWith(u' ')
        || n.contains(QLatin1String("..")))
        return {};
    for (const QChar c : n) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || QStringView(u"/\\:*?\"<>|").contains(c))
            return {};
    }
    // Device names that Windows resolves in every folder.
    static const QStringList reserved = [] {
        QStringList l{QStringLiteral("con"), QStringLiteral("prn"), QStringLiteral("aux"), QStringLiteral("nul")};
        for (int i = 1; i <= 9; ++i)
            l << QStringLiteral("com%1").arg(i) << QStringLiteral("lpt%1").arg(i);
        return l;
    }();
    if (reserved.contains(n.section(u'.', 0, 0)))
        return {};
    return n;
}

// ---------------------------------------------------------------------------
// The writer: owns the file and the lock, and appends frames on its own thread
// in the order the box queued them. Compaction runs on the same thread between
// two writes, so it never races with a queued write.
class HiveBoxWriter
{
public:
    struct Job {
        enum Kind { Put, Clear } kind = Put;
        QByteArray encodedKey;
        std::optional<HiveValue> value; // empty: deletion frame
        std::optional<QString> pending; // a text still to be converted into value
        quint64 seq = 0;
        std::optional<HiveBox::Slot> previous;
    };
    struct FrameRef {
        qint64 offset = 0;
        quint32 length = 0;
    };

    HiveBoxWriter(HiveBox *box, const QString &path) : m_file(path), m_box(box), m_path(path) {}
    ~HiveBoxWriter() { stop(); }

    enum class Lock { Taken, InUse, Impossible };
    // Impossible: the lock file cannot be made (a read-only or full folder);
    // `error` is then the system's reason alone.
    Lock lock(const QString &lockPath, QString *error);
    void unlockAndRemove();
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    // Copies the live frames into a fresh file (on the writer thread, or
    // before it starts).
    void compact();
    void enqueue(Job job)
    {
        {
            std::lock_guard g(m_mutex);
            m_queue.push_back(std::move(job));
        }
        m_cv.notify_all();
    }
    bool flush()
    {
        if (m_readOnly)
            return false;
        std::unique_lock g(m_mutex);
        m_idle.wait(g, [this] { return m_queue.empty() && !m_busy; });
        const bool ok = !m_failed;
        m_failed = false;
        return ok;
    }
    void setWriteFailureHandler(HiveBox::WriteFailureHandler handler)
    {
        std::lock_guard g(m_mutex);
        m_onWriteFailure = std::move(handler);
    }
    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard g(m_mutex);
            m_stopping = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

    QFile m_file;
    QHash<QByteArray, FrameRef> m_index; // the newest frame of each live key in the file
    qint64 m_end = 0;
    qint64 m_dead = 0;
    int m_compactions = 0;
    // Set when the file can only be read: writes change the map alone.
    bool m_readOnly = false;
    QString m_readOnlyReason;

private:
    void run();
    bool append(const Job &job);

    HiveBox *m_box;
    QString m_path;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    bool m_failed = false;
    QString m_lastError; // of the latest failed write (writer thread)
    HiveBox::WriteFailureHandler m_onWriteFailure;
#if defined(Q_OS_UNIX)
    int m_lockFd = -1;
#else
    std::unique_ptr<QLockFile> m_lockFile;
#endif
    QString m_lockPath;
};

HiveBoxWriter::Lock HiveBoxWriter::lock(const QString &lockPath, QString *error)
{
    m_lockPath = lockPath;
#if defined(Q_OS_UNIX)
    const QByteArray p = QFile::encodeName(lockPath);
    // A closing owner deletes the lock file; retry if we locked a file that
    // was unlinked meanwhile.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return Lock::Impossible;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            *error = QStringLiteral("box %1 is in use by another process").arg(m_path);
            return Lock::InUse;
        }
        struct stat held {
        }, now{};
        if (::fstat(fd, &held) == 0 && ::stat(p.constData(), &now) == 0 && held.st_ino == now.st_ino
            && held.st_dev == now.st_dev) {
            m_lockFd = fd;
            return Lock::Taken;
        }
        ::close(fd);
    }
    *error = QStringLiteral("cannot lock %1").arg(lockPath);
    return Lock::InUse;
#else
    m_lockFile = std::make_unique<QLockFile>(lockPath);
    m_lockFile->setStaleLockTime(0);
    if (!m_lockFile->tryLock(0)) {
        const bool inUse = m_lockFile->error() == QLockFile::LockFailedError;
        m_lockFile.reset();
        *error = inUse ? QStringLiteral("box %1 is in use by another process").arg(m_path)
                       : QStringLiteral("the lock file cannot be created");
        return inUse ? Lock::InUse : Lock::Impossible;
    }
    return Lock::Taken;
#endif
}

void HiveBoxWriter::unlockAndRemove()
{
#if defined(Q_OS_UNIX)
    if (m_lockFd >= 0) {
        QFile::remove(m_lockPath);
        ::close(m_lockFd);
        m_lockFd = -1;
    }
#else
    if (m_lockFile) {
        m_lockFile->unlock();
        m_lockFile.reset();
    }
#endif
}

void HiveBoxWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock g(m_mutex);
            m_cv.wait(g, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) // stopping, and every write is done
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
        }
        bool ok = true;
        if (job.kind == Job::Clear) {
            ok = m_file.resize(0);
            if (ok) {
                m_end = 0;
                m_dead = 0;
                m_index.clear();
            }
        } else {
            // A large text handed over as it was given becomes UTF-8 here,
            // off the caller's thread.
            if (job.pending)
                job.value->text = job.pending->toUtf8();
            ok = append(job);
            if (!ok) {
                m_box->rollback(job.encodedKey, job.seq, !job.value.has_value(), std::move(job.previous));
                HiveBox::WriteFailureHandler report;
                {
                    std::lock_guard g(m_mutex);
                    report = m_onWriteFailure;
                }
                if (report)
                    report(m_lastError);
            } else {
                if (job.pending)
                    m_box->settle(job.encodedKey, job.seq, job.value->text);
                if (shouldCompact(m_dead, m_index.size()))
                    compact();
            }
        }
        job = {}; // values this write replaced are released here, not on the caller's thread
        std::lock_guard g(m_mutex);
        if (!ok)
            m_failed = true;
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}

bool HiveBoxWriter::append(const Job &job)
{
    const quint32 len = frameLength(job.encodedKey, job.value);
    if (len == 0)
        return false;
    const qint64 oldEnd = m_end;
    // Large values are written straight from the map's bytes, not copied into
    // the frame buffer; the bytes on disk are the same.
    QByteArray head = frameHead(job.encodedKey, job.value, len);
    const QByteArray *payload = (job.value && !job.value->isNull) ? &job.value->text : nullptr;
    quint32 crc = crcOf(0, head.constData(), head.size());
    if (payload)
        crc = crcOf(crc, payload->constData(), payload->size());
    char tail[4];
    qToLittleEndian(crc, tail);
    if (payload && payload->size() < 65536) {
        head.append(*payload);
        payload = nullptr;
    }
    if (!payload)
        head.append(tail, 4);

    bool ok = m_file.seek(oldEnd) && writeAll(m_file, head.constData(), head.size());
    if (ok && payload)
        ok = writeAll(m_file, payload->constData(), payload->size()) && writeAll(m_file, tail, 4);
    if (ok)
        ok = m_file.flush();
    if (!ok) {
        m_lastError = m_file.errorString();
        qCWarning(lcHiveBox).noquote() << "write to" << m_path << "failed:" << m_lastError;
        m_file.resize(oldEnd); // best effort; a partial frame is cut at the next opening anyway
        m_end = oldEnd;
        return false;
    }
    m_end = oldEnd + len;
    auto it = m_index.find(job.encodedKey);
    if (job.value) {
        if (it != m_index.end()) {
            ++m_dead;
            *it = {oldEnd, len};
        } else {
            m_index.insert(job.encodedKey, {oldEnd, len});
        }
    } else if (it != m_index.end()) {
        ++m_dead;
        m_index.erase(it);
    }
    return true;
}

void HiveBoxWriter::compact()
{
    QList<std::pair<QByteArray, FrameRef>> frames;
    frames.reserve(m_index.size());
    for (auto it = m_index.cbegin(); it != m_index.cend(); ++it)
        frames.append({it.key(), it.value()});
    std::sort(frames.begin(), frames.end(),
              [](const auto &a, const auto &b) { return a.second.offset < b.second.offset; });

    const QString tmpPath = m_path + u'c';
    QFile out(tmpPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcHiveBox) << "compaction of" << m_path << "failed:" << out.errorString();
        return;
    }
    QByteArray buffer(COPY_BUFFER, Qt::Uninitialized);
    bool ok = true;
    for (const auto &f : std::as_const(frames)) {
        if (!m_file.seek(f.second.offset)) {
            ok = false;
            break;
        }
        qint64 left = f.second.length;
        while (ok && left > 0) {
            const qint64 n = m_file.read(buffer.data(), std::min(left, COPY_BUFFER));
            if (n <= 0) {
                qCWarning(lcHiveBox) << "compaction of" << m_path << "failed: unexpected end of file";
                ok = false;
            } else {
                ok = writeAll(out, buffer.constData(), n);
                left -= n;
            }
        }
        if (!ok)
            break;
    }
    ok = ok && out.flush();
    out.close();
    if (!ok) {
        QFile::remove(tmpPath);
        return;
    }
    m_file.close();
    const bool renamed = HiveBox::replaceFile(tmpPath, m_path);
    if (!renamed)
        QFile::remove(tmpPath);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qCCritical(lcHiveBox) << "cannot reopen" << m_path << "after compaction:" << m_file.errorString();
        return;
    }
    if (!renamed)
        return;
    qint64 at = 0;
    for (const auto &f : std::as_const(frames)) {
        m_index[f.first].offset = at;
        at += f.second.length;
    }
    m_end = at;
    m_dead = 0;
    ++m_compactions;
}

// ---------------------------------------------------------------------------

bool HiveBox::replaceFile(const QString &from, const QString &to)
{
#if defined(Q_OS_WIN)
    // The C runtime's rename neither replaces an existing file nor takes
    // paths outside the ANSI code page.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

std::shared_ptr<HiveBox> HiveBox::open(const QString &folder, const QString &name, QString *error, WhenInUse inUse)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    QString dir = folder;
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    const QString base = fileBaseName(name);
    if (base.isEmpty()) {
        err = QStringLiteral("invalid box name \"%1\" in %2").arg(name, dir);
        return {};
    }
    if (!QDir().mkpath(dir)) {
        err = QStringLiteral("cannot create the folder %1").arg(dir);
        return {};
    }
    const QString hivePath = dir + u'/' + base + QStringLiteral(".hive");
    const QString compactPath = hivePath + u'c';

    std::shared_ptr<HiveBox> box(new HiveBox);
    box->m_folder = dir;
    box->m_name = base;
    box->m_writer = std::make_unique<HiveBoxWriter>(box.get(), hivePath);
    HiveBoxWriter &w = *box->m_writer;

    // The lock comes first, so that the compaction files of a box that another
    // process holds open are never touched. A folder where no lock file can
    // be made (read-only, or full) cannot take writes either: the box is then
    // read as it is and kept in memory only.
    QString lockError;
    const HiveBoxWriter::Lock lock = w.lock(dir + u'/' + base + QStringLiteral(".lock"), &lockError);
    if (lock == HiveBoxWriter::Lock::InUse && inUse == WhenInUse::Fail) {
        err = lockError;
        return {};
    }
    const auto failOpen = [&](const QString &message) {
        err = message;
        w.unlockAndRemove();
        return std::shared_ptr<HiveBox>();
    };
    const auto readOnly = [&](const QString &reason) {
        w.unlockAndRemove();
        w.m_readOnly = true;
        w.m_readOnlyReason = reason;
        qCWarning(lcHiveBox).noquote() << "Box" << hivePath
                                       << "cannot be written, its changes stay in memory:" << reason;
    };
    if (lock == HiveBoxWriter::Lock::Impossible)
        readOnly(lockError);
    else if (lock == HiveBoxWriter::Lock::InUse)
        readOnly(IN_USE_REASON); // the other process's lock file stays: no lock was taken here

    const QFileInfo hiveInfo(hivePath);
    if (!w.m_readOnly) {
        if (hiveInfo.exists() || hiveInfo.isSymLink()) {
            if (QFile::exists(compactPath))
                QFile::remove(compactPath);
        } else if (QFile::exists(compactPath)) {
            qCWarning(lcHiveBox).noquote() << "Restoring box" << hivePath << "from an interrupted compaction";
            if (!QFile::rename(compactPath, hivePath))
                return failOpen(QStringLiteral("cannot restore %1 from %2").arg(hivePath, compactPath));
        }
        if (!w.m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            readOnly(w.m_file.errorString());
    }
    if (w.m_readOnly) {
        // What a read-only folder holds is read; an interrupted compaction's
        // copy stands in for a missing box file, as it would be restored.
        if (!hiveInfo.exists() && QFile::exists(compactPath))
            w.m_file.setFileName(compactPath);
        if (w.m_file.exists() && !w.m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return failOpen(QStringLiteral("cannot open %1: %2").arg(w.m_file.fileName(), w.m_file.errorString()));
    }

    Replay r;
    if (w.m_file.isOpen()) {
        const qint64 size = w.m_file.size();
        // Map the file rather than read it into a buffer: replay copies each
        // value out once, so the open box costs about one file size in memory
        // and the opening about one pass over the file.
        uchar *mapped = size > 0 ? w.m_file.map(0, size) : nullptr;
        QByteArray data;
        if (mapped) {
            data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);
        } else {
            data = QByteArray(size, Qt::Uninitialized);
            qint64 got = 0;
            while (got < size) {
                const qint64 n = w.m_file.read(data.data() + got, size - got);
                if (n <= 0)
                    break;
                got += n;
            }
            if (got != size)
                return failOpen(QStringLiteral("cannot read %1: %2").arg(hivePath, w.m_file.errorString()));
        }
        r = replay(data);
        data.clear();
        if (mapped)
            w.m_file.unmap(mapped);
        if (r.skippedFrames > 0)
            qCWarning(lcHiveBox).noquote()
                << QStringLiteral("Recovering box %1: %2 undecodable frames skipped (first: %3)")
                       .arg(hivePath)
                       .arg(r.skippedFrames)
                       .arg(r.error);
        if (r.validLength < size) {
            box->m_cutBytes = size - r.validLength;
            qCWarning(lcHiveBox).noquote()
                << QStringLiteral("Recovering box %1: damaged frame at offset %2, %3 bytes cut")
                       .arg(hivePath)
                       .arg(r.validLength)
                       .arg(size - r.validLength);
            if (!w.m_readOnly && !w.m_file.resize(r.validLength))
                return failOpen(
                    QStringLiteral("cannot cut the damaged tail of %1: %2").arg(hivePath, w.m_file.errorString()));
        }
    } // the file's bytes are released here; only the values stay
    if (w.m_readOnly)
        w.m_file.close();

    w.m_end = r.validLength;
    w.m_dead = r.deadFrames;
    box->m_skippedFrames = r.skippedFrames;
    box->m_map.reserve(r.entries.size());
    w.m_index.reserve(r.entries.size());
    for (auto it = r.entries.begin(); it != r.entries.end(); ++it) {
        w.m_index.insert(it.key(), {it->offset, it->length});
        box->m_map.insert(it.key(), {std::move(it->key), std::move(it->value), std::nullopt, 0});
    }
    r.entries.clear();
    if (w.m_readOnly)
        return box;
    // Skipped frames are left out of the file at once (the live frames are
    // copied as by a compaction), so that the next opening finds none.
    if (r.skippedFrames > 0)
        w.compact();
    w.start();
    return box;
}

HiveBox::~HiveBox()
{
    close();
}

QString HiveBox::filePath() const
{
    return m_folder + u'/' + m_name + QStringLiteral(".hive");
}

bool HiveBox::contains(const HiveKey &key) const
{
    std::lock_guard g(m_mapMutex);
    return m_map.contains(key.encoded());
}

std::optional<HiveBox::Slot> HiveBox::slot(const HiveKey &key) const
{
    const QByteArray k = key.encoded();
    std::lock_guard g(m_mapMutex);
    auto it = m_map.constFind(k);
    if (it == m_map.cend())
        return std::nullopt;
    return *it; // shares the data; any conversion happens outside the lock
}

std::optional<HiveValue> HiveBox::value(const HiveKey &key) const
{
    std::optional<Slot> slot = this->slot(key);
    if (!slot)
        return std::nullopt;
    if (slot->pending)
        slot->value.text = slot->pending->toUtf8();
    return std::move(slot->value);
}

std::optional<QString> HiveBox::text(const HiveKey &key) const
{
    std::optional<Slot> slot = this->slot(key);
    if (!slot)
        return std::nullopt;
    if (slot->pending)
        return std::move(*slot->pending);
    // A null value is not text; readers treat it like an empty one.
    return slot->value.isNull ? QString() : QString::fromUtf8(slot->value.text);
}

QList<std::pair<HiveKey, HiveValue>> HiveBox::entries() const
{
    QList<Slot> slots;
    {
        std::lock_guard g(m_mapMutex);
        slots.reserve(m_map.size());
        for (const Slot &s : m_map)
            slots.append(s);
    }
    QList<std::pair<HiveKey, HiveValue>> out;
    out.reserve(slots.size());
    for (Slot &s : slots) {
        if (s.pending)
            s.value.text = s.pending->toUtf8();
        out.append({std::move(s.key), std::move(s.value)});
    }
    return out;
}

qsizetype HiveBox::size() const
{
    std::lock_guard g(m_mapMutex);
    return m_map.size();
}

bool HiveBox::put(const HiveKey &key, const HiveValue &value)
{
    return apply(key, value);
}
bool HiveBox::remove(const HiveKey &key)
{
    return apply(key, std::nullopt);
}

bool HiveBox::putText(const HiveKey &key, const QString &text)
{
    // A UTF-16 unit becomes at most 3 UTF-8 bytes: a text whose frame could
    // outgrow the 32-bit length field is converted here and refused by apply().
    constexpr qint64 frameRoom = qint64(0xFFFFFFFFu) - 4096;
    if (text.size() >= DEFERRED_TEXT_MIN && qint64(text.size()) * 3 <= frameRoom)
        return apply(key, HiveValue{false, {}}, text);
    return apply(key, HiveValue{false, text.toUtf8()});
}

bool HiveBox::apply(const HiveKey &key, std::optional<HiveValue> value, std::optional<QString> pending)
{
    if (!m_writer)
        return false;
    if (m_writer->m_readOnly && pending) {
        // Nothing reaches a file: the text is kept as UTF-8 at once.
        value->text = pending->toUtf8();
        pending.reset();
    }
    HiveBoxWriter::Job job;
    job.encodedKey = key.encoded();
    if (job.encodedKey.isEmpty() || frameLength(job.encodedKey, value) == 0)
        return false;
    {
        std::lock_guard g(m_mapMutex);
        job.seq = ++m_seq;
        Slot slot{key, value.value_or(HiveValue{}), pending, job.seq};
        auto it = m_map.find(job.encodedKey);
        if (it != m_map.end()) {
            // The replaced value moves to the job: the writer thread frees it.
            job.previous = std::move(*it);
            if (value)
                *it = std::move(slot);
            else
                m_map.erase(it);
        } else if (value) {
            m_map.insert(job.encodedKey, std::move(slot));
        }
    }
    if (m_writer->m_readOnly)
        return true;
    job.value = std::move(value);
    job.pending = std::move(pending);
    m_writer->enqueue(std::move(job));
    return true;
}

void HiveBox::settle(const QByteArray &encodedKey, quint64 seq, const QByteArray &utf8)
{
    std::optional<QString> released; // freed after the lock is let go
    std::lock_guard g(m_mapMutex);
    auto it = m_map.find(encodedKey);
    if (it == m_map.end() || it->seq != seq || !it->pending)
        return; // a later write replaced it
    released = std::move(it->pending);
    it->pending.reset();
    it->value.text = utf8;
}

void HiveBox::rollback(const QByteArray &encodedKey, quint64 seq, bool wasRemoval, std::optional<Slot> previous)
{
    std::optional<Slot> restored;
    {
        std::lock_guard g(m_mapMutex);
        restored = rollbackLocked(encodedKey, seq, wasRemoval, std::move(previous));
    }
    // An entry put back with its text not yet converted (its own write had
    // already reached the file) settles at UTF-8 size like any other.
    if (restored && restored->pending)
        settle(encodedKey, restored->seq, restored->pending->toUtf8());
}

std::optional<HiveBox::Slot> HiveBox::rollbackLocked(const QByteArray &encodedKey, quint64 seq, bool wasRemoval,
                                                     std::optional<Slot> previous)
{
    // The entry this write replaced may itself come from a write that failed
    // earlier; go back to the newest change that did reach the file.
    while (previous && m_failedPrevious.contains(previous->seq))
        previous = m_failedPrevious.take(previous->seq);
    auto it = m_map.find(encodedKey);
    const bool superseded = wasRemoval ? (it != m_map.end() || m_seq != seq) : (it == m_map.end() || it->seq != seq);
    if (superseded) {
        // A later change of the box stands; remember what this write replaced
        // in case the later one fails too. (A removal leaves no trace in the
        // map, so it is undone only when nothing was written after it.)
        m_failedPrevious.insert(seq, std::move(previous));
        return std::nullopt;
    }
    if (previous)
        m_map.insert(encodedKey, *previous);
    else if (it != m_map.end())
        m_map.erase(it);
    return previous;
}

void HiveBox::clear()
{
    if (!m_writer)
        return;
    {
        std::lock_guard g(m_mapMutex);
        m_map.clear();
        ++m_seq;
    }
    if (m_writer->m_readOnly)
        return;
    HiveBoxWriter::Job job;
    job.kind = HiveBoxWriter::Job::Clear;
    m_writer->enqueue(std::move(job));
}

bool HiveBox::flush()
{
    return m_writer ? m_writer->flush() : false;
}

void HiveBox::close()
{
    if (!m_writer)
        return;
    m_writer->stop();
    m_writer->m_file.close();
    m_writer->unlockAndRemove();
    m_writer.reset();
}

bool HiveBox::isOpen() const
{
    return bool(m_writer);
}
bool HiveBox::isReadOnly() const
{
    return m_writer && m_writer->m_readOnly;
}
QString HiveBox::readOnlyReason() const
{
    return m_writer ? m_writer->m_readOnlyReason : QString();
}
void HiveBox::setWriteFailureHandler(WriteFailureHandler handler)
{
    if (m_writer)
        m_writer->setWriteFailureHandler(std::move(handler));
}
qint64 HiveBox::appendPosition() const
{
    return m_writer ? m_writer->m_end : 0;
}
qint64 HiveBox::deadFrames() const
{
    return m_writer ? m_writer->m_dead : 0;
}
int HiveBox::compactions() const
{
    return m_writer ? m_writer->m_compactions : 0;
}
