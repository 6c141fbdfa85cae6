/*
 * Holds the changing state of one unit in battle: its parameters, condition, buffs, parameter
 * changes, hero charge and form change. A unit is built from plain numbers, filled from a server
 * row by ImportResponse, or copied from another unit by CloneCopy or SameUnitCopy. The form change
 * runs as a cycle: fcCount counts down to when a change is allowed, then fcTurnNum counts the
 * turns that the change lasts. fcState is stored beside these counters, so code that sets them
 * directly must call CheckFormChangeState.
 */
#include "data/user/UserBattleOtomo.h"

#include "data/response/ExploreRecords.h"
#include "data/rules/Utility.h"
#include "data/user/NamePattern.h"
#include "data/user/RecordLists.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Types {

namespace {

using Param = UserBattleOtomo::Param;

Ref<Param> MakeParam(int cur, int basis, int minValue = 0) {
    auto param = Make<Param>();
    param->cur = cur;
    param->basis = basis;
    param->minValue = minValue;
    return param;
}

}  // namespace

int UserBattleOtomo::_NextUniqueID() { return Utility::UniqueID(); }

// Atk, Def and Spd all start at the level, for both current and basis value. The master record is
// an empty one, so the name has to be given here.
UserBattleOtomo::UserBattleOtomo(UnitType type, std::string name, int level, int hp, int maxHp)
    : unitType(type),
      Vit(MakeParam(hp, maxHp, 1)),
      Atk(MakeParam(level, level)),
      Def(MakeParam(level, level)),
      Spd(MakeParam(level, level)),
      MstOtomo(Make<ExploreUnit>()),
      _trueName(std::move(name)) {}

// A unit without a UsrOtomo counts as level 1 with no experience.
int UserBattleOtomo::Lv() const { return UsrOtomo ? UsrOtomo->lv : 1; }
int UserBattleOtomo::Exp() const { return UsrOtomo ? UsrOtomo->exp : 0; }
float UserBattleOtomo::Lea() const { return UsrOtomo ? UsrOtomo->lea : 0; }

const std::string& UserBattleOtomo::Name() {
    // Built on first use and then kept. A player's name fills the marked part of the master name;
    // without one only the marks go.
    if (_trueName.empty()) {
        const std::string& pattern = MstOtomo->exploreItemName;
        const bool isNamed = UsrOtomo && !UsrOtomo->otomoName.empty();
        _trueName = isNamed ? FillNamePattern(pattern, UsrOtomo->otomoName) : RemoveNameMarks(pattern);
    }
    return _trueName;
}

// Leaves the user and master records, isFormChange, fcTurnNum and fcState as they were.
void UserBattleOtomo::ImportResponse(const Response::UserBattleOtomo& row) {
    unitType = UnitType::Otomo;
    index = static_cast<std::uint8_t>(row.no);
    objectId = row.object_id;
    exploreItemId = row.explore_item_id;
    Condition = Make<ParamCondition>(static_cast<OtomoCondition>(row.cond_state), row.cond_turn, row.cond_skill);
    Buffs.clear();
    for (const std::string& text : row.buffs) Buffs.push_back(Make<Buff>(text));
    ImportParamChanges(row.param_change);
    // The row gives only current hit points, so the basis is 0 here, and the other three
    // parameters start as blank objects.
    Vit = MakeParam(row.vit_cur, 0, 1);
    Atk = Make<Param>();
    Def = Make<Param>();
    Spd = Make<Param>();
    heroChargeCount = row.hero_charge;
    aiState = row.ai_state;
    aiWork = row.ai_work;
    fcCount = row.fc_cnt;
    fcUseNum = row.fc_num;
    ctsValue = row.quad_cts;
}

void UserBattleOtomo::CloneCopy(const UserBattleOtomo& source) {
    unitType = source.unitType;
    index = source.index;
    objectId = source.objectId;
    exploreItemId = source.exploreItemId;
    // SameUnitCopy writes into the existing condition and parameter objects, so a new unit needs
    // its own first.
    Condition = Make<ParamCondition>();
    for (Ref<Param>* param : {&Vit, &Atk, &Def, &Spd}) *param = Make<Param>();
    SameUnitCopy(source);
    // SameUnitCopy has just cleared the name. Taking it from the source matters for a unit named
    // in its constructor, whose empty master record could not supply it again.
    _trueName = source._trueName;
}

// Takes over the state but not the unit type, index, objectId or exploreItemId. The condition,
// buffs, parameter changes and parameters must already exist as objects where they are written
// through; the lists are rebuilt.
void UserBattleOtomo::SameUnitCopy(const UserBattleOtomo& source) {
    Condition->CloneCopy(*source.Condition);
    CopyBuffs(source.Buffs);
    CopyParamChanges(source.ParamChanges);
    Vit->CloneCopy(*source.Vit);
    Atk->CloneCopy(*source.Atk);
    Def->CloneCopy(*source.Def);
    Spd->CloneCopy(*source.Spd);
    heroChargeCount = source.heroChargeCount;
    aiState = source.aiState;
    aiWork = source.aiWork;
    isFormChange = source.isFormChange;
    fcState = source.fcState;
    fcCount = source.fcCount;
    fcTurnNum = source.fcTurnNum;
    fcUseNum = source.fcUseNum;
    ctsValue = source.ctsValue;

    UsrUnit = source.UsrUnit;
    // The records are assigned, not cloned, so both units refer to the same master data.
    MstOtomo = source.MstOtomo;
    UsrOtomo = source.UsrOtomo;
    OrgUsrOtomo = source.OrgUsrOtomo;
    skills = source.skills;
    skillIds = source.skillIds;
    usrOtomoSpecial = source.usrOtomoSpecial;
    characters = source.characters;
    characterManage = source.characterManage;
    // Makes Name() build the name again from the records just taken over.
    _trueName.clear();
}

