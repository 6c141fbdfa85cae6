#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// What the rule engine asks of the open farm's map, which the farm's map answers. Sizes are an item's own, unflipped;
// len, attr, join and fenceNo are its spot's.
class IFarmMapPut : public Object {
public:
    virtual bool IsMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH, int len,
                          int attr, int join, int fenceNo) const = 0;
    virtual void SetMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH,
                           int afterLen, int fenceNo) = 0;
    virtual void RemoveMapPut(int assetId, int farmItemId, int gridX, int gridY, bool isFlip, int sizeW, int sizeH) = 0;
};

}  // namespace MrlApp::Parts
