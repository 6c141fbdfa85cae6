/*
 * Runs the companion menu, from which the growth, party, list and deposit screens are opened. Each
 * button passes its row number to BtnFuncOtomoMenu, which switches input off and opens a screen
 * with two callbacks. OnModal_CloseCheckHome either brings the menu back or leaves for home, and
 * OnModal_CloseMenu closes the menu without the home callback. The ways out clear the ActionOtomo
 * cache before they end in _CloseMenu.
 */
#include "companions/menu/OtModalMenu.h"

#include "actions/companions/ActionOtomo.h"
#include "companions/deck/OtModalHensei.h"
#include "companions/deposit/OtModalAzukari.h"
#include "companions/list/OtModalOtomoList.h"
#include "companions/list/OtModalSelectOtomo.h"
#include "core/Screens.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "farm/Farm.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalMenu);

namespace {

// The row number is what a button passes on and what is cast to OtomoMenuBtn, so moving a row
// without the enum would make its button open a different screen.
struct Entry {
    const char* button;
    int label;
};

// By OtomoMenuBtn.
constexpr Entry Entries[] = {
    {OtModalMenu::BtnNameKyouka, OTOMOMENU_COM_KYOUKA},   {OtModalMenu::BtnNameKakusei, OTOMOMENU_COM_KAKUSEI},
    {OtModalMenu::BtnNameSkill, OTOMOMENU_COM_SKILL},     {OtModalMenu::BtnNameHensei, OTOMOMENU_COM_HENSEI},
    {OtModalMenu::BtnNameRaid, OTOMOMENU_COM_RAID},       {OtModalMenu::BtnNameList, OTOMOMENU_COM_LIST},
    {OtModalMenu::BtnNameAzukari, OTOMOMENU_COM_AZUKARI},
};

}  // namespace

void OtModalMenu::Create(const Callback<>& actionHome) {
    AddScene<OtModalMenu>();
    _actionEnd = actionHome;
}

// Keeps the Modals list and the canvas in step; repeated calls neither add a second entry nor
// erase a missing one. The canvas handle is empty until OnStart has set it, hence the check.
void OtModalMenu::SetMenuActive(bool isOn) {
    auto& modals = Modals();
    const auto found = std::ranges::find(modals, Handle<SceneModal>(this));
    if (isOn && found == modals.end()) modals.push_back(this);
    if (!isOn && found != modals.end()) modals.erase(found);
    if (canvasObj) canvasObj->SetActive(isOn);
}

Routine OtModalMenu::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    // It refreshes the training rate that the growth screens pay by; the menu opens whatever its outcome.
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->GetTrainingTop();
    // The operation is taken before the wait for the fade-out and awaited after it, so the scene
    // is set up only once the farm has faded and the request is over.
    const auto operation = action->ASyncExecute();
    co_await Until(Farm::IsFarmFadeOutEnd);
    co_await operation;

    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU);
    // Checked once while opening, so a raid event that begins or ends later does not change the
    // button of an open menu.
    SetActiveObject(BtnNameRaid_Off, !Utility::IsRaidEvent(), CanvasName);

    SetPushEnable(false);
    SetPushButon(BtnNameHelp,
                 Bind(this, [this] { BtnFuncHelp(HelpId::Otomo_Info, Bind(this, &OtModalMenu::OnModal_Close)); }),
                 CanvasName);
    SetPushButon(BtnNameHome, Bind(this, &OtModalMenu::BtnFuncHome), CanvasName);
    // While the menu is in front, choosing something in the hub closes it.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &OtModalMenu::OnModal_CloseMenu));
    for (int no = 0; no < CountOf(Entries); ++no)
        SetPushButon(Entries[no].button, Bind(this, &OtModalMenu::BtnFuncOtomoMenu), no, CanvasName);

    SetTextMesh(TextNameTtl, GetGameText(OTOMOMENU_COM_OTOMO), CanvasName);
    SetTextMesh(TextNameCapKuren, GetGameText(OTOMOMENU_MENU_CAP_KUNREN), CanvasName);
    SetTextMesh(TextNameCapHensei, GetGameText(OTOMOMENU_MENU_CAP_HENSEI), CanvasName);
    SetTextMesh(TextNameCapOTher, GetGameText(OTOMOMENU_MENU_CAP_OTHER), CanvasName);
    for (const Entry& entry : Entries) SetTextMesh(TextNameBtn, GetGameText(entry.label), entry.button, CanvasName);
    canvasObj = GetGameObject(CanvasName);
    // Shown, enabled and faded in last, when the texts and button handlers are in place.
    canvasObj->SetActive(true);
    SetPushEnable(true);
    Farm::FarmFadeIn();
}

