/*
 * Decides which skill slots an enemy uses in an action, with one class for each script type.
 * Create picks the class, SetParam loads the situation and empties both slot lists, and Excecute
 * then fills them and returns how they are to be read. State and Work carry a script's memory:
 * they come in through SetParam and may be changed by Excecute, so they have to be read back
 * afterwards.
 */
#include "explore/battle/ExploreEnemyAI.h"

#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"

namespace MrlApp::Parts::AI {

Ref<ExploreEnemyAIBase> ExploreEnemyAIBase::Create(int type) {
    switch (type) {
        case 1: return Make<ExploreEnemyAI1>();
        case 2: return Make<ExploreEnemyAI2>();
        case 3: return Make<ExploreEnemyAI3>();
        case 4: return Make<ExploreEnemyAI4>();
        case 5: return Make<ExploreEnemyAI5>();
        case 6: return Make<ExploreEnemyAI6>();
        case 7: return Make<ExploreEnemyAI7>();
        case 8: return Make<ExploreEnemyAI8>();
        default: return nullptr;
    }
}

void ExploreEnemyAIBase::SetParam(const UserBattleOtomo& myUnit, int myTeamNum, int enemyTeamNum, int nowTurn,
                                  const std::vector<std::int16_t>& paramList, int myState, int myWork) {
    const int max = myUnit.Vit->Max();
    // A maximum of 0 reads as 0 percent, which avoids the division.
    MyHP = max > 0 ? static_cast<int>(static_cast<float>(myUnit.Vit->cur) / static_cast<float>(max) * 100.0f) : 0;
    MyNum = myTeamNum;
    EnNum = enemyTeamNum;
    Turn = nowTurn;
    Params = paramList;
    State = myState;
    Work = myWork;
    Skills.clear();
    ExcludeSkills.clear();
}

AIResult ExploreEnemyAI1::Excecute() {
    if (MyHP >= P(0)) return AIResult::Manual;
    // The three rolls are independent, so from none to all three slots may be chosen.
    for (int slot = 1; slot <= 3; ++slot)
        if (Utility::Rate(P(slot))) _Add(slot);
    return AIResult::Manual;
}

AIResult ExploreEnemyAI2::Excecute() {
    _Exclude(1);
    _Exclude(2);
    if (MyHP >= 50) {
        if (_Divides(5, Turn)) _Add(1);
        return AIResult::ManualAuto;
    }
    // Turn 8 chooses both slots, turn 2 only slot 3, and an odd turn none.
    if (_Divides(8, Turn)) _Add(2);
    if (_Divides(2, Turn)) _Add(3);
    return AIResult::Manual;
}

AIResult ExploreEnemyAI3::Excecute() {
    if (State >= 1) {
        if (!_Divides(3, Turn - Work)) return AIResult::Manual;
        _Add(2);
        return AIResult::ManualAuto;
    }
    // The switch takes effect from the next action. If it happens in turn 7, slot 2 follows in
    // turns 10, 13 and so on.
    if (MyHP <= 49) {
        State = 1;
        Work = Turn;
    }
    if (Utility::Rate(30)) _Add(1);
    return AIResult::ManualAuto;
}

AIResult ExploreEnemyAI4::Excecute() {
    _Exclude(1);
    _Exclude(2);
    if (State == 1) {
        _Add(2);
        State = 2;
    } else if (State == 0 && MyHP <= P(2)) {
        State = 1;
    }
    // The periodic skill gives way to the one chosen above, and a P(1) below 2 turns it off.
    if (Skills.empty() && P(1) >= 2 && _Divides(P(1), Turn)) _Add(1);
    return AIResult::ManualAuto;
}

AIResult ExploreEnemyAI5::Excecute() {
    _Exclude(1);
    if (Turn < P(1)) return AIResult::ManualAuto;
    // State counts the uses up to P(2); a P(2) of 0 means no limit.
    if (State < P(2)) {
        _Add(1);
        ++State;
    } else if (P(2) == 0) {
        _Add(1);
    }
    return AIResult::ManualAuto;
}

AIResult ExploreEnemyAI6::Excecute() {
    _Exclude(1);
    if (MyNum <= P(1)) _Add(1);
    return AIResult::ManualAuto;
}

AIResult ExploreEnemyAI7::Excecute() {
    for (int slot = 1; slot <= 3; ++slot) _Exclude(slot);
    if (State == 1) {
        _Add(3);
        State = 2;
    } else if (State == 0 && MyHP <= P(2)) {
        State = 1;
    }
    if (Skills.empty() && P(1) >= 2 && _Divides(P(1), Turn)) {
        _Add(1);
        _Add(2);
    }
    return AIResult::ManualAuto;
}

// Unlike ExploreEnemyAI7, slot 3 is used in the same action in which HP reaches P(2), not in the
// next.
AIResult ExploreEnemyAI8::Excecute() {
    for (int slot = 1; slot <= 3; ++slot) _Exclude(slot);
    if (State == 0 && MyHP <= P(2)) {
        _Add(3);
        State = 1;
    }
    if (Skills.empty() && P(1) >= 2 && _Divides(P(1), Turn)) {
        _Add(1);
        _Add(2);
    }
    return AIResult::ManualAuto;
}

}  // namespace MrlApp::Parts::AI
