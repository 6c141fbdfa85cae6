/*
 * Loads the point exchange's offers for one of two modes, keeps them in one list object and closes
 * the list scene again. A load runs an action, flattens its craft groups and stores them in the
 * list that ItemList makes, from which AddIconToPage reads its slots. The close paths report to
 * the scene argument first and delete the scene after that.
 */
#include "items/point/PtModalListCom.h"

#include "actions/CraftActions.h"
#include "core/Screens.h"

namespace MrlApp::Scenes::Point {

std::vector<Ref<UserCraftItem>> PtModalListCom::GetCraftListAll(const Types::UserCraft& crafts) {
    // The groups follow one another as normal, limited, special: with 2, 1 and 3 entries, index 3
    // is the first special.
    std::vector<Ref<UserCraftItem>> all = crafts.Normals;
    all.insert(all.end(), crafts.Limiteds.begin(), crafts.Limiteds.end());
    all.insert(all.end(), crafts.Specials.begin(), crafts.Specials.end());
    return all;
}

const Ref<PointItemList>& PtModalListCom::ItemList() const {
    // A const caller may be the first to ask, so the member is mutable. The sort type is set once,
    // before data arrives.
    if (!_itemList) {
        _itemList = Make<PointItemList>();
        _itemList->SetSortType(0, false);
    }
    return _itemList;
}

void PtModalListCom::AddIconToPage(int index, int page, int itemNo) {
    AddItemThumnail(ItemList()->GetSlotData(index), index, page, itemNo);
}

void PtModalListCom::InitBtnCom() {
    SetPushEnable(false);
    SetPushButon(BtnNameHelp,
                 Bind(this, [this] { BtnFuncHelp(HelpId::Other_Point, Bind(this, &PtModalListCom::OnModal_Close)); }));
    SetPushButon(BtnNameHome, Bind(this, [this] { BtnFuncClose(true); }), GetCanvasName());
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { BtnFuncClose(true); }));
}

void PtModalListCom::BtnFuncClose(bool isHome) {
    // The hub callback can come here without a tap on this scene's button, hence the test for a
    // destroyed scene.
    if (IsDestroyed() || !CheckPushEnable()) return;
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, 0);
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal();
}

void PtModalListCom::BtnFuncMenu() {
    if (!CheckPushEnable()) return;
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    EndFunc_CloseModal();
}

void PtModalListCom::EndFunc_CloseModal() {
    ClearBuf();
    GameManager::SceneDelete(GetSceneName());
}

void PtModalListCom::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(GetCanvasName(), true);
}

Routine PtModalListCom::ConnectFunc_GetItemList(int mode) {
    co_await (mode != 0 ? ConnectFunc_GetItemForPointList() : ConnectFunc_GetPointForItemList());
}

namespace {

// Whatever the result: a failed load leaves no offers.
Routine LoadOffers(Ref<Parts::ActionCraft> action, Ref<PointItemList> list) {
    // Both Refs are held by value, so the action and the list outlive the wait.
    co_await action->ASyncExecute();
    list->SetData(PtModalListCom::GetCraftListAll(*action->GetUserCraft()));
}

}  // namespace

Routine PtModalListCom::ConnectFunc_GetPointForItemList() {
    co_await LoadOffers(Make<Parts::ActionExchangePointForItem>(), ItemList());
}

Routine PtModalListCom::ConnectFunc_GetItemForPointList() {
    co_await LoadOffers(Make<Parts::ActionExchangeItemForPoint>(), ItemList());
}

}  // namespace MrlApp::Scenes::Point
