#pragma once

#include <vector>

#include "platform/anim/Easing.h"
#include "platform/base/Job.h"
#include "platform/scene/SceneObject.h"

// Moves a value over scaled game time, one step a frame. The last step hands out exactly the target,
// then `onEnd` runs. A tween that is stopped, or whose object is destroyed, calls nothing more. It
// goes on while its object is merely inactive.
//
//     Tweens::Value(Owner(), 0, 1, {.seconds = 0.3f, .ease = Ease::Linear}, Bind(this, &Walker::_OnStep));
namespace Platform::Tweens {

struct Timing {
    float seconds = 1;
    Ease ease = Ease::EaseOutQuad;
    float delay = 0;
};

Ref<Job> Value(const Handle<SceneObject>& object, float from, float to, const Timing& timing,
               Callback<void(float)> onStep, Callback<> onEnd = {});

// These start from where the object is at the call.
Ref<Job> MoveLocal(const Handle<SceneObject>& object, Vec2 to, const Timing& timing, Callback<> onEnd = {});
Ref<Job> Scale(const Handle<SceneObject>& object, Vec3 to, const Timing& timing, Callback<> onEnd = {});
// In world space.
Ref<Job> Move(const Handle<SceneObject>& object, Vec3 to, const Timing& timing, Callback<> onEnd = {});
// Along a smooth curve in world space that passes through the points in order, each piece between two of them
// taking an equal share of the time. The easing runs over the whole way. An empty path stands still.
Ref<Job> MovePath(const Handle<SceneObject>& object, std::vector<Vec3> path, const Timing& timing,
                  Callback<> onEnd = {});

// Stops every tween of the object where it stands.
void Stop(const Handle<SceneObject>& object);

}  // namespace Platform::Tweens
