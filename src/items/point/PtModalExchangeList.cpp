/*
 * Shows exchange offers as a paged list with two modes, one to get items and one to get points.
 * When getting items, a tap opens PtModalItemExchange for that offer. When getting points, taps
 * gather cells in _selectList, and btnFuncSellExe has them confirmed and traded together. Cells
 * are named by the offer's OpusId, which _CellOf turns into a place in DicItems. In the points
 * mode a cell whose Data is null has no stored material and cannot be picked. After an exchange
 * the list is fetched again, the cells are rebuilt and the balance is updated.
 */
#include "items/point/PtModalExchangeList.h"

#include "actions/CraftActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/point/PtModalItemExchange.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "texts/Exchange.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::Point {

using namespace TextLabel;
using namespace Parts::UI;
using Parts::ItemThumbnailItemGet;
using Parts::UI::ModalSellSelectNum;
using Parts::UI::ModalSellSelectNumArgment;
using Warehouse::SlotData;

REGISTER_COMPONENT(PtModalExchangeList);

void PtModalExchangeList::pageInfo::tglEnable(bool isEnable) const {
    for (const auto& toggle : tgl_GetMode) toggle->SetInteractable(isEnable);
}

void PtModalExchangeList::Create(const Callback<void(bool, int)>& actionHome, int mode, int sortOrder,
                                 const Callback<>& actionMenu) {
    const auto argument = Make<Explore::ItemListArgument>(actionHome, sortOrder);
    argument->SetMenuEnd(actionMenu);
    // _getMode is set before the scene is added, because OnStart reads it for the toggles and for
    // the first fetch.
    _getMode = mode;
    AddScene<PtModalExchangeList>(argument);
}

Routine PtModalExchangeList::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    if (!_sceneArg) co_return;
    SetModalSceneData(SceneName, CanvasName, _sceneArg->ThisModalOrder);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::com));
    co_await GetTextUnitData(FILE_EXCHANGE);

    InitListPage();
    InitBtnCom();
    SetPushButon(BtnSelectClear, Bind(this, &PtModalExchangeList::btnFuncSelectClear));
    // The grey Clear says what it waits for, as the warehouse's does.
    if (const auto clear = GetPart<Button>(BtnSelectClear)) {
        clear->onRefusedClick.Add(this, [clear = Handle<Button>(clear)] {
            UICommonMessage::SayWhileGrey(clear, Localize("選んでいるものがないので、解除するものはありません。"),
                                          UISortOrder::ItemDetail);
        });
    }
    SetPushButon(BtnExchange, Bind(this, &PtModalExchangeList::btnFuncSellExe));
    SetActiveObject(BtnRefine, IsRefine);
    InitPagerBtn();
    _thisCanvas = GetGameObject(CanvasName);
    _thisCanvas->SetActive(true);
    co_await _SetupScrollView(Bind(this, &PtModalExchangeList::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);
    co_await NextFrame();

    co_await ConnectFunc_GetItemList(_getMode);
    co_await NextFrame();
    _Rebuild();
    ClearActionAdd = Bind(this, &PtModalExchangeList::ClearListEnd);
    SetPushEnable(true);
    _sceneArg->ActionEnd.CallIfSet(false, 0);
}

int PtModalExchangeList::GetListCount() const { return ItemList()->GetListCount(); }

void PtModalExchangeList::SetSortTypeToList(int sortType, bool isDescending) {
    ItemList()->SetSortType(sortType, isDescending);
}

void PtModalExchangeList::_Rebuild() {
    RemoveDisplayList();
    UpdateScrollView();
}

// ---- The page

