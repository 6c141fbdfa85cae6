/*
 * Turns exchange offers into list entries for the point screens. SetData keeps the offers,
 * _MakeMasterData wraps each one in a listItemData and _UpdateDisplayList copies the result
 * unchanged, so entries stand in the order given.
 */
#include "items/point/PointItemList.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Scenes::Point {

listItemData::listItemData(Ref<UserCraftItem> data, int no) : Data(std::move(data)), checkNo(no) {
    point = Data->quantity;
    type = Data->type;
    int farmItemId = Data->id;
    // A point offer takes the type and id of its first material, so userFarmData finds the stored
    // item to be given up; point still comes from the offer's own quantity.
    if (Data->type == DataType::Point && !Data->Materials.empty()) {
        farmItemId = Data->Materials.front()->id;
        type = Data->Materials.front()->type;
    }
    userFarmData = GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(farmItemId);
}

void ItemDataListPoint::SetData(std::vector<Ref<UserCraftItem>> data) {
    _orgList = std::move(data);
    _MakeMasterData();
}

Ref<listItemData> ItemDataListPoint::GetSlotData(int index) const {
    return index >= 0 && index < CountOf(RefineList) ? RefineList[index].As<listItemData>() : nullptr;
}

void ItemDataListPoint::_MakeMasterData() {
    MasterList.clear();
    for (const auto& offer : _orgList) MasterList.push_back(Make<listItemData>(offer, 0));
    _UpdateDisplayList();
}

void PointItemList::_UpdateDisplayList() { RefineList = MasterList; }

Ref<listItemData> PointItemList::GetItemDataByKey(int key) const {
    for (const auto& entry : RefineList) {
        if (entry->GetKey() == key) return entry.As<listItemData>();
    }
    return nullptr;
}

}  // namespace MrlApp::Scenes::Point
