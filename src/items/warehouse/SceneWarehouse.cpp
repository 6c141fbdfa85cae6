/*
 * Runs the warehouse screen: its start, its buttons, tabs, sort and filter, and what becomes of an
 * item that the player picks. OnStart makes the slot list, the thumbnails and the click events
 * before the steps that use them, and fades the farm in last. A press is turned from its slot's
 * key into a place in _slotList, then leads to the sale, back to the opener or to the detail
 * window, whose answer returns through _ActionCloseDetail. Results for the opener travel in
 * _sceneArg, which is filled before _SceneDelete closes the screen.
 */
#include "items/warehouse/SceneWarehouse.h"

#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/rules/GaugeGain.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalRefine.h"
#include "items/warehouse/ModalWarehouseExtend.h"
#include "items/warehouse/WarehouseTexts.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"
#include "texts/Farm.h"
#include "texts/Warehouse.h"
#include "tutorial/TutorialManager.h"
#include "ui/lists/SlotList.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Warehouse {

using namespace UI;
using Tutorial::SceneNo;

REGISTER_COMPONENT(SceneWarehouse);

namespace {

// Lies inside the refine button and is lit while a filter is in force. It is set at the start and
// again after each change of filter.
constexpr auto RefineMarker = "BTN_Refine/IMG_btn_bg_on";

Ref<SceneWarehouseArgument> MakeArgument(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                                         const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneWarehouseArgument>();
    argument->TextList = textList;
    argument->ActionHome = actionHome;
    argument->CallbackEnd = actionEnd;
    return argument;
}

// The subfarm flag counts only in attach mode; without that mode the list is the plain
// warehouse's.
SlotList::DispType DispTypeOf(const SceneWarehouseArgument& argument) {
    if (!argument.IsAttachMode) return SlotList::DispType::Warehouse;
    return argument.IsAttachSubfarm ? SlotList::DispType::AttachSubFarm : SlotList::DispType::Attach;
}

}  // namespace

void SceneWarehouse::Create(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                            const SceneArgument::Handler& actionEnd, const Ref<IReturnListData>& data) {
    const auto argument = MakeArgument(textList, actionHome, actionEnd);
    // Without data the argument keeps its initial page, 0.
    if (data) argument->SetData(data->GetPage());
    AddScene<SceneWarehouse>(argument);
}

void SceneWarehouse::CreateSelectAttach(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                                        const SceneArgument::Handler& actionEnd, bool isSubFarm) {
    const auto argument = MakeArgument(textList, actionHome, actionEnd);
    argument->IsAttachMode = true;
    argument->IsAttachSubfarm = isSubFarm;
    AddScene<SceneWarehouse>(argument);
}

Routine SceneWarehouse::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    _sceneArg = args.As<SceneWarehouseArgument>();
    // With no argument of the right type nothing is set up, and the later methods, which read
    // _sceneArg freely, get no buttons to call them.
    if (!_sceneArg) co_return;
    co_await GameMasterData::LoadListboxData("warehouse", [this](Ref<ListboxData> choices) { _listbox = choices; });
    _textList = Make<TextList>();
    co_await LoadWarehouseTexts(_textList);

    const Ref<RefineData> filter = ModalRefine::GetRefineData(RefineDispType::Warehouse);
    // The saved filter goes in as the list is made, so the first pages already obey it.
    _slotList = Make<SlotList>(DispTypeOf(*_sceneArg), SlotList::SortType::SortOrder, false, filter, false);
    _thumbMgr = Make<ThumbnailManager>();
    _clickEvents = Make<ClickEvents>();
    Require(RefineMarker)->SetActive(filter->IsRefine());
    _SetupButtons();
    _SetupTabs();
    _SetupSort();
    const auto stock = [] {
        return std::pair(GameManager::UserData->Profile->warehouseNum, GameManager::UserData->Profile->warehouseMax);
    };
    // The counter follows the profile by itself, both for items stored and for room. _heldStockMax
    // isn't part of the watched pair, so code that changes it has to call _UpdateStockNum itself.
    Watch(this, stock, [this](std::pair<int, int>) { _UpdateStockNum(); });
    // Leaving by the hub menu doesn't call ActionHome; the second argument has no effect when the
    // first is false.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { _SceneDelete(false, true); }));

    co_await _SetupScrollView();
    // Started after the scroll view because the tutorial looks for its items among the cells in
    // _dicItems.
    StartTutorial(SceneNo::Warehouse);
    Require<Canvas>(CanvasName)->sortingOrder = UISortOrder::WarehouseBase;
    Farm::FarmFadeIn();
}

