/*
 * Shows the notices for a companion's level-up, a learned skill and a raised skill. The three
 * dialogs share EpModalGrowthNotice: Open tells the manager and adds the scene, and OnStart looks
 * up the companion, calls the dialog's own SetNoticeTexts, then shows the canvas. The notice ends
 * by the OK button or, in omakase mode, also by a timer. Both ways meet in EndFunc_CloseModal,
 * which reports to the manager and deletes the scene. The handle actionAutoClose decides between
 * them, so that the manager is told once.
 */
#include "explore/dialogs/EpModalLevelup.h"

#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/dialogs/ExploreDialogUnits.h"
#include "explore/scene/BattleInfoData.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalLevelup);
REGISTER_COMPONENT(EpModalSkillLearn);
REGISTER_COMPONENT(EpModalSkillLevelup);

void EpModalGrowthNotice::Open(Handle<ExploreEventManager> manager, bool backOn, const char* bundle,
                               const char* scene) {
    // Copied rather than moved, because the parameter is still used below.
    _expEvMgr = manager;
    _backOn = backOn;
    manager->OnModal();
    GameManager::SceneAddFromAssetBundle(bundle, scene, nullptr, false, true);
}

Routine EpModalGrowthNotice::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    // The back flag changes nothing here; it is kept as the opener gave it.
    SetModalSceneData(SceneNameOf(), CanvasNameOf(), ThisModalOrder);
    SetPushButon("BTN_OK", Bind(this, &EpModalGrowthNotice::BtnFuncOk), CanvasNameOf());
    // Empty when there is no info or no unit has that objectId. The notice still opens then,
    // without setting a name or portrait.
    const Ref<UserBattleOtomo> companion = Info() ? FindBattleUnit(*_expEvMgr, Info()->objectId) : nullptr;
    SetNoticeTexts(companion);
    if (companion) {
        SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(companion->Name()), CanvasNameOf());
        if (companion->UsrOtomo) SetThumnailImageOtomo(companion->UsrOtomo, "RIMG_otomo", CanvasNameOf());
    }
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    GameManager::PlaySE(MrlSE::se0005, 1);
    // Started last, so the waiting time counts from when the notice is visible and can be pressed.
    // The stored handle also marks the timer as pending.
    if (_expEvMgr->BtlInfo()->IsOmakaseModeOn()) actionAutoClose = StartRoutine(this, AutoCloseModal());
}

void EpModalGrowthNotice::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    // Stops the timer before closing; otherwise it could close the notice a second time.
    if (actionAutoClose) {
        actionAutoClose->Stop();
        actionAutoClose = nullptr;
    }
    GameManager::PlaySE_OK();
    EndFunc_CloseModal();
}

Routine EpModalGrowthNotice::AutoCloseModal() {
    co_await Seconds(AutoCloseTime);
    // An empty handle after the wait means OK has already closed the notice.
    if (!actionAutoClose) co_return;
    // Cleared before closing, so nothing later tries to stop a routine that is ending by itself.
    actionAutoClose = nullptr;
    EndFunc_CloseModal();
}

void EpModalGrowthNotice::EndFunc_CloseModal() {
    _expEvMgr->CloseBattleRexultModal();
    GameManager::SceneDelete(SceneNameOf());
}

// Gives text only for a real gain: 12 to 15 puts 3 into the base text, while 12 to 12 or 15 to 12
// gives an empty string.
std::string EpModalLevelup::PlusText(const std::string& base, int before, int after) {
    return after - before >= 1 ? ReplaceTextNum(base, after - before) : std::string();
}

