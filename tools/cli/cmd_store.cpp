// vantoro-cli store dump FOLDER BOX | store put FOLDER BOX KEY VALUE
#include "cli_command.h"

#include "repositories/storage/hive_box.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

int runStore(const QStringList &args)
{
    // value(0) yields an empty string when there are no arguments, so that case ends at the usage
    // line. The sizes count the subcommand itself, which is why the at() calls below stay in
    // range.
    const QString sub = args.value(0);
    const bool dump = sub == u"dump" && args.size() == 3;
    const bool put = sub == u"put" && args.size() == 5;
    if (!dump && !put)
        return cliFail(QStringLiteral("usage: store dump FOLDER BOX | store put FOLDER BOX KEY VALUE"));

    QString error;
    const auto box = HiveBox::open(args.at(1), args.at(2), &error);
    if (!box)
        return cliFail(error);

    if (put) {
        // The false marks the value as not null, so an empty VALUE is stored as empty text and put
        // cannot write a null.
        box->put(HiveKey::fromText(args.at(3)), {false, args.at(4).toUtf8()});
        // The result is kept so that the box is closed on failure too, before the error is
        // reported.
        const bool ok = box->flush();
        box->close();
        if (!ok)
            return cliFail(QStringLiteral("cannot write to %1").arg(box->filePath()));
        cliPrint(QJsonDocument(QJsonObject{{args.at(3), args.at(4)}}).toJson(QJsonDocument::Compact));
        return 0;
    }

    QJsonObject out;
    // A stored null becomes JSON null and stays distinct from an empty text.
    for (const auto &[key, value] : box->entries())
        out.insert(key.toString(),
                   value.isNull ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromUtf8(value.text)));
    box->close();
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration registration({QStringLiteral("store"),
                                    QStringLiteral("store dump FOLDER BOX | store put FOLDER BOX KEY VALUE"),
                                    runStore});
} // namespace
