/*
 * Runs the screen on which the player picks a recipe and has it made. OnStart loads the sort
 * choices, the texts and the craft table, fetches the recipes, spreads them over five lists and
 * then builds the tabs and the grid. _proSelNo and _specialSelNo decide which list ProcessList
 * returns, and the grid, the taps and the dialog's getters work on that list. A tap stores an
 * index in it, which the dialog reads back, moves on and uses for ConnectProcessItem. After a make
 * the recipes are fetched again and the lists refilled. Closing goes through _SceneDelete, and
 * OnDestroy empties the lists.
 */
#include "shops/process/ProcessManager.h"

#include "actions/CraftActions.h"
#include "api/LoadUnitActions.h"
#include "core/Screens.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalRefine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "shops/process/ProcessModal.h"
#include "texts/Process.h"
#include "ui/lists/RefineData.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Process {

using namespace UI;

REGISTER_COMPONENT(ProcessManager);

namespace {

constexpr auto CraftData = GameMasterData::LoadType::Craft;

}  // namespace

void ProcessManager::DisplayItemData::SetActive(bool isActive) { Thumbnail->GO->SetActive(isActive); }

bool ProcessManager::DisplayItemData::IsActive() const { return Thumbnail->GO->IsActiveSelf(); }

void ProcessManager::Create(const Callback<>& actionHome) {
    const auto argument = Make<ProcessArgument>();
    argument->ActionHome = actionHome;
    argument->InitPage();
    AddScene<ProcessManager>(argument);
}

std::string ProcessManager::ProcessText(int label) const {
    return Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_PROCESS), label);
}

// ---- The start

Routine ProcessManager::OnStart(Ref<SceneArgument> args) {
    // Pushes stay off until the last lines of this routine, because the handlers set on the way
    // rely on lists and a grid that are still being made.
    SetPushEnable(false);
    SetSceneName(SceneName, CanvasName);
    _sceneArg = args.As<ProcessArgument>();
    if (!_sceneArg) _sceneArg = Make<ProcessArgument>();
    co_await GameManager::Ready();
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });

    co_await GameMasterData::LoadListboxData("craft", [this](Ref<ListboxData> choices) { _listbox = choices; });
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::Progress);
    const bool hasChoices = _listbox && !_listbox->Items.empty();
    // A saved choice that is not valid or lies past the end gives way to the default: index 6 with
    // 6 choices is already out of range.
    if (hasChoices && (!_sortOpt->IsValid() || _sortOpt->index >= CountOf(_listbox->Items)))
        _sortOpt->index = static_cast<std::int16_t>(_listbox->defaultIndex);
    if (hasChoices) {
        // The default comes from the loaded data as well, so it is clamped before it is used as an
        // index.
        const auto& choice = *_listbox->Items.at(Clamp<int>(_sortOpt->index, 0, CountOf(_listbox->Items) - 1));
        _sortType = static_cast<ProcessItemList::SortType>(choice.type);
        _isDescending = choice.isDescending;
    }

    // The lists number their recipes from the craft table, so it has to be in before the recipes.
    GameManager::GameText->Load(TextLabel::FILE_PROCESS);
    GameManager::MasterData->Load(CraftData);
    co_await Until([] {
        return GameManager::GameText->IsLoaded(TextLabel::FILE_PROCESS) && GameManager::MasterData->IsLoaded(CraftData);
    });

    _refineData = ModalRefine::GetRefineData(RefineDispType::Processing);
    // The five lists share one filter and start out ordered by recipe number. The player's own
    // sort reaches a list when its tab is shown, through _UpdateDropDown.
    for (auto* list : {&_processList, &_proLimitList, &_proSpecialList, &_proSpecial2List, &_proSpecial3List})
        *list = Make<ProcessItemList>(ProcessItemList::SortType::RecipeNo, false, _refineData);
    // The lists have to exist by now, since the answer is written straight into them.
    co_await _ConnectActionProcess();

    // Goes back to the tab of the last visit in this run. The test for recipes needs the server's
    // answer, so it cannot move above the connection; a tab that has become empty since then falls
    // back to Normal.
    _proSelNo = static_cast<ProSel>(GameManager::GetVolatilityData<int>(VolatilityKey, 0));
    if (_proSelNo < ProSel::Normal || _proSelNo >= ProSelMax || GetCraftList(_proSelNo).empty())
        _proSelNo = ProSel::Normal;
    Require<Canvas>(CanvasName)->sortingOrder = ThisModalOrder;

    SetTextMesh("TXM_ScreenTitle", ProcessText(TextLabel::PROCESS_PROTITLE_TITLE));
    SetTextMesh(TextNameRefine, ProcessText(TextLabel::PROCESS_PROTITLE_REFINE));
    SetPushButon("BTN_Help", [] { HelpModalList::Create(HelpId::Process_Info, {}, UISortOrder::ItemDetail); });
    SetPushButon("BTN_Home", Bind(this, &ProcessManager::btnFuncHome));
    SetPushButon("BTN_Refine", Bind(this, [this] { StartRoutine(this, _ActionRefine()); }));
    Require(PartsNameRefineOn)->SetActive(_refineData->IsRefine());
    _SetupTabs();

    // Leaving by way of the hub closes the screen without calling the home action; the home button
    // passes true instead.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { _SceneDelete(false); }));
    _grid = Require<MrlScrollRectPageManager>("List");
    _mrlScrollRect = Require<MrlScrollRectPage>(ScrollName);
    SetPushButon("BTN_Guide_R", [grid = _grid] { grid->_ActionRight(); });
    SetPushButon("BTN_Guide_L", [grid = _grid] { grid->_ActionLeft(); });
    // The sort has to come before the redisplay, which builds its cells from the list as it
    // stands.
    Require<Dropdown>("DD_Sort")->onValueChanged.Add(this, Bind(this, [this](int index) {
                                                         _ApplySort(index);
                                                         _Redisplay(false);
                                                     }));
    Require(CanvasName)->SetActive(true);

    // The grid has to be ready before the menu is updated, because _UpdateProSelMenu returns
    // before its grid part until _scrollViewInit is set.
    co_await _SetupScrollView();
    _UpdateProSelMenu(true);
    SetPushEnable(true);
    Farm::FarmFadeIn();
}

