/*
 * Does the arithmetic, text parsing and turn counting behind a battle unit's gauges, conditions,
 * buffs and parameter changes. Text split by underscores enters through the Import methods and
 * SetSkill, while the setters take ready numbers. Conditions, buffs and parameter changes each
 * hold their own `turn`; NextTurn lowers it and, when it runs out, resets the record in place, so
 * its slot stays in the unit's list.
 */
#include "data/user/UserBattleOtomo.h"

#include "data/user/NumberList.h"

namespace MrlApp::Types {

namespace {

constexpr char Separator = '_';
// Added to a parameter's number when a hero skill makes the change.
constexpr int HeroTargetOffset = 10;

constexpr std::array MainConditions{OtomoCondition::Good, OtomoCondition::Weak, OtomoCondition::Anorexia,
                                    OtomoCondition::Trauma, OtomoCondition::Forget};

bool IsHeroTarget(int targetType) { return targetType >= HeroTargetOffset; }

// Undoes the hero offset: 13 gives parameter 3, and 3 stays 3.
int ParameterOf(int targetType) { return IsHeroTarget(targetType) ? targetType - HeroTargetOffset : targetType; }

}  // namespace

// With basis 100, acc 20 and etc -5 the sum is 115; it is cut to `maxValue` if above it, otherwise
// raised to at least `minValue`.
int UserBattleOtomo::Param::Max() const {
    const int sum = basis + acc + etc;
    return sum > maxValue ? maxValue : std::max(sum, minValue);
}

// With a maximum of 100, setting 120 stores 100, but 120 with `isOverMax`, because the value is
// then its own upper bound.
void UserBattleOtomo::Param::SetCur(int value, bool isOverMax) { cur = Clamp(value, 0, isOverMax ? value : Max()); }

UserBattleOtomo::ParamCondition::ParamCondition(OtomoCondition condition, int turn, std::string_view skill)
    : condition(condition), turn(static_cast<std::int16_t>(turn)) {
    SetSkill(skill);
}

bool UserBattleOtomo::ParamCondition::IsMainCondition() const {
    return std::ranges::count(MainConditions, condition) > 0;
}

bool UserBattleOtomo::ParamCondition::IsBattleAction() const {
    using enum OtomoCondition;
    return condition != Weak && condition != ApraxiaA && condition != ApraxiaB;
}

// "12_30" gives skill 12 and value 30. Text with fewer than two parts leaves both fields as they
// were.
void UserBattleOtomo::ParamCondition::SetSkill(std::string_view text) {
    const NumberList parts(text, Separator);
    if (parts.Count() < 2) return;
    skillId = parts.At<std::int16_t>(0);
    value = parts.At<std::int16_t>(1);
}

void UserBattleOtomo::ParamCondition::NextTurn() {
    using enum OtomoCondition;
    const bool wearsOff = condition == Forget || condition == ApraxiaA || condition == Agitation || condition == DOT;
    // `turn` is lowered just for the conditions that wear off. From 2, the first call leaves 1 and
    // the second restores Good, which also wipes the skill and value.
    if (wearsOff && --turn <= 0) SetGoodCondition();
}

void UserBattleOtomo::Buff::Import(std::string_view text) {
    // The loop below appends, so values from an earlier import must go first. "@3_2_50" becomes
    // state 3, turn 2 and the single value 50.
    Empty();
    if (text.empty()) return;
    if (text.starts_with('@')) text.remove_prefix(1);
    const NumberList parts(text, Separator);
    state = static_cast<SkillBuffType>(parts.At<std::uint8_t>(0));
    turn = parts.At<std::int16_t>(1);
    for (int i = 2; i < parts.Count(); ++i) values.push_back(parts.At<std::int16_t>(i));
    isEnable = true;
}

// Leaves `values` alone; SetParam changes those.
void UserBattleOtomo::Buff::SetBuff(SkillBuffType type, bool countsDown, int turns) {
    isEnable = true;
    isNextTurn = countsDown;
    state = type;
    turn = static_cast<std::int16_t>(turns);
}

void UserBattleOtomo::Buff::SetBuffCheckOverrideTurn(SkillBuffType type, bool countsDown, int turns) {
    // With 3 turns left, a new 2 keeps 3 and a new 5 gives 5.
    SetBuff(type, countsDown, std::max<int>(turn, turns));
}

std::int16_t UserBattleOtomo::Buff::GetParam(int index) const { return index < CountOf(values) ? values.at(index) : 0; }

void UserBattleOtomo::Buff::SetParam(int index, int value) {
    // Gaps are filled with zeros: index 2 on an empty list makes three entries.
    if (index >= CountOf(values)) values.resize(index + 1);
    values.at(index) = static_cast<std::int16_t>(value);
}

void UserBattleOtomo::Buff::NextTurn() {
    if (isEnable && isNextTurn && --turn <= 0) Empty();
}

void UserBattleOtomo::ParamChange::Import(std::string_view text) {
    Empty();
    const NumberList parts(text, Separator);
    if (parts.Count() >= 3) SetParam(parts.At<std::uint8_t>(0), parts.At<std::int16_t>(1), parts.At<std::int16_t>(2));
}

// Target type 13 with amount -5 becomes a hero change of parameter 3, downwards. `value` keeps its
// sign.
void UserBattleOtomo::ParamChange::SetParam(int targetType, int amount, int turns) {
    isHero = IsHeroTarget(targetType);
    isUp = amount >= 0;
    target = static_cast<std::uint8_t>(ParameterOf(targetType));
    turn = static_cast<std::int16_t>(turns);
    value = static_cast<std::int16_t>(amount);
}

// Strength and turns are not compared, so +10 and +30 on one parameter match if both or neither
// come from a hero skill.
bool UserBattleOtomo::ParamChange::IsSameVector(const ParamChange& other) const {
    return target == other.target && isUp == other.isUp && isHero == other.isHero;
}

bool UserBattleOtomo::ParamChange::IsSameVector(int targetType, int amount) const {
    return target == ParameterOf(targetType) && isUp == (amount > 0) && isHero == IsHeroTarget(targetType);
}

void UserBattleOtomo::ParamChange::NextTurn() {
    // Emptying zeroes just `target`; the other fields keep old numbers, so check IsEmpty before
    // reading them.
    if (--turn <= 0) Empty();
}

}  // namespace MrlApp::Types
