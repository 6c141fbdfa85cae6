/*
 * Describes craft recipes: what each one makes, which materials it takes, and the conditions that
 * open and close it. The conditions extend the common ones with fields that only recipes need. The
 * table finds a recipe through a separate index list, so Items and indexes must be loaded and
 * changed together.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/master/Expression.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// A recipe.
struct CraftItem : Object {
    // Adds a condition on other recipes to the common opening conditions.
    struct OpenConditionData : OpenConditionBase {
        Expression OpusId;
        FIELDS_AFTER(OpenConditionBase, OpusId);
    };

    struct CloseConditionData : CloseConditionBase {
        Expression CostumeId;
        Expression SkipTaskId;
        FIELDS_AFTER(CloseConditionBase, CostumeId, SkipTaskId);
    };

    struct MaterialData : Object {
        int materialId = 0;
        // Starts as an object, not as null, so a new material can be filled in or read at once.
        // ProductItem below does the same.
        Ref<DataTypeValue> DataValue = Make<DataTypeValue>();
        FIELDS(materialId, DataValue);
    };

    int opusId = 0;
    int recipeNo = 0;
    int managePeriodId = 0;
    std::uint8_t opusType = 0;
    std::uint8_t categoryType = 0;
    std::uint8_t openLimitType = 0;
    std::int16_t limitNum = 0;
    Ref<DataTypeValue> ProductItem = Make<DataTypeValue>();
    // Both conditions are held by value, so a recipe has them even when their expressions are
    // empty.
    OpenConditionData OpenCond;
    CloseConditionData CloseCond;
    std::vector<Ref<MaterialData>> Materials;
    FIELDS(opusId, recipeNo, managePeriodId, opusType, categoryType, openLimitType, limitNum, ProductItem, OpenCond,
           CloseCond, Materials);
};

struct CraftItemTable : Object {
    std::vector<Ref<CraftItem>> Items;
    // By id, the position of the recipe in Items, which lets ids have gaps without padding rows.
    std::vector<int> indexes;
    FIELDS(Items, indexes);

    Ref<CraftItem> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
