/*
 * Answers per-animation questions for skeletal drawings: where the figure is solid and from what
 * time a loop repeats. Both lookups return the first match or null, as pointers into the
 * component's or asset's own list.
 */
#include "objects/drawing/SpineComponents.h"

#include "objects/drawing/SpineComponents.h"
#include "platform/assets/AssetDecoder.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(SpineObjectHitMapComponent);
REGISTER_COMPONENT(SpineExtendData);

namespace {

const AssetDecoder HitMaps(HitMap::FileType, [](AssetFile file) -> Ref<Asset> {
    const auto map = Make<HitMap>();
    ReadJson(Json::Parse(file.bytes)["hits"], map->hits);
    return map;
});

}  // namespace

bool HitMap::Hit::IsSolid(Vec2 point) const {
    const IVec2 size(CeilToInt(boundRect.width), CeilToInt(boundRect.height));
    // Rows count from the top, so y is taken from the upper edge: with the top at 20, a point at
    // 19.5 is in row 0. Rounding down turns -0.5 into -1, which is outside; truncating would make
    // it column 0.
    return hitMaps.IsSet(size, Order, FloorToInt(point.x - boundRect.x), FloorToInt(boundRect.Max().y - point.y));
}

const HitMap::Hit* SpineObjectHitMapComponent::GetItem(std::string_view animationName) const {
    if (!hits) return nullptr;
    for (const HitMap::Hit& hit : hits->hits) {
        if (std::ranges::count(hit.name, animationName) > 0) return &hit;
    }
    return nullptr;
}

const SpineExtendData::LoopAnimation* SpineExtendData::FindLoop(std::string_view animationName) const {
    const auto found = std::ranges::find(loopAnimations, animationName, &LoopAnimation::targetName);
    return found == loopAnimations.end() ? nullptr : &*found;
}

}  // namespace MrlApp::Parts
