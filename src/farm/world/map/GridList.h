#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "data/master/MasterFwd.h"
#include "farm/world/map/Footprint.h"
#include "farm/world/map/GridData.h"

namespace MrlApp::Scenes::Farm {

// Every cell of the farm. Cells outside the grid pass no test.
class GridList : public Object {
public:
    // Where the object behind an occupant lies, if there is one.
    using FootprintFinder = Callback<std::optional<Footprint>(const GridItemData& item)>;

    GridList(const Master::MapAttribute& ground, FootprintFinder findFootprint);

    // A footprint that leaves the grid is logged and skipped.
    void Put(const GridItemData& item, const Footprint& cells);
    void Remove(int assetId, int farmItemId, const Footprint& cells);
    void Dispose();

    // Every cell, and the join rule.
    bool IsPut(const SpotRule& rule, const Footprint& cells) const;
    // One cell, which with isEnd may be shared with the end of another piece of the same fence.
    bool IsPutGridLenAttr(const SpotRule& rule, int gridX, int gridY, bool isEnd) const;
    bool IsPutGridJoin(const SpotRule& rule, const Footprint& cells) const;
    // These two look at the ground only.
    bool IsMove(const Footprint& cells, int attr) const;
    bool IsGridAttr(int gridX, int gridY, int attr) const;
    // Where the player's avatar stands counts as blank.
    std::vector<PositionInt16> GetBlankList(const Footprint& cells, int len, int attr) const;

    // Null outside the grid.
    const GridData* GetGrid(int gridX, int gridY) const;

private:
    bool _IsFenceEnd(const GridItemData& occupant, int fenceNo, int gridX, int gridY) const;

    std::vector<GridData> _grids;
    FootprintFinder _findFootprint;
};

}  // namespace MrlApp::Scenes::Farm
