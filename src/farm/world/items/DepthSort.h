#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// All that the drawing order depends on, small enough for the largest farm's keys to stay in the cache.
struct DepthKey {
    // The footprint's first cell, and the cell just past it.
    std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int assetId = 0;
    // Its object's place in the list when the keys were made.
    int index = 0;
    std::int8_t priority = 0;
    bool isGround = false;

    static DepthKey Of(const IItemBase& object, int index);
};

// Sorts grid objects from back to front, a long list over several frames.
//
// Compare is no strict order: two objects that lie side by side on the screen are each in front of the other. So the
// result is defined by the bubble passes themselves, and no other sort may take their place.
class DepthSort {
public:
    // Negative when `a` is drawn in front of `b`.
    static int Compare(const DepthKey& a, const DepthKey& b);

    explicit DepthSort(int count);

    // One frame's passes. True when the sort goes on in the next frame, over as many objects.
    bool Run(std::vector<DepthKey>& keys);
    // The same over the objects as they stand now.
    bool Run(std::vector<Handle<IItemBase>>& objects);

private:
    // Of the next pass.
    int _length;
    // A frame ends with each pass whose length is a multiple of this; 0 for a sort within one frame.
    int _step;
    bool _hasSwapped = true;
};

}  // namespace MrlApp::Scenes::Farm
