#pragma once

#include "common/Prelude.h"
#include "ui/lists/SlotData.h"

namespace MrlApp::Types {
struct UpdateFarmItem;
}

namespace MrlApp::Parts {
class ItemThumbnail00;
}

namespace MrlApp::Parts::UI {
class RefineData;
}

namespace MrlApp::Scenes::Warehouse {

// The stored items as slots, filtered and sorted. An index is a position among those on display.
// Building it throws expired items away.
class SlotList : public Object {
public:
    enum class DispType { Warehouse = 1, Attach, Present, AttachSubFarm };
    enum class SortType { RegistDate = 1, SortOrder };

    // The filter may be null. In sale mode only what can be sold now is on display.
    SlotList(DispType dispType, SortType sortType, bool isDescending, Ref<UI::RefineData> refineData, bool isSellMode);

    std::vector<Ref<IItemDataData>> GetList() const { return {_refineSortBy.begin(), _refineSortBy.end()}; }
    int Count() const { return CountOf(_refineSortBy); }
    // -1 when there is none.
    int GetIndexByKey(int key) const;
    int GetIndexByData(const Ref<IItemDataData>& data) const { return data ? GetIndexByKey(data->GetKey()) : -1; }
    Ref<SlotData> GetSlotData(int index) const { return _refineSortBy.at(index); }
    std::vector<Ref<UserFarmItem>> GetItemList(int index) const { return GetSlotData(index)->GetItemList(); }

    // True when the item's slot went with it.
    bool RemoveItem(const Ref<UserFarmItem>& item);
    // These follow an Update or Delete row after a use and after a sale. Neither sorts again.
    void UpdateItem(const UpdateFarmItem& u);
    void UpdateItemBySell(const UpdateFarmItem& u);

    void SetSortType(SortType type, bool isDescending);
    void SetRefineData(Ref<UI::RefineData> refineData);
    void SetRefineSell(bool isSellMode);
    // New slots from the user data, with no selection.
    void UpdateMasterData();
    // Puts the item into the first slot that stacks with it, or into a new one at the end.
    static void AddToSlots(std::vector<Ref<SlotData>>& slots, const Ref<UserFarmItem>& item);
    void Dispose();

private:
    void _MakeMasterData();
    bool _Admits(const UserFarmItem& item) const;
    Ref<SlotData> _SlotFor(const UserFarmItem& item);
    Ref<SlotData> _SlotHolding(int assetId) const;
    bool _RemoveFrom(const Ref<SlotData>& slot, int assetId);
    void _UpdateDisplayList();
    bool _isRefineData(const UserFarmItem& item) const;

    DispType _dispType;
    Ref<UI::RefineData> _refineData;
    SortType _sortType;
    bool _isDescending;
    bool _isSellMode;
    std::vector<Ref<SlotData>> _master;
    std::vector<Ref<SlotData>> _refineSortBy;
};

// A cell of a page. An empty one has no slot; one that is not built has no thumbnail.
struct ItemData : Object {
    ItemData(int index, Ref<SlotData> data, Ref<ItemThumbnail00> thumbnail)
        : Index(index), Data(std::move(data)), Thumbnail(std::move(thumbnail)) {}

    int Index;
    Ref<SlotData> Data;
    Ref<ItemThumbnail00> Thumbnail;
};

}  // namespace MrlApp::Scenes::Warehouse
