/*
 * Rebuilds the list of treasures gathered on the voyage by filtering the explore action's full
 * treasure list on each item's state. The ordinary rebuild also hands the new count to the menu
 * and has it redraw its icons; the raid-boss rebuild changes the list alone.
 */
#include "explore/scene/ExploreGetItems.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "explore/actions/ActionExplore.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreMenu.h"

namespace MrlApp::Scenes::Explore {

Ref<Parts::ActionExplore> ExploreGetItems::ActionExplore() {
    if (!_actionExplore) _actionExplore = Make<Parts::ActionExplore>(GameManager::UserData->Profile);
    return _actionExplore;
}

int ExploreGetItems::UpdateGetItemList(bool selMode) {
    _getItemList.clear();
    for (const auto& item : ActionExplore()->GetTreasureAllItems()) {
        if (item->state == ExploreTreasureState::Sold) continue;
        if (selMode && item->state != ExploreTreasureState::Normal) continue;
        _getItemList.push_back(item);
    }
    // Runs after the list is filled, since the menu takes both count and icons from it.
    if (const auto manager = _expEvMgr)
        if (const auto menu = manager->ExploreMenuMgr()) {
            menu->SetOtakaraCount(GetGetItemListCount());
            menu->UpdateOtakaraIcon();
        }
    return GetGetItemListCount();
}

int ExploreGetItems::UpdateRaidBossGetItemList() {
    _getItemList.clear();
    for (const auto& item : ActionExplore()->GetTreasureAllItems())
        if (item->state == ExploreTreasureState::Post) _getItemList.push_back(item);
    return GetGetItemListCount();
}

}  // namespace MrlApp::Scenes::Explore
