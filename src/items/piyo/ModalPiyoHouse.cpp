/*
 * Runs the screen of the chicks' house: it loads the entries from the server, shows them as cells,
 * and leads on to the detail, the farm, the warehouse, the extension, the filter and the sort
 * order. A load goes from the server into the player's data, from there into ExteriorItemList, and
 * then into cells that are found by their position in that list. CheckPushEnable takes a guard
 * against further presses, and each path must free it with SetPushEnable(true), often in the
 * callback of the dialog it opened. The farm modes hide the house without deleting it and take it
 * off the list of modals until they end.
 */
#include "items/piyo/ModalPiyoHouse.h"

#include "actions/farm/ExteriorActions.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalRefine.h"
#include "items/piyo/ExteriorItemList.h"
#include "items/piyo/ModalWareHouseToPiyoList.h"
#include "items/warehouse/ModalPiyoAzukariPlus.h"
#include "platform/ui/Canvas.h"
#include "texts/Common.h"
#include "texts/Piyohouse.h"
#include "ui/lists/RefineData.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::PiyoHouse {

using namespace UI;
using namespace TextLabel;
using Thumbnail = ItemThumbnailCom::ThumnailType;

REGISTER_COMPONENT(ModalPiyoHouse);

namespace {

// The slots that OnStart loads the text files into; GetGameText must be given the same slot to
// find its words.
constexpr int TextPiyo = 0, TextCommon = 1;

// The division drops the remainder and the added page covers it: with room for 250 and 100 a page,
// 250 / 100 + 1 asks for 3. An exact multiple asks for one page more than it fills.
int PagesToAsk() { return GameManager::UserData->Profile->exteriorMax / UserExterior::NumPerPage + 1; }

}  // namespace

// The callback travels in the scene's argument. OnStart keeps that argument, and BtnFuncClose
// calls the callback.
void ModalPiyoHouse::Create(const Callback<void(bool)>& actionHome) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, Make<Explore::ExteriorListArgument>(actionHome));
}

// Type 0 gives GetNew and type 1 GetOld; -1 or 2 falls outside the table and gives GetNew.
SortType ModalPiyoHouse::SortOf(int listboxType) {
    return listboxType >= 0 && listboxType < CountOf(CheckSortType) ? CheckSortType[listboxType] : SortType::GetNew;
}

// Made on first use, so callers need no null check. GetListCount is const and looks at the pointer
// itself, giving 0 until then.
ExteriorItemList& ModalPiyoHouse::ExteriorList() {
    if (!_exteriorList) _exteriorList = Make<ExteriorItemList>();
    return *_exteriorList;
}

Routine ModalPiyoHouse::OnStart(Ref<SceneArgument> args) {
    // Takes the guard for the whole start, so that a button cannot act on a page whose list or
    // texts are not there yet. It is freed once the scroll view is set up.
    CheckPushEnable();
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    initComBuf(ToInt(Thumbnail::piyo));
    _refineData = ModalRefine::GetRefineData(RefineDispType::PiyoHouse);
    // The filter goes in before the load, so the first list built is already narrowed by it.
    ExteriorList().SetRefineData(_refineData);
    co_await GetTextUnitData(FILE_PIYOHOUSE, TextPiyo);
    co_await GetTextUnitData(FILE_COMMON, TextCommon);
    co_await LoadDropDownText(DDDataName);

    // The saved choice, or the newest first; a start and a change ask for the same order.
    LoadSortOpt(UserOption::SortType::PiyoHouse);
    // The saved choice is a position in the list box, not an order. The entry at that position
    // gives its type, and SortOf turns the type into the order. With no saved choice, -1 fails the
    // range check.
    const int choice = _sortOpt ? _sortOpt->index : -1;
    _sortType = HasChoices() && choice >= 0 && choice < CountOf(_listbox->Items) ? SortOf(_listbox->Items[choice]->type)
                                                                                 : SortType::GetNew;
    // Must finish before InitListPage, which shows the stock figure and the empty notice from what
    // was loaded.
    co_await ConnectFunc_GetExterior(_sortType);
    _sceneArg = args.As<Explore::ExteriorListArgument>();

    co_await Until(Farm::IsFarmFadeOutEnd);
    InitListPage();
    InitBtnCom();
    InitPagerBtn();
    _ShowCanvas(true);
    co_await _SetupScrollView(Bind(this, &ModalPiyoHouse::_ScrollPageUpdate));
    SetPushEnable(true);
    Farm::FarmFadeIn();
    GameManager::PlaySE(MrlSE::se0010);
}

