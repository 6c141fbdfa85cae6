#pragma once

#include "explore/view/PartsBattleItem.h"

namespace MrlApp::Scenes::Explore {

// The raid boss in a raid battle: it stands on the right, trades the raid attack arc with the party, reacts to
// hits and leaves to the right when it is beaten.
class PartsRaidBoss : public PartsBattleItem {
public:
    // Low on the sand: its crown, and its lunge as it rears up, stay below the damage number above the middle.
    static constexpr Vec2 MainPos{350, -290};
    static constexpr float EntryX = 1684;
    static constexpr Vec2 EscapePos{1550, -60};

    static Handle<PartsRaidBoss> CreateInstanceRaidBoss(const Handle<ExploreEventManager>& manager,
                                                        const Ref<UserRaidboss>& raidBoss, float size);

    void SetupRaidBoss(const Ref<UserRaidboss>& raidBoss) { _raidBossInfo = raidBoss; }
    int GetFarmId() const;
    void DestroyChar();

    Vec2 GetMainPos() const { return MainPos; }
    Vec2 GetStartPos() const;
    Vec2 GetEscapePos(bool isEscpae) const { return isEscpae ? EscapePos : MainPos; }
    void SetStartPos(bool flip);
    void InitCharDisplay(bool flip);
    void ActionWalkIn(float time, Callback<> endAction);
    void ActionScrollIn();

    void BattleWaitAnimation();
    void DamageWaittAnimation() { BattleWaitAnimation(); }
    void DamegeAnimation();
    void AttackAnimation();
    void RaidAttacklAnimation() { AttackAnimation(); }
    void RaidDamegeAnimation();
    void ApealAnimation();
    void SkillAnimation();
    void RecoverAnimation() {}
    void AvoidAnimation();
    void EscapeAnimation();
    void BattleAfter();
    void SetOtomoApraxia() { _NoActive = true; }

private:
    std::string _IdleLabel();

    Ref<UserRaidboss> _raidBossInfo;
};

}  // namespace MrlApp::Scenes::Explore