void EpModalLevelup::SetNoticeTexts(const Ref<UserBattleOtomo>&) {
    const ExploreEventManager& manager = *_expEvMgr;
    SetTextMesh("TXM_levelup", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_LVUP_TTL), CanvasName);
    SetTextMesh("TXM_ok", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_BTN), "BTN_OK", CanvasName);
    // The title and button label are already set, so without both sets of values the notice can
    // still be read and closed. Past this line both pointers can be used freely.
    if (!_info || !_info->lvUpParam || !_info->lvUpParam->oldParam || !_info->lvUpParam->newParam) return;
    const auto& before = *_info->lvUpParam->oldParam;
    const auto& after = *_info->lvUpParam->newParam;
    const std::string lvBase = manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_LV_BASE);
    const std::string plusBase = manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_PLUS_BASE);
    SetTextMesh("TX_before", ReplaceTextNum(lvBase, before.lv), "level_before_after", CanvasName);
    SetTextMesh("TX_after", ReplaceTextNum(lvBase, after.lv), "level_before_after", CanvasName);
    // One status line: the part of the canvas it lives in, its label, and the values before and
    // after.
    struct Row {
        const char* part;
        const char* title;
        int titleText;
        const char* value;
        int old, now;
    };
    const std::array rows{
        Row{"max_hp", "TX_maxhp", TextLabel::EPTEXT_BATTLERESULT_MAXHP, "TX_hp_Num", before.vit, after.vit},
        Row{"attack", "TX_attack", TextLabel::EPTEXT_BATTLERESULT_ATK, "TX_attack_Num", before.atk, after.atk},
        Row{"defense", "TX_defense", TextLabel::EPTEXT_BATTLERESULT_DEF, "TX_defense_Num", before.def, after.def},
        Row{"speed", "TX_speed", TextLabel::EPTEXT_BATTLERESULT_SPD, "TX_speed_Num", before.spd, after.spd},
    };
    // Each part has its own TX_plusNum, so the part name is what keeps the four apart. Attack
    // going from 40 to 43 shows 43 with a plus of 3; an unchanged value writes an empty plus,
    // which clears any text placed there.
    for (const Row& row : rows) {
        SetTextMesh(row.title, manager.GetGameText(row.titleText), row.part, CanvasName);
        SetTextMesh(row.value, std::to_string(row.now), row.part, CanvasName);
        SetTextMesh("TX_plusNum", PlusText(plusBase, row.old, row.now), row.part, CanvasName);
    }
}

void EpModalSkillLearn::SetNoticeTexts(const Ref<UserBattleOtomo>&) {
    const ExploreEventManager& manager = *_expEvMgr;
    SetTextMesh("TXM_ok", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_BTN), "BTN_OK", CanvasName);
    // Without a skill only the OK label is set, and the notice can still be closed.
    if (!_info || !_info->lvUpSkill) return;
    SetTextMesh("TXM_skilllearning", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_SKILLGET_TTL), CanvasName);
    SetTextMesh("TX_text01", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_SKILLGET_TEXT), CanvasName);
    SetTextMesh("TX_skill_name", _info->lvUpSkill->Name, CanvasName);
    SetTextMesh("TX_message", _info->lvUpSkill->Desc, CanvasName);
}

// Works like the notice for a learned skill, with a second line of text and the level reached.
void EpModalSkillLevelup::SetNoticeTexts(const Ref<UserBattleOtomo>&) {
    const ExploreEventManager& manager = *_expEvMgr;
    SetTextMesh("TXM_ok", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_BTN), "BTN_OK", CanvasName);
    if (!_info || !_info->lvUpSkill) return;
    SetTextMesh("TXM_skilllevelup", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_SKILLUP_TTL), CanvasName);
    SetTextMesh("TX_text01", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_SKILLUP_TEXT1), CanvasName);
    SetTextMesh("TX_text02", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_SKILLUP_TEXT2), CanvasName);
    SetTextMesh("TX_skill_name", _info->lvUpSkill->Name, CanvasName);
    SetTextMesh("TX_message", _info->lvUpSkill->Desc, CanvasName);
    // Shows just the new level, unlike the level-up notice, which shows the old one beside it.
    SetTextMesh("TX_after",
                ReplaceTextNum(manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_LV_BASE), _info->lvUpSkill->Lv),
                CanvasName);
}

}  // namespace MrlApp::Scenes::Explore
