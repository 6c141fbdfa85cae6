/*
 * Lets the player move storehouse decorations from the warehouse into the chicks' house. OnStart
 * loads the warehouse items into WareHouseExteriorItemList, which stacks them, and the list screen
 * turns each stack into a cell. Taps fill _selectList, while the number to move is held on each
 * stack as SellQuantitiy. Checks of free room add those numbers to _piyoItemCnt, so that count has
 * to be refreshed after a deposit. ConnectFunc_Azukeru sends one entry for each unit, reloads the
 * house and the warehouse, then either redraws the list or closes the modal.
 */
#include "items/piyo/ModalWareHouseToPiyoList.h"

#include "actions/farm/ActionHistory.h"
#include "actions/farm/ExteriorActions.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserExterior.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/piyo/ExteriorItemList.h"
#include "texts/Piyohouse.h"
#include "ui/lists/SlotList.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::PiyoHouse {

using namespace UI;
using namespace TextLabel;
using Thumbnail = ItemThumbnailCom::ThumnailType;

REGISTER_COMPONENT(ModalWareHouseToPiyoList);

namespace {

constexpr int TextPiyo = 0;

}  // namespace

int WareBaseData::GetKey() const { return Data->assetId; }
int WareBaseData::GetId() const { return Data->farmItemId; }
int WareBaseData::GetQuantitiy() const { return Data->quantity; }

void WareHouseExteriorItemList::SetData(std::vector<Ref<WareBaseData>> list) {
    _orgList = std::move(list);
    _MakeMasterData();
}

void WareHouseExteriorItemList::DataClear() {
    _orgList.clear();
    MasterList.clear();
    RefineList.clear();
}

void WareHouseExteriorItemList::_MakeMasterData() {
    std::vector<Ref<Warehouse::SlotData>> slots;
    for (const auto& entry : _orgList) {
        if (entry->Data->MItem) Warehouse::SlotList::AddToSlots(slots, entry->Data);
    }
    // assign replaces the former stacks, so SetData can be called again without DataClear.
    MasterList.assign(slots.begin(), slots.end());
    _UpdateDisplayList();
}

void WareHouseExteriorItemList::_UpdateDisplayList() {
    RefineList.clear();
    for (const auto& slot : MasterList) {
        // A stack without item data stays in MasterList but gets no place in RefineList, and
        // GetSlotData counts its index in RefineList.
        if (Utility::GetItemData(slot->GetId())) RefineList.push_back(slot);
    }
}

Ref<Warehouse::SlotData> WareHouseExteriorItemList::GetSlotData(int index) const {
    return index >= 0 && index < CountOf(RefineList) ? RefineList[index].As<Warehouse::SlotData>() : nullptr;
}

void ModalWareHouseToPiyoList::Create(const Callback<void(bool, int)>& actionHome, int sortOrder) {
    AddScene<ModalWareHouseToPiyoList>(Make<Explore::ItemListArgument>(actionHome, sortOrder));
}

// A stack that fits goes whole; otherwise the free room is the answer, held at 0 if the house
// already has more than its capacity. With n 5, 95 in the house, 2 chosen and a capacity of 100, 5
// + 95 + 2 is not below 100, so 100 - 95 - 2 = 3 go. A sum of exactly 100 takes the second branch
// too and still gives n.
int ModalWareHouseToPiyoList::RoomFor(int n, int inHouse, int chosen, int capacity) {
    return n + inHouse + chosen < capacity ? n : std::max(capacity - inHouse - chosen, 0);
}

std::vector<int> ModalWareHouseToPiyoList::AssetIdsToMove(const Warehouse::SlotData& slot, int count) {
    std::vector<int> ids;
    for (const auto& item : slot.Items()) {
        if (CountOf(ids) >= count) break;
        ids.push_back(item->assetId);
    }
    return ids;
}

