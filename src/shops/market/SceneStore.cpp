/*
 * Runs the market's start, its buying tab and its tutorial targets. Whether _slotList is set
 * decides the mode: the overrides turn to the slots on the sale tab and to the offers otherwise,
 * so one grid serves both. _sceneArg is kept for the whole visit and gathers the page and the
 * result. The end of a buy dialog either updates the offers or, for an item to be put on the farm,
 * leaves through the home callback.
 */
#include "shops/market/SceneStore.h"

#include "actions/farm/MarketActions.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalItemDetail.h"
#include "shops/market/ModalStoreBuy.h"
#include "shops/market/StoreBuyList.h"
#include "tutorial/TutorialManager.h"
#include "ui/lists/SlotList.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Store {

using namespace UI;

REGISTER_COMPONENT(SceneStore);

void SceneStore::Create(const HomeAction& actionHome, const SceneArgument::Handler& actionEnd,
                        const Ref<IReturnListData>& data) {
    const auto argument = Make<SceneStoreArgument>();
    argument->ActionHome = actionHome;
    argument->CallbackEnd = actionEnd;
    // Without list data the market opens on page 0.
    argument->SetData(data ? data->GetPage() : 0);
    AddScene<SceneStore>(argument);
}

Routine SceneStore::OnStart(Ref<SceneArgument> args) {
    _sceneArg = args.As<SceneStoreArgument>();
    // Later steps use _sceneArg without a check, so it must be set even when no argument of this
    // type came.
    if (!_sceneArg) _sceneArg = Make<SceneStoreArgument>();
    co_await _Prepare();
    // Loaded before the tabs are bound, because _ActionSellMode hands this list to the dropdown.
    co_await GameMasterData::LoadListboxData("warehouse", [this](Ref<ListboxData> choices) { _listboxSale = choices; });
    co_await _FetchOffers(Make<ActionMarket>(), _RefineType());

    _SetupControls(HelpId::Store_Info);
    _SetupSaleControls();
    _WatchAmount("TX_DennyNum", &UserProfile::deny, ModalStoreBuy::DenyDisplayMax);
    _UpdateDropdown(_listbox, UserOption::SortType::Store);
    StartRoutine(this, _OpenGrid());
    StartTutorial(Tutorial::SceneNo::Store);
    _HoldPagerOffForTheTour();
    _Reveal(CanvasName);
}

// The tour's words on the market stand on the page numbers' strip, the one place at the foot clear of the cards, and
// the tour takes no tap on them: the numbers step aside for the whole visit, where they showed through the words.
void SceneStore::_HoldPagerOffForTheTour() {
    Watch(
        this,
        [isHeld = false]() mutable {
            const auto tutorial = GameManager::TutorialMgr();
            using Tutorial::SceneNo;
            // The old value is or-ed in first: once true it stays true, even when neither step is
            // on any more.
            isHeld =
                isHeld ||
                (tutorial && (tutorial->IsStepOn(SceneNo::Store) || tutorial->IsStepOn(SceneNo::Modal_Store_BuyItem)));
            return isHeld;
        },
        [this](bool isHeld) { _mrlScrollRect->SetPagerHeldOff(isHeld); });
}

Routine SceneStore::_OpenGrid() {
    co_await _SetupScrollView();
    // A page can be turned to only once _SetupScrollView has finished; page 0 needs no turn.
    if (_sceneArg->GetPage() > 0) _mrlScrollRect->SetPage(_sceneArg->GetPage(), -1);
}

int SceneStore::_ListCount() const { return _IsSellMode() ? _slotList->Count() : OfferScreen::_ListCount(); }

RefineDispType SceneStore::_RefineType() const {
    return _IsSellMode() ? RefineDispType::Warehouse : RefineDispType::GeneralStore;
}

void SceneStore::_SetSortType(const ListboxData::Data& choice) {
    if (!_IsSellMode()) return OfferScreen::_SetSortType(choice);
    // The cast holds only while the type numbers in the warehouse choices are those of
    // SlotList::SortType.
    _slotList->SetSortType(static_cast<Warehouse::SlotList::SortType>(choice.type), choice.isDescending);
}

