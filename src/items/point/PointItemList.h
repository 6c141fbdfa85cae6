#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/user/UserCraft.h"
#include "ui/lists/ItemDataListCom.h"

namespace MrlApp::Scenes::Point {

using Types::UserCraftItem;

// One exchange offer as a list entry. A point offer stands for the item it takes.
struct listItemData : IItemDataData {
    listItemData(Ref<UserCraftItem> data, int no);

    int GetKey() const override { return Data->OpusId; }
    int GetId() const override { return Data->id; }
    DataType GetDataType() const override { return type; }
    int GetQuantitiy() const override { return Data->quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return userFarmData; }

    Ref<UserCraftItem> Data;
    int checkNo = 0;
    int point = 0;
    DataType type{};
    // The first stored item of that kind; null when the warehouse holds none.
    Ref<UserFarmItem> userFarmData;
};

class ItemDataListPoint : public Explore::ItemDataListCom {
public:
    void SetData(std::vector<Ref<UserCraftItem>> data);
    // Null when the entry is of another kind.
    Ref<listItemData> GetSlotData(int index) const;

protected:
    void _MakeMasterData() override;

    std::vector<Ref<UserCraftItem>> _orgList;
};

// The offers in the server's order, neither sorted nor filtered.
class PointItemList : public ItemDataListPoint {
public:
    Ref<listItemData> GetItemDataByKey(int key) const;

protected:
    void _UpdateDisplayList() override;
};

}  // namespace MrlApp::Scenes::Point
