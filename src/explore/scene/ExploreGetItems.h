#pragma once

#include "common/Prelude.h"
#include "data/user/UserExplore.h"

namespace MrlApp::Parts {
class ActionExplore;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The treasures gathered on this voyage, as the menu's counter and the end dialog show them; rebuilt from the
// explore's progress whenever one may have been added, sold or posted.
class ExploreGetItems : public Object {
public:
    void InitGetExploreItems(Handle<ExploreEventManager> manager) { _expEvMgr = std::move(manager); }
    // Every treasure but the sold; in selection mode only those that may still be sold. Updates the menu.
    int UpdateGetItemList(bool selMode);
    int UpdateRaidBossGetItemList();
    void ClearGetItemList() { _getItemList.clear(); }
    int GetGetItemListCount() const { return static_cast<int>(_getItemList.size()); }
    std::vector<Ref<ExploreTreasureItem>>& GetItemList() { return _getItemList; }
    Ref<Parts::ActionExplore> ActionExplore();

private:
    static inline Handle<ExploreEventManager> _expEvMgr;
    Ref<Parts::ActionExplore> _actionExplore;
    std::vector<Ref<ExploreTreasureItem>> _getItemList;
};

}  // namespace MrlApp::Scenes::Explore
