#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserAccessory.h"

namespace MrlApp::Parts {

// A list of accessories with their effects in battle: those equipped on the farm, unless others are imported.
class AccessoryManager : public Object {
public:
    const std::vector<Ref<UserAccessory>>& Items();
    // Every effect, in the order of the accessories.
    std::vector<Ref<UserBattleAccessory>> BattleAccessories();
    // The next reading looks at the farm again.
    void Clear() { _items.reset(); }

    // What the server lets the party take along, as the effects of a single accessory.
    void ImportFromExploreResponse(const std::vector<Ref<Response::BattleAccessory>>& records);
    // Saved accessories, whose links to the master tables it restores.
    void Import(const std::vector<Ref<UserAccessory>>& userAccessories);

private:
    static std::vector<Ref<UserAccessory>> _GetItems();

    std::optional<std::vector<Ref<UserAccessory>>> _items;
};

}  // namespace MrlApp::Parts
