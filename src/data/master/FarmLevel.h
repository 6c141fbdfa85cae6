/*
 * Holds one row per farm level with its experience threshold, its limits and its rewards, and
 * answers level questions from these rows.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct FarmLevelTable : Object {
    struct Level : Object {
        std::int16_t lv = 0;
        // The experience that reaches this level.
        int requireExp = 0;
        std::int16_t maxAp = 0;
        std::int16_t maxWHStorageSize = 0;
        std::int16_t maxFeedStorageSize = 0;
        std::int16_t maxEquipSlot = 0;
        std::int16_t recoveryOtomoHpCare = 0;
        std::int16_t recoveryOtomoHpDay = 0;
        std::vector<Ref<DataTypeValue>> GetFarmItems;
        std::vector<std::int16_t> getFunctionItems;
        FIELDS(lv, requireExp, maxAp, maxWHStorageSize, maxFeedStorageSize, maxEquipSlot, recoveryOtomoHpCare,
               recoveryOtomoHpDay, GetFarmItems, getFunctionItems);
    };

    // The level serves as the position in this list: GetNextAccessoryNum reads Items.at(level) and
    // takes lv of the last row as the top level. Levels 1 to 50 therefore need 51 entries,
    // position 0 included, and the last entry must not be null.
    std::vector<Ref<Level>> Items;
    FIELDS(Items);

    Ref<Level> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    // Gives the fallback when the level has no row.
    int apMax(int level, int fallback) const;
    bool IsLevelUp(int level, int exp) const;
    // The next level at which the number of equipment slots changes, or 0.
    int GetNextAccessoryNum(int level) const;
};

}  // namespace MrlApp::Types::Master
