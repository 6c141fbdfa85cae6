/*
 * Rebuilds the fighting values of an explore's units from their sources. The companion pass and
 * the enemy pass share one shape: a first loop binds each unit to its source and traits, a traits
 * table is made from all of them, and a second loop computes the params. The loops must stay
 * apart, because a unit's pair and kind boosts read the traits and base params of the other units.
 * The calculation goes from basis through trait boosts (etc) to accessories (acc), then ends with
 * the sorted skill list. Both passes finish by marking the explore changed.
 */
#include "explore/battle/BattleUnitParams.h"

#include "api/BrokenReply.h"
#include "common/GameExtention.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserData.h"
#include "data/user/UserEnemy.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomos.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRules.h"

namespace MrlApp::Parts {

using namespace BattleRules;

namespace {

using Type = OtomoCharacterType;
using Bonus = std::array<int, 5>;

const std::vector<Ref<UserBattleAccessory>> NoAccessories;

// Statuses outside the five slots are dropped, so master data that names another status has no
// effect here.
void Add(Bonus& values, int status, int amount) {
    if (status >= 0 && status < CountOf(values)) values[status] += amount;
}

// Relies on the order of the enum: a value inserted between PairGenus and PairDefGenusFix is
// treated as a pair trait as well.
bool IsPair(Type type) { return ToInt(type) >= ToInt(Type::PairGenus) && ToInt(type) <= ToInt(Type::PairDefGenusFix); }

// Gives the row of _SpAbilityUpFunctionIds that holds the accessory's function, or -1 for none:
// 433 gives 0, 548 gives 1, 500 gives -1. An accessory without a master looks up 0, which is in
// neither row.
int GroupOf(const UserBattleAccessory& accessory) {
    const int function = accessory.mstAccessory ? accessory.mstAccessory->exploreFunctionId : 0;
    for (int group = 0; group < CountOf(BattleUnitParams::_SpAbilityUpFunctionIds); ++group)
        if (Contains(BattleUnitParams::_SpAbilityUpFunctionIds[group], function)) return group;
    return -1;
}

}  // namespace

// Throws at the first unit whose companion or master cannot be found, before any params are
// computed; units bound earlier in the loop keep their new sources.
void BattleUnitParams::_UpdateBattleUnitOtomos(Battle::IExploreState& explore, bool /*isExploreFirst*/,
                                               int coveringObjectId) {
    const auto& user = GameManager::UserData;
    const auto& tables = GameManager::MasterData;
    UnitsTable units;
    for (const auto& unit : explore.GetUnits())
        if (unit->unitType == UnitType::Otomo) units.TryAdd(unit->objectId, unit);
    for (const auto& [id, unit] : units) {
        const auto otomo = user && user->Otomo ? user->Otomo->GetOtomo(id) : nullptr;
        if (!otomo) throw BrokenReply(fmt::format("otomo object_id={} not found", id));
        const auto master = tables && tables->Otomos ? tables->Otomos->GetItem(unit->exploreItemId) : nullptr;
        if (!master) throw BrokenReply(fmt::format("otomo explore_item_id={} not found", unit->exploreItemId));
        if (!otomo->MItem) otomo->MItem = master;
        unit->UsrOtomo = otomo;
        unit->UsrUnit = otomo;
        unit->MstOtomo = master;
        const auto body = otomo->UserFarmItem();
        // The unit's counters win over those of the companion's farm item, but only when the
        // string has the full length. The comparison keeps the farm from being marked changed when
        // both already agree.
        if (body && unit->ctsValue.size() == UserFarmItem::CounterDefaultString.size() &&
            unit->ctsValue != UserFarmItem::GetCounterStringFromArray(body->quadCts)) {
            body->quadCts = UserFarmItem::Counter2NumTable(unit->ctsValue);
            if (user->Farm) user->Farm->SetModify();
        }
        unit->characters = OtomoUtility::GetOtomoCharacters(master);
        unit->usrOtomoSpecial = OtomoUtility::GetUserOtomoSpecial(otomo);
    }
    const auto table = GetOtomoCharactersTable(units);
    const auto manager = explore.GetAccessoryMgr();
    const auto accessories = manager ? manager->BattleAccessories() : std::vector<Ref<UserBattleAccessory>>{};
    const auto progress = explore.GetBtProgress();
    // The flag counts only while the battle progress is valid; without a progress it is false.
    const bool isYell = progress && progress->IsValid() && progress->isYell;
    for (const auto& [id, unit] : units) {
        // Runs before the rebuild, which reads this companion's BaseParam.
        if (OtomoUtility::UpdateOtomoLvParam(unit->UsrOtomo)) user->Otomo->SetModify();
        UpdateBattleUnitFromOtomo(unit, OtomoDeckType::Normal, units, &table, &accessories, false);
        // Has to follow the rebuild, which replaces characterManage and rewrites the params.
        ActionExploreSubBattle::UpdateUnitParam(unit, isYell, coveringObjectId, accessories);
    }
    explore.SetModify();
}

// The table holds enemies only, so their pair and kind traits look for partners among enemies and
// never among the companions. Enemies get no accessories and no covering unit.
void BattleUnitParams::_UpdateBattleUnitEnemies(Battle::IExploreState& explore) {
    UnitsTable units;
    for (const auto& unit : explore.GetUnits())
        if (unit->unitType == UnitType::Enemy) units.TryAdd(unit->objectId, unit);
    for (const auto& [id, unit] : units) {
        // A new source is made on each pass, so the enemy's values come from the master again and
        // not from the previous build.
        const auto enemy = CreateUserEnemy(unit->exploreItemId);
        unit->UsrOtomo = nullptr;
        unit->UsrUnit = enemy;
        unit->MstOtomo = enemy->mstItem;
        unit->characters = OtomoUtility::GetOtomoCharacters(enemy->mstItem);
    }
    const auto table = GetOtomoCharactersTable(units);
    for (const auto& [id, unit] : units) {
        UpdateBattleUnitFromOtomo(unit, OtomoDeckType::Normal, units, &table, nullptr, false);
        ActionExploreSubBattle::UpdateUnitParam(unit, false, 0, NoAccessories);
    }
    explore.SetModify();
}

// Takes the traits as they are now, so unit->characters must be set for all units before the call.
BattleUnitParams::CharactersTable BattleUnitParams::GetOtomoCharactersTable(const UnitsTable& units) {
    CharactersTable table;
    for (const auto& [id, unit] : units) table.TryAdd(id, unit->characters);
    return table;
}

// Computes one unit in a fixed order: base params, pair percentages, kind boosts, accessories,
// current values, skills. The unit's UsrUnit and MstOtomo must be bound already, and the other
// units need their UsrUnit too, since one without it gives no kind boost.
void BattleUnitParams::UpdateBattleUnitFromOtomo(const Ref<UserBattleOtomo>& item, OtomoDeckType deckType,
                                                 const UnitsTable& units, const CharactersTable* otomoCharacters,
                                                 const std::vector<Ref<UserBattleAccessory>>* battleAccessories,
                                                 bool /*isExploreFirst*/) {
    const auto& source = item->UsrUnit;
    if (!source || !item->MstOtomo) throw BrokenReply(fmt::format("unit object_id={} has no source", item->objectId));
    const CharactersTable table = otomoCharacters ? *otomoCharacters : GetOtomoCharactersTable(units);

    Bonus base{};
    for (const OtomoParamType type : OtomoUtility::UnitParamTypeList) base[ToInt(type)] = source->BaseParam(type);
    // Fills pairParamStatus, which the etc calculation below reads.
    SetupBattleOtomoCharacterManage(*item, table);

    // Kind boosts from the other units' traits, one row a kind.
    OrderedMap<int, std::array<std::int16_t, 5>> rows;
    // A unit that is not in the given table falls back on its own trait list.
    const auto& own = table.Find(item->objectId) ? table.at(item->objectId) : item->characters;
    const bool hasKindStatus =
        std::any_of(own.begin(), own.end(), [](const Ref<OtomoCharacter>& c) { return c->type == Type::KindStatus; });
    // A unit that has a KindStatus trait itself receives no kind boost from others, and a lone
    // unit has nobody to receive one from.
    if (!hasKindStatus && table.size() > 1) {
        for (const auto& [otherId, traits] : table) {
            if (otherId == item->objectId) continue;
            const auto other = units.Get(otherId);
            if (!other || !other->UsrUnit) continue;
            // Only the first KindStatus trait of the other unit is used.
            const auto found = std::find_if(traits.begin(), traits.end(),
                                            [](const Ref<OtomoCharacter>& c) { return c->type == Type::KindStatus; });
            if (found == traits.end()) continue;
            const OtomoCharacter& trait = **found;
            for (const std::int16_t kind : trait.targetAttributes) {
                if (!Contains(item->MstOtomo->kinds, kind)) continue;
                auto& row = rows[kind];
                for (const std::uint8_t t : trait.targetStatus) {
                    if (t >= base.size()) continue;
                    // The boost closes part of the gap to the other unit, but is at least a tenth
                    // of the unit's own base. With value 50, base 200 and the other at 300, the
                    // gap of 100 gives 50. With the other at 210 the gap gives 5, so the minimum
                    // of 20 applies; the same minimum covers a negative gap.
                    const float gap = static_cast<float>(other->UsrUnit->BaseParam(static_cast<int>(t)) - base[t]);
                    int c = CeilToInt(static_cast<float>(trait.value) / 100.0f * gap);
                    c = std::max(c, CeilToInt(static_cast<float>(base[t]) * 0.1f));
                    // Within one kind the strongest boost for a status wins; boosts of different
                    // kinds are added together further down.
                    if (c > row[t]) row[t] = static_cast<std::int16_t>(c);
                }
            }
        }
    }
    for (const OtomoParamType type : OtomoUtility::UnitParamTypeList) {
        const int t = ToInt(type);
        auto& param = *item->GetParam(type);
        param.basis = base[t];
        // With base 200, a pair percentage of 15 and one kind row of 50, etc becomes 30 + 50 = 80.
        int etc = CeilToInt(static_cast<float>(source->BaseParam(type)) *
                            static_cast<float>(item->characterManage->pairParamStatus[t]) / 100.0f);
        for (const auto& [kind, row] : rows) etc += row[t];
        param.etc = static_cast<std::int16_t>(etc);
        // Raises the base only now, after the kind gaps were taken from the plain values. The
        // percentage accessories below therefore work on the boosted value, 280 in the example
        // above.
        base[t] += param.etc;
    }

    Bonus bonus{};
    // Enemies are left out even if a list is passed. Accessory amounts gather in bonus and not in
    // base, so one accessory never increases the percentage of another.
    if (item->unitType == UnitType::Otomo && battleAccessories) {
        // One slot for each row of _SpAbilityUpFunctionIds, indexed by GroupOf; a further row
        // there needs a further slot here.
        std::array<Ref<UserBattleAccessory>, 2> strongest;
        for (const auto& accessory : *battleAccessories) {
            if (!accessory->mstExploreAccessory) continue;
            const auto& effect = *accessory->mstExploreAccessory;
            const int value = accessory->value;
            const auto each = [&](auto&& amountOf) {
                for (const std::uint8_t s : effect.statuses)
                    if (s < base.size()) Add(bonus, s, amountOf(s));
            };
            switch (accessory->type) {
                case ToInt(AccessoryType::AllAbilityUpRate):
                    // Rounded up for each accessory separately: two of 10 percent on a base of 275
                    // give 28 + 28 = 56, not 55.
                    each([&](int s) { return CeilToInt(static_cast<float>(base[s]) * value / 100.0f); });
                    break;
                case ToInt(AccessoryType::SomeAbilityUp):
                    // Applies only when the unit's master shares an attribute with the accessory's
                    // genuses.
                    if (GameExtention::IsMatchTableElementExist(item->MstOtomo->attributes, effect.genuses))
                        each([&](int s) { return CeilToInt(static_cast<float>(base[s]) * value / 100.0f); });
                    break;
                case ToInt(AccessoryType::AllAbilityUpFix): each([&](int) { return value; }); break;
                // Counts for the normal deck only. Ungrouped accessories add up at once, while
                // grouped ones compete by value and the earlier one stays on a tie. On a shared
                // status, two of one group with 30 and 50 plus an ungrouped 20 give 70.
                case ToInt(AccessoryType::ExploreAbilityUpFix): {
                    if (deckType != OtomoDeckType::Normal) break;
                    const int group = GroupOf(*accessory);
                    if (group < 0) {
                        each([&](int) { return value; });
                    } else if (!strongest[group] || value > strongest[group]->value) {
                        strongest[group] = accessory;
                    }
                    break;
                }
                case ToInt(AccessoryType::RaidAbilityUpFix):
                    if (deckType == OtomoDeckType::Raid) each([&](int) { return value; });
                    break;
                default: break;
            }
        }
        // The winners are known only after the whole list has been read, so they are added here.
        for (const auto& best : strongest)
            if (best)
                for (const std::uint8_t s : best->mstExploreAccessory->statuses) Add(bonus, s, best->value);
    }
    for (const OtomoParamType type : OtomoUtility::UnitParamTypeList) {
        auto& param = *item->GetParam(type);
        param.acc = static_cast<std::int16_t>(bonus[ToInt(type)]);
        // Vit is left alone so that a rebuild does not heal the unit or undo its damage; the other
        // params restart from their sum.
        if (type != OtomoParamType::Vit) param.cur = param.basis + param.acc + param.etc;
    }
    // A one-time request: the flag is cleared so that the next rebuild keeps the current Vit.
    // Max() is read after basis, etc and acc have their new values.
    if (item->IsSetVitFull) {
        item->Vit->cur = item->Vit->Max();
        item->IsSetVitFull = false;
    }
    SetupBattleSkill(*item);
}

// Builds the enemy at the master's initial level with full Vit. An unknown id throws, so the
// result is never null.
Ref<UserEnemy> BattleUnitParams::CreateUserEnemy(int exploreItemId) {
    const auto& tables = GameManager::MasterData;
    const auto master = tables && tables->Enemies ? tables->Enemies->GetItem(exploreItemId) : nullptr;
    if (!master) throw BrokenReply(fmt::format("enemy explore_item_id={} not found", exploreItemId));
    const auto enemy = Make<UserEnemy>();
    enemy->mstItem = master;
    const int lv = master->initLv;
    enemy->vitMax = _CalcEnemyParam(lv, master->maxLv, master->initVit, master->maxVit);
    enemy->spdCur = static_cast<std::int16_t>(_CalcEnemyParam(lv, master->maxLv, master->initSpd, master->maxSpd));
    enemy->atkCur = static_cast<std::int16_t>(_CalcEnemyParam(lv, master->maxLv, master->initAtk, master->maxAtk));
    enemy->defCur = static_cast<std::int16_t>(_CalcEnemyParam(lv, master->maxLv, master->initDef, master->maxDef));
    enemy->vitCur = enemy->vitMax;
    for (const SkillOn& on : master->initSkills) {
        const auto skillMaster = tables->OtomoSkills ? tables->OtomoSkills->GetItem(on.skillId) : nullptr;
        // An unknown skill is dropped and the enemy is still built.
        if (!skillMaster) continue;
        const auto skill = Make<UserSkill>();
        skill->isHave = true;
        skill->skillId = on.skillId;
        skill->lv = on.initLv;
        skill->mstSkill = skillMaster;
        enemy->skills.push_back(skill);
    }
    return enemy;
}

// Sorts the unit's traits into the sums and lines that the battle reads. The result is built in a
// new object and replaces the old one at the end, so repeated rebuilds do not add up.
void BattleUnitParams::SetupBattleOtomoCharacterManage(UserBattleOtomo& unit, const CharactersTable& otomoCharacters) {
    const auto manage = Make<UserBattleOtomo::CharacterManage>();
    const auto& own = otomoCharacters.Find(unit.objectId) ? otomoCharacters.at(unit.objectId) : unit.characters;
    // A partner is another unit with a trait of exactly the same type; the unit's own traits do
    // not count.
    const auto hasPartner = [&](Type type) {
        for (const auto& [id, traits] : otomoCharacters) {
            if (id == unit.objectId) continue;
            for (const auto& trait : traits)
                if (trait->type == type) return true;
        }
        return false;
    };
    for (const Ref<OtomoCharacter>& trait : own) {
        Type type = trait->type;
        // A pair trait without a partner has no effect. With one, PairStatus adds its value as a
        // percentage for each target status, PairAnnul acts as Annul, and the remaining pair types
        // act as Genus.
        if (IsPair(type)) {
            if (!hasPartner(type)) continue;
            if (type == Type::PairStatus) {
                for (const std::uint8_t s : trait->targetStatus)
                    if (s < manage->pairParamStatus.size()) manage->pairParamStatus[s] += trait->value;
                continue;
            }
            type = type == Type::PairAnnul ? Type::Annul : Type::Genus;
        }
        switch (type) {
            case Type::Genus:
            case Type::DefGenusRate:
            case Type::DefGenusFix:
                // Values for the same attribute add up across traits: 20 and 10 on one attribute
                // give 30.
                for (const std::int16_t attribute : trait->targetAttributes)
                    manage->specifics[attribute] += trait->value;
                break;
            case Type::Annul:
                for (const std::uint8_t condition : trait->targetAbnormals)
                    manage->annulList[condition] += trait->value;
                break;
            case Type::TgtParamupRate:
            case Type::TgtParamupFix:
            case Type::NoTgtParamupRate:
            case Type::NoTgtParamupFix: {
                // These traits stay separate entries and are not summed, since each keeps its own
                // statuses, its rate or fixed mode and its target mode.
                const auto line = Make<UserBattleOtomo::CharacterManage::LineState>();
                line->isCover = type == Type::TgtParamupRate || type == Type::TgtParamupFix;
                line->isFix = type == Type::TgtParamupFix || type == Type::NoTgtParamupFix;
                line->targetStatus = trait->targetStatus;
                line->value = trait->value;
                manage->lineStateList.push_back(line);
                break;
            }
            // KindStatus is among the types that end here; UpdateBattleUnitFromOtomo handles it.
            default: break;
        }
    }
    unit.characterManage = manage;
}

// skillIds keeps the order in which the source lists the skills, while skills is sorted by
// priority, so an index into one does not fit the other.
void BattleUnitParams::SetupBattleSkill(UserBattleOtomo& unit) {
    std::vector<Ref<UserSkill>> skills;
    unit.skillIds.clear();
    for (const Ref<UserSkill>& skill : unit.UsrUnit->GetSkills()) {
        // A skill that the tables do not know cannot be fought with.
        if (!skill || !skill->isHave || !skill->mstSkill) continue;
        skills.push_back(skill);
        unit.skillIds.push_back(skill->skillId);
    }
    // Must come before the sort, whose comparison looks up the priority by type and would throw a
    // plain out_of_range for a bad one.
    CheckSkillType(skills);
    // Stable, so skills of equal priority stay in the source's order. Type 11 (priority 200) comes
    // before type 3 (priority 100).
    std::stable_sort(skills.begin(), skills.end(), SkillReverseCompare);
    unit.skills = SharedList<Ref<UserSkill>>(std::move(skills));
}

// Valid types are 0 to 18, the indexes of _skillTypeToPriorities; the first one outside stops the
// build.
void BattleUnitParams::CheckSkillType(const std::vector<Ref<UserSkill>>& skills) {
    for (const Ref<UserSkill>& skill : skills) {
        const int type = skill->SkillType();
        if (type >= 0 && type < CountOf(_skillTypeToPriorities)) continue;
        throw ActionException(
            Code::NgParameterError, 0,
            fmt::format(fmt::runtime(Localize("スキルskill_id={0}のタイプは不正値設定していますskill_type={1}")),
                        skill->mstSkill->skillId, type));
    }
}

// Adds to the initial value a share of the way to the maximum, rounded up. Level 50 with initial
// 100 and maximum 200 gives 50 / 200 * 100 + 100 = 125.
int BattleUnitParams::_CalcEnemyParam(int iniLv, int /*iniLvMax*/, int iniParam, int iniParamMax) {
    // A maximum of 0 would divide by nothing.
    if (iniParamMax <= 0) return iniParam;
    const float max = static_cast<float>(iniParamMax);
    return CeilToInt(static_cast<float>(iniLv) / max * (max - static_cast<float>(iniParam)) +
                     static_cast<float>(iniParam));
}

// The comparison must stay strict: with >= equal priorities would each come before the other,
// which std::stable_sort does not allow.
bool BattleUnitParams::SkillReverseCompare(const Ref<UserSkill>& a, const Ref<UserSkill>& b) {
    return _skillTypeToPriorities.at(a->SkillType()) > _skillTypeToPriorities.at(b->SkillType());
}

}  // namespace MrlApp::Parts
