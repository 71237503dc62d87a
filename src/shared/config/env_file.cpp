/*
 * Reads a settings file into a key-to-value table: load() checks the file and reports failures
 * through m_error, parse() does the splitting.
 */
#include "env_file.h"

#include <QFile>
#include <QFileInfo>

QHash<QString, QString> EnvFile::parse(const QByteArray &text)
{
    QHash<QString, QString> values;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Covers both no "=" (-1) and a line that starts with one (0), which has no key.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // The length check keeps a lone quote from counting as its own closing one. Only one pair
        // is removed.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        if (!key.isEmpty())
            values.insert(key, value);
    }
    return values;
}

bool EnvFile::load(const QString &path)
{
    // Cleared first, so a failed load leaves no values from an earlier one.
    m_values.clear();
    m_error.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        m_error = QStringLiteral("the settings file %1 is missing").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("the settings file %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.trimmed().isEmpty()) {
        m_error = QStringLiteral("the settings file %1 is empty").arg(path);
        return false;
    }
    m_values = parse(text);
    return true;
}
