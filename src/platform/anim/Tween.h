#pragma once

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

// Stops every tween of the object where it stands.
void Stop(const Handle<SceneObject>& object);

}  // namespace Platform::Tweens
