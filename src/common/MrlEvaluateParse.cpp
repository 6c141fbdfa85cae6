/*
 * Splits a formula into typed tokens and links them into the tree that Calculation later
 * evaluates. _Tokenize matches at the front of the remaining text and fills in each token's type,
 * priority and values. TokenListSearc then reads the tokens from left to right, with root as the
 * top of the tree so far and current as the last operator placed, or the first token before that.
 * Operands hang on the right of current, operators are fitted in by priority, and a parenthesised
 * group is built by recursion and treated as one operand.
 */
#include "common/MrlEvaluate.h"

namespace Common {

namespace {

using Token = MrlEvaluate::Token;
using enum MrlEvaluate::TokenType;

// The tree is walked by recursion, and can be as deep as the formula is long.
constexpr std::size_t MaxTokens = 2000;

struct Word {
    std::string_view text;
    MrlEvaluate::TokenType type;
    int priority;
};

// Longer signs come before their prefixes.
constexpr Word Words[] = {
    {"int", CastInt, 2},        {"float", CastFloat, 2}, {"true", Bool, 0},    {"True", Bool, 0},
    {"false", Bool, 0},         {"False", Bool, 0},      {"+", Puls, 4},       {"-", Minus, 4},
    {"*", Asterisk, 3},         {"/", Slash, 3},         {"?", Question, 10},  {":", Colon, 9},
    {"%", Percent, 3},          {"<=", Less, 5},         {">=", Bigger, 5},    {"<", Smaller, 5},
    {">", Biggest, 5},          {"==", Equals, 6},       {"!=", NotEquals, 6}, {"(", LeftParenthesis, 1},
    {")", RightParenthesis, 1}, {"^", Hat, 7},           {"&&", And, 8},       {"||", Or, 8},
    {"&", BitAnd, 7},           {"|", BitOr, 7},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each of these gives the length of its kind of token at the start of the text, or 0.

std::size_t MatchInt(std::string_view text) { return std::ranges::find_if_not(text, IsDigit) - text.begin(); }

// Needs digits on both sides of the point. "1." is read as the Int 1 and ".5" as the Int 5, with
// the point skipped.
std::size_t MatchFloat(std::string_view text) {
    const std::size_t whole = MatchInt(text);
    if (whole == 0 || !text.substr(whole).starts_with('.')) return 0;
    const std::size_t decimals = MatchInt(text.substr(whole + 1));
    return decimals == 0 ? 0 : whole + 1 + decimals;
}

// Compares shape only: each 0 stands for a digit. Whether the date exists is checked in ReadDate.
std::size_t MatchDate(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00 00:00:00";
    const auto fits = [](char wanted, char c) { return wanted == '0' ? IsDigit(c) : c == wanted; };
    return std::ranges::equal(Shape, text.substr(0, Shape.size()), fits) ? Shape.size() : 0;
}

// A quote after a backslash does not end the string, so "a\"b" is one token. With no closing quote
// on the same line there is no match.
std::size_t MatchString(std::string_view text) {
    if (!text.starts_with('"')) return 0;
    for (std::size_t at = 1; at < text.size() && text[at] != '\n'; ++at) {
        if (text[at] == '"' && text[at - 1] != '\\') return at + 1;
    }
    return 0;
}

struct Literal {
    std::size_t (*match)(std::string_view text);
    MrlEvaluate::TokenType type;
};

// The order matters: a string may contain digits, a date starts with an Int, and so does a Float.
// With Int first, "1.5" would fall apart.
constexpr Literal Literals[] = {{MatchString, String}, {MatchDate, Date}, {MatchFloat, Float}, {MatchInt, Int}};

std::size_t MatchToken(std::string_view text) {
    for (const Literal& literal : Literals) {
        if (const std::size_t length = literal.match(text)) return length;
    }
    // Compares prefixes without looking for the end of a word, so "int3" is a cast followed by 3.
    const auto word = std::ranges::find_if(Words, [&](const Word& known) { return text.starts_with(known.text); });
    return word == std::end(Words) ? 0 : word->text.size();
}

template <class Number>
Number OrOverflow(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::overflow_error("a number in a formula is out of range: " + text);
    return *number;
}

std::int64_t ReadDate(const std::string& text) {
    const auto part = [&](int at, int length) { return *Strings::ParseInt(text.substr(at, length)); };
    const DateTime date{part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2)};
    // An impossible date such as 30 February does not come back the same from the trip through
    // seconds. The check uses UTC, while the result below takes the fields as local time.
    if (DateTime::Utc(date.UtcToUnix()) != date) throw DataError("a formula has an impossible date: " + text);
    return date.LocalToUnix();
}

void FillValues(Token& token) {
    std::string& text = token.str_value;
    switch (token.type) {
        // From here on a date is an Int holding Unix seconds, so one beyond 2147483647 is reported
        // as out of range.
        case Date: text = std::to_string(ReadDate(text)); [[fallthrough]];
        case Int: token.SetInt(OrOverflow(Strings::ParseInt(text), text)); break;
        case Float: token.SetFloat(OrOverflow(Strings::ParseFloat(text), text)); break;
        case Bool: token.SetBool(Strings::EqualsIgnoreCase(text, "true")); break;
        case String:
            // Takes off the quotes at both ends but leaves escapes inside as they are. If there is
            // nothing but quotes, npos + 1 wraps to 0 in the next line, which is harmless.
            text.erase(0, text.find_first_not_of('"'));
            text.erase(text.find_last_not_of('"') + 1);
            break;
        default: break;
    }
}

// The tokens between the "(" at the front and its ")".
std::span<const Ref<Token>> GroupAt(std::span<const Ref<Token>> list) {
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        depth += (list[i]->type == LeftParenthesis) - (list[i]->type == RightParenthesis);
        if (depth > 0) continue;
        // A depth of 0 at index 1 means that the ")" directly follows the "(".
        if (i == 1) throw NullError("a formula has empty parentheses");
        return list.subspan(1, i - 1);
    }
    throw NullError("a formula has an unclosed parenthesis");
}

// Puts the operator in the place of the parent's right child, which becomes its left side.
void InsertBelow(const Ref<Token>& parent, const Ref<Token>& left, const Ref<Token>& token) {
    MrlEvaluate::SetChildLeft(token, left);
    MrlEvaluate::SetChildRight(parent, token);
}

void InsertOperator(Ref<Token>& root, const Ref<Token>& current, const Ref<Token>& token) {
    // The last operator binds looser, so the new one takes over its right operand: in 1 + 2 * 3
    // the "*" gets the 2 and becomes the right side of the "+".
    if (current->priority > token->priority) return InsertBelow(current, current->RightToken, token);

    const bool isQuestion = token->type == Question;
    // The whole tree so far becomes the left side, which makes 1 - 2 - 3 come out as (1 - 2) - 3.
    // A second "?" is excluded, as it must not swallow the first.
    if (root->priority <= token->priority && !(isQuestion && root->type == Question)) {
        MrlEvaluate::SetChildLeft(token, root);
        root = token;
        return;
    }
    // Climbs from the last operator to a parent that binds no tighter than the new one. In 10 == 2
    // * 3 + 4 the "+" stops below "==" and takes 2 * 3 as its left side.
    for (Ref<Token> child = current;; child = child->Parent) {
        const Ref<Token> parent = child->Parent;
        if (!parent) throw NullError("a formula has a \"?\" that needs parentheses");
        // Stopping at a ":" lets a "?" nest in the else branch: in a ? b : c == 1 ? d : e the
        // second "?" takes c == 1 as its condition.
        if (parent->priority >= token->priority || (isQuestion && parent->type == Colon)) {
            return InsertBelow(parent, child, token);
        }
    }
}

}  // namespace