void PtModalExchangeList::InitListPage() {
    _pageInfo = Make<pageInfo>();
    SetTextMesh(TextTitle, GetGameText(EXCHANGE_LIST_TITLE));
    _pageInfo->obj_btn_SelectClear = GetGameObject(BtnSelectClear);
    _pageInfo->obj_btn_exchange = GetGameObject(BtnExchange);
    _pageInfo->text_point = GetGameObject(TextPointNum, PartsPoint);
    // The order here fixes the mode numbers: 0 is ToggleItemGet and 1 is TogglePointGet, matching
    // the values passed to SetGetMode below. A mode serves as an index into this vector.
    for (const char* name : {ToggleItemGet, TogglePointGet})
        _pageInfo->tgl_GetMode.push_back(GetToggleComponent(name, PartsCategory));
    if (_getMode != 0) {
        // Set without notify, so preparing the toggles does not run SetGetMode. at() throws if the
        // mode has no toggle.
        _pageInfo->tgl_GetMode[0]->SetIsOnWithoutNotify(false);
        _pageInfo->tgl_GetMode.at(_getMode)->SetIsOnWithoutNotify(true);
    }
    SetToggleButon(ToggleItemGet, Bind(this, &PtModalExchangeList::SetGetMode), 0, PartsCategory);
    SetToggleButon(TogglePointGet, Bind(this, &PtModalExchangeList::SetGetMode), 1, PartsCategory);
    _selectList.clear();
    UpdatePageInfo();
    SetActiveObject(_pageInfo->obj_btn_exchange, false);
    SetActiveObject(_pageInfo->obj_btn_SelectClear, IsPointGet());
}

void PtModalExchangeList::UpdatePageInfo() {
    SetActiveObject(_pageInfo->obj_btn_SelectClear, IsPointGet());
    const int point = GameManager::UserData->Profile->point;
    SetTextMesh(_pageInfo->text_point, Format::Grouped(std::min(point, PointDisplayMax)));
    _SetExchangeButton();
}

// Trade shows and Clear takes a tap only while something is chosen: with nothing, Clear greys as it has nothing to
// clear.
void PtModalExchangeList::_SetExchangeButton() {
    SetActiveObject(_pageInfo->obj_btn_exchange, !_selectList.empty());
    SetButtonInteractable(BtnSelectClear, !_selectList.empty());
}

// ---- The cells

Ref<PtModalExchangeList::DisplayItemData> PtModalExchangeList::SetListModalThumnail(const Handle<SceneObject>& thumObj,
                                                                                    const Ref<IItemDataData>&,
                                                                                    int index) {
    // The entry is taken by position from the list, not from the item data passed in. The cell's
    // key is then the offer's OpusId, and the tap handlers look the offer up by it. An index with
    // no entry gives key 0.
    const auto entry = ItemList()->GetSlotData(index);
    const int key = entry ? entry->Data->OpusId : 0;
    const auto thumbnail =
        Make<ItemThumbnailItemGet>(thumObj, ThumbMgr(), Bind(this, &PtModalExchangeList::ActionTapThumbnail),
                                   Bind(this, &PtModalExchangeList::ActionPressThumbnail),
                                   Bind(this, &PtModalExchangeList::ActionPlatePressThumbnail));
    const auto display = Make<DisplayItemData>(key, thumbnail);
    thumbnail->SetDimmedTap(Bind(this, &PtModalExchangeList::_ActionTapDimmed));
    thumbnail->SetIconData(key, entry ? entry->Data : nullptr);
    // Quantitiy is how many of the first material the player holds. If none is stored, Data stays
    // null, and that null is the mark that SelectModeFunc, _SelectSell, _ChangeAllActive and
    // _ActionTapDimmed test for.
    if (entry && entry->Data->type == DataType::Point && !entry->Data->Materials.empty()) {
        const int materialId = entry->Data->Materials.front()->id;
        display->Quantitiy = GameManager::UserData->Farm->GetWarehouseItemHaveNum(materialId);
        // Without a stored one there is nothing to give, and the offer cannot be picked.
        if (const auto held = GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(materialId))
            display->SetSetSlotData(Make<SlotData>(held->assetId, held->farmItemId, held->IsPresent(), -1));
    } else {
        display->Quantitiy = 0;
    }
    return display;
}

