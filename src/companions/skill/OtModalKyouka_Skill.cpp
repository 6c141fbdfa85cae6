/*
 * Runs the screen that feeds materials to one skill of a companion: the player chooses a skill
 * through OtModalSkillSelect, and the server is asked which materials suit it. The reply,
 * _kyoukaResult, supplies the material list, the points of a unit and the preview, so a change of
 * skill or a finished rank-up fetches it anew before those are drawn. Taps on units are handled by
 * the base class, which calls back into the preview here. Training goes from a confirmation to the
 * server and then to the result dialog, whose answer either reloads this screen or closes it.
 */
#include "companions/skill/OtModalKyouka_Skill.h"

#include "common/Localize.h"
#include "companions/skill/OtModalSkillKyoukaResult.h"
#include "companions/skill/OtModalSkillSelect.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "data/HelpId.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSkill.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalKyouka_Skill);

namespace {

constexpr auto SkillPanel = "skill";

}  // namespace

// Gives null while _selectNo is -1 or past the end; the fetch and the preview stop on that null.
// With three skills, 0 to 2 are accepted and 3 gives null.
Ref<UserSkill> OtModalKyouka_Skill::_ChosenSkill() const {
    return _selectNo >= 0 && _selectNo < CountOf(_skillList) ? _skillList[_selectNo] : nullptr;
}

// Input stays off from the first line to the last, while the texts load and the buttons are wired.
// The menu's text file is awaited before the labels that read from it are set.
Routine OtModalKyouka_Skill::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _SetUpScreen(args, 1);
    if (const auto target = _Target()) _skillList = target->Skills;
    // With no skill chosen, no materials are requested yet and SetSozaiNon below shows the text
    // that asks for a start.
    _selectNo = -1;
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDName_otSkillmat);

    SetTextMesh("ScreenTitle", GetGameText(OTOMOMENU_SKILL_TITLE), CanvasName);
    SetSozaiNon();
    _UpdateKyoukaCover();
    SetOtomoDetail(true);
    SetTextMesh("TXM_expNum_total", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), 0), "price");
    _SetUpButtons(HelpId::Otomo_SkillKyouka);
    SetPushButon("BTN_SkillSelect", Bind(this, &OtModalKyouka_Skill::BtnFuncSkillChange), CanvasName);
    SetPushButon("BTN_SkillChange", Bind(this, &OtModalKyouka_Skill::BtnFuncSkillChange), CanvasName);
    SetPushButon("BTN_kyouka", Bind(this, &OtModalKyouka_Skill::BtnFuncKyouka), CanvasName);
    SetPushButon("BTN_off", Bind(this, &OtModalKyouka_Skill::BtnFuncNothingToFeed), CanvasName);
    co_await _SetupScrollView(Bind(this, &OtModalKyouka_Skill::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);

    SetDropDownFunc();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void OtModalKyouka_Skill::InitDDSortOption() {
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::SkillScene);
}

// ---- The target, its skill and the preview

void OtModalKyouka_Skill::SetOtomoDetail(bool isStart) {
    const auto otomo = _Target();
    if (!otomo) return;
    SetActiveObject(Panel, true, CanvasName);
    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(otomo->Name()), Panel);
    SetThumnailImage(GetRawImageComponent("RIMG_item", Below(Panel)), otomo);
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", Below(Panel)))
        stars->setStar(otomo->MItem ? otomo->MItem->baseRank : 0, otomo->rank);
    SetActiveObject("otomo_star", true, Panel);
    // At the start there is no skill to preview, so the skill panel hides behind its cover.
    // _ShowDenny is called here because SetSkillKyoukaAfter, which otherwise ends with it, is not
    // run.
    if (isStart) {
        SetActiveObject("sozai_non", true, "kyouka_sozai");
        SetActiveObject("BTN_off", true, CanvasName);
        SetActiveObject(SkillPanel, false, Panel);
        SetActiveObject("skill_non", true, CanvasName);
        _ShowDenny();
    } else {
        SetSkillKyoukaAfter();
    }
}

