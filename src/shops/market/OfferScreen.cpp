/*
 * Runs a screen that shows market offers as pages of thumbnails, from loading to closing. _Prepare
 * loads the texts and master data, _FetchOffers fills _buyList from the server's answer, and
 * _SetupScrollView then lets the grid build its cells from that list. Sorting and filtering change
 * _buyList first and rebuild the cells through _Redisplay afterwards. Taps and presses carry an
 * offer's key instead of its position, since positions shift with the sort and filter. Keys of new
 * offers that were read gather in _readList until _Close sends them and releases what _Prepare
 * loaded.
 */
#include "shops/market/OfferScreen.h"

#include "actions/farm/MarketActions.h"
#include "api/LoadUnitActions.h"
#include "core/Screens.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalRefine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "shops/market/StoreBuyList.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Store {

using namespace UI;

namespace {

constexpr auto MarketData = GameMasterData::LoadType::Market;

// Turns a plain callback into the routine a button expects: the action runs at once, then one
// frame passes. The callback is taken by value so that it lives as long as the routine.
Routine Call(Callback<> action) {
    action();
    co_await NextFrame();
}

}  // namespace

OfferScreen::ItemData::ItemData(int index, Ref<ItemThumbnail00> thumbnail)
    : Item(index), Thumbnail(std::move(thumbnail)) {}

void OfferScreen::ItemData::SetActive(bool isActive) { Thumbnail->GO->SetActive(isActive); }

ClickEvents::PressRoutine OfferScreen::_Calling(Callback<> action) {
    return [action] { return Call(action); };
}

// The argument must hold an int, or any_cast throws. Keys of 0 or below are dropped, so a cell
// still carrying its initial 0 does not react.
ClickEvents::PressRoutine OfferScreen::_WithKey(Callback<void(int)> action) {
    return [action](std::any argument) {
        return Call([action, key = std::any_cast<int>(argument)] {
            if (key > 0) action(key);
        });
    };
}

Routine OfferScreen::_Prepare() {
    co_await GameManager::Ready();
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });
    co_await GameMasterData::LoadListboxData("store", [this](Ref<ListboxData> choices) { _listbox = choices; });
    // Both loads start before the wait below, so neither holds up the other.
    GameManager::GameText->Load(TextLabel::FILE_STORE);
    GameManager::MasterData->Load(MarketData);
    co_await Until([] {
        return GameManager::GameText->IsLoaded(TextLabel::FILE_STORE) && GameManager::MasterData->IsLoaded(MarketData);
    });
}

Routine OfferScreen::_FetchOffers(Ref<ActionMarket> action, RefineDispType filter) {
    // The filter is read before the request, so the mark is right while loading and the list
    // already has its filter when SetData brings the offers.
    const Ref<RefineData> refineData = ModalRefine::GetRefineData(filter);
    _ShowRefineMark(refineData->IsRefine());
    _buyList = Make<StoreBuyList>(StoreBuyList::SortType::SortOrder, false, refineData);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _buyList->SetData(action->GetUserMarket());
}

// _clickEvents must exist by now, as _AddButton adds to it.
void OfferScreen::_SetupControls(HelpId help) {
    _thumbMgr = Make<ThumbnailManager>();
    _grid = Require<MrlScrollRectPageManager>("List");
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");

    _AddButton("BTN_Home", _Calling(Bind(this, [this] { _SceneDelete(true); })));
    _AddButton("BTN_Refine", Bind(this, &OfferScreen::_ActionRefine));
    _AddButton("BTN_Help", _Calling([help] { HelpModalList::Create(help, {}, UISortOrder::ItemDetail); }));
    _AddButton("BTN_Guide_L", _Calling([grid = _grid] { grid->_ActionLeft(); }), MrlSE::se0001);
    _AddButton("BTN_Guide_R", _Calling([grid = _grid] { grid->_ActionRight(); }), MrlSE::se0001);
    Require<Dropdown>("DD_Sort")->onValueChanged.Add(this, Bind(this, [this](int index) {
                                                         _ApplySort(index);
                                                         _Redisplay(false);
                                                     }));
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { _SceneDelete(false); }));
}

void OfferScreen::_AddButton(std::string_view name, ClickEvents::PressRoutine routine, SoundNumber sound) {
    _clickEvents->AddClick(ClickLayer, Require<Button>(name), std::move(routine), {}, {}, sound);
}

void OfferScreen::_WatchAmount(std::string_view path, int UserProfile::* amount, int max) {
    // The profile is looked up anew at each reading, so a replaced profile object is followed too;
    // the text field is looked up once.
    Watch(
        this, [amount] { return (*GameManager::UserData->Profile).*amount; },
        [text = Require<Text>(path), max](int value) { text->SetText(Utility::GetNumString(value, max, true)); });
}

void OfferScreen::_Reveal(std::string_view canvasName) {
    const auto canvas = Require<Canvas>(canvasName);
    canvas->sortingOrder = UISortOrder::FarmOnScene;
    canvas->Owner()->SetActive(true);
    Farm::FarmFadeIn();
}

// ---- Sort and filter

void OfferScreen::_UpdateDropdown(const Ref<ListboxData>& listbox, UserOption::SortType kind) {
    const auto dropdown = Require<Dropdown>("DD_Sort");
    // Without choices the dropdown is hidden and the list keeps the order it was made with.
    const bool hasChoices = listbox && !listbox->Items.empty();
    dropdown->Owner()->SetActive(hasChoices);
    if (!hasChoices) return;

    _shownListbox = listbox;
    _savedSort = GameManager::UserData->Option->GetSort(kind);
    std::vector<std::string> names;
    for (const auto& choice : listbox->Items) names.push_back(choice->sortName);
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    // A saved index can lie beyond the present choices: with 4 names, 3 is kept but 4 falls back
    // to the default.
    const bool isSaved = _savedSort->IsValid() && _savedSort->index < CountOf(names);
    // Set silently, because the change handler would also redraw the grid; the sort is applied
    // directly instead. That also stores a default that was fallen back on.
    dropdown->SetValueWithoutNotify(isSaved ? _savedSort->index : listbox->defaultIndex);
    _ApplySort(dropdown->Value());
}

