/*
 * Decides which skills fire in a unit's strike and puts their lasting effects on the units.
 * _InvokeSkills gathers candidates from an enemy's AI script or from a roll per skill, then passes
 * them in order to a handler picked by skill type. The handlers share one AttackWork, where they
 * change targets, attack count and fired skills, so an earlier candidate can alter what a later
 * one sees. _CheckStorePowerBuffStatus reads the fired list and so has to run after that choice.
 * The _SetSkillReference methods write conditions, parameter changes, healing and buffs to the
 * units and record the effects in the same AttackWork.
 */
#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRules.h"
#include "explore/battle/ExploreEnemyAI.h"

namespace MrlApp::Parts {

using namespace BattleRules;
using Battle::DamageEffectResult;
using Battle::DamageEffectType;

namespace {

using enum SkillTargetType;

// Adds up the values of the matching accessories, so several of one type stack; with no match the
// sum is 0.
int SumOfType(const std::vector<Ref<UserBattleAccessory>>& accessories, AccessoryType type) {
    int sum = 0;
    for (const auto& accessory : accessories)
        if (IsType(*accessory, type)) sum += accessory->value;
    return sum;
}

}  // namespace

// ---- Which skills fire

void ActionExploreSubBattle::_InvokeSkills(AttackWork& work) {
    UserBattleOtomo& unit = *work.atkCurUnit;
    const std::vector<Ref<UserSkill>> skills = unit.HaveSkills();
    if (skills.empty()) return;
    // A unit under Forget uses no skills, except while a hero skill is being played.
    if (IsCondition(unit, OtomoCondition::Forget) && _BattleState != BattleState::UseHeroSkill) return;

    std::vector<Ref<UserSkill>> candidates;
    // Stays false for units without an AI and when the script leaves the choice open; both cases
    // fall through to the roll below.
    bool isChosen = false;
    if (unit.unitType == UnitType::Enemy) {
        const auto enemy = unit.MstOtomo.As<Enemy>();
        if (enemy && enemy->IsUseAI()) isChosen = _InvokeCPUSkill(work, candidates);
    }
    if (!isChosen) {
        const bool isOtomo = unit.unitType == UnitType::Otomo;
        const bool isYell = isOtomo && _IsYell();
        // The accessory bonus and the yell bonus count for Otomo units only; enemies roll on their
        // plain skill rate.
        const int accRate = isOtomo ? SumOfType(_Accessories(), AccessoryType::ExercisesSkillUp) : 0;
        for (const Ref<UserSkill>& skill : skills)
            if (_IsInvokeSkill(skill->TriggerRate(), skill->Lv(), accRate, isYell)) candidates.push_back(skill);
    }
    // List order matters. A StorePower charge clears isAddSkill, which ends the loop and keeps
    // later candidates out of the strike.
    for (const Ref<UserSkill>& skill : candidates) {
        if (!skill->mstSkill) continue;
        _CheckInvokeSkill(work, skill);
        if (!work.isAddSkill) break;
    }
}

// The level adds 3 points per step and counts as at least 1. Rate 20 at level 5 with an accessory
// bonus of 10 and no yell gives 20 + 10 + 15 = 45.
bool ActionExploreSubBattle::_IsInvokeSkill(int skillRate, int skillLv, int accRate, bool isYell) const {
    return Utility::Rate(skillRate + accRate + (isYell ? YellSkillRate : 0) + 3 * std::max(1, skillLv));
}

// Returns true when insSkills is the final choice, even if it is empty and the enemy uses no
// skill. False sends _InvokeSkills on to the normal roll. The unit's master must be an Enemy,
// which the caller checks first.
bool ActionExploreSubBattle::_InvokeCPUSkill(AttackWork& work, std::vector<Ref<UserSkill>>& insSkills) {
    UserBattleOtomo& unit = *work.atkCurUnit;
    const auto enemy = unit.MstOtomo.As<Enemy>();
    const auto script = AI::ExploreEnemyAIBase::Create(enemy->AI.type);
    if (!script) return false;
    int myNum = 0;
    int enNum = 0;
    // Weak units are left out, so the script sees only the units still counted on either side.
    for (const auto& [id, other] : _work->curUnits) {
        if (IsWeak(*other)) continue;
        if (other->unitType == GetUnitTypeForSupport(unit)) ++myNum;
        if (other->unitType == GetUnitTypeForEnemy(unit)) ++enNum;
    }
    script->SetParam(unit, myNum, enNum, _progress->turnNum, enemy->AI.parameters, unit.aiState, unit.aiWork);
    const AI::AIResult result = script->Excecute();
    // Stored before the result is looked at, so the script's state carries over to its next run
    // even when it answers Auto.
    unit.aiState = script->State;
    unit.aiWork = script->Work;
    if (result == AI::AIResult::Auto) return false;

    const auto& skills = unit.HaveSkills();
    const int count = CountOf(skills);
    // Script slots start at 1, so slot 1 reads skillIds[0]. Zero, negative numbers and slots past
    // the end of either list give nullopt and are skipped by both users below.
    const auto slotId = [&](int slot) -> std::optional<std::int16_t> {
        if (slot < 1 || slot > count || slot > CountOf(unit.skillIds)) return std::nullopt;
        return unit.skillIds[slot - 1];
    };
    // Skills named by the script take precedence: they are tried in the script's order, and its
    // exclude list is then not read.
    if (!script->Skills.empty()) {
        for (const int slot : script->Skills) {
            const auto id = slotId(slot);
            if (!id) continue;
            // Matched by id, so the result does not depend on skills and skillIds having the same
            // positions.
            const auto found = std::find_if(skills.begin(), skills.end(),
                                            [&](const Ref<UserSkill>& skill) { return skill->skillId == *id; });
            if (found != skills.end()) insSkills.push_back(*found);
        }
        return true;
    }
    // Exclusions stay in the work even when false is returned, so they still hold for skills
    // picked by the roll; _CheckInvokeSkillWhole tests them before touching the targets.
    for (const int slot : script->ExcludeSkills)
        if (const auto id = slotId(slot)) work.excludeSkillIds.push_back(*id);
    // Manual with no named skills means no skill this time; other results go on to the roll with
    // the exclusions in place.
    return result == AI::AIResult::Manual;
}

void ActionExploreSubBattle::_CheckInvokeSkill(AttackWork& work, const Ref<UserSkill>& skill) {
    // Types without a case of their own are added with no further condition and leave targets and
    // attack count as they are.
    switch (TypeOf(*skill)) {
        case SkillType::SpDamage: _CheckInvokeSkillSpDamage(work, skill); break;
        case SkillType::Whole: _CheckInvokeSkillWhole(work, skill); break;
        case SkillType::AddParam:
        case SkillType::AddParamQuick: _CheckInvokeSkillAddParam(work, skill); break;
        case SkillType::RandomTarget: _CheckInvokeSkillRandomTarget(work, skill); break;
        case SkillType::StorePower: _CheckInvokeSkillStorePower(work, skill); break;
        case SkillType::HrAddParam: _CheckInvokeSkillHeroAddParam(work, skill); break;
        case SkillType::HrRecover: _CheckInvokeSkillHeroRecover(work, skill); break;
        case SkillType::DamageCutBuff: _CheckInvokeSkillDamageCut(work, skill); break;
        default: _CheckInvokeSkillAny(work, skill); break;
    }
}

void ActionExploreSubBattle::_CheckInvokeSkillAny(AttackWork& work, const Ref<UserSkill>& skill) {
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckInvokeSkillAddParam(AttackWork& work, const Ref<UserSkill>& skill) {
    const OtomoSkill& master = *skill->mstSkill;
    // Without a status to change there is nothing to compare with existing changes, so the skill
    // goes straight in.
    if (master.targetStatus.empty()) {
        work.AddSkill(skill);
        return;
    }
    const int value = skill->ResultValue();
    Ref<UserBattleOtomo> changed;
    if (DirOf(*skill) == EnemyTeam) {
        // The check for an existing change needs one definite unit. With several targets changed
        // stays null and that check is skipped.
        if (work.targetUnits.size() == 1) changed = work.targetUnits.front();
    } else if (DirOf(*skill) == Self) {
        changed = work.atkCurUnit;
    } else {
        return;
    }
    if (changed) {
        // The skill is dropped only if every status already has a matching change on the unit; one
        // status without a match lets it go on.
        const bool isCovered = std::all_of(master.targetStatus.begin(), master.targetStatus.end(), [&](int status) {
            return changed->GetSameVectorParamChange(status, value) != nullptr;
        });
        if (isCovered) return;
    }

    // Tells whether the new skill can stand in for an earlier one: same id, or same type and
    // direction with the earlier statuses contained in the new ones. Earlier {1} against new {1,
    // 2} matches, while earlier {1, 2} against new {1} does not. An earlier skill that also causes
    // an abnormal state is not replaced by one that causes none.
    const auto isSameKind = [&](const UserSkill& earlier) {
        if (earlier.skillId == skill->skillId) return true;
        const OtomoSkill& other = *earlier.mstSkill;
        if (other.type != master.type || other.targetDir != master.targetDir) return false;
        const bool isStatusWithin =
            other.targetStatus.empty() ||
            (!master.targetStatus.empty() &&
             std::all_of(other.targetStatus.begin(), other.targetStatus.end(),
                         [&](std::uint8_t status) { return Contains(master.targetStatus, status); }));
        return isStatusWithin && !(!other.targetAbnormals.empty() && master.targetAbnormals.empty());
    };
    // Sizes are compared without sign, so -30 beats 20. A stronger earlier skill keeps its place,
    // and on a tie the new one replaces it.
    for (const Ref<UserSkill>& earlier : work.invokeSkills)
        if (isSameKind(*earlier) && std::abs(earlier->ResultValue()) > std::abs(value)) return;
    // Runs only after the whole list has been checked, so a rejected skill leaves invokeSkills
    // untouched.
    std::erase_if(work.invokeSkills, [&](const Ref<UserSkill>& earlier) { return isSameKind(*earlier); });
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckInvokeSkillWhole(AttackWork& work, const Ref<UserSkill>& skill) {
    // One whole-side skill per strike is enough. The flag set here also stops a later RandomTarget
    // skill from replacing the targets.
    if (work.isWhole || Contains(work.excludeSkillIds, skill->skillId)) return;
    work.isWhole = true;
    const auto all = SelectTargets(GetUnitTypeForEnemy(*work.atkCurUnit), 0, OtomoCondition::Good, Range::Multi);
    // While a unit is covering against an enemy, the target list is kept and only the number of
    // units that would have been hit is stored: with three in good condition, targetOnceCount is
    // 3.
    if (work.atkCurUnit->unitType == UnitType::Enemy && _coveringObjectId != 0) {
        // The guard takes every hit.
        work.targetOnceCount = CountOf(all);
    } else {
        work.targetUnits = all;
    }
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckInvokeSkillSpDamage(AttackWork& work, const Ref<UserSkill>& skill) {
    const auto& wanted = skill->mstSkill->targetAttributes;
    // One matching target is enough, and the return adds the skill once however many match. The
    // list is read as it stands now, so a whole-side skill handled earlier may have widened it.
    for (const Ref<UserBattleOtomo>& target : work.targetUnits) {
        if (GameExtention::IsMatchTableElementExist(target->MstOtomo->attributes, wanted)) {
            work.AddSkill(skill);
            return;
        }
    }
}

void ActionExploreSubBattle::_CheckInvokeSkillRandomTarget(AttackWork& work, const Ref<UserSkill>& skill) {
    // AddSkill is tried before anything is changed, so a refused skill leaves attack count and
    // targets as they were.
    if (work.isWhole || !work.AddSkill(skill)) return;
    work.attackNum = skill->ResultParam();
    work.targetUnits = SelectTargets(GetUnitTypeForEnemy(*work.atkCurUnit), 0, OtomoCondition::Good, Range::None);
}

void ActionExploreSubBattle::_CheckInvokeSkillStorePower(AttackWork& work, const Ref<UserSkill>& skill) {
    if (DirOf(*skill) != Self) return;
    // For this buff, turn counts charges and does not measure duration; _CheckStorePowerBuffStatus
    // uses it as an exponent.
    const auto buff = work.atkCurUnit->GetBuff(SkillBuffType::StorePower, true);
    if (!buff) return;
    buff->SetBuff(SkillBuffType::StorePower, false, buff->turn);
    // The skill's parameter limits the charging. With parameter 2, a buff at 2 still rises to 3,
    // and at 3 the skill no longer fires.
    if (skill->ResultParam() >= buff->turn && work.AddSkill(skill)) {
        buff->turn = static_cast<std::int16_t>(buff->turn + 1);
        buff->SetParam(0, skill->ResultValue());
        // Ends the candidate loop in _InvokeSkills, so no further skill joins a strike that
        // charges.
        work.isAddSkill = false;
    }
}

// The unit's own special comes first, then the hero skill of its Otomo master. The result is null
// if neither can be found, which RangeOf reads as a single target.
Ref<OtomoSpecial> ActionExploreSubBattle::_HeroSpecial(const UserBattleOtomo& unit) const {
    if (unit.usrOtomoSpecial && unit.usrOtomoSpecial->MstSpecial) return unit.usrOtomoSpecial->MstSpecial;
    const auto master = unit.MstOtomo.As<Master::Otomo>();
    const auto& tables = GameManager::MasterData;
    return master && tables && tables->OtomoSpecials ? tables->OtomoSpecials->GetItem(master->heroSkillId) : nullptr;
}

namespace {

ActionExploreSubBattle::Range RangeOf(const Ref<OtomoSpecial>& special) {
    return special ? static_cast<ActionExploreSubBattle::Range>(special->range) : ActionExploreSubBattle::Range::Single;
}

}  // namespace

void ActionExploreSubBattle::_CheckInvokeSkillHeroAddParam(AttackWork& work, const Ref<UserSkill>& skill) {
    // This skill type is valid only while a hero skill of the matching kind is being played;
    // anything else is refused as bad input.
    if (_BattleState != BattleState::UseHeroSkill || _heroSkillType != HeroSkillType::AddParam)
        Refuse(Code::NgInputError, "ヒーロースキル専用の内部スキル");
    UserBattleOtomo& unit = *work.atkCurUnit;
    if (unit.unitType != UnitType::Otomo) Refuse(Code::NgInputError, "ヒーロースキルはおとものみ");
    const Range range = RangeOf(_HeroSpecial(unit));
    const SkillTargetType direction = DirOf(*skill);
    // A skill aimed at the user ignores the special's range and selects by the unit's own object
    // id.
    if (direction == Self) {
        work.targetUnits =
            SelectTargets(GetUnitTypeForSupport(unit), unit.objectId, OtomoCondition::Good, Range::Single);
    } else {
        // Starts from the enemy side with no particular target. EnemyTeam adds the current target
        // id, and MyTeam switches the side.
        UnitType side = GetUnitTypeForEnemy(unit);
        int targetId = 0;
        if (direction == EnemyTeam) targetId = GetTargetID(unit);
        if (direction == MyTeam) side = GetUnitTypeForSupport(unit);
        work.targetUnits = SelectTargets(side, targetId, OtomoCondition::Good, range);
    }
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckInvokeSkillHeroRecover(AttackWork& work, const Ref<UserSkill>& skill) {
    if (_BattleState != BattleState::UseHeroSkill || _heroSkillType != HeroSkillType::Recover)
        Refuse(Code::NgInputError, "ヒーロースキル専用の内部スキル");
    UserBattleOtomo& unit = *work.atkCurUnit;
    if (unit.unitType != UnitType::Otomo) Refuse(Code::NgInputError, "ヒーロースキルはおとものみ");
    const Range range = RangeOf(_HeroSpecial(unit));
    // With a single range the healer picks itself; wider ranges pass 0 in place of a unit id.
    work.targetUnits = SelectTargets(GetUnitTypeForSupport(unit), range == Range::Single ? unit.objectId : 0,
                                     OtomoCondition::Good, range);
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckInvokeSkillDamageCut(AttackWork& work, const Ref<UserSkill>& skill) {
    // Unlike the two hero handlers above, this type may also fire outside a hero skill, in which
    // case the strike's targets stay as they are.
    if (_heroSkillType == HeroSkillType::DamageCut) {
        UserBattleOtomo& unit = *work.atkCurUnit;
        const Range range = RangeOf(_HeroSpecial(unit));
        work.targetUnits = SelectTargets(GetUnitTypeForSupport(unit), range == Range::Single ? unit.objectId : 0,
                                         OtomoCondition::Good, range);
    }
    work.AddSkill(skill);
}

void ActionExploreSubBattle::_CheckStorePowerBuffStatus(AttackWork& work) {
    // Records whether this very strike is the charging one, because a charge just built must not
    // be emptied below.
    work.isStorePower =
        std::any_of(work.invokeSkills.begin(), work.invokeSkills.end(),
                    [](const Ref<UserSkill>& skill) { return TypeOf(*skill) == SkillType::StorePower; });
    const auto buff = work.atkCurUnit->GetBuff(SkillBuffType::StorePower);
    if (!buff || !buff->isEnable) {
        // 1 is the neutral multiplier for a unit with no active charge.
        work.storePower = 1;
        return;
    }
    // The stored percentage is raised to the number of charges: 150 with 2 charges gives 1.5 * 1.5
    // = 2.25.
    work.storePower = std::pow(static_cast<float>(buff->GetParam(0)) / 100.0f, static_cast<float>(buff->turn));
    // The charge is spent by this strike. The slot stays, empty, for the next buff.
    if (!work.isStorePower && work.attackNum <= 1) buff->Empty();
}

// ---- Lasting effects

void ActionExploreSubBattle::_SetSkillReferenceAddParam(AttackWork& work, UserSkill& skill,
                                                        const Ref<UserBattleOtomo>& curUnit,
                                                        const Ref<UserBattleOtomo>& newUnit,
                                                        OtomoCondition prevCondition, bool isQuick, bool isHero) {
    // Works in two parts, first the abnormal state and then the status changes. A skill may have
    // either or both.
    const OtomoSkill& master = *skill.mstSkill;
    int turns = skill.ResultTurn();
    const int value = skill.ResultValue();
    const bool isOtomo = curUnit->unitType == UnitType::Otomo;

    if (!master.targetAbnormals.empty()) {
        const auto abnormal = static_cast<OtomoCondition>(master.targetAbnormals.front());
        DamageEffectResult result = DamageEffectResult::ConditionSuccess;
        bool isGuarded = false;
        // Accessories protect Otomo units against ordinary skills only. Each fitting accessory
        // gets its own roll until one succeeds.
        if (!isHero && isOtomo) {
            for (const auto& accessory : _Accessories()) {
                if (!IsType(*accessory, AccessoryType::AllDefAbnormalState) || !accessory->mstExploreAccessory)
                    continue;
                if (!Contains(accessory->mstExploreAccessory->annuls, ToInt(abnormal))) continue;
                if (Utility::Rate(RateOf(*accessory))) {
                    isGuarded = true;
                    break;
                }
            }
        }
        const int* annul =
            curUnit->characterManage ? curUnit->characterManage->annulList.Find(ToInt(abnormal)) : nullptr;
        const OtomoCondition present = curUnit->Condition->condition;
        // The unit's own resistance is rolled only if no accessory has guarded already. A guard is
        // reported ahead of a miss, even when the state could not have taken hold anyway.
        if (isGuarded || (annul && Utility::Rate(*annul))) {
            result = DamageEffectResult::ConditionGuard;
        } else if (prevCondition != OtomoCondition::Good) {
            // A unit that came in with a condition keeps it, whatever it has now.
            result = DamageEffectResult::ConditionMiss;
        } else if (present != OtomoCondition::Good && ToInt(present) <= ToInt(abnormal)) {
            // The lower code wins and a tie keeps what is there: present 2 blocks a new 3, but
            // present 5 gives way to 3.
            result = DamageEffectResult::ConditionMiss;
        } else {
            curUnit->SetCondition(abnormal, turns, skill.skillId, value);
            if (isQuick && newUnit) newUnit->SetCondition(abnormal, turns, skill.skillId, value);
            // The new state has replaced another one, so successes already recorded for this unit
            // are turned into misses and only the state that stands is reported. The new effect is
            // added after this loop, or it could be turned into a miss as well.
            if (present != OtomoCondition::Good) {
                if (const auto damage = work.GetDamage(*curUnit)) {
                    for (const auto& effect : damage->Effects())
                        if (ToInt(effect->type) <= 8 && effect->result == DamageEffectResult::ConditionSuccess)
                            effect->result = DamageEffectResult::ConditionMiss;
                }
            }
        }
        work.AddDamageEffects(*curUnit,
                              Make<Battle::Damage::Effect>(static_cast<DamageEffectType>(ToInt(abnormal)), result));
    }

    if (master.targetStatus.empty()) return;
    // Accessories change the length of status changes only; the abnormal state above was set with
    // the skill's own turns.
    if (!isHero && isOtomo && turns > 0) {
        if (DirOf(skill) == Self || DirOf(skill) == MyTeam) {
            for (const auto& accessory : _Accessories())
                if (IsType(*accessory, AccessoryType::SkillTurnUp) && Utility::Rate(RateOf(*accessory)))
                    turns += accessory->value;
        } else if (DirOf(skill) == EnemyTeam) {
            for (const auto& accessory : _Accessories())
                if (IsType(*accessory, AccessoryType::SkillTurnDown) && Utility::Rate(RateOf(*accessory)))
                    turns -= accessory->value;
            // Shortening leaves at least one turn: 2 turns less 3 becomes 1.
            turns = std::max(turns, 1);
        }
    }
    turns = static_cast<std::int16_t>(turns);
    for (const std::uint8_t status : master.targetStatus) {
        // Hero changes use their own code range, so status 3 is stored as 13 and sits beside an
        // ordinary change to 3.
        const int code = status + (isHero ? 10 : 0);
        const auto apply = [&](UserBattleOtomo& unit, bool isAlways) {
            auto change = unit.GetSameVectorParamChange(code, value);
            bool isSet = true;
            if (!change) {
                change = Make<UserBattleOtomo::ParamChange>();
                unit.ParamChanges.push_back(change);
            } else {
                // An existing change is replaced only by a larger one, ignoring sign. Hero changes
                // leave it alone unless isAlways is set.
                isSet = (isAlways || !isHero) && std::abs(change->value) < std::abs(value);
            }
            if (isSet) {
                change->SetParam(code, value, turns);
                unit.IsUpdateParam = true;
            }
            return isSet;
        };
        // Only curUnit gets a reported effect, and only if something changed. The quick copy on
        // newUnit is marked for update either way.
        if (apply(*curUnit, false)) work.AddDamageEffects(*curUnit, static_cast<OtomoParamType>(code), value);
        if (isQuick && newUnit) {
            apply(*newUnit, true);
            newUnit->IsUpdateParam = true;
            work.AddUpdateParamUnit(newUnit);
        }
    }
}

void ActionExploreSubBattle::_SetSkillReferenceAbsorb(AttackWork& work, UserSkill& skill,
                                                      const Ref<UserBattleOtomo>& curUnit,
                                                      const Battle::Damage& damage) {
    // Rounds up, so any positive damage with a positive rate heals at least 1: 55 damage at 10
    // percent is 5.5 and heals 6.
    const int heal =
        CeilToInt(static_cast<float>(damage.TotalDamage()) * static_cast<float>(skill.ResultValue()) / 100.0f);
    curUnit->Vit->AddCur(heal);
    // Healing is recorded as negative damage.
    work.AddDamage(*curUnit, -heal, 0, -1, true);
    work.AddDamageEffects(*curUnit, DamageEffectType::N_Recover, DamageEffectResult::RecoverSuccess);
}

void ActionExploreSubBattle::_SetSkillReferenceDiffRecover(AttackWork& work, UserSkill& skill,
                                                           const Ref<UserBattleOtomo>& curUnit) {
    std::vector<Ref<UserBattleOtomo>> targets;
    // The Self path takes the unit as it is; weak units are filtered out only for the team.
    if (DirOf(skill) == Self) {
        targets.push_back(curUnit);
    } else {
        for (const auto& [id, unit] : _work->curUnits)
            if (!IsWeak(*unit) && unit->unitType == curUnit->unitType) targets.push_back(unit);
    }
    for (const auto& target : targets) {
        const int max = target->Vit->Max();
        // Full units are skipped altogether, so they get no recovery entry.
        if (target->Vit->cur >= max) continue;
        // Heals a share of the missing points, rounded down but at least 1. Missing 33 at 20
        // percent is 6.6 and heals 6; missing 3 at 10 percent is 0.3 and heals 1.
        const int heal = std::max(1, FloorToInt(static_cast<float>(max - target->Vit->cur) *
                                                static_cast<float>(skill.ResultValue()) / 100.0f));
        target->Vit->AddCur(heal);
        work.AddDamage(*target, -heal, 0, -1, true);
        work.AddDamageEffects(*target, DamageEffectType::N_Recover, DamageEffectResult::RecoverSuccess);
    }
}

void ActionExploreSubBattle::_SetSkillReferenceAddRevive(AttackWork& work, UserSkill& skill,
                                                         const Ref<UserBattleOtomo>& curUnit) {
    // SuperRevive takes the place of Revive, so the weaker buff is not added next to it.
    if (curUnit->GetBuff(SkillBuffType::SuperRevive)) return;
    const auto buff = curUnit->GetBuff(SkillBuffType::Revive, true);
    if (!buff) return;
    buff->SetBuffCheckOverrideTurn(SkillBuffType::Revive, true, skill.ResultTurn());
    // Repeated use keeps the better of each number: 30 held and 20 offered stays 30.
    buff->SetParam(0, std::max<int>(buff->GetParam(0), skill.ResultValue()));
    buff->SetParam(1, std::max<int>(buff->GetParam(1), skill.ResultParam()));
    work.AddDamageEffects(*curUnit, DamageEffectType::B_Revibe, DamageEffectResult::RecoverSuccess);
}

void ActionExploreSubBattle::_SetSkillReferenceAddDamageCut(AttackWork& work, UserSkill& skill,
                                                            const Ref<UserBattleOtomo>& curUnit, bool isCurUnit) {
    const auto buff = curUnit->GetBuff(SkillBuffType::DamageCut, true);
    if (!buff) return;
    const int kind = skill.ResultParam();
    buff->SetBuff(SkillBuffType::DamageCut, kind != ToInt(DamageCutType::Barrier), skill.ResultTurn());
    // Overwrites the earlier values, even larger ones, where the revive buffs keep the higher.
    buff->SetParam(0, skill.ResultValue());
    buff->SetParam(1, kind);
    if (!isCurUnit) return;
    work.AddDamageEffects(*curUnit, DamageEffectType::B_DamageCut, DamageEffectResult::ConditionSuccess);
    // The same buff goes on the unit's other copy. Passing false stops the recursion after one
    // step and keeps the effect from being recorded twice.
    if (const auto fresh = _GetNewUnit(curUnit->objectId); fresh && fresh != curUnit)
        _SetSkillReferenceAddDamageCut(work, skill, fresh, false);
}

void ActionExploreSubBattle::_SetSkillReferenceAddSuperRevive(AttackWork& work, UserSkill& skill,
                                                              const Ref<UserBattleOtomo>& curUnit) {
    Ref<UserBattleOtomo::Buff> buff;
    // An active Revive or SuperRevive is reused, so the two do not take up separate slots.
    // Otherwise an empty slot is needed, and without one nothing is set or reported.
    for (const auto& slot : curUnit->Buffs) {
        if (slot->isEnable && (slot->state == SkillBuffType::SuperRevive || slot->state == SkillBuffType::Revive)) {
            buff = slot;
            break;
        }
    }
    if (!buff) buff = curUnit->EmptyBuff();
    if (!buff) return;
    // Has to be read before SetBuff changes the slot's state.
    const bool wasRevive = buff->isEnable && buff->state == SkillBuffType::Revive;
    // For this buff the parameter is the hit points and the value the chance; the server reads them so.
    if (wasRevive) {
        // Revive stores the value in parameter 0 and the skill parameter in 1, the reverse of this
        // buff. Both are overwritten here, since a maximum would compare unlike numbers.
        buff->SetBuff(SkillBuffType::SuperRevive, true, skill.ResultTurn());
        buff->SetParam(0, skill.ResultParam());
        buff->SetParam(1, skill.ResultValue());
    } else {
        buff->SetBuffCheckOverrideTurn(SkillBuffType::SuperRevive, true, skill.ResultTurn());
        // Here the old numbers have the same meaning as the new ones, so the higher of each is
        // kept.
        if (buff->GetParam(0) < skill.ResultParam()) buff->SetParam(0, skill.ResultParam());
        buff->SetParam(1, std::max<int>(buff->GetParam(1), skill.ResultValue()));
    }
    work.AddDamageEffects(*curUnit, DamageEffectType::B_SuperRevive, DamageEffectResult::ConditionSuccess);
}

std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::_GetSkillReferenceTargets(AttackWork& work,
                                                                                    const UserSkill& skill) {
    const Ref<UserBattleOtomo>& unit = work.atkCurUnit;
    std::vector<Ref<UserBattleOtomo>> targets;
    // Targets come from all current units and not from the strike's own target list. Weak units
    // are left out, and a direction without a case gives an empty list.
    switch (DirOf(skill)) {
        case EnemyTeam:
        case MyTeam: {
            const UnitType side = DirOf(skill) == EnemyTeam ? GetUnitTypeForEnemy(*unit) : unit->unitType;
            for (const auto& [id, other] : _work->curUnits)
                if (!IsWeak(*other) && other->unitType == side) targets.push_back(other);
            break;
        }
        case Self:
            if (!IsWeak(*unit)) targets.push_back(unit);
            break;
        default: break;
    }
    return targets;
}

}  // namespace MrlApp::Parts
