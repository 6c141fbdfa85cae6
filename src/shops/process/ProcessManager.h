#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/ListboxData.h"
#include "data/rules/Utility.h"
#include "data/user/UserOption.h"
#include "shops/process/ProcessItemList.h"
#include "ui/IReturnListData.h"
#include "ui/bases/ToExploreUI.h"
#include "ui/paging/MrlScrollRectPageManager.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ItemThumbnail00;
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Process {

struct ProcessArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void InitPage() { _page = 0; }
    void SetData(int page) { _page = page; }

    Callback<> ActionHome;

private:
    int _page = 0;
};

// The crafting screen: the player's recipes in three categories, ten a page.
class ProcessManager : public Explore::ToExploreUI {
public:
    static constexpr auto AssetBundleName = "downloads/process/scenes/process_ui_00.ab";
    static constexpr auto SceneName = "process_ui_00";
    static constexpr auto CanvasName = "CV_process_ui_00";
    static constexpr auto ScrollName = "Scroll View";
    static constexpr int ThisModalOrder = 100;

    // Plain, as they count through the tabs.
    enum ProSel : int { Normal, Limit, Special };
    enum SpecialBtn : int { First, Second, Third };
    static constexpr int ProSelMax = 3, SpecialBtnMax = 3;

    static void Create(const Callback<>& actionHome);

    // ---- For the crafting dialog

    // Null when the selection is past the end of the list shown.
    Ref<UserCraftItem> GetUserCraftData() const;
    Ref<ProcessItemData> GetSelectProcessItemData() const;
    Ref<Utility::ItemData> GetSelectFarmItem() const;
    // Moves the selection to the next or the previous recipe that is not locked.
    Ref<UserCraftItem> GetUserCraftData_Shift(bool plus);
    ProSel GetProSelNo() const { return _proSelNo; }
    // Makes the recipe and fetches the recipes again, whatever the make's outcome.
    Routine ConnectProcessItem(int opusId, int times);
    void CloseOnModal() { SetPushEnable(true); }
    std::string ProcessText(int label) const;

    bool IsCraftErr = false;

private:
    // A built cell; its key is the recipe's, or 0.
    struct DisplayItemData : MrlScrollRectPageManager::Item {
        DisplayItemData(int index, Ref<ItemThumbnail00> thumbnail) : Item(index), Thumbnail(std::move(thumbnail)) {}
        void SetActive(bool isActive) override;
        bool IsActive() const override;

        int Key = 0;
        int Quantitiy = -1;
        Ref<ItemThumbnail00> Thumbnail;
    };

    static constexpr auto VolatilityKey = "ProcessSelNo";
    // The new recipes of the tabs looked at and left, so that their tabs' New marks stay gone on later visits.
    static constexpr auto SeenNewKey = "ProcessSeenNew";
    static constexpr auto ToggleNameNumSelect = "NumSelect";
    static constexpr auto PartsNameCategoryNew = "IMG_newMark";
    static constexpr auto PartsNameRefineOn = "BTN_Refine/IMG_btn_bg_on";
    static constexpr auto TextNameRefine = "TXM_Refine";
    static constexpr std::array PartsNameCategory{"TG_Category01", "TG_Category02", "TG_Category03"};
    static constexpr std::array PartsNameCategoryOff{"TG_Category01_Off", "TG_Category02_Off", "TG_Category03_OFf"};
    static constexpr std::array TextNameCategory{"TXM_Category01", "TXM_Category02", "TXM_Category03"};
    static constexpr std::array PartsNameNumSelect{"Num01", "Num02", "Num03"};

    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;

    Routine _ConnectActionProcess();
    void _MakeProcellList();
    // The list shown.
    const Ref<ProcessItemList>& ProcessList() const;
    // One step, round the ends of the list shown.
    int SHiftSelectIndex(bool plus);
    const std::vector<Ref<UserCraftItem>>& GetCraftList(ProSel selNo) const;
    const Ref<ProcessItemList>& _SpecialList(SpecialBtn no) const;
    std::vector<Ref<ProcessItemList>> _AllLists() const;

    void _SetupTabs();
    void _UpdateProSelMenu(bool isPageReset);
    void UpdateCategoryNew();
    std::vector<int> _NewOpusIds(ProSel selNo) const;
    void _MarkSeen(ProSel selNo);
    void _UpdateDropDown();
    void _ApplySort(int index);
    Routine _SetupScrollView();
    void _Redisplay(bool isResetCurrentPage);
    Ref<MrlScrollRectPageManager::Item> _CreateCell(int index, Handle<SceneObject> content, float x, float y);
    void _RemoveDisplayList();

    void _ActionTapThumbnail(int key);
    void _ActionPressThumbnail(int key);
    void btnSelectProces(ProSel selNo);
    void btnSelectSpecial(SpecialBtn speNo);
    Routine _ActionRefine();
    void btnFuncHome();
    void _SceneDelete(bool isCallActionHome);

    Ref<ProcessArgument> _sceneArg;
    Ref<Parts::UI::RefineData> _refineData;
    ProcessItemList::SortType _sortType = ProcessItemList::SortType::RecipeNo;
    bool _isDescending = false;
    Ref<UserOption::Sort> _sortOpt;
    Ref<ListboxData> _listbox;
    Ref<Template> _prefab;
    Handle<MrlScrollRectPageManager> _grid;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    OrderedMap<int, Ref<DisplayItemData>> _dicItems;
    bool _scrollViewInit = false;
    int _selItemIndex = 0;
    ProSel _proSelNo = ProSel::Normal;
    SpecialBtn _specialSelNo = SpecialBtn::First;
    bool isHeadToggleSet = false;
    bool _isClosed = false;
    Ref<ProcessItemList> _processList, _proLimitList, _proSpecialList, _proSpecial2List, _proSpecial3List;
    Ref<UserCraft> _crafts = Make<UserCraft>();
};

}  // namespace MrlApp::Scenes::Process
