#pragma once

#include "common/Prelude.h"
#include "data/enums/BattleEnums.h"
#include "data/enums/ExploreEnums.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"
#include "explore/battle/BattleRecords.h"

namespace MrlApp::Parts {

// One battle command, or an item used while exploring, worked out on the device. It leaves its playback records in
// the battle work and changes nothing else of the explore: applying the records does (ResultUnitAction::UpdateBattle).
// A refusal is an ActionException, thrown before any record is made.
class ActionExploreSubBattle : public Object {
public:
    NAMED_MEMBER_ENUM(CommandType, int, Attack, Yell, Capture, Tool, ToolAttack, Special, FormChange, FormChangeReturn);
    NAMED_MEMBER_ENUM(Range, std::uint8_t, None, Single, Multi);
    NAMED_MEMBER_ENUM(DamageCutType, std::uint8_t, Rate, Fixed, Barrier);
    NAMED_MEMBER_ENUM(HeroSkillType, std::uint8_t, Unknown, FixedDamage, AddParam, Recover, DamageCut, DoubleSkill);

    // The tuning of every command.
    const std::int16_t TraumaBlockingActionProbability = 20;
    const std::int16_t YellSkillRate = 100;
    const std::int16_t YellMaxTurn = 7;
    const std::int16_t HeroChargeNextTurnUp = 500;
    const std::int16_t HeroChargeNextTurnAup = 50;
    const std::int16_t HeroChargeAtkFixedUp = 400;
    const std::int16_t HeroChargeAtkFixedAup = 50;
    const float HeroChargeAtkFloatPer = 0.05f;
    const std::int16_t HeroChargeAtkFloatMax = 1000;
    const std::int16_t HeroChargeAtkFloatKill = 500;
    const std::int16_t HeroChargeDefFixedUp = 100;
    const std::int16_t HeroChargeDefFixedAup = 50;
    const float HeroChargeDefFloatPer = 0.05f;
    const std::int16_t HeroChargeDefFloatMax = 500;

    // The target is the enemy picked, or for an item the unit it is used on; the covering companion guards (0 for
    // none); the use id is the asset id of an item, or the object id of the companion that uses its special skill
    // or changes form. Explore mode is an item used outside a battle.
    ActionExploreSubBattle(CommandType command, int targetObjectId, int coveringObjectId, int useId,
                           bool isExploreMode);

    // The whole command at once.
    void Execute(const Ref<Battle::IExploreState>& explore);
    // The same as a step: a frame passes after it.
    Routine UpdateAction(Ref<Battle::IExploreState> explore);

    CommandType Command;
    BattleState _BattleState = BattleState::Usual;
    // An item that leaves the explore was used: the report of used items follows.
    bool IsUseItemEnd() const { return _isUseItemEnd; }

    // By unit type: the side a unit attacks, and the side it supports.
    static constexpr std::array UnitTypeAtkToEnemy{UnitType::Enemy, UnitType::Otomo, UnitType::Enemy};
    static constexpr std::array UnitTypeAtkToMine{UnitType::Otomo, UnitType::Enemy, UnitType::Otomo};
    static UnitType GetUnitTypeForEnemy(const UserBattleOtomo& unit);
    static UnitType GetUnitTypeForSupport(const UserBattleOtomo& unit);

    // Works out the current speed, attack and defence of a unit from its bonuses, the yell, the cover and its
    // parameter changes.
    static void UpdateUnitParam(const Ref<UserBattleOtomo>& unit, bool isYell, int coveringObjectId,
                                const std::vector<Ref<UserBattleAccessory>>& battleAccessories);
    // Adds the accessories' values of a type to the parameters they name, and the line traits of the covered or the
    // other companions.
    static void _GetUpdateUnitParamsForAccessory(AccessoryType accessoryType,
                                                 const std::vector<Ref<UserBattleAccessory>>& battleAccessories,
                                                 std::array<int, 5>& values);
    static void _GetUpdateUnitParamsForCharacter(const UserBattleOtomo& unit, bool isCover, std::array<int, 5>& valuesF,
                                                 std::array<int, 5>& valuesR);
    // How an item is aimed while exploring: -1 for none.
    static ExploreItemUseTargetType GetExploreItemUseType(const Ref<UserFarmItem>& item);

    // ---- The parts of a command, open to the tests

