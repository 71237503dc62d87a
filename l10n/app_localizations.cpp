/*
 * Turns a language code into a table of texts and publishes it to C++ and QML. A code is parsed
 * into an AppLocale, brought to canonical form and matched to compiled .qm files, from which every
 * key is resolved once into a list. AppLocalizations holds the current table, and each switch goes
 * through apply(), which replaces the installed translators, refills the property map and then
 * notifies listeners and engines. Key positions are shared: the list of keys, the index over it
 * and each table's texts must stay in the same order.
 */
#include "app_localizations.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QTranslator>

#include "shared/utils/languages.h"

Q_LOGGING_CATEGORY(lcL10n, "vantoro.l10n")

using namespace Qt::StringLiterals;

namespace {

// Languages with a table of their own, in the order a locale is matched.
const QStringList &tableLanguages()
{
    static const QStringList list{
        u"ar"_s, u"bg"_s, u"da"_s, u"de"_s, u"el"_s, u"en"_s, u"es"_s, u"fr"_s, u"he"_s, u"hi"_s, u"id"_s, u"it"_s,
        u"nl"_s, u"pl"_s, u"pt"_s, u"ru"_s, u"sk"_s, u"sq"_s, u"sr"_s, u"sv"_s, u"th"_s, u"tr"_s, u"uk"_s, u"zh"_s,
    };
    return list;
}

// Position of each key in keys(), built on first use. The same number indexes a table's m_texts.
const QHash<QString, qsizetype> &keyIndex()
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QStringList &keys = AppLocalizationTable::keys();
        for (qsizetype i = 0; i < keys.size(); ++i)
            h.insert(keys.at(i), i);
        return h;
    }();
    return index;
}

} // namespace

// ---------------------------------------------------------------- AppLocale

AppLocale AppLocale::fromString(QStringView text)
{
    // Both separators are accepted: " pt-br " becomes "pt_br" and ends as language "pt" with
    // country "BR".
    const QString t = text.trimmed().toString().replace(u'-', u'_');
    const qsizetype sep = t.indexOf(u'_');
    if (sep < 0)
        return {t.toLower(), {}};
    return {t.left(sep).toLower(), t.mid(sep + 1).toUpper()};
}

// Only the two Portuguese codes are given a country, and plain "pt" means Portugal. Other codes
// are kept whole as the language.
AppLocale AppLocale::fromLanguageCode(QStringView code)
{
    const QString c = code.trimmed().toString().toLower();
    if (c == u"pt_br")
        return {u"pt"_s, u"BR"_s};
    if (c == u"pt")
        return {u"pt"_s, u"PT"_s};
    return {c, {}};
}

AppLocale AppLocale::canonicalized() const
{
    return {Languages::canonicalLanguage(languageCode), Languages::canonicalCountry(countryCode)};
}

QString AppLocale::toString() const
{
    return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
}

// ----------------------------------------------------- AppLocalizationTable

const QStringList &AppLocalizationTable::keys()
{
    // Generated at configure time from the English table.
    static const QStringList list{
#include "app_localization_keys.inc"
    };
    return list;
}

// The codes run from the base layer to the most specific one. For a key missing from all of them
// English is tried, and the key is still recorded as missing.
std::shared_ptr<const AppLocalizationTable> AppLocalizationTable::fromResources(const QString &localeName,
                                                                                const QStringList &codes)
{
    std::shared_ptr<AppLocalizationTable> table(new AppLocalizationTable);
    table->m_localeName = localeName;

    const auto load = [](const QString &code) {
        auto translator = std::make_shared<QTranslator>();
        // A failed load only warns. The empty translator stays in the list and finds nothing, so
        // the lookup moves on to the next layer.
        if (!translator->load(u":/i18n/vantoro_"_s + code + u".qm"_s))
            qCWarning(lcL10n) << "no compiled string table for" << code;
        return translator;
    };
    for (const QString &code : codes)
        table->m_translators.push_back(load(code));
    // English stands in for a key that a compiled table lacks; the tables that
    // ship have every key (the string-table tests make sure of it).
    const std::shared_ptr<QTranslator> english = codes.contains(u"en"_s) ? nullptr : load(u"en"_s);

    const QStringList &keys = AppLocalizationTable::keys();
    table->m_texts.reserve(keys.size());
    for (const QString &key : keys) {
        const QByteArray id = key.toLatin1();
        QString text;
        // Goes from the last layer to the first: with "pt" and "pt_BR" the Brazilian text is taken
        // if there is one, and the Portuguese text otherwise.
        for (auto it = table->m_translators.rbegin(); text.isEmpty() && it != table->m_translators.rend(); ++it)
            text = (*it)->translate(nullptr, id.constData());
        if (text.isEmpty()) {
            table->m_missingKeys.append(key);
            if (english)
                text = english->translate(nullptr, id.constData());
        }
        // Appended even when no text was found, because skipping a key would shift all later texts
        // away from their positions in keyIndex().
        table->m_texts.append(text);
    }
    if (!table->m_missingKeys.isEmpty())
        qCWarning(lcL10n) << "string table" << localeName << "lacks" << table->m_missingKeys.size() << "keys, first"
                          << table->m_missingKeys.first();
    return table;
}

