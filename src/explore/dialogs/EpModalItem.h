#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/rules/Utility.h"
#include "ui/lists/PagedDialog.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// One carried item, as the shared item lists see it.
class ExploreItemData : public IItemDataData {
public:
    explicit ExploreItemData(Ref<UserFarmItem> item) : Data(std::move(item)) {}
    int GetKey() const override;
    int GetId() const override;
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override;
    Ref<UserFarmItem> GetUserFarmItem() const override { return Data; }

    Ref<UserFarmItem> Data;
};

// The items listed for a purpose, in the order given: nothing is sorted or filtered.
class ExploreItemList {
public:
    NAMED_MEMBER_ENUM(SortType, int, RecipeNo = 0);

    void SetData(std::vector<Ref<UserFarmItem>> items);
    const std::vector<Ref<IItemDataData>>& GetList() const { return _refineSortBy; }
    const std::vector<Ref<IItemDataData>>& GetItemListData() const { return _refineSortBy; }
    Ref<ExploreItemData> GetSlotData(int index) const;
    int GetIndexByKey(int key) const;
    int GetIndexByData(const Ref<IItemDataData>& data) const;
    Ref<IItemDataData> GetItemDataByKey(int key) const;
    Ref<UserFarmItem> GetUserFarmItemByKey(int key) const;
    void SetSortType(SortType type, bool isDescending);
    void Dispose();

    // One entry per farm item: a second copy of an item adds its quantity to the first.
    static std::vector<Ref<UserFarmItem>> MergeStacks(const std::vector<Ref<UserFarmItem>>& items);

private:
    void _Rebuild();

    SortType _sortType = SortType::RecipeNo;
    bool _isDescending = false;
    std::vector<Ref<UserFarmItem>> _org;
    std::vector<Ref<IItemDataData>> _master;
    std::vector<Ref<IItemDataData>> _refineSortBy;
};

struct ItemUseArgument : PagedArgument {
    Callback<void(int)> ActionEnd;
};

// A paged grid of item thumbnails; a tap opens the item's detail.
class ModalComItemUse : public PagedDialog {
public:
    static constexpr int ThisModalOrder = 900;
    static constexpr auto btnNameClose = "BTN_Close";
    static constexpr auto textNameEmpty = "TX_Empty";
    static constexpr auto textNameHeld = "TX_held";

protected:
    Routine OnStart(Ref<SceneArgument> args) override;
    virtual Routine CreateItemList() { co_return; }
    virtual void BtnFuncInfo_Close(const Ref<SceneArgument>&) {}

    int GetListCount() const override { return static_cast<int>(_exploreItemList.GetList().size()); }
    Routine BuildPage(int page) override;
    void _ScrollEndCallback() override;
    void _TouchThumbnail(int key);
    void ModalCloseFunc(int closeNo);
    void _Redisplay();

    static inline std::string AssetBundleName, SceneName, CanvasName;
    static inline int _endFuncNo = 0;
    static inline int _closeFlg = 0;

    Ref<ItemUseArgument> _sceneArg;
    ExploreItemList _exploreItemList;
    Ref<UserFarmItem> _selectItemData;
};

// The items carried for the menu's item and capture buttons; Use hands the chosen one to the director. In a raid
// it lists what restores BP, and uses the chosen one at once.
class EpModalItem : public ModalComItemUse {
public:
    // The end callback gets the menu number, or the cancel menu number when the list was closed.
    static void Create(Handle<ExploreEventManager> manager, Callback<void(int)> actionEnd,
                       GetWarehouseItemListType listType, int menuNo, int cancelMenuNo);

private:
    Routine CreateItemList() override;
    void BtnFuncInfo_Close(const Ref<SceneArgument>& argument) override;
    Routine ConnectFunc_BpRecoverAction(bool closeAfter);

    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline GetWarehouseItemListType _getItemType = GetWarehouseItemListType::Explore;
};

}  // namespace MrlApp::Scenes::Explore
