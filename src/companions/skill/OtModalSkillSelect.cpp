/*
 * Holds the two dialogs around a skill's rank-up: the choice of the skill before it and the result
 * after it. Both are opened by a static Create that leaves its arguments in static fields, which
 * the scene reads once it has started. The choice asks the server about the companion's skills one
 * after another, fills a panel for those that can rise, and calls back with an index. The result
 * draws the raised skill and uses a fresh materials reply to show the progress towards the next
 * rank and to decide whether the player may go on.
 */
#include "companions/skill/OtModalSkillSelect.h"

#include "data/TextLabel.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalSkillSelect);
REGISTER_COMPONENT(OtModalSkillKyoukaResult);

// ---- The choice

void OtModalSkillSelect::Create(const Ref<UserFarmItem>& otomo, const Callback<void(int)>& actionEnd) {
    // The scene does not exist yet, so its input waits in static fields; they must be set before
    // AddScene, since the start reads them.
    _otomoData = otomo;
    _actionEnd = actionEnd;
    AddScene<OtModalSkillSelect>();
}

Routine OtModalSkillSelect::OnStart(Ref<SceneArgument>) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU);
    // The panels need the simulations for their figures and to know whether they are shown at all,
    // so this is awaited before the loop.
    co_await ConnectFunc_GetSimSkillData();

    SetTextMesh("TX_skillname", GetGameText(OTOMOMENU_SKILL_TITLE_SELECT), "windowTitle");
    for (int i = 0; i < PanelCount; ++i) {
        const auto panel = GetGameObject(fmt::format("otomo_skill{}", i + 1), CanvasName);
        // The range test comes first, as it guards both lists: with two skills, the third panel
        // hides without reading index 2. A skill also needs to be owned and to have a target in
        // the server's reply.
        const bool isShown = i < CountOf(_skillList) && _skillList[i]->isHave && _simSkillData[i].isSkillUp;
        SetActiveObject(panel, isShown);
        if (!isShown) continue;
        const auto& skill = _skillList[i];
        const SimSkillData& sim = _simSkillData[i];
        SetTextMesh("TX_skillname", sim.skillName, Below(panel));
        SetTextMesh("TX_skilllevel", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), skill->lv), Below(panel));
        SetTextMesh("TX_expNum_plus", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), skill->RankMax()),
                    Below(panel));
        SetTextMesh("TX_text", skill->mstSkill ? skill->mstSkill->desc : std::string(), Below(panel));
        SetActiveObject("IMG_max_skill_lv_Icon", skill->IsLvMax(), Below(panel));
        // The label gives the points still missing, 70 for 30 of 100, while the gauge below gets
        // both figures and a top of at least 1.
        SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_NEXTRANK), sim.nextPoint - sim.curPoint),
                    Below(panel));
        SetGauge("EXP_gauge", static_cast<float>(sim.curPoint), static_cast<float>(std::max(sim.nextPoint, 1)),
                 Below(panel));
        // The panel's position is the index into the companion's skills. The opener applies it to
        // its own list of the same skills, so hidden panels must not shift the count: if only the
        // third skill can rise, its button still gives 2.
        SetPushButon("BTN_select", Bind(this, &OtModalSkillSelect::BtnFuncSelect), i, Below(panel));
    }
    // The -1 reaches the opener as an index that is no skill, which it takes as no change.
    SetPushButon("BTN_Close", Bind(this, &OtModalSkillSelect::BtnFuncEnd), -1, CanvasName);
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

// Asks for the materials of one skill at a time and waits for each reply before the next request.
// Without a companion both lists stay empty and no panel is shown.
Routine OtModalSkillSelect::ConnectFunc_GetSimSkillData() {
    const auto otomo = _otomoData ? _otomoData->UserOtomo() : nullptr;
    if (!otomo) co_return;
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    _skillList = otomo->Skills;
    for (const auto& skill : _skillList) {
        _MrlAction->GetSkillRankupMaterials(otomo, skill);
        const auto operation = _MrlAction->ASyncExecute();
        co_await Until([operation] { return operation->IsDone(); });
        const auto result = ActionOtomo::GetSkillRankupMaterialsResult(operation);
        // An entry is added even for a skill that cannot rise, so that _simSkillData keeps the
        // same indexes as _skillList. The reference is used up before the next entry is added,
        // which could move the stored ones.
        SimSkillData& sim = _simSkillData.emplace_back();
        if (result->TargetSkill()) {
            // Simulating 0 extra points gives the skill's present name and gauge.
            result->Simulation(0, sim.skillName, sim.curPoint, sim.nextPoint);
            sim.isSkillUp = true;
        } else {
            sim.skillName = skill->Name();
        }
    }
}

