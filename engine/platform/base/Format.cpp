/*
 * Turns numbers into text and fills patterns such as "{0,8:N2}". FillFrom copies plain text and
 * hands the inside of each placeholder to FillOne, which asks the chosen Argument for its text and
 * pads it. An Argument that holds a number passes a non-empty pattern on to Number. There the
 * pattern becomes a NumberStyle, read as a letter form first and as a picture of 0 and #
 * otherwise. Malformed patterns and placeholders throw DataError.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace Platform::Format {

namespace {

constexpr int MaxWidth = 99;

// What both pattern forms come down to. The prefix and suffix are views into the pattern, so a
// style must not outlive it.
struct NumberStyle {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Group(std::string digits) {
    // Works from the right, so the places still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567". Stopping at 0 keeps "123" free of a leading comma.
    for (int at = CountOf(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// The test for 0 also catches negative zero, which would otherwise be written as "-0".
std::string Significant(double value, int digits) { return fmt::format("{:.{}G}", value == 0 ? 0 : value, digits); }

// D2, N0, F1.
std::optional<NumberStyle> LetterStyle(std::string_view pattern) {
    const std::string letter = Strings::ToUpper(pattern.substr(0, 1));
    // Without a count, D means 1 and the other letters 2. No result here is not yet an error:
    // Number then tries the pattern as a picture.
    const auto count = pattern.size() > 1 ? Strings::ParseInt(pattern.substr(1)) : letter == "D" ? 1 : 2;
    if (!count || *count < 0 || *count > MaxWidth) return std::nullopt;
    if (letter == "D") return NumberStyle{.wholeDigits = std::max(*count, 1)};
    if (letter != "N" && letter != "F") return std::nullopt;
    return NumberStyle{.minDecimals = *count, .maxDecimals = *count, .isGrouped = letter == "N"};
}

NumberStyle PictureStyle(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos) throw DataError(fmt::format("bad number pattern \"{}\"", pattern));
    const std::size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point the start is held to the end of the digits, so the decimals are empty rather
    // than out of range. For "$#,##0.0#" the whole part is "#,##0" and the decimals "0#": at least
    // one, at most two.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = std::min(CountOf(decimals), MaxWidth),
            .isGrouped = Strings::Contains(whole, ","),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

// The inside of "{index,width:pattern}".
std::string FillOne(std::string_view placeholder, std::initializer_list<Argument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view pattern = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::vector<std::string> parts = Strings::Split(head, ',');
    const auto index = Strings::ParseInt(parts[0]);
    const auto width = parts.size() > 1 ? Strings::ParseInt(parts[1]) : 0;
    if (!index || *index < 0 || *index >= CountOf(arguments) || !width || *width > MaxWidth || *width < -MaxWidth) {
        throw DataError(fmt::format("bad placeholder {{{}}}", placeholder));
    }
    const std::string text = arguments.begin()[*index].Text(pattern);
    // A negative width pads on the right, a positive one on the left: "ab" at 5 gets three spaces
    // before it. Text wider than its field is kept whole.
    const std::string padding(std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string Grouped(std::int64_t value) {
    const std::string text = std::to_string(value);
    // The sign stays out of the grouping, or -123456 would become "-,123,456".
    return value < 0 ? "-" + Group(text.substr(1)) : Group(text);
}

std::string Float(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Significant(value, 7);
}

std::string Number(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return Float(static_cast<float>(value));
    const auto byLetter = LetterStyle(pattern);
    const NumberStyle style = byLetter ? *byLetter : PictureStyle(pattern);

    // Halves round away from zero.
    const double units = std::round(std::abs(value) * std::pow(10.0, style.maxDecimals));
    // Zero padding leaves at least maxDecimals digits to cut off below. With "0.00", 0.05 is 5
    // units, padded to "005" and split into "0" and "05".
    std::string whole = fmt::format("{:0{}.0f}", units, std::max(1, style.maxDecimals + style.wholeDigits));
    std::string decimals = whole.substr(whole.size() - style.maxDecimals);
    whole.resize(whole.size() - decimals.size());
    // Only a picture without a 0 before the point gets here with no whole digits wanted: "#"
    // writes nothing for 0.
    if (whole == "0" && style.wholeDigits == 0) whole.clear();
    while (CountOf(decimals) > style.minDecimals && decimals.ends_with('0')) decimals.pop_back();

    // The sign depends on the rounded units, so -0.001 with "0.00" gives "0.00", not "-0.00".
    return fmt::format("{}{}{}{}{}{}", value < 0 && units != 0 ? "-" : "", style.prefix,
                       style.isGrouped ? Group(whole) : whole, decimals.empty() ? "" : ".", decimals, style.suffix);
}

// Fifteen digits hide binary rounding: 0.1 + 0.2 reads as 0.3. The number is kept beside the text
// for patterns that need it.
Argument::Argument(double value) : _text(Significant(value, 15)), _number(value) {}

std::string Argument::Text(std::string_view pattern) const {
    return _number && !pattern.empty() ? Number(*_number, pattern) : _text;
}

std::string FillFrom(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces must be tested before a single one, or "{{0}}" would be taken for a
        // placeholder instead of giving "{0}". A lone closing brace is copied as it is.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (pattern[0] == '{') {
            const std::size_t close = pattern.find('}');
            if (close == pattern.npos) throw DataError("a placeholder is not closed");
            text += FillOne(pattern.substr(1, close - 1), arguments);
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace Platform::Format
