/*
 * Shows one battle unit's status as a modal scene. `Create` packs the request into an argument,
 * `OnStart` loads the block prefabs, and `initDlgDisplay` finds the unit and has `Read` copy its
 * changes, buffs and condition into small tables before the `Set...` methods build the blocks. The
 * icons are numbered from those tables: a touch brings its number to `IconPushFunc`, and
 * `GetStatusInfoData` turns it back into a table row and its words. The tables, the icon names and
 * the number ranges must therefore keep one order. An enemy gets a shorter window, with its
 * figures hidden.
 */
#include "explore/dialogs/EpModalOtomoInfo.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "explore/dialogs/ExploreDialogUnits.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalOtomoInfo);

namespace {

using namespace TextLabel;

// The name, text, icon and turn-label lists for changes are all indexed by the number
// `ChangeIndex` gives, so an entry added or moved in one must be added or moved in the others.
constexpr std::array pramChangeName{EPTEXT_STATE_NAME_ATKUP,   EPTEXT_STATE_NAME_ATKDOWN, EPTEXT_STATE_NAME_DEFUP,
                                    EPTEXT_STATE_NAME_DEFDOWN, EPTEXT_STATE_NAME_SPDUP,   EPTEXT_STATE_NAME_SPDDOWN};
constexpr std::array pramChangeText{EPTEXT_STATE_TEXT_ATKUP,   EPTEXT_STATE_TEXT_ATKDOWN, EPTEXT_STATE_TEXT_DEFUP,
                                    EPTEXT_STATE_TEXT_DEFDOWN, EPTEXT_STATE_TEXT_SPDUP,   EPTEXT_STATE_TEXT_SPDDOWN};
// In the order of the buff rows `StateRev`, `StatePow`, `StateCut` and `StateSpR`;
// `GetStatusInfoData` uses the row number as the index here.
constexpr std::array buffName{EPTEXT_INFO_BUF_TTL_REVIVE, EPTEXT_INFO_BUF_TTL_STOREPOWER, EPTEXT_INFO_BUF_TTL_DAMAGECUT,
                              EPTEXT_INFO_BUF_TTL_SUPERREVIVE};
constexpr std::array buffText{EPTEXT_INFO_BUF_TEXT_REVIVE, EPTEXT_INFO_BUF_TEXT_STOREPOWER,
                              EPTEXT_INFO_BUF_TEXT_DAMAGECUT, EPTEXT_INFO_BUF_TEXT_SUPERREVIVE};
// `isTurn` goes to `GetTurnText` as its `isZero`: it decides whether a count of 0 is still
// written. A count other than 0 is written either way.
struct StateText {
    int textId;
    bool isTurn;
};
// Indexed by the unit's condition number, as `stateText` is; entry 0 is the good state. The length
// of this list is the bound that both `SetStates` and `GetStatusInfoData` test before they read
// either list. Entries 5 and 6 share a name and differ in their text.
constexpr std::array stateName{
    EPTEXT_STATE_NAME_GOOD,         COMMON_OTOMO_STATE_NAME_WEAK,   COMMON_OTOMO_STATE_NAME_ANOREXIA,
    COMMON_OTOMO_STATE_NAME_TRAUMA, COMMON_OTOMO_STATE_NAME_FORGET, EPTEXT_STATE_NAME_APRAXIA,
    EPTEXT_STATE_NAME_APRAXIA,      EPTEXT_STATE_NAME_AGITATION,    EPTEXT_STATE_NAME_DOT,
    COMMON_OTOMO_STATE_NAME_HUNGRY, COMMON_OTOMO_STATE_NAME_KIGA};
constexpr std::array stateText{StateText{EPTEXT_STATE_TEXT_GOOD, false},
                               StateText{COMMON_OTOMO_STATE_TEXT_WEAK, false},
                               StateText{COMMON_OTOMO_STATE_TEXT_ANOREXIA, false},
                               StateText{COMMON_OTOMO_STATE_TEXT_TRAUMA, false},
                               StateText{COMMON_OTOMO_STATE_TEXT_FORGET, true},
                               StateText{EPTEXT_STATE_TEXT_APRAXIA_A, true},
                               StateText{EPTEXT_STATE_TEXT_APRAXIA_B, false},
                               StateText{EPTEXT_STATE_TEXT_AGITATION, true},
                               StateText{EPTEXT_STATE_TEXT_DOT, true},
                               StateText{COMMON_OTOMO_STATE_TEXT_HUNGRY, false},
                               StateText{COMMON_OTOMO_STATE_TEXT_KIGA, false}};

constexpr std::array<const char*, 6> PartsEffectImg{"effect01", "effect02", "effect03",
                                                    "effect04", "effect05", "effect06"};
constexpr std::array<const char*, 6> TextNameEfTrun{"TX_attck_up_num",   "TX_attck_down_num", "TX_guard_up_num",
                                                    "TX_guard_down_num", "TX_speed_up_num",   "TX_speed_down_num"};
// By condition; Agitation has no icon.
constexpr std::array<const char*, 9> PartsBadImg{"",          "state04_1", "state04_4", "state04_2", "state04_3",
                                                 "state04_5", "state04_6", "",          "state04_7"};

}  // namespace

