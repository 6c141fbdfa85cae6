/*
 * Turns written attribute values into final ones. Vocabulary::Fill returns plain values unchanged,
 * hands on a parameter that makes up the whole value, and leaves the rest to FillText, which walks
 * the text once and calls TakeColor for "$" and Evaluate for braces. Evaluate looks up a bare name
 * or runs Arithmetic, a recursive descent parser. TakeColor and the parser eat from the front of
 * their text, so the order of calls decides what is read. Faults travel as DataError, and Fill
 * adds the attribute's place.
 */
#include "pack/Values.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/base/Strings.h"

namespace Pack {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool IsWordPart(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate belongs) {
    std::size_t length = 0;
    while (length < text.size() && belongs(text[length])) ++length;
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    return taken;
}

const Element::Attribute& Lookup(const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw DataError(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

// + - * / % and brackets, over numbers and parameters. "//" divides and rounds down.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

    // With "2+3*4", _Sum gets 2 from _Product, then takes "+" and gets 12 from the next _Product,
    // which gives 14. Text that is left over is a fault; trailing blanks are not, since the last
    // failed _Take has dropped them.
    double Evaluate() {
        const double value = _Sum();
        if (!_rest.empty()) throw DataError(fmt::format("cannot calculate with \"{}\"", _rest));
        if (!std::isfinite(value)) throw DataError("division by zero");
        return value;
    }

private:
    bool _Take(std::string_view sign) {
        // Blanks go even when the sign does not match, which lets _Operand read its word without
        // skipping any.
        TakeWhile(_rest, [](char c) { return c == ' '; });
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(sign.size());
        return true;
    }

    double _Sum() {
        for (double value = _Product();;) {
            if (_Take("+")) {
                value += _Product();
            } else if (_Take("-")) {
                value -= _Product();
            } else {
                return value;
            }
        }
    }

    double _Product() {
        for (double value = _Operand();;) {
            if (_Take("*")) {
                value *= _Operand();
            } else if (_Take("//")) {
                // Tested before "/", which would otherwise take the first slash and leave the
                // second as a bad operand. 7 // 2 gives 3, and -7 // 2 gives -4.
                value = std::floor(value / _Operand());
            } else if (_Take("/")) {
                value /= _Operand();
            } else if (_Take("%")) {
                value = std::fmod(value, _Operand());
            } else {
                return value;
            }
        }
    }

    double _Operand() {
        if (_Take("-")) return -_Operand();
        if (_Take("(")) {
            const double value = _Sum();
            if (!_Take(")")) throw DataError("a bracket is not closed");
            return value;
        }
        std::string_view word = TakeWhile(_rest, [](char c) { return IsWordPart(c) || c == '.'; });
        if (!word.empty() && IsLetter(word.front())) word = Lookup(_parameters, word).value;
        const auto number = Strings::ParseDouble(word);
        if (!number) throw DataError(fmt::format("expected a number, not \"{}\"", word));
        return *number;
    }

    std::string_view _rest;
    const Parameters& _parameters;
};

// "{0}" and "{1:#,0}" belong to the game's texts.
bool IsOurs(std::string_view inside) {
    // Letters in the format do not count: "{0:N2}" stays for the game, while "{price:0}" is filled
    // in.
    const std::string_view expression = inside.substr(0, inside.find_first_of(":,"));
    return std::ranges::any_of(expression, IsLetter);
}

std::string Evaluate(std::string_view inside, const Parameters& parameters) {
    // A bare name gives the value as written, so it may be any text, and "05" keeps its zero.
    // Anything else, such as "level+1" or "level:0", has to be numeric.
    if (std::ranges::all_of(inside, IsWordPart)) return Lookup(parameters, inside).value;
    const std::size_t colon = inside.find(':');
    const double value = Arithmetic(inside.substr(0, colon), parameters).Evaluate();
    return Format::Number(value, colon == inside.npos ? "0.####" : inside.substr(colon + 1));
}

// A parameter may be part of the name: "${hue}_dark".
std::string TakeColor(std::string_view& text, const Parameters& parameters, const Dictionary& colors) {
    std::string name(TakeWhile(text, IsWordPart));
    if (const std::size_t close = text.find('}'); text.starts_with('{') && close != text.npos) {
        // With hue set to "red", "${hue}_dark" adds "red" here and "_dark" below, and looks up
        // "red_dark".
        name += Evaluate(text.substr(1, close - 1), parameters);
        text.remove_prefix(close + 1);
        name += TakeWhile(text, IsWordPart);
    }
    const auto color = colors.find(name);
    if (color == colors.end()) throw DataError(fmt::format("unknown colour \"${}\"", name));
    if (text.size() < 2 || text[0] != '/' || !IsDigit(text[1])) return color->second;
    text.remove_prefix(1);
    // 50 gives 50 * 255 / 100 = 127, appended as "7f"; anything above 100 ends as "ff".
    const int percent = Clamp(Strings::ParseInt(TakeWhile(text, IsDigit)).value_or(100), 0, 100);
    return fmt::format("{}{:02x}", color->second, percent * 255 / 100);
}

// Inserted values go straight to the result and are not scanned again, so braces or signs in them
// stay literal.
std::string FillText(std::string_view text, const Parameters& parameters, const Dictionary& colors) {
    std::string filled;
    while (!text.empty()) {
        const char sign = text.front();
        text.remove_prefix(1);
        const std::size_t close = sign == '{' ? text.find('}') : text.npos;
        if (sign == '\\' && !text.empty()) {
            // An escaped n becomes a line break, and other escaped characters stand for
            // themselves, so "\{" gives a plain brace. A lone backslash at the end is kept.
            filled += text.front() == 'n' ? '\n' : text.front();
            text.remove_prefix(1);
        } else if (sign == '$' && !text.empty() && (IsLetter(text.front()) || text.front() == '{')) {
            filled += TakeColor(text, parameters, colors);
        } else if (close != text.npos && IsOurs(text.substr(0, close))) {
            filled += Evaluate(text.substr(0, close), parameters);
            text.remove_prefix(close + 1);
        } else {
            filled += sign;
        }
    }
    return filled;
}

}  // namespace

Element::Attribute Vocabulary::Fill(Element::Attribute attribute, const Parameters& parameters) const {
    const std::string_view written = attribute.value;
    if (written.find_first_of("\\$@{") == written.npos) return attribute;

    // A fault in a value that is merely passed on lies where it came from.
    if (written.starts_with('{') && written.ends_with('}')) {
        // "{a}+{b}" passes the brace test too, but "a}+{b" is no parameter, so it falls through to
        // FillText.
        const auto passed = parameters.find(written.substr(1, written.size() - 2));
        if (passed != parameters.end()) return {attribute.name, passed->second.value, passed->second.where};
    }
    try {
        std::string value = FillText(written, parameters, colors);
        // Tests the value as written, so an "@" brought in by a parameter starts no lookup. With
        // kind set to "egg", "@item_{kind}" finds the text "item_egg", whose wording is then used
        // unfilled.
        if (written.starts_with('@')) {
            const auto text = texts.find(value.substr(1));
            if (text == texts.end()) throw DataError(fmt::format("unknown text \"{}\"", value));
            value = text->second;
        }
        return {attribute.name, std::move(value), attribute.where};
    } catch (const DataError& error) {
        throw DataError(error.what(), attribute.where);
    }
}

Edges Edges::Read(const Element& element, std::string_view attribute) {
    const auto n = element.Read<std::vector<float>>(attribute);
    if (n.empty()) return {};
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    // Two numbers alternate: 4 and 8 become 4, 8, 4, 8.
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw DataError(fmt::format("\"{}\" takes one, two or four numbers", attribute), element.Find(attribute)->where);
}

Vec2 ReadPair(const Element& element, std::string_view attribute, Vec2 fallback) {
    const auto n = element.Read<std::vector<float>>(attribute);
    if (n.empty()) return fallback;
    // With one number, front and back are the same element, so 5 gives (5, 5).
    if (n.size() <= 2) return {n.front(), n.back()};
    throw DataError(fmt::format("\"{}\" takes one or two numbers", attribute), element.Find(attribute)->where);
}

}  // namespace Pack
