#pragma once

#include "actions/farm/IFarmMapPut.h"
#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

struct FarmItemPosition {
    int x = 0;
    int y = 0;

    bool operator==(const FarmItemPosition&) const = default;
};

// Finds room for items on the open farm's map. Outside a farm, and for an unknown master id, nothing fits.
class FarmItemPut {
public:
    // The number of rings that are searched.
    static constexpr int FIND_DISTANCE_MAX = 5;

    FarmItemPut();
    explicit FarmItemPut(const Ref<IFarmMapPut>& farmMap) : _farmMap(farmMap) {}

    void Put(const std::vector<Ref<UserFarmItem>>& items);
    void Put(int assetId, int farmItemId, int x, int y, int d);
    void Remove(int assetId, int farmItemId, int x, int y, int d);
    bool IsPut(int assetId, int farmItemId, int x, int y, int d) const;

    // Where it fits on one ring around (orgx, orgy). Ring 0 touches the item's footprint.
    std::vector<FarmItemPosition> FindEmpties(int assetId, int farmItemId, int distance, int orgx, int orgy,
                                              int d) const;
    // The nearest ring with room in front of the cell, or else with any room.
    std::vector<FarmItemPosition> FindEmpties(int assetId, int farmItemId, int x, int y, int d) const;
    // With `isOrigin` the cell itself is the last resort.
    std::optional<FarmItemPosition> FindEmpty(int assetId, int farmItemId, int x, int y, int d, bool isOrigin) const;

private:
    Ref<IFarmMapPut> _farmMap;
};

}  // namespace MrlApp::Parts
