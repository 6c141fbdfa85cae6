/*
 * Carries out commands that spend something in battle: care and attack items, capture items, form
 * changes and special skills. Each checks its conditions first and calls Refuse when one fails;
 * the code after such a check uses the tested pointer, so it relies on Refuse not returning. What
 * happened is then passed on as a ResultUnitAction added to the work. Attack items and specials
 * are split into a start step, which puts trick skills on the acting unit, and an end step, which
 * settles the cost. Capture rolls its outcome at once and queues the matching steps in _executes.
 */
#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRules.h"
#include "explore/battle/BattleUnitParams.h"

namespace MrlApp::Parts {

using namespace BattleRules;
using Battle::ActionType;
using Battle::Damage;
using Battle::ResultUnitAction;
using UseType = FarmItemUseType;

namespace {

// Gives null while no user or farm is loaded, so callers treat that like an item the player does
// not own.
Ref<UserFarmItem> WarehouseItem(int assetId) {
    const auto& user = GameManager::UserData;
    return user && user->Farm ? user->Farm->GetWarehouseItem(assetId) : nullptr;
}

// Prefers the master row attached to the item and looks it up by id otherwise. A null item gives
// null, so callers can pass the warehouse result straight in.
Ref<FarmItemUse> UseOf(const Ref<UserFarmItem>& item) {
    if (!item) return nullptr;
    return Utility::GetUseData(item->MItem ? item->MItem : Utility::GetItemData(item->farmItemId));
}

// Wraps a master row in a level 1 skill whose name, rate and results come from the arguments,
// which lets callers adjust the row's numbers without changing the row.
Ref<UserSkill> MakeSkill(const Ref<OtomoSkill>& master, std::string name, int rate, int value, int param, int turns) {
    const auto skill = Make<UserSkill>();
    skill->isHave = true;
    skill->skillId = master->skillId;
    skill->lv = 1;
    skill->mstSkill = master;
    skill->SetManualConversion(std::move(name), rate, value, param, turns);
    return skill;
}

// Builds a master row in code for skills that are not taken from the table. The effect type
// matters later: 2 makes _MakeResultUnitActionAttack use the far effect names.
Ref<OtomoSkill> MakeMaster(int id, SkillType type, int effectType) {
    const auto master = Make<OtomoSkill>();
    master->skillId = static_cast<std::int16_t>(id);
    master->type = ToInt(type);
    master->targetDir = ToInt(SkillTargetType::EnemyTeam);
    master->targetRisk = ToInt(SkillRiscType::Bad);
    master->effectType = static_cast<std::uint8_t>(effectType);
    master->triggerRate = 100;
    return master;
}

Ref<OtomoSkill> SkillMaster(int id) {
    const auto& tables = GameManager::MasterData;
    return tables && tables->OtomoSkills ? tables->OtomoSkills->GetItem(id) : nullptr;
}

}  // namespace

// Sorts items by the numeric value of their use type, so renumbering that enum changes the
// targets. Values 1 to 12 go to an otomo, 30 to an enemy, and 21 to 27, 31 and 32 need no target.
// The gaps, such as 13 to 20, are unknown, as are items not meant for exploring.
ExploreItemUseTargetType ActionExploreSubBattle::GetExploreItemUseType(const Ref<UserFarmItem>& item) {
    const auto use = UseOf(item);
    const int type = use ? ToInt(use->type) : 0;
    if (!use || !use->isExplore || type < 1 || type > 32) return ExploreItemUseTargetType::Unkown;
    if (type <= 12) return ExploreItemUseTargetType::ToOtomo;
    if (type >= 21 && type <= 27) return ExploreItemUseTargetType::NoTarget;
    if (type == 30) return ExploreItemUseTargetType::ToEnemy;
    if (type == 31 || type == 32) return ExploreItemUseTargetType::NoTarget;
    return ExploreItemUseTargetType::Unkown;
}

// ---- An item on a unit, or one that leaves

void ActionExploreSubBattle::_IteTool() {
    const auto item = WarehouseItem(_useId);
    if (!item) Refuse(Code::NgNotUsed, "使用できません");
    _work->AddResultUnitAction(_MakeResultUnitActionItemUse(_GetCurUnit(_targetObjectId), item));
}

// Settles first what kind of record the item leads to, and with it whether a target is needed.
// toUnit may be null for items that leave or that serve the whole party.
Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionItemUse(const Ref<UserBattleOtomo>& toUnit,
                                                                           const Ref<UserFarmItem>& useUserFarmItem) {
    const auto use = UseOf(useUserFarmItem);
    if (!use) Refuse(Code::NgNotUsed, "使用できません");
    const UseType type = use->type;
    const ExploreItemUseTargetType kind = GetExploreItemUseType(useUserFarmItem);
    ActionType recordType = ActionType::UseItemToUnit;
    // The same item means two things: in explore mode it ends the trip, otherwise it only leaves
    // the battle and is barred against a boss like any battle escape.
    if (type == UseType::BattleAndExploreEscape && _isExploreMode) {
        recordType = ActionType::UseItemReturn;
    } else if (type == UseType::BattleAndExploreEscape || type == UseType::BattleEscape) {
        if (_progress->isBoss) Refuse(Code::NgNotMached, "ボス戦では使用できません");
        recordType = ActionType::UseItemEscape;
    } else if (type == UseType::ExploreEscape || type == UseType::ExploreEscapeFromBattle) {
        recordType = ActionType::UseItemReturn;
    } else if (type != UseType::RecoveryHpFixedAll) {
        // Items that reach this branch need a unit of the fitting side. RecoveryHpFixedAll skips
        // it because it picks its own units below.
        if (kind == ExploreItemUseTargetType::NoTarget)
            Refuse(Code::NgInputError, "使用可能なアイテムタイプではありません");
        if (!toUnit) Refuse(Code::NgNotFound, "使用するユニットが見つかりません");
        const bool isFit = (kind == ExploreItemUseTargetType::ToEnemy && toUnit->unitType == UnitType::Enemy) ||
                           (kind == ExploreItemUseTargetType::ToOtomo && toUnit->unitType == UnitType::Otomo);
        if (!isFit) Refuse(Code::NgNotMached, "使用するユニットのタイプが違います");
        if (type == UseType::BattleAttack) Refuse(Code::NgNotUsed, "攻撃アイテムはここでは使用できません");
    }

    const auto record = _work->CreateResultUnitActionInstance(recordType);
    const auto avatar = Make<UserBattleOtomo>(*_work->GetCurUnit(0));
    std::string effect;
    if (recordType != ActionType::UseItemToUnit) {
        effect = "bt0701";
    } else if (kind != ExploreItemUseTargetType::NoTarget) {
        _UseItemToUnit(toUnit, use, effect, *record);
    } else {
        std::vector<Ref<UserBattleOtomo>> party;
        // _UseItemToUnit refuses the whole command if one unit cannot use the item, so units that
        // are weak, at full life or in Anorexia are left out beforehand.
        for (const auto& [id, unit] : _work->curUnits)
            if (unit->unitType == UnitType::Otomo && !IsWeak(*unit) && unit->Vit->cur < unit->Vit->Max() &&
                !IsCondition(*unit, OtomoCondition::Anorexia))
                party.push_back(unit);
        if (party.empty()) Refuse(Code::NgNotUsed, "おとも全員回復できない状態なので、使用できません");
        for (const auto& unit : party) _UseItemToUnit(unit, use, effect, *record);
    }
    record->atkAction = Make<Battle::AtkAction>(avatar, Battle::AtkActionType::UseItem, "", effect);
    // Comes after the last check that can refuse, so a refused item is not counted as used.
    _explore->AddUseItem(useUserFarmItem);
    // Reported only once the use has counted.
    if (_isExploreMode)
        for (const auto& [unit, damage] : record->Damages()) _explore->GetUpdateOtomos().push_back(unit);

    if (recordType == ActionType::UseItemEscape) _battleResultType = ActionType::BattleEscape;
    if (recordType == ActionType::UseItemReturn) {
        // The skip type is not set here but left as an action on the record, which receives the
        // work it is to act on.
        record->SetUpdateAction([](Battle::Work& work) {
            work.ExploreManager()->GetExProgress()->startSkipType = ExploreStartSkipType::Clear;
        });
        _isUseItemEnd = true;
    }
    return record;
}

// Applies the item to a copy and puts that copy in the result. toUnit is not written here, since
// its life is still needed as the value before the item.
void ActionExploreSubBattle::_UseItemToUnit(const Ref<UserBattleOtomo>& toUnit, const Ref<FarmItemUse>& useItem,
                                            std::string& effectName, ResultUnitAction& result) {
    const auto snapshot = Make<UserBattleOtomo>(*toUnit);
    const auto info = OtomoUtility::UseCareItem(useItem, snapshot);
    if (!info || info->IsNotUsabled()) Refuse(Code::NgNotUsed, "使用できません");
    // In a party use the first unit settles the effect name and the others keep it.
    if (effectName.empty()) {
        if (info->isVitChange && info->isConditionChange) {
            effectName = "fm0003";
        } else if (info->isVitChange) {
            effectName = info->plusVitValue < 100 ? "cm0001" : "cm0002";
        } else {
            effectName = "cm0003";
        }
    }
    // The number shown is what the unit gained, not the item's amount: a herb on a puppy 5 HP short says 5.
    const int gained = info->vitCur - toUnit->Vit->Cur();
    // Damage counts life lost, so a gain is stored negated: 5 points gained become -5. The entry
    // is displayed only if the item affects life.
    result.AddDamage(snapshot, Make<Damage>(-gained, 0, 0, info->isVitChange));
}

// ---- Attack items

void ActionExploreSubBattle::_IteToolAttackStart() {
    const auto item = WarehouseItem(_useId);
    const auto use = UseOf(item);
    if (!use) Refuse(Code::NgNotUsed, "使用できません");
    // One attack item per turn: _IteToolAttackEnd stores the turn number that this test compares
    // with.
    if (_progress->turnNum == _progress->useAttackItemTurn)
        Refuse(Code::NgNotUsed, "すでにこのターンで攻撃系アイテムを使用しております");
    // Kept for _IteToolAttackEnd, which counts the use once the attack is over.
    _useItem = item;
    UserBattleOtomo& avatar = *_work->GetCurUnit(0);
    const auto master = use->refSkillId != 0 ? SkillMaster(use->refSkillId) : nullptr;
    if (master) {
        avatar.AddTrickSkill(
            MakeSkill(master, use->functionName, 100, master->resultValue, master->resultParam, master->resultTurn));
    } else {
        // Serves items without a linked skill and also those whose linked row is not found. The
        // item's value becomes the skill's result value, from which _CalcBaseDamage derives the
        // attack.
        avatar.AddTrickSkill(
            MakeSkill(MakeMaster(-12, SkillType::ItemDamage, 2), use->functionName, 100, use->value, 0, 0));
    }
    if (use->range == ToInt(Range::Multi)) _AddTrickSkillAllRangeSkill(avatar);
    // The attack record reads its far effect names from the attacker's master, so the item's
    // effects are placed there before the attack runs.
    avatar.MstOtomo->effFarAtkName = use->launchEffect;
    avatar.MstOtomo->effFarDefName = use->hitEffect;
}

void ActionExploreSubBattle::_IteToolAttackEnd() {
    _progress->useAttackItemTurn = _progress->turnNum;
    _explore->AddUseItem(_useItem);
    _work->AddResultUnitAction(_MakeResultUnitUpdate());
}

void ActionExploreSubBattle::_AddTrickSkillAllRangeSkill(UserBattleOtomo& unit) {
    unit.AddTrickSkill(MakeSkill(MakeMaster(-1, SkillType::Whole, 1), "", 100, 0, 0, 0));
}

// ---- Capture

int ActionExploreSubBattle::_CaptureChance(const UserBattleOtomo& enemy, const Ref<FarmItemUse>& use) {
    const auto& master = enemy.MstOtomo.As<Enemy>();
    int bonus = 0;
    for (const auto& accessory : _Accessories())
        if (IsType(*accessory, AccessoryType::CaptureUp)) bonus += accessory->value;
    const float ratio = enemy.Vit->Max() > 0 ? enemy.Vit->Ratio() : 0.0f;
    const float chance = (1.0f - ratio) * 10.0f + static_cast<float>(use->value) -
                         static_cast<float>(master ? master->captureLevel : 0) + static_cast<float>(bonus);
    return FloorToInt(chance);
}

// Checks that exactly one enemy still stands, that it can be captured and that the item suits it.
// The outcome is rolled here, before any step runs, and decides what is queued after
// _IteInitBattle.
void ActionExploreSubBattle::_CaptureCommand() {
    _BattleState = BattleState::Usual;
    _executes = {&ActionExploreSubBattle::_IteInitBattle};
    std::vector<Ref<UserBattleOtomo>> standing;
    for (const auto& unit : _explore->GetUnits())
        if (unit->unitType == UnitType::Enemy && !IsWeak(*unit)) standing.push_back(unit);
    if (standing.size() >= 2) Refuse(Code::NgNotMached, "まだ捕まえられません");
    const auto enemy = standing.empty() ? nullptr : standing.front();
    const auto master = enemy ? enemy->MstOtomo.As<Enemy>() : nullptr;
    if (!master || !master->isCapture) Refuse(Code::NgNotMached, "捕獲可能な動物ではありません");
    _useItem = WarehouseItem(_useId);
    const auto use = UseOf(_useItem);
    if (!use || use->type != UseType::Trapping) Refuse(Code::NgNotUsed, "捕獲アイテムではありません");
    // A target type below 1 places no limit on the enemy; otherwise it has to be among the enemy's
    // attributes.
    if (use->targetType >= 1 && !Contains(master->attributes, use->targetType))
        Refuse(Code::NgNotUsed, "この捕獲アイテムでは捕まえることができません");

    if (Utility::Rate(_CaptureChance(*enemy, use))) {
        // The second roll happens only after the first has failed, so its 50 divides the failures
        // alone between an escaping and an attacking enemy.
        _executes.push_back(&ActionExploreSubBattle::_IteCaptureSuccess);
    } else if (Utility::Rate(50)) {
        _executes.push_back(&ActionExploreSubBattle::_IteCaptureFailEscape);
    } else {
        // Only this branch carries the battle on. After the failure is recorded the units act and
        // the turn ends as usual.
        _BattleState = BattleState::CaptureFail;
        _executes.insert(_executes.end(),
                         {&ActionExploreSubBattle::_IteCaptureFailAttack, &ActionExploreSubBattle::_IteUnitAction,
                          &ActionExploreSubBattle::_IteTurnEnd, &ActionExploreSubBattle::_IteNextTurn});
    }
}

void ActionExploreSubBattle::_IteCaptureSuccess() {
    _work->AddResultUnitAction(_work->CreateResultUnitActionInstance(ActionType::CaptureSuccess));
    _battleResultType = ActionType::BattleWin;
    _explore->AddUseItem(_useItem);
}

void ActionExploreSubBattle::_IteCaptureFailEscape() {
    _work->AddResultUnitAction(_work->CreateResultUnitActionInstance(ActionType::CaptureFailEscape));
    // An enemy that gets away ends the battle with the same result as a capture; the recorded
    // action type tells the two apart. The item is used up in either case.
    _battleResultType = ActionType::BattleWin;
    _explore->AddUseItem(_useItem);
}

void ActionExploreSubBattle::_IteCaptureFailAttack() {
    _work->AddResultUnitAction(_work->CreateResultUnitActionInstance(ActionType::CaptureFailAttack));
    _explore->AddUseItem(_useItem);
}

// ---- Form change

Ref<UserBattleOtomo> ActionExploreSubBattle::_FormChangeUnit() {
    const auto unit = _GetCurUnit(_useId);
    if (!unit) Refuse(Code::NgNotFound, "指定ユニットが見つかりません");
    if (!unit->isFormChange) Refuse(Code::NgNotUsed, "モードチェンジ不可のおともです");
    if (!unit->Condition->IsBattleAction() || IsCondition(*unit, OtomoCondition::Unknown))
        Refuse(Code::NgNotUsed, "モードチェンジできない状態にあります");
    if (unit->fcCount < 0) Refuse(Code::NgNotUsed, "この探検では使用することができません");
    return unit;
}

void ActionExploreSubBattle::_IteFormChange() {
    const auto unit = _FormChangeUnit();
    if (unit->fcCount > 0) Refuse(Code::NgNotUsed, "まだモードチェンジは可能ではありません");
    // The change is made on a copy, so the live unit is not replaced at this point and the new
    // form travels in the record.
    _work->AddResultUnitAction(_MakeResultUnitActionFormChange({Make<UserBattleOtomo>(*unit)}, false));
}

void ActionExploreSubBattle::_IteFormChangeReturn() {
    const auto unit = _FormChangeUnit();
    const auto& form = unit->UsrOtomo ? unit->UsrOtomo->FormChangeData : nullptr;
    const int execCount = form ? form->execCount : 0;
    // An execCount below 1 sets no turn limit, so the return is allowed at once. Otherwise turns
    // of the change must remain: with an execCount of 3, an fcTurnNum of 0 is refused.
    if (!(execCount < 1 || unit->fcTurnNum > 0)) Refuse(Code::NgNotUsed, "モードチェンジ中ではありません");
    _work->AddResultUnitAction(_MakeResultUnitActionFormChange({Make<UserBattleOtomo>(*unit)}, true));
}

Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionFormChange(
    const std::vector<Ref<UserBattleOtomo>>& units, bool isRescission) {
    const auto record =
        _work->CreateResultUnitActionInstance(isRescission ? ActionType::FormChangeReturn : ActionType::FormChange);
    Battle::UnitTable party;
    for (const auto& [id, unit] : _work->curUnits)
        if (unit->unitType == UnitType::Otomo) party.TryAdd(id, unit);
    // The traits come from the whole party, not just the units that change, and are worked out
    // once for all of them.
    const auto traits = BattleUnitParams::GetOtomoCharactersTable(party);
    for (const auto& unit : units) {
        _UpdateOtomoFormChange(unit, isRescission, party, traits);
        record->AddDamage(Make<UserBattleOtomo>(*unit), ResultUnitAction::GetEmptyDamage());
    }
    return record;
}

// Swaps the unit's otomo and rebuilds what depends on it. OrgUsrOtomo holds the original during a
// change, so its being set is also how the return checks recognise a changed unit.
void ActionExploreSubBattle::_UpdateOtomoFormChange(
    const Ref<UserBattleOtomo>& unit, bool isRescission, const Battle::UnitTable& units,
    const OrderedMap<int, std::vector<Ref<OtomoCharacter>>>& otomoCharacters) {
    // Taken before the maximum changes, so the unit keeps its share of life. With 50 of 200 the
    // ratio is 0.25, and a new maximum of 301 gives 75.25, rounded up to 76.
    const float ratio = unit->Vit->Max() > 0 ? unit->Vit->Ratio() : 0.0f;
    Ref<UserOtomo> leaving;
    if (isRescission) {
        if (!unit->OrgUsrOtomo) Refuse(Code::NgCodeError, "元に戻せません");
        // Remembered because the pointer is replaced next, while the reuse count further down
        // belongs to the form being left.
        leaving = unit->UsrOtomo;
        unit->UsrOtomo = unit->OrgUsrOtomo;
        unit->OrgUsrOtomo = nullptr;
    } else {
        Ref<UserOtomo> changed;
        if (!unit->UsrOtomo || !OtomoUtility::FormChange(unit->UsrOtomo, changed) || !changed)
            Refuse(Code::NgDataError, "モードチェンジエラー");
        unit->OrgUsrOtomo = unit->UsrOtomo;
        unit->UsrOtomo = changed;
    }
    unit->UsrUnit = unit->UsrOtomo;
    const auto& tables = GameManager::MasterData;
    Ref<ExploreUnit> master = unit->UsrOtomo->MItem;
    if (!master && tables && tables->Otomos) master = tables->Otomos->GetItem(unit->UsrOtomo->exploreItemId);
    if (!master) Refuse(Code::NgDataError, "モードチェンジエラー");
    // Master, traits and special must all belong to the new form before the parameters are
    // recalculated from the unit.
    unit->MstOtomo = master;
    unit->characters = OtomoUtility::GetOtomoCharacters(master);
    unit->usrOtomoSpecial = OtomoUtility::GetUserOtomoSpecial(unit->UsrOtomo);
    if (isRescission) {
        unit->FormChangeResetCount(leaving && leaving->FormChangeData ? leaving->FormChangeData->reuseCount : 0);
    } else {
        const auto& form = unit->UsrOtomo->FormChangeData;
        unit->FormChangeExecSetCount(form ? form->execCount : -1);
    }
    BattleUnitParams::UpdateBattleUnitFromOtomo(unit, OtomoDeckType::Normal, units, &otomoCharacters, &_Accessories(),
                                                false);
    UpdateUnitParam(unit, _IsYell(), _coveringObjectId, _Accessories());
    unit->Vit->SetCur(CeilToInt(ratio * static_cast<float>(unit->Vit->Max())));
}

// Brings back only changed units that have fallen, and adds no record when there are none. Unlike
// the commands, it hands over the live units, so they change directly.
void ActionExploreSubBattle::_FormChangeWeakReturnCheck() {
    std::vector<Ref<UserBattleOtomo>> returning;
    for (const auto& [id, unit] : _work->curUnits)
        if (unit->isFormChange && IsWeak(*unit) && unit->OrgUsrOtomo) returning.push_back(unit);
    if (!returning.empty()) _work->AddResultUnitAction(_MakeResultUnitActionFormChange(returning, true));
}

// The same return for every unit still changed, whether it stands or not.
void ActionExploreSubBattle::_FormChangeReturnCheck() {
    std::vector<Ref<UserBattleOtomo>> returning;
    for (const auto& [id, unit] : _work->curUnits)
        if (unit->isFormChange && unit->OrgUsrOtomo) returning.push_back(unit);
    if (!returning.empty()) _work->AddResultUnitAction(_MakeResultUnitActionFormChange(returning, true));
}

// ---- Special skill

void ActionExploreSubBattle::_IteSpecialStart() {
    const auto unit = _GetCurUnit(_useId);
    if (!unit) Refuse(Code::NgNotFound, "指定ユニットが見つかりません");
    if (unit->unitType != UnitType::Otomo) Refuse(Code::NgNotMached, "おとも以外は使用できません");
    if (!unit->IsHaveHeroSkill()) Refuse(Code::NgNotMached, "スペシャルを持っていないおともです");
    if (!unit->IsUseableHeroSkill()) Refuse(Code::NgNotMached, "スペシャルが撃てない状態です");

    const auto& special = *unit->usrOtomoSpecial;
    const auto& master = special.MstSpecial;
    // Read again during the attack, where it affects the damage and selects the special's own
    // effects for the record.
    _heroSkillType = master ? static_cast<HeroSkillType>(master->type) : HeroSkillType::Unknown;
    bool isFirst = true;
    for (const std::int16_t id : special.RefSkillIds()) {
        const auto skill = SkillMaster(id);
        if (!skill) continue;
        // The bonus always moves the value away from zero: with 5 added, 30 becomes 35 and -30
        // becomes -35.
        const int value =
            skill->resultValue >= 0 ? skill->resultValue + special.AddValue() : skill->resultValue - special.AddValue();
        unit->AddTrickSkill(MakeSkill(skill, isFirst ? special.Name() : std::string(), 100, value,
                                      skill->resultParam + special.AddParam(), skill->resultTurn));
        // Only the first skill that was found carries the special's name. Rows that are missing do
        // not use it up.
        isFirst = false;
    }
    const bool isWholeKind =
        _heroSkillType == HeroSkillType::FixedDamage || _heroSkillType == HeroSkillType::DoubleSkill;
    if (isWholeKind && master && master->range == ToInt(Range::Multi)) _AddTrickSkillAllRangeSkill(*unit);

    _work->ClearUnitToIntTables();
    // The copy has to be made before the accumulated changes are cleared below, as _IteSpecialEnd
    // restores them from it.
    _work->AddValueUnitToIntTables(Make<UserBattleOtomo>(*unit), 0);
    // Both copies are reset because the attack reads from each of them. The empty list leaves
    // accessories out of this recalculation.
    for (const auto& copy : {unit, _GetNewUnit(_useId)}) {
        if (!copy) continue;
        copy->Atk->acc = 0;
        copy->Def->acc = 0;
        copy->Spd->acc = 0;
        UpdateUnitParam(copy, _IsYell(), _coveringObjectId, {});
    }
}

void ActionExploreSubBattle::_IteSpecialEnd() {
    // The end step depends on the copy remembered by _IteSpecialStart and cannot run without it.
    if (_work->UnitToIntTables().empty()) Refuse(Code::NgCodeError, "記憶したものがありません");
    const auto& remembered = _work->UnitToIntTables().front().first;
    const auto unit = _work->GetCurUnit(_useId);
    unit->Atk->acc = remembered->Atk->acc;
    unit->Def->acc = remembered->Def->acc;
    unit->Spd->acc = remembered->Spd->acc;
    // The charge is paid here and not at the start, so a special refused along the way costs
    // nothing.
    unit->SubHeroChargeCost();
    _work->AddResultUnitAction(_MakeResultUnitUpdate());
}

}  // namespace MrlApp::Parts