int OtomoInfoStates::ChangeIndex(int target, int value) {
    // Each figure has a pair of places, up first and down second. A defence change of -10 gives 2
    // + 1 = 3, and a speed change of 10 gives 4 + 0 = 4. A target that is neither defence nor
    // speed counts as attack, and a value of 0 counts as up.
    const int base = target == ToInt(OtomoParamType::Def) ? 2 : target == ToInt(OtomoParamType::Spd) ? 4 : 0;
    return base + (value < 0 ? 1 : 0);
}

void OtomoInfoStates::Read(const UserBattleOtomo& unit) {
    // The tables have one place for each figure and direction, apart for hero changes and the
    // others. When two changes fall on the same place the later one in the list replaces both the
    // turns and the value; nothing is summed.
    for (const auto& change : unit.ParamChanges) {
        if (!change || change->IsEmpty()) continue;
        const int index = ChangeIndex(change->target, change->value);
        (change->isHero ? _parmChangeSp : _parmChange)[index] = change->turn;
        (change->isHero ? _parmValueSp : _parmValue)[index] = change->value;
    }
    // The condition is kept as a plain number because it serves as an index into the name, text
    // and icon lists.
    _badStatus = static_cast<int>(unit.Condition->condition);
    _badStatusTrun = unit.Condition->turn;
    for (const auto& buff : unit.Buffs) {
        if (!buff) continue;
        // Rows count from the revive buff, so the enum's order from there on must match the
        // `State...` constants. A buff whose row falls outside 0 to 3 has no icon here and is left
        // out.
        const int row = static_cast<int>(buff->state) - ToInt(SkillBuffType::Revive);
        if (row < 0 || row > StateSpR) continue;
        _buffTbl2[row][0] = buff->turn;
        // The second column is filled for a damage cut alone. `GetStatusInfoData` later compares
        // it with 2 to choose between a count and turns, and the 0 of the other rows keeps them on
        // turns.
        _buffTbl2[row][1] = buff->state == SkillBuffType::DamageCut ? buff->GetParam(1) : 0;
    }
}

// A buff counts by its turns, so a row whose turns are 0 is the same as no buff. The good state,
// 0, needs no block either.
bool OtomoInfoStates::HasStateBlock() const {
    const bool anyBuff = std::ranges::any_of(_buffTbl2, [](const auto& row) { return row[0] != 0; });
    return anyBuff || _badStatus > 0;
}

void EpModalOtomoInfo::Create(Handle<ExploreEventManager> manager, int no, bool side) {
    const auto argument = Make<ExploreCharInfoArgument>();
    argument->ExpEvMgr = std::move(manager);
    argument->CharNo = no;
    argument->IsOtomo = side;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
}

// `OnStart` leaves before the window is built when the argument or its manager is null, so the
// methods that run after that use both without a test.
const ExploreEventManager& EpModalOtomoInfo::Manager() const { return *_sceneArg->ExpEvMgr; }