void ModalPiyoHouse::InitListPage() {
    SetTextMesh("TXM_ScreenTitle", GetGameText(PIYOHOUSE_MAIN_TTL, TextPiyo), CanvasName);
    SetTextMesh("TXM_sale", GetGameText(PIYOHOUSE_MAIN_BTN_SALE, TextPiyo), "BTN_Sale_mode", CanvasName);
    UpDatePageInfo();
    SetPushButon("BTN_azukeru_makiba", Bind(this, &ModalPiyoHouse::BtnFuncAzukaruFarm), CanvasName);
    SetPushButon("BTN_azukeru_warehouse", Bind(this, &ModalPiyoHouse::BtnFuncAzukaruWare), CanvasName);
    SetPushButon("BTN_Plus", Bind(this, &ModalPiyoHouse::BtnFuncAzukariPlus), CanvasName);
    SetPushButon("BTN_SelectClear", Bind(this, &ModalPiyoHouse::btnFuncSaleClear), CanvasName);
    SetPushButon("BTN_Sale", Bind(this, &ModalPiyoHouse::btnFuncSaleExe), CanvasName);
    SetPushButon("BTN_Refine", Bind(this, &ModalPiyoHouse::btnFuncRefine), CanvasName);
    // Lies over the deposit buttons while the house is full, and takes their presses.
    SetPushButon("BTN_off", Bind(this, [] { GameManager::PlaySE(MrlSE::se0003); }), CanvasName);
    // Both tabs ignore the value they are handed and ask for a fixed mode. A press on the tab of
    // the current mode changes nothing, as btnFuncSaleMode compares first.
    SetToggleButon("TG_Category01", Bind(this, [this](int) { btnFuncSaleMode(false); }), 0, CanvasName);
    SetToggleButon("TG_Category02", Bind(this, [this](int) { btnFuncSaleMode(true); }), 1, CanvasName);
    SetActiveObject("IMG_btn_bg_on", _refineData->IsRefine(), "BTN_Refine");
    SetActiveObject("BTN_Sale", false, CanvasName);
    _UpdateDispSellMode();
}

void ModalPiyoHouse::InitBtnCom() {
    SetPushButon(
        "BTN_Help",
        Bind(this, [this] { BtnFuncHelp(HelpId::PiyoHouse_Info, Bind(this, &ModalPiyoHouse::EndFunc_OnModal)); }),
        CanvasName);
    SetPushButon("BTN_Home", Bind(this, [this] { BtnFuncClose(true); }), CanvasName);
    // The hub goes straight to EndFunc_CloseModal without asking the guard, so it can close the
    // house while one of the house's dialogs holds it.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &ModalPiyoHouse::EndFunc_CloseModal));
    Registry::Get(Keys::CloseHubMenu)();
}

// Fetches the entries in the given order and hands them to the list. The old list is emptied
// first, so if the player has no house data afterwards, the display is empty rather than stale.
// The callers rebuild the cells.
Routine ModalPiyoHouse::ConnectFunc_GetExterior(SortType sortType) {
    ExteriorList().DataClear();
    const auto action = Make<Parts::ActionExterior>(Parts::ActionExterior::Categories{}, 1, PagesToAsk(), sortType);
    co_await action->ASyncExecute();
    // A refused list leaves what the house held before.
    if (const auto house = GameManager::UserData->Exterior) ExteriorList().SetData(house->Items);
    // May be null, in which case BtnFuncAzukariPlus opens nothing.
    _extendInfo = action->extendInfo;
    SetDropDownFunc();
}

int ModalPiyoHouse::GetListCount() const { return _exteriorList ? _exteriorList->GetListCount() : 0; }

