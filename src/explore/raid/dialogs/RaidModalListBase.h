#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "ui/bases/ToExploreUIModal.h"
#include "ui/lists/ItemDataListCom.h"
#include "ui/paging/MrlScrollRect.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Explore {

struct RaidListArgument : SceneArgument {
    RaidListArgument(Handler actionEnd, int sortOrder) : ThisModalOrder(sortOrder) {
        CallbackEnd = std::move(actionEnd);
    }

    void SetData(int page) { _page = page; }
    int GetPage() const { return _page; }
    void InitPage() { _page = 0; }
    void OnEvpUpdate() { IsEvpUpdate = true; }

    int _page = 0;
    int ThisModalOrder = 0;
    // A victory shown by the lobby changed the event points.
    bool IsEvpUpdate = false;
};

// One entry of a raid list, by its position.
class listItemData : public IItemDataData {
public:
    explicit listItemData(int no) : checkNo(no) {}

    int GetKey() const override { return checkNo; }
    int GetId() const override { return checkNo; }
    DataType GetDataType() const override { return DataType::Unknown; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    int checkNo = 0;
};

class RaidDataList : public ItemDataListCom {
public:
    void SetData(std::vector<Ref<listItemData>> list);
    int GetMasterCount() const override { return _orgList ? CountOf(*_orgList) : 0; }
    Ref<listItemData> GetSlotData(int index) const;
    void DataClear();
    void Dispose() { DataClear(); }

protected:
    void _MakeMasterData() override;
    void _UpdateDisplayList() override { RefineList = MasterList; }

private:
    std::optional<std::vector<Ref<listItemData>>> _orgList;
};

// One of the three raid lists as a horizontally paged grid of boss panels. Only the current page and its
// neighbours are built, two panels a frame; the derived dialog draws each panel.
class RaidModalListBase : public ToExploreUIModal {
public:
    struct RaidPanelData : Object {
        // Null for an empty slot.
        Ref<Types::UserRaidboss> RaidData;
        int Index = 0;
        Handle<SceneObject> PanelObj;
    };
    NAMED_MEMBER_ENUM(RaidListUpdate, int, Wait, Update, ReCreate);
    // Tab numbers; the lobby's keys and pages use them as ints.
    enum ListTab : int { MyList, EndList, History };

    static constexpr auto ScrollName = "Scroll View", btnNameGuideR = "BTN_Guide_R", btnNameGuideL = "BTN_Guide_L",
                          btnGuideTop = "LR";

    OrderedMap<int, Ref<RaidPanelData>>& DicItems() { return _dicItems; }
    std::vector<Ref<Template>>& PanelTemplateList() { return _panelTemplateList; }

    int GetListCount() const;
    Ref<Types::UserRaidboss> GetRaidData(int index) const;

    // Panel position inside the scroll's content, for cell `itemNo` of `page`.
    Vec2 PanelPosition(int page, int itemNo) const;
    // With n entries and this many per page: 0 pages for an empty list.
    static int PageCount(int count, int perPage) { return count <= 0 ? 0 : (count + perPage - 1) / perPage; }

protected:
    void OnDestroy() override;

    Routine _SetupScrollView(MrlScrollRect::PageUpdate pageUpdate, Handle<SceneObject> baseObj);
    void UpdateScrollView();
    void ClearList() { RemoveDisplayList(); }
    void ClearBuf() { RemoveDisplayList(); }
    int GetPageItemNum() const { return _PageItemNum; }
    bool CheckSamePage(int page) const { return page == _curPage; }
    void SetPageNum(int page) { _curPage = page; }
    int GetStartPage() const { return std::max(_curPage - 1, 0); }
    int GetEndPage() const;
    void AddPanelToPage(int index, int page, int itemNo, int templateNo);
    virtual void SetBossPanelInfo(const Handle<SceneObject>& /*panel*/, int /*index*/) {}
    void _SceneDelete(bool isHome, int no);

    Routine _ScrollPageUpdate(int h, int v);
    Routine UpdateScrollPage();
    Routine ReCreateListPage();
    void RemoveDisplayList();

    float _ParPageWideth = 1150;
    // The two columns stand apart, centred on the page.
    int _PaddingLeft = 12, _PaddingTop = 0;
    int _SpacingX = 14, _SpacingY = 0;
    int _CellSizeX = 556, _CellSizeY = 148;
    int _PageItemNum = 6;
    int _HItemNum = 2;
    Handle<Parts::MrlScrollRectPage> _mrlScrollRect;
    Handle<Button> _btnLeft, _btnRight;
    int _curPage = -1;
    RaidListUpdate _InitPageUpdate = RaidListUpdate::Wait;
    Ref<RaidListArgument> _sceneArg;
    bool _scrollViewInit = false;
    Ref<Parts::RaidSub::ActionRaidSubEntryList::ResultEntry> _raidEntry;
    Ref<Parts::RaidSub::ActionRaidSubEntryList::ResultEnd> _raidEnd;
    Ref<Parts::RaidSub::ActionRaidSubEntryList::ResultHistory> _raidHistory;
    int _tabPageNo = MyList;

private:
    void CreateRaidPanel(const Ref<Types::UserRaidboss>& boss, int index, int page, int itemNo, int templateNo);
    void _InitScrollView();
    void _UpdatePageNum(bool reset);
    void _ScrollEndCallback();
    void UpdatePagerBtn();
    void _ActionLeft();
    void _ActionRight();
    int _PageCount() const { return PageCount(GetListCount(), _PageItemNum); }

    OrderedMap<int, Ref<RaidPanelData>> _dicItems;
    std::vector<Ref<Template>> _panelTemplateList;
};

}  // namespace MrlApp::Scenes::Explore
