#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/UpdateFarmItem.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/effects/PartsUIEffect.h"

namespace MrlApp::Scenes::Farm {

// One of the icons, numbers and gauges that float up after an operation.
struct GainEffect {
    // Seconds from one to the next, after a single operation and after a batch.
    static constexpr float EffectAddDelay = 0.5f;
    static constexpr float EffectAddDelayOmakase = 0.1f;

    using List = std::vector<GainEffect>;

    // Icons and numbers rise from the item, gauges over the avatar.
    static List OfOperation(const UpdateFarmItemList& updateFarmItems, Vec2 itemPoint, Vec2 avatarPos);
    // Only for what went to the warehouse, and all of it at the avatar.
    static List OfBatch(const UpdateFarmItemList& updateFarmItems, Vec2 avatarPos);

    static void Show(const Handle<FarmManager>& farmMgr, const List& effects);
    // Where an item's icons stand.
    static Vec2 PointOver(const PartsItem& item, Season season);

    UIEffectNo effectNo;
    float delay;
    Vec2 position;
    std::vector<int> parameters;
};

}  // namespace MrlApp::Scenes::Farm
