#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// Which cells of a footprint fit, for the overlay under a preview.
struct MapPutData {
    // The item's unflipped size.
    MapPutData(int width = 0, int height = 0);

    void Clear();
    // The cell is counted from the footprint's corner as it lies.
    void SetFailed(int gridX, int gridY, bool isFlip, bool isAll);
    void SetCheckPoint(int gridX, int gridY, bool isFlip, int assetId);
    bool IsCheckPoint(int gridX, int gridY, bool isFlip, int assetId) const;

    // What the result belongs to; GridX is -1 when that was not noted.
    int AssetId = 0;
    int GridX = -1;
    int GridY = -1;
    bool IsFlip = false;

    // The item fits.
    bool Flag = true;
    // Flag speaks for every cell.
    bool IsAll = true;
    int Width;
    int Height;
    // By row and column of the unflipped item.
    std::vector<std::vector<bool>> Map;
};

}  // namespace MrlApp::Scenes::Farm