    struct AttackWork : Object {
        Ref<UserBattleOtomo> atkCurUnit;
        Ref<UserBattleOtomo> atkNewUnit;
        std::vector<Ref<UserBattleOtomo>> targetUnits;
        // Each target's damage is taken this many times.
        int targetOnceCount = 1;
        std::vector<Ref<UserSkill>> invokeSkills;
        std::vector<std::int16_t> excludeSkillIds;
        bool isWhole = false;
        bool isAddSkill = true;
        // The strike only charges power.
        bool isStorePower = false;
        float storePower = 1;
        int attackNum = 0;
        OrderedMap<int, Ref<Battle::Damage>> damages;
        std::vector<Ref<UserBattleOtomo>> _updateParams;
        // By hit and unit: a revive applies to its own unit only, once.
        std::vector<Ref<Battle::Revive>> _revives;

        AttackWork(Ref<UserBattleOtomo> cur, Ref<UserBattleOtomo> fresh)
            : atkCurUnit(std::move(cur)), atkNewUnit(std::move(fresh)) {}

        bool AddSkill(const Ref<UserSkill>& skill);
        void AddDamage(const UserBattleOtomo& unit, int base, int skill, int guard, bool display);
        Ref<Battle::Damage> GetDamage(int objectId) const { return damages.Get(objectId); }
        Ref<Battle::Damage> GetDamage(const UserBattleOtomo& unit) const;
        Ref<Battle::Damage> GetDamageEffects(const UserBattleOtomo& unit) const { return GetDamage(unit); }
        void AddDamageEffects(const UserBattleOtomo& unit, const Ref<Battle::Damage::Effect>& effect);
        void AddDamageEffects(const UserBattleOtomo& unit, Battle::DamageEffectType type,
                              Battle::DamageEffectResult result);
        void AddDamageEffects(const UserBattleOtomo& unit, OtomoParamType type, int value);
        void AddUpdateParamUnit(const Ref<UserBattleOtomo>& unit);
        const std::vector<Ref<UserBattleOtomo>>& UpdateParamUnits() const { return _updateParams; }
        void AddRevive(const Ref<Battle::Revive>& revive) { _revives.push_back(revive); }
        void ClearRevive() { _revives.clear(); }
        const std::vector<Ref<Battle::Revive>>& Revives() const { return _revives; }
    };

    // Binds the command to an explore, as Execute does, without running it.
    void _Bind(const Ref<Battle::IExploreState>& explore);
    void _InitBattle();
    std::vector<Ref<UserBattleOtomo>> GetOrder();
    std::vector<Ref<UserBattleOtomo>> GetOrderSpeed(std::initializer_list<UnitType> types);
    std::vector<Ref<UserBattleOtomo>> GetOrderAvatar();
    std::vector<Ref<UserBattleOtomo>> GetOrderHeroSkill(int objectId);
    static bool SpeedComp(const UserBattleOtomo& a, const UserBattleOtomo& b);
    void _AttackMain(const Ref<UserBattleOtomo>& unit);
    bool _AttackSub(AttackWork& work);
    int GetTargetID(const UserBattleOtomo& unit) const;
    std::vector<Ref<UserBattleOtomo>> SelectTargets(UnitType targetType, int targetId, OtomoCondition condition,
                                                    Range range);
    Ref<Battle::Damage> _CalcDamage(AttackWork& work, const Ref<UserBattleOtomo>& target);
    float _CalcBaseDamage(const UserBattleOtomo& attacker, const UserBattleOtomo& target,
                          const std::vector<Ref<UserSkill>>& skills, float storePower, bool& forceZero, bool& minusOk);
    float _CalcBaseDamageCut(float baseDamage, const UserBattleOtomo& target, bool minusOk, bool& zeroOk,
                             int& guardDamage);
    void _InvokeSkills(AttackWork& work);
    bool _IsInvokeSkill(int skillRate, int skillLv, int accRate, bool isYell) const;
    void _CheckStorePowerBuffStatus(AttackWork& work);
    void _TurnEnd();
    Ref<Battle::ResultUnitAction> _MakeResultUnitActionEndTurn();
    Ref<Battle::ResultUnitAction> _MakeResultUnitUpdate();
    Ref<Battle::ResultUnitAction> _MakeResultUnitActionEndBattle();
    Ref<Battle::Work> BattleWork() const { return _work; }
    bool _IsYell() const;
    int _CaptureChance(const UserBattleOtomo& enemy, const Ref<FarmItemUse>& use);

    void _SetupCommand();
    void _AttackCommand();
    void _YellCommand();
    void _CaptureCommand();
    void _ToolCommand();
    void _ToolAttackCommand();
    void _SpecialCommand();
    void _FormChangeCommand();
    void _FormChangeCommandReturn();

