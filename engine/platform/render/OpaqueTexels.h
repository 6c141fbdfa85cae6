#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Bitmap.h"

namespace Platform {

// Where a picture is wholly opaque, and where it shows anything at all, as runs along each of its rows: enough to
// tell whether a shape hides all that lies under it, and where a shape that moved can have changed the screen, at a
// small part of the pixels' memory.
class OpaqueTexels {
public:
    // A picture with more holes than is worth keeping counts as opaque nowhere.
    explicit OpaqueTexels(const Bitmap& pixels);

    IVec2 Size() const { return _size; }
    // Whether each texel from `from` up to, not including, `to` has an alpha of 255; false for an empty box or
    // one that reaches outside the picture.
    bool IsOpaque(IVec2 from, IVec2 to) const;
    // The smallest box that holds every texel from `from` up to `to` that is not wholly transparent and black, as
    // from and to; empty when there is none. A picture with too many holes gives the box itself.
    std::pair<IVec2, IVec2> ShownWithin(IVec2 from, IVec2 to) const;

    struct Run {
        std::uint16_t begin, end;
    };
    // Whether the runs of texels that are not zero are kept: not for a picture with too many holes.
    bool KeepsShownRuns() const { return !_shownRowStarts.empty(); }
    // Those runs along row y, left to right; none when they are not kept.
    std::span<const Run> ShownRuns(int y) const {
        if (!KeepsShownRuns()) return {};
        return std::span(_shownRuns).subspan(_shownRowStarts[y], _shownRowStarts[y + 1] - _shownRowStarts[y]);
    }

    // Whether every texel from `first` to `last`, both included and within the picture, is zero: blocks of texels
    // that hold none but zeros are kept for any picture, a bit each, so a turned picture's blank parts can be told
    // a few pixels at a time. May say no where the texels are zero but their block's others are not.
    bool IsBlank(IVec2 first, IVec2 last) const {
        const int left = first.x >> BlockShift, right = last.x >> BlockShift;
        for (int y = first.y >> BlockShift; y <= last.y >> BlockShift; ++y) {
            const std::uint64_t* row = _shownBlocks.data() + static_cast<std::size_t>(y) * _blockWords;
            for (int word = left >> 6; word <= right >> 6; ++word) {
                const int low = std::max(left - word * 64, 0), high = std::min(right - word * 64, 63);
                if (row[word] & (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low)) return false;
            }
        }
        return true;
    }

private:
    static constexpr int BlockShift = 2;

    IVec2 _size;
    // The runs of row y are those from _rowStarts[y] to _rowStarts[y + 1], left to right.
    std::vector<std::uint32_t> _rowStarts;
    std::vector<Run> _runs;
    // Likewise of the texels that are not zero; none kept when there are too many.
    std::vector<std::uint32_t> _shownRowStarts;
    std::vector<Run> _shownRuns;
    // A bit for each block that holds a texel that is not zero, row of blocks after row, in whole words.
    int _blockWords = 0;
    std::vector<std::uint64_t> _shownBlocks;
};

}  // namespace Platform
