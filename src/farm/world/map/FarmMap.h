#pragma once

#include <functional>

#include "actions/farm/IFarmMapPut.h"
#include "common/Prelude.h"
#include "data/Position.h"
#include "data/enums/FarmEnums.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/FarmType.h"
#include "farm/world/map/Footprint.h"

namespace MrlApp::Scenes::Farm {

class GridData;
class GridList;
class RootInfoList;
struct MapPutData;
struct RootData;
struct RootInfo;

// The land of one farm: which areas it owns, what may stand where, and how to get there.
//
// Sizes are an item's own, unflipped. len, attr, join and fenceNo are its spot's: see SpotRule.
class FarmMap final : public Parts::IFarmMapPut {
public:
    // Yet: the next extension adds it.
    enum class AreaType : std::uint8_t { None, Yet, Already };

    explicit FarmMap(Handle<FarmManager> farmMgr) : _farmMgr(std::move(farmMgr)) {}

    // Neither routine waits.
    Routine InitData();
    void Dispose();

    // ---- Areas

    // After an extension: reads the farm's record again, and redraws the boundary.
    void InitAreaMaps();
    Routine LoadBoundry();
    bool IsExtendedArea(int areaNo) const;
    bool IsExtendedArea(int gridX, int gridY) const;
    // A random cell of free land; of an area's, one outside `keepOff` where it has one.
    std::optional<PositionInt16> GetBlank(FarmNo farmNo, const std::vector<Footprint>& keepOff = {}) const;
    // Every cell of free land, area by area as the farm's record lists them.
    std::vector<PositionInt16> GetBlanks(FarmNo farmNo) const;

    // ---- Placement

    // May it stand there?
    bool IsMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH, int len,
                  int attr, int join, int fenceNo) const override;
    bool IsMapPut(const IItemBase& item, int gridX, int gridY, bool isFlip) const;
    bool IsMapPut(const SpotRule& rule, const Footprint& cells) const;
    // The same cell by cell.
    void CheckMapPutData(const IItemBase& item, int gridX, int gridY, bool isFlip, MapPutData& buff) const;
    void CheckMapPutData(const SpotRule& rule, const Footprint& cells, bool isFlip, MapPutData& buff) const;
    // Is the ground owned and of that kind, whatever stands on it?
    bool IsMapMove(const Footprint& cells, int attr) const;
    // The same for one cell, owned or not.
    bool IsMoveSimple(int gridX, int gridY, int attr) const;

    // A footprint that leaves the grid is logged and skipped.
    void SetMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH, int afterLen,
                   int fenceNo) override;
    void RemoveMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH) override;
    // Null outside the grid.
    const GridData* GetGrid(int gridX, int gridY) const;

    // ---- Routes. They head for the goal, and need not be the shortest.

    // Round what stands in the way. Empty when the item is there already or the goal will not do, null when there is no
    // way. With isCheckGoal the goal will do even when it is taken.
    Ref<RootList> SearchRoot(const IItemBase& item, int gridX, int gridY, bool isCheckGoal);
    // Through what stands in the way. Where the ground does not connect, the route begins on the far side. Else null.
    Ref<RootList> SearchRootEx(const IItemBase& item, int gridX, int gridY);
    // The free cells along the axes next to the item; or next to that cell, as the item would stand there.
    std::vector<Ref<RootData>> SearchRootNextGrid(const IItemBase& item) const;
    std::vector<Ref<RootData>> SearchRootNextGrid(const IItemBase& item, int gridX, int gridY, bool flip) const;
    // How much of the avatar would be hidden on that cell by what is drawn in front of her there.
    using HiddenAt = std::function<int(int gridX, int gridY)>;
    // Where the avatar stands to work on the target. With isErrorEnable, the target's own cell if there is no other.
    // A free cell beside it where less of her is hidden comes before a nearer one.
    // Whether only what lies flat takes that cell.
    using FlatAt = std::function<bool(int gridX, int gridY)>;
    std::optional<PositionInt16> SearchTargetZone(const IItemBase& target, const IItemBase& avatar, bool isErrorEnable,
                                                  const HiddenAt& hiddenAt = {}, const FlatAt& isFlatAt = {}) const;

private:
    class Walker;

    static Footprint _CellsOf(int areaNo);
    bool _IsAreaNo(int areaNo) const { return areaNo >= 0 && areaNo < CountOf(_areaMaps); }
    bool _IsOwned(const Footprint& cells) const;
    std::optional<PositionInt16> _GetBlankGrid(int areaNo, const std::vector<Footprint>& keepOff) const;
    Ref<RootList> _Search(const Walker& walker, RootInfo& start, const RootInfo& goal);
    RootInfo* _SearchRootExGetMovePoint(const RootInfo& from, const RootInfo& goal, int attr);
    void _SearchRootExCheckArea(int areaX, int areaY, int spotAttr, std::vector<RootInfo*>& list);

    Handle<FarmManager> _farmMgr;
    Ref<GridList> _gridList;
    Ref<RootInfoList> _rootList;
    std::array<AreaType, FarmType::AreaNumW * FarmType::AreaNumH> _areaMaps{};
};

}  // namespace MrlApp::Scenes::Farm
