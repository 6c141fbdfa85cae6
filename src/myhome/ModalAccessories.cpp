/*
 * Shows a dialog for choosing an accessory from a sorted, paged grid, with a panel describing the
 * selected one. Create packs the arguments, OnStart sorts the stocks and sets up the grid, and
 * _ScrollPageUpdate builds cells from _stocks as pages come up. _selectItem ties the parts
 * together: the panel, the Equip button, the countdown and the final answer all read it. Whatever
 * changes it must call _SetupAccessoryInfo afterwards. The dialog equips nothing itself but hands
 * the choice to EndCallback and closes.
 */
#include "myhome/ModalAccessories.h"

#include <algorithm>
#include <cctype>

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "myhome/Conf.h"
#include "myhome/ISceneMyHome.h"
#include "myhome/ModalAccessoryInfo.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/LoadTemplate.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::MyHome {

REGISTER_COMPONENT(ModalAccessories);

REGISTER_COMPONENT(MyHomeEquipListItemSlot);

// The children are looked up before DispUpdate uses them, and a missing one only loses its own
// part of the display. A null accessory makes an invisible cell that still holds its place in the
// grid.
void MyHomeEquipListItemSlot::Setup(const Handle<ModalAccessories>& parentModal, SlotType slotType,
                                    const Ref<Types::UserAccessory>& userAccessory, bool isSelect) {
    ParentModal = parentModal;
    Type = slotType;
    UserAccessory = userAccessory;
    _baseObj = Find("itemBg");
    _imageObj = Find("itemBg/RIMG_item");
    _selectObj = Find("IMG_select_frame");
    _iconFarmObj = Find("IMG_icon_makiba");
    _iconLimitObj = Find("IMG_icon_limit");
    IsSelect = isSelect;
    _isVisible = UserAccessory != nullptr;
    DispUpdate();
}

bool MyHomeEquipListItemSlot::IsFarm() const {
    using enum UserFarmItemLocate;
    const auto& item = UserAccessory ? UserAccessory->userFarmItem : nullptr;
    if (!item) return false;
    const auto at = item->locate;
    return at == Farm || at == Farm2 || at == Farm3 || at == Farm4 || at == Farm5;
}

bool MyHomeEquipListItemSlot::IsTimeLimit() const {
    // Zero stands for an item without a time limit.
    return UserAccessory && UserAccessory->userFarmItem && UserAccessory->userFarmItem->expireTime > 0;
}

// Brings the cell in line with its fields, so it can be run again after any of them changes. The
// picture is requested only for a visible cell whose dialog is still there.
void MyHomeEquipListItemSlot::DispUpdate() {
    if (_isVisible && _imageObj && ParentModal) {
        if (const auto image = _imageObj->GetComponent<RawImage>()) {
            const auto resource = Utility::GetItemResourceData(UserAccessory->mstFarmItem);
            if (resource) ParentModal->Thumbnail()->LoadImage(image, resource->thumbnail);
        }
    }
    if (_selectObj) _selectObj->SetActive(_isVisible && IsSelect);
    if (_iconFarmObj) _iconFarmObj->SetActive(_isVisible && IsFarm());
    if (_iconLimitObj) _iconLimitObj->SetActive(_isVisible && IsTimeLimit());
    if (_baseObj) _baseObj->SetActive(_isVisible);
}

void MyHomeEquipListItemSlot::AddButtonEvent(const Callback<void(Handle<MyHomeEquipListItemSlot>)>& action) {
    if (!_baseObj) _baseObj = Find("itemBg");
    // The flag keeps a second call from registering the tap twice, which would run the action
    // twice. It is set only once the base object is found, so a call that came too early can be
    // repeated.
    if (!_baseObj || std::exchange(_isButtonEvent, true)) return;
    const auto button = _baseObj->GetComponent<Button>();
    if (button) button->onClick.Add(this, Bind(this, [this, action] { action(this); }));
    if (const auto press = Owner()->GetOrAddComponent<LongPressGesture>()) {
        press->onLongPressed.Add(this, Bind(this, [this] {
                                     // Checked when the press happens and not when it is
                                     // registered, as the dialog may be gone and a blank cell has
                                     // nothing to show.
                                     if (UserAccessory && ParentModal) ParentModal->OnLongPress(UserAccessory);
                                 }));
    }
}

