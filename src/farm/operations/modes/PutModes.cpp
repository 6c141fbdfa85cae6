#include "farm/operations/modes/PutModes.h"

#include "actions/farm/ExteriorActions.h"
#include "actions/farm/FarmDataManager.h"
#include "actions/farm/ItemActions.h"
#include "actions/farm/MarketActions.h"
#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "common/loader/LoaderMain.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/PartsGridArea.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/GridData.h"
#include "platform/render/TextLayout.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {
// Long enough for a tap aimed before the bar went, as its last word stands.
constexpr double MenuHeldSeconds = 2.0;
}  // namespace

// ---- What the three share

void PutMode::_OnButton(PartsType button) {
    if (button == PartsType::StoreReverce) _FlipPreview();
    if (button == PartsType::StoreSingle || button == PartsType::StoreArea)
        _SwitchPlacement(button == PartsType::StoreArea);
}

void PutMode::_SwitchPlacement(bool isArea) {
    _isArea = isArea;
    // The hint tells what a drag does now: in an area it lays out copies, not the one preview.
    Frame().ChangeModeMenu(isArea ? _areaBar : _singleBar, {},
                           _Text(isArea ? TextLabel::FARM_AREA_PUT_MSG : TextLabel::FARM_MOVE_MSG));
    PartsGridArea::Delete(std::exchange(_gridArea, nullptr));
    _Preview()->SetActive(!isArea);
    if (!isArea) _Preview()->UpdateGrid();
}

void PutMode::OnPreviewTapped() {
    // A copy takes its cells only once it has loaded; until then they would seem free for another.
    if (Items().IsDummyItemLoading() || _Allowance(false) < 1 || !_FitsOrSaysWhy()) return;
    const MoveData place = _PlaceOf(*_Preview());
    Items().AddDummyItems(_Preview()->GetFarmItemId(), place.GridX, place.GridY, place.Dir);
    _OnCopiesAdded(false);
    // Left where it was, the preview would stand red on the copy just laid there, as if that had been refused.
    if (const auto& preview = _Preview())
        Items().MoveDummyItemToRoom(
            Footprint::Of(place.GridX, place.GridY, place.Dir, preview->GetSizeW(), preview->GetSizeH()), _BarReach());
}

bool PutMode::StartArea(std::int16_t gridX, std::int16_t gridY) {
    const auto& preview = _Preview();
    if (!_isArea || _gridArea || !preview->IsValid()) return false;
    if (!preview->GetFootprint().Contains(gridX, gridY)) preview->SetPosGrid(gridX, gridY, true);
    _gridArea = PartsGridArea::Create(_farmMgr, preview->GetGridX(), preview->GetGridY(), preview->GetNowSizeW(),
                                      preview->GetNowSizeH(), preview->GetFenceNo() > 0, FarmType::SortingOrderGrid);
    return true;
}

bool PutMode::DragArea(std::int16_t gridX, std::int16_t gridY) {
    if (_gridArea) _gridArea->UpdateGrid(gridX, gridY);
    return static_cast<bool>(_gridArea);
}

void PutMode::FinishArea() {
    const auto area = std::exchange(_gridArea, nullptr);
    if (!area) return;
    _Run(_FillArea({area->GridX(), area->GridY()}, {area->SizeW(), area->SizeH()}));
    PartsGridArea::Delete(area);
}

Routine PutMode::_FillArea(IVec2 start, IVec2 size) {
    const int allowance = _Allowance(true);
    if (allowance < 1) co_return;
    const int countBefore = _CopyCount();
    // As many copies as the area holds side by side, had every square been free.
    const auto& preview = _Preview();
    const int room = preview ? (std::abs(size.x) / std::max(1, static_cast<int>(preview->GetNowSizeW()))) *
                                   (std::abs(size.y) / std::max(1, static_cast<int>(preview->GetNowSizeH())))
                             : 0;
    const FarmTouchBlock block;
    const IVec2 corner = start + size;
    co_await Items().AddDummyItems(start.x, start.y, corner.x, corner.y, allowance);
    if (!_IsRunning()) co_return;
    const int added = _CopyCount() - countBefore;
    // The area had room for more than were left to place: the copies ran out, not the squares.
    _ranOutAt = added > 0 && added == allowance && room > allowance ? added : 0;
    if (added > 0) _OnCopiesAdded(true);
    _ranOutAt = 0;
    // Fewer copies than the area holds, with more to place: the squares refused the rest, and the player is told
    // why, where one fence of four stood in a drag over five squares without a word.
    if (added >= std::min(room, allowance)) co_return;
    // What stands there is named, where "something already" left the player to guess at a square under his own
    // figure, which holds nothing.
    if (const std::string held = _HeldIn(start, corner); !held.empty()) {
        _Toast(Strings::Replace(
            Strings::Replace(added == 0 ? Localize("置けませんでした。そのマスには#list#があります。")
                                        : Localize("#num#個置きました。ほかのマスには#list#があります。"),
                             "#num#", std::to_string(added)),
            "#list#", held));
        co_return;
    }
    _Toast(added == 0
               ? Localize("置けませんでした。ほかの物があるか、置けない場所です。")
               : Strings::Replace(Localize("#num#個置きました。ほかのマスは、ほかの物があるか置けない場所です。"),
                                  "#num#", std::to_string(added)));
}

