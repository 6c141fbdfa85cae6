#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/OtomoEnums.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFwd.h"
#include "explore/battle/IExploreState.h"

namespace MrlApp::Parts::Battle {

class Work;

// The kind of a playback record.
NAMED_ENUM(ActionType, std::uint8_t, None, Attack, CaptureSuccess = 9, CaptureFailEscape, CaptureFailAttack,
           UseItemToUnit = 14, UseItemEscape, UseItemReturn, TurnDamage = 30, TurnRecovery, FormChange = 40,
           FormChangeReturn, CommandEnd = 50, BattleWin, BattleLose, BattleEscape);

// How the acting unit acts.
NAMED_ENUM(AtkActionType, std::uint8_t, Direct = 1, InDirect, DoNothing = 13, Special = 20, Yell = 30, UseItem = 40);

// What happened to a unit besides its damage: conditions (0 to 8), recovery, buffs (by their state) and parameters
// (200 plus the parameter type).
NAMED_ENUM(DamageEffectType, std::int16_t, C_Good, C_Weak, C_Anorexia, C_Trauma, C_Forget, C_ApraxiaA, C_ApraxiaB,
           C_Agitation, C_DOT, N_Recover = 50, N_Revive, B_Revibe = 100, B_StorePower, B_DamageCut, B_SuperRevive,
           P_Current = 200, P_Spd = 202, P_Atk, P_Def, P_SpSpd = 212, P_SpAtk, P_SpDef);

NAMED_ENUM(DamageEffectResult, std::int16_t, ConditionSuccess, ConditionMiss, ConditionGuard, ParameterUp,
           ParameterDown, RecoverSuccess, RecoverMiss);

// What one unit took in one record. A heal is a negative damage.
struct Damage : Object {
    struct Effect : Object {
        DamageEffectType type{};
        DamageEffectResult result{};

        Effect() = default;
        Effect(DamageEffectType type, DamageEffectResult result) : type(type), result(result) {}
    };

    int baseDamage = 0;
    int skillDamage = 0;
    // The barrier left after the hit; -1 when the hit met none.
    int guardDamage = 0;
    bool isDispDamage = false;

    Damage() = default;
    Damage(int base, int skill, int guard, bool display)
        : baseDamage(base), skillDamage(skill), guardDamage(guard), isDispDamage(display) {}

    int TotalDamage() const { return baseDamage + skillDamage; }
    void AddDamage(int amount, bool isSkill) { (isSkill ? skillDamage : baseDamage) += amount; }
    const std::vector<Ref<Effect>>& Effects() const { return _effects ? *_effects : _emptyDamageEffects; }
    void AddEffect(const Ref<Effect>& effect);
    // Once for each type and result.
    void AddEffect(DamageEffectType type, DamageEffectResult result);
    // A parameter change; one that points the other way cancels the one that is there.
    void AddEffect(OtomoParamType type, int value);

private:
    std::optional<std::vector<Ref<Effect>>> _effects;
    static inline const std::vector<Ref<Effect>> _emptyDamageEffects;
};

struct Revive : Object {
    int objectId = 0;
    // The hit points it comes back with.
    int vit = 0;

    Revive() = default;
    Revive(int objectId, int vit) : objectId(objectId), vit(vit) {}
};

// Who acts in a record, and the effects shown on it and on its targets.
struct AtkAction : Object {
    Ref<UserBattleOtomo> Unit;
    AtkActionType Type{};
    std::string AtkEffectName;
    std::string DefEffectName;

    AtkAction(Ref<UserBattleOtomo> unit, AtkActionType type, std::string atkEffect, std::string defEffect)
        : Unit(std::move(unit)), Type(type), AtkEffectName(std::move(atkEffect)), DefEffectName(std::move(defEffect)) {}
};

// Units are keyed by identity: each key is a snapshot taken when the record was made.
using UnitDamages = std::vector<std::pair<Ref<UserBattleOtomo>, Ref<Damage>>>;
using UnitRevives = std::vector<std::pair<Ref<UserBattleOtomo>, Ref<Revive>>>;
using UnitInts = std::vector<std::pair<Ref<UserBattleOtomo>, int>>;
using UnitTable = OrderedMap<int, Ref<UserBattleOtomo>>;

// One step of a battle's playback. Applying it is what brings its changes into the explore.
class ResultUnitAction : public Object {
public:
    explicit ResultUnitAction(const Ref<Work>& work, ActionType type = ActionType::None);

    ActionType actionType{};
    Ref<AtkAction> atkAction;
    // Applied to the battle progress with the record.
    std::function<void(Work&)> _updateAction;
    // Applying this record saves the companions.
    bool IsSave = false;

