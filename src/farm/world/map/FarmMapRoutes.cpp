#include "farm/world/FarmTools.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/RootInfoList.h"
#include "farm/world/map/RootList.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

namespace {

struct Direction {
    int x, y;
    // How a walker faces after the step; straight up or down the screen it does not turn.
    std::optional<bool> flip;
};

constexpr std::array<Direction, 8> Directions{{{1, 0, true},
                                               {0, 1, false},
                                               {-1, 0, false},
                                               {0, -1, true},
                                               {1, 1, {}},
                                               {1, -1, true},
                                               {-1, 1, false},
                                               {-1, -1, {}}}};
constexpr int AxisDirectionCount = 4;
constexpr int LastJumpRing = 12;

constexpr Footprint UsableCells{UseGridStartX, UseGridStartY, UseGridEndX - UseGridStartX, UseGridEndY - UseGridStartY};
constexpr Footprint UsableAreas{UseAreaStartX, UseAreaStartY, UseAreaEndX - UseAreaStartX, UseAreaEndY - UseAreaStartY};

int Distance(const RootInfo& a, const RootInfo& b) { return FarmTools::CalcCost(a.GridX, a.GridY, b.GridX, b.GridY); }

// Of the four diagonal cells, only the two in the row before the target count.
bool IsAdJoin(int gridX, int gridY, const Footprint& target) {
    if (gridX == target.x - 1 || gridX == target.LastX() + 1) return gridY >= target.y - 1 && gridY <= target.LastY();
    return (gridY == target.y - 1 || gridY == target.LastY() + 1) && gridX >= target.x && gridX <= target.LastX();
}

}  // namespace

// Where one object may stand and step.
class FarmMap::Walker {
public:
    enum class Obstacles { Block, Ignore };

    Walker(const FarmMap& map, const IItemBase& item, Obstacles obstacles)
        : isFlip(item.IsFlip()),
          _map(map),
          _rule(item.GetSpotRule()),
          _sizeW(item.GetSizeW()),
          _sizeH(item.GetSizeH()),
          _obstacles(obstacles) {
        // A walker never shares a fence's end.
        _rule.fenceNo = 0;
    }

    bool CanEndAt(int gridX, int gridY) const {
        return _CanStand(gridX, gridY, true) || _CanStand(gridX, gridY, false);
    }

    // A diagonal step needs both cells beside it, and a turn needs room for the turned footprint.
    std::optional<RootInfo> Step(const RootInfo& from, const Direction& direction, bool checksEveryTurn) const {
        const int x = from.GridX + direction.x;
        const int y = from.GridY + direction.y;
        const bool flip = direction.flip.value_or(from.Flip);
        const auto turns = [&](int size) { return flip != from.Flip && (checksEveryTurn || size > 1); };

        if (!UsableCells.Contains(x, y) || !_CanStand(x, y, flip)) return {};
        if ((direction.y != 0 || turns(_sizeH)) && !_CanStand(from.GridX, y, flip)) return {};
        if ((direction.x != 0 || turns(_sizeW)) && !_CanStand(x, from.GridY, flip)) return {};
        return RootInfo{.GridX = x, .GridY = y, .Flip = flip, .Before = &from};
    }

    bool IgnoresObstacles() const { return _obstacles == Obstacles::Ignore; }

    const bool isFlip;

private:
    bool _CanStand(int gridX, int gridY, bool flip) const {
        const auto cells = Footprint::Of(gridX, gridY, flip, _sizeW, _sizeH);
        return IgnoresObstacles() ? _map.IsMapMove(cells, _rule.attr) : _map.IsMapPut(_rule, cells);
    }

    const FarmMap& _map;
    SpotRule _rule;
    int _sizeW;
    int _sizeH;
    Obstacles _obstacles;
};

Ref<RootList> FarmMap::SearchRoot(const IItemBase& item, int gridX, int gridY, bool isCheckGoal) {
    using enum Walker::Obstacles;
    const bool isThere = item.GetGridX() == gridX && item.GetGridY() == gridY;
    if (isThere || !Walker(*this, item, isCheckGoal ? Ignore : Block).CanEndAt(gridX, gridY)) return Make<RootList>();
    if (!FarmTools::IsInGrid(item.GetGridX(), item.GetGridY())) return nullptr;

    _rootList->Clear();
    return _Search(Walker(*this, item, Block), _rootList->GetData(item.GetGridX(), item.GetGridY()),
                   _rootList->GetData(gridX, gridY));
}