void PtModalExchangeList::SelectModeFunc(const Ref<DisplayItemData>& item) {
    if (!IsPointGet()) return;
    if (_CheckSellSelectItem(item)) {
        // The call above has just put this cell in _selectList, so the search finds it; the offset
        // plus one is the order number shown.
        const int position = static_cast<int>(std::ranges::find(_selectList, item) - _selectList.begin()) + 1;
        item->Thumbnail->SetSelectFrame(true, position, item->Data->SellQuantitiy);
    } else if (CountOf(_selectList) >= _SelectSellMax || !item->Data) {
        item->Thumbnail->SetActive(false);
    }
}

bool PtModalExchangeList::_CheckSellSelectItem(const Ref<DisplayItemData>& item) {
    if (!item->Data) return false;
    for (auto& selected : _selectList) {
        if (selected->Data->GetKey() != item->Data->GetKey()) continue;
        // A rebuilt cell takes the old one's place in the selection.
        item->Data->SetSellQuantitiy(selected->Data->SellQuantitiy);
        item->Data->SetSellIndex(selected->Data->SellIndex);
        // _IsSelected looks for the cell itself, so leaving the old cell here would make the next
        // tap add the offer a second time instead of dropping it.
        selected = item;
        return true;
    }
    return false;
}

bool PtModalExchangeList::_IsSelected(const Ref<DisplayItemData>& item) const {
    return std::ranges::find(_selectList, item) != _selectList.end();
}

// Goes from the key to a list index and then to the cell at that index. Callers have to expect
// null, for a key not in the list or a place with no cell.
Ref<PtModalExchangeList::DisplayItemData> PtModalExchangeList::_CellOf(int key) const {
    const int index = ItemList()->GetIndexByKey(key);
    return index >= 0 ? DicItems.Get(index) : nullptr;
}

// ---- The numbers of a point offer

int PtModalExchangeList::GetMaterialQuantity(int key) const {
    // The size of one lot, taken from the first material. 0 stands for an unknown key, an offer of
    // another kind or one without materials, and GetExchangeCnt tests for it to avoid dividing by
    // zero.
    const auto entry = ItemList()->GetItemDataByKey(key);
    if (!entry || entry->Data->type != DataType::Point || entry->Data->Materials.empty()) return 0;
    return entry->Data->Materials.front()->quantity;
}

int PtModalExchangeList::GetMaterialId(int key) const {
    const auto entry = ItemList()->GetItemDataByKey(key);
    if (!entry || entry->Data->type != DataType::Point || entry->Data->Materials.empty()) return 0;
    return entry->Data->Materials.front()->id;
}

int PtModalExchangeList::GetPoint(int key) const {
    const auto entry = ItemList()->GetItemDataByKey(key);
    return entry ? entry->point : 0;
}

int PtModalExchangeList::GetSellQuantity(int key) const {
    const auto cell = _CellOf(key);
    return cell && cell->Data ? cell->Data->SellQuantitiy : 0;
}

int PtModalExchangeList::GetExchangeCnt(int key) const {
    const int needed = GetMaterialQuantity(key);
    const int chosen = GetSellQuantity(key);
    // Whole lots only: with 3 needed and 10 chosen, 10 / 3 gives 3 exchanges; with 2 chosen it
    // gives 0.
    return needed < 1 || chosen < 1 ? 0 : chosen / needed;
}

int PtModalExchangeList::GetPointAll() const {
    int total = 0;
    for (const auto& selected : _selectList) {
        // Each pick adds its lots times the points for one lot: 3 lots at 50 and 2 at 20 make 150
        // + 40 = 190. A pick below one lot adds nothing.
        if (const int count = GetExchangeCnt(selected->Key); count >= 1) total += count * GetPoint(selected->Key);
    }
    return total;
}

// ---- Taps