// Uses two different counts: the stock figure takes in every loaded unit, while the empty notice
// looks at the entries on display. A filter that matches nothing can thus show 40 units in stock
// together with the notice.
void ModalPiyoHouse::UpDatePageInfo() {
    _piyoItemCnt = CountInHouse();
    SetTextMesh("TX_StockNum",
                ReplaceTextMinMax(GetGameText(PIYOHOUSE_AZUKARI_MIN_MAX, TextPiyo), _piyoItemCnt,
                                  GameManager::UserData->Profile->exteriorMax),
                "StockNum", CanvasName);
    // Reads _piyoItemCnt through CheckPiyoHouseMax, so the count above must be renewed first.
    SetAzukaruOff(!_isSellMode);
    SetActiveObject("no_item", GetListCount() == 0, CanvasName);
}

// Reaching the limit already counts as full: with a maximum of 300, 300 units and nothing more
// give true, and so do 295 units and 5 more.
bool ModalPiyoHouse::CheckPiyoHouseMax(int plusCnt) const {
    return plusCnt + _piyoItemCnt >= GameManager::UserData->Profile->exteriorMax;
}

void ModalPiyoHouse::SetAzukaruOff(bool isOn) { SetActiveObject("BTN_off", isOn && CheckPiyoHouseMax(0), CanvasName); }

// An index past the end adds no cell, which leaves the rest of the last page blank.
void ModalPiyoHouse::AddIconToPage(int index, int page, int itemNo) {
    if (index < GetListCount()) AddItemThumnail(ExteriorList().GetList()[index], index, page, itemNo);
}

// The cell is keyed by the farm item id, and that is the key the three thumbnail callbacks get
// back. The entry's own id goes into the slot data.
Ref<ModalPiyoHouse::DisplayItemData> ModalPiyoHouse::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                          const Ref<IItemDataData>& itemData, int) {
    const auto entry = itemData.As<listItemData>();
    const auto thumbnail = Make<ItemThumbnailPiyo>(itemObj, ThumbMgr(), Bind(this, &ModalPiyoHouse::ActionTapThumbnail),
                                                   Bind(this, &ModalPiyoHouse::ActionPressThumbnail),
                                                   Bind(this, &ModalPiyoHouse::ActionPlatePressThumbnail));
    const auto item = Make<DisplayItemData>(entry->GetId(), thumbnail);
    item->SetSetSlotData(Make<Warehouse::SlotData>(entry->Data->id, entry->Data->farmItemId, false, -1));
    // Starts at the whole stack, so an entry chosen for sale without opening the quantity dialog
    // is sold in full.
    item->Quantitiy = entry->Data->quantity;
    thumbnail->SetIconData(item->Key, item->Quantitiy);
    _ShowChoice(*item);
    return item;
}

// In sale mode a tap chooses or drops the entry and frees the guard at once. Otherwise the detail
// opens, and the guard stays taken until _ActionCloseDetail.
void ModalPiyoHouse::ActionTapThumbnail(int key) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (_isSellMode) {
        _SelectSell(key);
        return SetPushEnable(true);
    }
    _OpenDetail(key, true);
}

// A long press opens the detail in both modes, and so lets an entry be looked at in sale mode
// without changing the choice.
void ModalPiyoHouse::ActionPressThumbnail(int key) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (!DicItems.Get(ExteriorList().GetIndex(key))) return SetPushEnable(true);
    _OpenDetail(key, false);
}

void ModalPiyoHouse::_OpenDetail(int key, bool isTap) {
    const auto entry = ExteriorList().GetItemDataById(key);
    if (!entry) return SetPushEnable(true);
    // A long press in sale mode is the one case that gets the Common display; the others get
    // PiyoHouse.
    const auto display =
        isTap || !_isSellMode ? ModalItemDetail::DispType::PiyoHouse : ModalItemDetail::DispType::Common;
    ModalItemDetail::Create(display, entry, ThumbMgr(), Bind(this, &ModalPiyoHouse::_ActionCloseDetail), false,
                            ModalOnModalOrder);
}

// Only the answer Put with an entry attached goes on to the farm. The other answers just free the
// guard.
void ModalPiyoHouse::_ActionCloseDetail(Ref<SceneArgument> arg) {
    const auto detail = arg.As<ModalItemDetailArgment>();
    if (!detail || detail->Result != ModalItemDetail::ResultType::Put || detail->DataList.empty())
        return SetPushEnable(true);
    if (!_IsOwnFarm()) return _WarnNotOwnFarm();
    const auto entry = detail->DataList.front().As<listItemData>();
    if (!entry) return SetPushEnable(true);
    PutExteriorToFarm(entry->Data);
}

