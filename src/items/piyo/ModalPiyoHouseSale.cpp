// Sale mode: up to ten entries that sell now are chosen, each with a quantity, and sold in one request.

#include "actions/farm/ActionHistory.h"
#include "actions/farm/ExteriorActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "items/piyo/ExteriorItemList.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "platform/anim/Animator.h"
#include "texts/Piyohouse.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnailCom.h"

namespace MrlApp::Scenes::PiyoHouse {

using namespace UI;
using namespace TextLabel;

namespace {

// Must match the slot that OnStart loads the house's texts into.
constexpr int TextPiyo = 0;

}  // namespace

void ModalPiyoHouse::btnFuncSaleMode(bool mode) {
    if (!CheckPushEnable()) return;
    if (mode != _isSellMode) {
        GameManager::PlaySE_OK();
        _StartSellMode(mode);
    }
    SetPushEnable(true);
}

// The order matters in both directions. On entering, the flag is set first, because the buttons
// and each new cell read it, and the list is narrowed before the cells are rebuilt from it. On
// leaving, the choice is dropped while its cells still exist, and then the list is widened and
// shown again.
void ModalPiyoHouse::_StartSellMode(bool mode) {
    if (mode) {
        _isSellMode = true;
        _UpdateDispSellMode();
        ExteriorList().SetSellMode(true);
        _UpdateExteriorListMenu();
        _sellList.clear();
        _UpdateClearButton();
        return;
    }
    _ClearSaleSelect();
    _isSellMode = false;
    _UpdateDispSellMode();
    ExteriorList().SetSellMode(false);
    RemoveDisplayList();
    UpdateScrollView();
}

void ModalPiyoHouse::_UpdateExteriorListMenu() {
    RemoveDisplayList();
    UpdateScrollView();
}

void ModalPiyoHouse::_UpdateDispSellMode() {
    SetActiveObject("BTN_azukeru_makiba", !_isSellMode, CanvasName);
    SetActiveObject("BTN_azukeru_warehouse", !_isSellMode, CanvasName);
    SetAzukaruOff(!_isSellMode);
    SetActiveObject("BTN_SelectClear", _isSellMode, CanvasName);
    // Only hidden here. On entering nothing is chosen yet, and _SelectSell shows the button with
    // the first choice.
    if (!_isSellMode) SetActiveObject("BTN_Sale", false, CanvasName);
    const int caption = _isSellMode ? PIYOHOUSE_MAIN_BTN_END : PIYOHOUSE_MAIN_BTN_SALE;
    SetTextMesh("TXM_sale", GetGameText(caption, TextPiyo), "BTN_Sale_mode", CanvasName);
    _SetSellBoard();
}

// Slides the sale sign in or out. _disposable is set while the way out is still running and is
// cleared when that ends. Without the board or its animator, nothing happens and the mode works
// without a sign.
void ModalPiyoHouse::_SetSellBoard() {
    const auto top = GetGameObject("Signboard_Sale", CanvasName);
    const auto board = top ? top->Find("Signboard") : nullptr;
    const auto animator = GetAnimetorComponent(top, true);
    if (!board || !animator) return;
    if (_isSellMode) {
        // Coming back to sale mode while the sign is still sliding out: the waiting routine must
        // be stopped, or its end would hide the sign that has just been shown.
        if (_disposable) {
            StopAndClear(_disposable);
            board->SetActive(false);
        }
        board->SetActive(true);
        animator->Play("signboard_anim_in");
        return;
    }
    // A sign already hidden has nothing to slide out, so changing the page's look outside sale
    // mode starts no animation.
    if (!board->IsActiveSelf()) return;
    animator->Play("signboard_anim_out");
    _disposable =
        StartRoutine(board, Utility::AnimStopWaitCoroutine(animator, "signboard_anim_end", Bind(this, [this, board] {
                                                               board->SetActive(false);
                                                               _disposable = nullptr;
                                                           })));
}

// Compares the entries' keys, not the cells, so a cell made anew for the same entry still counts
// as chosen.
bool ModalPiyoHouse::_CheckSellSelectItem(const DisplayItemData& item) const {
    return std::ranges::any_of(_sellList,
                               [&](const auto& chosen) { return chosen->Data->GetKey() == item.Data->GetKey(); });
}

// A fresh cell shows whether it is chosen, and gives way to a full choice.
void ModalPiyoHouse::_ShowChoice(const DisplayItemData& item) const {
    if (!_isSellMode) return;
    const auto chosen =
        std::ranges::find_if(_sellList, [&](const auto& c) { return c->Data->GetKey() == item.Data->GetKey(); });
    const bool isChosen = chosen != _sellList.end();
    // The number shown is the place in the choice, counted from 1: the third entry chosen shows 3.
    // The quantity comes from the chosen item, as the fresh cell starts at the whole stack.
    if (isChosen)
        item.Thumbnail->SetSelectFrame(true, static_cast<int>(chosen - _sellList.begin()) + 1, (*chosen)->Quantitiy);
    item.Thumbnail->SetActive(isChosen || CountOf(_sellList) < _SelectSellMax);
}

// Chooses the entry, or drops it if it was chosen. The cell's frame, the numbers of the others and
// the two buttons are kept in step with _sellList. A key with no cell on display is ignored.
void ModalPiyoHouse::_SelectSell(int key) {
    const Ref<DisplayItemData> item = DicItems.Get(ExteriorList().GetIndex(key));
    if (!item) return;
    const auto chosen =
        std::ranges::find_if(_sellList, [&](const auto& c) { return c->Data->GetKey() == item->Data->GetKey(); });
    if (chosen == _sellList.end()) {
        if (CountOf(_sellList) >= _SelectSellMax) return;
        _sellList.push_back(item);
        item->Thumbnail->SetSelectFrame(true, CountOf(_sellList), item->Quantitiy);
        SetActiveObject("BTN_Sale", true, CanvasName);
        _UpdateClearButton();
        // The tenth choice makes the cells outside it inactive, which shows that no more can be
        // added.
        if (CountOf(_sellList) >= _SelectSellMax) {
            for (const auto& [index, shown] : DicItems) {
                if (!_CheckSellSelectItem(*shown)) shown->Thumbnail->SetActive(false);
            }
        }
        return;
    }
    // Checked before the erase, while the count is still ten. Going from ten to nine opens a
    // place, so the inactive cells come back.
    if (CountOf(_sellList) >= _SelectSellMax) _ChangeAllActive(true);
    _sellList.erase(chosen);
    item->Thumbnail->SetSelectFrame(false);
    // Closes the gap in the numbers: with A, B and C chosen, dropping B turns C from 3 into 2.
    for (int i = 0; i < CountOf(_sellList); ++i) _sellList[i]->Thumbnail->SetSelectIndex(i + 1);
    if (_sellList.empty()) SetActiveObject("BTN_Sale", false, CanvasName);
    _UpdateClearButton();
}

void ModalPiyoHouse::_ChangeAllActive(bool isActive) {
    for (const auto& [index, item] : DicItems) item->Thumbnail->SetActive(isActive);
}

// Opens the quantity dialog, and only for an entry already chosen in sale mode; other presses just
// free the guard. The dialog starts from the quantity set so far.
void ModalPiyoHouse::ActionPlatePressThumbnail(int key) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const Ref<DisplayItemData> item = DicItems.Get(ExteriorList().GetIndex(key));
    const auto entry = ExteriorList().GetItemDataById(key);
    if (!_isSellMode || !item || !entry || !_CheckSellSelectItem(*item)) return SetPushEnable(true);
    ModalSellSelectNum::Create(entry, item->Quantitiy, ThumbMgr(), Bind(this, &ModalPiyoHouse::_ActionSellSelectNumEnd),
                               ModalOnModalOrder, {}, 0, true);
}