void PtModalExchangeList::ActionTapThumbnail(int key) {
    if (key < 0 || !GetPushEnable()) return;
    const auto entry = ItemList()->GetItemDataByKey(key);
    if (!entry) return;
    GameManager::PlaySE_OK();
    // Choosing happens on the page, so push stays enabled; the other mode opens a dialog and
    // leaves push off until _ActionCloseDetail runs.
    if (IsPointGet()) return _SelectSell(key);
    SetPushEnable(false);
    PtModalItemExchange::Create(entry->Data, Bind(this, &PtModalExchangeList::_ActionCloseDetail), _thisCanvas);
}

void PtModalExchangeList::ActionPressThumbnail(int key) {
    if (!GetPushEnable() || !_CellOf(key)) return;
    GameManager::PlaySE_OK();
    ModalItemDetail::Create(ModalItemDetail::DispType::Common, ItemList()->GetItemDataByKey(key), ThumbMgr(), {}, false,
                            UISortOrder::ItemDetail);
}

void PtModalExchangeList::ActionPlatePressThumbnail(int key) {
    const auto cell = _CellOf(key);
    if (!GetPushEnable() || !cell || !IsPointGet() || !_IsSelected(cell)) return;
    GameManager::PlaySE_OK();
    // The picker gets the offer as well as the slot: min carries the lot size, and key is read
    // back from the answer so that _ActionSellSelectNumEnd can find the cell.
    const auto exchange = Make<ModalSellSelectNum::ExchengeData>();
    exchange->key = key;
    exchange->materialid = GetMaterialId(key);
    exchange->point = GetPoint(key);
    exchange->have = GameManager::UserData->Farm->GetWarehouseItemHaveNum(exchange->materialid);
    exchange->min = GetMaterialQuantity(key);
    ModalSellSelectNum::Create(cell->Data, cell->Data->SellQuantitiy, ThumbMgr(),
                               Bind(this, &PtModalExchangeList::_ActionSellSelectNumEnd), UISortOrder::ItemDetail,
                               exchange, 0, true);
}

void PtModalExchangeList::_ActionSellSelectNumEnd(Ref<SceneArgument> sceneArg) {
    const auto answer = sceneArg.As<ModalSellSelectNumArgment>();
    if (!answer || !answer->Exchange) return;
    const auto cell = _CellOf(answer->Exchange->key);
    if (!cell || !cell->Data) return;
    cell->Thumbnail->SetSelectQuantitiy(answer->Select);
    cell->Data->SetSellQuantitiy(answer->Select);
}

void PtModalExchangeList::_SelectSell(int key) {
    const auto cell = _CellOf(key);
    // An offer whose material is not held has nothing to give.
    if (!cell || !cell->Data) return;
    if (!_IsSelected(cell)) {
        if (CountOf(_selectList) >= _SelectSellMax) return;
        // Only whole lots are traded: the tag and the confirmation name the lots that go, not all that is held.
        const int needed = GetMaterialQuantity(key);
        // With a lot of 5 and 17 held, 17 / 5 * 5 = 15 are chosen. With only 3 held the cell is
        // still picked with 3, which makes 0 lots; if no other pick earns points, btnFuncSellExe
        // then answers with the message about the lot size.
        const int chosen =
            needed > 1 && cell->Quantitiy >= needed ? cell->Quantitiy / needed * needed : cell->Quantitiy;
        cell->Data->SetSellQuantitiy(chosen);
        _selectList.push_back(cell);
        cell->Thumbnail->SetSelectFrame(true, CountOf(_selectList), chosen);
        _SetExchangeButton();
        // The new cell is already in _selectList here, so _ChangeAllActive passes over it and
        // fades only the rest.
        if (CountOf(_selectList) == _SelectSellMax) _ChangeAllActive(false);
        return;
    }
    // Tested before the erase: afterwards the count is below _SelectSellMax and the faded cells
    // would stay faded.
    if (CountOf(_selectList) == _SelectSellMax) _ChangeAllActive(true);
    std::erase(_selectList, cell);
    cell->Thumbnail->SetSelectFrame(false);
    for (int i = 0; i < CountOf(_selectList); ++i) _selectList[i]->Thumbnail->SetSelectIndex(i + 1);
    _SetExchangeButton();
}

