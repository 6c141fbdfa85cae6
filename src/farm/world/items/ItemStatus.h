#pragma once

#include "common/Prelude.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectIcon.h"

namespace MrlApp::Scenes::Farm {

// A placed item's state, and the icons that it shows for it.
struct ItemStatus {
    // What counts besides the item's own records.
    struct Situation {
        // The player may work on it: on this farm at all, and by its operation's condition just now.
        bool isHelpable = true;
        bool isOperable = true;
        bool isClicked = false;
        // Asked only of an item whose operation icon is Function.
        bool isUsable = false;
        // The farm's owner has cared for the chicks.
        bool isPiyoCared = false;
    };

    // `otomo` is null unless the item is a companion.
    static ItemStatus Of(const FarmItem& master, const UserFarmItem& item, const Ref<UserOtomo>& otomo,
                         const Situation& situation);

    PartsItem::FarmStateType state = PartsItem::FarmStateType::None;
    std::vector<StateIcon> icons;
};

}  // namespace MrlApp::Scenes::Farm