// The guard is freed before the answer is looked at, so none of the early returns can leave it
// taken. An answer below 1, or one whose entry has no cell now, keeps the earlier quantity.
void ModalPiyoHouse::_ActionSellSelectNumEnd(Ref<SceneArgument> arg) {
    if (IsDestroyed()) return;
    SetPushEnable(true);
    const auto answer = arg.As<ModalSellSelectNumArgment>();
    if (!answer) return;
    const Ref<DisplayItemData> item = DicItems.Get(ExteriorList().GetIndexByData(answer->Data));
    if (!item || answer->Select < 1) return;
    item->Quantitiy = answer->Select;
    item->Thumbnail->SetSelectQuantitiy(answer->Select);
}

void ModalPiyoHouse::btnFuncSaleClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    ClearSellAll();
    SetPushEnable(true);
}

// Unlike _ClearSaleSelect, which returns at once when nothing is chosen, this makes the cells
// active in any case. A chosen item can outlast its thumbnail's object, so that is checked before
// the frame is touched.
void ModalPiyoHouse::ClearSellAll() {
    _ChangeAllActive(true);
    for (const auto& item : _sellList) {
        if (item->Thumbnail->GO) item->Thumbnail->SetSelectFrame(false);
    }
    _ClearSaleSelect();
}