std::string PutMode::_HeldIn(IVec2 start, IVec2 end) const {
    // The cells of a drag from start towards end, as the copies are laid out.
    const auto span = [](int from, int to) { return from <= to ? std::pair{from, to - 1} : std::pair{to + 1, from}; };
    const auto [x0, x1] = span(start.x, end.x);
    const auto [y0, y1] = span(start.y, end.y);
    const auto& map = *_farmMgr->FarmMap;
    std::vector<int> assets;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // Land not yet the farm's holds nothing, and the words would not be the whole reason.
            if (!map.IsExtendedArea(x, y)) return {};
            const GridData* cell = map.GetGrid(x, y);
            if (!cell) return {};
            for (const GridItemData& item : cell->Items()) {
                if (item.AssetId > 0 && std::ranges::find(assets, item.AssetId) == assets.end())
                    assets.push_back(item.AssetId);
            }
        }
    }
    std::vector<std::string> names;
    for (const int assetId : assets) {
        const auto item = UserFarmItemManager::GetItem(assetId);
        if (!item) continue;
        const std::string name = Platform::TextLayout::Literal(item->Name());
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    // A long drag over a field would name every crop: the first few say enough.
    constexpr std::size_t MostNamed = 3;
    if (names.size() > MostNamed) {
        names.resize(MostNamed);
        names.push_back(Localize("ほか"));
    }
    return Strings::Join(names, ", ");
}

std::vector<MoveData> PutMode::_Copies() const {
    std::vector<MoveData> copies;
    for (const auto& group : Items().GetDummyItems()) {
        for (const auto& copy : group) copies.push_back(_PlaceOf(*copy));
    }
    return copies;
}

void PutMode::_Undo() const {
    Items().DeleteDummyItemsOne();
    _Preview()->UpdateGrid();
}

void PutMode::_LeaveLayout() {
    _TakePreviewAway();
    _Leave();
}

void PutMode::_TakePreviewAway() {
    PartsGridArea::Delete(std::exchange(_gridArea, nullptr));
    Items().DeleteDummyItem();
}

// ---- From the warehouse

void WarehousePutMode::Start(const FarmFunction::UserItems& itemList, const ListScreen& warehouse) {
    _Enter(FarmModeType::WhPut);
    _warehousePutList = itemList;
    _screen = warehouse;
    Items().CreateDummyItem(itemList);
    // The view that made room for the preview may have left her where the bar stands.
    Items().KeepMyAvatarClearOfFoot(BarHeight);
    _OpenBar(ModeType::WhPutSingle, _Text(TextLabel::FARM_MOVE_MSG));
    _ShowStock();
    Frame().SetupWhPutParts();
}

void WarehousePutMode::_ShowStock() const {
    Frame().SetSelectItem(false, _warehousePutList.at(0)->farmItemId, _Left());
}

void WarehousePutMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit || button == PartsType::StoreReturn)
        return _Run(_EndWarehousePutMode(button == PartsType::StoreReturn));
    PutMode::_OnButton(button);
}

void WarehousePutMode::_OnCopiesAdded(bool isArea) {
    if (!isArea && Registry::Get(Keys::IsTutorialFarmPutMode)()) {
        // The tour's next step takes only Done: the next bag's preview would stand red on the seeds just sown.
        if (const auto& preview = _Preview()) preview->SetActive(false);
        // Nothing is dragged now: the hint to drag would stand above the tour's own word to tap Done.
        Frame().EndMessage();
        Function().StartFarmTutorial(Tutorial::SceneNo::Farm_Put, true);
    } else {
        _SayLaidOut(isArea);
    }
    GameManager::PlaySE(_warehousePutList.at(0)->MItem->Attribute.isSeed ? MrlSE::se0304 : MrlSE::se0300);
    _ShowStock();
    if (_Left() < 1) _Run(_EndWarehousePutMode(false, true));
}

