// vantoro-cli catalog FILE --kind live|vod|series: decodes one provider list
// file into records and reports the count and the time taken (reading the
// file excluded).
#include "cli_command.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "repositories/content/catalog_decoder.h"
#include "shared/utils/string_arena.h"

namespace {

int runCatalog(const QStringList &args)
{
    QString path;
    QString kind;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1StringView("--kind") && i + 1 < args.size())
            kind = args[++i];
        else if (path.isEmpty())
            path = args[i];
        else
            return cliFail(QStringLiteral("usage: catalog FILE --kind live|vod|series"));
    }
    if (path.isEmpty() || (kind != u"live" && kind != u"vod" && kind != u"series"))
        return cliFail(QStringLiteral("usage: catalog FILE --kind live|vod|series"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cliFail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // The decoder takes the bytes over and gives back their memory as it
    // reads them: the file is never held whole next to the records.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return cliFail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    file.close();

    QElapsedTimer timer;
    timer.start();
    // The records are kept until the clock is read: their freeing is not
    // part of the decoding.
    std::optional<QList<ChannelPtr>> channels;
    std::optional<QList<ContentPtr>> contents;
    if (kind == u"live")
        channels = CatalogDecoder::consumeChannels(std::move(bytes));
    else
        contents = CatalogDecoder::consumeContents(std::move(bytes),
                                                   kind == u"vod" ? ContentsType::movie : ContentsType::series);
    const double elapsedMs = double(timer.nsecsElapsed() / 1000) / 1000.0;
    const qsizetype count = channels ? channels->size() : contents ? contents->size() : -1;
    channels.reset();
    contents.reset();
    StringArena::releaseHeap();
    if (count < 0)
        return cliFail(QStringLiteral("%1 is not a %2 list of the provider").arg(path, kind));

    const QJsonObject out{{QStringLiteral("count"), double(count)}, {QStringLiteral("elapsed_ms"), elapsedMs}};
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration
    registration({QStringLiteral("catalog"),
                  QStringLiteral("catalog FILE --kind live|vod|series   decode a provider list into records; "
                                 "count and time as JSON"),
                  runCatalog});
} // namespace