void ProcessManager::_SetupTabs() {
    const std::array labels{ProcessText(TextLabel::PROCESS_PROTITLE_NORMAL),
                            ProcessText(TextLabel::PROCESS_PROTITLE_LIMIT),
                            ProcessText(TextLabel::PROCESS_PROTITLE_EXTRA)};
    for (int no = 0; no < ProSelMax; ++no) {
        const auto selNo = static_cast<ProSel>(no);
        SetTextMesh(TextNameCategory.at(no), labels.at(no), PartsNameCategory.at(no));
        // The label goes on both forms of the tab, as _UpdateProSelMenu later shows one or the
        // other depending on whether there are recipes.
        SetTextMesh(TextNameCategory.at(no), labels.at(no), PartsNameCategoryOff.at(no));
        const auto toggle = Require<Toggle>(PartsNameCategory.at(no));
        // The state is set silently and before the handler is added, so that setting up does not
        // count as the player choosing a tab.
        toggle->SetIsOnWithoutNotify(selNo == _proSelNo);
        toggle->onValueChanged.Add(this, Bind(this, [this, selNo](bool isOn) {
                                       // Changing tabs turns one toggle off and another on; acting
                                       // on the second alone makes it one change.
                                       if (isOn) btnSelectProces(selNo);
                                   }));
    }
    for (int no = 0; no < SpecialBtnMax; ++no) {
        const auto speNo = static_cast<SpecialBtn>(no);
        const auto toggle = Require<Toggle>(PartsNameNumSelect.at(no));
        toggle->SetIsOnWithoutNotify(speNo == _specialSelNo);
        toggle->onValueChanged.Add(this, Bind(this, [this, speNo](bool isOn) {
                                       if (isOn) btnSelectSpecial(speNo);
                                   }));
    }
}