void SceneStore::_SetRefineData(const Ref<RefineData>& data) {
    _IsSellMode() ? _slotList->SetRefineData(data) : OfferScreen::_SetRefineData(data);
}

void SceneStore::_FillCell(ItemData& cell) {
    _IsSellMode() ? _FillSaleCell(cell) : cell.Thumbnail->SetStoreData(_OfferAt(cell.Index), true);
}

void SceneStore::_ActionTapThumbnail(int key) {
    // A cell hands over its slot's key, while _SelectSell and _dicItems go by index.
    if (_IsSellMode()) return _SelectSell(_slotList->GetIndexByKey(key));
    ModalStoreBuy::CreateStore(_ReadOffer(key), _thumbMgr, Bind(this, &SceneStore::_ActionStoreBuyEnd));
}

void SceneStore::_ActionPressThumbnail(int key) {
    if (!_IsSellMode()) return OfferScreen::_ActionPressThumbnail(key);
    const int index = _slotList->GetIndexByKey(key);
    // A slot without a built cell, or one greyed out by a full selection, opens no details.
    if (const auto cell = _dicItems.Get(index); cell && cell->Thumbnail->IsActive())
        ModalItemDetail::CreateCommon(index, _slotList->GetList(), _thumbMgr, {}, false, UISortOrder::ItemDetail);
}

void SceneStore::_ActionStoreBuyEnd(Ref<SceneArgument> arg) {
    // The dialog may end after the market has closed or its grid has gone.
    if (_isClosed || !_mrlScrollRect) return;
    // The market is the screen again, for a step that points at it once the buy window has gone.
    StartTutorial(Tutorial::SceneNo::Store);
    const auto dialog = arg.As<ModalStoreBuy::SceneArgument>();
    if (dialog->Result == ModalStoreBuy::ResultType::Buy) {
        _buyList->SetData(dialog->ResultUserMarket);
        _Redisplay(false);
    }
    // Read after any redraw, so that the argument holds the page now on show.
    _sceneArg->SetData(_mrlScrollRect->HIndex());
    if (dialog->Result == ModalStoreBuy::ResultType::Put) {
        // Stored before leaving, so that the item is already in _sceneArg when the home callback
        // runs.
        _sceneArg->SetResult(ResultType::Put, dialog->GetUserMarketItem());
        _SceneDelete(true);
    }
}

void SceneStore::StartTutorial(Tutorial::SceneNo sceneNo) {
    GameManager::TutorialMgr()->StartTutorial(sceneNo, Bind(this, &SceneStore::_OnTutorialRequestCallback));
}

// Fills in targetObject for a cell, found by its key, or for a farm menu entry, found by name. The
// search below the market's own object then gets the same request and gives the answer.
bool SceneStore::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    using Tutorial::TargetType;
    const auto [place, name] = request->SplitTargetName();
    if (request->targetType == TargetType::UIItemObject) {
        const auto cells = _dicItems.Values();
        const auto cell =
            std::ranges::find(cells, request->findTargetValue, [](const auto& built) { return built->Key; });
        // A key without a built cell leaves targetObject as it was.
        if (cell != cells.end()) request->targetObject = (*cell)->Thumbnail->GO->Find("ItemBg");
    } else if (request->targetType == TargetType::UIObject && place == "Menu") {
        request->targetObject = Farm::FindFarmMenuUI(name);
    }
    return Tutorial::LocateBelow(Owner())(request);
}

Ref<ActionMarket> SceneStore::_MakeReadAction(const std::vector<int>& ids) const { return Make<ActionMarketRead>(ids); }

// Home only asks the hub menu, which calls back once the view has faded out.
void SceneStore::_SceneDelete(bool isCallActionHome) {
    isCallActionHome ? _sceneArg->ActionHome.CallIfSet(true) : _Close();
}

}  // namespace MrlApp::Scenes::Store
