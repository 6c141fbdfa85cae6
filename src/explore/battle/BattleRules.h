#pragma once

// What the parts of the battle engine share. Not for other folders.

#include "common/Prelude.h"
#include "data/enums/BattleEnums.h"
#include "data/response/MirrelException.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Parts::BattleRules {

using Code = MirrelActionResultCode;
using Unit = UserBattleOtomo;

inline bool IsWeak(const Unit& unit) { return unit.Condition->IsCondition(OtomoCondition::Weak); }
inline bool IsCondition(const Unit& unit, OtomoCondition condition) { return unit.Condition->IsCondition(condition); }

// Good, Anorexia, Trauma, Forget, Agitation and DOT may act.
inline bool CanAct(const Unit& unit) {
    using enum OtomoCondition;
    switch (unit.Condition->condition) {
        case Good:
        case Anorexia:
        case Trauma:
        case Forget:
        case Agitation:
        case DOT: return true;
        default: return false;
    }
}

// Single precision to an integer: NaN reads 0 and the range is held, so that no conversion is undefined.
inline int ToInt32(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(value);
}
inline int CeilToInt(float value) { return ToInt32(std::ceil(value)); }
inline int FloorToInt(float value) { return ToInt32(std::floor(value)); }

inline int Rank(const Unit& unit) { return unit.UsrOtomo ? unit.UsrOtomo->rank : 1; }

inline SkillType TypeOf(const UserSkill& skill) { return static_cast<SkillType>(skill.SkillType()); }
inline SkillTargetType DirOf(const UserSkill& skill) {
    return static_cast<SkillTargetType>(skill.mstSkill ? skill.mstSkill->targetDir : 0);
}
inline bool IsType(const UserBattleAccessory& accessory, AccessoryType type) { return accessory.type == ToInt(type); }
// A chance that the master does not give never passes.
inline int RateOf(const UserBattleAccessory& accessory) {
    return accessory.mstExploreAccessory ? accessory.mstExploreAccessory->rate : 0;
}

[[noreturn]] inline void Refuse(Code code, std::string message) { throw ActionException(code, 0, std::move(message)); }

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace MrlApp::Parts::BattleRules
