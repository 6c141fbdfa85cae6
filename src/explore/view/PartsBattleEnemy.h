#pragma once

#include "explore/view/PartsBattleFighter.h"

namespace MrlApp::Scenes::Explore {

// One enemy of a battle: it comes in from the right, is tapped to be the companions' target, attacks, is hit, may
// revive by itself and runs off when it is down or breaks out of a capture.
class PartsBattleEnemy : public PartsBattleFighter {
public:
    // [enemy count - 1][slot]; 9999 beyond the count.
    static const float _pos_enemy_x[5][5];
    static const float _pos_enemy_y[5][5];
    static constexpr float EntryShift = 1334;

    static Handle<PartsBattleEnemy> CreateInstanceEnemy(const Handle<ExploreEventManager>& manager, int charNo,
                                                        const Ref<UserBattleOtomo>& enemyData, float size);

    Ref<UserBattleOtomo> GetUsrBtOtomo() override { return enemyData; }
    void DestroyEnemy();
    void SetEnemyTapFunc();
    void EnemyTapFunc();
    void CloseTargetMark();
    int GetEnemyNo() const { return _charNo >= 10 && _charNo <= 14 ? _charNo - 10 : 0; }
    Vec2 GetMainPos() const;
    Vec2 GetStartPos() const { return GetMainPos() + Vec2{EntryShift, 0}; }
    void SetStartPos(bool flip);
    void InitCharDisplay(bool flip);
    void ActionWalkIn(float time, Callback<> endAction);
    void ActionScrollIn();
    void ActionScrollInEnd() {}

    void SpecialAnimation(const std::string& specialName);
    void SpecialEnd() { BattleWaitAnimation(); }
    void AvoidAnimation();
    void ReviveAnimation();
    void EscapeAnimation() override;

    Ref<UserBattleOtomo> enemyData;
};

}  // namespace MrlApp::Scenes::Explore
