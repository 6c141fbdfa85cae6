/*
 * Shows the player's companions in a scrolling list with two modes: a tap opens the detail in the
 * normal one and toggles the companion for sale in the other. Fetches, filters and mode changes go
 * into OtomoList(), after which RemoveDisplayList and UpdateScrollView rebuild what is on screen.
 * `DicItems` holds the displayed items and `_sellList` the chosen ones in the order of their taps.
 * As a rebuild makes new display items, SelectModeFunc matches them to the choice by key. Pushes
 * stay off while a fetch, a sale or a dialog is under way.
 */
#include "companions/list/OtModalOtomoList.h"

#include <algorithm>

#include "companions/menu/OtModalMenu.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalRefine.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "platform/anim/Animator.h"
#include "texts/OtomoMenu.h"
#include "ui/lists/RefineData.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;
using Parts::UI::ModalRefine;
using Parts::UI::ModalRefineArgment;
using Parts::UI::UICommonMessage;
using Warehouse::SlotData;

REGISTER_COMPONENT(OtModalOtomoList);

namespace {

constexpr int ListInfo = 0;
constexpr int DetailOrder = UISortOrder::ItemDetail;

}  // namespace

int OtomoSellData::GetId() const { return _item ? _item->farmItemId : 0; }

void OtModalOtomoList::Create(const Callback<void(bool, int)>& actionEnd, OtModalMenu* otomoMenu, int sortOrder,
                              const Callback<>& actionMenu) {
    const auto argument = Make<Explore::ItemListArgument>(actionEnd, sortOrder);
    argument->SetMenuEnd(actionMenu);
    AddScene<OtModalOtomoList>(argument);
    // Kept so that SetOtomoMenuOn can switch the hub menu together with the list; ClearListEnd
    // drops it.
    _parentMenu = otomoMenu;
}

Routine OtModalOtomoList::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    // An argument of another type leaves `_sceneArg` null, and the order falls back to 0.
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 0);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::com));
    // Both texts have to be loaded before the labels below and the sort dropdown are filled.
    co_await LoadDropDownText(DDDataName);
    co_await GetTextUnitData(FILE_OTOMOMENU);

    SetTextMesh(TextNameTitle, GetGameText(OTOMOMENU_LIST_TITLE), CanvasName);
    SetTextMesh(TextTgOtomoList, GetGameText(OTOMOMENU_LIST_BTN_LIST), PartsCategory);
    SetTextMesh(TextTgSellMode, GetGameText(OTOMOMENU_LIST_BTN_SALE), PartsCategory);
    _btnSellExe = GetGameObject(btnNameSellExe);
    _btnSelectClear = GetGameObject(btnNameSellClear);
    const auto top = GetGameObject(PartsSellBoradTop);
    _goSignboard = GetGameObject(PartsSellBorad, top);
    _goHimo = GetGameObject(PartsSellBorad_himo, top);
    _animSignboard = GetAnimetorComponent(top, true);

    InitBtnCom();
    // Both toggles lead to BtnFuncMode, which ignores a tap on the mode already open. The number
    // they pass is unused by the lambdas.
    SetToggleButon(TgOtomoList, Bind(this, [this](int) { BtnFuncMode(false); }), 0, PartsCategory);
    SetToggleButon(TgSellMode, Bind(this, [this](int) { BtnFuncMode(true); }), 1, PartsCategory);
    SetPushButon(btnNameSellExe, Bind(this, &OtModalOtomoList::BtnFuncSell));
    SetPushButon(btnNameSellClear, Bind(this, &OtModalOtomoList::BtnFuncSelectClear));
    SetPushButon(btnNameRefine, Bind(this, &OtModalOtomoList::BtnFuncRefine));
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &OtModalOtomoList::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);

    const auto filter = ModalRefine::GetRefineData(Parts::UI::RefineDispType::OtomoList);
    // The saved filter goes in before the fetch, so it is already there when SetData builds the
    // first display.
    OtomoList()->SetRefineData(filter);
    SetActiveObject(ImgBgBtnRef, filter && filter->IsRefine(), btnNameRefine);

    co_await NextFrame();
    co_await ConnectFunc_GetOtomoList(ActionOtomo::ListType::All);
    co_await NextFrame();
    RemoveDisplayList();
    UpdateScrollView();
    SetTextMesh(TextOtomoNum, OtomoList()->GetListCount(), PartsOtomo);
    _thisCanvas = GetGameObject(CanvasName);
    // The canvas appears once the list and its count are filled, so the player doesn't see an
    // empty page.
    _thisCanvas->SetActive(true);
    ClearActionAdd = Bind(this, &OtModalOtomoList::ClearListEnd);
    SetPushEnable(true);
}

