#pragma once

#include "explore/view/PartsBattleItem.h"

namespace MrlApp::Scenes::Explore {

// A companion or an enemy on the field: the poses both take, and their revive on the spot. Each side leaves the
// field its own way.
class PartsBattleFighter : public PartsBattleItem {
public:
    void BattleWaitAnimation();
    void AttackAnimation(bool isDirect);
    void DamegeAnimation();
    void DamageWaittAnimation();
    void RecoverAnimation();
    void SkillAnimation();
    void AutoReciveAnimation();
    Routine CallAutoReciveAnimation();
    void ReviveAfter();
    virtual void EscapeAnimation() = 0;
    void SetOtomoApraxia();

protected:
    std::string _IdleLabel(const char* normal = "standby6");
    // While its own revive motion plays.
    virtual void _ShowShadow(bool /*shown*/) {}
};

}  // namespace MrlApp::Scenes::Explore