// ---- The recipes

Routine ProcessManager::_ConnectActionProcess() {
    const auto action = Make<ActionCraft>();
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    // An answer without recipes leaves the former ones in place, and the lists are then filled
    // from those again.
    if (action->userCraft) _crafts = action->userCraft;
    _MakeProcellList();
}

void ProcessManager::_MakeProcellList() {
    _processList->SetData(_crafts->Normals);
    _proLimitList->SetData(_crafts->Limiteds);
    // Going through a list drops the specials that have no makes left.
    const auto specials = Make<ProcessItemList>(ProcessItemList::SortType::RecipeNo, false, nullptr);
    specials->SetData(_crafts->Specials);
    std::array<std::vector<Ref<UserCraftItem>>, SpecialBtnMax> split;
    for (const auto& entry : specials->GetMasterList()) {
        const CraftViewType view = entry->Data->viewType;
        // Special3 goes to the third list and Special2 to the second; any other view type lands in
        // the first, so no recipe is lost for having an unexpected type.
        const int no = view == CraftViewType::Special3 ? 2 : view == CraftViewType::Special2 ? 1 : 0;
        split.at(no).push_back(entry->Data);
    }
    _proSpecialList->SetData(split.at(0));
    _proSpecial2List->SetData(split.at(1));
    _proSpecial3List->SetData(split.at(2));
}

const Ref<ProcessItemList>& ProcessManager::_SpecialList(SpecialBtn no) const {
    return no == SpecialBtn::Second ? _proSpecial2List : no == SpecialBtn::Third ? _proSpecial3List : _proSpecialList;
}

const Ref<ProcessItemList>& ProcessManager::ProcessList() const {
    if (_proSelNo == ProSel::Limit) return _proLimitList;
    if (_proSelNo == ProSel::Special) return _SpecialList(_specialSelNo);
    return _processList;
}

std::vector<Ref<ProcessItemList>> ProcessManager::_AllLists() const {
    return {_processList, _proLimitList, _proSpecialList, _proSpecial2List, _proSpecial3List};
}

// These are the recipes as the server sent them, used up or not. A tab can therefore count as
// filled while its list, which leaves out the used up ones, has nothing to show.
const std::vector<Ref<UserCraftItem>>& ProcessManager::GetCraftList(ProSel selNo) const {
    if (selNo == ProSel::Limit) return _crafts->Limiteds;
    if (selNo == ProSel::Special) return _crafts->Specials;
    return _crafts->Normals;
}

// ---- The menu

void ProcessManager::_UpdateProSelMenu(bool isPageReset) {
    for (int no = 0; no < ProSelMax; ++no) {
        const bool hasRecipes = !GetCraftList(static_cast<ProSel>(no)).empty();
        SetActiveObject(PartsNameCategory.at(no), hasRecipes);
        // Exactly one of the two forms is on show, and a tab without recipes gets the one that has
        // no toggle handler.
        SetActiveObject(PartsNameCategoryOff.at(no), !hasRecipes);
        if (hasRecipes) Require<Toggle>(PartsNameCategory.at(no))->SetIsOnWithoutNotify(no == _proSelNo);
    }
    const bool isSpecial = _proSelNo == ProSel::Special;
    SetActiveObject(ToggleNameNumSelect, isSpecial);
    if (isSpecial) {
        for (int no = 0; no < SpecialBtnMax; ++no) {
            const auto speNo = static_cast<SpecialBtn>(no);
            // Count is taken after the filter, so a filter that hides a whole special list also
            // hides its button here.
            const bool hasEntries = _SpecialList(speNo)->Count() > 0;
            SetActiveObject(PartsNameNumSelect.at(no), hasEntries);
            // The first button with entries is chosen once in the screen's life. If the first list
            // is empty and the second has 4 entries, Second is selected. The flag is set just when
            // a button with entries is met, so an empty first list does not use up the chance, and
            // later choices by the player stand.
            if (hasEntries && !std::exchange(isHeadToggleSet, true)) _specialSelNo = speNo;
        }
        for (int no = 0; no < SpecialBtnMax; ++no)
            Require<Toggle>(PartsNameNumSelect.at(no))->SetIsOnWithoutNotify(no == _specialSelNo);
    }
    UpdateCategoryNew();
    // Each list keeps its own sort, so the list now on show is sorted here, ahead of the rebuild
    // of the cells below.
    _UpdateDropDown();
    if (!_scrollViewInit) return;
    // The page kept in the argument is reset before the rebuild, because it is read again at the
    // end to decide which page to go to.
    if (isPageReset) _sceneArg->InitPage();
    _grid->_RemoveDisplayList();
    _grid->_UpdatePageNum(true);
    if (_sceneArg->GetPage() > 0) _mrlScrollRect->SetPage(std::min(_sceneArg->GetPage(), _mrlScrollRect->HIndex()), -1);
}

