/*
 * Drives the dialog shown after a raid battle that left the boss standing. OnStart takes the
 * argument packed by Create, fills the window from the battle result held by the event manager,
 * then shows the canvas. From there the player can retry, end the raid, move on to the support
 * request or look at the weak points. The first three delete this scene, while the last hides the
 * canvas and gets it back through a callback.
 */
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
#include "platform/base/Strings.h"
#include "platform/render/TextLayout.h"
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
    // The labels below are read from this text unit, so the wait has to come before them.
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    // Paired with CloseModal in GoBattle and EndFunc_ThisModalClose; the support path uses
    // CloseModal_ToNextModal instead.
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameContinue, Bind(this, &RaidModalNotOver::BtnFuncBattle));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalNotOver::BtnFuncClose));
    SetTextMesh(TextNameContinue, GetGameText(TextLabel::EPTEXT_BOSS_REMATCH_OK));
    SetTextMesh(TextNameSupport, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    // The grey cover names the button it covers, so a mate's boss and one's own read alike.
    SetTextMesh(TextNameSupportOff, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    // The detail button is wired and its grey cover lifted only if the boss window returned true.
    if (SetRaidInfoData()) {
        SetPushButon(BtnNameDetail, Bind(this, &RaidModalNotOver::BtnFuncDetail), Below(PartsTop));
        SetActiveObject(BtnNameDetailOff, false);
    }
}

bool RaidModalNotOver::SetRaidInfoData() {
    const auto& manager = _sceneArg->ExpEvMgr;
    const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager);
    const Ref<UserRaidboss> boss = enter->afterRaidboss;
    SetTextMesh(TextNameDamage, Format::Grouped(RaidDirectorLink::GetToatalDamage(manager)));
    // Shows the gain, not the balance: 1200 before and 1350 after gives 150 here, and 1350 goes to
    // the total below.
    SetTextMesh(TextNameEvp, enter->atkPoint.AfterEvp - enter->atkPoint.BeforeEvp);
    SetTextMesh(TextNameTotalEvp, Format::Grouped(enter->atkPoint.AfterEvp));
    const bool result = SetBossInfoWindow(boss);
    SetWeakBrokenWord(*enter);

    // Needs both the right to call and a free place: with 3 of 3 entered the answer is no, even
    // for a player who may call.
    const bool canCall = enter->isCallHelp && boss->EntryNum() < boss->EntryMaxNum();
    if (canCall) SetPushButon(BtnNameSupport, Bind(this, &RaidModalNotOver::BtnFuncCallHelp));
    if (const auto button = GetPart<Button>(BtnNameSupport)) button->SetInteractable(canCall);
    SetActiveObject(BtnNameSupportOff, !canCall);
    if (!canCall) {
        // A full raid takes precedence over the missing right when the message is chosen. The flag
        // is captured by value, so a later press explains the state as it was when the window was
        // filled.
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

// Finds out from the turns which of the two weak points broke, then names the rewards for them in
// one line.
void RaidModalNotOver::SetWeakBrokenWord(const Parts::RaidSub::BattleEnterResultEnter& enter) {
    // The blow's own word goes by with a skipped replay: the result says which reward the break won, and where it went.
    std::vector<std::string> names;
    for (int s = 0; s < 2; ++s) {
        // Index 0 reads isWeakPoint1 and index 1 isWeakPoint2, and the same index picks the
        // reward. If one turn has just isWeakPoint2 set, weaks[1] is named. Empty turns are passed
        // over.
        const bool broke = std::ranges::any_of(
            enter.turns, [s](const auto& turn) { return turn && (s == 0 ? turn->isWeakPoint1 : turn->isWeakPoint2); });
        // A break without a matching entry in the boss's list is skipped: with one entry, index 1
        // adds nothing.
        if (!broke || !enter.afterRaidboss || s >= CountOf(enter.afterRaidboss->weaks)) continue;
        const std::string name = ExploreEventManager::TreasureName(enter.afterRaidboss->weaks[s]->reward);
        if (!name.empty()) names.push_back(name);
    }
    // The line is hidden when no name was found, which includes a break whose reward has an empty
    // name.
    SetActiveObject(TextNameWeakBroken, !names.empty());
    if (names.empty()) return;
    // The marker is replaced after localizing, so a translation must keep #name# for the rewards
    // to appear.
    SetTextMesh(TextNameWeakBroken, Strings::Replace(Localize("弱点をこわした！#name#をポストに送りました"), "#name#",
                                                     Platform::TextLayout::Literal(Strings::Join(names, ", "))));
}

void RaidModalNotOver::BtnFuncBattle() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // A false result starts the fight at once. Otherwise nothing more happens here, and the next
    // step is left to the three callbacks: fight, stay, or end the raid.
    if (!RaidDirectorLink::CheckRaidBattleAgain(_sceneArg->ExpEvMgr, Bind(this, &RaidModalNotOver::GoBattle),
                                                Bind(this, &RaidModalNotOver::WaitBattle),
                                                Bind(this, &RaidModalNotOver::EndFunc_ThisModalClose))) {
        GoBattle();
    }
}

// Queues the retry before closing the modal. The scene is deleted last because manager refers into
// the argument that OnDestroy drops.
void RaidModalNotOver::GoBattle() {
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidRetry(manager);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

// Leaves the dialog open and lets its buttons respond again.
void RaidModalNotOver::WaitBattle() { SetPushEnable(true); }

// Shared by the close button and by the rematch check, so both ways of giving up queue the same
// raid end.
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
    // The next dialog is created before this scene is deleted, since it takes the manager from
    // this dialog's argument.
    RaidModalSupportRequest00::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

void RaidModalNotOver::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalWeakPoint::Create(_sceneArg->ExpEvMgr, Bind(this, &RaidModalNotOver::WeakNodal_Close), GetNextSortOrder());
    // Hides the canvas but keeps the scene, so WeakNodal_Close can show the filled window again
    // without reloading it.
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalNotOver::WeakNodal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

}  // namespace MrlApp::Scenes::Explore