Ref<RootList> FarmMap::SearchRootEx(const IItemBase& item, int gridX, int gridY) {
    const Walker walker(*this, item, Walker::Obstacles::Ignore);
    const bool isThere = item.GetGridX() == gridX && item.GetGridY() == gridY;
    if (isThere || !walker.CanEndAt(gridX, gridY) || !FarmTools::IsInGrid(item.GetGridX(), item.GetGridY()))
        return nullptr;

    _rootList->Clear();
    const RootInfo& goal = _rootList->GetData(gridX, gridY);
    // Each pass that fails has used up one connected stretch of ground; the next starts on the nearest other.
    for (RootInfo* start = &_rootList->GetData(item.GetGridX(), item.GetGridY()); start;
         start = _SearchRootExGetMovePoint(*start, goal, item.GetSpotAttr())) {
        if (auto route = _Search(walker, *start, goal)) return route;
    }
    return nullptr;
}

// Always goes on from the open cell nearest the goal.
Ref<RootList> FarmMap::_Search(const Walker& walker, RootInfo& start, const RootInfo& goal) {
    start.GoalCost = Distance(start, goal);
    start.Flip = walker.isFlip;
    std::vector<RootInfo*> open{&start};
    while (!open.empty()) {
        const auto nearest = std::ranges::min_element(open, {}, &RootInfo::GoalCost);
        RootInfo& current = **nearest;
        open.erase(nearest);
        current.Checked = true;
        if (&current == &goal) {
            const auto route = Make<RootList>();
            route->AddRootInfo(goal);
            return route;
        }

        for (const Direction& direction : Directions) {
            const auto step = walker.Step(current, direction, walker.IgnoresObstacles());
            if (!step) continue;
            RootInfo& next = _rootList->GetData(step->GridX, step->GridY);
            if (next.GoalCost != RootInfo::Unreached) continue;
            next = *step;
            next.GoalCost = Distance(next, goal);
            open.push_back(&next);
        }
    }
    return nullptr;
}

RootInfo* FarmMap::_SearchRootExGetMovePoint(const RootInfo& from, const RootInfo& goal, int attr) {
    const int areaX = FarmTools::GridXToAreaX(from.GridX);
    const int areaY = FarmTools::GridYToAreaY(from.GridY);
    std::vector<RootInfo*> candidates;
    for (int ring = 0; ring <= LastJumpRing && candidates.empty(); ++ring) {
        Footprint{areaX - ring, areaY - ring, 2 * ring + 1, 2 * ring + 1}.ForEachCell([&](int x, int y) {
            if (std::max(std::abs(x - areaX), std::abs(y - areaY)) == ring)
                _SearchRootExCheckArea(x, y, attr, candidates);
        });
    }
    if (candidates.empty()) return nullptr;
    return *std::ranges::min_element(
        candidates, {}, [&](const RootInfo* node) { return std::pair(Distance(*node, from), Distance(*node, goal)); });
}

void FarmMap::_SearchRootExCheckArea(int areaX, int areaY, int spotAttr, std::vector<RootInfo*>& list) {
    const int areaNo = FarmTools::AreaToAreaNo(areaX, areaY);
    if (!UsableAreas.Contains(areaX, areaY) || !IsExtendedArea(areaNo)) return;
    _CellsOf(areaNo).ForEachCell([&](int x, int y) {
        RootInfo& node = _rootList->GetData(x, y);
        if (!node.Checked && IsMoveSimple(x, y, spotAttr)) list.push_back(&node);
    });
}

std::vector<Ref<RootData>> FarmMap::SearchRootNextGrid(const IItemBase& item) const {
    return SearchRootNextGrid(item, item.GetGridX(), item.GetGridY(), item.IsFlip());
}