// A card faded for want of its material says so, where it took the tap unanswered.
void PtModalExchangeList::_ActionTapDimmed(int key) {
    const auto cell = _CellOf(key);
    // A cell that has Data faded because the choice is full, not for want of material, so the
    // message would be untrue and the tap does nothing.
    if (key <= 0 || !GetPushEnable() || !IsPointGet() || !cell || cell->Data) return;
    _Say(Localize("交換できる#name#を持っていません。"), key);
}

void PtModalExchangeList::_Say(const std::string& words, int key) const {
    GameManager::PlaySE(Global::MrlSE::se0003);
    // The name is that of the offer's first material, or an empty text when it has no item data.
    // Callers fill in their other marks first and leave #name# to this method.
    const auto material = Utility::GetItemData(GetMaterialId(key));
    const std::string name = material ? Platform::TextLayout::Literal(material->Info.CommonName()) : std::string();
    UICommonMessage::Create(Strings::Replace(words, "#name#", name), {}, UISortOrder::ItemDetail);
}

void PtModalExchangeList::_ChangeAllActive(bool isActive) {
    for (const auto& [index, cell] : DicItems) {
        // Chosen cells keep their state, and a cell without Data stays faded even when the others
        // come back.
        if (!_IsSelected(cell)) cell->Thumbnail->SetActive(isActive && cell->Data);
    }
}

void PtModalExchangeList::_ClearSaleSelectBuf() {
    // Empties the choice without touching the cells, so a caller that keeps the cells must first
    // take off the frames and reset the numbers, as btnFuncSelectClear does.
    _selectList.clear();
    _SetExchangeButton();
}

void PtModalExchangeList::btnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _ChangeAllActive(true);
    for (const auto& cell : _selectList) {
        cell->Thumbnail->SetSelectFrame(false);
        if (cell->Data) cell->Data->ResetSellParam();
    }
    _ClearSaleSelectBuf();
    // The first call passed over the chosen cells; with the list empty this one reaches them too.
    _ChangeAllActive(true);
    SetPushEnable(true);
}

// ---- Items for points

void PtModalExchangeList::btnFuncSellExe() {
    if (!CheckPushEnable()) return;
    const int total = GetPointAll();
    // Nothing to gain: the confirmation would read as a sale for money. A pick of fewer than a lot says so, where Trade
    // lit green and answered nothing.
    if (_selectList.empty() || total < 1) {
        // Only the first pick is named. With a lot of 5 and 3 chosen, GetPointAll is 0 and the
        // message gives 5 and 3.
        if (!_selectList.empty()) {
            const int key = _selectList.front()->Key;
            _Say(Strings::Replace(
                     Strings::Replace(Localize("#name#は#need#個ずつ交換します。持っているのは#have#個です。"),
                                      "#need#", std::to_string(GetMaterialQuantity(key))),
                     "#have#", std::to_string(GetSellQuantity(key))),
                 key);
        }
        return SetPushEnable(true);
    }
    GameManager::PlaySE_OK();
    std::vector<Ref<IItemDataData>> slots;
    for (const auto& cell : _selectList) slots.push_back(cell->Data);
    // Above the hub's menu, as the warehouse's: under it the menu opened another screen while the list, waiting on
    // the answer, would not close, and both stayed up.
    ModalSaleCheck::Create(slots, ThumbMgr(), Bind(this, &PtModalExchangeList::_ActionItemForPointModalEnd),
                           UISortOrder::ItemDetail, {}, total);
}

void PtModalExchangeList::_ActionItemForPointModalEnd(bool isOk) {
    // Push has been off since btnFuncSellExe; a refusal enables it here, a consent at the end of
    // ConnectFunc_ItemToPoint.
    if (!isOk) return SetPushEnable(true);
    StartRoutine(this, ConnectFunc_ItemToPoint());
}

