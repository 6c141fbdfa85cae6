// The market's sale tab.

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalRefine.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/warehouse/TakeRecords.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Toggle.h"
#include "shops/market/SceneStore.h"
#include "texts/Store.h"
#include "ui/lists/SlotList.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Store {

using namespace UI;
using Warehouse::SlotData;
using Warehouse::SlotList;

namespace {

constexpr auto BuyTab = "TG_Category01";
constexpr auto SaleTab = "TG_Category02";
// Shown, hidden, lit and greyed together: both need at least one selected slot.
constexpr std::array SaleButtons{"BTN_Sale", "BTN_SelectClear"};

// Selection numbers start at 1, so 0 can stand for a slot that is not selected.
bool IsSelected(const SlotData& slot) { return slot.SellIndex > 0; }

// The price depends on the level for an otomo; everything else is priced as level 1.
int SalePriceOf(UserFarmItem& item) {
    const Ref<UserOtomo> otomo = item.IsOtomo() ? item.UserOtomo() : nullptr;
    return item.addDeny(otomo ? otomo->lv : 1);
}

}  // namespace

void SceneStore::_SetupSaleControls() {
    const auto bindTab = [this](const char* name, const Callback<>& action) {
        // A switch of tabs changes both toggles, and only the one that goes on may act.
        Require<Toggle>(name)->onValueChanged.Add(this, [action](bool isOn) {
            if (isOn) action();
        });
    };
    bindTab(BuyTab, Bind(this, &SceneStore::_ActionListMode));
    bindTab(SaleTab, Bind(this, &SceneStore::_ActionSellMode));
    _AddButton("BTN_Sale", Bind(this, &SceneStore::_ActionSell));
    // The grey Sell says what it waits for, where a tap with nothing picked went unanswered.
    Require<Button>("BTN_Sale")->onRefusedClick.Add(this, [sale = Handle<Button>(Require<Button>("BTN_Sale"))] {
        UICommonMessage::SayWhileGrey(sale, Localize("売るものを選んでから売却してください。"),
                                      UISortOrder::ItemDetail);
    });
    _AddButton("BTN_SelectClear", _Calling(Bind(this, &SceneStore::_ClearSaleSelect)));
    // So does the grey Clear, which has nothing to clear until something is picked.
    Require<Button>("BTN_SelectClear")
        ->onRefusedClick.Add(this, [clear = Handle<Button>(Require<Button>("BTN_SelectClear"))] {
            UICommonMessage::SayWhileGrey(clear, Localize("選んでいるものがないので、解除するものはありません。"),
                                          UISortOrder::ItemDetail);
        });
}

// _slotList must be set before the dropdown is updated: that applies the saved sort, and
// _SetSortType sends it to the slots only in sell mode.
void SceneStore::_ActionSellMode() {
    // A repeated call would replace the slot list while _sellList still held slots of the old one.
    if (_IsSellMode()) return;
    _slotList = Make<SlotList>(SlotList::DispType::Warehouse, SlotList::SortType::SortOrder, false,
                               ModalRefine::GetRefineData(RefineDispType::Warehouse), true);
    _UpdateDropdown(_listboxSale, UserOption::SortType::StoreSale);
    _UpdateDispSellMode();
}

void SceneStore::_ActionListMode() {
    if (!_IsSellMode()) return;
    // Has to come first, since clearing looks the slots' cells up through _slotList.
    _ClearSaleSelect();
    // The member is null before Dispose runs, which also puts the screen back in buy mode, so the
    // sort applied next goes to the offers.
    std::exchange(_slotList, nullptr)->Dispose();
    _UpdateDropdown(_listbox, UserOption::SortType::Store);
    _UpdateDispSellMode();
}

// Call it after _slotList has been set or cleared: the buttons, signboard, filter mark and cells
// below all follow the mode. The grid goes back to its first page, as the page belonged to the
// other list.
void SceneStore::_UpdateDispSellMode() {
    GameManager::PlaySE_Cansel();
    for (const char* name : SaleButtons) Require(name)->SetActive(_IsSellMode());
    _SetSaleButton(false);
    _UpdateSignboard();
    _ShowRefineMark(ModalRefine::GetRefineData(_RefineType())->IsRefine());
    _Redisplay(true);
}

