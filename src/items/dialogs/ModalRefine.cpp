/*
 * Lets the player edit the list filter of one screen through period toggles, category toggles and
 * a route dropdown. OnStart builds the filter data for the screen, shows only the groups that
 * apply and sets each control from that data. Each control then writes its changes into the same
 * data and marks it as updated. Confirming hands the data back through the scene argument, while
 * closing or cancelling deletes the scene and leaves the argument's data null.
 */
#include "items/dialogs/ModalRefine.h"

#include "core/sound/MrlSound.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalRefine);

namespace {

using namespace TextLabel;

// From the first category, Plant, on.
constexpr std::array CategoryTextIdxList{
    COMMON_REFINE_C1,  COMMON_REFINE_C2,  COMMON_REFINE_C3,  COMMON_REFINE_C4,  COMMON_REFINE_C5,  COMMON_REFINE_C6,
    COMMON_REFINE_C7,  COMMON_REFINE_C8,  COMMON_REFINE_C9,  COMMON_REFINE_C10, COMMON_REFINE_C11, COMMON_REFINE_C12,
    COMMON_REFINE_C13, COMMON_REFINE_C14, COMMON_REFINE_C15, COMMON_REFINE_C19, COMMON_REFINE_C20, COMMON_REFINE_C21,
    COMMON_REFINE_C22, COMMON_REFINE_C23, COMMON_REFINE_C24, COMMON_REFINE_C25, COMMON_REFINE_C26, COMMON_REFINE_C27,
    COMMON_REFINE_C16, COMMON_REFINE_C17, COMMON_REFINE_C18, COMMON_REFINE_C28};

std::string CategoryName(RefineData::CategoryType category) {
    // The table follows the enum's values, not the label numbers: the category 15 after Plant gets
    // COMMON_REFINE_C19, since C16 to C18 stand near the end. A new category needs its label at
    // the matching place, and one outside the table makes at() throw.
    return Utility::GetCommonText(CategoryTextIdxList.at(ToInt(category) - ToInt(RefineData::CategoryType::Plant)));
}

bool HasPeriodFilter(RefineDispType screen) {
    // Relies on the enum's order: a screen added between these two gets the period filter as well.
    return screen >= RefineDispType::GeneralStore && screen <= RefineDispType::PointExchange;
}

Handle<Toggle> ToggleOf(const Handle<SceneObject>& group, int index) {
    // Index 0 is "TG_01". The zero is fixed text, so the two-digit names hold only up to index 8,
    // enough for CategoryToggleMax.
    return group->Require<Toggle>(fmt::format("TG_0{}", index + 1));
}

}  // namespace

void ModalRefine::Create(DispType dispType, const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalRefineArgment>();
    argument->DispType = dispType;
    argument->CallbackEnd = actionEnd;
    argument->SortOrder = sortOrder;
    AddScene<ModalRefine>(argument);
}

Ref<RefineData> ModalRefine::GetRefineData(DispType dispType) {
    const auto data = Make<RefineData>();
    data->SetupData(dispType);
    return data;
}

Routine ModalRefine::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalRefineArgment>();
    if (!_sceneArg) co_return;

    _data = GetRefineData(_sceneArg->DispType);
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _SetupPeriod();
    _SetupCategory();
    co_await _SetupRoot();
    _SetupButtons();
    // Shown only after the route list has loaded and all controls are set, so the player never
    // sees a half-filled window.
    canvas->SetActive(true);
    // Drops any mark left by filling the controls; only what follows counts as the player's
    // change.
    _isUpdate = false;
}

void ModalRefine::_SetupPeriod() {
    const auto group = Require("item01_Kikan");
    const bool isShown = HasPeriodFilter(_sceneArg->DispType);
    group->SetActive(isShown);
    if (!isShown) return;
    // The toggle's index is itself the period flag, unlike the categories, whose flag is the enum
    // value.
    for (int flag = 0; flag < PeriodToggleMax; ++flag)
        _AddToggle(ToggleOf(group, flag), flag, _data->_IsPeriodFlag(flag), &ModalRefine::_ActionPeriodToggle);
}

void ModalRefine::_SetupCategory() {
    const auto group = Require("item02_Category");
    // The table needs an entry for each screen that opens this dialog, even if its list of
    // categories is empty.
    const auto& categories = _CategoryTable.at(ToInt(_sceneArg->DispType))->categories;
    group->SetActive(!categories.empty());
    for (int i = 0; i < CategoryToggleMax; ++i) {
        const auto toggle = ToggleOf(group, i);
        // Toggles past the end of the screen's list are hidden: with 5 categories, indices 5 to 7
        // go dark. A ninth category would get no toggle.
        const bool isShown = i < CountOf(categories);
        toggle->Owner()->SetActive(isShown);
        if (!isShown) continue;
        const int flag = ToInt(categories[i]);
        toggle->Require<Text>("TXM_text")->SetText(CategoryName(categories[i]));
        _AddToggle(toggle, flag, _data->_IsCategoryFlag(flag), &ModalRefine::_ActionCategoryToggle);
    }
}

