#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// What a master skill does in battle; 4 is no type.
NAMED_ENUM(SkillType, std::int16_t, Damage, SpDamage, Absorb, Whole, AddParam = 5, AddRevive, GuardPierce,
           AddParamQuick, DiffRecover, RandomTarget, StorePower, ItemDamage, HrFixedDamage, HrAddParam, HrRecover,
           DamageCutBuff, MulDamage, AddSuperRevive);

// Whom a skill aims at, and whether it helps or harms.
NAMED_ENUM(SkillTargetType, std::uint8_t, Self = 1, MyTeam, EnemyTeam, Both);
NAMED_ENUM(SkillRiscType, std::uint8_t, Good = 1, Bad);

// How a poison's strength reads: points, or percent of the maximum.
NAMED_ENUM(ConditionDOTType, std::uint8_t, Fixed, Rate);

// The battle effects of accessories.
NAMED_ENUM(AccessoryType, std::uint8_t, CaptureUp = 3, AllAbilityUpRate = 7, SomeAbilityUp, YellStrengthen = 11,
           ExercisesSkillUp, AllDefAbnormalState, TargetAbilityUpRate = 15, AllAbilityUpFix = 17,
           CoverOtomoRecoveryFix = 20, AllOtomoRecoveryFix, SkillTurnUp = 23, SkillTurnDown, TargetAbilityUpFix = 27,
           NotTargetAbilityUpRate, NotTargetAbilityUpFix, YellParamUpRate, YellParamUpFix, DamageCutRate = 33,
           DamageCutFix, ExploreAbilityUpFix, RaidAbilityUpFix);

}  // namespace MrlApp::Types
