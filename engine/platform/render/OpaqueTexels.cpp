/*
 * Boils a picture down at construction to runs of texels that are not zero, a bit for each block
 * of 4 by 4 that holds such a texel, and runs of alpha 255. The queries then search each row's
 * runs and need no pixels. Both kinds of run have the same limit, and each is given up alone:
 * ShownWithin then answers with the whole box, and IsOpaque with no.
 */
#include "platform/render/OpaqueTexels.h"

#include <algorithm>

namespace Platform {

namespace {

// The runs along each row of the texels that pass the test, or none past `mostRuns`.
template <class Test>
bool FindRuns(const Bitmap& pixels, std::int64_t mostRuns, Test test, std::vector<std::uint32_t>& rowStarts,
              auto& runs) {
    const IVec2 size = pixels.Size();
    // One start more than there are rows, so that the last row's end can be read like any other.
    rowStarts.reserve(size.y + 1);
    for (int y = 0; y < size.y; ++y) {
        rowStarts.push_back(static_cast<std::uint32_t>(runs.size()));
        const Pixel* row = pixels.Row(y);
        for (int x = 0; x < size.x;) {
            if (!test(row[x])) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < size.x && test(row[x])) ++x;
            // Columns are stored in 16 bits, so a picture may be at most 65535 texels wide.
            runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(x)});
        }
        if (static_cast<std::int64_t>(runs.size()) > mostRuns) {
            runs = {};
            // No starts at all is what KeepsShownRuns takes as given up.
            rowStarts = {};
            return false;
        }
    }
    rowStarts.push_back(static_cast<std::uint32_t>(runs.size()));
    runs.shrink_to_fit();
    return true;
}

}  // namespace

OpaqueTexels::OpaqueTexels(const Bitmap& pixels) : _size(pixels.Size()) {
    // Past a run for every 128 texels, the runs would take more than a bit a texel.
    const std::int64_t mostRuns = std::int64_t{_size.x} * _size.y / 128 + 2 * _size.y;
    // At 256 by 256 the limit is 512 + 512 = 1024 runs.
    FindRuns(pixels, mostRuns, [](Pixel pixel) { return pixel != Pixel{}; }, _shownRowStarts, _shownRuns);
    // A width of 300 makes 75 blocks, which take 2 words a row.
    _blockWords = (((_size.x + (1 << BlockShift) - 1) >> BlockShift) + 63) / 64;
    _shownBlocks.assign(static_cast<std::size_t>(_blockWords) * ((_size.y + (1 << BlockShift) - 1) >> BlockShift), 0);
    // `end` is not included: a run from 3 to 9 marks blocks 0 to 2.
    const auto markShown = [&](int y, int begin, int end) {
        std::uint64_t* row = _shownBlocks.data() + static_cast<std::size_t>(y >> BlockShift) * _blockWords;
        for (int block = begin >> BlockShift; block <= (end - 1) >> BlockShift; ++block)
            row[block / 64] |= std::uint64_t{1} << (block % 64);
    };
    for (int y = 0; y < _size.y; ++y) {
        // Given up runs read as empty rows, which would leave the blocks unmarked, so the pixels
        // are read instead.
        if (KeepsShownRuns()) {
            for (const Run& run : ShownRuns(y)) markShown(y, run.begin, run.end);
            continue;
        }
        const Pixel* row = pixels.Row(y);
        for (int x = 0; x < _size.x; ++x) {
            if (row[x] != Pixel{}) markShown(y, x, x + 1);
        }
    }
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
            // Zeros rather than an empty list: IsOpaque reads the starts unasked, and so finds no
            // run in any row.
            _rowStarts.assign(_size.y + 1, 0);
            return;
        }
    }
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
    _runs.shrink_to_fit();
}

std::pair<IVec2, IVec2> OpaqueTexels::ShownWithin(IVec2 from, IVec2 to) const {
    from = glm::clamp(from, IVec2(0), _size);
    to = glm::clamp(to, IVec2(0), _size);
    if (from.x >= to.x || from.y >= to.y) return {from, from};
    if (_shownRowStarts.empty()) return {from, to};
    // Starts inside out, so that the first row with a run sets both corners, and a box without any
    // is told by low not being below high.
    IVec2 low = to, high = from;
    for (int y = from.y; y < to.y; ++y) {
        const auto first = _shownRuns.begin() + _shownRowStarts[y], end = _shownRuns.begin() + _shownRowStarts[y + 1];
        // The runs that end after `from.x` and begin before `to.x`.
        auto run = std::upper_bound(first, end, from.x, [](int x, const Run& run) { return x < run.end; });
        if (run == end || run->begin >= to.x) continue;
        low = {std::min(low.x, std::max<int>(run->begin, from.x)), std::min(low.y, y)};
        // `run` itself begins before `to.x`, so there is always one before `last`. For columns 5
        // to 20, runs 2 to 8 and 15 to 30 give 5 and 20.
        auto last = std::lower_bound(run, end, to.x, [](const Run& run, int x) { return run.begin < x; });
        high = {std::max(high.x, std::min<int>(std::prev(last)->end, to.x)), y + 1};
    }
    if (low.x >= high.x || low.y >= high.y) return {from, from};
    return {low, high};
}

bool OpaqueTexels::IsOpaque(IVec2 from, IVec2 to) const {
    if (from.x < 0 || from.y < 0 || to.x > _size.x || to.y > _size.y || from.x >= to.x || from.y >= to.y) return false;
    for (int y = from.y; y < to.y; ++y) {
        const auto first = _runs.begin() + _rowStarts[y], end = _runs.begin() + _rowStarts[y + 1];
        // The last run that begins at or before `from.x` is the only one that may hold the span.
        const auto after = std::upper_bound(first, end, from.x, [](int x, const Run& run) { return x < run.begin; });
        // With runs 0 to 10 and 12 to 20, a span from 8 to 14 finds the first, which ends too
        // early, so the gap is noticed.
        if (after == first || std::prev(after)->end < to.x) return false;
    }
    return true;
}

}  // namespace Platform
