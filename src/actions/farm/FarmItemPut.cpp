/*
 * Searches the open farm's map for cells where an item fits, and passes placements and removals on
 * to that map. The search is layered: one FindEmpties tests a single ring through IsPut, the other
 * widens the ring step by step, and FindEmpty picks one cell from the ring it gets. Without a map
 * or a known master, IsPut answers false, so the searches come back empty. Searching changes
 * nothing on the map; a found cell is taken once Put is called.
 */
#include "actions/farm/FarmItemPut.h"

#include "actions/farm/FarmDataManager.h"
#include "core/GameManager.h"
#include "data/FarmGrid.h"
#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

// Lower on the screen, so that the old item does not hide the new one.
auto InFrontOf(int x, int y) {
    // Both coordinates must be strictly greater: seen from (10, 10), the cell (11, 11) counts but
    // (11, 10) does not.
    return [x, y](FarmItemPosition cell) { return cell.x > x && cell.y > y; };
}

}  // namespace

// The hub knows the farm's map by name alone; what it answers here is all that the rules need of it.
FarmItemPut::FarmItemPut() : _farmMap(GameManager::FarmMap().As<IFarmMapPut>()) {}

void FarmItemPut::Put(const std::vector<Ref<UserFarmItem>>& items) {
    for (const auto& item : items) Put(item->assetId, item->farmItemId, item->posX, item->posY, item->dir);
}

void FarmItemPut::Put(int assetId, int farmItemId, int x, int y, int d) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (!_farmMap || !master) return;
    const auto& spot = master->Spot;
    _farmMap->SetMapPut(assetId, farmItemId, x, y, d != 0, spot.w, spot.h, spot.after, spot.fence);
}

void FarmItemPut::Remove(int assetId, int farmItemId, int x, int y, int d) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (_farmMap && master) _farmMap->RemoveMapPut(assetId, farmItemId, x, y, d != 0, master->Spot.w, master->Spot.h);
}

bool FarmItemPut::IsPut(int assetId, int farmItemId, int x, int y, int d) const {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (!_farmMap || !master) return false;
    const auto& spot = master->Spot;
    return _farmMap->IsMapPut(assetId, farmItemId, x, y, d != 0, spot.w, spot.h, spot.len, spot.attr, spot.join,
                              spot.fence);
}

std::vector<FarmItemPosition> FarmItemPut::FindEmpties(int assetId, int farmItemId, int distance, int orgx, int orgy,
                                                       int d) const {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (!master) return {};
    // These are candidate origins around the footprint. For a 2x2 item at (10, 10) and distance 0,
    // both axes run from 9 to 12, which makes a ring of 12 cells.
    const int left = orgx - distance - 1, right = orgx + distance + master->Spot.w;
    const int top = orgy - distance - 1, bottom = orgy + distance + master->Spot.h;

    std::vector<FarmItemPosition> cells;
    const auto consider = [&](int x, int y) {
        if (FarmGrid::Contains(x, y) && IsPut(assetId, farmItemId, x, y, d)) cells.push_back({x, y});
    };
    for (const int y : {top, bottom}) {
        for (int x = left; x <= right; ++x) consider(x, y);
    }
    for (const int x : {left, right}) {
        // The corners were already tested with the top and bottom rows; starting one row in keeps
        // them from being listed twice.
        for (int y = top + 1; y < bottom; ++y) consider(x, y);
    }
    return cells;
}

std::vector<FarmItemPosition> FarmItemPut::FindEmpties(int assetId, int farmItemId, int x, int y, int d) const {
    std::vector<FarmItemPosition> nearest;
    for (int distance = 0; distance < FIND_DISTANCE_MAX; ++distance) {
        auto ring = FindEmpties(assetId, farmItemId, distance, x, y, d);
        // The whole ring is returned, with cells that are not in front as well, so FindEmpty has
        // to filter again. If ring 0 has room only behind and ring 2 has room in front, ring 2
        // wins.
        if (std::ranges::any_of(ring, InFrontOf(x, y))) return ring;
        if (nearest.empty()) nearest = std::move(ring);
    }
    return nearest;
}

std::optional<FarmItemPosition> FarmItemPut::FindEmpty(int assetId, int farmItemId, int x, int y, int d,
                                                       bool isOrigin) const {
    const auto cells = FindEmpties(assetId, farmItemId, x, y, d);
    // Takes the first match in ring order, so the choice in front is fixed; chance decides only
    // when no cell lies in front.
    if (const auto inFront = std::ranges::find_if(cells, InFrontOf(x, y)); inFront != cells.end()) return *inFront;
    if (!cells.empty()) return cells[Random::Range(0, CountOf(cells))];
    if (isOrigin && IsPut(assetId, farmItemId, x, y, d)) return FarmItemPosition{x, y};
    return std::nullopt;
}

}  // namespace MrlApp::Parts
