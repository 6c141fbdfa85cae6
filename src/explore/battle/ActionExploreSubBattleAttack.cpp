/*
 * Resolves a unit's attack command, from choosing targets to recording what happened. _AttackMain
 * puts an AttackWork around the attacker and repeats _AttackSub until no further hit is due. A hit
 * fills the work's damage table, keyed by objectId, takes the life from the current units,
 * recalculates the units it touched and then builds a record from their new state. That order
 * matters, because each step reads what the step before left in the work or on the units. Damage
 * is calculated from the units _GetNewUnit returns where they exist, while life is taken from
 * those of _GetCurUnit, so changes that later hits depend on must reach both.
 */
#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRules.h"

namespace MrlApp::Parts {

using namespace BattleRules;
using Battle::ActionType;
using Battle::Damage;
using Battle::ResultUnitAction;

namespace {

// Selects how _CalcBaseDamage combines attack, defence, random factor and stored power. Skills
// overwrite the choice as they are read, so the last one in the list that sets a formula decides
// it.
enum class Formula { Normal, Item, Fixed, Heal };

}  // namespace

// ---- Attack work

bool ActionExploreSubBattle::AttackWork::AddSkill(const Ref<UserSkill>& skill) {
    // The result tells the caller whether the skill joined this action; a closed list or an
    // excluded id leaves invokeSkills untouched.
    if (!isAddSkill || Contains(excludeSkillIds, skill->skillId)) return false;
    invokeSkills.push_back(skill);
    return true;
}

void ActionExploreSubBattle::AttackWork::AddDamage(const UserBattleOtomo& unit, int base, int skill, int guard,
                                                   bool display) {
    // A second call for the same unit only adds to the amounts. The guard and display values of
    // the first call stay, and the new ones are ignored.
    if (const Ref<Damage> found = damages.Get(unit.objectId)) {
        found->baseDamage += base;
        found->skillDamage += skill;
        return;
    }
    damages.Add(unit.objectId, Make<Damage>(base, skill, guard, display));
}

Ref<Damage> ActionExploreSubBattle::AttackWork::GetDamage(const UserBattleOtomo& unit) const {
    return damages.Get(unit.objectId);
}

namespace {

// Effects can concern a unit that took no damage, so a missing entry is created with zero amounts
// and display off. An existing entry is returned as it is, which lets effects pile up beside its
// damage.
Ref<Damage> EntryOf(OrderedMap<int, Ref<Damage>>& damages, const UserBattleOtomo& unit) {
    if (const Ref<Damage> found = damages.Get(unit.objectId)) return found;
    const auto made = Make<Damage>(0, 0, 0, false);
    damages.Add(unit.objectId, made);
    return made;
}

}  // namespace

void ActionExploreSubBattle::AttackWork::AddDamageEffects(const UserBattleOtomo& unit,
                                                          const Ref<Battle::Damage::Effect>& effect) {
    EntryOf(damages, unit)->AddEffect(effect);
}

void ActionExploreSubBattle::AttackWork::AddDamageEffects(const UserBattleOtomo& unit, Battle::DamageEffectType type,
                                                          Battle::DamageEffectResult result) {
    EntryOf(damages, unit)->AddEffect(type, result);
}

void ActionExploreSubBattle::AttackWork::AddDamageEffects(const UserBattleOtomo& unit, OtomoParamType type, int value) {
    EntryOf(damages, unit)->AddEffect(type, value);
}

// A unit can be hit and also be the attacker or a skill's target; listing it once keeps
// _UpdateUnitParams from recalculating it repeatedly.
void ActionExploreSubBattle::AttackWork::AddUpdateParamUnit(const Ref<UserBattleOtomo>& unit) {
    if (!Contains(_updateParams, unit)) _updateParams.push_back(unit);
}

// ---- One unit's action

void ActionExploreSubBattle::_AttackMain(const Ref<UserBattleOtomo>& unit) {
    AttackWork work(unit, _GetNewUnit(unit->objectId));
    // Without a new copy both references name the same unit, so the calculation can read
    // atkNewUnit without a null test.
    if (!work.atkNewUnit) work.atkNewUnit = unit;
    while (_AttackSub(work)) {
    }
}

// Plays one hit and returns true when another should follow. The attack's state lives in the work,
// so a repeat continues with the skills already invoked.
bool ActionExploreSubBattle::_AttackSub(AttackWork& work) {
    UserBattleOtomo& unit = *work.atkCurUnit;
    const bool isHeroRun = _BattleState == BattleState::UseHeroSkill;
    // The roll is made only for a unit with this condition, and a hero skill run skips it
    // altogether.
    if (!isHeroRun && IsCondition(unit, OtomoCondition::Trauma) && Utility::Rate(TraumaBlockingActionProbability))
        return false;
    // In a normal turn a unit that cannot act just loses its action. A hero skill was explicitly
    // requested, so there the same state is answered with a refusal.
    if (!CanAct(unit) || unit.Vit->cur == 0) {
        if (isHeroRun) Refuse(Code::NgInputError, "動けないため、発動させることはできません");
        return false;
    }

    // Read before the skills are invoked and kept for the record below, since attackNum is zero
    // only on the opening hit.
    const bool isFirst = work.attackNum == 0;
    // Revives belong to the hit that caused them.
    work.ClearRevive();
    // Only the opening hit honours the chosen target. Later hits pass 0 and draw again among the
    // units still standing, so a target felled by the first hit is not struck again.
    work.targetUnits = SelectTargets(GetUnitTypeForEnemy(unit), isFirst ? GetTargetID(unit) : 0,
                                     unit.Condition->condition, Range::None);
    // Skills are invoked once per action; the later hits reuse the same invokeSkills list.
    if (isFirst) _InvokeSkills(work);
    _CheckStorePowerBuffStatus(work);
    // This assignment replaces the whole table, so effects or extra damage for this hit's record
    // have to be added after it.
    work.damages = _CalcDamageTargets(work);
    _SetDamageReference(work);
    _UpdateUnitParams(work);
    _work->AddResultUnitAction(_MakeResultUnitActionAttack(work, isFirst));
    // Runs after the attack record is added, so a fallen unit's change back is reported after the
    // hit that felled it.
    _FormChangeWeakReturnCheck();
    _CheckDecision();

    if (work.attackNum >= 1) {
        // Counts down the hits. If attackNum is 3 after the opening hit it becomes 2 and the loop
        // goes on, the second hit leaves 1, and the third leaves 0 and stops: three hits in all. A
        // value of 0 or 1 gives a single hit.
        --work.attackNum;
        work.damages.clear();
        work.excludeSkillIds.clear();
        if (work.attackNum >= 1) return !_IsBattleEnd();
    }
    return false;
}

// Enemies go for the unit that is covering, other attackers for the target given with the command.
// Zero means no preference, and SelectTargets then draws at random.
int ActionExploreSubBattle::GetTargetID(const UserBattleOtomo& unit) const {
    return unit.unitType == UnitType::Enemy ? _coveringObjectId : _targetObjectId;
}

// Returns standing units of the wanted type: all of them for Range::Multi, otherwise at most one.
// The result is empty when none is left, so callers must not assume a first element.
std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::SelectTargets(UnitType targetType, int targetId,
                                                                        OtomoCondition condition, Range range) {
    std::vector<Ref<UserBattleOtomo>> candidates;
    for (const auto& [id, unit] : _work->curUnits)
        if (!IsWeak(*unit) && unit->unitType == targetType) candidates.push_back(unit);
    if (range == Range::Multi || candidates.empty()) return candidates;
    // An agitated attacker ignores its target. A requested unit that is weak is no longer among
    // the candidates, so that request also falls through to the random draw.
    if (condition != OtomoCondition::Agitation && targetId != 0) {
        for (const Ref<UserBattleOtomo>& unit : candidates)
            if (unit->objectId == targetId) return {unit};
    }
    // A fresh random key for each, and the first in their order.
    int chosen = 0;
    // Starts high so that an early key replaces it. The comparison is strict, so on equal keys the
    // earlier candidate stays chosen.
    float lowest = 2;
    for (int i = 0; i < CountOf(candidates); ++i) {
        const float key = Random::Value();
        if (key < lowest) {
            lowest = key;
            chosen = i;
        }
    }
    return {candidates[chosen]};
}

// ---- Damage

OrderedMap<int, Ref<Damage>> ActionExploreSubBattle::_CalcDamageTargets(AttackWork& work) {
    OrderedMap<int, Ref<Damage>> damages;
    for (const Ref<UserBattleOtomo>& target : work.targetUnits) {
        // Defence and buffs are read from the new copy when there is one, but the entry is keyed
        // by the id both share, so it can be applied to the current unit later.
        Ref<UserBattleOtomo> fighting = _GetNewUnit(target->objectId);
        damages.TryAdd(target->objectId, _CalcDamage(work, fighting ? fighting : target));
    }
    return damages;
}

// Turns the base amount into the two parts of a Damage: the hit itself and what skills add to it.
// The three flags carry the exceptions: forceZero suppresses the damage, minusOk admits healing as
// a negative amount, and zeroOk lets a hit end at nothing.
Ref<Damage> ActionExploreSubBattle::_CalcDamage(AttackWork& work, const Ref<UserBattleOtomo>& target) {
    bool forceZero = work.isStorePower;
    bool minusOk = false;
    bool zeroOk = false;
    const float base =
        _CalcBaseDamage(*work.atkNewUnit, *target, work.invokeSkills, work.storePower, forceZero, minusOk);
    // Minus one means that no barrier took part. Zero or more is the strength a barrier has left,
    // and _SetDamageReferenceToTarget acts on the difference.
    int guard = -1;
    const float cut = _CalcBaseDamageCut(base, *target, minusOk, zeroOk, guard);
    // The cut is applied once, before multiplying. With a base of 50, a fixed cut of 10 and a
    // targetOnceCount of 2 the result is 80, not 90.
    float d = (forceZero ? 0.0f : std::floor(cut)) * static_cast<float>(work.targetOnceCount);
    float s = 0;
    // Skill order counts here, because RandomTarget raises the running amount that later skills
    // take their percentage from. From 100, RandomTarget 50 followed by Damage 20 gives 150 plus
    // 30; the other way round it gives 150 plus 20.
    for (const Ref<UserSkill>& skill : work.invokeSkills) {
        const auto& master = skill->mstSkill;
        switch (TypeOf(*skill)) {
            case SkillType::Damage:
                if (master->targetAttributes.empty())
                    s += std::ceil(d * static_cast<float>(skill->ResultValue()) / 100.0f);
                break;
            case SkillType::SpDamage:
                // This bonus needs a non-empty attribute list that matches the target. The Damage
                // case is the opposite and counts only skills without such a list.
                if (!master->targetAttributes.empty() &&
                    GameExtention::IsMatchTableElementExist(master->targetAttributes, target->MstOtomo->attributes))
                    s += std::ceil(d * static_cast<float>(skill->ResultValue()) / 100.0f);
                break;
            case SkillType::RandomTarget: d += std::ceil(d * static_cast<float>(skill->ResultValue()) / 100.0f); break;
            default: break;
        }
    }
    float basePart = 0;
    float skillPart = 0;
    if (forceZero) {
    } else if (d > 0 || minusOk) {
        basePart = d;
        skillPart = s;
    } else if (!zeroOk) {
        // A hit that comes to nothing still does 1, plus 1 if a skill contributed. Only an enabled
        // DamageCut buff sets zeroOk and so lets the hit show 0; accessories alone cannot.
        basePart = 1;
        skillPart = s != 0 ? 1.0f : 0.0f;
    }
    return Make<Damage>(ToInt32(basePart), ToInt32(skillPart), guard, !forceZero);
}

// Works out one hit before any cut. Attack, defence and random factor form a raw amount, which is
// then scaled by the attribute bonus f, the attribute match e and the skill multiplier c. An
// Avater attacker skips the first two, which stay at 1.
float ActionExploreSubBattle::_CalcBaseDamage(const UserBattleOtomo& attacker, const UserBattleOtomo& target,
                                              const std::vector<Ref<UserSkill>>& skills, float storePower,
                                              bool& forceZero, bool& minusOk) {
    float r = Random::Range(0.8f, 1.0f);
    float a = static_cast<float>(attacker.Atk->cur);
    float d = static_cast<float>(target.Def->cur);
    float f = 1;
    float e = 1;
    if (attacker.unitType != UnitType::Avater) {
        if (attacker.characterManage) {
            // Percentages add up instead of multiplying: matching entries of 20 and 30 make f 1.5.
            for (const std::int16_t attribute : target.MstOtomo->attributes)
                if (const int* percent = attacker.characterManage->specifics.Find(attribute))
                    f += static_cast<float>(*percent) / 100.0f;
        }
        const auto& master = GameManager::MasterData;
        const int defence = target.MstOtomo->defAttribute;
        if (!attacker.MstOtomo->atkAttributes.empty() && defence >= 1 && master) {
            const auto defRow = master->ExploreDefAttributes ? master->ExploreDefAttributes->GetItem(defence) : nullptr;
            int best = 0;
            bool isFound = false;
            for (const std::int16_t attack : attacker.MstOtomo->atkAttributes) {
                const auto atkRow =
                    master->ExploreAtkAttributes ? master->ExploreAtkAttributes->GetItem(attack) : nullptr;
                // A missing row leaves this attribute out. If none can be looked up, e keeps its
                // neutral 1 instead of falling to 0.
                if (!defRow || !atkRow) continue;
                const int v = defRow->GetValue(atkRow->type);
                // A negative table value strengthens the hit and also brings in the attack row's
                // own value. With -20 and a row value of 10 the percentage is 130; with +30 it is
                // 70. The best of the attacker's attributes wins, and it cannot go below 0.
                const int h = v < 0 ? atkRow->value - v + 100 : 100 - v;
                best = std::max(best, h);
                isFound = true;
            }
            if (isFound) e = static_cast<float>(best) / 100.0f;
        }
    }

    Formula formula = Formula::Normal;
    int bestPierce = 0;
    float heal = 0;
    float c = 1;
    for (const Ref<UserSkill>& skill : skills) {
        switch (TypeOf(*skill)) {
            case SkillType::GuardPierce:
                // Only the strongest pierce counts. It rebuilds attack from the unit's own value,
                // so several pierces do not multiply each other.
                if (skill->ResultValue() > bestPierce) {
                    bestPierce = skill->ResultValue();
                    a = static_cast<float>(attacker.Atk->cur * bestPierce) / 100.0f;
                    d = 0;
                    r = 1;
                }
                break;
            case SkillType::ItemDamage: {
                const float level = static_cast<float>(skill->Lv());
                const float value = static_cast<float>(skill->ResultValue());
                // The user's level adds to the item's strength only where it exceeds it. Level 50
                // with value 20 gives 30 * 0.3 + 20 = 29; level 10 with value 20 stays at 20.
                a = std::min(std::max(level - value, 0.0f) * 0.3f, 2.0f * level) + value;
                formula = Formula::Item;
                break;
            }
            case SkillType::HrFixedDamage:
                a = static_cast<float>(attacker.Atk->cur) * static_cast<float>(skill->ResultValue()) / 100.0f;
                d = 0;
                r = 1;
                formula = Formula::Fixed;
                break;
            case SkillType::HrAddParam: forceZero = true; break;
            case SkillType::HrRecover:
                // Healing travels as negative damage: a maximum of 250 at 30 percent gives -75.
                // With no percentage the skill heals nothing, and forceZero keeps the hit from
                // being shown as damage.
                if (skill->ResultParam() >= 1) {
                    heal = static_cast<float>(-CeilToInt(static_cast<float>(target.Vit->Max()) *
                                                         static_cast<float>(skill->ResultParam()) / 100.0f));
                } else {
                    heal = 0;
                    forceZero = true;
                }
                minusOk = true;
                d = 0;
                e = 1;
                c = 1;
                r = 1;
                formula = Formula::Heal;
                break;
            case SkillType::DamageCutBuff:
                if (_heroSkillType == HeroSkillType::DamageCut) forceZero = true;
                break;
            case SkillType::MulDamage:
                // Several multipliers compound, so 150 and 200 make c equal to 3.
                c = c * static_cast<float>(skill->ResultValue()) / 100.0f;
                formula = Formula::Item;
                break;
            default: break;
        }
    }

    float raw = 0;
    // The place of the random factor matters. With attack 100, defence 40, a factor of 0.8 and
    // stored power 1, Normal gives 80 - 40 = 40 while Item gives 60 * 0.8 = 48. Fixed leaves
    // stored power out.
    switch (formula) {
        case Formula::Normal: raw = a * r * storePower - d; break;
        case Formula::Item: raw = (a * storePower - d) * r; break;
        case Formula::Fixed: raw = (a - d) * r; break;
        case Formula::Heal: raw = heal; break;
    }
    // Defence above attack leaves 1 rather than a negative amount, which would otherwise count as
    // healing. The multipliers then work on that 1.
    if (raw < 1 && !minusOk) raw = 1;
    return std::ceil(e * (c * (f * raw)));
}

// Reduces a hit by percentage first, then by fixed amounts, then by a barrier. An empty optional
// means that kind of cut is absent, which is not the same as a cut of zero.
float ActionExploreSubBattle::_CalcBaseDamageCut(float baseDamage, const UserBattleOtomo& target, bool minusOk,
                                                 bool& zeroOk, int& guardDamage) {
    std::optional<float> rate;
    std::optional<float> fixed;
    std::optional<float> barrier;
    bool isCut = false;
    if (const auto buff = target.GetBuff(SkillBuffType::DamageCut); buff && buff->isEnable) {
        const int kind = buff->GetParam(1);
        if (kind == ToInt(DamageCutType::Rate)) {
            rate = (100.0f - static_cast<float>(buff->GetParam(0))) / 100.0f;
        } else if (kind == ToInt(DamageCutType::Fixed)) {
            fixed = static_cast<float>(buff->GetParam(0));
        } else if (kind == ToInt(DamageCutType::Barrier)) {
            // A barrier keeps its remaining strength in the buff's turn field;
            // _SetDamageReferenceToTarget writes the rest back to the same place.
            barrier = static_cast<float>(buff->turn);
        }
        isCut = true;
        zeroOk = true;
    }
    if (target.unitType == UnitType::Otomo) {
        for (const Ref<UserBattleAccessory>& accessory : _Accessories()) {
            const bool isRate = IsType(*accessory, AccessoryType::DamageCutRate);
            if (!isRate && !IsType(*accessory, AccessoryType::DamageCutFix)) continue;
            const int chance = accessory->mstExploreAccessory ? accessory->mstExploreAccessory->rate : -1;
            // Each accessory rolls for itself on every hit. One without master data gets -1 and is
            // skipped before rolling.
            if (chance < 0 || !Utility::Rate(chance)) continue;
            const float value = static_cast<float>(accessory->value);
            if (isRate) {
                // Rates multiply and fixed cuts add, also with those of a buff: 20 and 50 percent
                // leave 0.8 * 0.5 = 0.4 of the hit, and 10 and 5 take off 15.
                const float m = (100.0f - value) / 100.0f;
                rate = rate ? *rate * m : m;
            } else {
                fixed = fixed ? *fixed + value : value;
            }
            isCut = true;
        }
    }
    float b = baseDamage;
    // Healing is never reduced. For a base of 100, a rate of 0.5, a fixed cut of 10 and a barrier
    // of 30 leave 50, 40 and finally 10, with the barrier at 0. A base of 60 leaves 30, 20 and 0,
    // with 10 still in the barrier.
    if (isCut && !minusOk) {
        if (rate) b = std::max(std::floor(b * *rate), 0.0f);
        if (fixed) b = std::max(b - *fixed, 0.0f);
        if (barrier) {
            float left = 0;
            if (b > *barrier) {
                b -= *barrier;
            } else {
                left = *barrier - b;
                b = 0;
            }
            guardDamage = ToInt32(left);
            b = std::max(b, 0.0f);
        }
        return b;
    }
    return b <= 0 && !minusOk ? 1.0f : b;
}

// ---- Applying a hit

void ActionExploreSubBattle::_SetDamageReference(AttackWork& work) {
    // The attacker's side runs once for each damaged unit, so Absorb receives every target's
    // damage separately. Skills for other units run once per hit, after the loop, however many
    // were struck.
    for (const int id : work.damages.Keys()) {
        _SetDamageReferenceToTarget(work, id);
        _SetDamageReferenceToMine(work, id);
    }
    _SetSkillReferenceToOther(work);
}

// Applies one entry to its unit: life, hero charge, barrier, defeat or revival, then the skills
// aimed at its side. A negative total raises life, so healing takes the same path.
void ActionExploreSubBattle::_SetDamageReferenceToTarget(AttackWork& work, int objectId) {
    const Ref<UserBattleOtomo> cur = _GetCurUnit(objectId);
    const Ref<UserBattleOtomo> fresh = _GetNewUnit(objectId);
    const Ref<Damage> damage = work.damages.at(objectId);
    if (!cur) return;
    const int total = damage->TotalDamage();

    const float before = cur->Vit->Max() > 0 ? cur->Vit->Ratio() : 0.0f;
    cur->Vit->SetCur(cur->Vit->cur - total);
    const float after = cur->Vit->Max() > 0 ? cur->Vit->Ratio() : 0.0f;
    // Marks only the hit that crosses the line: 60 to 50 percent sets it, 50 to 40 does not.
    if (cur->unitType == UnitType::Otomo && before > 0.5f && after <= 0.5f) _work->IsHalfVitTiming = true;
    work.AddUpdateParamUnit(cur);

    if (total >= 1 && _BattleState != BattleState::UseHeroSkill) {
        UserBattleOtomo& attacker = *work.atkCurUnit;
        if (attacker.unitType == UnitType::Otomo && cur->unitType == UnitType::Enemy) {
            if (!attacker.GetBuff(SkillBuffType::SuperRevive)) {
                // The amount is rounded up before it is multiplied, so a product of 2.1 gives 300.
                // The cap applies to this part alone; the kill bonus and the share that grows with
                // rank come on top.
                int g = std::min(CeilToInt(HeroChargeAtkFloatPer * static_cast<float>(total)) * 100,
                                 static_cast<int>(HeroChargeAtkFloatMax));
                if (cur->Vit->cur <= 0) g += HeroChargeAtkFloatKill;
                attacker.AddHeroChargeCost(HeroChargeAtkFixedUp + (Rank(attacker) - 1) * HeroChargeAtkFixedAup + g);
            }
        } else if (cur->unitType == UnitType::Otomo) {
            if (!cur->GetBuff(SkillBuffType::SuperRevive)) {
                const int g = std::min(CeilToInt(HeroChargeDefFloatPer * static_cast<float>(total)) * 100,
                                       static_cast<int>(HeroChargeDefFloatMax));
                cur->AddHeroChargeCost(HeroChargeDefFixedUp + (Rank(*cur) - 1) * HeroChargeDefFixedAup + g);
            }
        }
    }

    // What is left of a barrier holds for the later hits of this command too.
    if (damage->guardDamage >= 0) {
        // Both copies are written because the next hit's cut is calculated from the new one, while
        // the current one goes into the record. A barrier worn down to 0 is emptied.
        for (const Ref<UserBattleOtomo>& copy : {cur, fresh}) {
            if (!copy) continue;
            const auto buff = copy->GetBuff(SkillBuffType::DamageCut);
            if (!buff) continue;
            if (damage->guardDamage != 0) {
                buff->turn = static_cast<std::int16_t>(damage->guardDamage);
            } else {
                buff->Empty();
            }
        }
    }

    if (IsCondition(*cur, OtomoCondition::ApraxiaB)) cur->Condition->SetGoodCondition();

    if (cur->Vit->cur <= 0) {
        // Revival is tried before the unit is marked weak, since that step also clears the buffs a
        // revival depends on.
        if (const Ref<Battle::Revive> revive = _CheckRevive(cur)) {
            work.AddRevive(revive);
        } else {
            cur->Vit->SetCur(0);
            cur->SetCondition(OtomoCondition::Weak);
            cur->ClearBuffs();
        }
        // A unit whose life ran out gets none of the skill effects below, even if it is about to
        // revive.
        return;
    }
    const OtomoCondition prev = cur->Condition->condition;
    for (const Ref<UserSkill>& skill : work.invokeSkills) {
        // Self-directed parameter skills are left to _SetDamageReferenceToMine, so a skill takes
        // effect on one side only. The two hero types are applied without looking at their
        // direction.
        const bool isSides = DirOf(*skill) == SkillTargetType::MyTeam || DirOf(*skill) == SkillTargetType::EnemyTeam;
        switch (TypeOf(*skill)) {
            case SkillType::AddParam:
                if (isSides) _SetSkillReferenceAddParam(work, *skill, cur, fresh, prev, false, false);
                break;
            case SkillType::AddParamQuick:
                if (isSides) _SetSkillReferenceAddParam(work, *skill, cur, fresh, prev, true, false);
                break;
            case SkillType::HrAddParam:
            case SkillType::HrRecover: _SetSkillReferenceAddParam(work, *skill, cur, fresh, prev, true, true); break;
            default: break;
        }
    }
}

void ActionExploreSubBattle::_SetDamageReferenceToMine(AttackWork& work, int objectId) {
    const Ref<UserBattleOtomo>& attacker = work.atkCurUnit;
    work.AddUpdateParamUnit(attacker);
    const OtomoCondition prev = attacker->Condition->condition;
    const Ref<Damage> damage = work.damages.at(objectId);
    for (const Ref<UserSkill>& skill : work.invokeSkills) {
        const bool isSelf = DirOf(*skill) == SkillTargetType::Self;
        switch (TypeOf(*skill)) {
            case SkillType::Absorb: _SetSkillReferenceAbsorb(work, *skill, attacker, *damage); break;
            case SkillType::AddParam:
                if (isSelf) _SetSkillReferenceAddParam(work, *skill, attacker, work.atkNewUnit, prev, false, false);
                break;
            case SkillType::AddRevive: _SetSkillReferenceAddRevive(work, *skill, attacker); break;
            case SkillType::AddParamQuick:
                if (isSelf) _SetSkillReferenceAddParam(work, *skill, attacker, work.atkNewUnit, prev, true, false);
                break;
            case SkillType::DiffRecover: _SetSkillReferenceDiffRecover(work, *skill, attacker); break;
            default: break;
        }
    }
}

// These buffs go to the units _GetSkillReferenceTargets finds, which need not be among those that
// were hit.
void ActionExploreSubBattle::_SetSkillReferenceToOther(AttackWork& work) {
    for (const Ref<UserSkill>& skill : work.invokeSkills) {
        if (TypeOf(*skill) == SkillType::DamageCutBuff) {
            for (const auto& unit : _GetSkillReferenceTargets(work, *skill))
                _SetSkillReferenceAddDamageCut(work, *skill, unit, true);
        } else if (TypeOf(*skill) == SkillType::AddSuperRevive) {
            for (const auto& unit : _GetSkillReferenceTargets(work, *skill))
                _SetSkillReferenceAddSuperRevive(work, *skill, unit);
        }
    }
}

// Uses the first enabled revival slot, with parameter 1 as its chance and parameter 0 as the
// percentage of life restored. Null means the unit stays down.
Ref<Battle::Revive> ActionExploreSubBattle::_CheckRevive(const Ref<UserBattleOtomo>& unit) {
    Ref<UserBattleOtomo::Buff> buff;
    for (const auto& slot : unit->Buffs) {
        if (slot->isEnable && (slot->state == SkillBuffType::Revive || slot->state == SkillBuffType::SuperRevive)) {
            buff = slot;
            break;
        }
    }
    if (!buff) return nullptr;
    const bool isRevive = buff->state == SkillBuffType::Revive;
    if (!Utility::Rate(static_cast<int>(buff->GetParam(1)))) {
        // A plain Revive is spent even when its roll fails; SuperRevive stays in place either way.
        if (isRevive) buff->Empty();
        return nullptr;
    }
    const int max = unit->Vit->Max();
    int vit = CeilToInt(static_cast<float>(max) * static_cast<float>(buff->GetParam(0)) / 100.0f);
    // Keeps the restored life between 1 and the maximum: 30 percent of 250 gives 75, while a tiny
    // share still gives 1.
    vit = std::min(std::max(vit, 1), std::max(max, 1));
    unit->Condition->SetGoodCondition();
    // Life stays at 0 for now. _MakeResultUnitActionAttack gives it back only after copying the
    // fallen unit into the record.
    unit->Vit->cur = 0;
    if (isRevive) buff->Empty();
    return Make<Battle::Revive>(unit->objectId, vit);
}

void ActionExploreSubBattle::_UpdateUnitParams(AttackWork& work) {
    for (const auto& unit : work.UpdateParamUnits())
        UpdateUnitParam(unit, _IsYell(), _coveringObjectId, _Accessories());
}

// Builds the record of one hit from the units as they stand after it. The near effects are the
// default. Hero skills come first in replacing them, then stored power, then any skill whose
// effect type is 2.
Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionAttack(AttackWork& work, bool isInvokeSkill) {
    const Ref<UserBattleOtomo>& attacker = work.atkCurUnit;
    const ExploreUnit& master = *attacker->MstOtomo;
    Battle::AtkActionType kind = Battle::AtkActionType::Direct;
    std::string atkEffect = master.effNearAtkName;
    std::string defEffect = master.effNearDefName;
    const auto far = [&] {
        kind = Battle::AtkActionType::InDirect;
        atkEffect = master.effFarAtkName;
        defEffect = master.effFarDefName;
    };
    const auto& skills = work.invokeSkills;
    if (skills.empty()) {
        if (master.effDefaultType != 1) far();
    } else if (_heroSkillType != HeroSkillType::Unknown) {
        kind = Battle::AtkActionType::Special;
        const auto special = attacker->usrOtomoSpecial ? attacker->usrOtomoSpecial->MstSpecial : nullptr;
        atkEffect = special ? special->launchEffect : std::string();
        defEffect = special ? special->hitEffect : std::string();
    } else if (std::any_of(skills.begin(), skills.end(),
                           [](const Ref<UserSkill>& s) { return TypeOf(*s) == SkillType::StorePower; })) {
        kind = Battle::AtkActionType::DoNothing;
        atkEffect.clear();
        defEffect.clear();
    } else if (std::any_of(skills.begin(), skills.end(),
                           [](const Ref<UserSkill>& s) { return s->mstSkill && s->mstSkill->effectType == 2; })) {
        far();
    }

    const auto record = _work->CreateResultUnitActionInstance(ActionType::Attack);
    record->atkAction = Make<Battle::AtkAction>(attacker, kind, atkEffect, defEffect);
    // Later hits keep changing the live unit, so the record takes a copy that shows the state
    // after this one.
    for (const auto& [id, damage] : work.damages)
        if (const auto unit = _GetCurUnit(id)) record->AddDamage(Make<UserBattleOtomo>(*unit), damage);
    if (isInvokeSkill && !skills.empty()) record->CreateUseSkills(skills);
    for (const Ref<Battle::Revive>& revive : work.Revives()) {
        const auto unit = _GetCurUnit(revive->objectId);
        if (!unit) continue;
        // Follows the damage entries on purpose: they show the unit at 0, and this second copy
        // shows it with its life back.
        unit->Vit->SetCur(revive->vit);
        record->AddRevive(Make<UserBattleOtomo>(*unit), revive);
    }
    return record;
}

}  // namespace MrlApp::Parts
