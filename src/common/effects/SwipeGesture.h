#pragma once

#include "common/Prelude.h"
#include "platform/ui/PointerTarget.h"

namespace Common::UI {

// Reports quick drags of its object. A diagonal one is a swipe along both axes.
class SwipeGesture : public PointerTarget {
public:
    bool Takes(Interest interest) const override { return interest == Interest::Drag; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Listeners<> OnSwipeLeft, OnSwipeRight, OnSwipeDown, OnSwipeUp;

    float ThresholdSenconds = 1;
    // In screen pixels.
    float ThresholdDistance = 10;
    FIELDS(ThresholdSenconds, ThresholdDistance);

private:
    Vec2 beginPosition;
    // Unix milliseconds.
    std::int64_t beginTime = 0;
};

}  // namespace Common::UI
