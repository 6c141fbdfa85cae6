/*
 * Recomputes the fighting parameters of battle units and builds the playback records for a turn's
 * end and for a yell. The work's current units are changed at once, while each record carries
 * copies of them, so playback keeps the state of its own step. Changes to the battle progress wait
 * in a record's update action and happen when that record is applied. Parameters are rebuilt after
 * healing, after turn counters advance and when a yell starts, just before the unit is copied.
 */
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRules.h"

namespace MrlApp::Parts {

using namespace BattleRules;
using Battle::ActionType;
using Battle::Damage;
using Battle::ResultUnitAction;

namespace {

using Bonus = std::array<int, 5>;

// Hit points are left out because they are changed through Vit and must survive a rebuild. The
// range checks in UpdateUnitParam use the first and last of these as bounds.
constexpr std::array FightingParams{OtomoParamType::Spd, OtomoParamType::Atk, OtomoParamType::Def};

}  // namespace

// Adds to what values already holds, so the caller must clear it first. Accessories of the same
// type stack by plain addition: two with values 10 and 5 on one status give 15.
void ActionExploreSubBattle::_GetUpdateUnitParamsForAccessory(
    AccessoryType accessoryType, const std::vector<Ref<UserBattleAccessory>>& battleAccessories,
    std::array<int, 5>& values) {
    for (const auto& accessory : battleAccessories) {
        if (!IsType(*accessory, accessoryType) || !accessory->mstExploreAccessory) continue;
        // A status is used directly as an index into the totals, and one beyond the array is
        // ignored. An accessory that lists two statuses gives its full value to both.
        for (const std::uint8_t status : accessory->mstExploreAccessory->statuses)
            if (status < values.size()) values[status] += accessory->value;
    }
}

void ActionExploreSubBattle::_GetUpdateUnitParamsForCharacter(const UserBattleOtomo& unit, bool isCover,
                                                              std::array<int, 5>& valuesF,
                                                              std::array<int, 5>& valuesR) {
    if (!unit.characterManage) return;
    for (const auto& line : unit.characterManage->lineStateList) {
        // A line counts for one cover state, so a unit gets either its covered lines or its
        // uncovered ones.
        if (line->isCover != isCover) continue;
        for (const std::uint8_t status : line->targetStatus)
            if (status < valuesF.size()) (line->isFix ? valuesF : valuesR)[status] += line->value;
    }
}

// ---- Current parameters

void ActionExploreSubBattle::UpdateUnitParam(const Ref<UserBattleOtomo>& unit, bool isYell, int coveringObjectId,
                                             const std::vector<Ref<UserBattleAccessory>>& battleAccessories) {
    // Starts again from the basis, so repeated calls do not compound. The order matters because
    // later percentages work on earlier results: yell, cover, ordinary changes, hero changes, then
    // the floor at zero.
    Bonus fixed{};
    Bonus rates{};
    const bool isOtomo = unit->unitType == UnitType::Otomo;
    if (isYell) {
        _GetUpdateUnitParamsForAccessory(AccessoryType::YellParamUpFix, battleAccessories, fixed);
        _GetUpdateUnitParamsForAccessory(AccessoryType::YellParamUpRate, battleAccessories, rates);
    }
    for (const OtomoParamType type : FightingParams) {
        const auto s = ToInt(type);
        auto& param = *unit->GetParam(type);
        param.cur = param.basis + param.etc;
        // Other units get no accessory, yell or cover bonus, but the parameter changes further
        // down still apply to them.
        if (!isOtomo) continue;
        param.cur += param.acc;
        // A yell gives 10 percent by itself, and accessory rates add to that before multiplying.
        // The fixed bonus is not scaled: 101 with rate 15 and fixed 3 becomes 126.25, rounded up
        // to 127, plus 3, which is 130.
        if (isYell)
            param.cur = fixed[s] + CeilToInt(((static_cast<float>(rates[s]) + 10.0f) / 100.0f + 1.0f) *
                                             static_cast<float>(param.cur));
    }

    // The totals are reused, so without this the yell bonuses would count again in the cover step.
    fixed = {};
    rates = {};
    // An id of 0 means that no unit is covered, and then the bonuses for uncovered units do not
    // apply either.
    if (coveringObjectId != 0 && isOtomo) {
        const bool isCovered = unit->objectId == coveringObjectId;
        using enum AccessoryType;
        _GetUpdateUnitParamsForAccessory(isCovered ? TargetAbilityUpFix : NotTargetAbilityUpFix, battleAccessories,
                                         fixed);
        _GetUpdateUnitParamsForAccessory(isCovered ? TargetAbilityUpRate : NotTargetAbilityUpRate, battleAccessories,
                                         rates);
        _GetUpdateUnitParamsForCharacter(*unit, isCovered, fixed, rates);
        for (const OtomoParamType type : FightingParams) {
            const auto s = ToInt(type);
            if (fixed[s] == 0 && rates[s] == 0) continue;
            auto& param = *unit->GetParam(type);
            // The rate works on the value before the fixed bonus: 100 with fixed 10 and rate 25
            // gives 100 + 10 + 25 = 135.
            param.cur =
                param.cur + fixed[s] + CeilToInt(static_cast<float>(rates[s]) / 100.0f * static_cast<float>(param.cur));
        }
    }

    // Ordinary changes are all measured against this copy, so their order has no effect and they
    // do not compound: two of 50 percent turn 100 into 200, not 225.
    Bonus snapshot{};
    for (const OtomoParamType type : FightingParams) snapshot[ToInt(type)] = unit->GetParam(type)->cur;
    for (const auto& change : unit->ParamChanges) {
        if (change->isHero || change->IsEmpty()) continue;
        const int target = change->target;
        if (target < ToInt(OtomoParamType::Spd) || target > ToInt(OtomoParamType::Def)) continue;
        // Rounding up softens a decrease: minus 25 percent of 101 is -25.25, which takes off 25.
        unit->GetParam(target)->cur +=
            CeilToInt(static_cast<float>(snapshot[target]) * static_cast<float>(change->value) / 100.0f);
    }
    // Hero changes come second and multiply the running value, so they do compound: two of 50
    // percent turn 100 into 150 and then 225.
    for (const auto& change : unit->ParamChanges) {
        if (!change->isHero || change->IsEmpty()) continue;
        const int target = change->target;
        if (target < ToInt(OtomoParamType::Spd) || target > ToInt(OtomoParamType::Def)) continue;
        auto& param = *unit->GetParam(target);
        param.cur = CeilToInt((static_cast<float>(change->value) / 100.0f + 1.0f) * static_cast<float>(param.cur));
    }
    for (const OtomoParamType type : FightingParams) {
        auto& param = *unit->GetParam(type);
        // Decreases can add up to more than the whole value: two of minus 75 percent on 100 leave
        // -50, which is held at 0.
        if (param.cur < 0) param.cur = 0;
    }
}

// ---- Turn end

void ActionExploreSubBattle::_TurnEnd() { _IteTurnEnd(); }

// Recovery comes before damage, so a heal can keep a unit standing through it. The hero charge
// comes after, so a unit that has just fallen gains none.
void ActionExploreSubBattle::_IteTurnEnd() {
    _TurnEndAccessory();
    _TurnEndDamage();
    _TurnEndHeroCharge();
    _CheckDecision();

    std::vector<Ref<UserBattleOtomo>> returning;
    for (const auto& [id, unit] : _work->curUnits) {
        if (!unit->isFormChange) continue;
        if (unit->OrgUsrOtomo) {
            bool isReturn = IsWeak(*unit);
            const auto& form = unit->UsrOtomo ? unit->UsrOtomo->FormChangeData : nullptr;
            // A negative execCount skips the countdown, so such a form ends here only when the
            // unit is weak.
            if (form && form->execCount >= 0 && unit->FormChangeExecCountDown()) isReturn = true;
            if (isReturn) returning.push_back(unit);
        } else if (!IsWeak(*unit)) {
            unit->FormChangeCountDown();
        }
    }
    // Units that change back in the same turn share one record.
    if (!returning.empty()) _work->AddResultUnitAction(_MakeResultUnitActionFormChange(returning, true));
}

void ActionExploreSubBattle::_TurnEndAccessory() {
    // The table belongs to the work and outlives this call, so sums left from before would be
    // healed again.
    _work->ClearUnitToIntTables();
    for (const auto& accessory : _Accessories()) {
        if (IsType(*accessory, AccessoryType::CoverOtomoRecoveryFix)) {
            const auto covered = _coveringObjectId != 0 ? _GetCurUnit(_coveringObjectId) : nullptr;
            if (covered && !IsWeak(*covered) && Utility::Rate(RateOf(*accessory)))
                _work->AddValueUnitToIntTables(covered, accessory->value);
        } else if (IsType(*accessory, AccessoryType::AllOtomoRecoveryFix)) {
            // One roll decides for the whole group: either each standing companion is healed by
            // this accessory or none is.
            if (!Utility::Rate(RateOf(*accessory))) continue;
            for (const auto& [id, unit] : _work->curUnits)
                if (unit->unitType == UnitType::Otomo && !IsWeak(*unit))
                    _work->AddValueUnitToIntTables(unit, accessory->value);
        }
    }
    if (_work->UnitToIntTables().empty()) return;
    const auto record = _work->CreateResultUnitActionInstance(ActionType::TurnRecovery);
    for (const auto& [unit, sum] : _work->UnitToIntTables()) {
        // The heal and the rebuild must come before the copy below, or the record would show the
        // unit as it was.
        unit->Vit->AddCur(sum);
        UpdateUnitParam(unit, _IsYell(), _coveringObjectId, _Accessories());
        record->AddDamage(Make<UserBattleOtomo>(*unit), Make<Damage>(-sum, 0, 0, true));
    }
    _work->AddResultUnitAction(record);
}

void ActionExploreSubBattle::_TurnEndDamage() {
    Ref<ResultUnitAction> record;
    const auto& skills = GameManager::MasterData ? GameManager::MasterData->OtomoSkills : nullptr;
    for (const auto& [id, unit] : _work->curUnits) {
        if (IsWeak(*unit) || !IsCondition(*unit, OtomoCondition::DOT)) continue;
        if (!record) record = _work->CreateResultUnitActionInstance(ActionType::TurnDamage);
        const auto& condition = *unit->Condition;
        if (condition.skillId == 0) continue;
        const auto master = skills ? skills->GetItem(condition.skillId) : nullptr;
        int amount = condition.value;
        // The value held by the condition comes first, and the skill's master value is used only
        // when that is 0.
        if (amount == 0 && master) amount = master->resultValue;
        // Other than for the fixed type, the amount is a percentage of maximum hit points, rounded
        // up: 5 percent of 101 is 5.05, so 6. Without a master the amount is taken as points.
        if (master && master->resultParam != ToInt(ConditionDOTType::Fixed))
            amount = CeilToInt(static_cast<float>(amount) * static_cast<float>(unit->Vit->Max()) / 100.0f);
        unit->Vit->SetCur(unit->Vit->cur - amount);
        const auto damage = Make<Damage>(amount, 0, 0, true);
        if (unit->Vit->cur >= 1) {
            record->AddDamage(Make<UserBattleOtomo>(*unit), damage);
            continue;
        }
        if (const auto revive = _CheckRevive(unit)) {
            // The copy is taken before the hit points are restored, so the damage entry shows the
            // fall and the revive entry the return.
            record->AddDamage(Make<UserBattleOtomo>(*unit), damage);
            unit->Vit->SetCur(revive->vit);
            record->AddRevive(Make<UserBattleOtomo>(*unit), revive);
        } else {
            // The weak state and the cleared buffs must be set before the copy, because applying
            // the record carries that copy into the explore.
            unit->Vit->SetCur(0);
            unit->SetCondition(OtomoCondition::Weak);
            unit->ClearBuffs();
            record->AddDamage(Make<UserBattleOtomo>(*unit), damage);
        }
    }
    if (record) _work->AddResultUnitAction(record);
}

void ActionExploreSubBattle::_TurnEndHeroCharge() {
    for (const auto& [id, unit] : _work->curUnits) {
        if (unit->unitType != UnitType::Otomo || IsWeak(*unit) || unit->GetBuff(SkillBuffType::SuperRevive)) continue;
        // Rank 1 gets the plain amount and each further rank one more step, so rank 3 adds two
        // steps.
        unit->AddHeroChargeCost(HeroChargeNextTurnUp + HeroChargeNextTurnAup * (Rank(*unit) - 1));
    }
}

Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionEndTurn() {
    const auto record = _work->CreateResultUnitActionInstance(ActionType::CommandEnd);
    for (const auto& [id, unit] : _work->curUnits) {
        // Conditions, buffs and changes advance first and the cleanup follows, so the rebuild no
        // longer counts the changes it removed. The rebuild passes false because a yell ends with
        // the turn.
        unit->Condition->NextTurn();
        for (const auto& buff : unit->Buffs) buff->NextTurn();
        for (const auto& change : unit->ParamChanges) change->NextTurn();
        unit->CleanupParamChanges();
        UpdateUnitParam(unit, false, _coveringObjectId, _Accessories());
        // The damage is empty: the entry is there to carry the unit's copy, since applying a
        // record reads units from its damages.
        record->AddDamage(Make<UserBattleOtomo>(*unit), ResultUnitAction::GetEmptyDamage());
    }
    record->SetUpdateAction([](Battle::Work& work) {
        const Ref<BattleProgress> progress = work.ExploreManager()->GetBtProgress();
        progress->isYell = false;
        progress->turnNum = static_cast<std::int16_t>(progress->turnNum + 1);
        // The check keeps the count from passing below zero.
        if (progress->remainingYell > 0) --progress->remainingYell;
    });
    return record;
}

// Refreshes the units as the end of a turn does, but advances no counters and leaves the battle
// progress alone.
Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitUpdate() {
    const auto record = _work->CreateResultUnitActionInstance(ActionType::CommandEnd);
    for (const auto& [id, unit] : _work->curUnits) {
        UpdateUnitParam(unit, false, _coveringObjectId, _Accessories());
        record->AddDamage(Make<UserBattleOtomo>(*unit), ResultUnitAction::GetEmptyDamage());
    }
    return record;
}

// ---- Yell

void ActionExploreSubBattle::_IteYell() {
    // Refuse throws, so a yell that is not allowed leaves no record.
    if (!_progress->IsValid() || _progress->isYell || _progress->remainingYell != 0)
        Refuse(Code::NgNotUsed, "おうえんができない状態です");
    _work->AddResultUnitAction(_MakeResultUnitActionYellEnd());
}

Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionYellEnd() {
    const auto record = _work->CreateResultUnitActionInstance(ActionType::CommandEnd);
    // The work must hold a unit with id 0, or the lookup throws.
    record->atkAction = Make<Battle::AtkAction>(Make<UserBattleOtomo>(*_work->GetCurUnit(0)),
                                                Battle::AtkActionType::Yell, "bt0002", "bt0101");
    for (const auto& [id, unit] : _work->curUnits) {
        if (unit->unitType != UnitType::Otomo || IsWeak(*unit)) continue;
        // True is passed outright because the progress is not marked as yelling until this record
        // is applied.
        UpdateUnitParam(unit, true, _coveringObjectId, _Accessories());
        record->AddDamage(Make<UserBattleOtomo>(*unit), ResultUnitAction::GetEmptyDamage());
    }
    const int maxTurn = YellMaxTurn;
    // The accessories are captured with the action because it runs later, when the record is
    // applied. Their chances are rolled then too.
    record->SetUpdateAction([maxTurn, accessories = _Accessories()](Battle::Work& work) {
        const Ref<BattleProgress> progress = work.ExploreManager()->GetBtProgress();
        progress->isYell = true;
        Ref<UserBattleAccessory> best;
        for (const auto& accessory : accessories) {
            if (!IsType(*accessory, AccessoryType::YellStrengthen) || !accessory->mstExploreAccessory) continue;
            if (!Utility::Rate(RateOf(*accessory))) continue;
            // Only the strongest accessory that passes its roll counts, and on a tie the earlier
            // one stays.
            if (!best || accessory->mstExploreAccessory->value > best->mstExploreAccessory->value) best = accessory;
        }
        auto wait = static_cast<std::int16_t>(maxTurn - (best ? best->value : 0));
        // The wait is at least 1, which the next turn end brings to 0, so a new yell is possible
        // in the following turn.
        if (wait <= 0) wait = 1;
        progress->remainingYell = static_cast<std::uint8_t>(wait);
    });
    return record;
}

}  // namespace MrlApp::Parts