// Draws the skill as it would stand after the chosen materials, by a simulation over _expPlus. It
// also keeps _maxLvFlag, which the base class reads to refuse further units. Without a skill, or a
// reply that has a target skill, it returns early and leaves the panel and the flag as they were.
void OtModalKyouka_Skill::SetSkillKyoukaAfter() {
    const auto skill = _ChosenSkill();
    if (!skill || !_kyoukaResult || !_kyoukaResult->TargetSkill()) return;
    SetActiveObject(SkillPanel, true, Panel);
    SetActiveObject("skill_non", false, CanvasName);

    std::string name;
    int cur = 0;
    int next = 0;
    const int rank = _kyoukaResult->Simulation(_expPlus, name, cur, next);
    const int top = skill->RankMax();
    SetTextMesh("TX_skillName", name, SkillPanel);
    SetTextMesh("TX_LV", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), skill->lv), SkillPanel);
    SetTextMesh("TX_kyoukaLimit", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_LIMIT), top), SkillPanel);
    const std::string plus = ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), _expPlus);
    SetTextMesh("TXM_expNum_plus", plus, SkillPanel);
    SetTextMesh("TXM_expNum_total", plus, "price");
    // With cur 30 and next 100 the label says 70 and the gauge stands at 30 of 100. The std::max
    // keeps the gauge's top at 1 or more, even if next is 0.
    if (rank < top) {
        SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_NEXTRANK), next - cur), SkillPanel);
        SetGauge("EXP_gauge", static_cast<float>(cur), static_cast<float>(std::max(next, 1)), Below(SkillPanel));
        // The exchange tells whether the flag changes just now, so the thumbnails are lit again
        // only as the preview falls back below the cap.
        if (std::exchange(_maxLvFlag, false)) _ChangeAllActive(true);
    } else {
        SetTextMesh("TX_expNum", std::string(), SkillPanel);
        SetGauge("EXP_gauge", 1, 1, Below(SkillPanel));
        if (!std::exchange(_maxLvFlag, true)) _ChangeAllActive(false);
    }
    _ShowDenny();
}

// ---- Choosing a skill

void OtModalKyouka_Skill::BtnFuncSkillChange() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    OtModalSkillSelect::Create(_otomoData, Bind(this, &OtModalKyouka_Skill::OnModal_SkillChangeClose));
}

void OtModalKyouka_Skill::OnModal_SkillChangeClose(int index) {
    // A negative index means that the dialog closed without a choice. In that case, and for the
    // skill already chosen, the selected materials stay and no request is made.
    if (index < 0 || index == _selectNo) return OnModal_Close();
    StartRoutine(this, _ChangeSkill(index));
}

Routine OtModalKyouka_Skill::_ChangeSkill(int index) {
    // The index is set first because the fetch reads it through _ChosenSkill. The selection is
    // cleared as its units came from the former skill's list, and input returns last, once the new
    // list stands.
    _selectNo = index;
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial();
    SetSozaiNon();
    SetSkillKyoukaAfter();
    OnModal_Close();
}

// ---- Materials

Routine OtModalKyouka_Skill::ConnectFunc_GetKyoukaMaterial() {
    // Dropping the old reply first makes GetKyoukaExp give 0 and the preview return early while
    // the request runs, instead of mixing the new skill with the former one's materials.
    _kyoukaResult = nullptr;
    const auto skill = _ChosenSkill();
    if (!skill) co_return;
    KyoukaItem()->ClearDataList();
    MrlAction()->GetSkillRankupMaterials(_Target(), skill);
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    _kyoukaResult = ActionOtomo::GetSkillRankupMaterialsResult(operation);
    SetMaterialList();
}

void OtModalKyouka_Skill::SetMaterialList() {
    if (!_kyoukaResult) return;
    KyoukaItem()->DataClear();
    std::vector<Ref<listItemData>> entries;
    for (const auto& material : _kyoukaResult->All()) {
        // The copy lets the quantity become 1 without changing the reply's own record, which still
        // tells the size of the stack.
        const auto unit = Make<UserFarmItem>(*material->userFarmItem);
        unit->quantity = 1;
        const int first = material->IsPet() ? SkillKyoukaItemList::PetCheckNo : 0;
        // A stack of 3 becomes three entries numbered 0, 1 and 2, or counted up from PetCheckNo
        // for a pet, so that units of one stack can be told apart. A quantity of 0 still gives one
        // entry.
        for (int copy = 0; copy < std::max<int>(material->userFarmItem->quantity, 1); ++copy)
            entries.push_back(Make<listItemData>(unit, first + copy));
    }
    KyoukaItem()->SetData(std::move(entries));
    SetDropDownFunc();
}

// Looks the asset up in the server's reply; without a reply, or for an asset that is not in it,
// the answer is 0 points.
int OtModalKyouka_Skill::GetKyoukaExp(int assetId) const {
    if (!_kyoukaResult) return 0;
    for (const auto& material : _kyoukaResult->All()) {
        if (material->userFarmItem->assetId == assetId) return material->RankupPoint();
    }
    return 0;
}

