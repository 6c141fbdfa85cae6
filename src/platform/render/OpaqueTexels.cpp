#include "platform/render/OpaqueTexels.h"

#include <algorithm>

namespace Platform {

OpaqueTexels::OpaqueTexels(const Bitmap& pixels) : _size(pixels.Size()) {
    // Past a run for every 128 texels, the runs would take more than a bit a texel.
    const std::int64_t mostRuns = std::int64_t{_size.x} * _size.y / 128 + 2 * _size.y;
    _rowStarts.reserve(_size.y + 1);
    for (int y = 0; y < _size.y; ++y) {
        _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
        const Pixel* row = pixels.Row(y);
        for (int x = 0; x < _size.x;) {
            if (row[x].a != 255) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < _size.x && row[x].a == 255) ++x;
            _runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(x)});
        }
        if (static_cast<std::int64_t>(_runs.size()) > mostRuns) {
            _runs = {};
            _rowStarts.assign(_size.y + 1, 0);
            return;
        }
    }
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
    _runs.shrink_to_fit();
}

bool OpaqueTexels::IsOpaque(IVec2 from, IVec2 to) const {
    if (from.x < 0 || from.y < 0 || to.x > _size.x || to.y > _size.y || from.x >= to.x || from.y >= to.y) return false;
    for (int y = from.y; y < to.y; ++y) {
        const auto first = _runs.begin() + _rowStarts[y], end = _runs.begin() + _rowStarts[y + 1];
        // The last run that begins at or before `from.x` is the only one that may hold the span.
        const auto after = std::upper_bound(first, end, from.x, [](int x, const Run& run) { return x < run.begin; });
        if (after == first || std::prev(after)->end < to.x) return false;
    }
    return true;
}

}  // namespace Platform