void OtModalOtomoList::InitDDSortOption() {
    // The starting sort is the one stored in the user's options for this list.
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::OtomoList);
}

void OtModalOtomoList::OnDestroy() {
    _sellList.clear();
    _disposable = nullptr;
    OtModalListCom::OnDestroy();
}

Ref<OtModalOtomoList::DisplayItemData> OtModalOtomoList::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                              const Ref<IItemDataData>& itemData, int) {
    const auto thumbnail =
        Make<Parts::ItemThumbnailOtomoMenu>(itemObj, ThumbMgr(), Bind(this, &OtModalOtomoList::ActionTapThumbnail),
                                            Bind(this, &OtModalOtomoList::ActionPressThumbnail));
    // An entry without item gets key -1, which the tap and press handlers turn away.
    const int key = itemData ? itemData->GetKey() : -1;
    const auto display = Make<DisplayItemData>(key, thumbnail);
    if (const auto item = itemData ? itemData->GetUserFarmItem() : nullptr) {
        // Without an item no slot data is set, and SelectModeFunc skips a display item that has
        // none.
        const auto slot = Make<SlotData>(item->assetId, item->farmItemId, false, -1);
        slot->AddItem(item);
        display->SetSetSlotData(slot);
    }
    thumbnail->SetIconData(key, itemData ? itemData->GetUserFarmItem() : nullptr, ListInfo, false);
    return display;
}

void OtModalOtomoList::SelectModeFunc(const Ref<DisplayItemData>& item) {
    if (!_isSellMode || !item->Data) return;
    const auto body = item->Data->GetFirstItem();
    const auto otomo = body->UserOtomo();
    // The price depends on the level; an item that isn't a companion counts as level 1.
    item->Thumbnail->SetPrice(true, body->addDeny(otomo ? otomo->lv : 1));
    const auto chosen = std::ranges::find_if(_sellList, [&](const auto& each) { return each->Key == item->Key; });
    if (chosen != _sellList.end()) {
        // The item was chosen before the list was rebuilt. The new display item takes over its
        // sale number and replaces the old one in `_sellList`, because _ToggleSelect and
        // _SetOthersActive look it up by identity, not by key.
        item->Data->SellIndex = (*chosen)->Data->SellIndex;
        item->Data->SellQuantitiy = (*chosen)->Data->SellQuantitiy;
        *chosen = item;
        item->Thumbnail->SetSelectFrame(true, item->Data->SellIndex, 1);
    } else if (CountOf(_sellList) >= _SelectSellMax) {
        // With the selection full, an unchosen item that is built later, for example after a
        // filter change, has to come up inactive like the rest.
        item->Thumbnail->SetActive(false);
    }
}

int OtModalOtomoList::_IndexOfKey(int key) const {
    // Turns a key into the index that `DicItems` uses, or -1 if the companion isn't among the
    // displayed items; _ToggleSelect ignores -1.
    for (const auto& [index, item] : DicItems) {
        if (item->Key == key) return index;
    }
    return -1;
}

void OtModalOtomoList::ActionTapThumbnail(int key) {
    if (key < 0 || !OtomoList()->GetUserFarmItemByKey(key)) return;
    if (_isSellMode) {
        _ToggleSelect(_IndexOfKey(key));
        return;
    }
    _OpenDetail(key, false);
}

void OtModalOtomoList::ActionPressThumbnail(int key) {
    // In sell mode a tap selects, so the long press is the way to the detail there. In normal mode
    // the press does nothing, as the tap already opens it.
    if (_isSellMode && key >= 0 && OtomoList()->GetUserFarmItemByKey(key)) _OpenDetail(key, true);
}

