// Item use during a voyage, not written yet.
#include "common/NotYet.h"
#include "explore/scene/ExploreEventManager.h"

namespace MrlApp::Scenes::Explore {

Routine ExploreEventManager::ExploreFuncUseEscapeItem(bool) {
    NotYet("ExploreItemUse");
    co_return;
}
Routine ExploreEventManager::ExploreFuncUseBattleEndItem() {
    NotYet("ExploreItemUse");
    co_return;
}
Routine ExploreEventManager::ExploreFuncItemUseOtomo() {
    NotYet("ExploreItemUse");
    co_return;
}
Routine ExploreEventManager::ExploreFuncItemUseNG() {
    NotYet("ExploreItemUse");
    co_return;
}
void ExploreEventManager::SetExploreFuncItemUse(int, Ref<UserFarmItem>) { NotYet("ExploreItemUse"); }
bool ExploreEventManager::IsItemUseMode() const { return false; }
bool ExploreEventManager::IsItemUseBattleMode() const { return false; }
Routine ExploreEventManager::CallUseItemEnd() { co_return; }
int ExploreEventManager::GetItemUseModeNo() const { return 0; }
void ExploreEventManager::ClearItemUseMode(bool) {}
void ExploreEventManager::ItemUseToOtomo(int) {}
void ExploreEventManager::ItemUseToEnemy(int) {}

}  // namespace MrlApp::Scenes::Explore
