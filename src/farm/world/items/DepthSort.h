#pragma once

#include <functional>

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
// result is defined by the bubble passes themselves, and no other sort may take their place. On a farm such pairs
// are everywhere, so the passes never settle early: Run gives their result, but does far less work per pass.
class DepthSort {
public:
    // Negative when `a` is drawn in front of `b`.
    static int Compare(const DepthKey& a, const DepthKey& b);

    explicit DepthSort(int count);

    // The length of the last pass of each frame but the last, longest first; none for a sort within one frame. The
    // frames share the work evenly, the making of their keys included.
    static std::vector<int> FrameEnds(int count);

    // Whether the passes may use the processor's wider registers, where it has them; by default they do. The
    // result is the same either way.
    static void AllowWideLanes(bool isAllowed);
    // At most so many threads share a frame's passes of a long list, the caller's one of them; 0, the default, as
    // many as the processor has, up to a few, or one alone in the frames where that has lately been faster, as on a
    // busy machine. The result is the same either way. The threads are joined before Run returns.
    static void SetMostWorkers(int count);
    // Holds each thread that shares the work off for so long once it is woken, as a busy machine may: the caller
    // takes the parts that none has taken when it is done with its own. 0, the default, holds none off.
    static void HoldHelpersOff(int microseconds);

    // Runs `work` over stretches of the places from 0 to `count`, each place once, on the threads that share the
    // passes, the caller's one of them; it returns once all are done, and throws what one of them threw. For work
    // in which each place touches memory of its own only. Where the passes have lately been faster on one thread,
    // as on a busy machine, and no number of threads was set, all of it runs on the caller's.
    static void Share(int count, const std::function<void(int begin, int end)>& work);

    // One frame's passes. True when the sort goes on in the next frame, over as many objects.
    bool Run(std::vector<DepthKey>& keys);
    // The same over the objects as they stand now. `companions`, as long, are moved as the objects are.
    bool Run(std::vector<Handle<IItemBase>>& objects);
    bool Run(std::vector<Handle<IItemBase>>& objects, std::vector<int>& companions);

private:
    // The keys of one frame's passes, a column a field, with room for keys that end every pass after them.
    struct Columns {
        std::vector<std::int16_t> x0, y0, x1, y1;
        // Priority times two, plus one on the ground.
        std::vector<std::int16_t> kind;
        std::vector<int> assetIds;
        // Where the key stood in the frame's list.
        std::vector<int> origins;

        void Fill(const std::vector<DepthKey>& keys, int count);
    };

    // Of the next pass.
    int _length;
    // The frame ends, as FrameEnds gives them, still to come.
    std::vector<int> _frameEnds;
    bool _hasSwapped = true;
    Columns _columns;
    // The origin of the key that each pass of the frame leaves at its end, by that place.
    std::vector<int> _finals;
    std::vector<DepthKey> _keys;
};

}  // namespace MrlApp::Scenes::Farm
