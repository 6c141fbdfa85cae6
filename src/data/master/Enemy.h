/*
 * Adds to the common unit data what only enemies have: capture, rewards, drops and a behaviour
 * script. Beside the enemies stand two tables of attributes, one for attack and one for defence,
 * where a defence row holds a modifier for each attack type. The three tables work alike: a list
 * of rows and an index that leads from an id to a row.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/master/ExploreUnit.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct Enemy : ExploreUnit {
    struct AIData {
        // 0: no behaviour script.
        std::uint8_t type = 0;
        // Read these only together with type; when that is 0 they belong to no script.
        std::vector<std::int16_t> parameters;
        FIELDS(type, parameters);
    };

    int farmResouceId = 0;
    int eneFarmItemId = 0;
    bool isCapture = false;
    std::uint8_t captureLevel = 0;
    std::uint8_t captureReactType = 0;
    std::int16_t captureReactValue = 0;
    int rewardExp = 0;
    int rewardDeny = 0;
    // Normal and special drops are separate lists. Only the special ones come with a rate and a
    // count of their own in the enemy's row.
    std::vector<Ref<DataTypeValueRate>> NormalDropItems;
    std::int16_t spDropRate = 0;
    std::uint8_t spDropCount = 0;
    std::vector<Ref<DataTypeValueRate>> SpDropItems;
    AIData AI;
    FIELDS_AFTER(ExploreUnit, farmResouceId, eneFarmItemId, isCapture, captureLevel, captureReactType,
                 captureReactValue, rewardExp, rewardDeny, NormalDropItems, spDropRate, spDropCount, SpDropItems, AI);

    // Any type but 0 counts, so a new script type needs no change here.
    bool IsUseAI() const { return AI.type != 0; }
};

struct EnemyTable : Object {
    std::vector<Ref<Enemy>> Items;
    // The positions are 16 bits wide, so the index can't reach a row beyond 32767.
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    Ref<Enemy> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct ExploreAtkAttributeTable : Object {
    struct Attribute : Object {
        std::int16_t id = 0;
        // ExploreDefAttributeTable's GetValue takes an attack type counted from 1.
        std::int16_t type = 0;
        std::int16_t value = 0;
        FIELDS(id, type, value);
    };

    std::vector<Ref<Attribute>> Items;
    std::vector<std::int16_t> Indexes;
    FIELDS(Items, Indexes);

    Ref<Attribute> GetItem(int id) const { return Lookup::Indexed(Items, Indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct ExploreDefAttributeTable : Object {
    struct Attribute : Object {
        std::int16_t id = 0;
        // Entry 0 is for type 1. With the values 10 and -5, type 2 gives -5, while types 0 and 3
        // give 0, so a type without an entry leaves no modifier rather than failing.
        std::vector<std::int16_t> values;
        FIELDS(id, values);

        // The modifier against an attack type, counted from 1.
        int GetValue(int type) const { return type > 0 && type <= CountOf(values) ? values[type - 1] : 0; }
    };

    std::vector<Ref<Attribute>> Items;
    std::vector<std::int16_t> Indexes;
    FIELDS(Items, Indexes);

    Ref<Attribute> GetItem(int id) const { return Lookup::Indexed(Items, Indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
