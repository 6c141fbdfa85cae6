/*
 * Follows a guild call that reached nobody and offers to call other players instead. It borrows
 * the rule and the refusal words from RaidModalSupportRequest00, so both dialogs judge a boss
 * alike. An accepted offer runs CallHelpOtherUser, which opens the list of called players or the
 * dialog for an empty result; skipping or closing goes on to the rematch. The manager in _sceneArg
 * gives access to both the boss data and the call record.
 */
#include "explore/raid/dialogs/RaidModalSupportRequest03.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalRematch.h"
#include "explore/raid/dialogs/RaidModalSupportRequest00.h"
#include "explore/raid/dialogs/RaidModalSupportRequest02.h"
#include "explore/raid/dialogs/RaidModalSupportRequest04.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalSupportRequest03);

void RaidModalSupportRequest03::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidInfoArgument>(std::move(manager), sortOrder));
}

Routine RaidModalSupportRequest03::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidInfoArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    // The manager is told of the modal before any button can lead away from it.
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameSkip, Bind(this, &RaidModalSupportRequest03::BtnFuncSkip));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalSupportRequest03::BtnFuncClose));
    SetInfoData();
}

void RaidModalSupportRequest03::SetInfoData() {
    const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(_sceneArg->ExpEvMgr);
    const Ref<UserRaidboss>& boss = enter->afterRaidboss;
    // Only otherUsers is read, and it does not depend on guild membership, so false is passed for
    // inGuild. With the right to call and 2 of 5 places taken, callType 3 allows the call and
    // callType 2 refuses it.
    const bool canCall = RaidModalSupportRequest00::CanCall(enter->isCallHelp, boss->EntryNum(), boss->EntryMaxNum(),
                                                            boss->MstRaidboss->callType, false)
                             .otherUsers;
    if (canCall) SetPushButon(BtnNameOtherUser, Bind(this, &RaidModalSupportRequest03::BtnFuncOTherUser));
    if (const auto button = GetPart<Button>(BtnNameOtherUser)) {
        // Unlike RaidModalSupportRequest00 there is no grey cover here, so the refused tap is
        // taken from the button itself.
        button->SetInteractable(canCall);
        // The grey Other players says why, where a tap went unanswered.
        const std::string words = RaidModalSupportRequest00::NoUserCallWords(
            enter->isCallHelp, boss->EntryNum(), boss->EntryMaxNum(), boss->MstRaidboss->callType);
        if (!canCall)
            button->onRefusedClick.Add(this, Bind(this, [this, words] {
                                           // The lambda owns a copy of the words, because the
                                           // local string is gone by the time the player taps.
                                           GameManager::PlaySE(MrlSE::se0003);
                                           Parts::UI::UICommonMessage::Create(words, {}, GetNextSortOrder());
                                       }));
    }
    // Shown and opened to pushes only once the button's state is settled.
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalSupportRequest03::BtnFuncOTherUser() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    StartRoutine(this, CallHelpOtherUser());
}

Routine RaidModalSupportRequest03::CallHelpOtherUser() {
    // Copied before the wait, so the later steps do not depend on _sceneArg, which is cleared with
    // the dialog.
    const Handle<ExploreEventManager> manager = _sceneArg->ExpEvMgr;
    co_await RaidDirectorLink::CrateSendBattleCallHelpDlg(manager, Parts::ActionRaid::CallType::All);
    // The record decides the next dialog: no members opens RaidModalSupportRequest04, at least one
    // opens the list with the CALLHELP_ALL message. Without a record no dialog is opened from
    // here.
    if (const auto record = RaidDirectorLink::GetRaiInfo_RaidCallHelp(manager)) {
        manager->CloseModal_ToNextModal();
        if (record->members.empty()) {
            RaidModalSupportRequest04::Create(manager, GetNextSortOrder());
        } else {
            RaidModalSupportRequest02::Create(manager, ConfigRaid::CALLHELP_ALL, GetNextSortOrder());
        }
    }
    GameManager::SceneDelete(SceneName);
}

void RaidModalSupportRequest03::BtnFuncSkip() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _ToRematch();
}

void RaidModalSupportRequest03::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _ToRematch();
}

// Skip and close both end here, differing only in sound. The rematch dialog is created from
// _sceneArg before SceneDelete, since destruction clears the argument.
void RaidModalSupportRequest03::_ToRematch() {
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    RaidModalRematch::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
