#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/user/UserCraft.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Scenes::Process {

// A recipe as an entry of the item lists, which show its product.
struct ProcessItemData : IItemDataData {
    // A material of this id marks a recipe that the player has not learnt.
    static constexpr int UnlockItemId = 1;

    ProcessItemData(Ref<UserCraftItem> data, int recipeNo) : Data(std::move(data)), RecipeNo(recipeNo) {}

    bool CheckUnLocked() const {
        return std::ranges::none_of(Data->Materials, [](const auto& material) { return material->id == UnlockItemId; });
    }

    int GetKey() const override { return Data->OpusId; }
    int GetId() const override { return Data->id; }
    DataType GetDataType() const override { return Data->type; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    Ref<UserCraftItem> Data;
    int RecipeNo;
};

}  // namespace MrlApp::Scenes::Process
