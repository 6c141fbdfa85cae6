/*
 * Describes the craft screen's data as a tree: three lists of recipes, each recipe with its
 * product and its materials. The constructors that take a reply fill it in one pass.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/CraftEnums.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Types {

// One ingredient of a recipe. `type` and `id` are read together to tell which item it is.
struct UserCraftMaterialItem : Object {
    bool isHave = false;
    DataType type{};
    int id = 0;
    int quantity = 0;
    FIELDS(isHave, type, id, quantity);

    UserCraftMaterialItem() = default;
    explicit UserCraftMaterialItem(const Response::MaterialItem& row);
};

// A recipe. `type`, `id` and `quantity` are its product.
struct UserCraftItem : Object {
    int OpusId = 0;
    CraftViewType viewType{};
    CraftOpenType openType{};
    int STime = 0;
    int ETime = 0;
    int priority = 0;
    bool isNew = false;
    bool isMade = false;
    int numMake = 0;
    int numLimited = 0;
    // Taken from the reply's own status for the recipe, not worked out from `Materials`, so
    // changing a material here does not update it.
    bool isMaterialHave = false;
    int category = 0;
    DataType type{};
    int id = 0;
    int quantity = 0;
    std::vector<Ref<UserCraftMaterialItem>> Materials;
    FIELDS(OpusId, viewType, openType, STime, ETime, priority, isNew, isMade, numMake, numLimited, isMaterialHave,
           category, type, id, quantity, Materials);

    UserCraftItem() = default;
    explicit UserCraftItem(const Response::CraftItem& row);
};

// The lists are independent; an empty one is a normal state.
struct UserCraft : Object {
    std::vector<Ref<UserCraftItem>> Normals;
    std::vector<Ref<UserCraftItem>> Limiteds;
    std::vector<Ref<UserCraftItem>> Specials;
    FIELDS(Normals, Limiteds, Specials);

    UserCraft() = default;
    explicit UserCraft(const Response::Craft& craft);
};

}  // namespace MrlApp::Types