WareHouseExteriorItemList& ModalWareHouseToPiyoList::ItemList() {
    if (!_itemList) _itemList = Make<WareHouseExteriorItemList>();
    return *_itemList;
}

Routine ModalWareHouseToPiyoList::OnStart(Ref<SceneArgument> args) {
    CheckPushEnable();
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    if (!_sceneArg) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->ThisModalOrder);
    initComBuf(ToInt(Thumbnail::com));
    co_await GetTextUnitData(FILE_PIYOHOUSE, TextPiyo);
    InitListPage();
    SetPushButon("BTN_Close", Bind(this, [this] { BtnFuncClose(true); }), CanvasName);
    SetPushButon("BTN_SelectClear", Bind(this, &ModalWareHouseToPiyoList::btnFuncSelectClear), CanvasName);
    SetPushButon("BTN_azukeru", Bind(this, &ModalWareHouseToPiyoList::btnFuncAzukeru), CanvasName);
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &ModalWareHouseToPiyoList::_ScrollPageUpdate),
                              MrlScrollRectPage::UseType::Normal);
    co_await NextFrame();
    // The list must be filled before UpdateScrollView builds the cells and _SayIfEmpty reads the
    // count; the canvas is turned on only after that.
    co_await ConnectFunc_GetItemList();
    co_await NextFrame();
    RemoveDisplayList();
    UpdateScrollView();
    _SayIfEmpty();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
    _sceneArg->ActionEnd.CallIfSet(false, 0);
}

void ModalWareHouseToPiyoList::InitListPage() {
    SetTextMesh("TXM_title", GetGameText(PIYOHOUSE_WARE_TTL, TextPiyo), CanvasName);
    _selectList.clear();
    UpdatePageInfo();
    SetActiveObject("BTN_azukeru", false, CanvasName);
}

void ModalWareHouseToPiyoList::UpdatePageInfo() {
    // CountInHouse is read once here and kept: CheckPiyoHouseMax, GetPiyoHouseLimit and the number
    // picker work from this copy, so call this again whenever the house has been reloaded.
    _piyoItemCnt = CountInHouse();
    SetTextMesh("TX_SousuuNum",
                ReplaceTextMinMax(GetGameText(PIYOHOUSE_AZUKARI_MIN_MAX, TextPiyo), _piyoItemCnt,
                                  GameManager::UserData->Profile->exteriorMax),
                "IMG_Sousuu_hokansuu", CanvasName);
    // The whole choice is dropped by tapping each stack again.
    SetActiveObject("BTN_SelectClear", false, CanvasName);
}

Routine ModalWareHouseToPiyoList::ConnectFunc_GetItemList() {
    std::vector<Ref<WareBaseData>> list;
    for (const auto& item : GameManager::UserData->Farm->GetWarehouseItemsList()) {
        // Only storehouse decorations pass; an item with no master data has no attribute to test
        // and is dropped.
        if (item && item->MItem && item->MItem->Attribute.exterior == Master::FarmItemType::AttrStorehouseExterior)
            list.push_back(Make<WareBaseData>(item));
    }
    ItemList().SetData(std::move(list));
    co_await NextFrame();
}

int ModalWareHouseToPiyoList::GetListCount() const { return _itemList ? _itemList->GetListCount() : 0; }

void ModalWareHouseToPiyoList::SetSortTypeToList(int sortType, bool isDescending) {
    ItemList().SetSortType(sortType, isDescending);
}

void ModalWareHouseToPiyoList::AddIconToPage(int index, int page, int itemNo) {
    if (index < GetListCount()) AddItemThumnail(ItemList().GetList()[index], index, page, itemNo);
}