void WarehousePutMode::_SayLaidOut(bool isArea) {
    const bool isSeed = _warehousePutList.at(0)->MItem->Attribute.isSeed;
    if (_Left() < 1) {
        // The mode ends at once, and its bar with it: the word waits for the frame that comes in its place.
        _lastWord = Localize(isSeed ? "まきました！" : "置きました！");
        // A drag wider than the stock says why the area was not filled, where "Placed!" left a drag over two dozen
        // squares holding five fences unexplained.
        if (_RanOutAt() > 0)
            _lastWord = Strings::Replace(
                Strings::Replace(Localize(isSeed ? "#name#を#num#個まきました。これで全部です。"
                                                 : "#name#を#num#個置きました。これで全部です。"),
                                 "#name#", Platform::TextLayout::Literal(_warehousePutList.at(0)->Name())),
                "#num#", std::to_string(_RanOutAt()));
    } else if (isArea) {
        // Area lays copies out by a drag: the tap's hint told the player to tap where a drag was wanted.
        Frame().SetMessage(Localize(isSeed ? "まきました！ドラッグでもっとまくか、完了でおわります。"
                                           : "置きました！ドラッグでもっと置くか、完了でおわります。"));
    } else {
        Frame().SetMessage(Localize(isSeed ? "まきました！もう一度タップでつぎをまくか、完了でおわります。"
                                           : "置きました！もう一度タップでつぎを置くか、完了でおわります。"));
    }
}

Routine WarehousePutMode::_EndWarehousePutMode(bool isReturnWarehouse, bool isByItself) {
    // Nothing more is set down: the preview, red on the copy it has just left there, would stand over the new item
    // for as long as the server takes.
    if (const auto& preview = _Preview()) preview->SetActive(false);
    _isPicked = false;
    // Done with nothing set down (a preview left red where it cannot stand) ended the placing and took the item from
    // view with no word of where it is.
    const bool isNothingSet = !isReturnWarehouse && !isByItself && _CopyCount() == 0;
    const std::string name = _warehousePutList.empty() ? std::string() : _warehousePutList.at(0)->Name();
    if (_CopyCount() > 0) co_await _Pick();
    _LeaveLayout();
    Frame().MoveIn(!isReturnWarehouse);
    // The last copy ended the placing, and Menu comes where Done stood: a Done the player had already aimed opened
    // the menu.
    if (const auto& menu = Frame().MainMenu(); menu && isByItself) menu->HoldTaps(MenuHeldSeconds);
    if (isReturnWarehouse) _screen.Reopen();
    // Said as the frame comes back, it stands clear of the bars that come, where said as the placing's bar went it
    // was set clear of that bar and then lay over the bottom buttons; a refused placing says only why.
    if (const std::string word = std::exchange(_lastWord, {}); !word.empty() && _isPicked) _Toast(word);
    if (isNothingSet)
        _Toast(Strings::Replace(Localize("何も置きませんでした。#name#は倉庫にあります。"), "#name#",
                                Platform::TextLayout::Literal(name)));
}

Routine WarehousePutMode::_Pick() {
    const FarmTouchBlock block;
    const std::vector<MoveData> copies = _Copies();
    const auto param = Make<ActionFarmParam>();
    for (int i = 0; i < std::min(CountOf(copies), CountOf(_warehousePutList)); ++i) {
        param->Add(Make<ActionHistoryPick>(_warehousePutList[i]->assetId, copies[i].GridX, copies[i].GridY,
                                           copies[i].Dir, _farmMgr->Locate()));
    }
    const auto action = Make<ActionFarmPick>(Profile(), param);
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _isPicked = true;
        _ShowChanges(result->updateFarmItems);
        // The copies stand in until the real items are drawn.
        co_await NextFrame();
    } else {
        _ActionExecFailed(*result);
    }
}

// ---- From the market

void StorePutMode::Start(const ListScreen& market) {
    _offer = Registry::Get(Keys::StoreOffer)(market.data);
    _screen = market;
    _Enter(FarmModeType::StorePut);
    Items().CreateDummyItem(_offer->farmItemId, ViewCentre, ViewCentre, false);
    Items().KeepMyAvatarClearOfFoot(BarWithTotalHeight);
    // As placing from the warehouse says it.
    _OpenBar(ModeType::StorePutSingle, _Text(TextLabel::FARM_MOVE_MSG));
    Frame().SetupStoreParts();
}

