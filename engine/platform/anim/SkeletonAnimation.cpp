/*
 * Registers the component and advances its skeleton on animation steps from enabling until
 * disabling, alongside the renderer's own handling.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/AnimationStep.h"

namespace Platform {

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    _steps = EveryAnimationStep(Bind(this, [this] { Advance(); }));
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    StopAndClear(_steps);
}

}  // namespace Platform