void OfferScreen::_ApplySort(int index) {
    _SetSortType(*_shownListbox->Items.at(index));
    _savedSort->index = static_cast<std::int16_t>(index);
    GameManager::UserData->Option->SetModify();
}

void OfferScreen::_SetSortType(const ListboxData::Data& choice) {
    _buyList->SetSortType(static_cast<StoreBuyList::SortType>(choice.type), choice.isDescending);
}

Routine OfferScreen::_ActionRefine() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalRefine::Create(_RefineType(), closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
    const auto result = closed->Argument<ModalRefineArgment>();
    // Closing the dialog without a change leaves list, page and mark alone.
    if (!result || !result->IsUpdate) co_return;
    _SetRefineData(result->Data);
    // Back to the first page, as the filtered list may have fewer pages. The new filter must be
    // set before this, because the page count comes from the list.
    _Redisplay(true);
    _ShowRefineMark(result->Data->IsRefine());
}

void OfferScreen::_SetRefineData(const Ref<RefineData>& data) { _buyList->SetRefineData(data); }

void OfferScreen::_ShowRefineMark(bool isOn) { Require("BTN_Refine/IMG_btn_bg_on")->SetActive(isOn); }

// ---- The grid

Routine OfferScreen::_SetupScrollView() {
    // The prefab has to be there before Initialize, since _CreateCell instantiates it.
    co_await ItemThumbnail00::LoadPrefab([this](Ref<Template> prefab) { _prefab = prefab; });
    _grid->OnCreateItem = Bind(this, &OfferScreen::_CreateCell);
    _grid->OnRemoveList = Bind(this, &OfferScreen::_DestroyCells);
    // Rounds up: with 12 cells a page, 25 offers give (25 + 11) / 12 = 3 pages, and 24 give 2.
    _grid->OnPageNum =
        Bind(this, [this] { return Divide(_ListCount() + _grid->PageItemNum() - 1, _grid->PageItemNum()); });
    co_await _grid->Initialize(UISortOrder::FarmOnScenePager, nullptr, ClickLayer);
}

int OfferScreen::_ListCount() const { return _buyList->Count(); }

Ref<MrlScrollRectPageManager::Item> OfferScreen::_CreateCell(int index, Handle<SceneObject> content, float x, float y) {
    const Handle<SceneObject> object = _prefab->Instantiate(content);
    MrlScrollRect::Place(object, x, y);
    const auto cell = Make<ItemData>(
        index, Make<ItemThumbnail00>(
                   object, _thumbMgr, _clickEvents, ClickLayer, _WithKey(Bind(this, &OfferScreen::_ActionTapThumbnail)),
                   _WithKey(Bind(this, &OfferScreen::_ActionPressThumbnail)), std::any(0), _TagPress()));
    _FillCell(*cell);
    // A cell that got no offer has no positive key and leaves Key untouched.
    if (cell->Thumbnail->ItemKey > 0) cell->Key = cell->Thumbnail->ItemKey;
    _dicItems[index] = cell;
    return cell;
}

void OfferScreen::_DestroyCells() {
    // The map is emptied before the objects go, so _dicItems never holds a destroyed cell.
    for (const auto& [index, cell] : std::exchange(_dicItems, {})) cell->Thumbnail->GO->Destroy();
}

void OfferScreen::_Redisplay(bool isResetCurrentPage) {
    if (!_mrlScrollRect->IsDone()) return;
    _grid->_RemoveDisplayList();
    _grid->_UpdatePageNum(isResetCurrentPage);
}

// Null past the end, for the unfilled cells of a last page.
Ref<StoreBuyData> OfferScreen::_OfferAt(int index) const {
    return index < _buyList->Count() ? _buyList->GetSlotData(index) : nullptr;
}

// The key must be in the current list. A new offer is noted once, however often it is opened.
Ref<StoreBuyData> OfferScreen::_ReadOffer(int key) {
    const Ref<StoreBuyData> entry = _buyList->GetSlotData(_buyList->GetIndexByKey(key));
    if (entry->Data->isNew && std::ranges::count(_readList, key) == 0) _readList.push_back(key);
    return entry;
}

void OfferScreen::_ActionPressThumbnail(int key) {
    ModalItemDetail::CreateCommon(_buyList->GetIndexByKey(key), _buyList->GetList(), _thumbMgr, {}, false,
                                  UISortOrder::ItemDetail);
}

// ---- The end

void OfferScreen::_Close() {
    // A second call returns here, so the read keys are not sent twice and the data is not released
    // twice.
    if (std::exchange(_isClosed, true)) return;
    if (!_readList.empty()) LoadUnitActions::Queue(_MakeReadAction(_readList));
    DeleteScene();
    GameManager::MasterData->Remove(MarketData);
    GameManager::GameText->Remove(TextLabel::FILE_STORE);
}

// May come before setup has finished, hence the null checks. Setting _isClosed turns a later
// _Close into a no-op.
void OfferScreen::OnDestroy() {
    _isClosed = true;
    if (_thumbMgr) _thumbMgr->Dispose();
    if (_buyList) _buyList->Dispose();
    _dicItems.clear();
}

}  // namespace MrlApp::Scenes::Store
