/*
 * Holds one search node per cell, stored row by row, the order GetData relies on.
 */
#include "farm/world/map/RootInfoList.h"

#include "farm/world/FarmTools.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

RootInfoList::RootInfoList() {
    _datas.reserve(AreaGridMax);
    for (int index = 0; index < AreaGridMax; ++index) _datas.push_back({index % AreaGridMaxW, index / AreaGridMaxW});
}

void RootInfoList::Clear() {
    // Only the coordinates survive; Checked, Flip, GoalCost and Before return to their defaults.
    for (RootInfo& node : _datas) node = {node.GridX, node.GridY};
}

RootInfo& RootInfoList::GetData(int gridX, int gridY) {
    if (!FarmTools::IsInGrid(gridX, gridY)) throw std::out_of_range(fmt::format("cell {}, {}", gridX, gridY));
    return _datas[gridY * AreaGridMaxW + gridX];
}

}  // namespace MrlApp::Scenes::Farm
