/*
 * Works out once, on construction, whether a recipe is learnt, can be made and has been made;
 * later warehouse changes do not update the two fields.
 */
#include "data/ProcessItemData.h"

#include "data/DataStore.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Scenes::Process {

ProcessItemData::ProcessItemData(Ref<UserCraftItem> data, int recipeNo) : Data(std::move(data)), RecipeNo(recipeNo) {
    // Both fields keep their default, Lock, for an unlearnt recipe.
    if (!CheckUnLocked()) return;
    isCraft = CheckCraftOk() ? CraftEnable::OK : CraftEnable::NG;
    isMade = Data->isMade ? MadeHistory::Done : MadeHistory::No;
}

bool ProcessItemData::CheckUnLocked() const {
    return std::ranges::none_of(Data->Materials, [](const auto& material) { return material->id == UnlockItemId; });
}

bool ProcessItemData::CheckCraftOk() const {
    const auto& farm = Types::DataStore::UserData->Farm;
    for (const auto& material : Data->Materials) {
        // One short material is enough to refuse: 2 held of 3 needed gives NG.
        if (material->id == UnlockItemId || farm->GetWarehouseItemHaveNum(material->id) < material->quantity) {
            return false;
        }
    }
    return true;
}

}  // namespace MrlApp::Scenes::Process
