#pragma once

// Adapters that let the record builders read straight from simdjson, for the
// big catalogue lists (films, series, channels) the provider client decodes.

#include <simdjson.h>

#include "models/record_source.h"
#include "shared/utils/string_arena.h"

namespace simdjson_source_detail {
inline QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace simdjson_source_detail

// One DOM value as a field; arrays and objects keep their compact JSON.
inline FieldValue fieldFromDom(simdjson::dom::element e)
{
    using simdjson_source_detail::qstr;
    switch (e.type()) {
    case simdjson::dom::element_type::STRING: return FieldValue::fromString(qstr(std::string_view(e)));
    case simdjson::dom::element_type::INT64: return FieldValue::fromInteger(int64_t(e));
    case simdjson::dom::element_type::UINT64: return FieldValue::fromDouble(double(uint64_t(e)));
    case simdjson::dom::element_type::DOUBLE: return FieldValue::fromDouble(double(e));
    case simdjson::dom::element_type::BOOL: return FieldValue::fromBool(bool(e));
    case simdjson::dom::element_type::NULL_VALUE: return {};
    case simdjson::dom::element_type::ARRAY:
    case simdjson::dom::element_type::OBJECT: return FieldValue::fromOther(QString::fromStdString(simdjson::minify(e)));
    }
    return {};
}

// Same, with non-empty texts kept in `arena` (big lists of records).
inline FieldValue fieldFromDom(simdjson::dom::element e, StringArena &arena)
{
    std::string_view s;
    if (e.get_string().get(s) == simdjson::SUCCESS && !s.empty())
        return FieldValue::fromString(arena.fromUtf8(QByteArrayView(s.data(), qsizetype(s.size()))));
    return fieldFromDom(e);
}

// Random access over a parsed DOM object.
class DomObjectSource final : public RecordSource
{
public:
    explicit DomObjectSource(simdjson::dom::object object) : m_object(object) {}

    [[nodiscard]] FieldValue value(QLatin1StringView key) const override
    {
        simdjson::dom::element e;
        if (m_object.at_key(std::string_view(key.data(), size_t(key.size()))).get(e) != simdjson::SUCCESS)
            return {};
        return fieldFromDom(e);
    }

private:
    simdjson::dom::object m_object;
};

// One on-demand value as a field; an error reads as absent. Texts are
// unescaped; arrays and objects keep their raw JSON.
inline FieldValue fieldFromOnDemand(simdjson::ondemand::value v)
{
    using simdjson_source_detail::qstr;
    simdjson::ondemand::json_type type;
    if (v.type().get(type) != simdjson::SUCCESS)
        return {};
    switch (type) {
    case simdjson::ondemand::json_type::string: {
        std::string_view s;
        if (v.get_string().get(s) == simdjson::SUCCESS)
            return FieldValue::fromString(qstr(s));
        return {};
    }
    case simdjson::ondemand::json_type::number: {
        simdjson::ondemand::number n;
        if (v.get_number().get(n) != simdjson::SUCCESS)
            return {};
        if (n.is_int64())
            return FieldValue::fromInteger(n.get_int64());
        return FieldValue::fromDouble(n.as_double());
    }
    case simdjson::ondemand::json_type::boolean: {
        bool b = false;
        if (v.get_bool().get(b) == simdjson::SUCCESS)
            return FieldValue::fromBool(b);
        return {};
    }
    case simdjson::ondemand::json_type::null: return {};
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array a;
        std::string_view raw;
        if (v.get_array().get(a) == simdjson::SUCCESS && a.raw_json().get(raw) == simdjson::SUCCESS)
            return FieldValue::fromOther(qstr(raw));
        return FieldValue::fromOther(QStringLiteral("[]"));
    }
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object o;
        std::string_view raw;
        if (v.get_object().get(o) == simdjson::SUCCESS && o.raw_json().get(raw) == simdjson::SUCCESS)
            return FieldValue::fromOther(qstr(raw));
        return FieldValue::fromOther(QStringLiteral("{}"));
    }
    }
    return {};
}

// Keyed access over an on-demand object (fields found in any order). Each
// key is read once per record by the builders, which on-demand requires.
class OnDemandObjectSource final : public RecordSource
{
public:
    explicit OnDemandObjectSource(simdjson::ondemand::object &object) : m_object(object) {}

    [[nodiscard]] FieldValue value(QLatin1StringView key) const override
    {
        simdjson::ondemand::value v;
        if (m_object.find_field_unordered(std::string_view(key.data(), size_t(key.size()))).get(v) != simdjson::SUCCESS)
            return {};
        return fieldFromOnDemand(v);
    }

private:
    simdjson::ondemand::object &m_object;
};
