// The battle playback, not written yet: entering a battle says so and leaves the voyage where it is.
#include "common/NotYet.h"
#include "explore/battle/BattleRecords.h"
#include "explore/scene/ExploreEventManager.h"

namespace MrlApp::Scenes::Explore {

Routine ExploreEventManager::ExploreFuncBattleStart(std::string) {
    NotYet("ExploreBattle");
    co_return;
}
void ExploreEventManager::ExploreFuncBattleCommand() { NotYet("ExploreBattle"); }
Routine ExploreEventManager::ExploreFuncBattleAttack() {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::ExploreFuncBattleCommandEnd() {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::ExploreFuncBattleEnd() {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::ExploreFuncBattleLose() {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::ExploreFuncBattleContinue() {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::CheckBattleStart(bool) {
    NotYet("ExploreBattle");
    co_return;
}
void ExploreEventManager::CallBattleAvoid() { NotYet("ExploreBattle"); }
void ExploreEventManager::SetExploreQueue_BattleAttack() { NotYet("ExploreBattle"); }
void ExploreEventManager::SetExploreQueue_BattleYell() { NotYet("ExploreBattle"); }
Routine ExploreEventManager::LoadBattlePrtsPrefab() { co_return; }
Handle<SceneObject> ExploreEventManager::GetBtlPartsObj(int) { return nullptr; }
void ExploreEventManager::ClearBattleEffList() {}
void ExploreEventManager::ClearBattleEffect() {}
int ExploreEventManager::GetRebirthJewel() { return _usrBattle ? _usrBattle->rebirthJewel : 0; }
void ExploreEventManager::Revival() { NotYet("ExploreBattle"); }
void ExploreEventManager::AppealParty(bool) {}
void ExploreEventManager::ExitParty(float, float) {}
void ExploreEventManager::ReEnterPartyWait() {}
void ExploreEventManager::ReEnterParty(float) {}
void ExploreEventManager::RestartParty() {}
Routine ExploreEventManager::ExoloreLoseEnd_AvatorAction() { co_return; }
Routine ExploreEventManager::OnFormChange(int) {
    NotYet("ExploreBattle");
    co_return;
}
Routine ExploreEventManager::OnFormChangeReturn(int) {
    NotYet("ExploreBattle");
    co_return;
}
void ExploreEventManager::SetExploreFuncCapture(Ref<UserFarmItem>) { NotYet("ExploreBattle"); }
bool ExploreEventManager::CheckDamegeLabel(const std::string&) { return true; }
void ExploreEventManager::BattleEffect_SetEffectOneTime(const std::string&, const Handle<SceneObject>&, bool,
                                                        Callback<void(std::string)>, float, int) {}
void ExploreEventManager::BattleEffect_SetEffectOneTime(const std::string&, Vec2, bool, Callback<void(std::string)>,
                                                        float, int) {}
void ExploreEventManager::SetExpInfo(int, const std::string&, int, int, int, Vec2) {}
void ExploreEventManager::SetLvUpInfo(int, int, Vec2, float) {}
void ExploreEventManager::BtlActList_Create(const Ref<Parts::ActionExplore>& action) {
    _battleActionList = action->GetBattleActions();
    _actionListIdx = 0;
}
void ExploreEventManager::BtlActList_Clear() {
    _battleActionList.clear();
    _actionListIdx = 0;
}
float ExploreEventManager::SetDamageTextAndMotion(const Ref<Parts::Battle::ResultUnitAction>&, bool) { return 0; }
void ExploreEventManager::UpdateBattle(const Ref<Parts::Battle::ResultUnitAction>& action, bool) {
    if (action) action->UpdateBattle();
    UpdatePartyHp();
}
Routine ExploreEventManager::DeadMotionWait() { co_return; }
void ExploreEventManager::FlipEnemyParty() {}
void ExploreEventManager::DeadEnemyOff() {}
void ExploreEventManager::ScrollOutEnemyParty() {}
Handle<SceneObject> ExploreEventManager::BattleEffect_CreateEffectReUse(const std::string&, const Handle<SceneObject>&,
                                                                        bool, Callback<void(std::string)>, Callback<>,
                                                                        int) {
    return nullptr;
}
void ExploreEventManager::BattleEffect_RemoveEffect(const std::string&) {}
float ExploreEventManager::ActionUseEscapeItem() { return 0.3f; }

}  // namespace MrlApp::Scenes::Explore