void StorePutMode::_OnButton(PartsType button) {
    switch (button) {
        case PartsType::StoreReturn:
            _Undo();
            Frame().SetTotalPrice(_TotalDeny());
            return _SayLaidOut(true);
        case PartsType::StoreCancel: return _EndStorePutMode(_CopyCount() == 0);
        case PartsType::StoreOk: return _Run(_LiquidationStorePutMode());
        default: return PutMode::_OnButton(button);
    }
}

int StorePutMode::_TotalDeny() const { return _CopyCount() * _offer->price; }

int StorePutMode::_Allowance(bool isArea) const {
    const int moneyLeft = Profile()->deny - _TotalDeny();
    if (moneyLeft < _offer->price) {
        _Toast(_Text(TextLabel::FARM_STORE_INSUFFICIENT_DENY));
        return 0;
    }
    const int stockLeft =
        _offer->limitNum > 0 ? _offer->limitNum - _offer->num - _CopyCount() : std::numeric_limits<int>::max();
    if (stockLeft < 1) {
        _Toast(_Text(TextLabel::FARM_STORE_INSUFFICIENT_STOCK));
        return 0;
    }
    if (!isArea) return 1;
    // What is free is handed out one at a time.
    return _offer->price > 0 ? std::min(stockLeft, moneyLeft / _offer->price) : 0;
}

void StorePutMode::_OnCopiesAdded(bool) {
    Frame().SetTotalPrice(_TotalDeny());
    GameManager::PlaySE(MrlSE::se0300);
    _SayLaidOut(false);
}

void StorePutMode::_SayLaidOut(bool isTakenBack) const {
    // Each copy set down or taken back is said with the count so far: the placing goes on past the quantity picked in
    // the market's window until Confirm, and only the total had changed, in silence on Back.
    const int count = _CopyCount();
    if (count < 1) {
        Frame().SetMessage(isTakenBack ? Localize("取り消しました。いまは何も置いていません。")
                                       : _Text(_IsArea() ? TextLabel::FARM_AREA_PUT_MSG : TextLabel::FARM_MOVE_MSG));
        return;
    }
    const auto item = Utility::GetItemData(_offer->farmItemId);
    // In an area a drag lays out more, not a tap.
    const char* word = isTakenBack ? "取り消しました。#name#は#num#個（#price#コイン）です。"
                       : _IsArea()
                           ? (item->Attribute.isSeed
                                  ? "#name#を#num#個まきました（#price#コイン）。ドラッグでもっと、決定で買います。"
                                  : "#name#を#num#個置きました（#price#コイン）。ドラッグでもっと、決定で買います。")
                       : item->Attribute.isSeed
                           ? "#name#を#num#個まきました（#price#コイン）。もう一度タップでもう1個、決定で買います。"
                           : "#name#を#num#個置きました（#price#コイン）。もう一度タップでもう1個、決定で買います。";
    Frame().SetMessage(Strings::Replace(
        Strings::Replace(
            Strings::Replace(Localize(word), "#name#", Platform::TextLayout::Literal(item->Info.CommonName())), "#num#",
            Format::Grouped(count)),
        "#price#", Format::Grouped(_TotalDeny())));
}

