// portal-encode / portal-decode: scramble a text the way portal messages are
// scrambled, or unscramble one.
#include "cli_command.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "repositories/data_encode/data_encode_repository.h"

namespace {

// Takes exactly one argument, so a text with spaces must be quoted in the shell. The result is
// wrapped in a JSON object, which escapes quotes and control characters in it.
int portalEncode(const QStringList &args)
{
    if (args.size() != 1)
        return cliFail(QStringLiteral("usage: portal-encode TEXT"));
    DataEncodeRepository repository;
    const QJsonObject out{{QStringLiteral("text"), repository.customEncode(args.first())}};
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

int portalDecode(const QStringList &args)
{
    if (args.size() != 1)
        return cliFail(QStringLiteral("usage: portal-decode TEXT"));
    DataEncodeRepository repository;
    QString error;
    // The result is tested for presence, not for its content: a decoded null, false or 0 is still
    // a success and is printed with exit code 0. Only a missing result takes the error path, with
    // the reason that customDecode() left in error.
    const auto value = repository.customDecode(args.first(), &error);
    if (!value)
        return cliFail(QStringLiteral("cannot unscramble: ") + error);
    // The JSON value carried by the text; null when a part is empty.
    const QJsonObject out{{QStringLiteral("value"), *value}};
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration encodeRegistration({QStringLiteral("portal-encode"),
                                          QStringLiteral("portal-encode TEXT   scramble TEXT as a portal message"),
                                          portalEncode});
// A second registration of its own, since each one carries a single name and a single function.
const CliRegistration decodeRegistration({QStringLiteral("portal-decode"),
                                          QStringLiteral("portal-decode TEXT   unscramble a portal message"),
                                          portalDecode});

} // namespace