void SceneStore::_UpdateSignboard() {
    const Handle<SceneObject> signboard = Require("Signboard_Sale");
    const auto animator = signboard->GetComponent<Animator>();
    // Going back to the sale tab while the sign is still leaving would otherwise let the pending
    // routine hide the sign just shown.
    StopAndClear(_signboardHide);
    if (_IsSellMode()) {
        signboard->SetActive(true);
        return animator->Play("signboard_anim_in");
    }
    animator->Play("signboard_anim_out");
    // The sign is switched off only after its leaving animation, and the routine is kept so that
    // the next change can stop it.
    _signboardHide = StartRoutine(
        signboard,
        Utility::AnimStopWaitCoroutine(animator, "signboard_anim_end", [signboard] { signboard->SetActive(false); }));
}

void SceneStore::_SetSaleButton(bool isInteractable) {
    for (const char* name : SaleButtons) Require<Button>(name)->SetInteractable(isInteractable);
}

void SceneStore::_FillSaleCell(ItemData& cell) {
    // The grid may ask for cells past the last slot; these are given null and stay empty.
    const Ref<SlotData> slot = cell.Index < _slotList->Count() ? _slotList->GetSlotData(cell.Index) : nullptr;
    cell.Thumbnail->SetWarehouseData(slot);
    if (!slot) return;
    cell.Thumbnail->SetPrice(true, true, SalePriceOf(*slot->GetFirstItem()));
    // A rebuilt cell knows nothing of the selection, so its frame, number and quantity come back
    // from the slot.
    if (IsSelected(*slot)) cell.Thumbnail->SetSelectFrame(true, slot->SellIndex, slot->SellQuantitiy);
    cell.Thumbnail->SetActive(_IsSelectable(cell.Index));
}

// ---- The selection

Ref<ItemThumbnail00> SceneStore::_ThumbnailOf(const Ref<SlotData>& slot) const {
    const Ref<ItemData> cell = _dicItems.Get(_slotList->GetIndexByData(slot));
    return cell ? cell->Thumbnail : nullptr;
}

bool SceneStore::_IsSelectable(int index) const {
    // With ten slots selected, an eleventh is refused, but the ten stay selectable so that a tap
    // can take one out. The index check keeps empty cells from asking for a slot.
    return CountOf(_sellList) < _SelectSellMax ||
           (index < _slotList->Count() && IsSelected(*_slotList->GetSlotData(index)));
}

// Toggles a slot. With A, B and C selected as 1, 2 and 3, a tap on A removes it, and
// _UpdateSelection renumbers B to 1 and C to 2.
void SceneStore::_SelectSell(int index) {
    const Ref<ItemData> cell = _dicItems.Get(index);
    if (!cell || !_IsSelectable(index)) return;
    const Ref<SlotData> slot = _slotList->GetSlotData(index);
    if (IsSelected(*slot)) {
        std::erase(_sellList, slot);
        _Deselect(slot);
    } else {
        _sellList.push_back(slot);
        // A new selection offers the slot's whole quantity; the dialog behind the tag can change
        // it.
        slot->SetSellQuantitiy(slot->GetQuantitiy());
        // The slot is already in the list, so the count is its own number: the third one gets 3.
        cell->Thumbnail->SetSelectFrame(true, CountOf(_sellList), slot->SellQuantitiy);
    }
    _UpdateSelection();
}

void SceneStore::_Deselect(const Ref<SlotData>& slot) {
    // The slot is reset even when it has no cell, or a later cell would show it as selected.
    slot->ResetSellParam();
    if (const auto thumbnail = _ThumbnailOf(slot)) thumbnail->SetSelectFrame(false);
}

void SceneStore::_ClearSaleSelect() {
    // The list is emptied before the slots are reset, so the update below finds no selection,
    // frees all greyed cells and greys the buttons.
    for (const Ref<SlotData>& slot : std::exchange(_sellList, {})) _Deselect(slot);
    _UpdateSelection();
}

void SceneStore::_UpdateSelection() {
    int number = 0;
    for (const Ref<SlotData>& slot : _sellList) {
        // Numbers follow the list order and close the gap that a removed slot leaves.
        slot->SetSellIndex(++number);
        if (const auto thumbnail = _ThumbnailOf(slot)) thumbnail->SetSelectIndex(number);
    }
    // Each built cell is checked again, because reaching or leaving the limit changes the cells
    // that were not tapped.
    for (const auto& [index, cell] : _dicItems) cell->Thumbnail->SetActive(_IsSelectable(index));
    _SetSaleButton(!_sellList.empty());
}