QString AppLocalizationTable::text(const QString &key) const
{
    const auto it = keyIndex().constFind(key);
    return it == keyIndex().constEnd() ? QString() : m_texts.at(*it);
}

// ------------------------------------------------------------------- lookup

bool isSupportedAppLocale(const AppLocale &locale)
{
    return tableLanguages().contains(locale.canonicalized().languageCode);
}

// Returns either a table with no error or a null table with the error text. Brazilian Portuguese
// is tested first, because the loop compares only the language and would return the plain "pt"
// table for it.
AppLocalizationLookup lookupAppLocalizations(const AppLocale &locale)
{
    const AppLocale canonical = locale.canonicalized();
    if (canonical.languageCode == u"pt" && canonical.countryCode == u"BR")
        return {AppLocalizationTable::fromResources(u"pt_BR"_s, {u"pt"_s, u"pt_BR"_s}), {}};
    for (const QString &language : tableLanguages()) {
        if (canonical.languageCode == language)
            return {AppLocalizationTable::fromResources(language, {language}), {}};
    }
    return {nullptr, u"AppLocalizations.delegate failed to load unsupported locale \"%1\". This is "
                     "likely an issue with the generation of the string tables; please report it "
                     "together with the locale that was used."_s.arg(locale.toString())};
}

// ---------------------------------------------------- AppLocalizationTexts

AppLocalizationTexts::AppLocalizationTexts(QObject *parent) : QQmlPropertyMap(this, parent) {}

// QQmlPropertyMap calls this when QML writes to a property. Returning the current value discards
// the write, so QML can only read the texts.
QVariant AppLocalizationTexts::updateValue(const QString &key, const QVariant &input)
{
    Q_UNUSED(input)
    return value(key);
}

// -------------------------------------------------------- AppLocalizations

AppLocalizations::AppLocalizations(QObject *parent) : QObject(parent), m_texts(new AppLocalizationTexts(this))
{
    // English is applied at once, so m_table is set before any other method can read it.
    apply(lookupAppLocalizations(AppLocale{u"en"_s, {}}).table, u"en"_s);
}

// Created on first use and not deleted here; C++ callers and the QML engines share this one
// object.
AppLocalizations *AppLocalizations::instance()
{
    static AppLocalizations *self = new AppLocalizations;
    return self;
}

AppLocalizations *AppLocalizations::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(jsEngine)
    AppLocalizations *self = instance();
    // Without this an engine could take ownership of the shared object and delete it while others
    // still use it.
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    self->m_engines.removeAll(nullptr);
    if (qmlEngine && !self->m_engines.contains(qmlEngine))
        self->m_engines.append(qmlEngine);
    return self;
}

const QStringList &AppLocalizations::supportedLanguageCodes()
{
    return Languages::supportedCodes();
}

QString AppLocalizations::localeName() const
{
    return m_table->localeName();
}

QString AppLocalizations::text(const QString &key) const
{
    // A null string marks an unknown key and is tested with isNull(), so a text that is merely
    // empty gives no warning.
    const QString t = m_table->text(key);
    if (t.isNull())
        qCWarning(lcL10n) << "unknown string-table key" << key;
    return t;
}

bool AppLocalizations::isSupported(const QString &locale)
{
    return isSupportedAppLocale(AppLocale::fromString(locale));
}

// True when the language is now in use, including when it already was. An empty or unsupported
// code returns false and leaves the current table in place.
bool AppLocalizations::setLanguage(const QString &code)
{
    const QString stored = code.trimmed().toLower();
    if (stored.isEmpty())
        return false;
    if (stored == m_language)
        return true;
    AppLocalizationLookup found = lookupAppLocalizations(AppLocale::fromLanguageCode(stored));
    if (!found.table) {
        qCWarning(lcL10n).noquote() << found.error;
        return false;
    }
    apply(std::move(found.table), stored);
    return true;
}

// The order matters: the old translators are removed while the old table still holds them, and
// only then is the table replaced. Without an application object the translators are not
// installed, but the texts still change.
void AppLocalizations::apply(std::shared_ptr<const AppLocalizationTable> table, const QString &code)
{
    if (m_table && QCoreApplication::instance()) {
        for (const auto &t : m_table->translators())
            QCoreApplication::removeTranslator(t.get());
    }
    m_table = std::move(table);
    m_language = code;
    // Installed last is asked first, so the Brazilian layer goes on top of
    // the Portuguese one.
    if (QCoreApplication::instance()) {
        for (const auto &t : m_table->translators())
            QCoreApplication::installTranslator(t.get());
    }
    const QStringList &keys = AppLocalizationTable::keys();
    // All texts are replaced before the revision and the signal, so a handler of languageChanged
    // already reads the new language.
    for (const QString &key : keys)
        m_texts->insert(key, m_table->text(key));
    ++m_revision;
    Q_EMIT languageChanged();
    // Null entries are dropped first, since the loop calls retranslate() on each one left. That
    // call makes an engine evaluate its translated bindings again.
    m_engines.removeAll(nullptr);
    for (const auto &engine : std::as_const(m_engines))
        engine->retranslate();
}
