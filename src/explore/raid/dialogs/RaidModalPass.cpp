/*
 * Asks whether to leave a raid the player was called to, and sends the request on yes. Create
 * packs the boss, the free pass and the opener's callback into the argument, and OnStart fills the
 * window from them. Yes runs a routine that awaits the server; no and close go straight to the
 * end. These paths meet in BtnFunc_End, which reports to the opener and deletes the scene.
 */
#include "explore/raid/dialogs/RaidModalPass.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserRaidboss.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalPass);

void RaidModalPass::Create(const Ref<UserRaidboss>& raidBoss,
                           const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>& freePass,
                           Callback<void(bool)> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidPassArgument>(raidBoss, freePass, std::move(action), sortOrder));
}

std::string RaidModalPass::MinutesLeft(std::int64_t cancelTime, std::int64_t now) {
    const std::string left =
        Utility::GetRemainingTime(Utility::CalcRemainingTime(cancelTime, static_cast<int>(now)), false, 0, true);
    // Keeps what stands before the first colon: "12:34" gives "12". Text without a colon comes
    // back whole, as find then returns npos.
    return left.substr(0, left.find(':'));
}

const Ref<Parts::ActionRaid>& RaidModalPass::MrlRaidAction() {
    // Made on first use and then kept. HelpCancel and ASyncExecute must go to the same object,
    // since the first prepares the request that the second sends.
    if (!_raidAction) _raidAction = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    return _raidAction;
}

Routine RaidModalPass::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _sceneArg = args.As<RaidPassArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    SetPushButon(BtnNameYes, Bind(this, &RaidModalPass::BtnFuncOk));
    SetPushButon(BtnNameNo, Bind(this, &RaidModalPass::BtnFuncNg));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalPass::BtnFuncClose));
    SetRaidInfoData();
}

void RaidModalPass::SetRaidInfoData() {
    const auto& freePass = _sceneArg->FreePass;
    SetTextMesh(TextNameTitle, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    SetTextMesh(TextNameMessage, GetGameText(TextLabel::EPTEXT_RAID_PASS_MAIN));
    SetTextMesh(TextNameFree, GetGameText(TextLabel::EPTEXT_RAID_PASS_TEXT_FREE));
    // A cancelTime of zero or less leaves the caution text unset, as there is no moment to count
    // down to.
    if (freePass->cancelTime > 0) {
        SetTextMesh(TextNameCaution,
                    ReplaceTextNum(GetGameText(TextLabel::EPTEXT_RAID_PASS_TEXT_INFO),
                                   MinutesLeft(freePass->cancelTime, GetUnixNowTime())),
                    PartsCaution);
    }
    SetTextMesh(TextNameYes, GetGameText(TextLabel::EPTEXT_RAID_PASS_BTN_YES));
    SetTextMesh(TextNameNo, GetGameText(TextLabel::EPTEXT_RAID_PASS_BTN_NO));
    // Exactly one of the two notes is made visible: the free text, or the caution with the
    // minutes.
    const bool free = freePass->IsCancel();
    SetActiveObject(TextNameFree, free);
    SetActiveObject(PartsCaution, !free);
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalPass::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, RaidConnectFunc_Pass());
}

Routine RaidModalPass::RaidConnectFunc_Pass() {
    // IsCancel is asked again here, so the request doesn't rely on what the window showed when it
    // was filled.
    MrlRaidAction()->HelpCancel(_sceneArg->RaidBoss->memberRaidBossId, _sceneArg->FreePass->IsCancel());
    const auto operation = MrlRaidAction()->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionRaid::GetHelpCancelResult(operation);
    if (result->IsOk()) {
        BtnFunc_End(true);
        co_return;
    }
    // The dialog stays until the message is closed; EndFunc_ErrModal then ends it.
    GameManager::PlaySE(MrlSE::se0003);
    // Refused or not, the lobby reloads to show where the boss stands.
    Parts::UI::ModalCommon::Create(result->Message, Bind(this, &RaidModalPass::EndFunc_ErrModal), false,
                                   UISortOrder::MessageOnModal);
}

void RaidModalPass::BtnFuncNg() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFunc_End(false);
}

void RaidModalPass::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFunc_End(false);
}

void RaidModalPass::BtnFunc_End(bool isPass) {
    // The opener is told before the scene is deleted, because OnDestroy drops the argument that
    // holds the callback. An opener may leave the callback unset.
    _sceneArg->ActionEnd.CallIfSet(isPass);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
