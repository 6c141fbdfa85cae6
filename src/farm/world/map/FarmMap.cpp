/*
 * Answers where on the farm an item may stand or move and where there is room, and records the
 * cells that items take up. Two tables are combined: _areaMaps says which areas are opened, and
 * _gridList knows the attributes and occupants of single cells. InitData must run before anything
 * that asks about cells, because it creates _gridList. The placement tests ask for opened ground
 * first and for the grid's rules second; SetMapPut and RemoveMapPut then change the grid without
 * testing again.
 */
#include "farm/world/map/FarmMap.h"

#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/master/MapAttribute.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "farm/world/FarmBg.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/map/GridList.h"
#include "farm/world/map/MapPutData.h"
#include "farm/world/map/RootInfoList.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

Routine FarmMap::InitData() {
    // A second call changes nothing, so the cells already recorded survive it.
    if (_gridList) co_return;
    // Lets the grid ask for the footprint of an item it knows only by its ids; nullopt tells it
    // that no such item is there.
    const auto findFootprint = [farm = _farmMgr](const GridItemData& item) {
        const auto placed = farm->FarmItems->GetItemBase(item.AssetId, item.FarmItemId);
        return placed ? std::optional(placed->GetFootprint()) : std::nullopt;
    };
    _gridList = Make<GridList>(*GameManager::MasterData->MapAttribute, findFootprint);
    _rootList = Make<RootInfoList>();
    InitAreaMaps();
}

void FarmMap::Dispose() {
    // Dispose may come before InitData has run, when there is no grid yet.
    if (_gridList) _gridList->Dispose();
}

void FarmMap::InitAreaMaps() {
    const auto mark = [this](const std::vector<int>& areaNos, AreaType type) {
        for (const int areaNo : areaNos) {
            // The number is used as an index, so one out of range must not reach _areaMaps.
            if (_IsAreaNo(areaNo)) {
                _areaMaps[areaNo] = type;
            } else {
                Log::Warning(fmt::format("area {} lies outside the farm", areaNo));
            }
        }
    };
    const auto info = _farmMgr->FarmInfo();
    // Starts from a blank table, so an area that has left the lists does not keep its old mark.
    _areaMaps.fill(AreaType::None);
    mark(info->farmAreas, AreaType::Already);
    // Marked last, so an area found in both lists ends up as Yet and does not count as opened.
    mark(info->extend->farmAreas, AreaType::Yet);
}

Routine FarmMap::LoadBoundry() {
    _farmMgr->FarmBg->RemoveBoundries();
    const auto info = _farmMgr->FarmInfo();
    for (const int areaNo : info->farmAreas) {
        if (!_IsAreaNo(areaNo)) continue;
        // Each edge flag is true where the neighbour is not opened, each corner flag where the
        // diagonal one is. In a farm 10 areas wide, area 25 asks for edges 24, 15, 26 and 35 and
        // corners 14, 16, 36 and 34. Numbers outside the farm count as not opened.
        const Vec2 center =
            FarmTools::GridToPos(FarmTools::AreaNoToGridX(areaNo), FarmTools::AreaNoToGridY(areaNo)) + AreaCenterOffset;
        _farmMgr->FarmBg->AddBoundry(_farmMgr, areaNo, center.x, center.y, !IsExtendedArea(areaNo - 1),
                                     !IsExtendedArea(areaNo - AreaNumW), !IsExtendedArea(areaNo + 1),
                                     !IsExtendedArea(areaNo + AreaNumW),
                                     {IsExtendedArea(areaNo - 1 - AreaNumW), IsExtendedArea(areaNo - AreaNumW + 1),
                                      IsExtendedArea(areaNo + 1 + AreaNumW), IsExtendedArea(areaNo + AreaNumW - 1)});
    }
    co_return;
}

bool FarmMap::IsExtendedArea(int areaNo) const { return _IsAreaNo(areaNo) && _areaMaps[areaNo] == AreaType::Already; }

bool FarmMap::IsExtendedArea(int gridX, int gridY) const {
    return IsExtendedArea(FarmTools::GridToAreaNo(gridX, gridY));
}

std::optional<PositionInt16> FarmMap::GetBlank(FarmNo farmNo, const std::vector<Footprint>& keepOff) const {
    const auto info = GameManager::UserData->GetUserFarmInfo(farmNo, !_farmMgr->IsMyFarm());
    if (!info) return {};
    std::vector<int> areaNos(info->farmAreas.rbegin(), info->farmAreas.rend());
    // The default area comes first and the rest keep their reversed order: areas 3, 7, 9 with 7 as
    // default are searched as 7, 9, 3.
    std::ranges::stable_partition(areaNos, [](int areaNo) { return areaNo == AvatarDefaultArea; });
    for (const int areaNo : areaNos) {
        // The next area is tried only if this one has no blank cell at all; keepOff never causes a
        // move to another area.
        if (const auto cell = _GetBlankGrid(areaNo, keepOff)) return cell;
    }
    return {};
}

std::vector<PositionInt16> FarmMap::GetBlanks(FarmNo farmNo) const {
    std::vector<PositionInt16> blanks;
    const auto info = GameManager::UserData->GetUserFarmInfo(farmNo, !_farmMgr->IsMyFarm());
    if (!info) return blanks;
    for (const int areaNo : info->farmAreas) {
        if (!_IsAreaNo(areaNo)) continue;
        const auto cells = _gridList->GetBlankList(_CellsOf(areaNo), AttrLenLand, AttrLand);
        blanks.insert(blanks.end(), cells.begin(), cells.end());
    }
    return blanks;
}

