#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// The footprint that an object last put into the grid.
struct GridDiff {
    int FarmItemId = -1;
    int GridX = -1;
    int GridY = -1;
    bool Flip = false;
    int SizeW = -1;
    int SizeH = -1;

    void Set(int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH) {
        *this = {farmItemId, gridX, gridY, isFlip, sizeW, sizeH};
    }
    bool isChange(int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH) const {
        return *this != GridDiff{farmItemId, gridX, gridY, isFlip, sizeW, sizeH};
    }
    // Nothing has been put yet.
    bool IsFirst() const { return FarmItemId < 0; }
    void Release() { FarmItemId = -1; }

    bool operator==(const GridDiff&) const = default;
};

}  // namespace MrlApp::Scenes::Farm