void OtModalOtomoList::_OpenDetail(int key, bool isDetailMode) {
    const auto item = OtomoList()->GetUserFarmItemByKey(key);
    // Stays off until OnDetailEnd, which restores it directly or through the reload.
    SetPushEnable(false);
    // A rename shows in the list however the detail ends.
    const SceneArgument::Handler sceneEnd = [self = Handle<OtModalOtomoList>(this)](Ref<SceneArgument> argument) {
        const auto detail = argument.As<OtomoDetailArgument>();
        // The handler may run after the list is gone, so it holds a handle and checks it before
        // the redraw.
        if (self && detail && detail->IsRename) self->_UpdateOtomoListMenu();
    };
    OtModalOtomoDetail::Create(item, Bind(this, &OtModalOtomoList::OnDetailEnd), isDetailMode, DetailOrder,
                               Bind(this, &OtModalOtomoList::SetOtomoMenuOn), sceneEnd);
}

void OtModalOtomoList::OnDetailEnd(int endType, std::string message) {
    // SetOtomoMenuOn, which the detail receives as a callback, may have hidden the canvas, so it
    // is shown again for each kind of ending.
    if (_thisCanvas) _thisCanvas->SetActive(true);
    switch (static_cast<DetailEndType>(endType)) {
        case DetailEndType::Update: StartRoutine(this, _ReloadAfterDetail(std::move(message))); break;
        case DetailEndType::Put:
        case DetailEndType::Search:
            // BtnFuncClose starts with CheckPushEnable and would return at once while pushes are
            // off, so they must be turned on first.
            SetPushEnable(true);
            BtnFuncClose(true);
            break;
        case DetailEndType::Close: SetPushEnable(true); break;
    }
}

Routine OtModalOtomoList::_ReloadAfterDetail(std::string message) {
    co_await ConnectFunc_GetOtomoList(ActionOtomo::ListType::All);
    _UpdateOtomoListMenu();
    if (message.empty()) co_return;
    // _UpdateOtomoListMenu has just turned pushes on. They go off again until the message is
    // closed.
    SetPushEnable(false);
    UICommonMessage::Create(message, Bind(this, [this](Ref<SceneArgument>) { SetPushEnable(true); }),
                            _sceneArg->OnModalOrder);
}

void OtModalOtomoList::_ToggleSelect(int index) {
    // Covers the -1 of _IndexOfKey as well as an item that is no longer displayed.
    if (!DicItems.contains(index)) return;
    const auto item = DicItems.at(index);
    const auto chosen = std::ranges::find(_sellList, item);
    if (chosen == _sellList.end()) {
        if (CountOf(_sellList) >= _SelectSellMax) return;
        _sellList.push_back(item);
        // Numbers start at 1 and follow the order of the taps: with two chosen, the next one gets
        // 3.
        const int number = CountOf(_sellList);
        item->Thumbnail->SetSelectFrame(true, number, 1);
        item->Data->SellQuantitiy = 1;
        item->Data->SellIndex = number;
        _UpdateSaleButtons();
        // At the limit the unchosen items go inactive, which shows that no more can be added.
        if (number == _SelectSellMax) _SetOthersActive(false);
        GameManager::PlaySE_OK();
        return;
    }
    // Checked before the erase, while the size still equals the limit. After it the count would be
    // one lower and the others would stay inactive.
    if (CountOf(_sellList) == _SelectSellMax) _SetOthersActive(true);
    _sellList.erase(chosen);
    item->Thumbnail->SetSelectFrame(false);
    item->Data->ResetSellParam();
    // Closes the gap in the numbers: with A, B and C chosen as 1, 2 and 3, dropping B turns C into
    // 2.
    for (int i = 0; i < CountOf(_sellList); ++i) {
        _sellList[i]->Data->SellIndex = i + 1;
        _sellList[i]->Thumbnail->SetSelectIndex(i + 1);
    }
    _UpdateSaleButtons();
    GameManager::PlaySE_Cansel();
}

void OtModalOtomoList::_SetOthersActive(bool isActive) {
    // Reaches the items now displayed; those built later get their state in SelectModeFunc.
    for (const auto& [index, item] : DicItems) {
        if (std::ranges::find(_sellList, item) == _sellList.end()) item->Thumbnail->SetActive(isActive);
    }
}