// No reply means that no skill is chosen; a reply with a count of 0 means that the skill has
// nothing to feed it. Otherwise the text stays unset, which hides both the notice and the cover
// over Train.
void OtModalKyouka_Skill::SetSozaiNon() {
    std::string text;
    if (!_kyoukaResult) {
        text = GetGameText(OTOMOMENU_SKILL_START);
    } else if (_kyoukaResult->Count() == 0) {
        text = GetGameText(OTOMOMENU_SKILL_ERR_SOZAI);
    }
    SetTextMesh("TX_sozai_non", text, "kyouka_sozai");
    SetActiveObject("sozai_non", !text.empty(), "kyouka_sozai");
    SetActiveObject("BTN_off", !text.empty(), CanvasName);
}

// ---- Selection

// ---- Buttons

void OtModalKyouka_Skill::BtnFuncKyouka() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // Nothing is sent yet: OK goes on to the request, while Cancel only turns input on again.
    Parts::UI::ModalCommonWarn::Create(GetGameText(OTOMOMENU_SKILL_CHECK), std::string(),
                                       GetGameText(OTOMOMENU_SKILL_WARN_SUB),
                                       Bind(this, &OtModalKyouka_Skill::BtnFuncModalCom_Ok),
                                       Bind(this, &OtModalKyouka_Skill::BtnFuncModalCom_Close), true, ModalSortOrder);
}

// The cover over Train while no skill is chosen, or the skill has nothing to feed it, says which, as the grey Train
// over an empty selection does.
void OtModalKyouka_Skill::BtnFuncNothingToFeed() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(GetGameText(_kyoukaResult ? OTOMOMENU_SKILL_ERR_SOZAI : OTOMOMENU_SKILL_START),
                                       {}, ModalSortOrder);
    // The message gets an empty callback, so input is turned on here rather than when it closes.
    SetPushEnable(true);
}

void OtModalKyouka_Skill::BtnFuncModalCom_Close() { SetPushEnable(true); }

// Input is not turned on here: the routine does so after a refusal, and after a success the result
// dialog's answer leads to a reload or to the close.
void OtModalKyouka_Skill::BtnFuncModalCom_Ok() {
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_GetSkillRankUpResult());
}

Routine OtModalKyouka_Skill::ConnectFunc_GetSkillRankUpResult() {
    // Touch is blocked for the whole request. Both ways out below must lift the block, or the game
    // would go on ignoring taps.
    GameManager::SetTouchDisable(true, 999);
    // The units are gathered once, since the same list is sent to the server and, on success,
    // taken out of the farm.
    ActionOtomo::UserItems materials;
    for (const auto& selected : _selectList) {
        if (const auto unit = KyoukaItem()->GetUserFarmItemByKey(selected->Key)) materials.push_back(unit);
    }
    MrlAction()->SkillRankup(_Target(), _ChosenSkill(), materials);
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    const auto result = ActionOtomo::GetSkillRankupResult(operation);

    if (result->IsOk()) {
        for (const auto& unit : materials) RemoveFromFarm(unit);
        // This fetch must come before the result dialog: the dialog draws the gauge from the new
        // reply and decides by it whether going on is offered.
        co_await ConnectFunc_GetKyoukaMaterial();
        GameManager::SetTouchDisable(false, UISortOrder::Top);
        OtModalSkillKyoukaResult::Create(_otomoData, result, _kyoukaResult,
                                         Bind(this, &OtModalKyouka_Skill::BtnFuncResultModalClose));
        co_return;
    }
    // A shortage has a text of its own; other refusals show the server's message. The farm and the
    // selection are left as they were, so the player can change the choice and try again.
    const bool isShort = result->ResultCode == Parts::MirrelActionResultCode::NgDenyShortage;
    Parts::UI::ModalCommon::Create(isShort ? GetGameText(OTOMOMENU_ERR_DENY_SKILL) : Localize(result->Message), {},
                                   false, UISortOrder::MessageOnModal);
    GameManager::SetTouchDisable(false, UISortOrder::Top);
    SetPushEnable(true);
}

// Prepares another round after a rank-up. The spent units leave the selection first, then the
// preview and the notice follow the new reply, and the old cells are removed before the page is
// built again. Input, turned off by BtnFuncResultModalClose, comes back last.
Routine OtModalKyouka_Skill::ConnectFunc_ReloadKyoukaModal() {
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial();
    SetOtomoDetail(false);
    SetSozaiNon();
    RemoveDisplayList();
    UpdateScrollView();
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Otomo