// Input is switched off before the screen opens, so a second tap cannot open another one. It comes
// back in OnModal_CloseCheckHome.
void OtModalMenu::BtnFuncOtomoMenu(int no) {
    if (!CheckPushEnable()) return;
    if (no < 0 || no >= CountOf(Entries)) return;
    GameManager::PlaySE_OK();
    SetPushEnable(false);
    const auto end = Bind(this, &OtModalMenu::OnModal_CloseCheckHome);
    const auto menu = Bind(this, &OtModalMenu::OnModal_CloseMenu);
    switch (static_cast<OtomoMenuBtn>(no)) {
        case OtomoMenuBtn::Kyouka:
        case OtomoMenuBtn::KeKaksei:
        case OtomoMenuBtn::Skill:
            // The offsets rely on the growth list types and sort types following the order of the
            // buttons: button 1 gives list type 3 and sort type 12. The empty slot callback is
            // what puts the selection into growth mode.
            OtModalSelectOtomo::Create(static_cast<ActionOtomo::ListType>(no + 2),
                                       static_cast<UserOption::SortType>(no + 11), end, {}, ModalOnModalOrder, menu);
            break;
        case OtomoMenuBtn::Hensei:
        case OtomoMenuBtn::Raid:
            // Normal and raid parties share one screen, told apart by the second argument.
            OtModalHensei::Create(end, no == ToInt(OtomoMenuBtn::Raid), 0, GetNextSortOrder(), true, menu);
            break;
        case OtomoMenuBtn::List: OtModalOtomoList::Create(end, this, GetNextSortOrder(), menu); break;
        case OtomoMenuBtn::Azukari: OtModalAzukari::Create(end, this, GetNextSortOrder(), menu); break;
    }
}

// For home, the cache is cleared and the home callback called before this scene is deleted.
// Otherwise the menu takes input again and registers its hub callback anew, so a hub choice closes
// the menu whatever was registered in the meantime.
void OtModalMenu::OnModal_CloseCheckHome(bool isHome, int) {
    if (isHome) {
        ActionOtomo::ClearCache();
        _actionEnd.CallIfSet();
        _CloseMenu();
        return;
    }
    SetPushEnable(true);
    if (canvasObj) canvasObj->SetActive(true);
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &OtModalMenu::OnModal_CloseMenu));
}

// Leaves out the home callback, since the player is going somewhere else than home.
void OtModalMenu::OnModal_CloseMenu() {
    ActionOtomo::ClearCache();
    _CloseMenu();
}

// Return from the help, which leaves the hub callback as it was.
void OtModalMenu::OnModal_Close() {
    SetPushEnable(true);
    if (canvasObj) canvasObj->SetActive(true);
}

void OtModalMenu::BtnFuncHome() {
    if (!CheckPushEnable()) return;
    ActionOtomo::ClearCache();
    _actionEnd.CallIfSet();
    GameManager::PlaySE_Cansel();
    _CloseMenu();
}

// Releases the texts loaded in OnStart together with the scene.
void OtModalMenu::_CloseMenu() {
    RemoveGameText(FILE_OTOMOMENU);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Otomo