void OtModalOtomoList::SetOtomoMenuOn(bool isOn) {
    auto& modals = Modals();
    // The search keeps this dialog from being entered twice in the list of modals, or erased when
    // it isn't there. UpdateOrders follows once the list is settled.
    const auto found = std::ranges::find(modals, Handle<SceneModal>(this));
    if (isOn && found == modals.end()) modals.push_back(this);
    if (!isOn && found != modals.end()) modals.erase(found);
    if (_thisCanvas) _thisCanvas->SetActive(isOn);
    if (_parentMenu) _parentMenu->SetMenuActive(isOn);
    UpdateOrders();
}

void OtModalOtomoList::_UpdateOtomoListMenu() {
    SetPushEnable(false);
    SetTextMesh(TextOtomoNum, OtomoList()->GetListCount(), PartsOtomo);
    // The old display items go first, so that the scroll view builds new ones from the changed
    // list.
    RemoveDisplayList();
    UpdateScrollView();
    SetPushEnable(true);
}

void OtModalOtomoList::BtnFuncMode(bool isSellMode) {
    if (isSellMode == _isSellMode || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _StartMode(isSellMode);
    SetPushEnable(true);
}

void OtModalOtomoList::_StartMode(bool isSellMode) {
    _isSellMode = isSellMode;
    // Comes before the rebuild, as it resets the frames and states of the thumbnails now
    // displayed.
    if (!isSellMode) _ClearSaleSelect();
    SetActiveObject(_btnSelectClear, isSellMode);
    _MoveBoard(isSellMode);
    // The list has to know the mode before the rebuild and the count that follow.
    OtomoList()->SetSellMode(isSellMode);
    RemoveDisplayList();
    UpdateScrollView();
    SetTextMesh(TextOtomoNum, OtomoList()->GetListCount(), PartsOtomo);
    _sellList.clear();
    _UpdateSaleButtons();
}

void OtModalOtomoList::_MoveBoard(bool isSellMode) {
    const auto top = GetGameObject(PartsSellBoradTop);
    if (isSellMode) {
        // A hide may still be waiting from the last time the board went out. Left running, it
        // would switch off the board that is now coming in.
        StopAndClear(_disposable);
        SetActiveObject(top, true);
        SetActiveObject(_goSignboard, true);
        SetActiveObject(_goHimo, true);
        if (_animSignboard) _animSignboard->Play("signboard_anim_in");
        return;
    }
    if (!_animSignboard) return;
    _animSignboard->Play("signboard_anim_out");
    // The objects are hidden in the callback, since doing it right after Play would cut the
    // outgoing animation short. The handle is kept so that a quick return to sell mode can stop
    // the wait.
    _disposable =
        StartRoutine(top, Utility::AnimStopWaitCoroutine(_animSignboard, "signboard_anim_end", Bind(this, [this] {
                                                             SetActiveObject(_goSignboard, false);
                                                             SetActiveObject(_goHimo, false);
                                                             _disposable = nullptr;
                                                         })));
}

void OtModalOtomoList::_ClearSaleSelect() {
    if (_sellList.empty()) return;
    for (const auto& item : _sellList) {
        item->Thumbnail->SetSelectFrame(false);
        item->Data->ResetSellParam();
    }
    _sellList.clear();
    _UpdateSaleButtons();
    // With nothing chosen the limit no longer holds, so the items it had made inactive come back.
    for (const auto& [index, item] : DicItems) item->Thumbnail->SetActive(true);
}

// Sell shows and Clear takes a tap only while a companion is chosen: with none, Clear greys as it has nothing to clear.
void OtModalOtomoList::_UpdateSaleButtons() {
    SetActiveObject(_btnSellExe, !_sellList.empty());
    SetButtonInteractable(btnNameSellClear, !_sellList.empty());
}

void OtModalOtomoList::BtnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _ClearSaleSelect();
    SetPushEnable(true);
}

