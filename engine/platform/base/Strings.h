#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Enum.h"

// Strings are UTF-8 throughout; binary data travels in a std::string too.
namespace Platform {

namespace Strings {

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text as a decimal number; white space around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The same on every machine and in every run (64-bit FNV-1a). Not for secrets.
std::uint64_t Hash(std::string_view text);

}  // namespace Strings

// Lengths and cuts in characters. A malformed byte reads as U+FFFD.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
// Characters beyond the basic plane count twice, as they do on the server.
int Utf16Length(std::string_view text);
// Clamped to the text. A negative count takes the rest.
std::string Substring(std::string_view text, int start, int count = -1);

}  // namespace Utf8

namespace Format {

// 1234567 as "1,234,567".
std::string Grouped(std::int64_t value);
// At most 7 significant digits and no trailing zeros: "1.5", "0.3333333", "1E+07".
std::string Float(float value);
// A number by a pattern of 0, #, comma and point ("#,0", "00", "0.0#"), or by D2, N0, F1.
std::string Number(double value, std::string_view pattern);

class Argument {
public:
    Argument(std::string_view text) : _text(text) {}
    Argument(const std::string& text) : _text(text) {}
    Argument(const char* text) : _text(text) {}
    Argument(bool value) : _text(value ? "True" : "False") {}
    Argument(float value) : _text(Float(value)), _number(value) {}
    Argument(double value);
    template <std::integral T>
    Argument(T value) : _text(std::to_string(value)), _number(static_cast<double>(value)) {}
    template <NamedEnum E>
    Argument(E value) : _text(EnumName(value)) {}

    std::string Text(std::string_view pattern) const;

private:
    std::string _text;
    std::optional<double> _number;
};

std::string FillFrom(std::string_view pattern, std::initializer_list<Argument> arguments);

// Fills "{0}", "{1:#,0}" and "{2,4:00}" in a text that comes from data; "{{" is a brace. A bad
// placeholder throws DataError. Texts written in the code can use fmt::format.
template <class... Args>
std::string Fill(std::string_view pattern, const Args&... arguments) {
    return FillFrom(pattern, {Argument(arguments)...});
}

}  // namespace Format

}  // namespace Platform
