#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QVariantMap>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shared/utils/vantoro_export.h"

class StringArena;

// One field of a decoded JSON map, whatever decoder produced it. A JSON null
// reads like an absent key (the provider sends both for "no value").
struct VANTORO_EXPORT FieldValue {
    enum class Kind : quint8 { Absent, Integer, Double, String, Bool, Other };

    Kind kind = Kind::Absent;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0.0;
    QString text; // String: the text; Other (array, object): its compact JSON

    FieldValue() = default;
    static FieldValue fromString(QString s);
    static FieldValue fromBool(bool b);
    static FieldValue fromInteger(qint64 i);
    static FieldValue fromDouble(double d);
    static FieldValue fromOther(QString json);

    [[nodiscard]] bool isAbsent() const { return kind == Kind::Absent; }
    [[nodiscard]] bool isNumber() const { return kind == Kind::Integer || kind == Kind::Double; }
    [[nodiscard]] double toDouble() const { return kind == Kind::Integer ? double(integer) : real; }
    // The value turned into text whatever its type: 12 gives "12", 1.5 gives
    // "1.5", 2.0 gives "2.0", true gives "true"; absent gives `absent`.
    [[nodiscard]] QString toText(const QString &absent) const;
    // Same text, an integer's digits kept in `arena` (big lists of records).
    [[nodiscard]] QString toText(const QString &absent, StringArena &arena) const;
};

// The "Unknown" rule of names and titles: an empty text gives "Unknown".
VANTORO_EXPORT QString unknownIfEmpty(QString text);

// Read access to one decoded JSON map by key. The record builders only see
// this, so provider JSON (Qt or simdjson) and the maps the M3U parser
// assembles all go through the same rules.
class VANTORO_EXPORT RecordSource
{
public:
    virtual ~RecordSource();
    [[nodiscard]] virtual FieldValue value(QLatin1StringView key) const = 0;
};

class VANTORO_EXPORT JsonObjectSource final : public RecordSource
{
public:
    explicit JsonObjectSource(const QJsonObject &object) : m_object(object) {}
    [[nodiscard]] FieldValue value(QLatin1StringView key) const override;

private:
    const QJsonObject &m_object;
};

class VANTORO_EXPORT VariantMapSource final : public RecordSource
{
public:
    explicit VariantMapSource(const QVariantMap &map) : m_map(map) {}
    [[nodiscard]] FieldValue value(QLatin1StringView key) const override;

private:
    const QVariantMap &m_map;
};

// A small map assembled in code (the M3U parser): a handful of keys, looked
// up linearly, with no hashing and no QVariant.
class VANTORO_EXPORT FieldList final : public RecordSource
{
public:
    FieldList() = default;
    FieldList(std::initializer_list<std::pair<QLatin1StringView, FieldValue>> fields) : m_fields(fields) {}
    FieldList &set(QLatin1StringView key, FieldValue value);
    FieldList &set(QLatin1StringView key, const QString &text) { return set(key, FieldValue::fromString(text)); }
    FieldList &set(QLatin1StringView key, bool flag) { return set(key, FieldValue::fromBool(flag)); }
    [[nodiscard]] FieldValue value(QLatin1StringView key) const override;

private:
    std::vector<std::pair<QLatin1StringView, FieldValue>> m_fields;
};

// The defaulting and typing rules shared by every record builder. A field
// of the wrong JSON type marks the whole construction as failed.
class VANTORO_EXPORT FieldReader
{
public:
    explicit FieldReader(const RecordSource &source) : m_source(source) {}

    // The value as text whatever its type; absent gives `absent` ("null" unless named).
    QString asText(QLatin1StringView key, const QString &absent = QStringLiteral("null"));
    // As text, with absent or empty giving "Unknown".
    QString unknownIfEmpty(QLatin1StringView key);
    // Must be a JSON text when present; absent gives `absent`.
    QString text(QLatin1StringView key, const QString &absent = QString());
    // Must be present and a JSON text.
    QString requiredText(QLatin1StringView key);
    // Must be a JSON true/false when present; absent gives false.
    bool flag(QLatin1StringView key);
    // Must be a JSON number when present; absent gives `absent`.
    double real(QLatin1StringView key, double absent = 0.0);
    // Read only for its type: must be a JSON text when present.
    void checkText(QLatin1StringView key);
    [[nodiscard]] FieldValue raw(QLatin1StringView key) const { return m_source.value(key); }

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }

private:
    void fail(QLatin1StringView key, const char *expected);

    const RecordSource &m_source;
    QString m_error;
};

// Reports the first failure of a builder through an optional out-parameter.
inline bool finishRead(const FieldReader &reader, QString *error)
{
    if (reader.ok())
        return true;
    if (error)
        *error = reader.error();
    return false;
}
