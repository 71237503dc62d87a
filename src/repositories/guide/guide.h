#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <span>

#include "shared/utils/vantoro_export.h"

// One programme guide read from one source, in a compact form: a single
// block of bytes that holds the channels, the programmes (fixed-size
// records, in time order per channel) and one text block that every text
// points into, each distinct text once (titles and categories repeat a lot).
// The same bytes are the cache file, so a cached guide is one read away.
class VANTORO_EXPORT Guide
{
public:
    // A text: its offset in the text block; 0 is the empty text.
    using TextRef = quint32;

    struct Programme {
        qint64 start = 0; // epoch seconds
        qint64 stop = 0;
        TextRef title = 0;
        TextRef subTitle = 0;
        TextRef description = 0;
        TextRef categories = 0; // the categories joined with ", "
        TextRef episode = 0;    // the on-screen form ("S01E02"), else made from xmltv_ns
        TextRef icon = 0;
        TextRef catchUpId = 0; // the programme's catchup-id (its archive's own id)
        quint32 reserved = 0;
    };
    static_assert(sizeof(Programme) == 48);

    struct Channel {
        TextRef id = 0;
        TextRef icon = 0;
        quint32 firstName = 0; // into names()
        quint32 nameCount = 0;
        quint32 firstProgramme = 0;
        quint32 programmeCount = 0;
    };
    static_assert(sizeof(Channel) == 24);

    // Whether bytes begin like a kept guide (not like XML).
    [[nodiscard]] static bool isKept(QByteArrayView head);
    // Null when `bytes` is not a whole guide of this build's form.
    static std::shared_ptr<const Guide> fromBytes(QByteArray bytes);

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    [[nodiscard]] qint64 readAt() const;         // epoch seconds of the read
    [[nodiscard]] qint64 programmesRead() const; // programme elements in the source, before the window
    [[nodiscard]] qsizetype channelCount() const { return qsizetype(m_channels.size()); }
    [[nodiscard]] qsizetype programmeCount() const { return qsizetype(m_programmes.size()); }
    [[nodiscard]] const Channel &channel(qsizetype i) const { return m_channels[size_t(i)]; }
    [[nodiscard]] std::span<const TextRef> names(const Channel &c) const
    {
        return m_names.subspan(c.firstName, c.nameCount);
    }
    [[nodiscard]] std::span<const Programme> programmes(const Channel &c) const
    {
        return m_programmes.subspan(c.firstProgramme, c.programmeCount);
    }
    // The UTF-8 bytes of a text (valid while the guide lives).
    [[nodiscard]] QByteArrayView utf8(TextRef ref) const;
    [[nodiscard]] QString text(TextRef ref) const;

    // The programme on air at `now` (start <= now < stop), else the first one
    // after it; -1 when none is left. Binary search over the channel's records.
    [[nodiscard]] qsizetype programmeAt(const Channel &c, qint64 now) const;

private:
    explicit Guide(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool map();

    QByteArray m_bytes;
    std::span<const Channel> m_channels;
    std::span<const TextRef> m_names;
    std::span<const Programme> m_programmes;
    QByteArrayView m_texts;

    friend class GuideWriter;
};

using GuidePtr = std::shared_ptr<const Guide>;

// Lays out a guide's bytes. Texts are added once each (the same text gives
// the same reference), channels in order, programmes grouped by channel.
class VANTORO_EXPORT GuideWriter
{
public:
    GuideWriter();
    ~GuideWriter();
    GuideWriter(const GuideWriter &) = delete;
    GuideWriter &operator=(const GuideWriter &) = delete;

    Guide::TextRef addText(QByteArrayView utf8);
    // Channels in order; each channel's names, then its programmes, in time order.
    void addChannel(Guide::TextRef id, Guide::TextRef icon, std::span<const Guide::TextRef> names,
                    std::span<const Guide::Programme> programmes);
    GuidePtr finish(qint64 readAt, qint64 programmesRead);

private:
    struct State;
    std::unique_ptr<State> d;
};