std::vector<int> ProcessManager::_NewOpusIds(ProSel selNo) const {
    // The lists are there once the recipes have come, which a quick close may not wait for.
    const auto listsOf = [&]() -> std::vector<Ref<ProcessItemList>> {
        if (selNo == ProSel::Limit) return {_proLimitList};
        if (selNo == ProSel::Normal) return {_processList};
        return {_proSpecialList, _proSpecial2List, _proSpecial3List};
    };
    std::vector<int> ids;
    for (const auto& list : listsOf()) {
        // A null list adds nothing, which lets the screen close before OnStart has made the lists.
        if (!list) continue;
        const auto listed = list->NewOpusIds();
        ids.insert(ids.end(), listed.begin(), listed.end());
    }
    return ids;
}

// A tab looked at and left keeps its new recipes seen for the game's run: its New mark came back on the next visit
// while the recipes were still new to the server, which marks a recipe new until it is made.
void ProcessManager::_MarkSeen(ProSel selNo) {
    auto seen = GameManager::GetVolatilityData<std::vector<int>>(SeenNewKey);
    for (const int id : _NewOpusIds(selNo)) {
        // An id is added once, however often the tab is left. With 5 and 8 stored and 8 and 9 new,
        // the result is 5, 8, 9.
        if (!std::ranges::count(seen, id)) seen.push_back(id);
    }
    GameManager::SetVolatilityData<std::vector<int>>(SeenNewKey, std::move(seen));
}

void ProcessManager::UpdateCategoryNew() {
    const auto seen = GameManager::GetVolatilityData<std::vector<int>>(SeenNewKey);
    for (int no = 0; no < ProSelMax; ++no) {
        const auto selNo = static_cast<ProSel>(no);
        // A tab without recipes shows its other form, so there is no mark to set on it.
        if (GetCraftList(selNo).empty()) continue;
        // New while it holds a new recipe not yet seen there, so that one that comes later marks it again.
        const bool isNew =
            std::ranges::any_of(_NewOpusIds(selNo), [&](int id) { return !std::ranges::count(seen, id); });
        // The mark has the same name under each tab and is therefore looked up beneath the tab it
        // belongs to.
        SetActiveObject(PartsNameCategoryNew, isNew, PartsNameCategory.at(no));
    }
}

// One watcher for the screen's life, set at the start: a rebuild only fills the options anew.
void ProcessManager::_UpdateDropDown() {
    const auto dropdown = Require<Dropdown>("DD_Sort");
    const bool hasChoices = _listbox && !_listbox->Items.empty();
    dropdown->Owner()->SetActive(hasChoices);
    if (!hasChoices) return;
    // This runs at each update of the menu, so the old options have to go first or the names would
    // pile up.
    dropdown->ClearOptions();
    dropdown->AddOptions(_listbox->Names());
    // Set silently, as the watcher would sort and redisplay by itself; the sort is applied
    // directly on the next line and the caller sees to the grid.
    dropdown->SetValueWithoutNotify(_sortOpt->index);
    _ApplySort(dropdown->Value());
}

