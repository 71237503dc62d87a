/*
 * Holds the list of UI languages and turns codes into canonical text or a QLocale. A code from
 * outside goes through canonicalCode first, since isSupported and localeFor know only "_" as the
 * separator and replace no deprecated code themselves.
 */
#include "languages.h"

namespace Languages {

const QStringList &supportedCodes()
{
    static const QStringList codes = {
        QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("es"), QStringLiteral("th"),
        QStringLiteral("tr"), QStringLiteral("el"), QStringLiteral("sk"),    QStringLiteral("da"), QStringLiteral("en"),
        QStringLiteral("it"), QStringLiteral("sr"), QStringLiteral("hi"),    QStringLiteral("de"), QStringLiteral("he"),
        QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("sq"),    QStringLiteral("bg"), QStringLiteral("uk"),
        QStringLiteral("nl"), QStringLiteral("id"), QStringLiteral("ru"),    QStringLiteral("sv"), QStringLiteral("zh"),
    };
    return codes;
}

bool isSupported(const QString &code)
{
    // Ignoring case matters because canonicalCode returns "pt_br" while the list holds "pt_BR".
    return supportedCodes().contains(code, Qt::CaseInsensitive);
}

QString canonicalLanguage(const QString &language)
{
    // Deprecated language subtags and their preferred values (IANA language
    // subtag registry).
    static const QHash<QString, QString> deprecated = {
        {QStringLiteral("in"), QStringLiteral("id")},   {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},   {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},   {QStringLiteral("drw"), QStringLiteral("prs")},
        {QStringLiteral("tnf"), QStringLiteral("prs")}, {QStringLiteral("kzj"), QStringLiteral("dtp")},
        {QStringLiteral("kzt"), QStringLiteral("dtp")}, {QStringLiteral("mst"), QStringLiteral("mry")},
        {QStringLiteral("myt"), QStringLiteral("mry")}, {QStringLiteral("sca"), QStringLiteral("hle")},
    };
    // The lookup is case-sensitive, so the subtag must already be in lower case; one without an
    // entry comes back unchanged.
    return deprecated.value(language, language);
}

QString canonicalCountry(const QString &country)
{
    // Deprecated region subtags and their preferred values.
    static const QHash<QString, QString> deprecated = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    // Keys are upper case, so "zr" would come back unchanged.
    return deprecated.value(country, country);
}

QString canonicalCode(const QString &code)
{
    QString c = code.trimmed().toLower();
    c.replace(u'-', u'_');
    const qsizetype sep = c.indexOf(u'_');
    const QString language = sep < 0 ? c : c.left(sep);
    // The rest keeps its leading "_", so the parts join again without adding one: " IW-IL "
    // becomes "iw_il", splits into "iw" and "_il", and returns "he_il".
    const QString rest = sep < 0 ? QString() : c.mid(sep);
    return canonicalLanguage(language) + rest;
}

QLocale localeFor(const QString &code)
{
    const QString c = code.toLower();
    // Portuguese is settled before the general path, which drops the country and would make both
    // variants the same locale.
    if (c == u"pt_br")
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (c == u"pt")
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    const qsizetype sep = c.indexOf(u'_');
    const QLocale::Language language = QLocale::codeToLanguage(sep < 0 ? c : c.left(sep));
    // A language Qt does not recognise comes back as AnyLanguage and falls back to English.
    // "fr_ca" gives plain French.
    return QLocale(language == QLocale::AnyLanguage ? QLocale::English : language);
}

QString systemLanguageCode()
{
    const QLocale system = QLocale::system();
    // The "C" locale names no real language, so the caller gets an empty text and has to choose
    // its own default.
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(system.language());
}

} // namespace Languages