ClickEvents::PressRoutine SceneStore::_TagPress() {
    return _WithKey(Bind(this, &SceneStore::_ActionTagPressThumbnail));
}

void SceneStore::_ActionTagPressThumbnail(int key) {
    // Only selected slots have a quantity to change. On the buy tab the list is empty, so a press
    // ends here.
    const auto slot = std::ranges::find(_sellList, key, &SlotData::GetKey);
    if (slot == _sellList.end()) return;
    ModalSellSelectNum::Create(*slot, (*slot)->GetQuantitiy(), _thumbMgr,
                               Bind(this, &SceneStore::_ActionSellSelectNumEnd), UISortOrder::ItemDetail, nullptr, 0,
                               true);
}

void SceneStore::_ActionSellSelectNumEnd(Ref<SceneArgument> arg) {
    // Past this point _ThumbnailOf needs _slotList, which is gone once the buy tab is back.
    if (_isClosed || !_IsSellMode()) return;
    const auto dialog = arg.As<ModalSellSelectNumArgment>();
    const auto slot = dialog->Data.As<SlotData>();
    // Kept in the slot, which the sale reads, so it counts even if no cell is there to show it.
    slot->SetSellQuantitiy(dialog->Select);
    if (const auto thumbnail = _ThumbnailOf(slot)) thumbnail->SetSelectQuantitiy(dialog->Select);
}

// ---- The sale

Routine SceneStore::_ActionSell() {
    if (_sellList.empty()) co_return;
    const auto answer = UIUtility::CreateWaitProcedure();
    // The stall's top: its ribbon lay behind the question's, its tabs and sort round its frame.
    std::vector<Handle<SceneObject>> top;
    for (const char* name : {"Ribbon", "BTN_Home", "BTN_Help", "DD_Sort", "BTN_Refine", "Currency", "Tabs"})
        top.push_back(Require("Stall")->Require(name));
    ModalSaleCheck::Create(
        {_sellList.begin(), _sellList.end()}, _thumbMgr, [answer](bool isYes) { answer->CallbackEndInt(isYes); },
        UISortOrder::ItemDetail, {}, 0, {}, true, std::move(top));
    // The routine rests here until the dialog's callback passes the answer on; No arrives as 0 and
    // leaves the selection untouched.
    co_await answer;
    if (answer->IntArgument() == 0) co_return;

    // Taken only after the answer, and held until the routine ends.
    const TouchBlock block;
    // A level that the sale reaches waits for the sale's word, which its window would cover.
    const auto notices = GameManager::NoticeChecker();
    if (notices) notices->SetWait(true);
    const SceneArgument::Handler liftNotices = [notices](Ref<SceneArgument>) {
        if (notices) notices->SetWait(false);
    };
    const Ref<UserProfile> profile = GameManager::UserData->Profile;
    // Must be read before the sale runs. If the profile goes from 500 to 620, the message names
    // 120; without a gain that line is left out.
    const int coinsBefore = profile->deny;
    // The records are made from _sellList here, before the return to the buy tab clears it.
    const auto action = Make<ActionFarmSell>(profile, _SaleRecords());
    co_await action->ASyncExecute();
    if (const auto result = action->GetResult(); result->IsOk()) {
        // The same words as the warehouse's and the farm's sales: what the sale brought.
        const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_STORE);
        std::string words = Utility::GetText(texts, TextLabel::STORE_SOLD);
        if (const int earned = profile->deny - coinsBefore; earned > 0)
            words +=
                "\n" + Strings::Replace(Localize("#num#コインを手に入れました。"), "#num#", Format::Grouped(earned));
        // The notices stay held until this message ends and calls the handler.
        UICommonMessage::Create(words, liftNotices, UISortOrder::ItemDetail);
    } else {
        // A failed sale has no such message to wait for, so the hold is lifted at once.
        liftNotices(nullptr);
        ModalCommon::Create(result->Message);
    }
    // Switching the toggle runs _ActionListMode, which clears the selection and drops the slot
    // list, after a failed sale too.
    Require<Toggle>(BuyTab)->SetIsOn(true);
}

Ref<ActionFarmParam> SceneStore::_SaleRecords() const {
    const auto param = Make<ActionFarmParam>();
    // Each slot adds records for its chosen quantity, which may be less than it holds.
    for (const Ref<SlotData>& slot : _sellList)
        Warehouse::AddTakeRecords<ActionHistorySell>(*param, slot->Items(), slot->SellQuantitiy);
    return param;
}

}  // namespace MrlApp::Scenes::Store