// Sorts first, so that the cells built next show the new order.
void ProcessManager::_ApplySort(int index) {
    const auto& choice = *_listbox->Items.at(index);
    _sortType = static_cast<ProcessItemList::SortType>(choice.type);
    _isDescending = choice.isDescending;
    // The choice is stored in the user's options and marked as modified, and OnStart reads it from
    // there at the next visit.
    _sortOpt->index = static_cast<std::int16_t>(index);
    GameManager::UserData->Option->SetModify();
    // Just the list on show is sorted. The others catch up when their tab is opened and the menu
    // is updated.
    ProcessList()->SetSortType(_sortType, _isDescending);
}

// ---- The grid

Routine ProcessManager::_SetupScrollView() {
    co_await ItemThumbnail00::LoadPrefab([this](Ref<Template> prefab) { _prefab = prefab; });
    // The four handlers are in place before Initialize is awaited, so the grid can call them while
    // it sets itself up.
    _grid->OnCreateItem = Bind(this, &ProcessManager::_CreateCell);
    _grid->OnRemoveList = Bind(this, &ProcessManager::_RemoveDisplayList);
    // Ten entries fill a page and a started page counts in full: 20 entries give 29 / 10 = 2
    // pages, 21 give 30 / 10 = 3.
    _grid->OnPageNum = Bind(this, [this] { return Divide(ProcessList()->Count() + 9, 10); });
    _grid->OnActiveItem = Bind(this, [this](int index, Ref<MrlScrollRectPageManager::Item>) {
        // A cell whose recipe has reached its limit since it was built is emptied.
        const auto cell = _dicItems.Get(index);
        if (!cell || index >= ProcessList()->Count()) return;
        const auto& recipe = ProcessList()->GetSlotData(index)->Data;
        if (recipe->numLimited >= 1 && recipe->numMake >= recipe->numLimited) cell->Thumbnail->CloseProcessData();
    });
    co_await _grid->Initialize(UISortOrder::FarmOnScenePager, nullptr, 0);
    // From here on _Redisplay and _UpdateProSelMenu may touch the grid.
    _scrollViewInit = true;
}

Ref<MrlScrollRectPageManager::Item> ProcessManager::_CreateCell(int index, Handle<SceneObject> content, float x,
                                                                float y) {
    const Handle<SceneObject> object = _prefab->Instantiate(content);
    MrlScrollRect::Place(object, x, y);
    // Past the end of the list the page is filled with blanks.
    const auto entry = index < ProcessList()->Count() ? ProcessList()->GetSlotData(index) : nullptr;
    const auto recipe = entry ? entry->Data : nullptr;
    // The test for an entry comes first, since recipe is null in a blank cell. A locked or used up
    // recipe is not open either, and its cell looks like a blank one: it gets no actions and key
    // 0, which the tap handlers would refuse anyway.
    const bool isOpen =
        entry && entry->CheckUnLocked() && (recipe->numLimited < 1 || recipe->numMake < recipe->numLimited);
    const auto thumbnail =
        isOpen ? Make<ItemThumbnail00>(object, ThumbMgr(), Bind(this, &ProcessManager::_ActionTapThumbnail),
                                       Bind(this, &ProcessManager::_ActionPressThumbnail))
               : Make<ItemThumbnail00>(object, ThumbMgr(), ItemThumbnail00::KeyAction{}, ItemThumbnail00::KeyAction{});
    const auto cell = Make<DisplayItemData>(index, thumbnail);
    if (isOpen) {
        thumbnail->SetProcessData(entry->GetKey(), recipe);
        cell->Key = entry->GetKey();
    } else {
        thumbnail->SetProcessData(0, nullptr);
    }
    // Stored under its index so that OnActiveItem can find the cell and _RemoveDisplayList can
    // destroy its object.
    _dicItems[index] = cell;
    return cell;
}