void ModalAccessories::Create(const Handle<ISceneMyHome>& parentMyHome, int slotType, const Ref<UserAccessory>& equip,
                              const std::vector<Ref<UserAccessory>>& stocks,
                              const Callback<void(Ref<UserAccessory>, Ref<UserAccessory>)>& endCallback,
                              int sortOrder) {
    const auto argument = Make<AccessoriesArgument>();
    argument->ParentMyHome = parentMyHome;
    argument->SlotType = slotType;
    argument->Equip = equip;
    argument->Stocks = stocks;
    argument->EndCallback = endCallback;
    argument->SortOrder = sortOrder;
    AddScene<ModalAccessories>(argument);
}

// Returns the equipped accessory first whatever the sort, followed by the others in the chosen
// order. Works on a copy, so the given stocks keep their own order.
std::vector<Ref<UserAccessory>> ModalAccessories::SortStocks(const Ref<UserAccessory>& equip,
                                                             const std::vector<Ref<UserAccessory>>& stocks,
                                                             int sortType) {
    const auto assetOf = [](const Ref<UserAccessory>& each) {
        return each && each->userFarmItem ? each->userFarmItem->assetId : 0;
    };
    std::vector<Ref<UserAccessory>> sorted;
    for (const auto& each : stocks) {
        // Drops nulls, and the equipped accessory by its asset id rather than by object, since the
        // stocks may hold it as a different object. It would otherwise be listed twice.
        if (each && !(equip && assetOf(each) == assetOf(equip))) sorted.push_back(each);
    }
    const auto registOf = [](const Ref<UserAccessory>& each) {
        return each->userFarmItem ? each->userFarmItem->registTime : 0;
    };
    // "By name" orders by the name the player reads, whatever the master's own order.
    const auto nameOf = [](const Ref<UserAccessory>& each) {
        std::string name = each->Name();
        // Lower case makes the order ignore capitals. The character is taken as unsigned because
        // std::tolower is undefined for negative values, which the bytes of names outside ASCII
        // can be.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    };
    // Newest first: times 100, 300 and 200 come out as 300, 200 and 100. The sorts are stable, so
    // equal entries keep the order of the stocks, and a sort type that matches none of the three
    // leaves that order as it is.
    if (sortType == NewOrder) std::ranges::stable_sort(sorted, std::greater(), registOf);
    if (sortType == OldOrder) std::ranges::stable_sort(sorted, std::less(), registOf);
    if (sortType == NameOrder) std::ranges::stable_sort(sorted, std::less(), nameOf);
    if (equip) sorted.insert(sorted.begin(), equip);
    return sorted;
}

// Compares asset ids, so two objects for the same item match. Without a farm item on both sides
// the answer is no.
bool ModalAccessories::IsEquip(const Ref<UserAccessory>& accessory) const {
    const auto& equip = _sceneArgument ? _sceneArgument->Equip : nullptr;
    return accessory && equip && accessory->userFarmItem && equip->userFarmItem &&
           accessory->userFarmItem->assetId == equip->userFarmItem->assetId;
}

// Made on first use, shared by the cells, the panel and the detail view, and disposed of in
// OnDestroy.
const Ref<ThumbnailManager>& ModalAccessories::Thumbnail() {
    if (!_thumbnailManager) _thumbnailManager = Make<ThumbnailManager>();
    return _thumbnailManager;
}

// The order matters: the listbox gives the default sort, the sort gives _stocks, and the scroll
// view takes its page count from _stocks. The templates must be loaded before the first cell is
// built.
Routine ModalAccessories::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<AccessoriesArgument>();
    // The dialog cannot run without its arguments, so it stops here before anything is set up.
    if (!_sceneArgument) throw std::logic_error("単体起動は未実装です");
    _canvasTop = SetUICanvas(CanvasName, _sceneArgument->SortOrder);
    co_await GameMasterData::LoadListboxData("accessories",
                                             Bind(this, [this](Ref<ListboxData> data) { _listbox = data; }));
    const auto& listbox = _listbox;
    _clickEvents = Make<ClickEvents>();

    _clickEvents->AddClick(0, Require<Button>("WindowTitle/BTN_Close"), Bind(this, &ModalAccessories::_OnClose), {}, {},
                           MrlSE::se0003);
    // The same dialog serves both kinds of slot, and only one of the two titles is shown.
    const bool isOtomo = _sceneArgument->SlotType == SlotOtomo;
    if (const auto title = Find("TXM_title_accessary")) title->SetActive(!isOtomo);
    if (const auto title = Find("TXM_title_sougu")) title->SetActive(isOtomo);

    const auto sort = GameManager::UserData->Option->GetSort(UserOption::SortType::Accessories);
    // Without a valid saved choice the listbox's default is used, or the first entry if there is
    // no listbox. SetModify is called only when the player picks a sort.
    if (!sort->IsValid()) sort->index = static_cast<std::int16_t>(listbox ? listbox->defaultIndex : 0);
    _sortIndex = sort->index;
    if (const auto dropdown = Find<Dropdown>("DD_Sort")) {
        dropdown->ClearOptions();
        if (listbox) dropdown->AddOptions(listbox->Names());
        // Set without a notification because the first sort is done explicitly further down.
        dropdown->SetValueWithoutNotify(_sortIndex);
        // Stores the choice, then sorts before reloading, since the new cells are built from
        // _stocks.
        dropdown->onValueChanged.Add(this, Bind(this, [this, sort](int value) {
                                         sort->index = static_cast<std::int16_t>(value);
                                         GameManager::UserData->Option->SetModify();
                                         _sortIndex = value;
                                         _SortStocks(value);
                                         _ReloadPage();
                                     }));
    }
    _SortStocks(_sortIndex);
    _clickEvents->AddClick(0, Require<Button>("BTN_soubi"), Bind(this, &ModalAccessories::_OnEquip), {}, {},
                           MrlSE::se0000);
    // The grey Equip says why, where a tap went unanswered.
    Require<Button>("BTN_soubi")->onRefusedClick.Add(this, Bind(this, [this] {
                                                         UI::UICommonMessage::SayWhileGrey(
                                                             Require<Button>("BTN_soubi"),
                                                             Localize(_stocks.empty()
                                                                          ? "この枠に着けられるものを持っていません。"
                                                                          : "着けるものを選んでから装備してください。"),
                                                             _sceneArgument->SortOrder + 2);
                                                     }));
    co_await _LoadCellTemplates();
    _SetupAccessoryInfo();
    // Switched on only once the templates are loaded and the panel has been set up.
    _canvasTop->SetActive(true);
    co_await _SetupScrollView(0);
    _timer = Every(this, 1.0f, Bind(this, &ModalAccessories::_UpdateLimitTimer));
}

