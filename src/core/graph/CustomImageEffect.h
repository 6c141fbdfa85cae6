#pragma once

#include "common/Prelude.h"
#include "platform/render/Camera.h"

namespace Common::Graph::Effects {

// An effect on a camera's picture that fades in and out.
class CustomImageEffect : public ImageEffect {
public:
    // `time` is for a full fade; one that starts part-way is shorter.
    virtual void On(float time);
    virtual void Off(float time);

    // 0 is off, 1 fully on.
    float fadeValue = 0;
    // Changes when a fade ends.
    bool isOn = false;

private:
    void _FadeTo(float target, float time);

    Ref<Job> _fade;
};

}  // namespace Common::Graph::Effects
