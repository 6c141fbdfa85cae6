/*
 * Holds the data that is the same for each kind of exploring unit: identity, attributes, stats,
 * first skills and the names of effects and motions. More specific units derive from ExploreUnit
 * and add their own fields. It has data only, with no calculation.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

// A skill that a unit has or learns. `value` is the level or rank that it takes.
struct SkillOn {
    // Skills are named by id here, so a skill's own data has to be looked up elsewhere.
    std::int16_t skillId = 0;
    std::uint8_t value = 0;
    std::uint8_t initLv = 0;
    FIELDS(skillId, value, initLv);
};

// What companions and enemies have in common.
struct ExploreUnit : Object {
    std::int16_t exploreItemId = 0;
    std::int16_t exploreGroupId = 0;
    std::string exploreItemName;
    std::vector<std::uint8_t> kinds;
    std::vector<std::int16_t> attributes;
    std::vector<std::int16_t> characters;
    // A unit can have several attack attributes but only one defence attribute.
    std::vector<std::int16_t> atkAttributes;
    std::int16_t defAttribute = 0;
    // The stats come in pairs, the upper value before the starting one. Nothing here keeps the
    // first at or above the second, so that rests on the data.
    int maxLv = 0;
    int initLv = 0;
    int maxVit = 0;
    int initVit = 0;
    int maxSpd = 0;
    int initSpd = 0;
    int maxAtk = 0;
    int initAtk = 0;
    int maxDef = 0;
    int initDef = 0;
    // Held by value, so copying a unit copies its skills too.
    std::vector<SkillOn> initSkills;
    std::uint8_t effDefaultType = 0;
    std::string effNearAtkName;
    std::string effNearDefName;
    std::string effFarAtkName;
    std::string effFarDefName;
    std::string appealMotionName;
    std::string reviveMotionName;
    FIELDS(exploreItemId, exploreGroupId, exploreItemName, kinds, attributes, characters, atkAttributes, defAttribute,
           maxLv, initLv, maxVit, initVit, maxSpd, initSpd, maxAtk, initAtk, maxDef, initDef, initSkills,
           effDefaultType, effNearAtkName, effNearDefName, effFarAtkName, effFarDefName, appealMotionName,
           reviveMotionName);
};

}  // namespace MrlApp::Types::Master
