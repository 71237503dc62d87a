// vantoro-cli m3u PATH [--dump]: parses a local playlist without a store.
#include "cli_command.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

#include "repositories/content/m3u_parser.h"
#include "shared/utils/string_arena.h"

namespace {
// Builds the object from the record's Qt meta-object, so a property added to the record type shows
// up in the dump without a change here. The type must be a gadget with a staticMetaObject, because
// readOnGadget() reads through a plain pointer. Counting from propertyOffset() leaves out
// properties inherited from a base gadget.
template<typename Record>
QJsonObject recordJson(const Record &record)
{
    QJsonObject o;
    const QMetaObject &mo = Record::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        o.insert(QString::fromLatin1(p.name()), QJsonValue::fromVariant(p.readOnGadget(&record)));
    }
    return o;
}

// Dereferences each pointer without a check, so the lists must hold no null records. The seasons
// and episodes of a content go through this same template; if constexpr keeps those member
// accesses from being compiled for record types that lack them.
template<typename Ptr>
QJsonArray listJson(const QList<Ptr> &list)
{
    QJsonArray a;
    for (const auto &r : list) {
        QJsonObject o = recordJson(*r);
        if constexpr (std::is_same_v<Ptr, ContentPtr>) {
            // Both keys appear as soon as one list has entries: episodes without seasons give an
            // empty "seasons" array, while a film with neither gets no extra keys.
            if (!r->seasons.isEmpty() || !r->episodes.isEmpty()) {
                o.insert(QStringLiteral("seasons"), listJson(r->seasons));
                o.insert(QStringLiteral("episodes"), listJson(r->episodes));
            }
        }
        a.append(o);
    }
    return a;
}

int runM3u(const QStringList &args)
{
    QStringList rest = args;
    // The flag may stand before or after PATH, and it is removed before the count so that exactly
    // one argument must remain.
    const bool dump = rest.removeAll(QStringLiteral("--dump")) > 0;
    if (rest.size() != 1)
        return cliFail(QStringLiteral("usage: m3u PATH [--dump]"));
    QFile file(rest.first());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return cliFail(QStringLiteral("cannot read %1: %2").arg(rest.first(), file.errorString()));

    // Read in pieces: the file itself is never held whole next to the records.
    M3uParser parser;
    parser.expectBytes(file.size());
    QElapsedTimer timer;
    qint64 parseNs = 0;
    // Small pieces: the parse reads entries in place and keeps only an
    // unfinished one, so the piece size only sets how often it is called.
    QByteArray chunk(64 << 10, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n < 0)
            return cliFail(QStringLiteral("cannot read %1: %2").arg(rest.first(), file.errorString()));
        if (n == 0)
            break;
        // Restarted for each piece and summed in parseNs, so the time spent reading the disk is
        // not counted.
        timer.start();
        // Only the first n bytes are valid: a 100 KiB file arrives as 65536 and then 36864 bytes,
        // with old data behind the second piece. The next read overwrites the buffer.
        parser.feed(QByteArrayView(chunk.constData(), n));
        parseNs += timer.nsecsElapsed();
    }
    chunk = QByteArray();
    timer.start();
    M3uContents m3u = parser.finish();
    parseNs += timer.nsecsElapsed();

    QJsonObject out;
    if (dump) {
        out.insert(M3uContents::MOVIE_CATEGORIES, listJson(m3u.movieCategories));
        out.insert(M3uContents::SERIES_CATEGORIES, listJson(m3u.seriesCategories));
        out.insert(M3uContents::CHANNEL_CATEGORIES, listJson(m3u.channelCategories));
        out.insert(M3uContents::MOVIES, listJson(m3u.movies));
        out.insert(M3uContents::SERIES, listJson(m3u.series));
        out.insert(M3uContents::CHANNELS, listJson(m3u.channels));
    } else {
        out.insert(M3uContents::MOVIE_CATEGORIES, m3u.movieCategories.size());
        out.insert(M3uContents::SERIES_CATEGORIES, m3u.seriesCategories.size());
        out.insert(M3uContents::CHANNEL_CATEGORIES, m3u.channelCategories.size());
        out.insert(M3uContents::MOVIES, m3u.movies.size());
        out.insert(M3uContents::SERIES, m3u.series.size());
        out.insert(M3uContents::CHANNELS, m3u.channels.size());
    }
    // Whole microseconds shown as milliseconds: 1234567 ns becomes 1234, then 1.234.
    out.insert(QStringLiteral("elapsed_ms"), double(parseNs / 1000) / 1000.0);
    // Done with the records: their memory goes back before the process ends.
    m3u = M3uContents();
    StringArena::releaseHeap();
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration registration(
    {QStringLiteral("m3u"),
     QStringLiteral("m3u PATH [--dump]   parse a local M3U playlist; counts (or every record) as JSON"), runM3u});
} // namespace
