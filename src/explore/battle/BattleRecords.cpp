/*
 * Stores the steps of a battle as records, applies them to the explore, and turns the server's
 * battle reply into result objects. The work creates records and holds what a command gathers.
 * Each record keeps copies of units, which UpdateBattle matches to the explore's units by object
 * id before it runs the record's update and, if asked, saves. Applying records in the order they
 * were added matters, since a later copy overwrites an earlier one.
 */
#include "explore/battle/BattleRecords.h"

#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/response/CommonRecords.h"
#include "data/response/ExploreRecords.h"
#include "data/response/ExploreReplies.h"
#include "data/rules/AccessoryManager.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts::Battle {

// ---- Damage

void Damage::AddEffect(const Ref<Effect>& effect) {
    // The list is made with the first effect, so a plain hit carries none. This overload does not
    // look for duplicates.
    if (!_effects) _effects.emplace();
    _effects->push_back(effect);
}

void Damage::AddEffect(DamageEffectType type, DamageEffectResult result) {
    // Both parts must match to count as a duplicate, so one type can appear with two different
    // results.
    if (_effects && std::any_of(_effects->begin(), _effects->end(),
                                [&](const Ref<Effect>& e) { return e->type == type && e->result == result; }))
        return;
    AddEffect(Make<Effect>(type, result));
}

void Damage::AddEffect(OtomoParamType type, int value) {
    // The parameter type is the offset from 200: Atk is 3, which gives 203, P_Atk.
    const auto effectType = static_cast<DamageEffectType>(200 + ToInt(type));
    if (_effects) {
        const auto found = std::find_if(_effects->begin(), _effects->end(),
                                        [&](const Ref<Effect>& e) { return e->type == effectType; });
        if (found != _effects->end()) {
            // Only direction counts, not size: an increase of 30 followed by a decrease of 10
            // removes the entry and shows nothing. A second change in the same direction adds
            // nothing, and a value of 0 counts as an increase.
            const bool isOpposite = value < 0 ? (*found)->result == DamageEffectResult::ParameterUp
                                              : (*found)->result == DamageEffectResult::ParameterDown;
            if (isOpposite) _effects->erase(found);
            return;
        }
    }
    AddEffect(
        Make<Effect>(effectType, value < 0 ? DamageEffectResult::ParameterDown : DamageEffectResult::ParameterUp));
}

// ---- ResultUnitAction

ResultUnitAction::ResultUnitAction(const Ref<Work>& work, ActionType type) : actionType(type), _work(work) {}

UnitDamages& ResultUnitAction::CreateDamages() {
    if (!_Damages) _Damages.emplace();
    return *_Damages;
}

UnitRevives& ResultUnitAction::CreateRevive() {
    if (!_Revives) _Revives.emplace();
    return *_Revives;
}

Ref<Damage> ResultUnitAction::GetEmptyDamage() {
    // One instance serves all callers, so adding damage or an effect to it would show up in every
    // record that holds it.
    static const Ref<Damage> empty = Make<Damage>();
    return empty;
}

bool ResultUnitAction::UpdateBattle() {
    const Ref<Work> work = _work;
    const Ref<IExploreState> explore = work->ExploreManager();
    for (const Ref<UserBattleOtomo>& unit : explore->GetUnits()) {
        // The acting unit's copy goes in first. If the unit also has a damage entry, that copy is
        // written afterwards and wins.
        if (atkAction && atkAction->Unit && atkAction->Unit->objectId == unit->objectId)
            unit->SameUnitCopy(*atkAction->Unit);
        for (const auto& [key, damage] : Damages()) {
            // Keys are copies, so comparing references would not find the unit. The first entry
            // with its id is used and later ones are passed over.
            if (key->objectId != unit->objectId) continue;
            unit->SameUnitCopy(*key);
            break;
        }
    }
    // Runs after the units are copied and before the save, so it sees their new state and its
    // changes come before the write.
    if (_updateAction) _updateAction(*work);
    if (IsSave) {
        explore->SetModify();
        for (const Ref<UserBattleOtomo>& unit : explore->GetUnits()) {
            if (unit->unitType != UnitType::Otomo || !unit->UsrOtomo) continue;
            unit->UsrOtomo->vitCur = unit->Vit->cur;
            // A condition that is not a main one does not outlast the battle: it is stored as
            // Good.
            unit->UsrOtomo->condition =
                unit->Condition->IsMainCondition() ? unit->Condition->condition : OtomoCondition::Good;
        }
        // Without user data the companions' values are still set, but nothing is written.
        if (GameManager::UserData) {
            GameManager::UserData->Otomo->SetModify();
            GameManager::SaveUserData();
        }
    }
    // The flag belongs to the work rather than to this record, and is read after the update has
    // run.
    return work->IsHalfVitTiming;
}

// ---- Work