    void _IteInitBattle();
    void _IteUnitAction();
    void _IteNextTurn();
    void _IteCaptureSuccess();
    void _IteCaptureFailEscape();
    void _IteCaptureFailAttack();
    void _IteTurnEnd();
    void _IteYell();
    void _IteTool();
    void _IteToolAttackStart();
    void _IteToolAttackEnd();
    void _IteFormChange();
    void _IteFormChangeReturn();
    void _IteSpecialStart();
    void _IteSpecialEnd();

    bool _IsBattleEnd() const { return _battleResultType != Battle::ActionType::None; }
    void _CheckDecision();
    Ref<UserBattleOtomo> _GetCurUnit(int objectId) const;
    Ref<UserBattleOtomo> _GetNewUnit(int objectId) const;
    const std::vector<Ref<UserBattleAccessory>>& _Accessories() const;

    OrderedMap<int, Ref<Battle::Damage>> _CalcDamageTargets(AttackWork& work);
    void _SetDamageReference(AttackWork& work);
    void _SetDamageReferenceToTarget(AttackWork& work, int objectId);
    void _SetDamageReferenceToMine(AttackWork& work, int objectId);
    void _SetSkillReferenceToOther(AttackWork& work);
    Ref<Battle::Revive> _CheckRevive(const Ref<UserBattleOtomo>& unit);
    void _UpdateUnitParams(AttackWork& work);
    Ref<Battle::ResultUnitAction> _MakeResultUnitActionAttack(AttackWork& work, bool isInvokeSkill);
    void _FormChangeWeakReturnCheck();
    void _FormChangeReturnCheck();

    bool _InvokeCPUSkill(AttackWork& work, std::vector<Ref<UserSkill>>& insSkills);
    void _CheckInvokeSkill(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillAny(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillAddParam(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillWhole(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillSpDamage(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillRandomTarget(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillStorePower(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillHeroAddParam(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillHeroRecover(AttackWork& work, const Ref<UserSkill>& skill);
    void _CheckInvokeSkillDamageCut(AttackWork& work, const Ref<UserSkill>& skill);
    Ref<OtomoSpecial> _HeroSpecial(const UserBattleOtomo& unit) const;
    void _SetSkillReferenceAddParam(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit,
                                    const Ref<UserBattleOtomo>& newUnit, OtomoCondition prevCondition, bool isQuick,
                                    bool isHero);
    void _SetSkillReferenceAbsorb(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit,
                                  const Battle::Damage& damage);
    void _SetSkillReferenceDiffRecover(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit);
    void _SetSkillReferenceAddRevive(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit);
    void _SetSkillReferenceAddDamageCut(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit,
                                        bool isCurUnit);
    void _SetSkillReferenceAddSuperRevive(AttackWork& work, UserSkill& skill, const Ref<UserBattleOtomo>& curUnit);
    std::vector<Ref<UserBattleOtomo>> _GetSkillReferenceTargets(AttackWork& work, const UserSkill& skill);

    void _TurnEndAccessory();
    void _TurnEndDamage();
    void _TurnEndHeroCharge();
    Ref<Battle::ResultUnitAction> _MakeResultUnitActionYellEnd();

    Ref<Battle::ResultUnitAction> _MakeResultUnitActionItemUse(const Ref<UserBattleOtomo>& toUnit,
                                                               const Ref<UserFarmItem>& useUserFarmItem);
    void _UseItemToUnit(const Ref<UserBattleOtomo>& toUnit, const Ref<FarmItemUse>& useItem, std::string& effectName,
                        Battle::ResultUnitAction& result);
    void _AddTrickSkillAllRangeSkill(UserBattleOtomo& unit);
    Ref<Battle::ResultUnitAction> _MakeResultUnitActionFormChange(const std::vector<Ref<UserBattleOtomo>>& units,
                                                                  bool isRescission);
    void _UpdateOtomoFormChange(const Ref<UserBattleOtomo>& unit, bool isRescission, const Battle::UnitTable& units,
                                const OrderedMap<int, std::vector<Ref<OtomoCharacter>>>& otomoCharacters);
    Ref<UserBattleOtomo> _FormChangeUnit();

private:
    using Step = void (ActionExploreSubBattle::*)();

    int _targetObjectId;
    int _coveringObjectId;
    int _useId;
    bool _isExploreMode;
    HeroSkillType _heroSkillType = HeroSkillType::Unknown;
    Battle::ActionType _battleResultType = Battle::ActionType::None;
    std::vector<Step> _executes;
    bool _isUseItemEnd = false;
    // The capture item.
    Ref<UserFarmItem> _useItem;

    Ref<Battle::IExploreState> _explore;
    Ref<Battle::Work> _work;
    Ref<BattleProgress> _progress;
};

}  // namespace MrlApp::Parts