void SceneWarehouse::_SetupButtons() {
    const auto addRoutine = [this](const char* name, Routine (SceneWarehouse::*routine)()) {
        _clickEvents->AddClick(0, Require<Button>(name), Bind(this, routine));
    };
    addRoutine("BTN_Sale", &SceneWarehouse::_ActionSell);
    // The grey Sell says what it waits for, as the market's does.
    Require<Button>("BTN_Sale")->onRefusedClick.Add(this, [sale = Handle<Button>(Require<Button>("BTN_Sale"))] {
        UICommonMessage::SayWhileGrey(sale, Localize("売るものを選んでから売却してください。"),
                                      UISortOrder::ItemDetail);
    });
    Require<Button>("BTN_SelectClear")
        ->onRefusedClick.Add(this, [clear = Handle<Button>(Require<Button>("BTN_SelectClear"))] {
            UICommonMessage::SayWhileGrey(clear, Localize("選んでいるものがないので、解除するものはありません。"),
                                          UISortOrder::ItemDetail);
        });
    addRoutine("BTN_Plus", &SceneWarehouse::_StartExtend);
    addRoutine("BTN_Refine", &SceneWarehouse::_ActionRefine);

    const auto add = [this](const char* name, MrlSE sound, auto action) {
        _clickEvents->AddClick(0, Require<Button>(name), nullptr, Bind(this, action), {}, sound);
    };
    add("BTN_Home", MrlSE::se0000, [this] { _SceneDelete(true, true); });
    add("BTN_SelectClear", MrlSE::se0002, [this] { _ClearSaleSelect(); });
    add("BTN_Help", MrlSE::se0000, [] { HelpModalList::Create(HelpId::Warehouse_Info, {}, UISortOrder::ItemDetail); });
    add("BTN_Guide_L", MrlSE::se0001, [this] { _mrlScrollRect->AddHScroll(-1); });
    add("BTN_Guide_R", MrlSE::se0001, [this] { _mrlScrollRect->AddHScroll(1); });
}

void SceneWarehouse::_SetupTabs() {
    // Choosing something to attach leaves no place for selling or extending, so the mode tabs and
    // the plus button are hidden.
    for (const char* name : {"Category", "BTN_Plus"}) Require(name)->SetActive(!_sceneArg->IsAttachMode);
    const auto add = [this](const char* name, void (SceneWarehouse::*action)()) {
        Require<Toggle>(name)->onValueChanged.Add(this, Bind(this, [this, action](bool isOn) {
                                                      // The tab that goes off reports a change too. Acting
                                                      // only on the one that goes on keeps a switch from
                                                      // running both modes.
                                                      if (isOn) (this->*action)();
                                                  }));
    };
    add("TG_Category01", &SceneWarehouse::_ActionListMode);
    add("TG_Category02", &SceneWarehouse::_ActionSellMode);
}

void SceneWarehouse::_SetupSort() {
    const auto dropdown = Require<Dropdown>("DD_Sort");
    // With no choices to offer the dropdown is hidden, and the list keeps the order it was made
    // with.
    if (!_listbox || _listbox->Items.empty()) return dropdown->Owner()->SetActive(false);
    const auto saved = GameManager::UserData->Option->GetSort(UserOption::SortType::Warehouse);
    dropdown->ClearOptions();
    dropdown->AddOptions(_listbox->Names());
    // A saved index may not fit the present choices: with 4 choices, a saved 5 falls back to the
    // default. onChoice depends on this, as its at() throws for an index beyond the list.
    dropdown->SetValue(saved->IsValid() && saved->index < CountOf(_listbox->Items) ? saved->index
                                                                                   : _listbox->defaultIndex);
    const auto onChoice = [this, saved](int index) {
        const ListboxData::Data& choice = *_listbox->Items.at(index);
        _slotList->SetSortType(static_cast<SlotList::SortType>(choice.type), choice.isDescending);
        // Before the pages are set up there is nothing to redraw, so a choice made then only sets
        // the order.
        if (_mrlScrollRect) _Refresh();
        // This writes to the same record that the index was read from, and SetModify marks the
        // options as changed.
        saved->index = static_cast<std::int16_t>(index);
        GameManager::UserData->Option->SetModify();
    };
    Watch(this, [dropdown] { return dropdown->Value(); }, onChoice);
}

