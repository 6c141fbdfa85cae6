/*
 * Holds a JSON value as a variant and writes it out as compact text. Reading through the wrong
 * type gives an empty value instead of an error, so lookups can be chained without checks. Set and
 * Append change the value's type when they must. Dump walks the tree through _Dump, which sends
 * keys and strings alike through DumpString.
 */
#include "platform/base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Strings.h"

namespace Platform {

namespace {

template <class T, class Variant>
const T& OrEmpty(const Variant& value) {
    // One lasting empty value for each type, so that the accessors can return references even when
    // the type does not match.
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The cast matters where char is signed: bytes of 0x80 and above would be negative there and pass
// for control characters.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' '; }

bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80 && !NeedsEscape(c); });
}

}  // namespace

void Json::DumpString(const std::string& text, std::string& out) {
    // Most of what is written, every key of a record included, goes out as it is.
    if (IsPlain(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Malformed UTF-8 would make the whole text unreadable. ASCII, most of what is written, is sound as it is.
    const std::string mended = IsAscii(text) ? std::string() : Utf8::Encode(Utf8::Decode(text));
    const std::string_view sound = mended.empty() ? std::string_view(text) : std::string_view(mended);
    out += '"';
    // Start of the run not yet copied. For a"b the quote at 1 sends out a, moves this to 2 and
    // writes the escape; the append after the loop adds b.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const char c = sound[i];
        if (!NeedsEscape(c)) continue;
        out.append(sound.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }
    out.append(sound.substr(plain));
    out += '"';
}

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// JSON has no form for infinity or NaN, so both are stored as 0.
Json::Json(double value) : _value(std::isfinite(value) ? value : 0) {}
// Goes through the shortest text because widening 0.1f directly would give 0.10000000149011612;
// this way the value is the double 0.1.
Json::Json(float value) : Json(Strings::ParseDouble(fmt::format("{}", value)).value_or(0)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// Copies before anything is replaced, so a part of this value can be assigned to the whole, and a
// copy that throws leaves this value as it was.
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
    // Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The bound keeps the cast
    // defined: 1e19 gives 0, and so does NaN, which fails the comparison.
    return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

const Json* Json::Find(std::string_view key) const {
    // Of duplicates, the last holds.
    for (auto member = Entries().rbegin(); member != Entries().rend(); ++member) {
        if (member->first == key) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // Shared by all misses, so a chain such as value["a"]["b"] ends in null when "a" is absent.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json value) {
    // The const_cast is allowed because the member belongs to this value, which is not const here.
    // A replaced member keeps its place in the order.
    if (const Json* found = Find(key)) return const_cast<Json&>(*found) = std::move(value);
    if (!IsObject()) _value = Members();
    // A later addition may move the members, so the returned reference should not be kept across
    // one.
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
            // Compares addresses, not contents, so equal items still get their commas.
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
        // Integers must be caught before IsNumber, which accepts them too: as a double,
        // 9007199254740993 would lose its last digit.
        out += std::to_string(AsInteger());
    } else if (IsNumber()) {
        out += fmt::format("{}", AsDouble());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

}  // namespace Platform
