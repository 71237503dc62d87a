/*
 * Gives record builders one typed view of a decoded map, whichever decoder made it. A RecordSource
 * looks a key up and returns a FieldValue, with null and missing both coming out as Absent;
 * FieldReader then turns that value into text, a flag or a number, or falls back to a default. A
 * type mismatch does not stop the reading: the reader keeps the first message, so a builder reads
 * its fields first and checks ok() at the end. The reader and the two map sources hold references,
 * so the map must outlive them.
 */
#include "record_source.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

#include "shared/utils/string_arena.h"

namespace {
const QString kUnknown = QStringLiteral("Unknown");

// A real number as text the way the provider's own tools print it: the
// shortest form that reads back the same, with ".0" on whole numbers.
QString realText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    // Infinity has to leave before the whole-number test below: trunc(inf) equals inf, so it would
    // get ".0" appended.
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
    // 2.0 prints as "2" and becomes "2.0", while 1.5 stays as it is. 1e30 is whole too, but its
    // text has an exponent, where ".0" would spoil the number.
    if (std::trunc(d) == d && !s.contains(u'e') && !s.contains(u'.'))
        s += QLatin1StringView(".0");
    return s;
}

FieldValue fromJsonValue(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return FieldValue::fromBool(v.toBool());
    case QJsonValue::Double: {
        // Qt keeps integers written without a fraction as integers.
        const QVariant var = v.toVariant();
        // Keeping integers apart lets an id of 12 read "12" rather than "12.0", and keeps digits a
        // double would round above 2^53.
        if (var.typeId() == QMetaType::LongLong || var.typeId() == QMetaType::Int)
            return FieldValue::fromInteger(var.toLongLong());
        return FieldValue::fromDouble(v.toDouble());
    }
    case QJsonValue::String: return FieldValue::fromString(v.toString());
    case QJsonValue::Array:
        return FieldValue::fromOther(QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)));
    case QJsonValue::Object:
        return FieldValue::fromOther(QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)));
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return {};
}
} // namespace

FieldValue FieldValue::fromString(QString s)
{
    FieldValue v;
    v.kind = Kind::String;
    v.text = std::move(s);
    return v;
}

FieldValue FieldValue::fromBool(bool b)
{
    FieldValue v;
    v.kind = Kind::Bool;
    v.boolean = b;
    return v;
}

FieldValue FieldValue::fromInteger(qint64 i)
{
    FieldValue v;
    v.kind = Kind::Integer;
    v.integer = i;
    return v;
}

FieldValue FieldValue::fromDouble(double d)
{
    FieldValue v;
    v.kind = Kind::Double;
    v.real = d;
    return v;
}

FieldValue FieldValue::fromOther(QString json)
{
    FieldValue v;
    v.kind = Kind::Other;
    v.text = std::move(json);
    return v;
}

// Only Absent yields `absent`; an empty String stays empty, so callers wanting a default for that
// test it themselves.
QString FieldValue::toText(const QString &absent) const
{
    switch (kind) {
    case Kind::Absent: return absent;
    case Kind::Integer: return QString::number(integer);
    case Kind::Double: return realText(real);
    case Kind::Bool: return boolean ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::String:
    case Kind::Other: return text;
    }
    return absent;
}

QString FieldValue::toText(const QString &absent, StringArena &arena) const
{
    switch (kind) {
    case Kind::Integer: return arena.number(integer);
    // The digits are formatted by the plain overload first, then copied into the arena. Strings
    // skip the arena and share the text they already have.
    case Kind::Double: return arena.copy(toText(absent));
    default: return toText(absent);
    }
}

RecordSource::~RecordSource() = default;

FieldValue JsonObjectSource::value(QLatin1StringView key) const
{
    const auto it = m_object.constFind(key);
    return it == m_object.constEnd() ? FieldValue() : fromJsonValue(*it);
}