Routine StorePutMode::_LiquidationStorePutMode() {
    ActionMarketBuyFarmPick::Grid positions;
    for (const MoveData& copy : _Copies()) {
        const std::vector<int> position{copy.GridX, copy.GridY, copy.Dir};
        if (std::ranges::count(positions, position) == 0) positions.push_back(position);
    }
    if (positions.empty()) co_return;

    // A quest that the placing finishes waits for the question below, which its notice would cover.
    const NoticeHold hold;
    FarmTouchBlock block;
    const int coinsBefore = Profile()->deny;
    const auto action = Make<ActionMarketBuyFarmPick>(_offer->BuyId, positions, _farmMgr->Locate());
    const auto unit = Make<LoadUnitActions>();
    unit->Add(action);
    GameManager::Loader()->AddLoadUnit(unit, true);
    co_await Utility::SyncLoading();
    block.Release();

    // After a refusal the copies stay, to be tried again or given up.
    const auto result = action->GetResult();
    if (!result->IsOk()) {
        _ActionExecFailed(*result);
        co_return;
    }
    _ShowChanges(result->updateFarmItems);
    // The purchase is paid: the bar shows the coins that are left while it asks, and puts its buttons and price
    // away, so that the question does not stand on a bar that has done its work. They are back for the next
    // placing before leaving hides the whole bar in the same frame.
    Frame().SetupStoreParts();
    Frame().ShowStoreBar(false);
    // Either answer ends the placing: the next copy's preview standing behind the question seemed to place another.
    _TakePreviewAway();
    // The thanks say what was placed (or, for seeds, sown) and paid, as the market's own receipt does.
    const auto bought = Utility::GetItemData(_offer->farmItemId);
    const std::string placed = Strings::Replace(
        Strings::Replace(Strings::Replace(Localize(bought->Attribute.isSeed
                                                       ? "#name#を#num#個まいて、#price#コインを支払いました。"
                                                       : "#name#を#num#個置いて、#price#コインを支払いました。"),
                                          "#name#", Platform::TextLayout::Literal(bought->Info.CommonName())),
                         "#num#", Format::Grouped(CountOf(positions))),
        "#price#", Format::Grouped(coinsBefore - Profile()->deny));
    const auto answer = _Ask(placed + "\n" + _Text(TextLabel::FARM_STORE_END_YN));
    co_await answer;
    Frame().ShowStoreBar(true);
    _EndStorePutMode(answer->isYes);
}

void StorePutMode::_EndStorePutMode(bool isReturnStore) {
    _LeaveLayout();
    Frame().MoveIn(!isReturnStore);
    if (isReturnStore) _screen.Reopen();
}

// ---- From the chicks' house

void ExteriorPutMode::Start(const ListScreen& piyoHouse) {
    _entry = Registry::Get(Keys::PiyoHouseOffer)(piyoHouse.data);
    _screen = piyoHouse;
    _Enter(FarmModeType::ExtPut);
    Items().CreateDummyItem(_entry->farmItemId, ViewCentre, ViewCentre, false);
    Items().KeepMyAvatarClearOfFoot(BarWithTotalHeight);
    _OpenBar(ModeType::ExtPutSingle, _Text(TextLabel::FARM_MOVE_MSG));
    Frame().SetupExtPutParts();
}

void ExteriorPutMode::_OnButton(PartsType button) {
    switch (button) {
        case PartsType::StoreReturn: _Undo(); return Frame().SetExtBtn(_CopyCount());
        case PartsType::StoreCancel: return _EndExteriorPutMode(false);
        case PartsType::StoreOk: return _Run(_LiquidationExteriorPutMode());
        default: return PutMode::_OnButton(button);
    }
}

int ExteriorPutMode::_Allowance(bool isArea) const {
    // An entry without a stock count sets single copies no limit.
    if (!isArea && _entry->quantity < 1) return 1;
    const int left = _entry->quantity - _CopyCount();
    if (left < 1) _Toast(_Text(TextLabel::FARM_STORE_INSUFFICIENT_STOCK));
    return left;
}

void ExteriorPutMode::_OnCopiesAdded(bool) {
    Frame().SetExtBtn(_CopyCount());
    GameManager::PlaySE(MrlSE::se0300);
}

Routine ExteriorPutMode::_LiquidationExteriorPutMode() {
    if (_CopyCount() == 0) co_return;
    const TouchBlock block(UISortOrder::FadeOrder);
    const auto param = Make<ActionFarmParam>();
    for (const MoveData& copy : _Copies()) {
        param->Add(Make<ActionHistoryExteriorPick>(_entry->id, _entry->farmItemId, copy.GridX, copy.GridY, copy.Dir,
                                                   _farmMgr->Locate()));
    }
    const auto action =
        Make<ActionExteriorPick>(_farmMgr->Locate(), param, std::vector<ExteriorCategory>(), 0, SortType::GetNew);
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        _Toast(_Text(TextLabel::FARM_PIYO_PUT, Utility::GetItemData(_entry->farmItemId)->Info.farmItemName));
        GameManager::PlaySE(MrlSE::se0300);
    } else {
        _Toast(_Text(TextLabel::FARM_PIYO_PUT_ERROR));
        GameManager::PlaySE(MrlSE::se0003);
    }
    _EndExteriorPutMode(true);
}

void ExteriorPutMode::_EndExteriorPutMode(bool isPut) {
    _LeaveLayout();
    Frame().MoveIn(false);
    if (isPut) Registry::Get(Keys::NotePiyoHousePut)(_screen.data);
    _screen.Reopen();
}

}  // namespace MrlApp::Scenes::Farm
