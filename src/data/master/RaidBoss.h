/*
 * Describes raid bosses with their levels, weak points and treasures, and finds a boss by id and
 * then one of its levels by number. The table searches its records by raidbossId and keeps no
 * index list, so their order matters only if an id occurs twice. Levels are found by position
 * instead, which makes the order of that list part of the data.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Explore.h"
#include "data/master/ExploreUnit.h"

namespace MrlApp::Types::Master {

struct RaidBoss : Object {
    // A weak point has its own two treasure lists, separate from the boss's Treasures.
    struct WeakData : Object {
        std::int16_t value = 0;
        std::vector<std::int16_t> addAttributes;
        std::string dispText;
        std::vector<Ref<TreasureBox>> FixTreasures;
        std::vector<Ref<TreasureBox>> RndTreasures;
        FIELDS(value, addAttributes, dispText, FixTreasures, RndTreasures);
    };

    struct Level : Object {
        std::int16_t minGrowthSpeed = 0;
        std::int16_t maxGrowthSpeed = 0;
        std::int16_t lv = 0;
        int hp = 0;
        std::int16_t atk = 0;
        std::int16_t def = 0;
        std::int16_t rewardEvpS = 0;
        std::int16_t rewardEvpA = 0;
        std::int16_t rewardEvpB = 0;
        std::int16_t rewardEvpC = 0;
        std::int16_t rewardRpS = 0;
        std::int16_t rewardRpA = 0;
        std::int16_t rewardRpB = 0;
        std::int16_t rewardRpC = 0;
        FIELDS(minGrowthSpeed, maxGrowthSpeed, lv, hp, atk, def, rewardEvpS, rewardEvpA, rewardEvpB, rewardEvpC,
               rewardRpS, rewardRpA, rewardRpB, rewardRpC);
    };

    std::int16_t raidbossId = 0;
    std::int16_t raidGroupId = 0;
    std::string name;
    int farmItemId = 0;
    int resourceId = 0;
    std::int16_t iniLevel = 0;
    std::int16_t maxLevel = 0;
    std::int16_t minLevelPer = 0;
    std::int16_t growthPatternType = 0;
    std::vector<std::int16_t> displayIcons;
    std::vector<std::int16_t> attributes;
    std::vector<std::int16_t> characters;
    std::vector<SkillOn> initSkills;
    std::uint8_t callType = 0;
    std::int16_t fixedGuildEvp = 0;
    std::int16_t fixedRp = 0;
    int maxRp = 0;
    std::int16_t maxEntryNum = 0;
    int limitTime = 0;
    std::vector<Ref<TreasureBox>> Treasures;
    std::vector<Ref<WeakData>> Weaks;
    std::vector<Ref<Level>> Levels;
    FIELDS(raidbossId, raidGroupId, name, farmItemId, resourceId, iniLevel, maxLevel, minLevelPer, growthPatternType,
           displayIcons, attributes, characters, initSkills, callType, fixedGuildEvp, fixedRp, maxRp, maxEntryNum,
           limitTime, Treasures, Weaks, Levels);

    Ref<Level> GetLevel(int level) const {
        // Levels starts at iniLevel, not at 1 or 0: with iniLevel 10 and maxLevel 50, level 12 is
        // entry 2 and level 51 gives null. Level::lv is not compared, so a gap or a reordering in
        // the list would return the wrong level. A level below iniLevel gives a negative position,
        // which is left to Lookup::Direct.
        return level > maxLevel ? nullptr : Lookup::Direct(Levels, level - iniLevel);
    }
};

struct RaidBossTable : Object {
    std::vector<Ref<RaidBoss>> Items;
    FIELDS(Items);

    // Returns null when no boss has the id, which is what IsExist tests for.
    Ref<RaidBoss> GetItem(int id) const { return Lookup::First(Items, &RaidBoss::raidbossId, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