// Every rebuild of the cells calls this, so that nothing stays chosen that is not shown.
void ModalPiyoHouse::_ClearSaleSelect() {
    if (_sellList.empty()) return;
    // The list is emptied before the loop runs, so the button update below already finds nothing
    // chosen. ResetSellParam takes back the quantity that btnFuncSaleExe may have written on the
    // entry.
    for (const auto& item : std::exchange(_sellList, {})) {
        item->Data->ResetSellParam();
        if (item->Thumbnail->GO) item->Thumbnail->SetSelectFrame(false);
    }
    SetActiveObject("BTN_Sale", false, CanvasName);
    _UpdateClearButton();
    _ChangeAllActive(true);
}

// Clear takes a tap only while something is chosen: with nothing, it greys as it has nothing to clear.
void ModalPiyoHouse::_UpdateClearButton() { SetButtonInteractable("BTN_SelectClear", !_sellList.empty(), CanvasName); }

// Asks before selling. The question gets the rows and not the cells, so each chosen quantity is
// first written onto its row. The guard stays taken until _ActionSaleItems.
void ModalPiyoHouse::btnFuncSaleExe() {
    if (!CheckPushEnable()) return;
    if (_sellList.empty()) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    std::vector<Ref<IItemDataData>> rows;
    for (const auto& item : _sellList) {
        item->Data->SetSellQuantitiy(item->Quantitiy);
        rows.push_back(item->Data);
    }
    // Over the hub menu, as the house's other dialogs are: at the house's own order the Menu stayed bright over the
    // question and took taps, and a screen chosen there opened with the question still standing over it.
    ModalSaleCheck::Create(rows, ThumbMgr(), Bind(this, &ModalPiyoHouse::_ActionSaleItems), ModalOnModalOrder, {}, 0);
}

// A refusal keeps the choice, so the player can change it and ask again. After a yes, the guard
// stays taken until the reload at the end of the sale.
void ModalPiyoHouse::_ActionSaleItems(bool isOk) {
    if (IsDestroyed()) return;
    if (!isOk) return SetPushEnable(true);
    StartRoutine(this, ConnectFunc_SellExterior());
}

// Sends the whole choice as one request, tells the result, and then loads the list again, whether
// or not the sale went through. The entry's key, its item id and the quantity make up each line of
// the request.
Routine ModalPiyoHouse::ConnectFunc_SellExterior() {
    const auto param = Make<ActionFarmParam>();
    for (const auto& item : _sellList)
        param->Add(Make<ActionHistoryExteriorSell>(item->Data->GetKey(), item->Data->GetId(), item->Quantitiy));
    // Asks for as many pages as the screen's own load. The order here does not decide what is
    // shown, because the reload below asks again in the player's order.
    const auto action = Make<Parts::ActionExteriorSell>(
        param, Parts::ActionExterior::Categories{}, 1,
        GameManager::UserData->Profile->exteriorMax / UserExterior::NumPerPage + 1, SortType::GetNew);
    // A level that comes with the sale waits for its word, which its window would cover.
    const auto notices = GameManager::NoticeChecker();
    if (notices) notices->SetWait(true);
    // Must be read before the request, as the gain is the difference: 1200 before and 1500 after
    // tell of 300 coins. A gain of 0 adds no line.
    const int coinsBefore = GameManager::UserData->Profile->deny;
    co_await action->ASyncExecute();
    const bool isOk = action->Result->IsOk();
    GameManager::PlaySE(isOk ? MrlSE::se0016 : MrlSE::se0003);
    std::string message =
        isOk ? GetGameText(PIYOHOUSE_MAIN_MSG_SALE, TextPiyo) : Localize("売却出来ませんでした（エラー）");
    // As the warehouse's sale says it: the house shows no coins, so the word says what the sale brought.
    if (const int earned = GameManager::UserData->Profile->deny - coinsBefore; isOk && earned > 0)
        message += "\n" + Strings::Replace(Localize("#num#コインを手に入れました。"), "#num#", Format::Grouped(earned));
    // The hold on notices ends when this message closes, not when the request does. It has to be
    // let go after a failed sale too, and so the callback does not look at the result.
    UICommonMessage::Create(
        message,
        [notices](Ref<SceneArgument>) {
            if (notices) notices->SetWait(false);
        },
        GetNextSortOrder());
    // The request has its own copy of the keys and quantities by now, so the choice can go. After
    // a failure, the player chooses again from the fresh list.
    ClearSellAll();
    co_await _ReloadListMenu();
}

}  // namespace MrlApp::Scenes::PiyoHouse
