#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"

namespace MrlApp::Parts::UI {

// What the ocean map, the island map and the departure share.
struct OceanRules {
    // Messages over the sea's screens.
    static constexpr int CommonMessageOrder = UISortOrder::MessageOnModal;
    static constexpr int ExploreDialogOrder = UISortOrder::ItemDetailOnModal;
    static constexpr int ExploreSubDialogOrder = UISortOrder::NestedModal;

    // Some explore raid event is in its opening period.
    static bool IsRaidEventOpen();
    // The colour of a cost after the cut: blue when cheaper than the table's, red when dearer, else brown.
    static Color CostColor(int cost, int useEp);
    // On the way back to the farm: the situation of the event whose dialog led to sea, once.
    static Routine ShowEventOnLeaving();
    // Forgets the sea, island and point that the voyage was bound for.
    static void ForgetVoyage();
};

}  // namespace MrlApp::Parts::UI