Ref<ModalWareHouseToPiyoList::DisplayItemData> ModalWareHouseToPiyoList::SetListModalThumnail(
    const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData, int index) {
    const auto slot = itemData.As<Warehouse::SlotData>();
    const auto thumbnail =
        Make<ItemThumbnailPiyoWare>(itemObj, ThumbMgr(), Bind(this, &ModalWareHouseToPiyoList::ActionTapThumbnail),
                                    Bind(this, &ModalWareHouseToPiyoList::ActionPressThumbnail),
                                    Bind(this, &ModalWareHouseToPiyoList::ActionPlatePressThumbnail));
    const auto item = Make<DisplayItemData>(index, thumbnail);
    item->SetSetSlotData(slot);
    item->Quantitiy = slot->GetQuantitiy();
    thumbnail->SetIconData(slot->GetFirstItem(), item->Quantitiy, index);
    return item;
}

void ModalWareHouseToPiyoList::SelectModeFunc(const Ref<DisplayItemData>& item) {
    // A cell built again for a stack that is already chosen gets its frame and order number back.
    // The search compares the stacks, since the new cell is a different DisplayItemData.
    const auto chosen = std::ranges::find(_selectList, item->Data, &DisplayItemData::Data);
    if (chosen != _selectList.end()) {
        item->Quantitiy = (*chosen)->Quantitiy;
        item->Thumbnail->SetSelectFrame(true, static_cast<int>(chosen - _selectList.begin()) + 1, item->Quantitiy);
        return;
    }
    if (CheckPiyoHouseMax(0) || CheckSelectLimit()) item->Thumbnail->SetActive(false);
}

int ModalWareHouseToPiyoList::ChosenTotal() const {
    int total = 0;
    for (const auto& item : _selectList) total += item->Data->SellQuantitiy;
    return total;
}

bool ModalWareHouseToPiyoList::CheckPiyoHouseMax(int plusCnt) const {
    // True as soon as the total reaches the limit, not just when it passes it: with 96 in the
    // house, 4 chosen and a limit of 100, 0 + 96 + 4 >= 100 holds and no more can be picked.
    return plusCnt + _piyoItemCnt + ChosenTotal() >= GameManager::UserData->Profile->exteriorMax;
}

bool ModalWareHouseToPiyoList::CheckSelectLimit() const {
    return CountOf(_selectList) >= _SelectMax || CheckPiyoHouseMax(0);
}

int ModalWareHouseToPiyoList::GetPiyoHouseLimit(int n) const {
    return RoomFor(n, _piyoItemCnt, ChosenTotal(), GameManager::UserData->Profile->exteriorMax);
}

void ModalWareHouseToPiyoList::ActionTapThumbnail(int key) { _SelectAzu(key); }

void ModalWareHouseToPiyoList::_SelectAzu(int index) {
    const Ref<DisplayItemData> item = DicItems.Get(index);
    if (!item) return;
    const auto chosen = std::ranges::find(_selectList, item);
    if (chosen == _selectList.end()) {
        if (CountOf(_selectList) >= _SelectMax || !item->Thumbnail->IsActive()) return;
        // GetPiyoHouseLimit trims the stack to the room left, so the last pick may take only part
        // of it; below 1 nothing is chosen.
        const int quantity = GetPiyoHouseLimit(MovableCount(*item->Data));
        if (quantity < 1) return;
        // The number is stored and the cell added before CheckSelectLimit is asked, because
        // ChosenTotal sums SellQuantitiy over _selectList.
        item->Data->SetSellQuantitiy(quantity);
        item->Quantitiy = quantity;
        _selectList.push_back(item);
        item->Thumbnail->SetSelectFrame(true, CountOf(_selectList), quantity);
        SetActiveObject("BTN_azukeru", true, CanvasName);
        if (CheckSelectLimit()) {
            // At the limit the cells outside the choice fade; the chosen ones stay active so that
            // they can still be tapped off.
            for (const auto& [position, shown] : DicItems) {
                if (std::ranges::count(_selectList, shown) == 0) shown->Thumbnail->SetActive(false);
            }
        }
        return;
    }
    // Dropping a stack frees one of the _SelectMax places and at least one unit of room, so all
    // cells can come back without asking the limit again.
    _ChangeAllActive(true);
    _selectList.erase(chosen);
    item->Thumbnail->SetSelectFrame(false);
    // Closes the gap in the order numbers: with three chosen, dropping the first turns 2 and 3
    // into 1 and 2.
    for (int i = 0; i < CountOf(_selectList); ++i) _selectList[i]->Thumbnail->SetSelectIndex(i + 1);
    if (_selectList.empty()) SetActiveObject("BTN_azukeru", false, CanvasName);
}

