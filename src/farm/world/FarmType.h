#pragma once

#include "common/Prelude.h"
#include "data/FarmGrid.h"

// The farm's fixed geometry. A world unit is a pixel of the background, with y up. A step in gridX goes down and to
// the right on the screen, one in gridY down and to the left.
namespace MrlApp::Scenes::Farm::FarmType {

// The background spans x 0 to BgSizeW and y -BgSizeH to 0.
inline constexpr int BgSizeW = 4096, BgSizeH = 2750;
// A cell's diamond, and its half.
inline constexpr int GridSizeW = 48, GridSizeH = 24;
inline constexpr int GridHarfW = 24, GridHarfH = 12;
// The top corner of cell (0, 0).
inline constexpr int GridStartX = 2047, GridStartY = 97;

// Cells along an area, cells along the grid, and areas along the grid.
inline constexpr int AreaGridW = 8, AreaGridH = 8;
inline constexpr int AreaGridMaxW = FarmGrid::CellsW, AreaGridMaxH = FarmGrid::CellsH;
inline constexpr int AreaGridMax = AreaGridMaxW * AreaGridMaxH;
inline constexpr int AreaNumW = 15, AreaNumH = 15;
// From the centre of an area's first cell to the centre of the area.
inline constexpr Vec2 AreaCenterOffset{0, -GridHarfH*(AreaGridH - 1)};

// What can ever be owned or walked on, in areas and in cells. The ends are exclusive.
inline constexpr int UseAreaStartX = 3, UseAreaStartY = 3;
inline constexpr int UseAreaEndX = 13, UseAreaEndY = 13;
inline constexpr int UseGridStartX = 24, UseGridStartY = 24;
inline constexpr int UseGridEndX = 104, UseGridEndY = 104;

// The zoom is half the visible height. A pinch changes it by CameraZoomScale for each unit of scale.
inline constexpr float CameraZoomScale = 100;
inline constexpr float CameraZoomMin = 100, CameraZoomMax = 500;
inline constexpr float CameraDefaultZoom = 220;

inline constexpr int SortingOrderBg = 1;
inline constexpr int SortingOrderGrid = 2;
inline constexpr int SortingOrderItem = 3;
inline constexpr int SortingOrderDummy = 4;

// Ground levels. Below AttrLenLand is water.
inline constexpr std::uint8_t AttrLenDefault = 0, AttrLenLand = FarmGrid::LandLevel, AttrLenMax = 9;
// What a cell is, or what an item asks for.
inline constexpr std::uint8_t AttrAll = 0, AttrWater = 1, AttrLand = 2;

// Where the player's avatar first looks for a free cell.
inline constexpr int AvatarDefaultArea = 192;
inline constexpr int GuestDispMax = 2;
inline constexpr float GuestColiderOfsX = 0, GuestColiderOfsY = 60;
inline constexpr float GuestColiderSizeX = 80, GuestColiderSizeY = 130;

}  // namespace MrlApp::Scenes::Farm::FarmType
