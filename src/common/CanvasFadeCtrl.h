#pragma once

#include "common/Prelude.h"

namespace Platform {
class CanvasGroup;
}

namespace Common::UI {

// Fades a curtain: out is towards covering the screen, in is towards showing it again.
// A new fade replaces the running one, whose end action then never runs.
class CanvasFadeCtrl : public Component {
public:
    Handle<Platform::CanvasGroup> CanvasGroup();
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // To alpha 1. With no time or no way to go, the end action runs inside the call.
    void FadeOut(float seconds, Callback<> endAction = {});
    // To alpha 0, and then hides the object.
    void FadeIn(float seconds, Callback<> endAction = {});

protected:
    void OnCreate() override { SetAlpha(0); }

private:
    void _InitFade();
    void _Start(float seconds, float to, Callback<> endAction);
    Routine _Fade(float seconds, float from, float to, Callback<> endAction);

    Handle<Platform::CanvasGroup> _canvasGroup;
    float _alpha = 0;
    Ref<Job> _disposable;
    // Tells a fade whether its end action has begun another.
    int _fadeCount = 0;
};

}  // namespace Common::UI
