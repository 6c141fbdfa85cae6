/*
 * Evaluates a formula's tree from the leaves up and converts the root's result to the type the
 * caller asked for. _Run has the text split into tokens and linked into a tree, then Calculation
 * works on that tree in place: each operator's sides are settled first, Apply writes the result as
 * text, and ReadBack turns the text into the node's new type and values. The node then serves as a
 * plain operand for its parent. Escapes stay untouched in the text until the string form of
 * Evaluate resolves them at the end.
 */
#include "common/MrlEvaluate.h"

#include <charconv>
#include <limits>

namespace Common {

namespace {

using Token = MrlEvaluate::Token;
using CalType = MrlEvaluate::CalType;
using enum MrlEvaluate::TokenType;

// Saturates, except that both infinities give the lowest int.
int FloatToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float beyond the int range, because the largest int itself has no exact
    // float.
    return std::isfinite(value) && value >= 0x1p31f ? std::numeric_limits<int>::max() : TruncateToInt(value);
}

// The overload is picked by what the operation returns, so a comparison of two ints yields "True"
// or "False", the very words that ReadBack looks for.
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(float value) { return Format::Float(value); }
std::string TextOf(bool value) { return value ? "True" : "False"; }

std::optional<float> ReadFloat(std::string_view source) {
    using Limits = std::numeric_limits<float>;
    const std::string text = Strings::Trim(source);
    if (text == "Infinity") return Limits::infinity();
    if (text == "-Infinity") return -Limits::infinity();
    if (text == "NaN") return Limits::quiet_NaN();

    // Commas may group the digits before the point.
    if (text.find(',') < text.find_first_of("0123456789")) return std::nullopt;
    // "1,234.5" is cut at the point and read as "1234" + ".5"; a comma after the point is left in
    // for ParseFloat to judge.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    return Strings::ParseFloat(Strings::Replace(text.substr(0, wholeEnd), ",", "") + text.substr(wholeEnd));
}

// The strongest type on either side wins: String, then Float, then Bool, and Int only when none of
// these is present.
CalType ModeOf(const Token& left, const Token& right) {
    const auto either = [&](MrlEvaluate::TokenType type) { return left.type == type || right.type == type; };
    return either(String)  ? CalType::String
           : either(Float) ? CalType::Float
           : either(Bool)  ? CalType::Bool
                           : CalType::Int;
}

std::string Apply(const Token& node, CalType mode, const Ref<Token>& condition) {
    const Token& left = *node.LeftToken;
    const Token& right = *node.RightToken;
    // Outside Float mode the int values are used, which for a Bool are 1 and 0, so true + true
    // gives "2".
    const auto numeric = [&](auto operation) {
        return mode == CalType::Float ? TextOf(operation(left.float_val, right.float_val))
                                      : TextOf(operation(left.int_val, right.int_val));
    };
    const auto logical = [&](auto operation) { return TextOf(operation(left.bool_val, right.bool_val)); };

    switch (node.type) {
        case Int: return TextOf(node.int_val);
        case Float: return TextOf(node.float_val);
        case Bool: return TextOf(node.bool_val);
        case CastInt: return TextOf(right.int_val);
        case CastFloat: return TextOf(right.float_val);
        case Puls: return mode == CalType::String ? left.str_value + right.str_value : numeric(std::plus());
        case Minus: return numeric(std::minus());
        case Asterisk: return numeric(std::multiplies());
        // Divides the float values even for two Ints: 7 / 2 gives 3.5.
        case Slash: return TextOf(left.float_val / right.float_val);
        // A zero divisor leaves the left side unchanged instead of dividing.
        case Percent: return TextOf(right.int_val == 0 ? left.int_val : Remainder(left.int_val, right.int_val));
        case Smaller: return numeric(std::less());
        case Less: return numeric(std::less_equal());
        case Biggest: return numeric(std::greater());
        case Bigger: return numeric(std::greater_equal());
        case Equals: return numeric(std::equal_to());
        case NotEquals: return numeric(std::not_equal_to());
        case Hat: return TextOf(left.int_val ^ right.int_val);
        case BitAnd: return mode == CalType::Bool ? logical(std::logical_and()) : TextOf(left.int_val & right.int_val);
        case BitOr: return mode == CalType::Bool ? logical(std::logical_or()) : TextOf(left.int_val | right.int_val);
        case And: return logical(std::logical_and());
        case Or: return logical(std::logical_or());
        // The ":" on the right is evaluated only now, with the settled left side as its condition.
        case Question: return MrlEvaluate::Calculation(node.RightToken, node.LeftToken);
        // Both branches have been evaluated by this point; the condition only picks a text.
        // Without a condition the right one is taken.
        case Colon: return condition && condition->bool_val ? left.str_value : right.str_value;
        default: return {};
    }
}

void ReadBack(Token& node, CalType mode) {
    const std::string& text = node.str_value;
    // Whole-number text becomes Int only in Int mode, so the "2" from true + true is read back as
    // Float. A float cast is kept out as well, or its result would turn into an Int again.
    const auto integer = node.type != CastFloat && mode == CalType::Int ? Strings::ParseInt(text) : std::nullopt;
    if (text == "True" || text == "False") {
        node.SetBool(text == "True");
    } else if (integer) {
        node.SetInt(*integer);
    } else if (const auto real = ReadFloat(text)) {
        node.SetFloat(*real);
    } else {
        node.type = String;
    }
}

[[noreturn]] void ThrowBadEscape() { throw std::invalid_argument("a formula's text has a malformed escape"); }

// Reads at most maxDigits, fails below minDigits and moves the view past what it used. With base
// 8, "1012" yields 65 from "101" and leaves "2".
char32_t TakeCode(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, int base) {
    const std::string_view digits = text.substr(0, maxDigits);
    unsigned code = 0;
    const std::size_t used = std::from_chars(digits.begin(), digits.end(), code, base).ptr - digits.begin();
    if (used < minDigits) ThrowBadEscape();
    text.remove_prefix(used);
    return code;
}

// The text starts after the backslash.
std::string TakeEscape(std::string_view& text) {
    constexpr std::string_view Letters = "abefnrtv";
    constexpr std::string_view Controls = "\a\b\x1b\f\n\r\t\v";
    const auto encode = [](char32_t code) { return Utf8::Encode({&code, 1}); };
    if (text.empty()) ThrowBadEscape();
    // Tested before the first character is dropped, since here that character is part of the
    // number.
    if (text[0] >= '0' && text[0] <= '7') return encode(TakeCode(text, 1, 3, 8));

    const char kind = text[0];
    text.remove_prefix(1);
    if (const std::size_t at = Letters.find(kind); at != Letters.npos) return {Controls[at]};
    if (kind == 'x') return encode(TakeCode(text, 2, 2, 16));
    if (kind == 'u') return encode(TakeCode(text, 4, 4, 16));
    if (kind == 'c' && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
        // The low five bits are the same for both cases of a letter, so \cA and \ca both give 1.
        const char control = static_cast<char>(text[0] & 0x1f);
        text.remove_prefix(1);
        return {control};
    }
    // Unknown letters, digits and "_" are errors; other characters, such as a quote or a
    // backslash, stand for themselves.
    if (kind == '_' || std::isalnum(static_cast<unsigned char>(kind))) ThrowBadEscape();
    return {kind};
}

// Decoded characters go to the result and are not scanned again, so two backslashes before an "n"
// give one backslash and an "n", not a line break.
std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t at; (at = text.find('\\')) != text.npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        result += TakeEscape(text);
    }
    return result.append(text);
}

}  // namespace