std::optional<PositionInt16> FarmMap::_GetBlankGrid(int areaNo, const std::vector<Footprint>& keepOff) const {
    if (!_IsAreaNo(areaNo)) return {};
    const auto blanks = _gridList->GetBlankList(_CellsOf(areaNo), AttrLenLand, AttrLand);
    // Also protects the draw and the modulo below from a count of zero.
    if (blanks.empty()) return {};
    const auto isKeptOff = [&](PositionInt16 cell) {
        return std::ranges::any_of(keepOff, [&](const Footprint& cells) { return cells.Contains(cell.x, cell.y); });
    };
    // One draw of the dice, and a cell kept off gives way to the next that is not: every other cell comes as it did.
    const int drawn = Random::Range(0, CountOf(blanks));
    // Starts at the drawn cell and wraps around: with 5 blanks and a draw of 3, the order is 3, 4,
    // 0, 1, 2.
    for (int i = 0; i < CountOf(blanks); ++i) {
        if (const auto cell = blanks[(drawn + i) % CountOf(blanks)]; !isKeptOff(cell)) return cell;
    }
    // Every blank is kept off, so the drawn one is returned after all: keepOff is a wish, not a
    // guarantee.
    return blanks[drawn];
}

Footprint FarmMap::_CellsOf(int areaNo) {
    return {FarmTools::AreaNoToGridX(areaNo), FarmTools::AreaNoToGridY(areaNo), AreaGridW, AreaGridH};
}

bool FarmMap::_IsOwned(const Footprint& cells) const {
    // Four corners are enough as long as the footprint is no wider or higher than an area, since
    // each area it touches then holds one of its corners.
    return IsExtendedArea(cells.x, cells.y) && IsExtendedArea(cells.LastX(), cells.y) &&
           IsExtendedArea(cells.x, cells.LastY()) && IsExtendedArea(cells.LastX(), cells.LastY());
}

bool FarmMap::IsMapPut(int assetId, int /*farmItemId*/, int gridX, int gridY, bool isFlip, int sizeW, int sizeH,
                       int len, int attr, int join, int fenceNo) const {
    return IsMapPut({assetId, len, attr, join, fenceNo}, Footprint::Of(gridX, gridY, isFlip, sizeW, sizeH));
}

bool FarmMap::IsMapPut(const IItemBase& item, int gridX, int gridY, bool isFlip) const {
    return IsMapPut(item.GetSpotRule(), Footprint::Of(gridX, gridY, isFlip, item.GetSizeW(), item.GetSizeH()));
}

bool FarmMap::IsMapPut(const SpotRule& rule, const Footprint& cells) const {
    // The grid is asked only once the ground is known to be opened.
    return _IsOwned(cells) && _gridList->IsPut(rule, cells);
}

void FarmMap::CheckMapPutData(const IItemBase& item, int gridX, int gridY, bool isFlip, MapPutData& buff) const {
    CheckMapPutData(item.GetSpotRule(), Footprint::Of(gridX, gridY, isFlip, item.GetSizeW(), item.GetSizeH()), isFlip,
                    buff);
}

// Applies the kind of test that IsMapPut makes, but notes each failing cell, so the overlay can
// show where the item does not fit.
void FarmMap::CheckMapPutData(const SpotRule& rule, const Footprint& cells, bool isFlip, MapPutData& buff) const {
    buff.Clear();
    const bool isSingle = cells.w < 2 && cells.h < 2;
    cells.ForEachCell([&](int x, int y) {
        // The ends lie along the longer side: for 3 by 1 cells at (5, 2), x 5 and 7 are ends and 6
        // is not. A square goes by its rows, so all cells of a 2 by 2 item are ends, while a
        // single cell has none.
        const bool isEnd =
            !isSingle && (cells.w > cells.h ? x == cells.x || x == cells.LastX() : y == cells.y || y == cells.LastY());
        if (!IsExtendedArea(x, y) || !_gridList->IsPutGridLenAttr(rule, x, y, isEnd))
            buff.SetFailed(x - cells.x, y - cells.y, isFlip, isSingle);
    });
    // Joining concerns the item as a whole, so it is tested only if no cell has failed, and a
    // failure is noted once, at the corner.
    if (buff.Flag && !_gridList->IsPutGridJoin(rule, cells)) buff.SetFailed(0, 0, false, true);
}

bool FarmMap::IsMapMove(const Footprint& cells, int attr) const {
    return _IsOwned(cells) && _gridList->IsMove(cells, attr);
}

// Looks at the attribute of one cell alone and does not ask whether its area is opened.
bool FarmMap::IsMoveSimple(int gridX, int gridY, int attr) const { return _gridList->IsGridAttr(gridX, gridY, attr); }

void FarmMap::SetMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH,
                        int afterLen, int fenceNo) {
    _gridList->Put({assetId, farmItemId, fenceNo, afterLen}, Footprint::Of(gridX, gridY, isFlip, sizeW, sizeH));
}

void FarmMap::RemoveMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH) {
    // The cells are worked out from the arguments, not looked up by id, so the caller must give
    // the place, flip and size used for SetMapPut.
    _gridList->Remove(assetId, farmItemId, Footprint::Of(gridX, gridY, isFlip, sizeW, sizeH));
}

const GridData* FarmMap::GetGrid(int gridX, int gridY) const { return _gridList->GetGrid(gridX, gridY); }

}  // namespace MrlApp::Scenes::Farm