void ModalWareHouseToPiyoList::_ChangeAllActive(bool isActive) {
    for (const auto& [index, item] : DicItems) item->Thumbnail->SetActive(isActive);
}

void ModalWareHouseToPiyoList::ActionPressThumbnail(int key) {
    const Ref<DisplayItemData> item = DicItems.Get(key);
    if (!item) return;
    ModalItemDetail::Create(ModalItemDetail::DispType::Common, item->Data, ThumbMgr(),
                            Bind(this, &ModalWareHouseToPiyoList::_ActionCloseDetail), false, _sceneArg->OnModalOrder);
}

void ModalWareHouseToPiyoList::_ActionCloseDetail(Ref<SceneArgument>) {
    if (IsDestroyed()) return;
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void ModalWareHouseToPiyoList::ActionPlatePressThumbnail(int key) {
    const Ref<DisplayItemData> item = DicItems.Get(key);
    if (!item || std::ranges::count(_selectList, item) == 0) return;
    // ChosenTotal already counts this stack's own number, so it is added back to find how high the
    // stack may go. With a limit of 100, 90 in the house and 8 chosen, 3 of them from this stack,
    // the room is 100 + 3 - 90 - 8 = 5.
    const int room =
        GameManager::UserData->Profile->exteriorMax + item->Data->SellQuantitiy - _piyoItemCnt - ChosenTotal();
    const int limit = std::min(room, item->Quantitiy);
    ModalSellSelectNum::Create(item->Data, item->Data->SellQuantitiy, ThumbMgr(),
                               Bind(this, &ModalWareHouseToPiyoList::_ActionSellSelectNumEnd), _sceneArg->OnModalOrder,
                               {}, std::max(limit, 1), false);
}

void ModalWareHouseToPiyoList::_ActionSellSelectNumEnd(Ref<SceneArgument> arg) {
    if (IsDestroyed()) return;
    const auto answer = arg.As<ModalSellSelectNumArgment>();
    if (!answer) return;
    const Ref<DisplayItemData> item = DicItems.Get(ItemList().GetIndexByData(answer->Data));
    if (!item || answer->Select < 1) return;
    item->Thumbnail->SetSelectQuantitiy(answer->Select);
    item->Data->SetSellQuantitiy(answer->Select);
    // A lowered number can free room, so the faded cells come back if neither limit is reached any
    // longer.
    if (!CheckSelectLimit()) _ChangeAllActive(true);
}

void ModalWareHouseToPiyoList::btnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    ClearSellAll();
    SetPushEnable(true);
}

void ModalWareHouseToPiyoList::ClearSellAll() {
    _ChangeAllActive(true);
    _ClearSaleSelect();
}

void ModalWareHouseToPiyoList::_ClearSaleSelect() {
    for (const auto& item : _selectList) {
        item->Data->ResetSellParam();
        if (item->Thumbnail->GO) item->Thumbnail->SetSelectFrame(false);
    }
    _ClearSelectBuf();
    _ChangeAllActive(true);
}

void ModalWareHouseToPiyoList::_ClearSelectBuf() {
    _selectList.clear();
    SetActiveObject("BTN_azukeru", false, CanvasName);
}

void ModalWareHouseToPiyoList::btnFuncAzukeru() {
    if (!CheckPushEnable()) return;
    // With nothing to send, push has to be enabled again here; otherwise that is left to
    // ConnectFunc_Azukeru.
    if (_selectList.empty()) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_Azukeru());
}

