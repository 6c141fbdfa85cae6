#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// A JSON value whose objects keep their order. Records need none of this: see Record.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    static constexpr int MaxDepth = 128;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    // Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws DataError, with the line, for malformed or too deeply nested text.
    static Json Parse(std::string_view text);
    // Compact: no spaces, members in order.
    std::string Dump() const;
    // The same text, appended.
    void DumpTo(std::string& out) const { _Dump(out); }
    // A string as Dump writes it.
    static void DumpString(const std::string& text, std::string& out);

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // A value of another type reads as false, 0 or empty.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Members& Entries() const;

    const Json* Find(std::string_view key) const;
    // Null for a missing key.
    const Json& operator[](std::string_view key) const;

    // These turn a value of another type into an object or an array first, and return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);

    // Where the value stood in its source; 0 when unknown.
    int Line() const { return _line; }
    void SetLine(int line) { _line = line; }

private:
    void _Dump(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
    int _line = 0;
};

}  // namespace Platform
