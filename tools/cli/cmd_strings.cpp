#include "cli_command.h"

#include "l10n/app_localizations.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// vantoro-cli strings LANG: the string table of one UI language as a JSON
// object of key to text (Brazilian Portuguese merged over Portuguese).
int runStrings(const QStringList &args)
{
    if (args.size() != 1)
        return cliFail(QStringLiteral("usage: strings LANG"));
    const AppLocalizationLookup found = lookupAppLocalizations(AppLocale::fromLanguageCode(args.first()));
    if (!found.table)
        return cliFail(found.error);
    QJsonObject table;
    for (const QString &key : AppLocalizationTable::keys())
        table.insert(key, found.table->text(key));
    cliPrint(QJsonDocument(table).toJson(QJsonDocument::Indented).trimmed());
    return 0;
}

const CliRegistration registration{{
    QStringLiteral("strings"),
    QStringLiteral("strings LANG              the UI texts of one language (fr, pt_BR, ...) as JSON"),
    runStrings,
}};

} // namespace
