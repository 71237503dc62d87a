/*
 * Builds JSON text by appending to a buffer that the caller owns and must keep alive. Keys and
 * values go through separate(), which decides from two flags whether a comma is due, so callers
 * don't write commas themselves. Nesting is not tracked: the caller must close what it opens and
 * call key() before each value in an object.
 */
#pragma once

#include <QByteArray>
#include <QString>

// Writes JSON the way PHP panels do: "\/" for every slash and \uXXXX for
// everything outside ASCII (UTF-16 units, so emoji become surrogate pairs).
// Appends straight into one buffer, so a 250,000-item list is built quickly.
class JsonOut
{
public:
    explicit JsonOut(QByteArray &out) : m_out(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(const char *name)
    {
        // The name is written as it stands, without escaping, so it must not hold quotes or
        // backslashes.
        separate();
        m_out += '"';
        m_out += name;
        m_out += "\":";
        m_afterKey = true;
    }
    void string(QStringView text)
    {
        separate();
        m_out += '"';
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\' || u == '/') {
                m_out += '\\';
                m_out += char(u);
            } else if (u == '\n') {
                m_out += "\\n";
            } else if (u == '\r') {
                m_out += "\\r";
            } else if (u < 0x20 || u >= 0x7f) {
                static const char hex[] = "0123456789abcdef";
                m_out += "\\u";
                m_out += hex[(u >> 12) & 15];
                m_out += hex[(u >> 8) & 15];
                m_out += hex[(u >> 4) & 15];
                m_out += hex[u & 15];
            } else {
                m_out += char(u);
            }
        }
        m_out += '"';
    }
    void number(qint64 value)
    {
        separate();
        m_out += QByteArray::number(value);
    }
    void real(double value)
    {
        separate();
        // Six significant digits: 1234567.0 becomes 1.23457e+06.
        m_out += QByteArray::number(value, 'g', 6);
    }
    void boolean(bool value)
    {
        separate();
        m_out += value ? "true" : "false";
    }
    void null()
    {
        separate();
        m_out += "null";
    }
    // A number as providers send them: sometimes as a JSON number, sometimes as text.
    void numberMaybeText(qint64 value, bool asText)
    {
        if (asText)
            string(QString::number(value));
        else
            number(value);
    }

    void field(const char *name, QStringView text) { key(name), string(text); }
    void field(const char *name, const QString &text) { key(name), string(text); }
    void field(const char *name, const char *text) { key(name), string(QString::fromUtf8(text)); }
    void field(const char *name, qint64 value) { key(name), number(value); }
    void field(const char *name, int value) { key(name), number(value); }

private:
    void open(char c)
    {
        separate();
        m_out += c;
        m_first = true;
    }
    void close(char c)
    {
        m_out += c;
        // The container just closed is itself an item of the one around it, so a following item
        // needs a comma.
        m_first = false;
        m_afterKey = false;
    }
    // For {"a":1,"b":2}, key a finds m_first set and writes no comma, the 1 uses up m_afterKey,
    // and key b finds both flags clear and writes the comma.
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first)
            m_out += ',';
        m_first = false;
    }

    QByteArray &m_out;
    bool m_first = true;
    bool m_afterKey = false;
};