void SceneWarehouse::_UpdateStockNum() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    // Here #min# is the number stored and #max# the room, so 35 items in a warehouse for 100 put
    // 35 and 100 into the common format.
    const std::string text = Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX), "#min#",
                                              std::to_string(profile.warehouseNum));
    Require<Text>("TX_stockNum")
        ->SetText(Strings::Replace(text, "#max#", std::to_string(_heldStockMax.value_or(profile.warehouseMax))));
}

Routine SceneWarehouse::_ActionRefine() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalRefine::Create(RefineDispType::Warehouse, closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
    const auto answer = closed->Argument<ModalRefineArgment>();
    // If the filter wasn't changed, the list and the page stay as they are.
    if (!answer->IsUpdate) co_return;
    _slotList->SetRefineData(answer->Data);
    // A new filter changes which slots there are and on which page they fall, so the view starts
    // again from the first page.
    _Rebuild(0);
    Require(RefineMarker)->SetActive(answer->Data->IsRefine());
}

Routine SceneWarehouse::_StartExtend() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalWarehouseExtend::Create(true, _sceneArg->TextList, closed->EndModal());
    // Nothing is redrawn afterwards: the watch set in OnStart sees the new room in the profile and
    // updates the counter.
    co_await closed;
}

void SceneWarehouse::StartTutorial(SceneNo sceneNo) {
    GameManager::TutorialMgr()->StartTutorial(sceneNo, Bind(this, &SceneWarehouse::_OnTutorialRequestCallback));
}

// Finds the thing that the tutorial wants to point at. Whatever is or isn't found here, the
// request goes on to the general search below the screen's owner, whose answer is returned.
bool SceneWarehouse::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    if (request->targetType == Tutorial::TargetType::UIItemObject) {
        for (const auto& [index, cell] : _dicItems) {
            // Only cells already built are looked through, so an item on a page that hasn't been
            // built isn't found. Cells without data are passed over.
            if (!cell->Data || cell->Data->FarmItemId != request->findTargetValue) continue;
            request->targetObject = cell->Thumbnail->GO->Find("ItemBg");
            break;
        }
    } else if (request->targetType == Tutorial::TargetType::UIObject) {
        const auto [category, name] = request->SplitTargetName();
        // The farm's menu can be pointed at only while the farm is up; otherwise the target is
        // left as it was.
        if (category == "Menu" && Farm::IsFarmUp()) request->targetObject = Farm::FindFarmMenuUI(name);
    }
    return Tutorial::LocateBelow(Owner())(request);
}

void SceneWarehouse::_SceneDelete(bool isCallActionHome, bool isActionHomeArg) {
    // The hub menu's callback may outlast the screen.
    if (IsDestroyed()) return;
    // The opener hears first, while the argument and the lists are still whole. The lists are
    // disposed of and emptied only afterwards, so nothing may use them after this method.
    if (isCallActionHome) _sceneArg->ActionHome.CallIfSet(isActionHomeArg);
    DeleteScene();
    _thumbMgr->Dispose();
    _slotList->Dispose();
    _dicItems.clear();
    _sellList.clear();
}

// ---- An item

Routine SceneWarehouse::_OnTap(std::any key) {
    // A press carries a key because a slot's index changes with the sort and the filter. The index
    // is looked up at the moment of the press, and a negative one means that the slot is no longer
    // in the list.
    const int index = _slotList->GetIndexByKey(std::any_cast<int>(key));
    if (index < 0) co_return;
    // Sale mode is asked first, so there a tap selects for the sale. In attach mode a tap hands
    // the item over at once, without the detail window.
    if (_isSellMode) {
        _SelectSell(index);
    } else if (_sceneArg->IsAttachMode) {
        _HandOver(ResultType::Attach, index, true);
    } else {
        _OpenDetail(index);
    }
}

Routine SceneWarehouse::_OnLongPress(std::any key) {
    // A long press opens the detail in each mode, so an item can be looked at even where a tap
    // would select it or hand it over.
    if (const int index = _slotList->GetIndexByKey(std::any_cast<int>(key)); index >= 0) _OpenDetail(index);
    co_return;
}

