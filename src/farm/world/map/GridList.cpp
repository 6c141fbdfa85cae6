/*
 * Stores the farm's cells in one flat list and answers for a whole footprint by asking its cells.
 * Put and Remove write or erase an occupant in each cell it covers, so both need the same
 * footprint, or entries stay behind. The placement test combines each cell's occupants, level and
 * kind with shared fence ends and the ground along the edges.
 */
#include "farm/world/map/GridList.h"

#include "data/master/MapAttribute.h"
#include "farm/world/FarmTools.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

namespace {

constexpr Footprint WholeGrid{0, 0, AreaGridMaxW, AreaGridMaxH};
constexpr int MyAvatarAssetId = -1;

int IndexOf(int gridX, int gridY) { return gridY * AreaGridMaxW + gridX; }

bool IsWithinGrid(const Footprint& cells) {
    // Two opposite corners are enough, as a footprint is a rectangle.
    return FarmTools::IsInGrid(cells.x, cells.y) && FarmTools::IsInGrid(cells.LastX(), cells.LastY());
}

}  // namespace

GridList::GridList(const Master::MapAttribute& ground, FootprintFinder findFootprint)
    : _findFootprint(std::move(findFootprint)) {
    _grids.reserve(AreaGridMax);
    // ForEachCell goes row after row, the order that IndexOf relies on.
    WholeGrid.ForEachCell([&](int x, int y) { _grids.emplace_back(ground.Get(x, y)); });
}

const GridData* GridList::GetGrid(int gridX, int gridY) const {
    return FarmTools::IsInGrid(gridX, gridY) ? &_grids[IndexOf(gridX, gridY)] : nullptr;
}

void GridList::Put(const GridItemData& item, const Footprint& cells) {
    if (!IsWithinGrid(cells))
        return Log::Warning(fmt::format("asset {} at {}, {} lies outside the farm", item.AssetId, cells.x, cells.y));
    cells.ForEachCell([&](int x, int y) { _grids[IndexOf(x, y)].Put(item); });
}

void GridList::Remove(int assetId, int farmItemId, const Footprint& cells) {
    if (IsWithinGrid(cells))
        cells.ForEachCell([&](int x, int y) { _grids[IndexOf(x, y)].Remove(assetId, farmItemId); });
}

void GridList::Dispose() {
    for (GridData& cell : _grids) cell.Dispose();
}

bool GridList::IsPut(const SpotRule& rule, const Footprint& cells) const {
    return cells.AllCells([&](int x, int y) { return IsPutGridLenAttr(rule, x, y, cells.IsEndCell(x, y)); }) &&
           IsPutGridJoin(rule, cells);
}

bool GridList::IsPutGridLenAttr(const SpotRule& rule, int gridX, int gridY, bool isEnd) const {
    const GridData* cell = GetGrid(gridX, gridY);
    if (!cell) return false;
    if (cell->IsPut(rule.assetId, rule.len, rule.attr)) return true;
    // A taken cell will still do where two pieces of one fence family meet. It must be an end of
    // both, and the first occupant speaks for the cell.
    return isEnd && rule.fenceNo > 0 && !cell->Items().empty() &&
           _IsFenceEnd(cell->Items().front(), rule.fenceNo, gridX, gridY);
}

bool GridList::_IsFenceEnd(const GridItemData& occupant, int fenceNo, int gridX, int gridY) const {
    if (occupant.FenceNo != fenceNo) return false;
    const auto piece = _findFootprint(occupant);
    return piece && piece->IsEndCell(gridX, gridY);
}

// One cell of the wanted kind beside the footprint is enough, and diagonal cells do not count: 2
// by 1 cells at 5, 5 look at 4, 5 and 7, 5, and at columns 5 and 6 of rows 4 and 6.
bool GridList::IsPutGridJoin(const SpotRule& rule, const Footprint& cells) const {
    if (rule.join == AttrAll) return true;
    const auto isOther = [&](int x, int y) {
        const GridData* cell = GetGrid(x, y);
        return !cell || !cell->IsJoinAttr(rule.assetId, rule.join);
    };
    const auto [x, y, w, h] = cells;
    const std::array<Footprint, 4> edges{{{x - 1, y, 1, h}, {x + w, y, 1, h}, {x, y - 1, w, 1}, {x, y + h, w, 1}}};
    // AllCells stops at the first cell that is not other, so false means a match.
    return std::ranges::any_of(edges, [&](const Footprint& edge) { return !edge.AllCells(isOther); });
}

bool GridList::IsMove(const Footprint& cells, int attr) const {
    return cells.AllCells([&](int x, int y) { return IsGridAttr(x, y, attr); });
}

bool GridList::IsGridAttr(int gridX, int gridY, int attr) const {
    const GridData* cell = GetGrid(gridX, gridY);
    return cell && cell->IsAttr(attr);
}

std::vector<PositionInt16> GridList::GetBlankList(const Footprint& cells, int len, int attr) const {
    std::vector<PositionInt16> blanks;
    cells.ForEachCell([&](int x, int y) {
        // A cell where only the asset with id -1 stands still counts as blank.
        if (IsPutGridLenAttr({MyAvatarAssetId, len, attr}, x, y, false)) blanks.push_back(FarmTools::Cell(x, y));
    });
    return blanks;
}

}  // namespace MrlApp::Scenes::Farm