bool ModalPiyoHouse::_IsOwnFarm() { return Farm::IsMyFarmShown(); }

// The guard stays taken while the warning is up, and CloseFunc_WarnModal frees it. Callers can
// therefore return right after this.
void ModalPiyoHouse::_WarnNotOwnFarm() {
    GameManager::PlaySE(MrlSE::se0003);
    // Over the hub menu, as the house's detail is: at the house's next order the Menu stayed bright and took taps, and
    // a screen chosen there left the warning standing over it.
    ModalCommon::Create(GetGameText(COMMON_MODAL_CANT_RUN_MY_FARM, TextCommon),
                        Bind(this, &ModalPiyoHouse::CloseFunc_WarnModal), false, ModalOnModalOrder);
}

void ModalPiyoHouse::_ShowCanvas(bool isShown) { SetActiveObject(CanvasName, isShown); }

// Leaves the house hidden but alive while the item is placed. The guard is not freed here:
// actionRetrun does so through _ReloadPutAfter, whichever way the placing ends.
void ModalPiyoHouse::PutExteriorToFarm(Ref<UserExteriorItem> entry) {
    GameManager::PlaySE_OK();
    std::erase(SceneModal::Modals(), Handle<SceneModal>(this));
    SceneModal::UpdateOrders();
    const auto argument = Make<PiyoHouseArgument>();
    // The result starts as Close. _ReloadPutAfter reloads only if the argument it gets back says
    // Put.
    argument->SetResult(ResultType::Close, entry);
    Farm::SetFarmShown(true);
    Farm::StartExteriorPutMode(argument, Bind(this, &ModalPiyoHouse::actionRetrun));
    _ShowCanvas(false);
}

void ModalPiyoHouse::actionRetrun(Ref<IReturnListData> argument, SceneArgument::Handler) {
    if (IsDestroyed()) return;
    // Added only when absent, so the house does not stand in the list of modals twice.
    if (std::ranges::count(SceneModal::Modals(), Handle<SceneModal>(this)) == 0)
        SceneModal::Modals().push_back(Handle<SceneModal>(this));
    SceneModal::UpdateOrders();
    StartRoutine(this, _ReloadPutAfter(argument.As<PiyoHouseArgument>()));
}

// Only a placed item changes the stock, so only Put costs a new request; that reload frees the
// guard itself. After any other end, the cells that were hidden are shown again as they were.
Routine ModalPiyoHouse::_ReloadPutAfter(Ref<PiyoHouseArgument> argument) {
    Farm::SetFarmShown(false);
    _ShowCanvas(true);
    if (argument && argument->Result == ResultType::Put) co_return co_await _ReloadListMenu();
    SetPushEnable(true);
}

// Like the way out in PutExteriorToFarm, but the end of this mode closes the house instead of
// reloading it. As actionReciveEnd does not free the guard, it is freed here, once the canvas is
// hidden.
void ModalPiyoHouse::BtnFuncAzukaruFarm() {
    if (!CheckPushEnable()) return;
    if (!_IsOwnFarm()) return _WarnNotOwnFarm();
    GameManager::PlaySE_OK();
    std::erase(SceneModal::Modals(), Handle<SceneModal>(this));
    SceneModal::UpdateOrders();
    Farm::SetFarmShown(true);
    Farm::StartExteriorReceiveMode(Bind(this, [this](auto) { actionReciveEnd(); }));
    _ShowCanvas(false);
    SetPushEnable(true);
}

void ModalPiyoHouse::actionReciveEnd() {
    if (IsDestroyed()) return;
    // Puts back what BtnFuncAzukaruFarm took out, before the scene is deleted.
    SceneModal::Modals().push_back(Handle<SceneModal>(this));
    _SceneDelete(true);
}

void ModalPiyoHouse::BtnFuncAzukaruWare() {
    if (!CheckPushEnable()) return;
    if (!_IsOwnFarm()) return _WarnNotOwnFarm();
    GameManager::PlaySE_OK();
    ModalWareHouseToPiyoList::Create(Bind(this, &ModalPiyoHouse::actionWareAzukeruEnd),
                                     ModalWareHouseToPiyoList::OpenedOrder);
}

