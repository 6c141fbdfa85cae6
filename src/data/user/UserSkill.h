#pragma once

#include "common/Prelude.h"
#include "data/master/Otomo.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Types {

struct UserSkill : Object {
    // Learned.
    bool isHave = false;
    std::int16_t skillId = 0;
    std::int16_t lv = 0;
    std::int16_t rank = 0;
    int rankExp = 0;
    FIELDS(isHave, skillId, lv, rank, rankExp);
    Ref<OtomoSkill> mstSkill;

    UserSkill() = default;
    explicit UserSkill(const Response::UserOtomoSkill& row);
    // The copy works out its values anew.
    UserSkill(const UserSkill& other);

    bool Equals(const Ref<Object>& other) const;
    int GetHashCode() const { return rank * 100'000 + skillId * 10'000 + rankExp * 10 + lv; }

    bool IsHave() const { return isHave; }
    int Lv() const { return lv; }
    int Rank() const { return rank; }
    void SetRank(int value);
    int RankExp() const { return rankExp; }
    void SetRankExp(int value) { rankExp = static_cast<std::int16_t>(value); }

    int SkillType() const { return mstSkill ? mstSkill->type : 0; }
    bool IsLvMax() const { return mstSkill && lv >= mstSkill->maxLv; }
    int RankMax() const;
    bool IsRankMax() const { return mstSkill && (mstSkill->Ranks.empty() || rank >= RankMax()); }

    // The master's values at this rank, worked out on first use.
    bool IsConversion() const { return _isConversion && mstSkill; }
    const std::string& Name();
    int TriggerRate();
    int ResultValue();
    int ResultParam();
    int ResultTurn();
    void SetManualConversion(std::string name, int rate, int value, int param, int turn);

private:
    void _Conversion();

    bool _isConversion = false;
    std::string _cvName;
    std::uint8_t _cvTriggerRate = 0;
    int _cvResultValue = 0;
    int _cvResultParam = 0;
    std::int16_t _cvResultTurn = 0;
};

// A companion's hero skill at its rank. Either record may be null.
struct UserOtomoSpecial : Object {
    Ref<OtomoSpecial> MstSpecial;
    Ref<OtomoSpecial::RankData> MstSpecialRank;

    UserOtomoSpecial(const Ref<OtomoSpecial>& master, const Ref<OtomoSpecial::RankData>& rankData)
        : MstSpecial(master), MstSpecialRank(rankData) {}

    int HeroSkillId() const { return MstSpecial ? MstSpecial->heroSkillId : 0; }
    int AddValue() const { return MstSpecialRank ? MstSpecialRank->addValue : 0; }
    int AddParam() const { return MstSpecialRank ? MstSpecialRank->addParam : 0; }
    std::string Name() const;
    std::string Desc() const;
    // The list of the highest rank reached that changes it, or else the master's.
    std::vector<std::int16_t> RefSkillIds() const;
};

}  // namespace MrlApp::Types
