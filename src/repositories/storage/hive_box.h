#pragma once

// One box of the key-value store: an append-only file of frames replayed into
// an in-memory map at opening. This file and hive_box.cpp use nothing but
// QtCore and zlib, so the replay can be compiled on its own (fuzz targets).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "shared/utils/vantoro_export.h"

class HiveBoxWriter;

// A key as it is encoded in a frame: either an unsigned 32-bit integer or a
// UTF-8 text of at most 255 bytes.
struct VANTORO_EXPORT HiveKey {
    bool isInt = false;
    quint32 intKey = 0;
    QByteArray text;

    static HiveKey fromInt(quint32 k) { return {true, k, {}}; }
    static HiveKey fromText(const QString &k) { return {false, 0, k.toUtf8()}; }
    // The key's frame bytes (type byte and payload); empty for a text over 255 bytes.
    [[nodiscard]] QByteArray encoded() const;
    [[nodiscard]] QString toString() const; // integer keys as their decimal text
    bool operator==(const HiveKey &o) const = default;
};

// A value: null, or a UTF-8 text kept as bytes until a caller reads it.
struct HiveValue {
    bool isNull = false;
    QByteArray text;
    bool operator==(const HiveValue &o) const = default;
};

class VANTORO_EXPORT HiveBox
{
public:
    // Result of replaying the bytes of a box file.
    struct Replay {
        struct Entry {
            HiveKey key;
            HiveValue value;
            qint64 offset = 0;
            quint32 length = 0;
        };
        QHash<QByteArray, Entry> entries; // live entries by encoded key
        qint64 validLength = 0;           // bytes up to the first damaged frame (the whole input when none)
        qint64 deadFrames = 0;
        // Frames with a good checksum that cannot be decoded (an unknown key
        // or value type, a text that is not UTF-8): left out, and the replay
        // goes on after them. `error` describes the first one.
        qint64 skippedFrames = 0;
        QString error;
    };

    // Frame bytes of one write; a null `value` encodes a deletion frame.
    [[nodiscard]] static QByteArray encodeFrame(const HiveKey &key, const std::optional<HiveValue> &value);
    // Replays the frames of `data` from offset 0 (pure, no file access).
    [[nodiscard]] static Replay replay(const QByteArray &data);

    // File base name of a box: the name lower-cased. Empty when the name could
    // lead outside the folder or is not a valid file name on the desktop
    // platforms (separators, "..", drive letters, control characters).
    [[nodiscard]] static QString fileBaseName(const QString &name);

    // Opens (creating when needed) the box `name` in `folder`: restores an
    // interrupted compaction, takes the exclusive lock, replays the file,
    // cuts a damaged tail and rewrites a file with skipped frames without
    // them. A folder where the lock file cannot be made gives a read-only
    // box (isReadOnly()). A box whose lock another process holds fails to
    // open, or with WhenInUse::ReadOnly is read as it is and kept read-only
    // (IN_USE_REASON). Null with `error` naming the file on failure.
    enum class WhenInUse { Fail, ReadOnly };
    [[nodiscard]] static std::shared_ptr<HiveBox> open(const QString &folder, const QString &name,
                                                       QString *error = nullptr, WhenInUse inUse = WhenInUse::Fail);
    // The read-only reason of a box that another process holds.
    static inline const QString IN_USE_REASON = QStringLiteral("the saved data is in use by another process");

    // Renames `from` to `to`, replacing an existing `to` (on every platform,
    // with paths in any script). False when the file could not be moved.
    static bool replaceFile(const QString &from, const QString &to);

    ~HiveBox();
    HiveBox(const HiveBox &) = delete;
    HiveBox &operator=(const HiveBox &) = delete;

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString filePath() const;

    // Reads see every write at once, before it reaches the file.
    [[nodiscard]] bool contains(const HiveKey &key) const;
    [[nodiscard]] std::optional<HiveValue> value(const HiveKey &key) const;
    // The value as text (a null value gives an empty text). A large text that
    // is still on its way to the file comes back as the caller's own string.
    [[nodiscard]] std::optional<QString> text(const HiveKey &key) const;
    [[nodiscard]] QList<std::pair<HiveKey, HiveValue>> entries() const;
    [[nodiscard]] qsizetype size() const;

    // Applies the change to memory at once and queues the frame for the
    // writer thread; frames reach the file in call order. If the append
    // fails, the change is undone unless a later write replaced it.
    // False only when the key cannot be encoded or the box is closed.
    bool put(const HiveKey &key, const HiveValue &value);
    // Stores a text. A large text is kept as the caller's string (shared, not
    // copied) and converted to UTF-8 on the writer thread, which then keeps
    // the UTF-8 bytes in place of the string.
    bool putText(const HiveKey &key, const QString &text);
    // Texts of at least this many characters are converted on the writer thread.
    static constexpr qsizetype DEFERRED_TEXT_MIN = 128 * 1024;
    bool remove(const HiveKey &key);
    // Empties the map and truncates the file (after the writes queued before it).
    void clear();

    // Blocks until every queued write has reached the file; false when one
    // failed, or always for a read-only box.
    bool flush();
    // Waits for the queued writes, closes the file and deletes the lock file.
    void close();
    [[nodiscard]] bool isOpen() const;
    // A box whose file cannot be written (read-only or full folder): changes
    // stay in memory and reach no file. The reason is the system's text.
    [[nodiscard]] bool isReadOnly() const;
    [[nodiscard]] QString readOnlyReason() const;
    // Undecodable frames left out when the box was opened.
    [[nodiscard]] qint64 skippedFrames() const { return m_skippedFrames; }
    // Saved data was lost at the opening: frames skipped or a damaged tail cut.
    [[nodiscard]] bool lostData() const { return m_skippedFrames > 0 || m_cutBytes > 0; }
    // Called on the writer thread with the system's error text whenever an
    // append fails (after the change was undone).
    using WriteFailureHandler = std::function<void(const QString &error)>;
    void setWriteFailureHandler(WriteFailureHandler handler);

    // Writer figures, for tests and diagnostics (valid after flush()).
    [[nodiscard]] qint64 appendPosition() const;
    [[nodiscard]] qint64 deadFrames() const;
    [[nodiscard]] int compactions() const;

private:
    HiveBox() = default;
    struct Slot {
        HiveKey key;
        HiveValue value;
        // A text not yet converted to UTF-8 (value.text is empty meanwhile).
        std::optional<QString> pending;
        quint64 seq = 0;
    };
    bool apply(const HiveKey &key, std::optional<HiveValue> value, std::optional<QString> pending = {});
    [[nodiscard]] std::optional<Slot> slot(const HiveKey &key) const; // a copy, taken under the map lock

    friend class HiveBoxWriter;
    void rollback(const QByteArray &encodedKey, quint64 seq, bool wasRemoval, std::optional<Slot> previous);
    std::optional<Slot> rollbackLocked(const QByteArray &encodedKey, quint64 seq, bool wasRemoval,
                                       std::optional<Slot> previous);
    // Replaces the pending text of the entry written by `seq` by its UTF-8 bytes.
    void settle(const QByteArray &encodedKey, quint64 seq, const QByteArray &utf8);
    QHash<quint64, std::optional<Slot>> m_failedPrevious; // by sequence number of a failed write

    QString m_folder;
    QString m_name;
    mutable std::mutex m_mapMutex;
    QHash<QByteArray, Slot> m_map; // by encoded key
    quint64 m_seq = 0;
    qint64 m_skippedFrames = 0;
    qint64 m_cutBytes = 0;
    std::unique_ptr<HiveBoxWriter> m_writer;
};