void SceneWarehouse::_OpenDetail(int index) {
    // While selling or attaching, the detail window opens in its common form instead of the
    // warehouse's own.
    const auto display = _isSellMode || _sceneArg->IsAttachMode ? ModalItemDetail::DispType::Common
                                                                : ModalItemDetail::DispType::Warehouse;
    ModalItemDetail::Create(display, index, _slotList->GetList(), _thumbMgr,
                            Bind(this, &SceneWarehouse::_ActionCloseDetail), false, UISortOrder::ItemDetail);
}

// Carries out what the player chose in the detail window. It goes by the index in the answer, not
// the one the window was opened with.
void SceneWarehouse::_ActionCloseDetail(Ref<SceneArgument> arg) {
    if (IsDestroyed()) return;
    const auto detail = arg.As<ModalItemDetailArgment>();
    // Noted before the choice is acted on, since some choices close the screen. An opener that
    // passes this argument back to Create then returns to the same page.
    _sceneArg->SetData(_curPage);
    using Action = ModalItemDetail::ResultType;
    switch (detail->Result) {
        case Action::Close: StartTutorial(SceneNo::Warehouse); break;
        case Action::Use: _Use(detail->Index); break;
        case Action::Put: _HandOver(ResultType::Put, detail->Index, false); break;
        case Action::Attach: _HandOver(ResultType::Attach, detail->Index, false); break;
        case Action::Sell: StartRoutine(this, _SelectSellMode(detail->Index)); break;
        case Action::Delete:
            // Nothing is deleted here. The list is brought up to date and the cells are drawn
            // again.
            _slotList->UpdateMasterData();
            _Refresh();
            break;
        case Action::Move:
        case Action::Receive: break;
    }
}

void SceneWarehouse::_HandOver(ResultType result, int index, bool isActionHomeArg) {
    // The result and the items have to be in the argument before _SceneDelete, which calls the
    // opener and then disposes of the slot list that the items come from.
    _sceneArg->Result = result;
    _sceneArg->ResultList = _slotList->GetItemList(index);
    _SceneDelete(true, isActionHomeArg);
}

// Uses the first item of the slot in one of three ways: an expired item only brings a message, one
// with IsUseTo goes to the opener to be used there, and any other is used here through the server.
void SceneWarehouse::_Use(int index) {
    const Ref<UserFarmItem> item = _slotList->GetSlotData(index)->GetFirstItem();
    // The time limit is checked at the moment of use, as it may have passed while the detail
    // window was open. The list is then updated, so that it no longer shows the old state.
    if (Utility::IsItemExpire(item)) {
        UICommonMessage::Create(_textList->Get(TextLabel::WH_TIME_LIMIT), {}, UISortOrder::ItemDetail);
        _slotList->UpdateMasterData();
        _Refresh();
    } else if (item->IsUseTo()) {
        _HandOver(ResultType::Use, index, false);
    } else {
        StartRoutine(this, _StartUseItemCroutine(item));
    }
}

Routine SceneWarehouse::_StartUseItemCroutine(Ref<UserFarmItem> item) {
    const TouchBlock block(UISortOrder::FadeOrder);
    StartTutorial(SceneNo::Warehouse_ItemUse);
    // Made before the action, because it needs the profile as it was. Words is later given the
    // profile as it is after the use, to tell what was gained.
    const GaugeGain gain(*GameManager::UserData->Profile);
    const auto action = Make<ActionFarmUseItem>(GameManager::UserData->Profile,
                                                Make<ActionFarmParam>(Make<ActionHistoryUseItem>(item->assetId)));
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        // Only the rows that the server sent back are updated, after which one refresh redraws
        // them together.
        for (const auto& row : result->updateFarmItems) _slotList->UpdateItem(*row);
        _Refresh();
        // This wording is among the farm's texts, so it comes from the opener's list and not from
        // the screen's own.
        const std::string used = _sceneArg->TextList->Get(TextLabel::FARM_USE_RESULT);
        std::string words = Strings::Replace(used, "#name#", Platform::TextLayout::Literal(item->Name()));
        // An item that gained nothing to tell adds no second line to the message.
        if (const std::string gained = gain.Words(*GameManager::UserData->Profile); !gained.empty())
            words += "\n" + gained;
        UICommonMessage::Create(words, {}, UISortOrder::ItemDetail);
    } else {
        ModalCommon::Create(result->Message, {}, true, UISortOrder::ItemDetail);
    }
    // Reached after success and failure alike, so the tutorial always returns from the item-use
    // step to the warehouse's own.
    StartTutorial(SceneNo::Warehouse);
}

}  // namespace MrlApp::Scenes::Warehouse