void OtModalSkillSelect::BtnFuncSelect(int index) {
    if (!CheckPushEnable()) return;
    // The opener is told before this scene is deleted, and it may start loading the chosen skill's
    // materials at once.
    _actionEnd.CallIfSet(index);
    GameManager::PlaySE_OK();
    GameManager::SceneDelete(SceneName);
}

void OtModalSkillSelect::BtnFuncEnd(int index) {
    if (!CheckPushEnable()) return;
    _actionEnd.CallIfSet(index);
    GameManager::PlaySE_Cansel();
    GameManager::SceneDelete(SceneName);
}

// ---- The result

void OtModalSkillKyoukaResult::Create(const Ref<UserFarmItem>& otomo,
                                      const Ref<Parts::OtomoSub::SkillRankupResult>& result,
                                      const Ref<Parts::OtomoSub::SkillRankupMaterialsResult>& kyoukaResult,
                                      const Callback<void(bool)>& actionEnd) {
    // As with the choice, the fields are set before the scene is added, because the start has no
    // other way to get them.
    _otomoData = otomo;
    _rankupResult = result;
    _kyoukaResult = kyoukaResult;
    _actionEnd = actionEnd;
    AddScene<OtModalSkillKyoukaResult>();
}

void OtModalSkillKyoukaResult::SetSkillRankUpRexult() {
    const auto otomo = _otomoData ? _otomoData->UserOtomo() : nullptr;
    // An empty result list must stop here, since the last entry is read below.
    if (!otomo || !_rankupResult || _rankupResult->GetList().empty()) return;
    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(otomo->Name()), CanvasName);
    SetThumnailImage(GetRawImageComponent("RIMG_otomo", CanvasName), otomo);
    // The first banner stays under the others.
    SetActiveObject("IMG_success1", true, "windowTitle");
    // Big and Ultra exclude each other, so at most one of these two banners lies over the first.
    SetActiveObject("IMG_success2", _rankupResult->successType == ActionOtomo::SuccessType::Big, "windowTitle");
    SetActiveObject("IMG_success3", _rankupResult->successType == ActionOtomo::SuccessType::Ultra, "windowTitle");
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", CanvasName))
        stars->setStar(otomo->MItem ? otomo->MItem->baseRank : 0, otomo->rank);
    SetActiveObject("otomo_star", true, CanvasName);

    // The last entry of the result is the skill as it is shown, with its new level and cap.
    const auto skill = _rankupResult->GetList().back();
    SetTextMesh("TX_num", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), _rankupResult->getPoint), "skill_point");
    SetTextMesh("TX_skillname", skill->Name(), CanvasName);
    SetTextMesh("TX_skilllevel", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), skill->lv), CanvasName);
    SetTextMesh("TX_expNum_plus", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), skill->RankMax()), CanvasName);
    SetTextMesh("TX_text", skill->mstSkill ? skill->mstSkill->desc : std::string(), CanvasName);
    _isMaxLv = skill->IsLvMax();
    SetActiveObject("IMG_max_skill_lv_Icon", _isMaxLv, CanvasName);

    // At the top rank, or when the new reply has no target skill, there is nothing to go on for:
    // the gauge is shown full as 1 of 1 and the button to continue is hidden.
    if (skill->IsRankMax() || !_kyoukaResult || !_kyoukaResult->TargetSkill()) {
        SetTextMesh("TX_expNum", std::string(), CanvasName);
        SetGauge("EXP_gauge", 1, 1, CanvasName);
        SetActiveObject("BTN_GoOn", false, CanvasName);
        return;
    }
    std::string name;
    int cur = 0;
    int next = 0;
    // The reply was fetched after the rank-up, so 0 extra points show what is already gathered
    // towards the next rank.
    _kyoukaResult->Simulation(0, name, cur, next);
    SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_NEXTRANK), next - cur), CanvasName);
    SetGauge("EXP_gauge", static_cast<float>(cur), static_cast<float>(std::max(next, 1)), CanvasName);
    SetActiveObject("BTN_GoOn", true, CanvasName);
}

}  // namespace MrlApp::Scenes::Otomo
