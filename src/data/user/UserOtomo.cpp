/*
 * Keeps a companion's state in step with server rows, item updates and master data, and answers
 * questions about it. Import replaces the values and skills, and SetMaster attaches the master
 * records that later methods read. Answers on hunger, sale and renaming come from the body item,
 * which is looked up on first use and then linked. Without a body they fall back to false or 0.
 * The finished name is cached until SetOtomoName clears it.
 */
#include "data/user/UserOtomo.h"

#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/response/OtomoRecords.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/NamePattern.h"
#include "data/user/RecordLists.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Types {

namespace {

// Strikes a change equal to the field, and otherwise stores it. With the field at 40, a change of
// 40 is emptied, while 55 is stored and stays in the change. An empty change does nothing.
template <class Field>
void TakeOrStrike(Field& field, std::optional<int>& change) {
    if (change == field) change.reset();
    if (change) field = static_cast<Field>(*change);
}

}  // namespace

// The body link and the name cache are not copied either, so the copy works both out afresh.
UserOtomo::UserOtomo(const UserOtomo& other)
    : IUserUnit(),
      objectId(other.objectId),
      assetId(other.assetId),
      exploreItemId(other.exploreItemId),
      otomoName(other.otomoName),
      condition(other.condition),
      recoveryCount(other.recoveryCount),
      lv(other.lv),
      rank(other.rank),
      vitCur(other.vitCur),
      vitMax(other.vitMax),
      atkCur(other.atkCur),
      defCur(other.defCur),
      spdCur(other.spdCur),
      exp(other.exp),
      lea(other.lea),
      Skills(MakeEach<UserSkill>(other.Skills)),
      deletedFlg(other.deletedFlg),
      updateTime(other.updateTime),
      MItem(other.MItem),
      FormChangeData(other.FormChangeData) {}

Ref<UserOtomo> UserOtomo::Create(int objectId, int assetId, int exploreItemId) {
    return OtomoUtility::CreateOtomo(objectId, assetId, exploreItemId);
}

void UserOtomo::Import(const Response::UserOtomo& row) {
    SetOtomoName(row.otomo_name);
    condition = static_cast<OtomoCondition>(row.condition_state);
    recoveryCount = row.condition_rcount;
    lv = row.lvl_cur;
    rank = row.otomo_rank;
    vitCur = row.vit_cur;
    vitMax = row.vit_max;
    atkCur = row.atk_cur;
    defCur = row.def_cur;
    spdCur = row.spw_cur;
    exp = row.exp;
    lea = row.lea;
    deletedFlg = row.deleted_flg;
    updateTime = row.update_time;
    // These replace the old skills along with their mstSkill, so SetMaster must follow.
    Skills = MakeEach<UserSkill>(row.skills);
}

void UserOtomo::SetMaster(const Ref<OtomoTable>& otomoTable, const Ref<OtomoSkillTable>& skillTable) {
    MItem = otomoTable->GetItem(exploreItemId);
    for (const auto& skill : Skills) skill->mstSkill = skillTable->GetItem(skill->skillId);
}

void UserOtomo::SetUpdate(const Ref<UpdateFarmItem>& itemUpdate) {
    // Unknown stands for no change, so an equal condition is struck first and the next line then
    // skips it.
    if (itemUpdate->condition == condition) itemUpdate->condition = OtomoCondition::Unknown;
    if (itemUpdate->condition != OtomoCondition::Unknown) condition = itemUpdate->condition;
    TakeOrStrike(vitCur, itemUpdate->hp);
    TakeOrStrike(recoveryCount, itemUpdate->recoveryCount);
}

// A failed lookup is not remembered: while the link is empty, each call searches again, except for
// objectId 0.
Ref<UserFarmItem> UserOtomo::UserFarmItem() {
    // Id 0 would match the first item that is no companion at all.
    if (!_userFarmItem.Get() && !IsEmpty()) SetUserFarmItem(Utility::GetUserFarmItemFromOtomo(objectId, isOther));
    return _userFarmItem.Get();
}

void UserOtomo::SetUserFarmItem(const Ref<Types::UserFarmItem>& item) {
    _userFarmItem.Set(item, item && item->_userOtomo.Keeps(this));
}

const std::string& UserOtomo::Name() {
    if (_trueName.empty()) _trueName = _MakeName();
    return _trueName;
}

std::string UserOtomo::_MakeName() {
    const auto body = UserFarmItem();
    if (!body) {
        // Needs MItem, and stores the master's name in otomoName itself.
        if (otomoName.empty()) otomoName = MItem->exploreItemName;
        return otomoName;
    }
    const FarmItem::InfoData& info = body->MItem->Info;
    if (!info.isAbleNameChange || otomoName.empty()) return info.CommonName();
    return RemoveNameMarks(FillNamePattern(info.farmItemName, otomoName));
}

void UserOtomo::SetOtomoName(std::string name) {
    otomoName = std::move(name);
    _trueName.clear();
}

bool UserOtomo::IsChangeName() {
    const auto body = UserFarmItem();
    return body && body->MItem->Info.isAbleNameChange;
}

int UserOtomo::SellDeny() {
    const auto body = UserFarmItem();
    return body ? body->addDeny(lv) : 0;
}

bool UserOtomo::IsHungry() {
    const auto body = UserFarmItem();
    return body && body->IsHungry();
}

bool UserOtomo::IsHunger() {
    const auto body = UserFarmItem();
    return body && body->IsHunger();
}

bool UserOtomo::IsUseFood() {
    // Anorexia refuses food even when HP is low or the companion is hungry.
    if (condition == OtomoCondition::Anorexia) return false;
    return !IsHpMax() || condition != OtomoCondition::Good || IsHungry() || IsHunger();
}

bool UserOtomo::IsLvMax() { return OtomoUtility::IsGetOtomoLvMax(this); }

int UserOtomo::LvMax() { return OtomoUtility::GetOtomoLvMax(this, rank); }

int UserOtomo::MaxRankLvMax() { return OtomoUtility::GetOtomoLvMax(this, MItem->baseRank); }

int UserOtomo::CorrectionRaidAtk() const {
    // Rounds up: a factor of 1.25 and an attack of 41 give 51.25, so 52.
    return CeilToInt(OtomoUtility::GetRaidAttackValue(MItem->characters) * static_cast<float>(atkCur));
}

float UserOtomo::VitRatio() const {
    // A vitCur of 0 skips the division, so 0 of 0 gives 0 and not NaN; 30 of 120 gives 0.25.
    return vitCur > 0 ? Clamp01(static_cast<float>(vitCur) / static_cast<float>(vitMax)) : 0;
}

int UserOtomo::BaseParam(OtomoParamType type) const { return BaseParamOf(*this, type); }

}  // namespace MrlApp::Types
