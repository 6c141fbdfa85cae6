/*
 * Cuts, joins, replaces, compares and parses text byte by byte, with no regard to the locale. The
 * cutting functions narrow a string_view from the front as they go and copy only the pieces they
 * return. Trimmed serves Trim, Words and the number parsers, and the parsers share one template.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Platform::Strings {

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // Text of white space alone has no first character to keep and gives an empty view.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// The bytes of a multibyte UTF-8 character all lie above 0x7f, so they pass through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Stopping before the end turns down "12px", and a value too large for the type comes back as
    // an error. from_chars also reads "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != text.end() || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". The rest after the last separator is added below, so even an
    // empty text gives one empty piece.
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trimmed(text)).empty()) {
        // With no white space left the search gives npos, and substr takes the whole rest.
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 forever without moving on. The search resumes behind each
    // match and never looks at inserted text: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Unsigned, because a signed char would extend its sign for bytes above 0x7f and give another
    // hash on some machines.
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

}  // namespace Platform::Strings
