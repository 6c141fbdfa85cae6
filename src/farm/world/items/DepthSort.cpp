#include "farm/world/items/DepthSort.h"

#include "farm/world/items/IItemBase.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int PreviewPriority = 1;
// From so many objects on, the passes are spread over frames.
constexpr int SpreadFrom = 200;
constexpr int MinPassesPerFrame = 50;
constexpr int MaxFrames = 10;

// Carries the foremost key so far towards the end. True when any two changed places.
bool Pass(DepthKey* keys, int length) {
    bool hasSwapped = false;
    DepthKey carried = keys[0];
    for (int i = 1; i < length; ++i) {
        const DepthKey next = keys[i];
        if (DepthSort::Compare(carried, next) < 0) {
            keys[i - 1] = next;
            hasSwapped = true;
        } else {
            keys[i - 1] = carried;
            carried = next;
        }
    }
    keys[length - 1] = carried;
    return hasSwapped;
}

}  // namespace

DepthKey DepthKey::Of(const IItemBase& object, int index) {
    const Footprint cells = object.GetFootprint();
    const auto narrow = [](int cell) { return static_cast<std::int16_t>(cell); };
    return {.x0 = narrow(cells.x),
            .y0 = narrow(cells.y),
            .x1 = narrow(cells.x + cells.w),
            .y1 = narrow(cells.y + cells.h),
            .assetId = object.GetAssetId(),
            .index = index,
            .priority = static_cast<std::int8_t>(object.CellPriority()),
            .isGround = object.IsGround()};
}

int DepthSort::Compare(const DepthKey& a, const DepthKey& b) {
    if (a.priority == PreviewPriority) return -1;
    if (b.priority == PreviewPriority) return 1;
    if (a.x0 >= b.x1 || a.y0 >= b.y1) return -1;
    if (b.x0 >= a.x1 || b.y0 >= a.y1 || a.isGround) return 1;
    if (b.isGround) return -1;
    if (a.priority != b.priority) return b.priority - a.priority;
    if (a.y1 != b.y1) return b.y1 - a.y1;
    if (a.x1 != b.x1) return b.x1 - a.x1;
    return b.assetId - a.assetId;
}

DepthSort::DepthSort(int count)
    : _length(count), _step(count < SpreadFrom ? 0 : count / std::min(count / MinPassesPerFrame, MaxFrames)) {}

bool DepthSort::Run(std::vector<DepthKey>& keys) {
    while (_length >= 2 && _length <= CountOf(keys) && _hasSwapped) {
        _hasSwapped = Pass(keys.data(), _length);
        const bool endsFrame = _step > 0 && _length % _step == 0;
        --_length;
        if (endsFrame) return true;
    }
    return false;
}

bool DepthSort::Run(std::vector<Handle<IItemBase>>& objects) {
    std::vector<DepthKey> keys;
    keys.reserve(objects.size());
    for (const auto& object : objects) keys.push_back(DepthKey::Of(*object, CountOf(keys)));

    const bool goesOn = Run(keys);

    std::vector<Handle<IItemBase>> sorted;
    sorted.reserve(objects.size());
    for (const DepthKey& key : keys) sorted.push_back(std::move(objects[key.index]));
    objects = std::move(sorted);
    return goesOn;
}

}  // namespace MrlApp::Scenes::Farm