Routine PtModalExchangeList::ConnectFunc_ItemToPoint() {
    const std::string format = GetGameText(EXCHANGE_LIST_GETPOINT);
    // Starts as the error text and is replaced only if every exchange succeeded.
    std::string message = GetGameText(EXCHANGE_LIST_GETPOINT_ERR);
    bool isError = false;
    // Read before the loop, as the exchanges change the balance and the message shows both values.
    const int before = GameManager::UserData->Profile->point;
    // A copy, because the loop waits on each exchange and a change to _selectList meanwhile would
    // invalidate its iterators.
    const auto selected = _selectList;
    for (const auto& cell : selected) {
        // A count of 0 is sent as well.
        const auto action = Make<Parts::ActionExchangeItemForPointExe>(cell->Key, GetExchangeCnt(cell->Key));
        co_await action->ASyncExecute();
        if (!action->Result->IsOk()) isError = true;
    }
    if (!isError)
        message =
            ReplaceTextMinMax(format, Format::Grouped(before), Format::Grouped(GameManager::UserData->Profile->point));

    // Cleared before _Rebuild, so that no new cell is matched to a finished pick and framed again.
    _ClearSaleSelectBuf();
    // Even after a failure: the others may have spent items and added points.
    co_await ConnectFunc_GetItemList(_getMode);
    _Rebuild();
    UpdatePageInfo();
    GameManager::PlaySE(MrlSE::se0004);
    UICommonMessage::Create(message, {}, _sceneArg->OnModalOrder + 2);
    _pageInfo->tglEnable(true);
    SetPushEnable(true);
}

// ---- Points for items

void PtModalExchangeList::_ActionCloseDetail(bool isUpdate, std::string msg, bool isErr) {
    if (IsDestroyed()) return;
    // Closed with neither an exchange nor an error: nothing has changed, so the list is shown
    // again without a fetch.
    if (!isUpdate && !isErr) {
        SetActiveObject(_thisCanvas, true);
        return SetPushEnable(true);
    }
    SetPushEnable(false);
    _pageInfo->tglEnable(false);
    StartRoutine(this, ConnectFunc_UpdateExchangeList(std::move(msg), isErr));
}

Routine PtModalExchangeList::ConnectFunc_UpdateExchangeList(std::string msg, bool isErr) {
    // A failure among several exchanges leaves the others done, so the list and balance are fetched either way.
    co_await ConnectFunc_GetItemList(_getMode);
    _Rebuild();
    UpdatePageInfo();
    SetActiveObject(_thisCanvas, true);
    _pageInfo->tglEnable(true);
    if (isErr) {
        GameManager::PlaySE(MrlSE::se0003);
        ModalCommon::Create(msg, Bind(this, &PtModalExchangeList::BtnFuncModalCom_End), true, UISortOrder::ItemDetail);
        co_return;
    }
    UICommonMessage::Create(msg, {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

// ---- The mode

void PtModalExchangeList::SetGetMode(int mode) {
    if (!CheckPushEnable()) return;
    // A tap during a running change, or on the current mode, does nothing but give push back.
    if (nowUpdate || mode == _getMode) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_ChangeMode(mode));
}

Routine PtModalExchangeList::ConnectFunc_ChangeMode(int mode) {
    // nowUpdate, the touch block and push guard the whole change and are undone in reverse order
    // at the end; a new early return would have to undo them too.
    nowUpdate = true;
    GameManager::SetTouchDisable(true, UISortOrder::Top);
    SetPushEnable(false);
    // The picks belong to the old mode's offers, so they go before the list changes.
    _ClearSaleSelectBuf();
    _getMode = mode;
    co_await ConnectFunc_GetItemList(mode);
    _Rebuild();
    _pageInfo->tgl_GetMode.at(mode)->SetIsOnWithoutNotify(true);
    UpdatePageInfo();
    SetPushEnable(true);
    GameManager::SetTouchDisable(false, UISortOrder::Top);
    nowUpdate = false;
}

}  // namespace MrlApp::Scenes::Point
