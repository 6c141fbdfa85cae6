#pragma once

#include "data/user/UserExterior.h"
#include "ui/lists/ItemDataListCom.h"

namespace MrlApp::Scenes::PiyoHouse {

// An entry of the chicks' house.
struct listItemData : IItemDataData {
    explicit listItemData(Ref<UserExteriorItem> data) : Data(std::move(data)) {}

    int GetKey() const override { return Data->id; }
    int GetId() const override { return Data->farmItemId; }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return Data->quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }
    const Ref<UserExteriorItem>& GetExteriorItem() const { return Data; }

    Ref<UserExteriorItem> Data;
};

// The house's entries in the server's order, filtered by category, and in sale mode only what sells now.
class ExteriorItemList : public Explore::ItemDataListCom {
public:
    void SetData(const std::vector<Ref<UserExteriorItem>>& list);
    void DataClear();
    void Dispose() { DataClear(); }
    // Whether it changed.
    bool SetSellMode(bool isSellMode);

    // Positions among those on display; -1 when there is none.
    int GetIndex(int farmItemId) const;
    Ref<listItemData> GetItemDataById(int farmItemId) const;
    Ref<listItemData> GetSlotData(int index) const;

protected:
    void _MakeMasterData() override;
    void _UpdateDisplayList() override;
    bool _isRefineData(const Ref<Object>& data) const override;

private:
    std::vector<Ref<UserExteriorItem>> _orgList;
    bool _isSellMode = false;
};

// The units in the house's loaded entries, as its stock figure counts them.
int CountInHouse();

}  // namespace MrlApp::Scenes::PiyoHouse