// After a deposit the reload shows the canvas and frees the guard. With nothing moved, both are
// done here and no request is sent.
void ModalPiyoHouse::actionWareAzukeruEnd(bool isUpdate, int) {
    if (IsDestroyed()) return;
    if (isUpdate) return _StartReload();
    _ShowCanvas(true);
    SetPushEnable(true);
}

void ModalPiyoHouse::BtnFuncAzukariPlus() {
    if (!CheckPushEnable()) return;
    if (!_extendInfo) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    ModalPiyoAzukariPlus::Create(_extendInfo, _piyoItemCnt, Bind(this, &ModalPiyoHouse::CloseFunc_Kakutyou));
}

// A larger limit changes no entry, so the page's figures are enough. Renewing them also takes away
// the cover over the deposit buttons if the house is no longer full.
void ModalPiyoHouse::CloseFunc_Kakutyou(bool isUpdate) {
    if (IsDestroyed()) return;
    if (isUpdate) UpDatePageInfo();
    SetPushEnable(true);
}

void ModalPiyoHouse::btnFuncRefine() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    ModalRefine::Create(RefineDispType::PiyoHouse, Bind(this, &ModalPiyoHouse::_ActionRefineEnd), ModalOnModalOrder);
}

// A new filter needs no request, as the list narrows the entries it already holds. The old cells
// must go before the new ones are made, since their positions belong to the former list. If the
// dialog made no change, the choice and the cells stay.
void ModalPiyoHouse::_ActionRefineEnd(Ref<SceneArgument> arg) {
    if (IsDestroyed()) return;
    const auto answer = arg.As<ModalRefineArgment>();
    if (answer && answer->IsUpdate) {
        _refineData = answer->Data;
        // The cells go, and a choice must not outlive them.
        ClearSellAll();
        ExteriorList().SetRefineData(_refineData);
        RemoveDisplayList();
        UpdateScrollView();
        UpDatePageInfo();
        SetActiveObject("IMG_btn_bg_on", _refineData->IsRefine(), "BTN_Refine");
    }
    SetPushEnable(true);
}

void ModalPiyoHouse::SetSortTypeToList(int sortType, bool) {
    // The base has dropped the cells already, and with them whatever was chosen.
    _ClearSaleSelect();
    const SortType order = SortOf(sortType);
    // List box entries that lead to the same order ask for no second load.
    if (order == _sortType) return;
    _sortType = order;
    // Called to take the guard, whatever it answers; _ReloadListMenu frees it at the end.
    CheckPushEnable();
    _StartReload();
}

void ModalPiyoHouse::_StartReload() { StartRoutine(this, _ReloadListMenu()); }

// Loads the entries afresh and rebuilds the cells, after a deposit, a placing, a sale or a new
// order. The block on touches lives in the routine's frame, so it lasts across the wait for the
// server. Callers may hold the guard already, as it is freed here in the end.
Routine ModalPiyoHouse::_ReloadListMenu() {
    // A tap meanwhile would meet the taken guard and be lost without a word.
    const TouchBlock block;
    CheckPushEnable();
    // The choice goes first, while its thumbnails still stand, then the cells, and then the data
    // under them. In another order, a cell's position would point into a list that has been
    // replaced.
    ClearSellAll();
    RemoveDisplayList();
    co_await ConnectFunc_GetExterior(_sortType);
    UpdateScrollView();
    UpDatePageInfo();
    _ShowCanvas(true);
    SetPushEnable(true);
}

void ModalPiyoHouse::BtnFuncClose(bool isHome) {
    if (!CheckPushEnable()) return;
    // Told before the scene is deleted. The guard is not given back, so a second press cannot
    // close the house again.
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome);
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal();
}

// The common end for the home button and the hub menu. A call after the scene is gone does
// nothing.
void ModalPiyoHouse::EndFunc_CloseModal() {
    if (IsDestroyed()) return;
    ClearBuf();
    RemoveGameText(FILE_PIYOHOUSE);
    GameManager::SceneDelete(SceneName);
}

void ModalPiyoHouse::EndFunc_ClearData() {
    _sellList.clear();
    // Looks at the pointer rather than calling ExteriorList(), which would make a list only to
    // empty it.
    if (_exteriorList) _exteriorList->Dispose();
}

}  // namespace MrlApp::Scenes::PiyoHouse
