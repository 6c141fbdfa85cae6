#pragma once

#include "data/ListboxData.h"
#include "ui/bases/ToExploreUIModal.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ItemThumbnailCom;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Warehouse {
class SlotData;
}  // namespace MrlApp::Scenes::Warehouse

namespace MrlApp::Scenes::Explore {

struct PagedArgument : SceneArgument {
    void SetData(int page) { _page = page; }
    int GetPage() const { return _page; }
    void InitPage() { _page = 0; }

    int _page = 0;
};

struct ItemListArgument : PagedArgument {
    ItemListArgument(Callback<void(bool isHome, int no)> actionEnd, int sortOrder)
        : ActionEnd(std::move(actionEnd)), ThisModalOrder(sortOrder), OnModalOrder(sortOrder + 2) {}

    void SetMenuEnd(Callback<> actionMenuEnd) { ActionMenu = std::move(actionMenuEnd); }

    Callback<void(bool isHome, int no)> ActionEnd;
    Callback<> ActionMenu;
    int ThisModalOrder;
    // For dialogs opened over it.
    int OnModalOrder;
};

// What the paged dialog bases share: the paged "Scroll View", its two arrows, and the "DD_Sort" dropdown.
// Only the current page and its neighbours are built, with touches blocked meanwhile.
class PagedDialog : public ToExploreUIModal {
public:
    struct DisplayItemData : Object {
        DisplayItemData(int key, Ref<ItemThumbnailCom> thumbnail) : Key(key), Thumbnail(std::move(thumbnail)) {}

        void SetSetSlotData(Ref<Warehouse::SlotData> data) { Data = std::move(data); }

        int Key;
        int Quantitiy = -1;
        Ref<Warehouse::SlotData> Data;
        Ref<ItemThumbnailCom> Thumbnail;
    };

    struct PageLayout {
        float width = 1140;
        IVec2 cell{220, 240};
        int perPage = 10;
        int perRow = 5;
        // From the page's left and top.
        IVec2 padding{8, 4};
        IVec2 spacing{8, 4};
    };

    static constexpr auto ScrollName = "Scroll View";
    static constexpr auto btnNameGuideR = "BTN_Guide_R";
    static constexpr auto btnNameGuideL = "BTN_Guide_L";
    static constexpr auto DDNameDDSort = "DD_Sort";
    static constexpr auto TextDDSort = "Label";

protected:
    void OnDestroy() override;

    // The number of cells to page through.
    virtual int GetListCount() const { return 0; }
    // Fills the cell `itemNo` of the page with the entry at that list position, if there is one.
    virtual void AddIconToPage(int /*index*/, int /*page*/, int /*itemNo*/) {}

    void InitPageSize(const PageLayout& layout) { _layout = layout; }
    void InitPagerBtn();
    // RemoveDisplayList and then UpdateScrollView show changed data, from the first page.
    void RemoveDisplayList();
    void UpdateScrollView();
    virtual void ClearBuf();

    int GetPageItemNum() const { return _layout.perPage; }
    bool CheckSamePage(int hIndex) const { return hIndex == _curPage; }
    int GetPageNum() const { return _curPage; }
    void SetPageNum(int hIndex) { _curPage = hIndex; }
    int GetStartPage() const { return std::max(_curPage - 1, 0); }
    int GetEndPage() const;

    void _InitScrollView();
    void _UpdatePageNum(bool isResetCurrentPage);
    // The usual page-update routine.
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    virtual void UpdatePagerBtn();
    void _ActionLeft() { _TurnPage(-1); }
    void _ActionRight() { _TurnPage(1); }

    // Ends with the load, whether or not there are choices.
    Routine LoadDropDownText(std::string DDName);
    int GetDDNowIndex() const { return _listbox ? _listbox->defaultIndex : 0; }

    // ---- For the bases

    Routine LoadIconTemplate();
    Routine StartScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, MrlScrollRectPage::UseType type);
    bool IsScrollViewReady() const { return _mrlScrollRect && _mrlScrollRect->IsDone(); }
    // Shows the icon at that list position again; false when there is none.
    bool ShowIconAgain(int index) const;
    bool HasChoices() const { return _listbox && !_listbox->Items.empty(); }
    // Fills the dropdown, and reports its choice from the next frame on and then on every change.
    void StartDropDown(int index, const Callback<void(int)>& onChoice);

    virtual Routine BuildPage(int page) = 0;
    virtual void _ScrollEndCallback() {}
    virtual void _TurnPage(int step);

    PageLayout _layout;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    Handle<Button> _btnLeft;
    Handle<Button> _btnRight;
    Ref<Template> _prefab;
    // By list position.
    OrderedMap<int, Ref<DisplayItemData>> DicItems;
    Ref<ListboxData> _listbox;
    int _curPage = -1;
    int _thumnaliType = 0;
    bool _scrollViewInit = false;

    // The derived dialog's.
    int _sortType = 0;
    bool _isDescending = false;
    bool endFuncFlg = false;
    OrderedMap<int, std::string> _textList;
    Callback<> ClearActionAdd;
};

}  // namespace MrlApp::Scenes::Explore
