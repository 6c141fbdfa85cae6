/*
 * Offers a revival for jewels after a lost battle, or giving up. Create keeps the event manager
 * and loads the scene, and OnStart fills in the texts and buttons. Giving up ends the explore and
 * closes the dialog at once. Reviving first asks for confirmation, then runs the continue action,
 * and closes the dialog only when that succeeds.
 */
#include "explore/dialogs/EpModalBattleLose.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/user/UserProfile.h"
#include "explore/actions/ActionExplore.h"
#include "explore/scene/ExploreEventManager.h"
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalBattleLose);

void EpModalBattleLose::Create(Handle<ExploreEventManager> manager) {
    _expEvMgr = std::move(manager);
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr, false, true);
}

Routine EpModalBattleLose::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE, fst);
    SetTextMesh(TextTitle, GetGameText(TextLabel::EPTEXT_JEWEL_REBIRTH_TITLE), CanvasName);
    SetTextMesh(TextMsg1, GetGameText(TextLabel::EPTEXT_JEWEL_REBIRTH_YESNO), CanvasName);
    SetTextMesh(TextRevival, GetGameText(TextLabel::EPTEXT_JEWEL_REBIRTH_BTN_YES), CanvasName);
    SetTextMesh(TextGiveUp, GetGameText(TextLabel::EPTEXT_JEWEL_REBIRTH_BTN_NO), CanvasName);
    SetPushButon(BtnRevival, Bind(this, &EpModalBattleLose::BtnFuncRevival), CanvasName);
    SetPushButon(BtnGiveUp, Bind(this, &EpModalBattleLose::BtnFuncGiveUp), CanvasName);
    _btnObj_Revival = GetGameObject(BtnRevival, CanvasName);
    // Needs _btnObj_Revival, so it follows the lookup of the button.
    UpdateDlgDesplay();
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

// With a price of 5 and 3 jewels held, the remaining amount is coloured and the revival button
// hidden; with exactly 5 the button stays.
void EpModalBattleLose::UpdateDlgDesplay() {
    const int price = _expEvMgr->GetRebirthJewel();
    const int held = GetUserProfile()->jewel;
    if (held < price) SetTextMeshColor(TextAfter, ShortColor, CanvasName);
    SetTextMesh(TextHave, held, CanvasName);
    SetTextMesh(TextAfter, GetAfterJewel(held, price), CanvasName);
    SetActiveObject(_btnObj_Revival, held >= price);
}

void EpModalBattleLose::BtnFuncGiveUp() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _expEvMgr->CallExploreLoseEnd();
    EndFunc_CloseRebirhtMenu();
}

void EpModalBattleLose::BtnFuncRevival() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_Rebirth());
}

Routine EpModalBattleLose::ConnectFunc_Rebirth() {
    // Marks that no answer has come yet. Without the reset, the answer from an earlier declined
    // attempt would end the wait below at once.
    _answer = -1;
    // The price confirmed is the one shown and spent, not a fixed one.
    const auto loading = Parts::UI::ModalBuyConfirmWithSCTA::Create(
        GetGameText(TextLabel::EPTEXT_JEWEL_CONTINUE_SCTA_CONFIRM_MSG),
        GetGameText(TextLabel::EPTEXT_JEWEL_CONTINUE_SCTA_ITEM_NAME), 1, _expEvMgr->GetRebirthJewel(), std::nullopt,
        std::nullopt, GetNextSortOrder(), Bind(this, &EpModalBattleLose::_OnAnswer));
    if (loading) co_await loading;
    co_await Until([this] { return _answer != -1; });
    // Declining runs no action; the buttons work again and the dialog stays open for another
    // choice.
    if (_answer != Parts::UI::ModalBuyConfirmWithSCTA::Yes) {
        SetPushEnable(true);
        co_return;
    }
    const Ref<Parts::ActionExplore> action = _expEvMgr->GetActionExplore();
    action->BattleContinue();
    const auto operation = action->ASyncExecute();
    co_await operation;
    // The battle is revived only after the action reports success. Otherwise the dialog is not
    // closed here and the error goes to the event manager.
    if (action->Result->IsOk()) {
        _expEvMgr->Revival();
        EndFunc_CloseRebirhtMenu();
        co_return;
    }
    _expEvMgr->CheckActionExploreErr(operation, false, "", {});
}

void EpModalBattleLose::EndFunc_CloseRebirhtMenu() { GameManager::SceneDelete(SceneName); }

}  // namespace MrlApp::Scenes::Explore
