/*
 * Joins the shared skeleton to a world renderer, which supplies the transform and the colour to
 * draw with; creation starts the first animation.
 */
#pragma once

#include "platform/anim/Skeleton.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// A skeleton in the world. It plays while it is live.
class SkeletonAnimation : public Renderer, public Skeleton {
public:
    FIELDS_AFTER(Renderer, rig, pictures, labels, figureScale, figureOffset, animation, loop);

    // The box of the whole animation, not of the current pose, so it need not follow every frame.
    Rect LocalBounds() const override { return Reach(); }
    void Draw(DrawList& list) override { DrawPose(list, Owner()->WorldTransform(), color); }

protected:
    void OnCreate() override { PlayStartAnimation(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DropListeners(); }

private:
    Ref<Job> _steps;
};

}  // namespace Platform
