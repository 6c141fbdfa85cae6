#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// The cells that something covers, as it lies.
struct Footprint {
    int x = 0, y = 0, w = 1, h = 1;

    static constexpr Footprint Of(int gridX, int gridY, bool isFlip, int sizeW, int sizeH) {
        return {gridX, gridY, isFlip ? sizeH : sizeW, isFlip ? sizeW : sizeH};
    }

    int LastX() const { return x + w - 1; }
    int LastY() const { return y + h - 1; }
    bool Contains(int gridX, int gridY) const {
        return gridX >= x && gridX <= LastX() && gridY >= y && gridY <= LastY();
    }
    // Where a fence has its posts: the two ends of its first row, or of its first column unless it is wider than high.
    bool IsEndCell(int gridX, int gridY) const {
        return w > h ? gridY == y && (gridX == x || gridX == LastX()) : gridX == x && (gridY == y || gridY == LastY());
    }

    // These visit row after row.
    template <class Test>
    bool AllCells(Test test) const {
        for (int gridY = y; gridY <= LastY(); ++gridY) {
            for (int gridX = x; gridX <= LastX(); ++gridX) {
                if (!test(gridX, gridY)) return false;
            }
        }
        return true;
    }
    template <class Visit>
    void ForEachCell(Visit visit) const {
        AllCells([&](int gridX, int gridY) {
            visit(gridX, gridY);
            return true;
        });
    }
};

// Who wants to stand somewhere, and on what ground.
struct SpotRule {
    int assetId = -1;
    // The highest level it can stand on.
    int len = 0;
    // What its cells must be, and what one beside them must be; AttrAll for anything.
    int attr = 0;
    int join = 0;
    // Pieces of one fence family, from 1 up, share their end cells.
    int fenceNo = 0;
};

}  // namespace MrlApp::Scenes::Farm
