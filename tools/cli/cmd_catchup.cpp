// vantoro-cli catchup PLAYLIST --channel INDEX --start EPOCH --stop EPOCH [--now EPOCH] [--tz ZONE]:
// the address and headers the player opens for a past programme of an M3U channel.
#include "cli_command.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "models/program_model.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/player/stream_addresses.h"

namespace {
const QString kUsage =
    QStringLiteral("usage: catchup PLAYLIST --channel INDEX --start EPOCH --stop EPOCH [--now EPOCH] [--tz ZONE]");

// Turns the options into a ProgramModel that holds nothing but the two times, then prints what
// StreamAddresses answers for it. Every failure leaves through cliFail() before cliPrint(), so
// standard output holds either the whole JSON object or nothing.
int runCatchUp(const QStringList &args)
{
    QString path, channelId, zoneName;
    // -1 means "not given". A negative value typed for --start or --stop is treated the same and
    // ends in the usage text; a negative --now falls back to the clock.
    qint64 start = -1, stop = -1, now = -1;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option in last place has no value, so it matches none of the option branches and,
        // because of its dashes, is not taken as the path either: it ends in the usage text.
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        // The round trip through a number rejects text and normalises the rest, so "007" becomes
        // "7" and can equal a channel's id.
        if (a == u"--channel" && hasValue)
            channelId = QString::number(args[++i].toLongLong(&ok));
        else if (a == u"--start" && hasValue)
            start = args[++i].toLongLong(&ok);
        else if (a == u"--stop" && hasValue)
            stop = args[++i].toLongLong(&ok);
        else if (a == u"--now" && hasValue)
            now = args[++i].toLongLong(&ok);
        else if (a == u"--tz" && hasValue)
            zoneName = args[++i];
        else if (path.isEmpty() && !a.startsWith(u"--"))
            path = a;
        else
            ok = false;
        if (!ok)
            return cliFail(kUsage);
    }
    if (path.isEmpty() || channelId.isEmpty() || start < 0 || stop < 0)
        return cliFail(kUsage);
    // An unknown name gives an invalid zone, caught just below.
    const QTimeZone zone = zoneName.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zoneName.toUtf8());
    if (!zone.isValid())
        return cliFail(QStringLiteral("unknown time zone %1").arg(zoneName));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cliFail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const M3uContents m3u = M3uParser::parse(file.readAll());
    ChannelPtr channel;
    // INDEX is compared with the channel's id, not with its position in this list. If two channels
    // had the same id, the last would win.
    for (const auto &c : m3u.channels) {
        if (c->id == channelId)
            channel = c;
    }
    if (!channel)
        return cliFail(QStringLiteral("entry %1 is not a live channel").arg(channelId));

    auto context = std::make_shared<PlaylistContext>();
    context->isM3u = true;
    context->address = path;
    StreamAddresses addresses(context);
    // The moment is set before the address is asked for. A --now of 0 counts as given.
    addresses.setMoment(now >= 0 ? now : QDateTime::currentSecsSinceEpoch(), zone);
    ProgramModel program;
    // The model takes epoch seconds as decimal text.
    program.startTimestamp = QString::number(start);
    program.stopTimestamp = QString::number(stop);
    const StreamRequest request = addresses.programme(*channel, program);

    QJsonObject out{{QStringLiteral("url"), request.address},
                    {QStringLiteral("headers"), QJsonObject::fromVariantMap(request.headers)}};
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration
    registration({QStringLiteral("catchup"),
                  QStringLiteral("catchup PLAYLIST --channel INDEX --start EPOCH --stop EPOCH "
                                 "[--now EPOCH] [--tz ZONE]   a past programme's address and headers"),
                  runCatchUp});
} // namespace