Routine ModalRefine::_SetupRoot() {
    // Only this screen has routes. For the others _listBox stays null, the group is hidden and
    // _rootDropdown is never set, which _ActionReset checks.
    if (_sceneArg->DispType == DispType::Post)
        co_await GameMasterData::LoadListboxData("post_root",
                                                 Bind(this, [this](Ref<ListboxData> routes) { _listBox = routes; }));
    Require("item03_Keiro")->SetActive(static_cast<bool>(_listBox));
    if (!_listBox) co_return;

    std::vector<std::string> names;
    for (const auto& route : _listBox->Items) names.push_back(route->sortName);
    _rootDropdown = Require<Dropdown>("DD_Keiro");
    _rootDropdown->ClearOptions();
    _rootDropdown->AddOptions(names);
    // The dropdown works with positions in the list and the filter with route types, so values are
    // converted both ways.
    _rootDropdown->SetValue(_RootIndexToListBoxIndex(_data->GetRoot()));
    Watch(this, [dropdown = _rootDropdown] { return dropdown->Value(); }, Bind(this, &ModalRefine::_ActionRoot));
}

void ModalRefine::_SetupButtons() {
    const auto add = [this](const char* name, MrlSE sound, const Callback<>& action) {
        // The sound and the action are captured by copy because the click comes long after this
        // function has returned.
        Require<Button>(name)->onClick.Add(this, [sound, action] {
            GameManager::PlaySE(sound);
            action();
        });
    };
    for (const char* name : {"BTN_Close", "BTN_Cancel"})
        add(name, MrlSE::se0002, Bind(this, &ModalRefine::DeleteScene));
    add("BTN_Kettei", MrlSE::se0000, Bind(this, &ModalRefine::_ActionEnter));
    add("BTN_Reset", MrlSE::se0000, Bind(this, &ModalRefine::_ActionReset));
}

void ModalRefine::_AddToggle(const Handle<Toggle>& toggle, int flag, bool isOn,
                             void (ModalRefine::*action)(int, bool)) {
    // Set silently and before the handler is added, so that showing the saved state neither plays
    // a sound nor counts as a change.
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->onValueChanged.Add(this, Bind(this, [this, flag, action](bool isNowOn) {
                                   GameManager::PlaySE_OK();
                                   _isUpdate = true;
                                   (this->*action)(flag, isNowOn);
                               }));
    // Kept so that _ActionReset can switch off period and category toggles alike.
    _toggles.push_back(toggle);
}

void ModalRefine::_ActionPeriodToggle(int flag, bool isOn) { _data->OnPeriodFlag(flag, isOn); }

void ModalRefine::_ActionCategoryToggle(int flag, bool isOn) { _data->OnCategoryFlag(flag, isOn); }

void ModalRefine::_ActionRoot(int index) {
    _data->SetRoot(_ListBoxIndexToRootIndex(index));
    _isUpdate = true;
}

void ModalRefine::_ActionEnter() {
    _data->SetModify();
    // Data is passed on even if nothing changed; IsUpdate tells the opener which it was.
    _sceneArg->SetUpdate(_isUpdate, _data);
    DeleteScene();
}

void ModalRefine::_ActionReset() {
    // With no filter set there is nothing to clear, and the dialog is not marked as updated.
    if (!_data->IsRefine()) return;
    _isUpdate = true;
    _data->ResetData();
    for (const auto& toggle : _toggles) toggle->SetIsOn(false);
    // The dropdown exists only if a route list was loaded, and the conversion reads that list.
    if (_rootDropdown) _rootDropdown->SetValue(_RootIndexToListBoxIndex(RefineData::RootAll));
}

int ModalRefine::_RootIndexToListBoxIndex(int root) const {
    const auto& routes = _listBox->Items;
    // With route types 0, 3 and 5, root 5 gives position 2; a root that is not in the list falls
    // back to position 0.
    const auto found = std::ranges::find(routes, root, &ListboxData::Data::type);
    return found == routes.end() ? 0 : static_cast<int>(found - routes.begin());
}

int ModalRefine::_ListBoxIndexToRootIndex(int index) const {
    // The way back: position 2 of that list gives 5, and a position past the end gives 0. A
    // negative one is not caught here and makes at() throw.
    return index < CountOf(_listBox->Items) ? _listBox->Items.at(index)->type : 0;
}

}  // namespace MrlApp::Parts::UI