void ModalAccessories::_SortStocks(int sortType) {
    // Starts from the full stocks in the argument each time, so sorting repeatedly loses nothing.
    _stocks = SortStocks(_sceneArgument->Equip, _sceneArgument->Stocks, sortType);
    // With none to list, the words take the whole window's width in place of the list's box and the empty
    // information beside it, which left them off centre with a blank third.
    if (const auto none = Find("Window/no_item")) none->SetActive(_stocks.empty());
    if (const auto grid = Find("Window/Grid")) grid->SetActive(!_stocks.empty());
}

// Splits the index into a page and a cell within it, then the cell into column and row. The first
// cell of page 1 stands where that of page 0 does, one PageWidth further right. RowTops needs an
// entry for each row of a page.
Vec2 ModalAccessories::CellPosition(int index) {
    const int page = index / PageCells, cell = index % PageCells;
    return {static_cast<float>(page) * PageWidth + static_cast<float>(cell % PageColumns) * CellPitch + CellLeft,
            RowTops[cell / PageColumns]};
}

// The same two templates as my home's own lists.
Routine ModalAccessories::_LoadCellTemplates() {
    for (const auto& [no, into] :
         {std::pair{PrefabNo::EquipItemIcon, &_cellTemplate}, {PrefabNo::EquipItemIconRemove, &_equipCellTemplate}}) {
        // A template that is already there is not loaded again.
        if (*into) continue;
        co_await LoadTemplate(Conf::PrefabsAssetBundleName, Conf::PrefabNames.at(ToInt(no)),
                              Bind(this, [into](Ref<Template> prefab) { *into = std::move(prefab); }));
    }
}

