/*
 * Holds the tables for how companions grow: experience and parameter curves, awakening steps and
 * the materials used up on the way. Curves and awakening groups are found through `indexes`,
 * materials by using the id as the position. A curve then takes the level, counted from its own
 * minLevel, as the position in its list. Materials can also be found by farm item, which searches
 * the rows in order.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// The experience curves, by growth pattern.
struct OtomoLevelUpTable : Object {
    struct Growth : Object {
        // Does not name its level; only the place in Levels tells it.
        struct LevelData : Object {
            int totalExp = 0;
            int nextExp = 0;
            FIELDS(totalExp, nextExp);
        };

        std::uint8_t patternNo = 0;
        std::int16_t minLevel = 0;
        std::int16_t maxLevel = 0;
        std::vector<Ref<LevelData>> Levels;
        FIELDS(patternNo, minLevel, maxLevel, Levels);

        // Levels[0] belongs to minLevel: with minLevel 1, level 5 gives Levels[4]. A level below
        // minLevel makes the position negative and gives null. A level above maxLevel gives null
        // even if the list goes on.
        Ref<LevelData> GetLevel(int level) const {
            return level > maxLevel ? nullptr : Lookup::Direct(Levels, level - minLevel);
        }
    };

    std::vector<Ref<Growth>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    Ref<Growth> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// The parameter curves, by growth pattern.
struct OtomoGrowthLevelTable : Object {
    struct Growth : Object {
        std::uint8_t patternNo = 0;
        std::int16_t minLevel = 0;
        std::int16_t maxLevel = 0;
        // One entry for each level from minLevel to maxLevel. GetRate holds the level within these
        // bounds, so with levels 1 to 60 level 75 reads ratios[59]. A shorter list makes at()
        // throw for the levels it lacks.
        std::vector<float> ratios;
        FIELDS(patternNo, minLevel, maxLevel, ratios);

        // In percent of the way from a parameter's first value to its last.
        float GetRate(int level) const { return ratios.at(Clamp(level, minLevel, maxLevel) - minLevel); }
    };

    std::vector<Ref<Growth>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    Ref<Growth> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// The awakening steps of a group of companions.
struct OtomoArousal : Object {
    // What a need names: a farm item, a kind of farm item, a companion, a group of companions.
    NAMED_MEMBER_ENUM(MaterialType, std::uint8_t, FID = 1, FKID, EID, EGID);

    struct ArousalData : Object {
        // `type` decides what `value` refers to, so the two must be read together: the same number
        // can be a farm item in one need and a companion in another.
        struct NeedsData : Object {
            MaterialType type{};
            int value = 0;
            FIELDS(type, value);
        };

        std::uint8_t rank = 0;
        std::uint8_t changeRank = 0;
        int changeFarmItemId = 0;
        std::vector<Ref<NeedsData>> Needs;
        FIELDS(rank, changeRank, changeFarmItemId, Needs);
    };

    int groupId = 0;
    std::vector<Ref<ArousalData>> Arousals;
    FIELDS(groupId, Arousals);
};

struct OtomoArousalTable : Object {
    std::vector<Ref<OtomoArousal>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    // The id is that of the group, not of a single companion. The steps of the group come with the
    // row.
    Ref<OtomoArousal> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    // True only if the group exists and one of its steps has this `rank`; changeRank is not looked
    // at.
    bool IsExist(int groupId, int rank) const;
};

// Materials for strengthening.
struct OtomoStrMatTable : Object {
    struct Material : Object {
        std::int16_t materialId = 0;
        int farmItemId = 0;
        std::uint8_t type = 0;
        int value = 0;
        FIELDS(materialId, farmItemId, type, value);
    };

    std::vector<Ref<Material>> Items;
    FIELDS(Items);

    // Id 3 gives Items[3], so rows must stay at the position of their id. Slot 0 is not returned.
    Ref<Material> GetItem(int id) const { return Lookup::Direct(Items, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    // Searches by the farm item instead of the material id; the two numbers are not
    // interchangeable. If several rows name the same farm item, the first is returned.
    Ref<Material> GetItemFromFarmItemId(int id) const { return Lookup::First(Items, &Material::farmItemId, id); }
};

// Materials that stand in for others in an awakening.
struct OtomoGenArsMatTable : Object {
    struct Material : Object {
        // 0 marks an empty slot.
        std::int16_t materialId = 0;
        int farmItemId = 0;
        std::int16_t category = 0;
        std::uint8_t rank = 0;
        FIELDS(materialId, farmItemId, category, rank);
    };

    std::vector<Ref<Material>> Items;
    FIELDS(Items);

    // Unlike in the other material tables, a slot within the list can still give null, namely when
    // its materialId is 0. Gaps in the ids are kept as such slots, so the rows after them stay in
    // place.
    Ref<Material> GetItem(int id) const;
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    Ref<Material> GetItemFromFarmItemId(int id) const { return Lookup::First(Items, &Material::farmItemId, id); }
};

// Materials for raising a skill's rank.
struct OtomoSkillRankMatTable : Object {
    struct Material : Object {
        std::int16_t materialId = 0;
        int farmItemId = 0;
        bool isPet = false;
        std::int16_t point = 0;
        FIELDS(materialId, farmItemId, isPet, point);
    };

    std::vector<Ref<Material>> Items;
    FIELDS(Items);

    // Here a slot is returned whatever its materialId says; only the range of the id is checked.
    Ref<Material> GetItem(int id) const { return Lookup::Direct(Items, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    Ref<Material> GetItemFromFarmItemId(int id) const { return Lookup::First(Items, &Material::farmItemId, id); }
};

}  // namespace MrlApp::Types::Master