Routine ModalWareHouseToPiyoList::ConnectFunc_Azukeru() {
    const TouchBlock block;
    // Read before sending, as _ClearSaleSelect later empties the choice this answer depends on.
    const bool isFull = CheckPiyoHouseMax(0);
    const auto param = Make<ActionFarmParam>();
    int moving = 0;
    for (const auto& item : _selectList) {
        // Each unit becomes an entry of its own: stacks with 3 and 1 chosen send four entries and
        // leave moving at 4. That total picks the singular or plural text below.
        for (const int assetId : AssetIdsToMove(*item->Data, item->Data->SellQuantitiy)) {
            param->Add(Make<ActionHistoryExteriorStore>(assetId));
            ++moving;
        }
    }
    const auto store = Make<Parts::ActionExteriorStore>(UserFarmItemLocate::Warehouse, param,
                                                        Parts::ActionExterior::Categories{}, 0, SortType::GetNew);
    co_await store->ASyncExecute();

    int message = PIYOHOUSE_WARE_WARN_ERR;
    switch (store->Result->ResultCode) {
        case MirrelActionResultCode::Ok:
            // One thing moved in reads as one, not as "They".
            message = moving == 1 ? (isFull ? PIYOHOUSE_WARE_MSG_END_ONE : PIYOHOUSE_WARE_MSG_OK_ONE)
                                  : (isFull ? PIYOHOUSE_WARE_MSG_END : PIYOHOUSE_WARE_MSG_OK);
            break;
        case MirrelActionResultCode::NgExteriorTimeLimit: message = PIYOHOUSE_WARE_WARN_TIME; break;
        case MirrelActionResultCode::NgExteriorFull: message = PIYOHOUSE_WARE_WARN_FULL; break;
        default: break;
    }
    if (store->Result->IsOk()) {
        GameManager::PlaySE(MrlSE::se0004);
    } else {
        GameManager::PlaySE(MrlSE::se0003);
    }
    UICommonMessage::Create(GetGameText(message, TextPiyo), {}, _sceneArg->OnModalOrder);
    // The choice goes first, since clearing it takes frames off cells that RemoveDisplayList is
    // about to remove.
    _ClearSaleSelect();
    ItemList().DataClear();
    RemoveDisplayList();
    // Fetches the house again after the deposit. The page number leaves space for a remainder: a
    // limit of 100 with 30 to a page would give 100 / 30 + 1 = 4, and an exact 90 would give 4 as
    // well.
    const auto house = Make<Parts::ActionExterior>(
        Parts::ActionExterior::Categories{}, 1,
        GameManager::UserData->Profile->exteriorMax / UserExterior::NumPerPage + 1, SortType::GetNew);
    co_await house->ASyncExecute();
    co_await ConnectFunc_GetItemList();
    if (isFull) {
        _sceneArg->ActionEnd.CallIfSet(true, 0);
        co_return EndFunc_CloseModal();
    }
    UpdateScrollView();
    UpdatePageInfo();
    _SayIfEmpty();
    SetPushEnable(true);
}

// Once all that can go has moved in, the list says so, where it showed a blank panel.
void ModalWareHouseToPiyoList::_SayIfEmpty() { SetActiveObject("List/TX_None", GetListCount() == 0, CanvasName); }

void ModalWareHouseToPiyoList::BtnFuncClose(bool isHome) {
    if (!CheckPushEnable()) return;
    // The caller is told before EndFunc_CloseModal clears the buffers and deletes the scene; push
    // is not enabled again, as the modal is going away.
    _sceneArg->ActionEnd.CallIfSet(isHome, 0);
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal();
}

void ModalWareHouseToPiyoList::EndFunc_CloseModal() {
    if (IsDestroyed()) return;
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

void ModalWareHouseToPiyoList::EndFunc_ClearData() { _selectList.clear(); }

}  // namespace MrlApp::Scenes::PiyoHouse
