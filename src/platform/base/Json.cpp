/*
 * Holds one JSON value of any kind, reads and changes it, and writes it as text. Reading a value
 * as the wrong kind is no error: it gives an empty, zero or false result through OrEmpty, and a
 * missing key gives null. Set and Append turn a value of another kind into an object or an array.
 * Dump walks the tree through _Dump, which calls itself for each nested value and adds no spaces
 * or line breaks.
 */
#include "platform/base/Json.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/Strings.h"

namespace Platform {

namespace {

// One shared empty per type lets the getters return a reference even when the value holds
// something else.
template <class T, class Variant>
const T& OrEmpty(const Variant& value) {
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

void DumpString(const std::string& text, std::string& out) {
    out += '"';
    // Malformed UTF-8 would make the whole text unreadable.
    for (const char c : Utf8::Encode(Utf8::Decode(text))) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ') {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// JSON has no NaN or infinity, so both become 0.
Json::Json(double value) : _value(std::isfinite(value) ? value : 0) {}
// Goes through the float's shortest decimal text, so 0.1f is kept as 0.1 rather than
// 0.10000000149011612.
Json::Json(float value) : Json(Strings::ParseDouble(fmt::format("{}", value)).value_or(0)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
// Without this overload a literal would choose the bool constructor. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// Copies first, since `other` may lie inside this value and would go when _value is replaced.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
    // `other` may be a part of this value.
    Json taken(std::move(other));
    _value = std::move(taken._value);
    _line = taken._line;
    return *this;
}

Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(_value); }

bool Json::AsBool() const { return OrEmpty<bool>(_value); }
const std::string& Json::AsString() const { return OrEmpty<std::string>(_value); }
const Json::Array& Json::Items() const { return OrEmpty<Array>(_value); }
const Json::Members& Json::Entries() const { return OrEmpty<Members>(_value); }
double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInteger()) : OrEmpty<double>(_value); }

std::int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    const double real = OrEmpty<double>(_value);
    // The cast is undefined for a real outside the 64-bit range, so such a value, like NaN, gives
    // 0. Others lose their fraction: -2.9 gives -2.
    return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

const Json* Json::Find(std::string_view key) const {
    // Of duplicates, the last holds.
    for (auto member = Entries().rbegin(); member != Entries().rend(); ++member) {
        if (member->first == key) return &member->second;
    }
    return nullptr;
}

// The shared null lets lookups chain: if "a" is missing, json["a"]["b"] is null as well.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

// Replaces the entry that Find sees, in its place, or adds one at the end. A value that was no
// object loses what it held.
Json& Json::Set(std::string_view key, Json value) {
    if (const Json* found = Find(key)) return const_cast<Json&>(*found) = std::move(value);
    if (!IsObject()) _value = Members();
    return std::get<Members>(_value).emplace_back(key, std::move(value)).second;
}

Json& Json::Append(Json value) {
    if (!IsArray()) _value = Array();
    return std::get<Array>(_value).emplace_back(std::move(value));
}

std::string Json::Dump() const {
    std::string text;
    _Dump(text);
    return text;
}

void Json::_Dump(std::string& out) const {
    if (IsArray()) {
        out += '[';
        for (const Json& item : Items()) {
            if (&item != &Items().front()) out += ',';
            item._Dump(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const auto& member : Entries()) {
            if (&member != &Entries().front()) out += ',';
            DumpString(member.first, out);
            out += ':';
            member.second._Dump(out);
        }
        out += '}';
    } else if (IsString()) {
        DumpString(AsString(), out);
    } else if (IsInteger()) {
        // Tested before IsNumber, which holds for integers too: as a double, 9007199254740993
        // would come out as 9007199254740992.
        out += std::to_string(AsInteger());
    } else if (IsNumber()) {
        out += fmt::format("{}", AsDouble());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

}  // namespace Platform
