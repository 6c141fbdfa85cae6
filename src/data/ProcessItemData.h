#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/user/UserCraft.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Scenes::Process {

// A recipe as an entry of the item lists, which show its product.
struct ProcessItemData : IItemDataData {
    NAMED_MEMBER_ENUM(CraftEnable, int, OK, NG, Lock);
    NAMED_MEMBER_ENUM(MadeHistory, int, No, Done, Lock);

    // A material of this id marks a recipe that the player has not learnt.
    static constexpr int UnlockItemId = 1;

    ProcessItemData(Ref<UserCraftItem> data, int recipeNo);

    bool CheckUnLocked() const;
    // Whether the warehouse holds every material of one make.
    bool CheckCraftOk() const;

    int GetKey() const override { return Data->OpusId; }
    int GetId() const override { return Data->id; }
    DataType GetDataType() const override { return Data->type; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }
    const Ref<UserCraftItem>& GetCraftItem() const { return Data; }

    Ref<UserCraftItem> Data;
    int RecipeNo;
    CraftEnable isCraft = CraftEnable::Lock;
    MadeHistory isMade = MadeHistory::Lock;
};

// A material of a recipe as an entry of the item detail.
struct MaterialData : IItemDataData {
    explicit MaterialData(Ref<UserCraftMaterialItem> data) : Data(std::move(data)) {}

    int GetKey() const override { return 0; }
    int GetId() const override { return Data->id; }
    DataType GetDataType() const override { return Data->type; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    Ref<UserCraftMaterialItem> Data;
};

}  // namespace MrlApp::Scenes::Process
