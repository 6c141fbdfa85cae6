#pragma once

#include "common/Prelude.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/SharedList.h"
#include "data/user/UserFwd.h"
#include "data/user/UserSkill.h"

namespace MrlApp::Types {

// One unit of a battle: a companion, an enemy or the avatar. The battle engine works out the numbers;
// this record holds them and keeps them within their limits.
struct UserBattleOtomo : Object {
    NAMED_MEMBER_ENUM(FormChangeState, std::uint8_t, Undefined, None, ChangeNo, ChangeOk, ChangeNow);

    struct Param : Object {
        int cur = 0;
        int basis = 0;
        // From accessories, and from anything else.
        std::int16_t acc = 0;
        std::int16_t etc = 0;
        int minValue = 0;
        int maxValue = 99'999'999;
        FIELDS(cur, basis, acc, etc, minValue, maxValue);

        int Max() const;
        int Cur() const { return cur; }
        float Ratio() const { return static_cast<float>(cur) / static_cast<float>(Max()); }
        void SetCur(int value, bool isOverMax = false);
        void AddCur(int amount, bool isOverMax = false) { SetCur(cur + amount, isOverMax); }
        void setMinValue(int value) { minValue = value; }
        void setMaxValue(int value) { maxValue = value; }
        void CloneCopy(const Param& source) { *this = source; }
    };

    struct ParamCondition : Object {
        OtomoCondition condition = OtomoCondition::Good;
        std::int16_t turn = 0;
        // The skill that caused it, and its strength.
        std::int16_t skillId = 0;
        std::int16_t value = 0;
        FIELDS(condition, turn, skillId, value);

        ParamCondition() = default;
        ParamCondition(OtomoCondition condition, int turn, std::string_view skill);

        // A main condition outlasts the battle.
        bool IsMainCondition() const;
        bool IsTempCondition() const { return !IsMainCondition(); }
        bool IsCondition(OtomoCondition other) const { return condition == other; }
        // Whether the unit can act.
        bool IsBattleAction() const;
        // From "skillId_value".
        void SetSkill(std::string_view text);
        void SetGoodCondition() { *this = {}; }
        void NextTurn();
        void CloneCopy(const ParamCondition& source) { *this = source; }
    };

    struct Buff : Object {
        bool isEnable = false;
        // Counts down at the end of a turn.
        bool isNextTurn = false;
        SkillBuffType state{};
        std::int16_t turn = 0;
        std::vector<std::int16_t> values;
        FIELDS(isEnable, isNextTurn, state, turn, values);

        Buff() = default;
        explicit Buff(std::string_view text) { Import(text); }

        // From "type_turn_value_value...", with or without a leading "@".
        void Import(std::string_view text);
        void CloneCopy(const Buff& source) { *this = source; }
        void Empty() { *this = {}; }
        bool IsEmpty() const { return !isEnable; }
        SkillBuffType State() const { return state; }
        void SetBuff(SkillBuffType type, bool countsDown, int turns);
        // Never shortens the buff.
        void SetBuffCheckOverrideTurn(SkillBuffType type, bool countsDown, int turns);
        // 0 for a value that was never set.
        std::int16_t GetParam(int index) const;
        void SetParam(int index, int value);
        void NextTurn();
    };

    struct ParamChange : Object {
        // Caused by a hero skill.
        bool isHero = false;
        bool isUp = false;
        // The parameter's number; 0 when empty.
        std::uint8_t target = 0;
        std::int16_t turn = 0;
        std::int16_t value = 0;
        FIELDS(isHero, isUp, target, turn, value);

        ParamChange() = default;
        explicit ParamChange(std::string_view text) { Import(text); }

        // From "target_value_turn".
        void Import(std::string_view text);
        // A target type is the parameter's number, plus 10 for a hero skill.
        void SetParam(int targetType, int amount, int turns);
        void Empty() { target = 0; }
        bool IsEmpty() const { return target == 0; }
        bool IsSameVector(const ParamChange& other) const;
        bool IsSameVector(int targetType, int amount) const;
        void NextTurn();
    };

    // The effects of character traits, prepared by the battle engine.
    struct CharacterManage : Object {
        struct RaidSpecifics : Object {
            std::vector<std::int16_t> targetGenes;
            int value = 0;
        };

        struct LineState : Object {
            bool isCover = false;
            bool isFix = false;
            std::vector<std::uint8_t> targetStatus;
            int value = 0;
        };

        // By OtomoParamType.
        std::array<int, 5> onceParamStatus{};
        std::array<int, 5> pairParamStatus{};
        OrderedMap<std::int16_t, int> specifics;
        OrderedMap<std::int16_t, Ref<RaidSpecifics>> raidAtk;
        OrderedMap<std::int16_t, Ref<RaidSpecifics>> raidDefRate;
        OrderedMap<std::int16_t, Ref<RaidSpecifics>> raidDefFix;
        OrderedMap<std::int16_t, int> annulList;
        std::vector<Ref<LineState>> lineStateList;
    };

