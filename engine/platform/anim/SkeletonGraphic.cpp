/*
 * Registers the canvas component and, once enabled, advances its skeleton on animation steps.
 */
#include "platform/anim/SkeletonGraphic.h"

#include "platform/anim/AnimationStep.h"

namespace Platform {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::OnEnable() {
    _steps = EveryAnimationStep(Bind(this, [this] { Advance(); }));
}

}  // namespace Platform
