#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Bitmap.h"

namespace Platform {

// Where a picture is wholly opaque, as runs along each of its rows: enough to tell whether a shape hides all that
// lies under it, at a small part of the pixels' memory.
class OpaqueTexels {
public:
    // A picture with more holes than is worth keeping counts as opaque nowhere.
    explicit OpaqueTexels(const Bitmap& pixels);

    IVec2 Size() const { return _size; }
    // Whether each texel from `from` up to, not including, `to` has an alpha of 255; false for an empty box or
    // one that reaches outside the picture.
    bool IsOpaque(IVec2 from, IVec2 to) const;

private:
    struct Run {
        std::uint16_t begin, end;
    };

    IVec2 _size;
    // The runs of row y are those from _rowStarts[y] to _rowStarts[y + 1], left to right.
    std::vector<std::uint32_t> _rowStarts;
    std::vector<Run> _runs;
};

}  // namespace Platform
