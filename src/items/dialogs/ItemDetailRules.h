#pragma once

#include "items/dialogs/ModalItemDetail.h"

namespace MrlApp::Parts::UI {

// What the item detail offers for a farm item, given the farm on show. The owned item may be null.
struct ItemDetailRules {
    struct Actions {
        bool use = false;
        bool move = false;
        bool put = false;
        bool receive = false;
        bool attach = false;
        bool sell = false;
        bool discard = false;

        bool operator==(const Actions&) const = default;
    };

    Actions Allowed(ModalItemDetail::DispType display, const Ref<FarmItem>& master,
                    const Ref<UserFarmItem>& owned) const;
    // Why Allowed refuses Use, Move, Apply, Place, Sell or Discard, as a literal of the catalogue; empty for any other
    // action.
    std::string WhyNot(ModalItemDetail::ResultType action, ModalItemDetail::DispType display,
                       const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) const;
    // The earlier of its expiry and its period's end; 0 for neither.
    static std::int64_t TimeLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned);

    bool isMyFarm = false;
    bool isSubFarm = false;
    // The warehouse holds none of it: pointing to the warehouse would send the player to look for nothing.
    bool holdsNone = false;
};

}  // namespace MrlApp::Parts::UI