void ProcessManager::_RemoveDisplayList() {
    // The map is emptied before the first object is destroyed, so a lookup made meanwhile finds no
    // cell that is going away.
    for (const auto& [index, cell] : std::exchange(_dicItems, {})) cell->Thumbnail->GO->Destroy();
}

void ProcessManager::_Redisplay(bool isResetCurrentPage) {
    if (!_scrollViewInit) return;
    _grid->_RemoveDisplayList();
    _grid->_UpdatePageNum(isResetCurrentPage);
}

// ---- Taps

void ProcessManager::_ActionTapThumbnail(int key) {
    if (key <= 0 || !CheckPushEnable()) return;
    const int index = ProcessList()->GetIndexByKey(key);
    // Once the push check has been passed, a path that opens no dialog has to turn pushes on again
    // itself.
    if (index < 0) return SetPushEnable(true);
    // The index has to be set before the dialog is created, because the dialog is given this
    // screen and asks it for the selected recipe.
    _selItemIndex = index;
    _sceneArg->SetData(_mrlScrollRect->HIndex() + 1);
    ProcessModal::Create(this);
}

void ProcessManager::_ActionPressThumbnail(int key) {
    if (key <= 0 || !CheckPushEnable()) return;
    const int index = ProcessList()->GetIndexByKey(key);
    if (index < 0) return SetPushEnable(true);
    // The entries are copied in the order on show, so the index found above fits the copy as well.
    ModalItemDetail::Entries entries(ProcessList()->GetList().begin(), ProcessList()->GetList().end());
    ModalItemDetail::Create(ModalItemDetail::DispType::Craft, index, entries, ThumbMgr(),
                            Bind(this, &ProcessManager::EndFunc_RecoverModalClose), false, UISortOrder::ItemDetail);
}

void ProcessManager::btnSelectProces(ProSel selNo) {
    if (selNo == _proSelNo || !CheckPushEnable()) {
        // The tapped toggle may already have changed its state, so a refused change puts the
        // current tab's toggle on again, silently so as not to end up here once more.
        Require<Toggle>(PartsNameCategory.at(_proSelNo))->SetIsOnWithoutNotify(true);
        return;
    }
    // A tab left has been looked at: its new recipes no longer call to the player from its tab.
    _MarkSeen(_proSelNo);
    _proSelNo = selNo;
    GameManager::PlaySE_Cansel();
    _UpdateProSelMenu(true);
    SetPushEnable(true);
    // OnStart reads this value to open the same tab at the next visit.
    GameManager::SetVolatilityData<int>(VolatilityKey, _proSelNo);
}

void ProcessManager::btnSelectSpecial(SpecialBtn speNo) {
    if (speNo == _specialSelNo || !CheckPushEnable()) {
        // As with the main tabs, a refused change gives the mark back to the current button.
        Require<Toggle>(PartsNameNumSelect.at(_specialSelNo))->SetIsOnWithoutNotify(true);
        return;
    }
    _specialSelNo = speNo;
    GameManager::PlaySE_Cansel();
    _UpdateProSelMenu(true);
    SetPushEnable(true);
}

Routine ProcessManager::_ActionRefine() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalRefine::Create(RefineDispType::Processing, closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
    // Pushes come back before the result is looked at, so that closing the dialog without a change
    // leaves the screen usable too.
    SetPushEnable(true);
    const auto result = closed->Argument<ModalRefineArgment>();
    if (!result || !result->IsUpdate) co_return;
    _refineData = result->Data;
    // The lists behind the other tabs get the filter as well, so that changing tabs needs no
    // further filtering. Each rebuilds itself with the sort it already has.
    for (const auto& list : _AllLists()) list->SetRefineData(_refineData);
    // The filter may leave fewer pages than before, so the grid starts again from the first.
    _Redisplay(true);
    Require(PartsNameRefineOn)->SetActive(_refineData->IsRefine());
}

