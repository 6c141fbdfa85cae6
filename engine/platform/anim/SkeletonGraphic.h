#pragma once

#include "platform/anim/Skeleton.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A skeleton on a canvas, standing on its object's pivot. It plays while it is live.
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    SkeletonGraphic() { raycastTarget = false; }

    FIELDS_AFTER(Graphic, rig, pictures, labels, figureScale, figureOffset, animation, loop);

    void Draw(DrawList& list, Color tint) override { DrawPose(list, Owner()->WorldTransform(), color * tint); }

protected:
    void OnCreate() override { PlayStartAnimation(); }
    void OnEnable() override;
    void OnDisable() override { StopAndClear(_steps); }
    void OnDestroy() override { DropListeners(); }

private:
    Ref<Job> _steps;
};

}  // namespace Platform
