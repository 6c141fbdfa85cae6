/*
 * Describes what items do when they are used or worn: single effects, the effects of one item, its
 * use on a companion or while exploring, and accessories. Each kind of record has a table whose
 * GetItem gives null when nothing is found, and IsExist repeats that lookup. Three of the tables
 * pass the id to Lookup::Direct, while FarmItemFunctionTable goes through its own index list.
 * Records of different tables refer to each other by number, so following such a number takes
 * another lookup, which may find nothing.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// One effect that items can have.
struct ItemFunction : Object {
    int functionId = 0;
    std::string name;
    FunctionType functionType{};
    std::int16_t priceJewel = 0;
    int priceDeny = 0;
    int expirationMinute = 0;
    std::int16_t effectValue = 0;
    std::int16_t effectArg = 0;
    // Spelled differently from overlapLimit in FunctionData and Accessory, both here and in
    // FIELDS, so code cannot be moved between these types unchanged.
    std::int16_t ovarlapLimit = 0;
    FIELDS(functionId, name, functionType, priceJewel, priceDeny, expirationMinute, effectValue, effectArg,
           ovarlapLimit);
};

struct ItemFunctionTable : Object {
    std::vector<Ref<ItemFunction>> Items;
    FIELDS(Items);

    Ref<ItemFunction> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// The effects of one item.
struct FarmItemFunction : Object {
    struct FunctionData : Object {
        // 16 bits wide here but an int in ItemFunction, so only numbers up to 32767 can be held.
        std::int16_t functionId = 0;
        std::int16_t effectValue = 0;
        std::int16_t effectArg = 0;
        std::int16_t overlapLimit = 0;
        FIELDS(functionId, effectValue, effectArg, overlapLimit);
    };

    int farmItemFunctionId = 0;
    int farmItemid = 0;
    std::uint8_t functionCtrl = 0;
    // A byte and not a bool like the flags below, so it can hold values other than 0 and 1, which
    // a change to bool would lose.
    std::uint8_t isSetFarm = 0;
    bool isNotDelete = false;
    bool isUsable = false;
    int expirationMinute = 0;
    std::string useConfirmMsg;
    std::string useUnuseableMsg;
    std::vector<Ref<FunctionData>> Functions;
    FIELDS(farmItemFunctionId, farmItemid, functionCtrl, isSetFarm, isNotDelete, isUsable, expirationMinute,
           useConfirmMsg, useUnuseableMsg, Functions);
};

struct FarmItemFunctionTable : Object {
    std::vector<Ref<FarmItemFunction>> Items;
    // Used together with Items by GetItem, so both lists have to be replaced or reordered as a
    // pair.
    std::vector<int> indexes;
    FIELDS(Items, indexes);

    Ref<FarmItemFunction> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// How an item is used on a companion or while exploring.
struct FarmItemUse : Object {
    int farmItemId = 0;
    bool isFarm = false;
    bool isExplore = false;
    // Value-initialised, so a record that never sets it has the use type whose value is 0.
    FarmItemUseType type{};
    std::uint8_t range = 0;
    int value = 0;
    int targetType = 0;
    int refSkillId = 0;
    std::string functionName;
    std::string useConfirmMsg;
    std::string useUnUseableMsg;
    std::string launchEffect;
    std::string hitEffect;
    FIELDS(farmItemId, isFarm, isExplore, type, range, value, targetType, refSkillId, functionName, useConfirmMsg,
           useUnUseableMsg, launchEffect, hitEffect);
};

struct FarmItemUseTable : Object {
    std::vector<Ref<FarmItemUse>> Items;
    FIELDS(Items);

    Ref<FarmItemUse> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct Accessory : Object {
    // An effect in battle.
    struct ExploreData : Object {
        std::uint8_t type = 0;
        std::uint8_t groupType = 0;
        std::uint8_t scene = 0;
        std::uint8_t growthType = 0;
        std::int16_t growthCT = 0;
        std::int16_t growthRate = 0;
        std::int16_t overlapLimit = 0;
        std::vector<std::int16_t> genuses;
        std::vector<std::uint8_t> statuses;
        std::vector<std::uint8_t> annuls;
        std::int16_t rate = 0;
        int value = 0;
        FIELDS(type, groupType, scene, growthType, growthCT, growthRate, overlapLimit, genuses, statuses, annuls, rate,
               value);
    };

    int accessoryItemId = 0;
    int farmItemId = 0;
    int farmItemFunctionId = 0;
    int exploreFunctionId = 0;
    std::string desc;
    std::uint8_t equipType = 0;
    std::uint8_t costumeType = 0;
    // Separate from the overlapLimit in each ExploreData: this one belongs to the accessory, the
    // other to a single effect.
    std::int16_t overlapLimit = 0;
    std::int16_t exploreLimitNum = 0;
    std::int16_t exploreLimitCt = 0;
    int effectTimeleft = 0;
    // Starts empty, and IsValidExplore does not look at it, so a valid accessory may still have no
    // entries here.
    std::vector<Ref<ExploreData>> explorers;
    FIELDS(accessoryItemId, farmItemId, farmItemFunctionId, exploreFunctionId, desc, equipType, costumeType,
           overlapLimit, exploreLimitNum, exploreLimitCt, effectTimeleft, explorers);

    // An id of 0, the default, means that there is no effect on the farm. This test and the next
    // are independent: with farmItemFunctionId 0 and exploreFunctionId 12 the accessory is valid
    // for exploring only.
    bool IsValidFarm() const { return farmItemFunctionId > 0; }
    bool IsValidExplore() const { return exploreFunctionId > 0; }
};

struct AccessoryTable : Object {
    std::vector<Ref<Accessory>> Items;
    FIELDS(Items);

    // Takes the accessoryItemId kind of id or whatever key Items is laid out by; null means that
    // there is no such accessory, so test the result before calling IsValidFarm or IsValidExplore
    // on it.
    Ref<Accessory> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