    static constexpr int HeroChargeCountMax = 30'000;
    static constexpr int HeroChargeCountCost = 10'000;

    UnitType unitType{};
    // The position in the party.
    std::uint8_t index = 0;
    int objectId = 0;
    int exploreItemId = 0;
    Ref<ParamCondition> Condition = Make<ParamCondition>();
    std::vector<Ref<Buff>> Buffs;
    std::vector<Ref<ParamChange>> ParamChanges;
    Ref<Param> Vit = Make<Param>();
    Ref<Param> Atk = Make<Param>();
    Ref<Param> Def = Make<Param>();
    Ref<Param> Spd = Make<Param>();
    SharedList<Ref<UserSkill>> skills;
    std::vector<std::int16_t> skillIds;
    int heroChargeCount = 0;
    int aiState = 0;
    int aiWork = 0;
    // The next update of the parameters refills the hit points.
    bool IsSetVitFull = false;
    bool IsUpdateParam = false;
    FIELDS(unitType, index, objectId, exploreItemId, Condition, Buffs, ParamChanges, Vit, Atk, Def, Spd, skills,
           skillIds, heroChargeCount, aiState, aiWork, IsSetVitFull, IsUpdateParam);

    // The companion as it is and as it was before the battle; null for an enemy.
    Ref<UserOtomo> UsrOtomo;
    Ref<UserOtomo> OrgUsrOtomo;
    Ref<IUserUnit> UsrUnit;
    Ref<ExploreUnit> MstOtomo;
    // Granted for this battle, in place of `skills`.
    std::vector<Ref<UserSkill>> trickSkills;
    bool isFormChange = false;
    FormChangeState fcState{};
    // Turns until a form change is allowed, turns left in the changed form, changes made.
    std::int16_t fcCount = 0;
    std::int16_t fcTurnNum = 0;
    std::int16_t fcUseNum = 0;
    // The counter text of the body item.
    std::string ctsValue;
    Ref<UserOtomoSpecial> usrOtomoSpecial;
    std::vector<Ref<OtomoCharacter>> characters;
    Ref<CharacterManage> characterManage;

    UserBattleOtomo() = default;
    UserBattleOtomo(const UserBattleOtomo& source) : Object() { CloneCopy(source); }
    explicit UserBattleOtomo(const Response::UserBattleOtomo& row) { ImportResponse(row); }
    UserBattleOtomo(UnitType type, std::string name, int level, int hp, int maxHp);

    // Tells units apart, copies too.
    int GetHashCode() const { return _uniqueID; }
    int Lv() const;
    int Exp() const;
    float Lea() const;
    const std::string& Name();

    void ImportResponse(const Response::UserBattleOtomo& row);
    // Becomes a copy that shares the source's records and skills, but not its gauges and states.
    void CloneCopy(const UserBattleOtomo& source);
    // Catches up with another instance of the same unit; its Condition and Params stay the same objects.
    void SameUnitCopy(const UserBattleOtomo& source);

    const std::vector<Ref<UserSkill>>& HaveSkills() const {
        return trickSkills.empty() ? skills.Values() : trickSkills;
    }
    void AddTrickSkill(const Ref<UserSkill>& skill) { trickSkills.push_back(skill); }
    // Null for VitCur and unknown types.
    Ref<Param> GetParam(int type) const;
    Ref<Param> GetParam(OtomoParamType type) const { return GetParam(ToInt(type)); }
    void SetCondition(OtomoCondition condition, int turn = 0, int skillId = 0, int value = 0);

    Ref<Buff> GetBuff(SkillBuffType type, bool isAllowNew = false) const;
    Ref<Buff> EmptyBuff() const;
    // Keeps the slots.
    void ClearBuffs();
    void CopyBuffs(const std::vector<Ref<Buff>>& source);

    // From changes separated by commas.
    void ImportParamChanges(std::string_view text);
    void ClearParamChanges() { ParamChanges.clear(); }
    void CleanupParamChanges();
    void CopyParamChanges(const std::vector<Ref<ParamChange>>& source);
    Ref<ParamChange> GetSameVectorParamChange(int targetType, int value) const;

    bool IsHaveHeroSkill() const { return usrOtomoSpecial != nullptr; }
    // One charge, and how many of them fit.
    static int GetChargeCountMax() { return HeroChargeCountCost; }
    static int GetChargeCount() { return HeroChargeCountMax / HeroChargeCountCost; }
    bool IsUseableHeroSkill() const { return IsHaveHeroSkill() && heroChargeCount >= HeroChargeCountCost; }
    void AddHeroChargeCost(int amount);
    void SubHeroChargeCost();

    void InitFormChange(bool canChange);
    void CheckFormChangeState();
    void FormChangeCountDown();
    // A negative count never runs out.
    void FormChangeResetCount(int count);
    void FormChangeExecSetCount(int turns);
    // True when the unit changes back.
    bool FormChangeExecCountDown();

private:
    static int _NextUniqueID();

    int _uniqueID = _NextUniqueID();
    std::string _trueName;
};

}  // namespace MrlApp::Types