Routine EpModalOtomoInfo::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    // `InstanceParts` takes the blocks from this bundle, so it has to be loaded before
    // `initDlgDisplay` runs.
    _loadParts = GameManager::Loader()->LoadResource(AssetBundleNameSub);
    co_await _loadParts;
    _sceneArg = args.As<ExploreCharInfoArgument>();
    // The cast gives null for an argument of another kind. Without a manager there is no one to
    // tell of the closing, so the scene just goes.
    if (!_sceneArg || !_sceneArg->ExpEvMgr) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    if (!initDlgDisplay()) {
        // The manager is told here just as it is in `TouchCheckWindow`, so a dialog that found no
        // unit ends for it like one the player closed.
        _sceneArg->ExpEvMgr->CloseOtomoStatusDlg();
        co_return DeleteScene();
    }
    SetTouchAction_Push(Bind(this, &EpModalOtomoInfo::IconPushFunc));
    SetTouchAction_NoTouch(Bind(this, &EpModalOtomoInfo::TouchCheckWindow));
    SetTouchAction_TouchChecK(Bind(this, [this] { return GetTouchActive(); }));
    SetTouchImg(TouchObjName);
    // The window takes a number of its own, which `IconPushFunc` drops. A touch on its bare
    // surface so does nothing, where a touch that meets no numbered object closes the dialog.
    NumberPoint(GetGameObject(TouchObjName, CanvasName), TouchBaseNo);
    SetPushEnable(true);
}

void EpModalOtomoInfo::OnDestroy() {
    // The scene can go before `OnStart` has reached its load; the unload is made only when a load
    // was started.
    if (_loadParts) GameManager::Loader()->UnloadResource(AssetBundleNameSub);
    ToExploreUIwithTouchModal::OnDestroy();
}

bool EpModalOtomoInfo::initDlgDisplay() {
    // A slot that is out of range or empty gives null, and the caller then closes the dialog
    // before any text is set.
    _unit = FindBattleUnitInSlot(*_sceneArg->ExpEvMgr, _sceneArg->CharNo, _sceneArg->IsOtomo);
    if (!_unit) return false;
    // Must come before `SetParamChanges` and `SetStates`: they draw from the tables this fills,
    // and the touches read the same tables afterwards.
    Read(*_unit);
    SetTop(*_unit);
    _modalcanvas->Owner()->SetActive(true);
    SetBasicParams(*_unit);
    SetParamChanges(*_unit);
    SetStates();
    // Traits, skills and the special are for the player's own side; an enemy's window ends with
    // its states.
    if (_sceneArg->IsOtomo) {
        SetAbilities(*_unit);
        SetSkills(*_unit);
        SetSpecial(*_unit);
    }
    SetScrollPos(TagNameMask, 1, TagNameItems);
    return true;
}

