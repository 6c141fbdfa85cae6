#pragma once

#include "explore/view/PartsBattleItem.h"

namespace MrlApp::Scenes::Explore {

// The player's own figure at the head of the party: it cheers, uses items and flees a lost battle.
class PartsBattleAvatar : public PartsBattleItem {
public:
    // Row 0 the start point, row 1 the main point.
    static constexpr float _pos_avatar[2][2] = {{-1310, -30}, {-430, -80}};
    static constexpr float _pos_avatar_raid[2][2] = {{-1400, -70}, {-520, -120}};

    static Handle<PartsBattleAvatar> CreateInstanceAvatar(const Handle<ExploreEventManager>& manager,
                                                          const std::string& baseObjName, float size,
                                                          std::uint8_t avatarType, short index);

    Vec2 GetStartPos() const;
    Vec2 GetMainPos() const;
    void SetStartPos();
    void InitCharDisplay();
    void ResizeCharDisplay(float size);
    void SetSortOrder() { PartsBattleItem::SetSortOrder(10); }
    void ActionJumpIn();
    void ActionWalkIn(float time);
    void ActionWalkInWait();
    void ActionYell();
    void ActionItemUse();
    void ApealAnimation();
    void AttackAnimation();
    void RaidAttackYell() { AttackAnimation(); }
    void WaitAnimation() { StartAnimationLoop("standby4"); }
    void BattleWaitAnimation() { StartAnimationLoop("standby4"); }
    Routine ActionEscape();
};

}  // namespace MrlApp::Scenes::Explore