Routine ModalAccessories::_SetupScrollView(int startPage) {
    // The scroll view is initialised and the guide buttons are registered only on the first call;
    // a later call would just set the pages anew.
    if (!_mrlScrollRect) {
        _mrlScrollRect = Require<MrlScrollRectPage>(Conf::ScrollViewName);
        _scrollViewContentGO = Require(Conf::ScrollViewContentName);
        _mrlScrollRect->InitializePage(PageWidth, 0, Bind(this, &ModalAccessories::_ScrollPageUpdate),
                                       Bind(this, &ModalAccessories::_ScrollEndCallback), _sceneArgument->SortOrder,
                                       MrlScrollRectPage::UseType::Modal);
        // The page count is set only after the scroll view reports that it is ready.
        co_await Until([this] { return _mrlScrollRect->IsDone(); });
        _scrollBtnLeft = Find(Conf::ScrollViewGuideBtnLName);
        _scrollBtnRight = Find(Conf::ScrollViewGuideBtnRName);
        for (const auto& [guide, step] : {std::pair{_scrollBtnLeft, -1}, {_scrollBtnRight, 1}}) {
            // A guide button that the layout lacks is left out.
            if (!guide) continue;
            _clickEvents->AddClick(Conf::BtnLayer1, guide->GetComponent<Button>(),
                                   Bind(this, [this, step] { return _OnGuide(step); }), {}, {}, Conf::SelectSound);
        }
    }
    const int pages = PageCount(CountOf(_stocks));
    _mrlScrollRect->SetPageNum(pages, 0);
    _mrlScrollRect->SetPage(0, -1);
    _UpdateGuides();
    // Held within the pages that exist: a start page of 5 with 3 pages becomes 2.
    if (startPage > 0) _mrlScrollRect->SetPage(std::min(startPage, std::max(pages - 1, 0)), -1);
}

// Builds or shows the current page and its neighbours, one column a frame so that opening a page
// does not stall.
Routine ModalAccessories::_ScrollPageUpdate(int hIndex, int) {
    if (hIndex == _curPage) co_return;
    // Recorded before the first wait, so that a repeated call for the same page returns and an
    // older run can notice that the page has changed.
    _curPage = hIndex;
    const int pages = PageCount(CountOf(_stocks));
    // Cut off at both ends: page 2 of 3 covers pages 1 and 2.
    for (int page = std::max(hIndex - 1, 0); page <= std::min(hIndex + 1, pages - 1); ++page) {
        for (int column = 0; column < PageColumns; ++column) {
            for (int row = 0; row < PageRows; ++row) {
                // Cells are built column by column but numbered row by row, so the cell under the
                // first one has the index PageColumns and not 1.
                const int index = page * PageCells + row * PageColumns + column;
                if (const auto* built = _itemSlots.Find(index)) {
                    // An entry may hold an empty handle, from a failed build or a destroyed cell;
                    // it is passed over and not built again.
                    if (*built) (*built)->SetIsVisible(true);
                    continue;
                }
                _itemSlots[index] = _BuildCell(index);
            }
            co_await NextFrame();
            // A sort may have started over while this waited.
            if (_curPage != hIndex) co_return;
        }
    }
    // Reached only by a run that was not abandoned; the run for the newer page sets the guides
    // itself.
    _UpdateGuides();
}