void EpModalOtomoInfo::SetTop(const UserBattleOtomo& constUnit) {
    UserBattleOtomo& unit = const_cast<UserBattleOtomo&>(constUnit);
    const ExploreEventManager& manager = Manager();
    SetTextMesh(TextNameName, Platform::TextLayout::Literal(unit.Name()), CanvasName);
    if (_sceneArg->IsOtomo) {
        SetTextMesh(TextNameHp,
                    ReplaceText(ReplaceTextNum(manager.GetGameText(EPTEXT_INFO_HP), unit.Vit->cur),
                                std::to_string(unit.Vit->Max()), "#max#"),
                    CanvasName);
    } else {
        // An enemy's hp is hidden as a number only. The text colour and the gauge below still
        // follow its real hp, for both sides alike.
        const std::string hidden = manager.GetGameText(EPTEXT_STATE_NAME_HIDE);
        SetTextMesh(TextNameHp, hidden + "/" + hidden, CanvasName);
    }
    SetBasicPramTextColor(TextNameHp, CanvasName, unit.Vit->cur, unit.Vit->basis);
    SetGauge(GaugeNameHp, static_cast<float>(unit.Vit->cur), static_cast<float>(unit.Vit->Max()), CanvasName);
    SetActiveObject(GaugeHpMax, unit.Vit->cur == unit.Vit->Max(), GaugeNameHp);
    // An enemy has no level or experience line, so those parts are switched off and its picture is
    // taken from the battle unit itself instead of the user's companion record.
    if (!_sceneArg->IsOtomo) {
        SetActiveObject(TextNameLevel, false, CanvasName);
        SetActiveObject(GaugeNameExp, false, CanvasName);
        SetThumnailImageOtomo(_unit, PartsNameImg, CanvasName);
        return;
    }
    SetTextMesh(TextNameLevel, ReplaceTextNum(manager.GetGameText(EPTEXT_INFO_LV), unit.Lv()), CanvasName);
    // `lvExp` is the experience at which the present level began and `nextExp` that at which the
    // next one begins. Both stay 0 when the unit has no user record.
    int lvExp = 0, nextExp = 0;
    if (unit.UsrOtomo) OtomoUtility::GetLevelExp(unit.UsrOtomo, lvExp, nextExp);
    if (unit.Exp() == nextExp) {
        SetTextMesh(TextNameExp, manager.GetGameText(EPTEXT_INFO_EXP_MAX), CanvasName);
        SetGauge(GaugeNameExp, 1, 1, CanvasName);
    } else {
        SetTextMesh(TextNameExp, ReplaceTextNum(manager.GetGameText(EPTEXT_INFO_EXP), nextExp - unit.Exp()),
                    CanvasName);
        // The gauge covers the present level alone. With a level from 100 to 150 and 130 in hand,
        // the text says 20 are left and the gauge stands at 30 of 50.
        SetGauge(GaugeNameExp, static_cast<float>(unit.Exp() - lvExp), static_cast<float>(nextExp - lvExp), CanvasName);
    }
    if (unit.UsrOtomo) SetThumnailImageOtomo(unit.UsrOtomo, PartsNameImg, CanvasName);
}

// Green for a figure above its basis, red for one below. An equal figure leaves the text in the
// colour it already has.
void EpModalOtomoInfo::SetBasicPramTextColor(std::string_view text, const Below& parent, int cur, int basis) const {
    if (cur > basis) SetTextMeshColor(text, Manager().Mrl_BtlTextClr_Green, parent);
    if (cur < basis) SetTextMeshColor(text, Manager().Mrl_BtlTextClr_Red, parent);
}

Handle<SceneObject> EpModalOtomoInfo::InstanceParts(const std::string& menuName, int no) {
    // A null block is an answer the callers expect: they skip what they would have written into
    // it, and the rest of the window is still built.
    const Ref<Template> prefab = _loadParts ? _loadParts->Load<Template>(menuName) : nullptr;
    const Handle<SceneObject> parent = GetGameObject(TagNameMenuBase, CanvasName);
    if (!prefab || !parent) return {};
    const Handle<SceneObject> block = prefab->Instantiate(parent);
    block->SetLocalPosition(Vec3(0, 0, 1));
    block->SetLocalScale(Vec3(1));
    // The copy takes the prefab's name up to the first dot, or all of it when there is none, and
    // then its number if that is above 0: `battle_skill2` with 2 becomes `battle_skill2_2`, while
    // 0 leaves the name bare.
    std::string name = menuName.substr(0, menuName.find('.'));
    if (no > 0) name += "_" + std::to_string(no);
    block->name = name;
    return block;
}

void EpModalOtomoInfo::SetBasicParams(UserBattleOtomo& unit) {
    const Handle<SceneObject> block = InstanceParts(BlockBasic, 0);
    if (!block) return;
    const ExploreEventManager& manager = Manager();
    SetTextMesh("TX_attack", manager.GetGameText(EPTEXT_STATE_NAME_ATK), block);
    SetTextMesh("TX_defense", manager.GetGameText(EPTEXT_STATE_NAME_DEF), block);
    SetTextMesh("TX_speed", manager.GetGameText(EPTEXT_STATE_NAME_SPD), block);
    const std::array<std::pair<const char*, const Ref<UserBattleOtomo::Param>*>, 3> values{
        {{"TX_attack_Num", &unit.Atk}, {"TX_defense_Num", &unit.Def}, {"TX_speed_Num", &unit.Spd}}};
    for (const auto& [name, param] : values) {
        // For an enemy the hidden word replaces the figure, and the colour is not set either,
        // since green or red would tell whether the figure was raised or lowered.
        if (!_sceneArg->IsOtomo) {
            SetTextMesh(name, manager.GetGameText(EPTEXT_STATE_NAME_HIDE), block);
            continue;
        }
        SetTextMesh(name, (*param)->cur, block);
        SetBasicPramTextColor(name, block, (*param)->cur, (*param)->basis);
    }
}

