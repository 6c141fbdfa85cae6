#pragma once

// The bounds of a farm's grid of cells, which the rule engine searches for room as the farm itself does.
namespace MrlApp::FarmGrid {

inline constexpr int CellsW = 120, CellsH = 120;

constexpr bool Contains(int gridX, int gridY) { return gridX >= 0 && gridX < CellsW && gridY >= 0 && gridY < CellsH; }

}  // namespace MrlApp::FarmGrid
