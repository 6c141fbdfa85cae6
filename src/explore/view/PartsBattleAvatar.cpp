/*
 * Builds the player's figure and moves it between a start point off to the left and its main point
 * in the party. Raids have their own pair of points, chosen on each request from the event
 * manager. One-shot animations pass a wait animation as their callback, so the figure falls back
 * into its standing loop.
 */
#include "explore/view/PartsBattleAvatar.h"

#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Scenes::Explore {

Handle<PartsBattleAvatar> PartsBattleAvatar::CreateInstanceAvatar(const Handle<ExploreEventManager>& manager,
                                                                  const std::string&, float size, std::uint8_t, short) {
    const auto drawing = HObjectAvatar::CreateInstance(manager->Owner(), {0, 0, 0});
    const auto unit = drawing->GO()->AddComponent<PartsBattleAvatar>();
    unit->Setup(drawing, manager, 0, 0, size, false);
    // Registers the figure with the scene's display list, through which it follows the time scale.
    if (ExploreManager::Instance) ExploreManager::Instance->AddDisplayObj(unit->AsBattleItem());
    return unit;
}

Vec2 PartsBattleAvatar::GetStartPos() const {
    // Without a manager the normal table is used. In a raid the start is (-1400, -70), otherwise
    // (-1310, -30).
    const auto& table = _expEvMgr && _expEvMgr->IsRaid() ? _pos_avatar_raid : _pos_avatar;
    return {table[0][0], table[0][1]};
}

Vec2 PartsBattleAvatar::GetMainPos() const {
    const auto& table = _expEvMgr && _expEvMgr->IsRaid() ? _pos_avatar_raid : _pos_avatar;
    return {table[1][0], table[1][1]};
}

void PartsBattleAvatar::SetStartPos() {
    SetFlip(true);
    const Vec2 start = GetStartPos();
    SetPos(start.x, start.y);
}

void PartsBattleAvatar::InitCharDisplay() {
    SetStartPos();
    SetScale(charSize);
    SetShow();
}

void PartsBattleAvatar::ResizeCharDisplay(float size) {
    charSize = size;
    SetScale(size);
}

void PartsBattleAvatar::ActionJumpIn() {
    const Vec2 start = GetStartPos();
    const Vec2 main = GetMainPos();
    SetPos(start.x, start.y);
    Jump(main.x, main.y, false, 0.4f, 0, 64);
}

// Walks along x alone and keeps the current height, so outside raids x goes from -1310 to -430 in
// the given time.
void PartsBattleAvatar::ActionWalkIn(float time) {
    SetPos(GetStartPos().x, GetCharPosition().y);
    MoveAnimeTimer(time, GetMainPos().x);
}

void PartsBattleAvatar::ActionWalkInWait() { SetPos(GetStartPos().x, GetCharPosition().y); }

void PartsBattleAvatar::ActionYell() {
    if (_expEvMgr) _expEvMgr->PlaySE_Yell(0);
    StartAnimation("cheer", Bind(this, &PartsBattleAvatar::BattleWaitAnimation));
}

void PartsBattleAvatar::ActionItemUse() { StartAnimation("use1", Bind(this, &PartsBattleAvatar::BattleWaitAnimation)); }

void PartsBattleAvatar::ApealAnimation() { StartAnimation("use1", Bind(this, &PartsBattleAvatar::WaitAnimation)); }

void PartsBattleAvatar::AttackAnimation() {
    StartAnimation("use1", Bind(this, &PartsBattleAvatar::BattleWaitAnimation));
}

// Hops on the spot, turns round and runs 500 units to the left. The position is read before the
// hop, so the run is measured from where the figure stood: from x = -430 it ends at -930. The last
// wait matches the run's 1.5 seconds, so a caller that awaits this resumes as the run is due to
// end.
Routine PartsBattleAvatar::ActionEscape() {
    const Vec2 at = GetCharPosition();
    co_await StartRoutine(this, JumpAndAction(at.x, at.y, false, 0.36f, 0, 80, {}));
    SetFlip(false);
    MoveAnimeTimer(1.5f, at.x - 500);
    co_await UnscaledSeconds(1.5);
}

}  // namespace MrlApp::Scenes::Explore
