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
    QByteArray bytes = StringArena::hugeBuffer(file.size());
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return cliFail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    file.close();

    QElapsedTimer timer;
    timer.start();
    qsizetype count = -1;
    if (kind == u"live") {
        if (const auto list = CatalogDecoder::consumeChannels(std::move(bytes)))
            count = list->size();
    } else {
        const ContentsType type = kind == u"vod" ? ContentsType::movie : ContentsType::series;
        if (const auto list = CatalogDecoder::consumeContents(std::move(bytes), type))
            count = list->size();
    }
    const double elapsedMs = double(timer.nsecsElapsed() / 1000) / 1000.0;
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
