/*
 * Names the animations as string constants and converts between those strings and the numbers 0 to
 * 26. Both conversions go through the one Animations array, where an entry's position is its
 * number, so a number turned into a name comes back as the same number. Inserting, removing or
 * reordering entries there shifts the numbers of what follows; only an addition at the end leaves
 * the others as they are.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The animations of drawn objects.
struct AnimationName {
    // Numbers 0 to 5. They follow from the place in Animations, not from the order of these
    // declarations.
    static constexpr const char* Standby1 = "standby1";
    static constexpr const char* Standby2 = "standby2";
    static constexpr const char* Standby3 = "standby3";
    static constexpr const char* Standby4 = "standby4";
    static constexpr const char* Standby5 = "standby5";
    static constexpr const char* Standby6 = "standby6";
    static constexpr const char* StandbyEx1 = "standbyEX1";
    static constexpr const char* StandbyEx2 = "standbyEX2";
    static constexpr const char* StandbyEx3 = "standbyEX3";
    static constexpr const char* StandbyEx4 = "standbyEX4";
    static constexpr const char* StandbyEx5 = "standbyEX5";
    static constexpr const char* StandbyEx6 = "standbyEX6";
    static constexpr const char* StandbyEx7 = "standbyEX7";
    static constexpr const char* Walk1 = "walk1";
    static constexpr const char* Walk2 = "walk2";
    static constexpr const char* Walk3 = "walk3";
    static constexpr const char* Attack1 = "attack1";
    static constexpr const char* Attack2 = "attack2";
    static constexpr const char* Attack3 = "attack3";
    static constexpr const char* Hungry = "hungry";
    static constexpr const char* Weak = "weak";
    static constexpr const char* Damage = "damage";
    static constexpr const char* Special = "special";
    // Numbers 23 to 26. Lookups compare the string, not the member's name: "anime01" gives 23,
    // while "effect1" gives -1.
    static constexpr const char* effect1 = "anime01";
    static constexpr const char* effect2 = "anime02";
    static constexpr const char* effect3 = "anime03";
    static constexpr const char* effect4 = "anime04";

    // Actions, which have no number.
    static constexpr const char* ShadowCut = "shadowcut";
    static constexpr const char* Water = "water";
    static constexpr const char* Harvest = "harvest";
    static constexpr const char* Remove = "remove";
    static constexpr const char* Recovery = "recover";
    static constexpr const char* Use1 = "use1";
    static constexpr const char* Dicate = "dictate1";
    static constexpr const char* Use2 = "use2";
    static constexpr const char* Cheer = "cheer";
    static constexpr const char* Dicate2 = "dictate2";

    // By the numbers that the master tables use.
    static constexpr std::array Animations{
        Standby1,   Standby2,   Standby3,   Standby4,   Standby5, Standby6, StandbyEx1, StandbyEx2, StandbyEx3,
        StandbyEx4, StandbyEx5, StandbyEx6, StandbyEx7, Walk1,    Walk2,    Walk3,      Attack1,    Attack2,
        Attack3,    Hungry,     Weak,       Damage,     Special,  effect1,  effect2,    effect3,    effect4};

    // Throws for a number outside the list.
    static std::string ExchangeNoToName(int no) { return Animations.at(no); }
    // -1 for a name without a number.
    static int ExchangeNameToNo(std::string_view name) {
        // Comparing with a string_view compares characters rather than pointers, so a name built
        // at run time is found too. Case counts: "standbyEX1" gives 6 and "standbyex1" gives -1.
        const auto found = std::ranges::find(Animations, name);
        return found == Animations.end() ? -1 : static_cast<int>(found - Animations.begin());
    }
};

}  // namespace MrlApp::Types
