#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts::AI {

// Auto: the ordinary roll with every skill. Manual: the chosen slots only, none when none was chosen. ManualAuto: the
// chosen slots, or the ordinary roll without the excluded ones.
NAMED_ENUM(AIResult, std::uint8_t, Auto, Manual, ManualAuto);

// An enemy's behaviour script: which of its skill slots (from 1, in the order it owns them) to use in one action.
// It keeps two numbers in the unit between actions.
class ExploreEnemyAIBase : public Object {
public:
    // Null for a type without a script.
    static Ref<ExploreEnemyAIBase> Create(int type);

    void SetParam(const UserBattleOtomo& myUnit, int myTeamNum, int enemyTeamNum, int nowTurn,
                  const std::vector<std::int16_t>& paramList, int myState, int myWork);
    virtual AIResult Excecute() { return AIResult::Auto; }

    // In percent of the maximum, truncated.
    int MyHP = 0;
    int MyNum = 0;
    int EnNum = 0;
    int Turn = 0;
    std::vector<std::int16_t> Params;
    int State = 0;
    int Work = 0;
    std::vector<std::int16_t> Skills;
    std::vector<std::int16_t> ExcludeSkills;

protected:
    // A parameter that the master leaves out reads 0.
    int P(int index) const { return index < CountOf(Params) ? Params[index] : 0; }
    void _Add(int slot) { Skills.push_back(static_cast<std::int16_t>(slot)); }
    void _Exclude(int slot) { ExcludeSkills.push_back(static_cast<std::int16_t>(slot)); }
    bool _Divides(int divisor, int value) const { return divisor != 0 && value % divisor == 0; }
};

class ExploreEnemyAI1 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI2 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI3 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI4 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI5 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI6 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI7 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};
class ExploreEnemyAI8 : public ExploreEnemyAIBase {
public:
    AIResult Excecute() override;
};

}  // namespace MrlApp::Parts::AI
