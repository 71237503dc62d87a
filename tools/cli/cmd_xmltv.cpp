// vantoro-cli xmltv FILE-OR-URL [--m3u PLAYLIST] [--dump]: reads a programme
// guide as the app does and prints what it holds (and what it matches).
#include "cli_command.h"
#include "shared/utils/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include "repositories/content/m3u_parser.h"
#include "repositories/guide/guide_matcher.h"
#include "repositories/guide/xmltv_reader.h"

namespace {

// Writes each programme as [start, stop, title]. The shift is in seconds and moves both ends
// alike, so lengths do not change. JSON numbers are doubles here, which hold epoch seconds
// exactly.
QJsonArray programmesJson(const Guide &guide, const Guide::Channel &channel, qint64 shift)
{
    QJsonArray list;
    for (const Guide::Programme &p : guide.programmes(channel))
        list.append(QJsonArray{double(p.start + shift), double(p.stop + shift), guide.text(p.title)});
    return list;
}

int runXmltv(const QStringList &args)
{
    // Options are taken out of this copy one by one, wherever they stand; what is left must be
    // exactly the source.
    QStringList rest = args;
    const bool dump = rest.removeAll(QStringLiteral("--dump")) > 0;
    QString m3uPath;
    if (const qsizetype at = rest.indexOf(QStringLiteral("--m3u")); at >= 0) {
        if (at + 1 >= rest.size())
            return cliFail(QStringLiteral("--m3u needs a playlist"));
        // The value is taken before the option itself: removing the option first would move the
        // value down to its place.
        m3uPath = rest.takeAt(at + 1);
        rest.removeAt(at);
    }
    QString savePath;
    if (const qsizetype at = rest.indexOf(QStringLiteral("--save")); at >= 0) {
        if (at + 1 >= rest.size())
            return cliFail(QStringLiteral("--save needs a file"));
        savePath = rest.takeAt(at + 1);
        rest.removeAt(at);
    }
    if (rest.size() != 1)
        return cliFail(QStringLiteral("usage: xmltv FILE-OR-URL [--m3u PLAYLIST] [--dump] [--save KEPT]"));
    const QString source = rest.first();

    // Every programme is kept: the counts and the dump show the whole file.
    // The reading threads run at this process's priority (the app lowers theirs).
    XmltvReader reader(std::numeric_limits<qint64>::min(), XmltvReader::Priority::Normal);
    QElapsedTimer timer;
    bool started = false;
    // The clock starts at the first bytes handed over, so waiting for the server to begin its
    // answer is not counted.
    auto feed = [&](QByteArrayView bytes) {
        if (!started) {
            timer.start();
            started = true;
        }
        reader.feed(bytes);
    };

    // Set only when the source is a guide written by --save. The XML reader is then never fed, and
    // the later steps must take their facts from this guide instead.
    GuidePtr kept;
    const QUrl url(source);
    if (url.scheme() == u"http" || url.scheme() == u"https") {
        QNetworkAccessManager http;
        QNetworkReply *reply = http.get(QNetworkRequest(url));
        // The reply's signals arrive through the event loop started below, so connecting after
        // get() misses none. The finished signal ends that loop.
        QObject::connect(reply, &QIODevice::readyRead, reply, [&] { feed(reply->readAll()); });
        QObject::connect(reply, &QNetworkReply::finished, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        // Hands over what is still in the reply once it has finished. This comes before the error
        // check, but on an error the result is dropped anyway.
        feed(reply->readAll());
        // The query and the user info are cut from the printed address, as both can carry the
        // account.
        if (reply->error() != QNetworkReply::NoError)
            return cliFail(QStringLiteral("cannot read %1: HTTP error %2")
                               .arg(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString())
                               .arg(int(reply->error())));
        reply->deleteLater();
    } else {
        QFile file(url.isLocalFile() ? url.toLocalFile() : source);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return cliFail(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
        // Holds 262144 bytes and starts uninitialised, so only the first n bytes of each read may
        // be passed on.
        QByteArray chunk(256 << 10, Qt::Uninitialized);
        // peek() leaves the position at the start, so both ways of reading below see the file from
        // its first byte.
        if (Guide::isKept(file.peek(16))) {
            // A guide as the app keeps it (--save): one read, no XML.
            timer.start();
            // Keeps the fallback after the branches from starting the clock again, which would
            // lose the time of this read.
            started = true;
            kept = Guide::fromBytes(file.readAll());
            if (!kept)
                return cliFail(QStringLiteral("%1 is a damaged kept guide").arg(source));
        }
        // Skipped altogether for a kept guide. An empty file leaves at the first read, with
        // nothing fed.
        while (!kept) {
            const qint64 n = file.read(chunk.data(), chunk.size());
            if (n < 0)
                return cliFail(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
            if (n == 0)
                break;
            feed(QByteArrayView(chunk.constData(), n));
        }
    }
    // With empty input nothing has started the clock, and the elapsed time of a timer that never
    // started is undefined.
    if (!started)
        timer.start();
    // finish() comes after the last feed(), and the statistics are read only after it.
    GuidePtr guide = kept ? kept : reader.finish(Clock::nowSecs());
    // Whole microseconds, shown as milliseconds: 1234567 ns becomes 1234, then 1.234.
    double elapsedMs = double(timer.nsecsElapsed() / 1000) / 1000.0;
    XmltvReader::Stats stats = reader.stats();
    // The reader saw nothing of a kept guide, so the count comes from the guide itself.
    if (kept)
        stats.programmes = kept->programmesRead();
    if (!guide)
        return cliFail(QStringLiteral("%1 is not an XMLTV guide%2")
                           .arg(source, stats.error.isEmpty() ? QString() : QStringLiteral(": ") + stats.error));
    // Saving happens after the clock is read and replaces an existing file. A short write counts
    // as a failure.
    if (!savePath.isEmpty()) {
        QFile file(savePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(guide->bytes()) != guide->bytes().size())
            return cliFail(QStringLiteral("cannot write %1").arg(savePath));
    }
    QJsonObject out;
    out.insert(QStringLiteral("channels"), double(guide->channelCount()));
    out.insert(QStringLiteral("programmes"), double(stats.programmes));
    out.insert(QStringLiteral("elapsed_ms"), elapsedMs);

    if (!m3uPath.isEmpty()) {
        QFile file(m3uPath);
        if (!file.open(QIODevice::ReadOnly))
            return cliFail(QStringLiteral("cannot read %1: %2").arg(m3uPath, file.errorString()));
        const M3uContents m3u = M3uParser::parse(file.readAll());
        // The matcher gets this one guide only, so the channel number in a match is an index into
        // it.
        const GuideMatcher matcher({guide});
        QJsonObject matched;
        int counts[GuideMatcher::PassCount] = {};
        int unmatched = 0;
        QJsonObject dumped;
        for (const ChannelPtr &channel : m3u.channels) {
            const GuideMatch match = matcher.match(GuideMatcher::keysOf(*channel));
            if (!match.isValid()) {
                ++unmatched;
                continue;
            }
            ++counts[int(match.pass)];
            // Keyed by title: of two matched channels with the same title, the later one's
            // programmes stay. The match's shift is applied to the times.
            if (dump)
                dumped.insert(channel->title,
                              programmesJson(*guide, guide->channel(match.channel), match.shiftSeconds));
        }
        // Every pass is written, even with a count of 0, so the keys are the same for each
        // playlist.
        for (int pass = 0; pass < GuideMatcher::PassCount; ++pass)
            matched.insert(GuideMatcher::passName(GuideMatcher::Pass(pass)), counts[pass]);
        matched.insert(QStringLiteral("unmatched"), unmatched);
        out.insert(QStringLiteral("matched"), matched);
        if (dump)
            out.insert(QStringLiteral("guide"), dumped);
    } else if (dump) {
        // Without a playlist there is no match to give a shift: all channels of the guide are
        // listed under their own ids with unshifted times.
        QJsonObject dumped;
        for (qsizetype i = 0; i < guide->channelCount(); ++i) {
            const Guide::Channel &c = guide->channel(i);
            dumped.insert(guide->text(c.id), programmesJson(*guide, c, 0));
        }
        out.insert(QStringLiteral("guide"), dumped);
    }
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration registration(
    {QStringLiteral("xmltv"),
     QStringLiteral("xmltv FILE-OR-URL [--m3u PLAYLIST] [--dump] [--save KEPT]   read an XMLTV guide (plain, gzip, "
                    "xz, or one kept by --save); counts, matches, programmes as JSON"),
     runXmltv});
} // namespace
