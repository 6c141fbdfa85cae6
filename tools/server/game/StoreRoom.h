#pragma once

#include "data/master/MasterFwd.h"
#include "server/game/Player.h"

namespace Server {

// The stores that grow for items rather than jewels: the chicks' house and the companions' deposit. Each step of
// an offer costs the same number of its item and adds that item's strength in room, up to the store's ceiling.
class StoreRoom {
public:
    static StoreRoom Exterior(const Player& player);
    static StoreRoom OtomoStore(const Player& player);

    int Capacity() const;
    // One offer for each item that pays.
    Ref<ResponseStoreExtendInfo> Offers() const;
    // Refuses an item that does not pay, a step count below 1, and room past the ceiling.
    void Extend(int farmItemId, int steps) const;

private:
    StoreRoom(const Player& player, FunctionType paidBy, int base, int ceiling, int Profile::* added)
        : _player(player), _paidBy(paidBy), _base(base), _ceiling(ceiling), _added(added) {}

    const Player& _player;
    FunctionType _paidBy;
    int _base;
    int _ceiling;
    int Profile::* _added;
};

}  // namespace Server
