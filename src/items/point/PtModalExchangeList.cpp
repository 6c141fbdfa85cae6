#include "items/point/PtModalExchangeList.h"

#include "actions/CraftActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/point/PtModalItemExchange.h"
#include "platform/ui/CanvasGroup.h"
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
    SetPushButon(BtnExchange, Bind(this, &PtModalExchangeList::btnFuncSellExe));
    if (const auto clear = _pageInfo->obj_btn_SelectClear ? _pageInfo->obj_btn_SelectClear->GetComponent<Button>()
                                                          : Handle<Button>()) {
        clear->onRefusedClick.Add(this, [clear] {
            UICommonMessage::SayWhileGrey(clear, Localize("解除する選択がありません。"), UISortOrder::ItemDetail);
        });
    }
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
    for (const char* name : {ToggleItemGet, TogglePointGet})
        _pageInfo->tgl_GetMode.push_back(GetToggleComponent(name, PartsCategory));
    if (_getMode != 0) {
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
    const auto entry = ItemList()->GetSlotData(index);
    const int key = entry ? entry->Data->OpusId : 0;
    const auto thumbnail =
        Make<ItemThumbnailItemGet>(thumObj, ThumbMgr(), Bind(this, &PtModalExchangeList::ActionTapThumbnail),
                                   Bind(this, &PtModalExchangeList::ActionPressThumbnail),
                                   Bind(this, &PtModalExchangeList::ActionPlatePressThumbnail));
    const auto display = Make<DisplayItemData>(key, thumbnail);
    thumbnail->SetIconData(key, entry ? entry->Data : nullptr);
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
        const int position = static_cast<int>(std::ranges::find(_selectList, item) - _selectList.begin()) + 1;
        item->Thumbnail->SetSelectFrame(true, position, item->Data->SellQuantitiy);
    } else if (CountOf(_selectList) >= _SelectSellMax) {
        item->Thumbnail->SetActive(false);
    } else if (!item->Data) {
        _FadeNoneHeld(item);
    }
}

// An offer of which none is stored stays faded but takes a tap, to say why it cannot be picked.
void PtModalExchangeList::_FadeNoneHeld(const Ref<DisplayItemData>& item) {
    item->Thumbnail->SetActive(true);
    if (item->Thumbnail->CvGroup) item->Thumbnail->CvGroup->alpha = 0.5f;
}

std::string PtModalExchangeList::_MaterialName(int key) const {
    const auto shown = Utility::GetUtilityItemData(DataType::Farm, GetMaterialId(key));
    return shown ? shown->Name : "";
}

bool PtModalExchangeList::_CheckSellSelectItem(const Ref<DisplayItemData>& item) {
    if (!item->Data) return false;
    for (auto& selected : _selectList) {
        if (selected->Data->GetKey() != item->Data->GetKey()) continue;
        // A rebuilt cell takes the old one's place in the selection.
        item->Data->SetSellQuantitiy(selected->Data->SellQuantitiy);
        item->Data->SetSellIndex(selected->Data->SellIndex);
        selected = item;
        return true;
    }
    return false;
}

bool PtModalExchangeList::_IsSelected(const Ref<DisplayItemData>& item) const {
    return std::ranges::find(_selectList, item) != _selectList.end();
}

Ref<PtModalExchangeList::DisplayItemData> PtModalExchangeList::_CellOf(int key) const {
    const int index = ItemList()->GetIndexByKey(key);
    return index >= 0 ? DicItems.Get(index) : nullptr;
}

// ---- The numbers of a point offer

int PtModalExchangeList::GetMaterialQuantity(int key) const {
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
    return needed < 1 || chosen < 1 ? 0 : chosen / needed;
}

int PtModalExchangeList::GetPointAll() const {
    int total = 0;
    for (const auto& selected : _selectList) {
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
    if (!cell) return;
    // An offer whose material is not held has nothing to give.
    if (!cell->Data) {
        return _Say(Strings::Replace(Localize("#name#は倉庫にないので交換できません。"), "#name#", _MaterialName(key)));
    }
    if (!_IsSelected(cell)) {
        if (CountOf(_selectList) >= _SelectSellMax) return;
        // Only whole lots are traded: with less than one there is nothing to pick, and the tag and the confirmation
        // name the lots that go, not all that is held.
        const int needed = GetMaterialQuantity(key);
        if (cell->Quantitiy < needed) {
            std::string words = Localize("#name#は#num#個ずつの交換です。いまは#have#個あります。");
            words = Strings::Replace(std::move(words), "#name#", _MaterialName(key));
            words = Strings::Replace(std::move(words), "#num#", std::to_string(needed));
            return _Say(Strings::Replace(std::move(words), "#have#", std::to_string(cell->Quantitiy)));
        }
        const int chosen = needed > 1 ? cell->Quantitiy / needed * needed : cell->Quantitiy;
        cell->Data->SetSellQuantitiy(chosen);
        _selectList.push_back(cell);
        cell->Thumbnail->SetSelectFrame(true, CountOf(_selectList), chosen);
        _SetExchangeButton();
        if (CountOf(_selectList) == _SelectSellMax) _ChangeAllActive(false);
        return;
    }
    if (CountOf(_selectList) == _SelectSellMax) _ChangeAllActive(true);
    std::erase(_selectList, cell);
    cell->Thumbnail->SetSelectFrame(false);
    for (int i = 0; i < CountOf(_selectList); ++i) _selectList[i]->Thumbnail->SetSelectIndex(i + 1);
    _SetExchangeButton();
}

void PtModalExchangeList::_Say(const std::string& words) const {
    UICommonMessage::Create(words, {}, _sceneArg->OnModalOrder + 2);
}

void PtModalExchangeList::_ChangeAllActive(bool isActive) {
    for (const auto& [index, cell] : DicItems) {
        if (_IsSelected(cell)) continue;
        if (isActive && !cell->Data) {
            _FadeNoneHeld(cell);
        } else {
            cell->Thumbnail->SetActive(isActive);
        }
    }
}

void PtModalExchangeList::_ClearSaleSelectBuf() {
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
    _ChangeAllActive(true);
    SetPushEnable(true);
}

// ---- Items for points

void PtModalExchangeList::btnFuncSellExe() {
    if (!CheckPushEnable()) return;
    const int total = GetPointAll();
    if (_selectList.empty()) return SetPushEnable(true);
    // Nothing to gain: the confirmation would read as a sale for money.
    if (total < 1) {
        SetPushEnable(true);
        return _Say(Localize("まとまった数を選んでから交換してください。"));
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
    if (!isOk) return SetPushEnable(true);
    StartRoutine(this, ConnectFunc_ItemToPoint());
}

Routine PtModalExchangeList::ConnectFunc_ItemToPoint() {
    const std::string format = GetGameText(EXCHANGE_LIST_GETPOINT);
    std::string message = GetGameText(EXCHANGE_LIST_GETPOINT_ERR);
    bool isError = false;
    const int before = GameManager::UserData->Profile->point;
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
    if (nowUpdate || mode == _getMode) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_ChangeMode(mode));
}

Routine PtModalExchangeList::ConnectFunc_ChangeMode(int mode) {
    nowUpdate = true;
    GameManager::SetTouchDisable(true, UISortOrder::Top);
    SetPushEnable(false);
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