void Token::SetInt(int value) {
    type = Int;
    int_val = value;
    float_val = static_cast<float>(value);
    bool_val = value != 0;
}

void Token::SetFloat(float value) {
    type = Float;
    int_val = FloatToInt(value);
    float_val = value;
    bool_val = value != 0;
}

void Token::SetBool(bool value) {
    // SetInt fills the numbers with 1 or 0 but also sets the type to Int, so the type must be set
    // after it.
    SetInt(value);
    type = Bool;
}

std::string MrlEvaluate::Calculation(const Ref<Token>& node, const Ref<Token>& param) {
    if (IsOperator(node->LeftToken)) Calculation(node->LeftToken, nullptr);
    // The right side of a "?" has to wait for its condition, which Apply passes on.
    if (node->type != Question && IsOperator(node->RightToken)) Calculation(node->RightToken, nullptr);

    // A missing operand counts as 0: "-3" is 0 - 3, and "2 * -3" is (2 * 0) - 3 = -3.
    for (Ref<Token>* side : {&node->LeftToken, &node->RightToken}) {
        if (*side) continue;
        *side = Make<Token>();
        (*side)->SetInt(0);
        (*side)->Parent = node;
    }

    // Taken after the sides are evaluated, because evaluation changes an operator's type to that
    // of its result.
    const CalType mode = ModeOf(*node->LeftToken, *node->RightToken);
    node->str_value = Apply(*node, mode, param);
    ReadBack(*node, mode);
    return node->str_value;
}

Ref<Token> MrlEvaluate::_Run(std::string_view expression) {
    const Ref<Token> root = TokenListSearc(_Tokenize(expression));
    if (!root) throw NullError("a formula is empty");
    Calculation(root, nullptr);
    return root;
}

Ref<Token> MrlEvaluate::_RunForNumber(std::string_view expression) {
    const Ref<Token> root = _Run(expression);
    // A Bool passes as a number, with 1 for true and 0 for false.
    if (root->type == String) throw DataError(fmt::format("a formula gives no number: {}", expression));
    return root;
}

template <>
float MrlEvaluate::Evaluate<float>(std::string_view expression) {
    return _RunForNumber(expression)->float_val;
}

template <>
int MrlEvaluate::Evaluate<int>(std::string_view expression) {
    return _RunForNumber(expression)->int_val;
}

template <>
std::uint8_t MrlEvaluate::Evaluate<std::uint8_t>(std::string_view expression) {
    // The cast keeps the low eight bits: 300 becomes 44.
    return static_cast<std::uint8_t>(Evaluate<int>(expression));
}

template <>
bool MrlEvaluate::Evaluate<bool>(std::string_view expression) {
    const Ref<Token> root = _Run(expression);
    // Strict on purpose of type: a formula that gives 1 is refused, while "1 == 1" passes.
    if (root->type != Bool) throw DataError(fmt::format("a formula is no condition: {}", expression));
    return root->bool_val;
}

template <>
std::string MrlEvaluate::Evaluate<std::string>(std::string_view expression) {
    return Unescape(_Run(expression)->str_value);
}

}  // namespace Common
