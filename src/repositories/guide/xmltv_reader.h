#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "repositories/guide/guide.h"
#include "shared/utils/vantoro_export.h"

// Reads an XMLTV guide as its bytes arrive: plain XML, gzip or xz, told
// apart by the first bytes. Neither the document nor its decompressed bytes
// are ever held whole: decompression and the XML reading run on two threads
// of their own, piece by piece, while the caller keeps feeding; only the
// guide being built (see Guide) grows.
//
// The XML is read by a small pull tokenizer over byte pieces: an XMLTV guide
// is large, flat and uses a handful of elements, and the tokenizer keeps the
// UTF-8 bytes as they are (texts go straight into the guide's text block),
// where a general reader such as QXmlStreamReader decodes every byte to
// UTF-16 first.
//
// Malformed parts (an unclosed element, a bad time, a stray end tag) cost
// the programme they are in, never the guide; a cut download keeps what was
// complete.
class VANTORO_EXPORT XmltvReader
{
public:
    enum class Format { Unknown, Xml, Gzip, Xz };

    struct Stats {
        Format format = Format::Unknown;
        qint64 programmes = 0;  // programme elements read (before the window)
        qint64 skipped = 0;     // malformed programmes left out
        bool truncated = false; // the input ended inside the document or the compressed stream
        QString error;          // a decompression failure; empty otherwise
    };

    // Background: the reading threads run below the UI's priority (the app);
    // Normal: at the caller's (tools that time it).
    enum class Priority { Background, Normal };

    // Programmes that ended before `keepFrom` (epoch seconds) are counted
    // but not kept.
    explicit XmltvReader(qint64 keepFrom = std::numeric_limits<qint64>::min(),
                         Priority priority = Priority::Background);
    ~XmltvReader();
    XmltvReader(const XmltvReader &) = delete;
    XmltvReader &operator=(const XmltvReader &) = delete;

    // The next bytes of the source, from any one thread; copied. Waits while
    // the reading is that far behind: a caller that must not wait (the UI
    // thread) feeds only while hasRoom() and goes on when the callback says
    // there is room again.
    void feed(QByteArrayView bytes);
    [[nodiscard]] bool hasRoom() const;
    // Called on a reading thread, under a lock (post, do not work there),
    // when bytes fed earlier made the reader full and it has room again.
    // Clear it before what it points to goes.
    void setRoomCallback(std::function<void()> onRoom);
    // Waits for the reading to end and gives the guide (null when not even
    // the root element was read). `readAt` is stored with it.
    GuidePtr finish(qint64 readAt);
    // Valid after finish().
    [[nodiscard]] Stats stats() const;

    // An XMLTV time: "YYYYMMDDhhmmss +HHMM", or shorter (down to YYYYMMDD),
    // with or without the offset (none means UTC); nullopt when it does not parse.
    static std::optional<qint64> parseTime(QByteArrayView text);

private:
    struct State;
    std::unique_ptr<State> d;
};
