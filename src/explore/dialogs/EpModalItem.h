#pragma once

#include "common/Prelude.h"
#include "data/rules/Utility.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The items carried for the menu's item and capture buttons; Use hands the chosen one to the director.
class EpModalItem {
public:
    // The end callback gets the menu number, or the cancel menu number when the list was closed.
    static void Create(Handle<ExploreEventManager> manager, Callback<void(int)> actionEnd,
                       GetWarehouseItemListType listType, int menuNo, int cancelMenuNo);
};

}  // namespace MrlApp::Scenes::Explore