MrlEvaluate::TokenType MrlEvaluate::GetTokenType(std::string_view op) {
    for (const Literal& literal : Literals) {
        for (std::size_t at = 0; at < op.size(); ++at) {
            if (literal.match(op.substr(at))) return literal.type;
        }
    }
    const auto word = std::ranges::find_if(Words, [&](const Word& known) {
        // Bool words are searched for anywhere in the text; signs and casts must match it whole.
        return known.type == Bool ? Strings::Contains(op, known.text) : op == known.text;
    });
    return word == std::end(Words) ? None : word->type;
}

int MrlEvaluate::GetPriority(TokenType type) {
    const auto word = std::ranges::find(Words, type, &Word::type);
    return word == std::end(Words) ? 0 : word->priority;
}

// Every type that is not a value counts as an operator, parentheses and None included. An
// evaluated node no longer does, since ReadBack gave it a value type.
bool MrlEvaluate::IsOperator(const Ref<Token>& token) {
    return token && token->type != Int && token->type != Float && token->type != Date && token->type != Bool &&
           token->type != String;
}

std::vector<Ref<Token>> MrlEvaluate::_Tokenize(std::string_view expression) {
    std::vector<Ref<Token>> tokens;
    while (!expression.empty()) {
        const std::size_t length = MatchToken(expression);
        if (length > 0) {
            if (tokens.size() == MaxTokens) throw DataError("a formula is too long");
            Token& token = *tokens.emplace_back(Make<Token>());
            token.str_value = expression.substr(0, length);
            token.type = GetTokenType(token.str_value);
            token.priority = GetPriority(token.type);
            // Comes last, since it may rewrite the text and type that the two lines above rely on.
            FillValues(token);
        }
        // Advances by at least one character, which skips unknown ones and guarantees that the
        // loop ends.
        expression.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return tokens;
}

Ref<Token> MrlEvaluate::TokenListSearc(std::span<const Ref<Token>> list) {
    Ref<Token> root;
    Ref<Token> current;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Ref<Token> token = list[i];
        const bool isGroup = token->type == LeftParenthesis;
        if (isGroup) {
            const auto group = GroupAt(list.subspan(i));
            token = TokenListSearc(group);
            // Priority 0 keeps later operators from reaching into the group: in (1 + 2) * 3 the
            // "*" takes the whole sum.
            token->priority = 0;
            // Moves to the closing parenthesis, and the loop's own step goes past it. For (1 + 2)
            // that is 3 + 1 tokens.
            i += group.size() + 1;
        }

        if (!root) {
            root = current = token;
        } else if (isGroup || !IsOperator(token)) {
            SetChildRight(current, token);
        } else {
            InsertOperator(root, current, token);
            current = token;
        }
    }
    return root;
}

void MrlEvaluate::SetChildRight(const Ref<Token>& parent, const Ref<Token>& child) {
    // A null child is normal: in 1 + int 2 the "+" has no right side yet when the cast is inserted
    // below it.
    if (!parent || !child) return;
    child->Parent = parent;
    parent->RightToken = child;
}

void MrlEvaluate::SetChildLeft(const Ref<Token>& parent, const Ref<Token>& child) {
    if (!parent || !child) return;
    child->Parent = parent;
    parent->LeftToken = child;
}

}  // namespace Common
