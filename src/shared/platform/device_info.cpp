#include "device_info.h"

#include <QStringList>

QString parseGetmacOutput(const QString &output)
{
    QString candidate;
    const QStringList lines = output.split(u'\n');
    for (const QString &line : lines) {
        // Columns are separated by runs of spaces; the first two-space split
        // separates the address from the transport name.
        const QStringList parts = line.trimmed().split(QStringLiteral("  "));
        if (!parts.first().contains(u'-'))
            continue;
        if (parts.size() < 2)
            break; // an address without a transport column ends the table
        if (parts.at(1).toLower().contains(QStringLiteral("media disconnected")))
            continue;
        candidate = QString(parts.first()).replace(u'-', u':');
    }
    return candidate;
}
