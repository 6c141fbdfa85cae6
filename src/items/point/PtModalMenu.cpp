/*
 * Shows the menu of the point exchange, opens the exchange list for the chosen direction and
 * reports a return home. Create keeps the caller's callback in a static member and adds the scene,
 * whose OnStart waits for the farm's fade-out, loads the exchange texts, wires the buttons and
 * fades the farm back in. Closing ends in EndFunc_CloseTopMenu, which releases those texts.
 */
#include "items/point/PtModalMenu.h"

#include "core/Screens.h"
#include "data/TextLabel.h"
#include "farm/Farm.h"
#include "items/point/PtModalExchangeList.h"
#include "texts/Exchange.h"

namespace MrlApp::Scenes::Point {

using namespace TextLabel;

REGISTER_COMPONENT(PtModalMenu);

void PtModalMenu::Create(const Callback<>& actionHome) {
    // Set before AddScene because OnStart ignores its argument: the static member is how the
    // callback reaches the new menu.
    _actionEnd = actionHome;
    AddScene<PtModalMenu>(Make<SceneArgument>());
}

Routine PtModalMenu::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_EXCHANGE);

    // Pushes stay off until the buttons and texts are in place; the texts below need the file
    // loaded above.
    SetPushEnable(false);
    SetPushButon(BtnNameHelp,
                 Bind(this, [this] { BtnFuncHelp(HelpId::Other_Point, Bind(this, &PtModalMenu::OnModal_Close)); }));
    SetPushButon(BtnNameHome, Bind(this, &PtModalMenu::BtnFuncHome), CanvasName);
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &PtModalMenu::EndFunc_CloseTopMenu));
    SetPushButon(BtnItemGet, Bind(this, [this] { BtnFuncExchangeMenu(ToInt(GetMode::ItemGet)); }));
    SetPushButon(BtnPointGet, Bind(this, [this] { BtnFuncExchangeMenu(ToInt(GetMode::PointGet)); }));

    SetTextMesh(TextTtl, GetGameText(EXCHANGE_MENU_TITLE));
    SetTextMesh(TextItemGet, GetGameText(EXCHANGE_MENU_GETITEM));
    SetTextMesh(TextPointGet, GetGameText(EXCHANGE_MENU_GETPOINT));
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);

    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &PtModalMenu::EndFunc_CloseTopMenu));
    Farm::FarmFadeIn();
}

void PtModalMenu::BtnFuncExchangeMenu(int btnNo) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    PtModalExchangeList::Create(Bind(this, &PtModalMenu::OnModal_CloseCheckHome), btnNo, MessageModalOrder,
                                Bind(this, &PtModalMenu::EndFunc_CloseTopMenu));
}

void PtModalMenu::BtnFuncHome() {
    if (!CheckPushEnable()) return;
    _actionEnd.CallIfSet();
    GameManager::PlaySE_Cansel();
    EndFunc_CloseTopMenu();
}

void PtModalMenu::EndFunc_CloseTopMenu() {
    // The hub and the exchange list both hold this as a callback, so a call after the scene is
    // gone must do nothing.
    if (IsDestroyed()) return;
    RemoveGameText(FILE_EXCHANGE);
    GameManager::SceneDelete(SceneName);
}

void PtModalMenu::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(CanvasName, true);
}

void PtModalMenu::OnModal_CloseCheckHome(bool isHome, int) {
    if (isHome) {
        // Home was chosen in the list: the caller is told first, then this menu goes as well.
        _actionEnd.CallIfSet();
        EndFunc_CloseTopMenu();
        return;
    }
    SetPushEnable(false);
    SetActiveObject(CanvasName, false);
}

}  // namespace MrlApp::Scenes::Point