std::vector<Ref<RootData>> FarmMap::SearchRootNextGrid(const IItemBase& item, int gridX, int gridY, bool flip) const {
    const Walker walker(*this, item, Walker::Obstacles::Block);
    const RootInfo here{.GridX = gridX, .GridY = gridY, .Flip = flip};
    std::vector<Ref<RootData>> steps;
    for (const Direction& direction : std::span(Directions).first(AxisDirectionCount)) {
        if (const auto step = walker.Step(here, direction, true))
            steps.push_back(Make<RootData>(step->GridX, step->GridY, step->Flip));
    }
    return steps;
}

std::optional<PositionInt16> FarmMap::SearchTargetZone(const IItemBase& target, const IItemBase& avatar,
                                                       bool isErrorEnable, const HiddenAt& hiddenAt,
                                                       const FlatAt& isFlatAt) const {
    const Footprint cells = target.GetFootprint();
    const Footprint standing = avatar.GetFootprint();
    SpotRule rule = avatar.GetSpotRule();
    rule.fenceNo = 0;
    // On a cell that another thing takes she would stand inside it, and where what is drawn in front of her covers her
    // legs she would work unseen: a free cell that shows more of her comes first, the nearest among equals. A path
    // is no such thing: she stands on it.
    const auto rank = [&](int x, int y) {
        const bool isTaken = !IsMapPut(rule, {x, y, standing.w, standing.h}) &&
                             !(isFlatAt && standing.w == 1 && standing.h == 1 && isFlatAt(x, y));
        return std::pair(isTaken, hiddenAt ? hiddenAt(x, y) : 0);
    };
    std::optional<std::pair<bool, int>> here;
    if (IsAdJoin(standing.x, standing.y, cells)) {
        here = rank(standing.x, standing.y);
        if (*here == std::pair(false, 0)) return FarmTools::Cell(standing.x, standing.y);
    }

    std::optional<PositionInt16> best;
    if (isErrorEnable) best = FarmTools::Cell(cells.x, cells.y);
    std::optional<std::tuple<bool, int, int>> bestKey;
    const auto consider = [&](int x, int y) {
        if (!IsMapMove({x, y, standing.w, standing.h}, avatar.GetSpotAttr())) return;
        const auto [isTaken, hidden] = rank(x, y);
        const std::tuple key(isTaken, hidden, FarmTools::CalcCost(x, y, standing.x, standing.y));
        if (bestKey && key >= *bestKey) return;
        best = FarmTools::Cell(x, y);
        bestKey = key;
    };
    for (int x = cells.x; x <= cells.LastX(); ++x) {
        consider(x, cells.LastY() + 1);
        consider(x, cells.y - 1);
    }
    for (int y = cells.y; y <= cells.LastY(); ++y) {
        consider(cells.x - 1, y);
        consider(cells.LastX() + 1, y);
    }
    // Where she stands already shows her as well as any, she stays.
    if (here && (!bestKey || std::pair(std::get<0>(*bestKey), std::get<1>(*bestKey)) >= *here))
        return FarmTools::Cell(standing.x, standing.y);
    // Every cell beside it taken, as round a crop amid its field, she would stand inside the next crop: a free cell
    // round the field comes first, the nearest ring of cells round the target first.
    if (bestKey && std::get<0>(*bestKey)) {
        // Two crops a side of a field take four rings; beyond those she would work from afar.
        constexpr int LastRing = 4;
        std::optional<std::tuple<int, int>> freeKey;
        std::optional<PositionInt16> freeCell;
        for (int ring = 2; ring <= LastRing && !freeCell; ++ring) {
            const Footprint round{cells.x - ring, cells.y - ring, cells.w + 2 * ring, cells.h + 2 * ring};
            round.ForEachCell([&](int x, int y) {
                const bool isEdge = x == round.x || x == round.LastX() || y == round.y || y == round.LastY();
                if (!isEdge || !IsMapMove({x, y, standing.w, standing.h}, avatar.GetSpotAttr())) return;
                const auto [isTaken, hidden] = rank(x, y);
                if (isTaken) return;
                const std::tuple key(hidden, FarmTools::CalcCost(x, y, standing.x, standing.y));
                if (freeKey && key >= *freeKey) return;
                freeKey = key;
                freeCell = FarmTools::Cell(x, y);
            });
        }
        if (freeCell) return freeCell;
    }
    return best;
}

}  // namespace MrlApp::Scenes::Farm
