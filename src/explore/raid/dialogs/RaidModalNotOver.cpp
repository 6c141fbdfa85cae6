#include "explore/raid/dialogs/RaidModalNotOver.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalSupportRequest00.h"
#include "explore/raid/dialogs/RaidModalWeakPoint.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalNotOver);

void RaidModalNotOver::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidInfoArgument>(std::move(manager), sortOrder));
}

Routine RaidModalNotOver::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidInfoArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameContinue, Bind(this, &RaidModalNotOver::BtnFuncBattle));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalNotOver::BtnFuncClose));
    SetTextMesh(TextNameContinue, GetGameText(TextLabel::EPTEXT_BOSS_REMATCH_OK));
    SetTextMesh(TextNameSupport, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    if (SetRaidInfoData()) {
        SetPushButon(BtnNameDetail, Bind(this, &RaidModalNotOver::BtnFuncDetail), Below(PartsTop));
        SetActiveObject(BtnNameDetailOff, false);
    }
}

bool RaidModalNotOver::SetRaidInfoData() {
    const auto& manager = _sceneArg->ExpEvMgr;
    const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager);
    const Ref<UserRaidboss> boss = enter->afterRaidboss;
    SetTextMesh(TextNameDamage, RaidDirectorLink::GetToatalDamage(manager));
    SetTextMesh(TextNameEvp, enter->atkPoint.AfterEvp - enter->atkPoint.BeforeEvp);
    SetTextMesh(TextNameTotalEvp, enter->atkPoint.AfterEvp);
    const bool result = SetBossInfoWindow(boss);

    const bool canCall = enter->isCallHelp && boss->EntryNum() < boss->EntryMaxNum();
    if (canCall) SetPushButon(BtnNameSupport, Bind(this, &RaidModalNotOver::BtnFuncCallHelp));
    if (const auto button = GetPart<Button>(BtnNameSupport)) button->SetInteractable(canCall);
    SetActiveObject(BtnNameSupportOff, !canCall);
    if (!canCall) {
        const bool isFull = boss->EntryNum() >= boss->EntryMaxNum();
        SetPushButon(BtnNameSupportOff, Bind(this, [this, isFull] {
                         GameManager::PlaySE(MrlSE::se0003);
                         Parts::UI::UICommonMessage::Create(
                             Localize(isFull ? "このレイドボスにはもうこれ以上参加できません"
                                             : "助けを呼べるのは、レイドボスを見つけた人だけです（呼び方ごとに1回）"),
                             {}, GetNextSortOrder());
                     }));
    }

    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    return result;
}

void RaidModalNotOver::BtnFuncBattle() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (!RaidDirectorLink::CheckRaidBattleAgain(_sceneArg->ExpEvMgr, Bind(this, &RaidModalNotOver::GoBattle),
                                                Bind(this, &RaidModalNotOver::WaitBattle),
                                                Bind(this, &RaidModalNotOver::EndFunc_ThisModalClose))) {
        GoBattle();
    }
}

void RaidModalNotOver::GoBattle() {
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidRetry(manager);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

void RaidModalNotOver::WaitBattle() { SetPushEnable(true); }

void RaidModalNotOver::EndFunc_ThisModalClose() {
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidEnd(manager, false);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

void RaidModalNotOver::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModalClose();
}

void RaidModalNotOver::BtnFuncCallHelp() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    RaidModalSupportRequest00::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

void RaidModalNotOver::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalWeakPoint::Create(_sceneArg->ExpEvMgr, Bind(this, &RaidModalNotOver::WeakNodal_Close), GetNextSortOrder());
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalNotOver::WeakNodal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

}  // namespace MrlApp::Scenes::Explore