void EpModalOtomoInfo::SetParamChanges(const UserBattleOtomo& unit) {
    if (unit.ParamChanges.empty()) return;
    const Handle<SceneObject> block = InstanceParts(BlockEffect, 0);
    if (!block) return;
    // Fills one row of six icons. The inner parts are looked up below the row's own base, because
    // the ordinary and the hero row use the same object names.
    const auto fill = [&](const char* baseName, const std::array<int, 6>& turns, int keyBase) {
        const Handle<SceneObject> base = GetGameObject(baseName, block);
        for (int k = 0; k < 6; ++k) {
            const Handle<SceneObject> icon = GetGameObject(PartsEffectImg[k], base);
            SetActiveObject(icon, turns[k] >= 1);
            // No turns left means a hidden icon, which gets neither a count nor a touch number.
            if (turns[k] < 1) continue;
            SetTextMesh(TextNameEfTrun[k], turns[k], icon);
            AddImgTouch(icon, keyBase + k, Bind(this, &EpModalOtomoInfo::IconPushFunc));
        }
    };
    fill(PartsEffectBase, _parmChange, 0);
    // The hero row's numbers start at an offset, so that the same place in the two rows gives two
    // touch numbers and each finds its own turns and value.
    fill(PartsEffectBaseSp, _parmChangeSp, Parts::UI::ModalOtomoStatusInfo::TouchSpNo);
}

void EpModalOtomoInfo::SetStates() {
    if (!HasStateBlock()) return;
    const Handle<SceneObject> block = InstanceParts(PartsSateBase, 0);
    if (!block) return;
    const int buffKey = Parts::UI::ModalOtomoStatusInfo::TouchBuffNo;
    const Handle<SceneObject> revive = GetGameObject(PartsStateImg[iconRev], block);
    // The two revives share one slot, and the super revive wins when both are active. The row that
    // was chosen also sets which of the two pictures is shown and which number the touch gets, so
    // the explanation fits the picture.
    const int reviveRow = _buffTbl2[StateSpR][0] >= 1 ? StateSpR : _buffTbl2[StateRev][0] >= 1 ? StateRev : -1;
    SetActiveObject(revive, reviveRow >= 0);
    if (reviveRow >= 0) {
        SetTextMesh(PartsStateText[iconRev], _buffTbl2[reviveRow][0], revive);
        SetActiveObject(IconNameReviveSp, reviveRow == StateSpR, revive);
        SetActiveObject(IconNameRevive, reviveRow == StateRev, revive);
        AddImgTouch(revive, buffKey + reviveRow, Bind(this, &EpModalOtomoInfo::IconPushFunc));
    }
    // The store-power and damage-cut buffs have a slot each and need no choice between rows.
    for (const auto& [slot, text, row] : {std::tuple{PartsStateImg[1], PartsStateText[1], StatePow},
                                          std::tuple{PartsStateImg[2], PartsStateText[2], StateCut}}) {
        const Handle<SceneObject> icon = GetGameObject(slot, block);
        SetActiveObject(icon, _buffTbl2[row][0] >= 1);
        if (_buffTbl2[row][0] < 1) continue;
        SetTextMesh(text, _buffTbl2[row][0], icon);
        AddImgTouch(icon, buffKey + row, Bind(this, &EpModalOtomoInfo::IconPushFunc));
    }
    const Handle<SceneObject> bad = GetGameObject(PartsStateImg[iconBad], block);
    // The name is tested against the name list, which is longer than the icon list: conditions 9
    // and 10 get a name but no icon.
    const bool named = _badStatus >= 1 && _badStatus < static_cast<int>(stateName.size());
    SetActiveObject(PartsBadName, named, block);
    if (named) SetTextMesh(PartsBadName, Manager().GetGameText(stateName[_badStatus]), block);
    // The block can be here for a buff alone. The bad-state slot is then hidden and its count
    // emptied.
    if (_badStatus < 1) {
        SetActiveObject(bad, false);
        SetTextMesh(PartsStateText[iconBad], std::string(), bad);
        return;
    }
    SetActiveObject(bad, true);
    for (int condition = 1; condition < static_cast<int>(PartsBadImg.size()); ++condition) {
        // An empty name marks a condition without an icon. The loop goes through all the others,
        // so that each icon that does not fit the present condition is switched off.
        if (*PartsBadImg[condition] == '\0') continue;
        const Handle<SceneObject> icon = GetGameObject(PartsBadImg[condition], bad);
        SetActiveObject(icon, condition == _badStatus);
        if (condition == _badStatus) {
            AddImgTouch(icon, Parts::UI::ModalOtomoStatusInfo::TouchBadNo + condition,
                        Bind(this, &EpModalOtomoInfo::IconPushFunc));
        }
    }
    // A state without turns leaves the count blank instead of showing 0.
    SetTextMesh(PartsStateText[iconBad], _badStatusTrun >= 1 ? std::to_string(_badStatusTrun) : std::string(), bad);
}

