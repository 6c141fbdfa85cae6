#pragma once

#include "common/Prelude.h"
#include "objects/drawing/HitBits.h"
#include "platform/scene/Asset.h"

namespace MrlApp::Parts {

// Where a figure is solid in each of its animations. The packer works it out; all instances share it.
class HitMap : public Asset {
public:
    static constexpr const char* FileType = "hitmap";
    static constexpr auto Order = HitBits::BitOrder::HighFirst;

    struct Hit {
        // The animations that share the motion.
        std::vector<std::string> name;
        // The area that the bits cover, one a unit, relative to the skeleton's origin.
        Rect boundRect;
        HitBits hitMaps;
        FIELDS(name, boundRect, hitMaps);

        Rect GetBoundRect(float ofsX, float ofsY) const {
            return {boundRect.x + ofsX, boundRect.y + ofsY, boundRect.width, boundRect.height};
        }
        bool IsSolid(Vec2 point) const;
    };

    std::vector<Hit> hits;
    FIELDS(hits);
};

// On a skeletal template: narrows its touches to the figure.
class SpineObjectHitMapComponent : public Component {
public:
    Ref<HitMap> hits;
    FIELDS(hits);

    const HitMap::Hit* GetItem(std::string_view animationName) const;
};

// On a skeletal template: the animations that repeat from a later time than their start.
class SpineExtendData : public Component {
public:
    struct LoopAnimation {
        std::string targetName;
        // Seconds.
        float loopStartTime = 0;
        FIELDS(targetName, loopStartTime);
    };

    std::vector<LoopAnimation> loopAnimations;
    FIELDS(loopAnimations);

    const LoopAnimation* FindLoop(std::string_view animationName) const;
};

}  // namespace MrlApp::Parts
