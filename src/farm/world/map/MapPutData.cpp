/*
 * Keeps the verdict on an item's spot, cell by cell, with the spot and item it belongs to.
 */
#include "farm/world/map/MapPutData.h"

namespace MrlApp::Scenes::Farm {

MapPutData::MapPutData(int width, int height) : Width(width), Height(height) { Clear(); }

void MapPutData::Clear() {
    Map.assign(Height, std::vector<bool>(Width, true));
    IsAll = Flag = true;
    // AssetId is passed back to itself, so a clear forgets the spot but not the item.
    SetCheckPoint(-1, -1, false, AssetId);
}

void MapPutData::SetFailed(int gridX, int gridY, bool isFlip, bool isAll) {
    Flag = false;
    IsAll = isAll;
    // Cell (2, 0) of a flipped 1 by 3 item becomes row 2, column 0.
    if (isFlip) std::swap(gridX, gridY);
    Map.at(gridY).at(gridX) = false;
}

void MapPutData::SetCheckPoint(int gridX, int gridY, bool isFlip, int assetId) {
    GridX = gridX;
    GridY = gridY;
    IsFlip = isFlip;
    AssetId = assetId;
}

bool MapPutData::IsCheckPoint(int gridX, int gridY, bool isFlip, int assetId) const {
    return GridX == gridX && GridY == gridY && IsFlip == isFlip && AssetId == assetId;
}

}  // namespace MrlApp::Scenes::Farm
