#pragma once

#include "actions/farm/FarmCounter.h"
#include "common/Prelude.h"
#include "data/master/Expression.h"

namespace MrlApp::Parts {

// The counters after a formula's assignments.
struct ExpressionResult {
    bool IsRandom = false;
    FarmCounter farmCounter;
    std::optional<FarmCounter> farmCounter1;
    std::optional<FarmCounter> farmCounter2;
};

// A formula of the master data, rewritten into numbers for MrlEvaluate. docs/farm-rules.md has the language.
// It works on copies of the counters, and every failure is an ActionException.
class FarmExpression : public Master::Expression {
public:
    static constexpr std::string_view CONT_SELF = "ct", CONT_PRNT = "pct", CONT_PRNT1 = "p1ct", CONT_PRNT2 = "p2ct";
    static constexpr std::string_view FLAG_SELF = "fl", FLAG_PRNT = "pfl", FLAG_PRNT1 = "p1fl", FLAG_PRNT2 = "p2fl";
    static constexpr std::string_view SET_PRIZE_PACKAGE = "pk";

    // Throws the formula's dice.
    FarmExpression(const Expression& source, const FarmCounter& self, const FarmCounter* parent1 = nullptr,
                   const FarmCounter* parent2 = nullptr, const Ref<UserFarmItem>& item = nullptr,
                   const Ref<UserFarmItem>& item2 = nullptr);

    bool Evaluate() { return Evaluate<bool>(_PlainText()); }
    int EvaluateInt() { return Evaluate<int>(_PlainText()); }
    ExpressionResult GetUpdateCounters();

    bool IsRandom() const { return isRandom; }
    // Known once it has been evaluated.
    bool IsOtomoMove() const { return isOtomoMove; }

    // T is bool or int.
    template <class T>
    static T Evaluate(const std::string& text);
    static int EvaluateInt(const std::string& text);
    // An amount: a plain integer, or a formula that reads a counter or a flag.
    static int GetIntegerValueReplaceCounter(const std::string& text, const FarmCounter& self,
                                             const FarmCounter* parent1 = nullptr,
                                             const FarmCounter* parent2 = nullptr);
    static bool IsCounter(std::string_view text);
    static bool IsPrizePackage(std::string_view text);
    // The amount that says how many prizes to draw.
    static std::string GetNumOfPrizePackage(std::string_view text);

    static std::string ReplaceRate(std::string text);
    static std::string ReplaceManagePeriodId(std::string text);
    static bool IsOtomoLimit(const Ref<UserOtomo>& otomo);
    static int CalcRankLvMax(const Ref<UserOtomo>& otomo, int rank);

private:
    // The set that a name such as "pct" reads; null when it was not given.
    FarmCounter* selectCounter(std::string_view name);

    void _ReplaceDice();
    void _ReplaceIndirections();
    void _ReplaceOtomo(const Ref<UserOtomo>& otomo, const Ref<UserOtomo>& otomo2);
    void _ReplaceWords();
    std::string _ReplaceCounters(std::string text);
    std::string _PlainText();
    void _Assign(const std::string& left, const std::string& right);

    FarmCounter farmCounter;
    std::optional<FarmCounter> farmCounter1;
    std::optional<FarmCounter> farmCounter2;
    bool isRandom = false;
    bool isOtomoMove = false;
};

}  // namespace MrlApp::Parts
