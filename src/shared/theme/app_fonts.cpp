/*
 * Loads Roboto files into the application and builds fonts for named text roles from one fixed
 * table. The family is looked up whenever a style is built, so loadRoboto must run before styles
 * are read for its files to take effect. Without Roboto the same sizes and weights apply to the
 * default family.
 */
#include "app_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

#include "shared/utils/logging.h"

namespace {
struct Style {
    const char *role;
    int weight;
    int size;
    qreal letterSpacing;
};
constexpr Style TEXT_DARK_THEME[] = {
    {"displayLarge", AppFonts::fontWeightLight, 16, 0.8},   {"displayMedium", AppFonts::fontWeightLight, 14, -0.4},
    {"headlineLarge", AppFonts::fontWeightBold, 32, 0.4},   {"headlineMedium", AppFonts::fontWeightMedium, 22, 1.0},
    {"headlineSmall", AppFonts::fontWeightMedium, 18, 0.4}, {"titleLarge", AppFonts::fontWeightMedium, 20, 0.8},
    {"titleMedium", AppFonts::fontWeightMedium, 16, 0.8},   {"titleSmall", AppFonts::fontWeightMedium, 14, 0.8},
    {"bodyLarge", AppFonts::fontWeightRegular, 16, 0.8},    {"bodyMedium", AppFonts::fontWeightRegular, 14, -0.4},
    {"bodySmall", AppFonts::fontWeightRegular, 12, -0.4},
};
} // namespace

AppFonts::AppFonts(QObject *parent) : QObject(parent) {}

AppFonts *AppFonts::create(QQmlEngine *, QJSEngine *)
{
    return new AppFonts;
}

int AppFonts::loadRoboto(const QString &folder)
{
    int loaded = 0;
    QDirIterator it(folder, {QStringLiteral("Roboto-*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // addApplicationFont returns -1 for a file it cannot load; such a file is skipped and not
        // counted.
        if (QFontDatabase::addApplicationFont(it.next()) >= 0)
            ++loaded;
    }
    // No warning when Roboto is already available to Qt, even if the folder gave nothing.
    if (loaded == 0 && !QFontDatabase::families().contains(QStringLiteral("Roboto")))
        qCWarning(lcStartup) << "Roboto font not found in" << folder << "- using the default font";
    return loaded;
}

QString AppFonts::family()
{
    static const QString roboto = QStringLiteral("Roboto");
    return QFontDatabase::families().contains(roboto) ? roboto : QGuiApplication::font().family();
}

QFont AppFonts::textStyle(const QString &role)
{
    for (const Style &s : TEXT_DARK_THEME) {
        if (role == QLatin1String(s.role)) {
            QFont f(family());
            f.setWeight(QFont::Weight(s.weight));
            f.setPixelSize(s.size);
            // Absolute spacing is in pixels: bodyMedium's -0.4 pulls letters together,
            // titleLarge's 0.8 spreads them.
            f.setLetterSpacing(QFont::AbsoluteSpacing, s.letterSpacing);
            return f;
        }
    }
    return QGuiApplication::font();
}

QVariantMap AppFonts::textDarkTheme() const
{
    // Built anew on each call, with the role names as keys.
    QVariantMap theme;
    for (const Style &s : TEXT_DARK_THEME)
        theme.insert(QLatin1String(s.role), textStyle(QLatin1String(s.role)));
    return theme;
}
