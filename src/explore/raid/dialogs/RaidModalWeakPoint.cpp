/*
 * Shows a raid boss's HP and up to two weak point slots with their marks and rewards. One Create
 * is given the boss itself, the other an event manager through which _Boss looks it up.
 * SetRaidInfoData draws everything in one pass, combining the boss's master data with the records
 * of what has been found. Both buttons end in BtnFunc_End, which hands control back to the opener.
 */
#include "explore/raid/dialogs/RaidModalWeakPoint.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/rules/Utility.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/base/Strings.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalWeakPoint);

void RaidModalWeakPoint::Create(const Ref<UserRaidboss>& raidBossInfo, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName, Make<WeakPointArgument>(std::move(action), nullptr, raidBossInfo, true, sortOrder));
}

void RaidModalWeakPoint::Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<WeakPointArgument>(std::move(action), std::move(manager), nullptr, false, sortOrder));
}

Routine RaidModalWeakPoint::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<WeakPointArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    if (_sceneArg->ExpEvMgr) _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameOk, Bind(this, &RaidModalWeakPoint::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalWeakPoint::BtnFuncClose));
    SetRaidInfoData();
}

// On the explore path the boss as it stood after the battle comes first. RaidFunc_GetRaidBossInfo
// serves when there is no battle data or it holds no boss.
Ref<UserRaidboss> RaidModalWeakPoint::_Boss() const {
    if (_sceneArg->IsRaidList) return _sceneArg->RaidBoss;
    const auto& manager = _sceneArg->ExpEvMgr;
    if (const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager); enter && enter->afterRaidboss) {
        return enter->afterRaidboss;
    }
    return RaidDirectorLink::RaidFunc_GetRaidBossInfo(manager);
}

bool RaidModalWeakPoint::SetRaidInfoData() {
    const Ref<UserRaidboss> boss = _Boss();
    const RaidBoss& master = *boss->MstRaidboss;
    SetTextMesh(TextNameHp, Strings::Replace(ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BOSS_WEEK_HP),
                                                            Format::Grouped(boss->VitCur())),
                                             "#max#", Format::Grouped(boss->VitMax())));
    SetGauge(PartsNameHpBar, boss->VitCur(), boss->VitMax());
    UpdateWeakMark(master, boss, GetGameObject(PartsNameHpBar), gaugeMarkTop, weakMarkList, MarkNameItem_Line);

    int count = 0;
    // Each comparison adds 0 or 1, so a negative value marks an unused entry: 40 and -1 give a
    // count of 1, and the second pass hides its slot. The loop below indexes Weaks directly, so
    // usable entries have to come first.
    for (const auto& weak : master.Weaks) count += weak->value >= 0;

    // The item, mark and text lists are all indexed by s and must keep the same order; the loop
    // stops before their empty third entry.
    for (int s = 0; s < 2; ++s) {
        const Handle<SceneObject> slot = GetGameObject(getItemTop[s]);
        // A slot without a usable weak point is hidden on its own; a filled neighbour stays.
        const auto hideSlot = [&] { SetActiveObject(slot, false); };
        if (s >= count) {
            hideSlot();
            continue;
        }
        const Handle<SceneObject> marks = GetGameObject(getItemMark[s], slot);
        if (boss->weaks.empty()) {
            SetActiveObject(PartsQuestion, true, slot);
            SetActiveObject(PartsThumnail, false, slot);
            // Entry 0 of the list is an empty name, so k starts at 1. With no records at all, only
            // mark_00 is lit.
            for (int k = 1; k < CountOf(weakMarkList); ++k) SetActiveObject(weakMarkList[k], k == 1, marks);
        } else if (s >= CountOf(boss->weaks)) {
            continue;
        } else {
            const auto& record = boss->weaks[s];
            // An invalid record hides the slot even though the master data counts the weak point
            // as usable.
            if (!record->IsValid()) {
                hideSlot();
                continue;
            }
            if (record->IsOpen()) {
                SetActiveObject(PartsQuestion, false, slot);
                SetActiveObject(PartsThumnail, true, slot);
                const auto& reward = *record->reward;
                const auto item = Utility::GetUtilityItemData(reward.type, reward.value, reward.quantity, true);
                SetThumnailImage(item->Thumbnail, ImgNameItem, slot);
                // The count appears from two upwards, so 3 reads x3, and only in a slot that has a
                // text object for it.
                if (reward.quantity >= 2 && GetGameObject(TextNameItemNum, slot)) {
                    SetTextMesh(TextNameItemNum, ReplaceTextNum("x#num#", reward.quantity), slot);
                    SetActiveObject(TextNameItemNum, true, slot);
                }
                SetTextMesh(TextNameReward, RewardWord(*record, item ? item->Name : std::string()), slot);
            } else {
                SetActiveObject(PartsQuestion, true, slot);
                SetActiveObject(PartsThumnail, false, slot);
                SetTextMesh(TextNameReward, std::string(), slot);
            }
            // States above 3 are drawn like 3, where weakMarkList ends. State 2 lights mark_02,
            // state 5 lights mark_01, and state 0 lights none.
            const int state = std::min(ToInt(record->state), 3);
            for (int k = 1; k < CountOf(weakMarkList); ++k) SetActiveObject(weakMarkList[k], k == state, marks);
        }
        // The number comes from the master data, so it is shown for a weak point not yet found
        // too. s is below count, which never exceeds the size of Weaks, so at() finds its entry.
        SetTextMesh(getItemText[s],
                    ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BOSS_WEEK_REWARD), master.Weaks.at(s)->value), slot);
    }
    // Shown and opened to input last, when the slots are already filled in.
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    return true;
}

// Only DiscoveryOther gets the wording for somebody else's reward; any other state reads as the
// player's own, so the record passed in should be an open one.
std::string RaidModalWeakPoint::RewardWord(const Types::UserRaidboss::WeakPoint& record, const std::string& name) {
    // A picture alone left the player to guess what it was and whether it was theirs.
    using State = Types::UserRaidboss::WeakPoint::State;
    const std::string shown = Platform::TextLayout::Literal(name);
    if (record.state == State::DiscoveryOther)
        return Strings::Replace(Localize("#name#（ほかの人が獲得）"), "#name#", shown);
    return Strings::Replace(Localize("#name#（獲得ずみ・ポストへ）"), "#name#", shown);
}

void RaidModalWeakPoint::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    BtnFunc_End();
}

void RaidModalWeakPoint::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFunc_End();
}

// The callback has to run before the deletion, since OnDestroy drops the argument that holds it.
// The victory and failure modals use it to show their canvas again.
void RaidModalWeakPoint::BtnFunc_End() {
    _sceneArg->ActionEnd.CallIfSet();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
