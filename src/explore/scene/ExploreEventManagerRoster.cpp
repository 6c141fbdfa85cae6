// The party and the enemies on screen. Until their views are drawn, the roster is empty and the party's motions
// are quiet, so that a voyage can be sailed without them.
#include "common/NotYet.h"
#include "explore/scene/ExploreEventManager.h"

namespace MrlApp::Scenes::Explore {

Routine ExploreEventManager::Items_Init() {
    _exploreItemsSystem->IsReady = true;
    _exploreItemsSystem->IsPartyReady = true;
    co_return;
}
void ExploreEventManager::Items_Update() {}
Routine ExploreEventManager::CreateParty(Ref<UserFarmInfo>, bool) { co_return; }
void ExploreEventManager::ResizeParty() {}
void ExploreEventManager::RestartItems_Init() {}
void ExploreEventManager::InitExploreStart() {}
void ExploreEventManager::InitAreaStart() {
    BtlInfo()->ClearState = 0;
    BtlInfo()->AutoBattle->ClearMode();
}
void ExploreEventManager::UpdatePartyHp() {}
void ExploreEventManager::WaitParty() { StopPlaySE_Run(); }
void ExploreEventManager::ActionJumpIn() {}
void ExploreEventManager::RunParty(float, float) {}
void ExploreEventManager::RetireParty() { StopPlaySE_Run(); }
void ExploreEventManager::ClearBattleData(bool) {}
Handle<PartsBattlePartner> ExploreEventManager::GetOtomoStatus(int) { return nullptr; }
Handle<PartsBattleEnemy> ExploreEventManager::GetEnemyStatus(int) { return nullptr; }
Handle<PartsBattlePartner> ExploreEventManager::GetOtomoDataFromId(int) { return nullptr; }
Handle<PartsBattleEnemy> ExploreEventManager::GetEnemyDataFromId(int) { return nullptr; }
int ExploreEventManager::GetOtomoObjectId(int) { return 0; }
bool ExploreEventManager::SetDefenceCharId(int charId) {
    if (IsRaid()) return false;
    BtlInfo()->Defence_CharId = charId;
    return true;
}
void ExploreEventManager::ClearDefenceCharId(int charId) {
    if (BtlInfo()->Defence_CharId == charId) BtlInfo()->Defence_CharId = 0;
}
void ExploreEventManager::TargetMarkOn(Vec2) {}
void ExploreEventManager::TargetMarkOff() {}
void ExploreEventManager::SetOtomoGardPos(int) {}
ExploreEventManager::RestartState ExploreEventManager::CheckRestatPartyState() { return RestartState::Non; }
Routine ExploreEventManager::CharIconPushFunc(std::any) { co_return; }
Routine ExploreEventManager::CharIconLongPushFunc(std::any) { co_return; }
void ExploreEventManager::UpdateCharIconAll() {}

}  // namespace MrlApp::Scenes::Explore
