#pragma once

#include <QHash>
#include <QString>

#include "shared/utils/vantoro_export.h"

// The settings asset ".env": lines of key=value. Blank lines and lines whose
// first visible character is "#" are ignored, as are lines without "=". Keys
// and values are trimmed; a value wrapped in matching double or single quotes
// loses them. The first "=" splits, so values may contain "=".
class VANTORO_EXPORT EnvFile
{
public:
    static QHash<QString, QString> parse(const QByteArray &text);

    // Reads and parses `path`. False with `error` set when the file is
    // missing, unreadable or empty (nothing but white space).
    bool load(const QString &path);

    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    // The value of `key`, or `absent` when the key is not in the file.
    [[nodiscard]] QString value(const QString &key, const QString &absent = {}) const
    {
        return m_values.value(key, absent);
    }

private:
    QHash<QString, QString> m_values;
    QString m_error;
};