    const UnitDamages& Damages() const { return _Damages ? *_Damages : _emptyDamages; }
    const UnitRevives& Revives() const { return _Revives ? *_Revives : _emptyRevives; }
    const std::vector<Ref<UserSkill>>& UseSkills() const { return _UseSkills ? *_UseSkills : _emptySkills; }
    UnitDamages& CreateDamages();
    UnitRevives& CreateRevive();
    void CreateUseSkills(const std::vector<Ref<UserSkill>>& skills) { _UseSkills = skills; }
    void AddDamage(const Ref<UserBattleOtomo>& unit, const Ref<Damage>& damage) {
        CreateDamages().emplace_back(unit, damage);
    }
    void AddRevive(const Ref<UserBattleOtomo>& unit, const Ref<Revive>& revive) {
        CreateRevive().emplace_back(unit, revive);
    }
    // The all-zero damage that records share.
    static Ref<Damage> GetEmptyDamage();

    void SetUpdateAction(std::function<void(Work&)> action) { _updateAction = std::move(action); }
    bool IsBattleEndAction() const { return ToInt(actionType) > ToInt(ActionType::CommandEnd); }
    // Brings the record's units into the explore and runs its update. True when a companion has just fallen to half
    // its hit points or below in this command.
    bool UpdateBattle();

private:
    Handle<Work> _work;
    std::optional<UnitDamages> _Damages;
    std::optional<UnitRevives> _Revives;
    std::optional<std::vector<Ref<UserSkill>>> _UseSkills;

    static inline const UnitDamages _emptyDamages;
    static inline const UnitRevives _emptyRevives;
    static inline const std::vector<Ref<UserSkill>> _emptySkills;
};

// What a battle command works on: copies of the units, and the records it leaves. One for the whole explore.
class Work : public Object {
public:
    explicit Work(const Ref<IExploreState>& exploreManager) : _ExploreManager(exploreManager) {}

    // The units of the latest command: what it changed, and what its damage reads as fighting parameters.
    UnitTable curUnits;
    UnitTable newUnits;
    // A companion has fallen to half its hit points or below in the latest command.
    bool IsHalfVitTiming = false;

    // Throw for an id that the tables do not hold.
    Ref<UserBattleOtomo> GetCurUnit(int objectId) const { return curUnits.at(objectId); }
    Ref<UserBattleOtomo> GetNewUnit(int objectId) const { return newUnits.at(objectId); }
    std::vector<Ref<UserBattleOtomo>> CurAllUnits() const { return curUnits.Values(); }
    std::vector<Ref<UserBattleOtomo>> NewAllUnits() const { return newUnits.Values(); }
    std::vector<Ref<UserBattleOtomo>> CurNotWeakUnits() const;
    std::vector<Ref<UserBattleOtomo>> NewNotWeakUnits() const;

    const std::vector<Ref<ResultUnitAction>>& ResultUnitActions() const { return _resultUnitActions; }
    Ref<ResultUnitAction> CreateResultUnitActionInstance(ActionType type);
    void AddResultUnitAction(const Ref<ResultUnitAction>& action) { _resultUnitActions.push_back(action); }
    void ClearResultUnitActions() { _resultUnitActions.clear(); }

    // Read from the explore's accessories once, on first use.
    const std::vector<Ref<UserBattleAccessory>>& BattleAccessories();
    UnitInts& UnitToIntTables() { return _unitToIntTables; }
    void ClearUnitToIntTables() { _unitToIntTables.clear(); }
    void AddValueUnitToIntTables(const Ref<UserBattleOtomo>& unit, int value);

    Ref<IExploreState> ExploreManager() const { return _ExploreManager; }

private:
    std::optional<std::vector<Ref<UserBattleAccessory>>> _battleAccessories;
    std::vector<Ref<ResultUnitAction>> _resultUnitActions;
    UnitInts _unitToIntTables;
    Handle<IExploreState> _ExploreManager;
};

// What a won battle brought, as the server reported it.
struct Result : Object {
    struct TotalExpInfo : Object {
        int totalExp = 0;
        int baseExp = 0;
        int bonusExp = 0;
    };

    struct ExpInfo : Object {
        struct Param : Object {
            int lv = 0;
            int vit = 0;
            int spd = 0;
            int atk = 0;
            int def = 0;
        };
        struct LvUpParam : Object {
            Ref<Param> oldParam;
            Ref<Param> newParam;
        };
        struct LvUpSkill : Object {
            std::string Name;
            std::int16_t Lv = 0;
            std::string Desc;
            std::int16_t Id = 0;

            LvUpSkill(int skillId, int lv, int rank);
        };

        int objectId = 0;
        int plusExp = 0;
        int plsuBonusExp = 0;
        bool isLvUp = false;
        bool isSkillLearning = false;
        bool isSkillLvUp = false;
        // Only with a level up, and with a skill learnt or raised.
        Ref<LvUpParam> lvUpParam;
        Ref<LvUpSkill> lvUpSkill;

        explicit ExpInfo(const Response::BattleResultChangeData& data);
    };

    std::vector<Ref<DataTypeValue>> dropItems;
    Ref<DataTypeValue> treasureBox;
    Ref<TotalExpInfo> totalExpInfo = Make<TotalExpInfo>();
    std::vector<Ref<ExpInfo>> expInfoList;
    bool isAreaClear = false;
    bool isCheckPointClear = false;
    // The item that a catch yields.
    int captureItemId = 0;

    Result() = default;
    explicit Result(const Response::Explore::BattleOut& reply);
};

}  // namespace MrlApp::Parts::Battle
