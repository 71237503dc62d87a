/*
 * Finds the resource for a picture name, trying the exact file before an SVG of the same stem.
 */
#include "asset_images.h"

#include <QFileInfo>

namespace {
const QString IMAGES = QStringLiteral(":/Vantoro/assets/images/");
}

QString AssetImages::path(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    const QString exact = IMAGES + name;
    if (QFileInfo::exists(exact))
        return exact;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "logo.png" has its last dot at 4, so "logo.svg" is tried; a name without a dot is used
    // whole.
    const QString vector = IMAGES + (dot < 0 ? name : name.left(dot)) + QStringLiteral(".svg");
    return QFileInfo::exists(vector) ? vector : QString();
}

QUrl AssetImages::url(const QString &name) const
{
    const QString p = path(name);
    // The path begins with ":/", so the prefix gives "qrc:/Vantoro/...".
    return p.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + p);
}