Handle<MyHomeEquipListItemSlot> ModalAccessories::_BuildCell(int index) {
    // The last page is filled up with cells that have no accessory, and these stay invisible.
    const auto accessory = index < CountOf(_stocks) ? _stocks.at(index) : nullptr;
    const bool isEquip = IsEquip(accessory);
    const auto& prefab = isEquip ? _equipCellTemplate : _cellTemplate;
    // The empty handle is stored by the caller, so this index is not tried again until _ReloadPage
    // clears the map.
    if (!prefab || !_scrollViewContentGO) return {};
    const auto object = prefab->Instantiate(_scrollViewContentGO);
    object->name = fmt::format("Cell ({})", index);
    const auto cell = object->GetOrAddComponent<MyHomeEquipListItemSlot>();
    // The first cell built with an accessory starts selected.
    const bool isSelect = accessory && !_selectItem;
    cell->Setup(this, isEquip ? MyHomeEquipListItemSlot::SlotType::Equip : MyHomeEquipListItemSlot::SlotType::Item,
                accessory, isSelect);
    // Added after Setup, which has set the base object that carries the button.
    cell->AddButtonEvent(Bind(this, &ModalAccessories::_OnStockItem));
    const Vec2 at = CellPosition(index);
    MrlScrollRect::Place(object, at.x, at.y);
    if (isSelect) {
        // Cell 0 is built first on page 0 and SortStocks puts the equipped accessory there, so the
        // dialog opens with that one selected if there is one. The panel is drawn right away, as
        // no tap will do it.
        _selectItem = cell;
        _SetupAccessoryInfo();
    }
    return cell;
}

// Cells more than a page away are hidden once the grid rests.
void ModalAccessories::_ScrollEndCallback() {
    const int pages = PageCount(CountOf(_stocks));
    // Keeps the pages from one before to one after: with page 1 of 5 current, these are pages 0 to
    // 2, so the range ends before index 3 * PageCells. Hidden cells stay in the map and are shown
    // again by _ScrollPageUpdate.
    const int first = std::max(_curPage - 1, 0) * PageCells;
    const int end = (std::min(_curPage + 1, pages - 1) * PageCells) + PageCells;
    for (const auto& [index, cell] : _itemSlots) {
        if (cell && (index < first || index >= end)) cell->SetIsVisible(false);
    }
}

void ModalAccessories::_ReloadPage() {
    // Makes page 0 count as new even if it was already showing; otherwise _ScrollPageUpdate would
    // return without building anything.
    _curPage = -1;
    // Must be empty before the new cells are built, as only then does the first of them become
    // selected.
    _selectItem = nullptr;
    if (_scrollViewContentGO) {
        for (const auto& child : _scrollViewContentGO->Children()) child->Destroy();
    }
    // Leftover entries would be taken for built cells, and their places would stay empty.
    _itemSlots.clear();
    // Clears the panel and greys the Equip button until a new cell is selected.
    _SetupAccessoryInfo();
    if (_mrlScrollRect) _mrlScrollRect->SetPage(0, -1);
}

Routine ModalAccessories::_OnGuide(int step) {
    // The step is -1 for the left guide and 1 for the right.
    _mrlScrollRect->AddHScroll(step, true);
    co_await NextFrame();
}

void ModalAccessories::_UpdateGuides() {
    const int pages = PageCount(CountOf(_stocks));
    // The left guide is hidden on the first page and the right one on the last.
    if (_scrollBtnLeft) _scrollBtnLeft->SetActive(_curPage > 0);
    if (_scrollBtnRight) _scrollBtnRight->SetActive(_curPage < pages - 1);
}

void ModalAccessories::_OnStockItem(Handle<MyHomeEquipListItemSlot> cell) {
    // Blank cells cannot be selected, and a tap on one leaves the present selection alone.
    if (!cell || !cell->UserAccessory) return;
    GameManager::PlaySE(MrlSE::se0000);
    const auto assetOf = [](const Ref<UserAccessory>& each) {
        return each && each->userFarmItem ? each->userFarmItem->assetId : 0;
    };
    // Goes through all built cells, including those on neighbouring pages, so the old frame
    // disappears wherever it is. Cells are matched by asset id, as in IsEquip.
    for (const auto& [index, each] : _itemSlots) {
        if (!each) continue;
        each->IsSelect = each->UserAccessory && assetOf(each->UserAccessory) == assetOf(cell->UserAccessory);
        each->DispUpdate();
    }
    _selectItem = cell;
    _SetupAccessoryInfo();
}

