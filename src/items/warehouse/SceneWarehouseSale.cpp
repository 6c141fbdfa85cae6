// Sale mode: up to ten slots are selected, and sold together.

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/warehouse/SceneWarehouse.h"
#include "items/warehouse/TakeRecords.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "texts/Warehouse.h"
#include "ui/lists/SlotList.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Warehouse {

using namespace UI;

namespace {

constexpr int SelectSellMax = 10;
constexpr const char* SaleButtons[] = {"BTN_Sale", "BTN_SelectClear"};

// Selected slots are numbered from 1 in _ShowSelection, so 0 means not selected. A blank cell's
// null slot counts as not selected.
bool IsSelected(const Ref<SlotData>& slot) { return slot && slot->SellIndex > 0; }

}  // namespace

void SceneWarehouse::_ActionSellMode() {
    // The flag is set before the rest runs because _UpdateDispSellMode and _MakeCell read it. A
    // second call in sale mode does nothing.
    if (std::exchange(_isSellMode, true)) return;
    _UpdateDispSellMode();
    // The list is switched before the rebuild, which takes its page count and its slots from it.
    _slotList->SetRefineSell(true);
    _Rebuild(0);
}

void SceneWarehouse::_ActionListMode() {
    if (!std::exchange(_isSellMode, false)) return;
    // Goes first, while _dicItems still holds the cells whose frames must come off and before the
    // list changes.
    _ClearSaleSelect();
    _UpdateDispSellMode();
    _slotList->UpdateMasterData();
    _slotList->SetRefineSell(false);
    _Rebuild(0);
}

// Brings buttons, marks and signboard in line with _isSellMode, which the callers have already
// changed.
void SceneWarehouse::_UpdateDispSellMode() {
    GameManager::PlaySE(MrlSE::se0001);
    for (const char* name : SaleButtons) Require(name)->SetActive(_isSellMode);
    Require("BTN_Plus")->SetActive(!_isSellMode);
    _ShowSelection();

    const auto signboard = Require("Signboard_Sale");
    const auto animator = signboard->GetComponent<Animator>();
    // Stops a pending hide from the last time sale mode was left. If it went on, it would switch
    // off the signboard that is being shown again.
    StopAndClear(_disposable);
    signboard->SetActive(true);
    animator->Play(_isSellMode ? "signboard_anim_in" : "signboard_anim_out");
    if (_isSellMode) return;
    // Only leaving gets here: the signboard stays active until its way out has played, and is then
    // hidden.
    _disposable = StartRoutine(signboard, Utility::AnimStopWaitCoroutine(animator, "signboard_anim_end",
                                                                         [signboard] { signboard->SetActive(false); }));
}

// Draws the sale state on a freshly built cell. The selection lives in the slots, so a page built
// after the choice was made still shows its frames, numbers and quantities. Blank cells get no
// marks.
void SceneWarehouse::_ShowSaleMarks(const ItemData& cell) const {
    if (!cell.Data) return;
    const Ref<UserFarmItem> item = cell.Data->GetFirstItem();
    cell.Thumbnail->SetPrice(true, true, ModalSaleCheck::UnitPrice(item, item->MItem));
    if (IsSelected(cell.Data)) cell.Thumbnail->SetSelectFrame(true, cell.Data->SellIndex, cell.Data->SellQuantitiy);
    cell.Thumbnail->SetActive(IsSelected(cell.Data) || CountOf(_sellList) < SelectSellMax);
}

// Numbers the selected slots, and greys the others out once no more can be selected.
void SceneWarehouse::_ShowSelection() {
    // Numbers follow the order in _sellList and close up after a removal: when the second of three
    // is taken out, the third becomes 2. This comes before the cells are drawn, as IsSelected
    // reads the number that is set here.
    for (int i = 0; i < CountOf(_sellList); ++i) _sellList[i]->SetSellIndex(i + 1);
    for (const auto& [index, cell] : _dicItems) {
        if (IsSelected(cell->Data)) cell->Thumbnail->SetSelectIndex(cell->Data->SellIndex);
        cell->Thumbnail->SetActive(IsSelected(cell->Data) || CountOf(_sellList) < SelectSellMax);
    }
    // Selling and clearing can be pressed only while something is selected.
    for (const char* name : SaleButtons) Require<Button>(name)->SetInteractable(!_sellList.empty());
}

// Toggles one slot. The index belongs to the list as it stands now.
void SceneWarehouse::_SelectSell(int index) {
    const Ref<SlotData> slot = _slotList->GetSlotData(index);
    // The erase does both the test and the removal: 0 erased means the slot was not selected and
    // is to be added, 1 means it has just been taken out.
    const bool isOn = std::erase(_sellList, slot) == 0;
    // An eleventh slot is turned away before anything is changed on it.
    if (isOn && CountOf(_sellList) >= SelectSellMax) return;
    // A removed slot is no longer in _sellList, so _ShowSelection will not touch its number; it
    // has to be cleared here.
    slot->ResetSellParam();
    if (isOn) {
        _sellList.push_back(slot);
        // A newly selected slot starts with its whole quantity; _OnPlatePress can change that
        // afterwards.
        slot->SetSellQuantitiy(slot->GetQuantitiy());
    }
    // The slot may have no cell built yet. Its selection is kept all the same, and _ShowSaleMarks
    // draws it when the cell is made. After the push, the size of _sellList is the new slot's own
    // number.
    if (const Ref<ItemData> cell = _dicItems.Get(index))
        cell->Thumbnail->SetSelectFrame(isOn, CountOf(_sellList), slot->SellQuantitiy);
    _ShowSelection();
}

