/*
 * Gives a companion's skills and special the values that fit their rank. A skill converts its
 * master data on first use and keeps the result until SetRank drops it. A special stores nothing:
 * each call prefers the text or ids of its rank and falls back to the base master.
 */
#include "data/user/UserSkill.h"

#include "data/response/OtomoRecords.h"
#include "data/rules/OtomoUtility.h"

namespace MrlApp::Types {

UserSkill::UserSkill(const Response::UserOtomoSkill& row)
    : isHave(row.is_have), skillId(row.skill_id), lv(row.lv), rank(row.rank), rankExp(row.rank_exp) {}

// The converted values are not copied, so the copy works them out again from the master; values
// set by hand do not carry over.
UserSkill::UserSkill(const UserSkill& other)
    : Object(),
      isHave(other.isHave),
      skillId(other.skillId),
      lv(other.lv),
      rank(other.rank),
      rankExp(other.rankExp),
      mstSkill(other.mstSkill) {}

// Compares only the five stored values. The master link and converted values are left out, and an
// object of another type is unequal.
bool UserSkill::Equals(const Ref<Object>& other) const {
    const auto skill = other.As<UserSkill>();
    return skill && isHave == skill->isHave && skillId == skill->skillId && lv == skill->lv && rank == skill->rank &&
           rankExp == skill->rankExp;
}

void UserSkill::SetRank(int value) {
    rank = static_cast<std::int16_t>(value);
    // Makes the next getter convert again for the new rank, which also discards values set by
    // hand.
    _isConversion = false;
}

int UserSkill::RankMax() const {
    if (!mstSkill) return 0;
    int highest = 0;
    // Takes the largest plusRank, so the order of the steps does not matter: 1, 5 and 3 give 5.
    for (const auto& step : mstSkill->Ranks) highest = std::max<int>(highest, step->plusRank);
    return highest;
}

const std::string& UserSkill::Name() {
    _Conversion();
    // A reference into this skill, whose text changes with the next conversion; copy it to keep
    // it.
    return _cvName;
}

int UserSkill::TriggerRate() {
    _Conversion();
    return _cvTriggerRate;
}

int UserSkill::ResultValue() {
    _Conversion();
    return _cvResultValue;
}

int UserSkill::ResultParam() {
    _Conversion();
    return _cvResultParam;
}

int UserSkill::ResultTurn() {
    _Conversion();
    return _cvResultTurn;
}

void UserSkill::SetManualConversion(std::string name, int rate, int value, int param, int turn) {
    _cvName = std::move(name);
    _cvTriggerRate = static_cast<std::uint8_t>(rate);
    _cvResultValue = value;
    _cvResultParam = param;
    _cvResultTurn = static_cast<std::int16_t>(turn);
    // Marks the values as ready, so that the getters return them instead of converting from the
    // master.
    _isConversion = true;
}

void UserSkill::_Conversion() {
    // Without a master the flag stays unset, so conversion is tried again once one is attached.
    if (_isConversion || !mstSkill) return;
    const auto ranked = OtomoUtility::GetOtomoSkillRankParam(mstSkill, rank);
    SetManualConversion(ranked.name, ranked.triggerRate, ranked.resultValue, ranked.resultParam, ranked.resultTurn);
}

std::string UserOtomoSpecial::Name() const {
    if (MstSpecialRank && !MstSpecialRank->changeName.empty()) return MstSpecialRank->changeName;
    return MstSpecial ? MstSpecial->name : "";
}

std::string UserOtomoSpecial::Desc() const {
    if (MstSpecialRank && !MstSpecialRank->changeDesc.empty()) return MstSpecialRank->changeDesc;
    return MstSpecial ? MstSpecial->desc : "";
}

std::vector<std::int16_t> UserOtomoSpecial::RefSkillIds() const {
    // A list given for the rank itself wins outright.
    if (MstSpecialRank && !MstSpecialRank->changeRefSkillIds.empty()) return MstSpecialRank->changeRefSkillIds;
    if (!MstSpecial || MstSpecial->refSkillIds.empty()) return {};
    std::vector<std::int16_t> ids = MstSpecial->refSkillIds;
    if (!MstSpecialRank) return ids;
    // Otherwise the latest change up to this rank applies. If rank 2 sets 7 and 8, rank 3 nothing
    // and rank 4 sets 9, rank 3 gives 7 and 8.
    for (const auto& step : MstSpecial->Ranks) {
        // Stopping here relies on the steps being in ascending rank.
        if (step->rank > MstSpecialRank->rank) break;
        if (!step->changeRefSkillIds.empty()) ids = step->changeRefSkillIds;
    }
    return ids;
}

}  // namespace MrlApp::Types
