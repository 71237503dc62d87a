#pragma once

#include "shared/utils/vantoro_export.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QJSEngine;
class QQmlEngine;
class QTranslator;

// A locale as the string tables see it: a language code ("pt") and an optional
// country code ("BR").
struct VANTORO_EXPORT AppLocale {
    QString languageCode;
    QString countryCode;

    // Reads "pt_BR", "pt-BR", "en" or "iw"; the language is lower-cased and the
    // country upper-cased.
    [[nodiscard]] static AppLocale fromString(QStringView text);
    // The locale for a stored UI language code: "pt_br" gives pt with country
    // BR, "pt" gives pt with country PT, anything else a bare language.
    [[nodiscard]] static AppLocale fromLanguageCode(QStringView code);
    // Replaces deprecated language and country codes ("iw" -> "he", "in" ->
    // "id", "DD" -> "DE", ...) by their preferred values.
    [[nodiscard]] AppLocale canonicalized() const;
    // "pt_BR", or just "en" without a country.
    [[nodiscard]] QString toString() const;

    bool operator==(const AppLocale &) const = default;
};

// The texts of one UI language. Immutable once made; reading a text is a hash
// lookup that returns a shared string.
class VANTORO_EXPORT AppLocalizationTable
{
public:
    // Every key of the string table, in table order.
    [[nodiscard]] static const QStringList &keys();

    // "en", "fr", "pt", "pt_BR", ...
    [[nodiscard]] const QString &localeName() const { return m_localeName; }
    // The text of a key, or an empty text for a key the table does not know.
    [[nodiscard]] QString text(const QString &key) const;
    // Keys that the compiled table lacks (their English text stands in);
    // empty for every table that ships.
    [[nodiscard]] const QStringList &missingKeys() const { return m_missingKeys; }
    // The translators behind the table, most general first (pt before pt_BR).
    [[nodiscard]] const std::vector<std::shared_ptr<QTranslator>> &translators() const { return m_translators; }

    // Builds the table from the compiled resources ":/i18n/vantoro_<code>.qm";
    // later codes override earlier ones ({"pt", "pt_BR"}).
    [[nodiscard]] static std::shared_ptr<const AppLocalizationTable> fromResources(const QString &localeName,
                                                                                   const QStringList &codes);

private:
    AppLocalizationTable() = default;

    QString m_localeName;
    QStringList m_texts; // indexed like keys()
    QStringList m_missingKeys;
    std::vector<std::shared_ptr<QTranslator>> m_translators;
};

// The answer of lookupAppLocalizations: a table, or no table and the error.
struct VANTORO_EXPORT AppLocalizationLookup {
    std::shared_ptr<const AppLocalizationTable> table;
    QString error;
};

// True when the locale's language, once canonicalised, has a table. The
// country plays no part.
[[nodiscard]] VANTORO_EXPORT bool isSupportedAppLocale(const AppLocale &locale);
// The table for a locale: pt with country BR gives Brazilian Portuguese, any
// other supported language its own table; an unsupported locale gives no table
// and the error text.
[[nodiscard]] VANTORO_EXPORT AppLocalizationLookup lookupAppLocalizations(const AppLocale &locale);

// Texts of the string table that QML reads as properties
// (AppLocalizations.texts.subtitel_color); writes from QML are ignored.
class VANTORO_EXPORT AppLocalizationTexts : public QQmlPropertyMap
{
    Q_OBJECT
public:
    explicit AppLocalizationTexts(QObject *parent = nullptr);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;
};

// The active string table of the application, for C++ and QML.
//
// QML: `AppLocalizations.texts.ok` is a property per key that re-evaluates on a
// language change; `AppLocalizations.text("ok")` is the one-off lookup; qsTrId
// works as well because the tables are installed as the application's
// translators and every QML engine that uses this singleton is retranslated.
class VANTORO_EXPORT AppLocalizations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(int revision READ revision NOTIFY languageChanged)
    Q_PROPERTY(QQmlPropertyMap *texts READ texts CONSTANT)

public:
    // The process-wide instance; it starts with the English table.
    [[nodiscard]] static AppLocalizations *instance();
    // QML singleton factory: hands QML the process-wide instance and
    // remembers the engine for retranslation.
    static AppLocalizations *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The 25 UI language codes in picker order ("ar", "fr", "pt_BR", ...).
    [[nodiscard]] static const QStringList &supportedLanguageCodes();

    [[nodiscard]] QString localeName() const;
    // The stored, lower-case code of the active language ("en", "pt_br").
    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] QQmlPropertyMap *texts() const { return m_texts; }
    [[nodiscard]] const AppLocalizationTable &table() const { return *m_table; }

    // The text of a key in the active language; empty for an unknown key.
    Q_INVOKABLE QString text(const QString &key) const;
    Q_INVOKABLE static bool isSupported(const QString &locale);

public Q_SLOTS:
    // Switches every text to the language with this stored code ("fr",
    // "pt_br"); false, and nothing changes, when no table fits.
    bool setLanguage(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    explicit AppLocalizations(QObject *parent = nullptr);
    void apply(std::shared_ptr<const AppLocalizationTable> table, const QString &code);

    std::shared_ptr<const AppLocalizationTable> m_table;
    QString m_language;
    int m_revision = 0;
    AppLocalizationTexts *m_texts = nullptr;
    QList<QPointer<QQmlEngine>> m_engines;
};