namespace {

std::vector<Ref<UserBattleOtomo>> NotWeak(const UnitTable& units) {
    std::vector<Ref<UserBattleOtomo>> standing;
    for (const auto& [id, unit] : units)
        if (!unit->Condition->IsCondition(OtomoCondition::Weak)) standing.push_back(unit);
    return standing;
}

}  // namespace

std::vector<Ref<UserBattleOtomo>> Work::CurNotWeakUnits() const { return NotWeak(curUnits); }
std::vector<Ref<UserBattleOtomo>> Work::NewNotWeakUnits() const { return NotWeak(newUnits); }

Ref<ResultUnitAction> Work::CreateResultUnitActionInstance(ActionType type) {
    return Make<ResultUnitAction>(Ref<Work>(this), type);
}

const std::vector<Ref<UserBattleAccessory>>& Work::BattleAccessories() {
    // The optional tells "not read yet" from "read and empty". If there is no explore or manager
    // on first use, the empty list is kept and not looked up again.
    if (!_battleAccessories) {
        const Ref<IExploreState> explore = _ExploreManager;
        const Ref<AccessoryManager> manager = explore ? explore->GetAccessoryMgr() : nullptr;
        _battleAccessories = manager ? manager->BattleAccessories() : std::vector<Ref<UserBattleAccessory>>{};
    }
    return *_battleAccessories;
}

void Work::AddValueUnitToIntTables(const Ref<UserBattleOtomo>& unit, int value) {
    // Sums by unit, so accessories that heal 20 and 15 leave one entry of 35. Entries stay in the
    // order in which units were first added.
    for (auto& [key, total] : _unitToIntTables) {
        if (key == unit) {
            total += value;
            return;
        }
    }
    _unitToIntTables.emplace_back(unit, value);
}

// ---- Result

Result::ExpInfo::LvUpSkill::LvUpSkill(int skillId, int lv, int /*rank*/)
    : Lv(static_cast<std::int16_t>(lv)), Id(static_cast<std::int16_t>(skillId)) {
    const Ref<OtomoSkill> master = GameManager::MasterData && GameManager::MasterData->OtomoSkills
                                       ? GameManager::MasterData->OtomoSkills->GetItem(skillId)
                                       : nullptr;
    // Without a master the name and description stay empty, while the id and level from the reply
    // are kept.
    if (!master) return;
    Name = master->name;
    Desc = master->desc;
}

Result::ExpInfo::ExpInfo(const Response::BattleResultChangeData& data)
    : objectId(data.object_id),
      plusExp(data.plus_exp),
      plsuBonusExp(data.plus_bexp),
      isLvUp(data.is_lvup),
      isSkillLearning(data.is_skill_new),
      isSkillLvUp(data.is_skill_lvup) {
    const auto param = [](const Ref<Response::BattleResultChangeData::Param>& from) {
        auto made = Make<Param>();
        // Missing data gives a set of zeros rather than null, so both sides of a level up can be
        // read without a check.
        if (!from) return made;
        made->lv = from->lv;
        made->vit = from->vit;
        made->spd = from->spd;
        made->atk = from->atk;
        made->def = from->def;
        return made;
    };
    if (isLvUp) {
        lvUpParam = Make<LvUpParam>();
        lvUpParam->oldParam = param(data.before);
        lvUpParam->newParam = param(data.after);
    }
    // Otherwise lvUpSkill stays null, so readers must check it or the flags first.
    if (isSkillLearning || isSkillLvUp)
        lvUpSkill = Make<LvUpSkill>(data.new_skill_id, data.new_skill_lv, data.new_skill_rank);
}

Result::Result(const Response::Explore::BattleOut& reply)
    : isAreaClear(reply.is_area_clear), isCheckPointClear(reply.is_cp_clear), captureItemId(reply.capture_item_id) {
    for (const auto& reward : reply.get_items)
        if (reward) dropItems.push_back(Make<DataTypeValue>(*reward));
    // Only the first treasure is taken. The box stays null when the list is empty or its first
    // entry is null.
    if (!reply.get_treasure.empty() && reply.get_treasure.front())
        treasureBox = Make<DataTypeValue>(*reply.get_treasure.front());
    // The totals object is made with the result, so a reply without experience leaves zeros rather
    // than null.
    if (reply.get_exp_info) {
        totalExpInfo->totalExp = reply.get_exp_info->total_exp;
        totalExpInfo->baseExp = reply.get_exp_info->base_exp;
        totalExpInfo->bonusExp = reply.get_exp_info->bonus_exp;
    }
    // Null entries are skipped, so positions here may differ from the reply; use objectId to find
    // a unit.
    for (const auto& change : reply.changes_data)
        if (change) expInfoList.push_back(Make<ExpInfo>(*change));
}

}  // namespace MrlApp::Parts::Battle