void EpModalOtomoInfo::SetAbilities(const UserBattleOtomo& unit) {
    int i = 0;
    for (const auto& trait : OtomoUtility::GetOtomoCharacters(unit.MstOtomo)) {
        // `i` counts the traits that are shown, not those in the list. If the first is skipped,
        // the second still gets the first block's design and the number 1.
        if (!trait || trait->type == OtomoCharacterType{}) continue;
        const Handle<SceneObject> block = InstanceParts(i == 0 ? BlockAbility : BlockAbility2, i + 1);
        if (block) SetTextMesh(TextAbility, trait->name, block);
        ++i;
    }
}

void EpModalOtomoInfo::SetSkills(UserBattleOtomo& unit) {
    const ExploreEventManager& manager = Manager();
    const auto& skills = unit.HaveSkills();
    // A companion without skills gets one block with the texts for none, so the section does not
    // simply vanish.
    if (skills.empty()) {
        const Handle<SceneObject> block = InstanceParts(BlockSkill, 1);
        if (!block) return;
        SetTextMesh(TagNameSkillName, manager.GetGameText(EPTEXT_INFO_SKILL_NON_NAME), block);
        SetTextMesh(TagNameSkillText, manager.GetGameText(EPTEXT_INFO_SKILL_NON_TEXT), block);
        SetTextMesh(TagNameSkillLv, manager.GetGameText(EPTEXT_INFO_SKILL_NON_LV), block);
        SetActiveObject(PartsSkillLvMark, false, block);
        return;
    }
    for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
        const Ref<UserSkill>& skill = skills[i];
        const Handle<SceneObject> block = InstanceParts(i == 0 ? BlockSkill : BlockSkill2, i + 1);
        if (!block || !skill) continue;
        // The description and the highest level come from the master table, by skill id. Without a
        // row there the text is empty and the mark for the highest level stays off.
        const auto master = GameManager::MasterData->OtomoSkills->GetItem(skill->skillId);
        SetTextMesh(TagNameSkillName, skill->Name(), block);
        SetTextMesh(TagNameSkillText, master ? master->desc : std::string(), block);
        SetTextMesh(TagNameSkillLv, ReplaceTextNum(manager.GetGameText(EPTEXT_INFO_LV), skill->lv), block);
        // With a highest level of 10, the mark shows at level 10 and not at 9.
        SetActiveObject(PartsSkillLvMark, master && skill->lv >= master->maxLv, block);
    }
}

