#pragma once

#include "common/Prelude.h"

namespace Common {

// Evaluates the formulas and conditions of the master data. It has no variables: callers put numbers
// in place of their names first.
//
// Its grammar is not the usual one, and the data relies on that. There is no unary minus (a missing
// operand is 0), "/" is a float division, "^" is exclusive or, unknown characters are skipped, and every
// operator's result is written as text and read back, which rounds floats to 7 digits and decides the
// type that the next operator sees.
class MrlEvaluate {
public:
    enum class TokenType {
        None,
        Int,
        Float,
        CastInt,
        CastFloat,
        Date,
        Puls,
        Minus,
        Asterisk,
        Slash,
        Question,
        Colon,
        Percent,
        Less,     // <=
        Bigger,   // >=
        Smaller,  // <
        Biggest,  // >
        Equals,
        NotEquals,
        LeftParenthesis,
        RightParenthesis,
        Hat,
        And,
        Or,
        BitAnd,
        BitOr,
        Bool,
        String,
    };

    // How an operator combines its two sides.
    enum class CalType { Bool, Int, Float, String, Syntax };

    // A token of the formula and, later, a node of its tree. An evaluated operator takes its result's type.
    struct Token : Object {
        void SetInt(int value);
        void SetFloat(float value);
        void SetBool(bool value);

        TokenType type = TokenType::None;
        int priority = 0;
        std::string str_value;
        int int_val = 0;
        float float_val = 0;
        bool bool_val = false;
        Ref<Token> LeftToken;
        Ref<Token> RightToken;
        Handle<Token> Parent;
    };

    // T is float, int, std::uint8_t, bool or std::string. A malformed formula, or a result that is no T,
    // throws a std::exception.
    template <class T>
    static T Evaluate(std::string_view expression);

    static TokenType GetTokenType(std::string_view op);
    // A lower priority binds tighter.
    static int GetPriority(TokenType type);
    static bool IsOperator(const Ref<Token>& token);

    // Builds the tree and returns its root; null for no tokens.
    static Ref<Token> TokenListSearc(std::span<const Ref<Token>> list);
    static void SetChildRight(const Ref<Token>& parent, const Ref<Token>& child);
    static void SetChildLeft(const Ref<Token>& parent, const Ref<Token>& child);

    // Evaluates the subtree in place. `param` is the condition, for the right side of a "?".
    static std::string Calculation(const Ref<Token>& node, const Ref<Token>& param);

private:
    static std::vector<Ref<Token>> _Tokenize(std::string_view expression);
    static Ref<Token> _Run(std::string_view expression);
    static Ref<Token> _RunForNumber(std::string_view expression);
};

template <>
float MrlEvaluate::Evaluate<float>(std::string_view expression);
template <>
int MrlEvaluate::Evaluate<int>(std::string_view expression);
template <>
std::uint8_t MrlEvaluate::Evaluate<std::uint8_t>(std::string_view expression);
template <>
bool MrlEvaluate::Evaluate<bool>(std::string_view expression);
template <>
std::string MrlEvaluate::Evaluate<std::string>(std::string_view expression);

}  // namespace Common