void SceneWarehouse::_ClearSaleSelect() {
    for (const auto& [index, cell] : _dicItems) {
        // The frames come off before the slots are reset, because IsSelected can no longer tell
        // which cells had one after that.
        if (IsSelected(cell->Data)) cell->Thumbnail->SetSelectFrame(false);
    }
    // The list is already empty when _ShowSelection runs, so the greyed cells are freed and the
    // sale buttons are disabled.
    for (const Ref<SlotData>& slot : std::exchange(_sellList, {})) slot->ResetSellParam();
    _ShowSelection();
}

// Lets the player change how many units of a selected slot are sold. The key must hold an int, or
// std::any_cast throws.
Routine SceneWarehouse::_OnPlatePress(std::any key) {
    const Ref<ItemData> cell = _dicItems.Get(_slotList->GetIndexByKey(std::any_cast<int>(key)));
    // A slot without a built cell, or one that is not selected, opens no dialog.
    if (!cell || !IsSelected(cell->Data)) co_return;
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalSellSelectNum::Create(cell->Data, cell->Data->SellQuantitiy, _thumbMgr, closed->EndModal(),
                               UISortOrder::ItemDetail, {}, 0, true);
    co_await closed;
    // The slot's quantity is what _Sell reads later; the line below only brings the card in step
    // with it.
    cell->Data->SetSellQuantitiy(closed->Argument<ModalSellSelectNumArgment>()->Select);
    cell->Thumbnail->SetSelectQuantitiy(cell->Data->SellQuantitiy);
}

Routine SceneWarehouse::_ActionSell() {
    if (_sellList.empty()) co_return;
    const auto answer = UIUtility::CreateWaitProcedure();
    // The title row over the shelf: its tabs, its count and its sort lay round the question's ribbon.
    ModalSaleCheck::Create(
        {_sellList.begin(), _sellList.end()}, _thumbMgr, [answer](bool isYes) { answer->CallbackEndInt(isYes); },
        UISortOrder::ItemDetail, {}, 0, {}, true, Require("Shelf")->Require("Row")->Children());
    co_await answer;
    if (answer->IntArgument() != 0) co_await _Sell();
    StartTutorial(Tutorial::SceneNo::Warehouse);
}

Routine SceneWarehouse::_Sell() {
    // Lasts until this routine ends, so touches stay blocked while the action is under way.
    const TouchBlock block;
    const auto param = Make<ActionFarmParam>();
    for (const auto& slot : _sellList) AddTakeRecords<ActionHistorySell>(*param, slot->Items(), slot->SellQuantitiy);
    const Ref<UserProfile> profile = GameManager::UserData->Profile;
    // Read before the action runs, so that the gain can be told from the difference: 500 before
    // and 620 after is reported as 120.
    const int coinsBefore = profile->deny;
    // A level that the sale reaches waits for the sale's word, which its window would cover, as far as its edges.
    const auto notices = GameManager::NoticeChecker();
    if (notices) notices->SetWait(true);
    _heldStockMax = profile->warehouseMax;
    // Runs when the result window is done, or directly on failure. The notices are released before
    // the scene is checked, so their wait ends even if the scene is gone by then.
    const SceneArgument::Handler liftNotices = [notices, scene = Handle<SceneWarehouse>(this)](Ref<SceneArgument>) {
        if (notices) notices->SetWait(false);
        if (!scene) return;
        scene->_heldStockMax.reset();
        scene->_UpdateStockNum();
    };
    const auto action = Make<ActionFarmSell>(profile, param);
    co_await action->ASyncExecute();

    const auto result = action->GetResult();
    if (result->IsOk()) {
        // The warehouse shows no coins, so the word says what the sale brought.
        std::string words = _textList->Get(TextLabel::WH_SOLD);
        if (const int earned = GameManager::UserData->Profile->deny - coinsBefore; earned > 0)
            words +=
                "\n" + Strings::Replace(Localize("#num#コインを手に入れました。"), "#num#", Format::Grouped(earned));
        UICommonMessage::Create(words, liftNotices, UISortOrder::ItemDetail);
    } else {
        // The error dialog is not given the handler, so the notices and the held maximum are
        // released here.
        liftNotices(nullptr);
        ModalCommon::Create(result->Message, {}, true, UISortOrder::ItemDetail);
    }
    // The goods are gone even when only the upload failed.
    if (!result->IsApplied()) co_return;
    // The selection is dropped before the slots change and the cells are rebuilt, as it refers to
    // the slots as they were before the sale.
    _ClearSaleSelect();
    for (const auto& row : result->updateFarmItems) _slotList->UpdateItemBySell(*row);
    _Refresh();
}

Routine SceneWarehouse::_SelectSellMode(int index) {
    if (_isSellMode) co_return;
    // The slot is fetched before the toggle is switched, since the index counts in the list shown
    // until then. Afterwards the slot itself is looked up for its new index.
    const Ref<SlotData> slot = _slotList->GetSlotData(index);
    Require<Toggle>("TG_Category02")->SetIsOn(true);
    // A slot that is missing from the new list gives a negative index and is not selected;
    // _ActionSell then finds an empty selection and returns.
    if (const int saleIndex = _slotList->GetIndexByData(slot); saleIndex >= 0) _SelectSell(saleIndex);
    co_await NextFrame();
    const TouchBlock block(UISortOrder::WarehouseBase + 1);
    co_await _ActionSell();
}

}  // namespace MrlApp::Scenes::Warehouse