void ModalAccessories::_SetupAccessoryInfo() {
    const auto accessory = _selectItem ? _selectItem->UserAccessory : nullptr;
    // With nothing chosen, Equip would only close the dialog: it fades rather than offer a change it cannot make.
    if (const auto equip = Find<Button>("BTN_soubi")) equip->SetInteractable(accessory != nullptr);
    const auto panel = Find("item_info");
    if (!panel) return;
    panel->SetActive(accessory != nullptr);
    // Cleared before the early return, so the one-second timer does not go on writing into a panel
    // that is hidden or shows something else.
    _textLimitTimer = nullptr;
    if (!accessory) return;
    // Only an accessory for which the drawing returns true gets a countdown. Its text is set at
    // once and not left until the next tick, which may be a second away.
    if (ModalAccessoryInfo::DrawAccessoryInfo(panel, accessory, Thumbnail())) {
        _textLimitTimer = panel->Find<Text>("Erase_limit/TX_time");
        _UpdateLimitTimer();
    }
}

// Runs each second and also right after a new accessory is drawn. It does nothing while no
// countdown is shown.
void ModalAccessories::_UpdateLimitTimer() {
    if (!_textLimitTimer || !_selectItem || !_selectItem->UserAccessory) return;
    const auto& item = _selectItem->UserAccessory->userFarmItem;
    const int remaining = Utility::CalcRemainingTime(item ? item->expireTime : 0);
    // The shown time stops at zero, although the remaining time itself may be negative.
    _textLimitTimer->SetText(Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_LIMIT), "#time#",
                                              Utility::GetRemainingTime(std::max(remaining, 0), true, 2, true)));
    // Exactly zero still counts as valid; the selection is dropped only below that.
    if (remaining >= 0) return;
    // An accessory that ran out can no longer be chosen.
    _selectItem->IsSelect = false;
    _selectItem->DispUpdate();
    // Emptied before the call below. _SetupAccessoryInfo may call this method again, and without a
    // selection it returns before doing so, which ends the circle.
    _selectItem = nullptr;
    _SetupAccessoryInfo();
}

void ModalAccessories::OnLongPress(const Ref<UserAccessory>& accessory) {
    // The detail view needs the position within the list it is given, so an accessory that is no
    // longer in _stocks opens nothing.
    const auto at = std::ranges::find(_stocks, accessory);
    if (at == _stocks.end()) return;
    // Copied because the view takes a list of the general item type. It has the same order as the
    // grid, so the position fits both.
    std::vector<Ref<IItemDataData>> list(_stocks.begin(), _stocks.end());
    Registry::Get(Keys::ShowItemDetail)(static_cast<int>(at - _stocks.begin()), list, Thumbnail(),
                                        _sceneArgument->SortOrder + 2);
}

Routine ModalAccessories::_OnEquip() {
    // Without a selection nothing is handed back: an accessory that ran out takes nothing off.
    const auto chosen = _selectItem ? _selectItem->UserAccessory : nullptr;
    if (chosen) {
        // The callback receives the accessory worn until now, which may be null, and then the new
        // one. Two nulls mean that nothing changes.
        _sceneArgument->EndCallback.CallIfSet(_sceneArgument->Equip, chosen);
    } else {
        _sceneArgument->EndCallback.CallIfSet(nullptr, nullptr);
    }
    _SceneDelete();
    co_await NextFrame();
}

// Gives the same answer as Equip without a selection, so the caller hears back however the player
// leaves by these buttons.
Routine ModalAccessories::_OnClose() {
    _sceneArgument->EndCallback.CallIfSet(nullptr, nullptr);
    _SceneDelete();
    co_await NextFrame();
}

void ModalAccessories::_SceneDelete() {
    // Dropped first, so that the countdown does not tick on while the scene is being removed.
    _timer = nullptr;
    GameManager::SceneDelete(SceneName);
}

void ModalAccessories::OnDestroy() {
    // There is a manager only if something asked for a thumbnail.
    if (_thumbnailManager) _thumbnailManager->Dispose();
}

}  // namespace MrlApp::Scenes::MyHome