// Hands out the unit's own parameter object, so a change to it changes the unit; null for an
// unknown type.
Ref<Param> UserBattleOtomo::GetParam(int type) const {
    switch (type) {
        case ToInt(OtomoParamType::Vit): return Vit;
        case ToInt(OtomoParamType::Spd): return Spd;
        case ToInt(OtomoParamType::Atk): return Atk;
        case ToInt(OtomoParamType::Def): return Def;
        default: return nullptr;
    }
}

void UserBattleOtomo::SetCondition(OtomoCondition condition, int turn, int skillId, int value) {
    Condition->condition = condition;
    // Any other condition gets 0 turns, whatever the caller passes.
    const bool hasTurns = Condition->IsTempCondition() || condition == OtomoCondition::Forget;
    Condition->turn = static_cast<std::int16_t>(hasTurns ? turn : 0);
    Condition->skillId = static_cast<std::int16_t>(skillId);
    Condition->value = static_cast<std::int16_t>(value);
}

// A buff already running under this type comes first. Otherwise isAllowNew offers an empty slot,
// which the caller still has to fill; the result is null when no slot is free.
Ref<UserBattleOtomo::Buff> UserBattleOtomo::GetBuff(SkillBuffType type, bool isAllowNew) const {
    const auto running = FirstWhere(Buffs, [type](const Buff& buff) { return buff.state == type; });
    return !running && isAllowNew ? EmptyBuff() : running;
}

Ref<UserBattleOtomo::Buff> UserBattleOtomo::EmptyBuff() const {
    return FirstWhere(Buffs, [](const Buff& buff) { return buff.IsEmpty(); });
}

void UserBattleOtomo::ClearBuffs() {
    for (const auto& buff : Buffs) buff->Empty();
}

// Makes new Buff objects, so the two units' buffs run down independently.
void UserBattleOtomo::CopyBuffs(const std::vector<Ref<Buff>>& source) { Buffs = MakeEach<Buff>(source); }

void UserBattleOtomo::ImportParamChanges(std::string_view text) {
    ClearParamChanges();
    for (const std::string& item : Strings::Split(text, ',')) ParamChanges.push_back(Make<ParamChange>(item));
    // Drops the items that hold no change, so the list keeps only effective ones.
    CleanupParamChanges();
}

void UserBattleOtomo::CleanupParamChanges() {
    std::erase_if(ParamChanges, [](const Ref<ParamChange>& change) { return change->IsEmpty(); });
}

void UserBattleOtomo::CopyParamChanges(const std::vector<Ref<ParamChange>>& source) {
    ParamChanges = MakeEach<ParamChange>(source);
}

Ref<UserBattleOtomo::ParamChange> UserBattleOtomo::GetSameVectorParamChange(int targetType, int value) const {
    return FirstWhere(ParamChanges, [&](const ParamChange& change) { return change.IsSameVector(targetType, value); });
}

void UserBattleOtomo::AddHeroChargeCost(int amount) {
    // A negative amount lowers the charge, but never below 0.
    heroChargeCount = Clamp(heroChargeCount + amount, 0, HeroChargeCountMax);
}

void UserBattleOtomo::SubHeroChargeCost() {
    if (IsUseableHeroSkill()) heroChargeCount -= HeroChargeCountCost;
}

void UserBattleOtomo::InitFormChange(bool canChange) {
    isFormChange = canChange;
    fcState = FormChangeState::Undefined;
}

// Works the state out from the counters alone. A nonzero fcCount wins over fcTurnNum, and that
// includes -1.
void UserBattleOtomo::CheckFormChangeState() {
    if (!isFormChange) {
        fcState = FormChangeState::None;
    } else if (fcCount != 0) {
        fcState = FormChangeState::ChangeNo;
    } else {
        fcState = fcTurnNum != 0 ? FormChangeState::ChangeNow : FormChangeState::ChangeOk;
    }
}

void UserBattleOtomo::FormChangeCountDown() {
    // Acts only at 1 or more: from 2 the first call leaves 1 and the second reaches 0 and allows
    // the change. A count of -1 never moves, so the change stays barred.
    if (isFormChange && fcCount >= 1 && --fcCount == 0) fcState = FormChangeState::ChangeOk;
}

void UserBattleOtomo::FormChangeResetCount(int count) {
    fcTurnNum = 0;
    // Every negative count becomes -1, the value that never counts down; 0 allows a change at
    // once.
    fcCount = static_cast<std::int16_t>(std::max(count, -1));
    fcState = fcCount == 0 ? FormChangeState::ChangeOk : FormChangeState::ChangeNo;
}

void UserBattleOtomo::FormChangeExecSetCount(int turns) {
    // The wait must be 0 while the change runs, or CheckFormChangeState would report ChangeNo.
    fcCount = 0;
    fcTurnNum = static_cast<std::int16_t>(turns);
    fcState = FormChangeState::ChangeNow;
    ++fcUseNum;
}

bool UserBattleOtomo::FormChangeExecCountDown() {
    // Returns true on the call that ends the change: with 2 turns the first call returns false and
    // the second true. It sets no new wait; FormChangeResetCount does that.
    if (--fcTurnNum > 0) return false;
    fcState = FormChangeState::ChangeNo;
    return true;
}

}  // namespace MrlApp::Types