void OtModalOtomoList::BtnFuncSell() {
    if (!CheckPushEnable()) return;
    // CheckPushEnable has passed by now, so the early way out has to turn pushes on again.
    if (_sellList.empty()) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    // The item comes from the entry's own record: a filter may have hidden it from the list since.
    std::vector<Ref<IItemDataData>> sold;
    for (const auto& item : _sellList) sold.push_back(Make<OtomoSellData>(item->Key, item->Data->GetFirstItem()));
    // Over the hub menu, as the chicks' house's question is: at the list's own order the Menu stayed bright over the
    // question and took taps.
    Parts::UI::ModalSaleCheck::Create(sold, ThumbMgr(), Bind(this, &OtModalOtomoList::OnSaleConfirmed),
                                      std::max(_sceneArg->OnModalOrder, UISortOrder::MainMenuOnModal), {}, 0);
}

void OtModalOtomoList::OnSaleConfirmed(bool isConfirmed) {
    // Declining keeps the selection, so the player can change it and try again.
    if (!isConfirmed) return SetPushEnable(true);
    StartRoutine(this, _Sell());
}

Routine OtModalOtomoList::_Sell() {
    const std::string soldText = GetGameText(OTOMOMENU_LIST_SALE_OK), failedText = GetGameText(OTOMOMENU_LIST_SALE_NG);
    ActionOtomo::UserItems items;
    // Copied before the request, because `_sellList` is cleared after a success while `items` is
    // still what was sent.
    for (const auto& item : _sellList) items.push_back(item->Data->GetFirstItem());
    MrlAction()->Selling(items);
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    std::string message = failedText;
    // On failure the selection and the list stay as they are, and the message carries the other
    // text.
    if (ActionOtomo::GetSellingResult(operation)->IsOk()) {
        for (const auto& item : items) {
            // Counts as on a farm when the place is Farm itself or has a value above Deposit. The
            // sold companion must then also leave the farm scene; one in the deposit has nothing
            // to remove there.
            const bool wasOnAFarm =
                item->locate == UserFarmItemLocate::Farm || ToInt(item->locate) > ToInt(UserFarmItemLocate::Deposit);
            if (wasOnAFarm) Farm::RemoveFarmItem(item->assetId);
        }
        co_await ConnectFunc_GetOtomoList(ActionOtomo::ListType::All);
        OtomoList()->UpDataOmotoList();
        // Emptied before the rebuild. Otherwise SelectModeFunc would still count the sold
        // companions, and after a full selection it would make the remaining ones inactive.
        _sellList.clear();
        _UpdateSaleButtons();
        RemoveDisplayList();
        UpdateScrollView();
        SetTextMesh(TextOtomoNum, OtomoList()->GetListCount(), PartsOtomo);
        message = soldText;
    }
    // Given no callback, so pushes come back right away instead of when the message closes.
    UICommonMessage::Create(message, {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

void OtModalOtomoList::BtnFuncRefine() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    ModalRefine::Create(Parts::UI::RefineDispType::OtomoList, Bind(this, &OtModalOtomoList::OnRefineEnd), DetailOrder);
}

void OtModalOtomoList::OnRefineEnd(const Ref<SceneArgument>& argument) {
    const auto refine = argument.As<ModalRefineArgment>();
    // Closing the filter dialog without a change skips the rebuild and just restores pushes.
    if (refine && refine->IsUpdate) {
        OtomoList()->SetRefineData(refine->Data);
        // In sell mode the selection outlives the filter: hidden companions stay in `_sellList`,
        // and the displayed ones are matched again by key.
        RemoveDisplayList();
        UpdateScrollView();
        SetTextMesh(TextOtomoNum, OtomoList()->GetListCount(), PartsOtomo);
        // Marks the filter button while a filter is in force, as OnStart does for the saved one.
        if (refine->Data) SetActiveObject(ImgBgBtnRef, refine->Data->IsRefine(), btnNameRefine);
    }
    SetPushEnable(true);
}

void OtModalOtomoList::ClearListEnd() {
    // OnDetailEnd and SetOtomoMenuOn check these before use, so a late callback finds null and
    // leaves menu and canvas alone.
    _parentMenu = nullptr;
    _thisCanvas = nullptr;
}

}  // namespace MrlApp::Scenes::Otomo
