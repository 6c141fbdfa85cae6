#pragma once

#include <cstdint>

// The bounds of a farm's grid of cells, which the rule engine searches for room as the farm itself does, and the
// ground level from which a cell is land, which the stand-in reads from the same map data.
namespace MrlApp::FarmGrid {

inline constexpr int CellsW = 120, CellsH = 120;
// Below it a cell is water.
inline constexpr std::uint8_t LandLevel = 5;

constexpr bool Contains(int gridX, int gridY) { return gridX >= 0 && gridX < CellsW && gridY >= 0 && gridY < CellsH; }

}  // namespace MrlApp::FarmGrid
