#pragma once

#include <functional>

#include "data/IItemDataData.h"
#include "ui/lists/ItemDataListCom.h"

namespace MrlApp::Scenes::Otomo {

// An entry of every companion list. Entries that share one item tell each other apart by `checkNo`.
struct listItemData : IItemDataData {
    listItemData(Ref<UserFarmItem> data, int checkNo) : Data(std::move(data)), checkNo(checkNo) {}

    int GetKey() const override;
    int GetId() const override;
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return Data; }

    // Null for an entry without item.
    Ref<UserFarmItem> Data;
    int checkNo = 0;
};

// The list data of the companion screens: entries given with SetData, shown filtered and sorted.
class ItemDataList_OtomoMenuCom : public Explore::ItemDataListCom {
public:
    enum class SortType { GetDate, Lv, Rank, Hp, Atk, Def, Spd, NameChange };
    using Items = std::vector<Ref<listItemData>>;

    void SetData(Items data);
    void DataClear();
    void Dispose() { DataClear(); }
    // Null outside the display list.
    Ref<listItemData> GetSlotData(int index) const;
    Ref<UserFarmItem> GetUserFarmItemByKey(int key) const;
    // False when both are as they were.
    bool SetSortType(int sortType, bool isDescending);
    int GetSortType() const { return _sortType; }
    void UpDataOmotoList() { _UpdateDisplayList(); }
    int GetMasterCount() const override { return CountOf(MasterList); }

protected:
    void _MakeMasterData() override;
    // Keeps the entries with an item, sorted stably by `compare`, and reversed while the flag is off.
    void _Display(const std::function<int(const listItemData&, const listItemData&)>& compare,
                  const std::function<bool(const listItemData&)>& isShown);

    Items _orgList;
    bool _isSet = false;
};

// The materials of a strengthening: one entry a unit.
class KyoukaItemList : public ItemDataList_OtomoMenuCom {
public:
    KyoukaItemList(int type, int refine);

protected:
    void _UpdateDisplayList() override;
};

// The materials of a skill's rank-up: one entry a unit, pets counted from 10000.
class SkillKyoukaItemList : public ItemDataList_OtomoMenuCom {
public:
    enum class otSkill_SortType { GetDate, IsItem, IsPet };
    static constexpr int PetCheckNo = 10000;

    SkillKyoukaItemList(int type, int refine);
    void ClearDataList() { DataClear(); }

protected:
    void _UpdateDisplayList() override;
};

}  // namespace MrlApp::Scenes::Otomo
