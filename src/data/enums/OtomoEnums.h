/*
 * Numbers the conditions, parameters, parties and buffs of battle units, and sets the party sizes.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// A zeroed condition means Good, so a record without one must set Unknown explicitly, as
// UpdateFarmItem::SetDefault does.
NAMED_ENUM(OtomoCondition, std::int8_t, Unknown = -1, Good, Weak, Anorexia, Trauma, Forget, ApraxiaA, ApraxiaB,
           Agitation, DOT);

NAMED_ENUM(OtomoParamType, std::uint8_t, VitCur, Vit, Spd, Atk, Def);

NAMED_ENUM(OtomoDeckType, std::uint8_t, Normal = 1, Raid);

// Raid parties are numbered 10 above the normal ones: Raid2 is 12.
NAMED_ENUM(OtomoDeckNoType, std::uint8_t, Normal1 = 1, Normal2, Normal3, Normal4, Normal5, Raid1 = 11, Raid2, Raid3,
           Raid4, Raid5, Unkown = 255);

// The slots of a party of each kind.
struct OtomoDeckSlotNum {
    static constexpr int Normal = 3, Raid = 5, Max = 5;
};

NAMED_ENUM(UnitType, std::uint8_t, Otomo, Enemy, Avater);

// Good is no buff.
NAMED_ENUM(SkillBuffType, std::uint8_t, Good, Revive = 100, StorePower, DamageCut, SuperRevive);

}  // namespace MrlApp::Types