void ProcessManager::btnFuncHome() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _SceneDelete(true);
}

// ---- For the dialog

Ref<ProcessItemData> ProcessManager::GetSelectProcessItemData() const {
    const auto& list = ProcessList();
    // The index can outlive the list it was taken from. If it was 4 in a list of 5 and one recipe
    // has since been used up, the count is 4 and the result is null.
    return _selItemIndex >= 0 && _selItemIndex < list->Count() ? list->GetSlotData(_selItemIndex) : nullptr;
}

Ref<UserCraftItem> ProcessManager::GetUserCraftData() const {
    const auto entry = GetSelectProcessItemData();
    return entry ? entry->Data : nullptr;
}

Ref<Utility::ItemData> ProcessManager::GetSelectFarmItem() const {
    const auto recipe = GetUserCraftData();
    return recipe ? Utility::GetUtilityItemData(recipe->type, recipe->id, 1, false) : nullptr;
}

// Moves on by one and wraps at both ends: with 5 entries, going up from 4 gives 0 and going down
// from 0 gives 4. With an empty list, going down would give -1, which is why
// GetUserCraftData_Shift tests for that first.
int ProcessManager::SHiftSelectIndex(bool plus) {
    const int count = ProcessList()->Count();
    if (plus) {
        _selItemIndex = _selItemIndex + 1 >= count ? 0 : _selItemIndex + 1;
    } else {
        _selItemIndex = _selItemIndex - 1 < 0 ? count - 1 : _selItemIndex - 1;
    }
    return _selItemIndex;
}

Ref<UserCraftItem> ProcessManager::GetUserCraftData_Shift(bool plus) {
    if (ProcessList()->Count() == 0) return nullptr;
    const int start = _selItemIndex;
    // Steps over locked recipes and stops at the next open one or back at the start. From 1 with
    // entry 2 locked, going up stops at 3. If no other recipe is open, the selection ends where it
    // began.
    while (SHiftSelectIndex(plus) != start && !ProcessList()->GetSlotData(_selItemIndex)->CheckUnLocked()) {
    }
    return GetUserCraftData();
}

Routine ProcessManager::ConnectProcessItem(int opusId, int times) {
    IsCraftErr = false;
    const auto make = Make<ActionCraftMake>(opusId, times);
    const auto operation = make->ASyncExecute();
    co_await operation;
    const bool isOk = make->Result->IsOk();
    // Set before the recipes are fetched again, so the result of the make is already known during
    // that wait.
    IsCraftErr = !isOk;
    // The recipes are fetched after a failure as well, which keeps the lists in step with the
    // server. A recipe that has reached its limit drops out here, so the selected index may then
    // stand for the one that followed it.
    co_await _ConnectActionProcess();
    if (isOk) {
        // Passing false keeps the stored page, so the player is not sent back to the start after
        // making something.
        _UpdateProSelMenu(false);
        UpdateCategoryNew();
    }
}

// ---- The end

void ProcessManager::_SceneDelete(bool isCallActionHome) {
    // The hub callback and the home button can both lead here; the first call closes the screen
    // and a later one returns at once.
    if (std::exchange(_isClosed, true)) return;
    // The tab on show when the screen goes has been looked at as well.
    _MarkSeen(_proSelNo);
    if (isCallActionHome && _sceneArg) _sceneArg->ActionHome.CallIfSet();
    _RemoveDisplayList();
    GameManager::GameText->Remove(TextLabel::FILE_PROCESS);
    DeleteScene();
}

void ProcessManager::OnDestroy() {
    // Set here too, so that a close asked for after the destruction does nothing.
    _isClosed = true;
    _dicItems.clear();
    for (const auto& list : _AllLists()) {
        // The screen can be destroyed while OnStart is still waiting, before the lists are made.
        if (list) list->Dispose();
    }
    // Gives back the craft table that OnStart loaded.
    GameManager::MasterData->Remove(CraftData);
}

}  // namespace MrlApp::Scenes::Process
