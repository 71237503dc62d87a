#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "vantoro_export.h"

// The UI languages of the application and the rules that turn a language code
// into a locale. Codes are compared without regard to case ("pt_BR" == "pt_br").
namespace Languages {

// The supported UI languages in their fixed order; the same order is the list
// of supported locales of the shell.
VANTORO_EXPORT const QStringList &supportedCodes();

// True when `code` (any case) is one of supportedCodes().
VANTORO_EXPORT bool isSupported(const QString &code);

// A language code in canonical form: lower case, "-" read as "_", deprecated
// codes replaced by their current ones ("iw" -> "he", "in" -> "id", "ji" -> "yi",
// "jw" -> "jv", "mo" -> "ro"). Only the language part is replaced.
VANTORO_EXPORT QString canonicalCode(const QString &code);

// A lower-case language subtag or an upper-case country subtag with a
// deprecated value replaced by its preferred one ("iw" -> "he", "ZR" -> "CD").
VANTORO_EXPORT QString canonicalLanguage(const QString &language);
VANTORO_EXPORT QString canonicalCountry(const QString &country);

// The locale of a stored (lower-case) code: "pt_br" is Portuguese of Brazil,
// "pt" Portuguese of Portugal, any other code the language alone.
VANTORO_EXPORT QLocale localeFor(const QString &code);

// The language of the system locale ("he" for "he_IL"), or an empty text when
// the system locale names no language.
VANTORO_EXPORT QString systemLanguageCode();

inline const QString DEFAULT_CODE = QStringLiteral("en");

} // namespace Languages