FieldValue VariantMapSource::value(QLatin1StringView key) const
{
    const auto it = m_map.constFind(QString(key));
    if (it == m_map.constEnd() || it->isNull())
        return {};
    const QVariant &v = *it;
    switch (v.typeId()) {
    case QMetaType::Bool: return FieldValue::fromBool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return FieldValue::fromInteger(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // An unsigned value above 9223372036854775807 does not fit qint64 and would turn negative,
        // so it becomes a Double at the cost of exact digits.
        if (v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return FieldValue::fromInteger(v.toLongLong());
        return FieldValue::fromDouble(v.toDouble());
    case QMetaType::Double:
    case QMetaType::Float: return FieldValue::fromDouble(v.toDouble());
    case QMetaType::QString: return FieldValue::fromString(v.toString());
    case QMetaType::QJsonValue: return fromJsonValue(v.toJsonValue());
    // Lists and maps take the JSON route and end as Other, holding compact JSON text.
    default: return fromJsonValue(QJsonValue::fromVariant(v));
    }
}

// A key already present is overwritten in place, so set() adds no duplicates. Keys are stored as
// views, so their characters must outlive the list, as string literals do.
FieldList &FieldList::set(QLatin1StringView key, FieldValue value)
{
    for (auto &f : m_fields) {
        if (f.first == key) {
            f.second = std::move(value);
            return *this;
        }
    }
    m_fields.emplace_back(key, std::move(value));
    return *this;
}

FieldValue FieldList::value(QLatin1StringView key) const
{
    for (const auto &f : m_fields) {
        if (f.first == key)
            return f.second;
    }
    return {};
}

void FieldReader::fail(QLatin1StringView key, const char *expected)
{
    // Later failures are dropped. The message is also the failure state, since ok() only tests
    // whether it is empty.
    if (m_error.isEmpty())
        m_error = QStringLiteral("\"%1\" is not %2").arg(key, QLatin1StringView(expected));
}

QString FieldReader::asText(QLatin1StringView key, const QString &absent)
{
    return m_source.value(key).toText(absent);
}

QString unknownIfEmpty(QString text)
{
    return text.isEmpty() ? kUnknown : text;
}

QString FieldReader::unknownIfEmpty(QLatin1StringView key)
{
    // Absent becomes "Unknown" in toText, empty in the free function. The leading :: is needed
    // because this member hides that function's name.
    return ::unknownIfEmpty(m_source.value(key).toText(kUnknown));
}

QString FieldReader::text(QLatin1StringView key, const QString &absent)
{
    FieldValue v = m_source.value(key);
    if (v.isAbsent())
        return absent;
    if (v.kind != FieldValue::Kind::String) {
        fail(key, "a text");
        return absent;
    }
    // A member of a local is not moved implicitly on return, so the move is spelled out.
    return std::move(v.text);
}

QString FieldReader::requiredText(QLatin1StringView key)
{
    FieldValue v = m_source.value(key);
    // Absent is not String either, so a missing key fails here too; an empty text passes.
    if (v.kind != FieldValue::Kind::String) {
        fail(key, "a text");
        return {};
    }
    return std::move(v.text);
}

bool FieldReader::flag(QLatin1StringView key)
{
    const FieldValue v = m_source.value(key);
    if (v.isAbsent())
        return false;
    // The number 1 and the text "true" both fail; nothing is converted.
    if (v.kind != FieldValue::Kind::Bool) {
        fail(key, "a flag");
        return false;
    }
    return v.boolean;
}

double FieldReader::real(QLatin1StringView key, double absent)
{
    const FieldValue v = m_source.value(key);
    if (v.isAbsent())
        return absent;
    // Integers count as numbers, so 1 reads as 1.0, but the text "0.5" fails.
    if (!v.isNumber()) {
        fail(key, "a number");
        return absent;
    }
    return v.toDouble();
}

void FieldReader::checkText(QLatin1StringView key)
{
    const FieldValue v = m_source.value(key);
    if (!v.isAbsent() && v.kind != FieldValue::Kind::String)
        fail(key, "a text");
}