void EpModalOtomoInfo::SetSpecial(const UserBattleOtomo& unit) {
    // A special whose hero skill id is 0 or less counts as none and gets no block.
    if (!unit.usrOtomoSpecial || unit.usrOtomoSpecial->HeroSkillId() <= 0) return;
    const Handle<SceneObject> block = InstanceParts(BlockSpecial, 0);
    if (!block) return;
    SetTextMesh(TagNameSpecialName, unit.usrOtomoSpecial->Name(), block);
    SetTextMesh(TagNameSpecialText, unit.usrOtomoSpecial->Desc(), block);
}

std::string EpModalOtomoInfo::GetTurnText(int turn, bool isZero, bool isNotTurn) const {
    // Only a count of exactly 0 can be left out, and only if the caller did not ask for it: 0 with
    // `isZero` false gives an empty string, 0 with it true gives the text with 0 in it.
    if (turn == 0 && !isZero) return {};
    // The count form shares the experience text, as it always has.
    return ReplaceTextNum(Manager().GetGameText(isNotTurn ? EPTEXT_INFO_EXP : EPTEXT_INFO_TURN), turn);
}

Parts::UI::OtomoStatusInfo EpModalOtomoInfo::GetStatusInfoData(int no) const {
    const ExploreEventManager& manager = Manager();
    Parts::UI::OtomoStatusInfo info;
    info.no = no;
    // The value is written into the text with the sign it was stored with.
    const auto change = [&](int k, const std::array<int, 6>& turns, const std::array<int, 6>& values) {
        info.name = manager.GetGameText(pramChangeName[k]);
        info.text = ReplaceTextNum(manager.GetGameText(pramChangeText[k]), values[k]);
        info.turn = GetTurnText(turns[k], true, false);
    };
    // The ranges undo the numbering of the icons: 0 to 5 are the ordinary changes, 6 to 11 the
    // hero changes, 20 to 23 the buff rows and 30 to 40 the bad state. So 8 is hero change 2,
    // defence up, and 22 is row 2, the damage cut.
    if (no >= 0 && no < 6) {
        change(no, _parmChange, _parmValue);
    } else if (no >= 6 && no < 12) {
        change(no - 6, _parmChangeSp, _parmValueSp);
    } else if (no >= 20 && no < 24) {
        const int d = no - 20;
        info.name = manager.GetGameText(buffName[d]);
        info.text = manager.GetGameText(buffText[d]);
        // A count of 0 is still written for a buff. A second column of 2 selects the count form,
        // which only the damage cut can reach.
        info.turn = GetTurnText(_buffTbl2[d][0], true, _buffTbl2[d][1] == 2);
    } else if (no >= 30 && no <= 40 && _badStatus >= 0 && _badStatus < static_cast<int>(stateName.size())) {
        // A unit has one condition at a time, so the words come from `_badStatus` and not from the
        // number touched; `info.no` is then set to fit it.
        info.name = manager.GetGameText(stateName[_badStatus]);
        info.text = manager.GetGameText(stateText[_badStatus].textId);
        info.turn = GetTurnText(_badStatusTrun, stateText[_badStatus].isTurn, false);
        info.no = _badStatus + 30;
    } else {
        // Clears the number too. The empty name is what `IconPushFunc` takes as nothing to
        // explain.
        info = {};
    }
    return info;
}

void EpModalOtomoInfo::IconPushFunc(int no) {
    if (no == TouchBaseNo) return;
    const Parts::UI::OtomoStatusInfo info = GetStatusInfoData(no);
    if (info.name.empty()) return;
    if (!CheckPushEnable()) return SetPushEnable(true);
    // The status is hidden while the explanation is open and not destroyed. The callback shows it
    // again and lets pushes through.
    _modalcanvas->Owner()->SetActive(false);
    Parts::UI::ModalOtomoStatusInfo::Create(info,
                                            Bind(this,
                                                 [this] {
                                                     _modalcanvas->Owner()->SetActive(true);
                                                     SetPushEnable(true);
                                                 }),
                                            GetNextSortOrder());
}

// Bound to touches that meet no numbered object. The manager is told before the scene is deleted,
// while the argument that holds it is still there.
void EpModalOtomoInfo::TouchCheckWindow() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _sceneArg->ExpEvMgr->CloseOtomoStatusDlg();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
