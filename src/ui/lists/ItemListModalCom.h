#pragma once

#include "data/IItemDataData.h"
#include "data/enums/ListEnums.h"
#include "data/user/UserOption.h"
#include "ui/lists/PagedDialog.h"

namespace MrlApp::Scenes::Explore {

// A paged grid of icons, made two a frame, with a sort order that is kept in the options.
class IconListDialog : public PagedDialog {
protected:
    virtual void SetSortTypeToList(int /*sortType*/, bool /*isDescending*/) {}
    // Wraps the fresh copy of the icon template in a thumbnail, and fills it.
    virtual Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                      const Ref<IItemDataData>& itemData, int index) = 0;
    // Shows a fresh icon's selection.
    virtual void SelectModeFunc(const Ref<DisplayItemData>& /*item*/) {}
    // With isAddFuncBtn, on every build of page 0; x and y are as MrlScrollRect::Place takes them.
    virtual void AddFuncBtnIconToPage(const Handle<MrlScrollRectPage>& /*mrlScrollRect*/, float /*x*/, float /*y*/) {}

    // For AddIconToPage: puts the entry's icon into cell `j` of page `i`.
    void AddItemThumnail(const Ref<IItemDataData>& itemData, int index, int i, int j);

    // The saved choice; one that is missing or out of range becomes the default.
    int GetDDIndex(int max);
    void SaveDDIndex(int index);
    // Applies and saves each choice that the dropdown reports, from `index` on.
    void StartSortDropDown(int index);

    // The first cell holds a button, and counts towards GetListCount.
    bool isAddFuncBtn = false;
    Ref<UserOption::Sort> _sortOpt;

private:
    Routine BuildPage(int page) override;
    void _ScrollEndCallback() override;
    Vec2 _CellCenter(int page, int cell) const;
};

// The base of the item and companion list dialogs. A derived one starts with initComBuf, LoadDropDownText,
// InitPagerBtn and _SetupScrollView, and once its data is there SetDropDownFunc, RemoveDisplayList and
// UpdateScrollView.
class ItemListModalCom : public IconListDialog {
public:
    static constexpr auto DDDataName = "otomo_menu";

protected:
    // Sets _sortOpt.
    virtual void InitDDSortOption() {}

    // The type is an ItemThumbnailCom::ThumnailType.
    void initComBuf(int thumnaliType);
    Routine _SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, MrlScrollRectPage::UseType type);
    // Without choices the dropdown stays hidden.
    void SetDropDownFunc();
    void _SceneDelete(bool isHome, int no);

    Ref<ItemListArgument> _sceneArg;

private:
    void _TurnPage(int step) override;
};

struct ExteriorListArgument : PagedArgument {
    explicit ExteriorListArgument(Callback<void(bool isHome)> actionEnd) : ActionEnd(std::move(actionEnd)) {}

    Callback<void(bool isHome)> ActionEnd;
};

// The base of the chicks' house's list: 8 by 3 small cells.
class ItemListModalPiyo : public IconListDialog {
public:
    static constexpr auto DDDataName = "piyohouse";

protected:
    virtual void EndFunc_ClearData() {}

    void initComBuf(int thumnaliType);
    void ClearBuf() override;
    Routine _SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate);
    // After LoadDropDownText: takes the saved choice, and gives the order to start with.
    SortType LoadSortOpt(UserOption::SortType type);
    void SetDropDownFunc();
    void _SceneDelete(bool isHome);

    Ref<ExteriorListArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
