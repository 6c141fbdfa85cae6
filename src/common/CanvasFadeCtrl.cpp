/*
 * Runs one fade at a time as a routine that moves the alpha each frame. _Start stops the running
 * job, numbers the new fade and starts from the current alpha, so a fade reversed halfway does not
 * jump.
 */
#include "common/CanvasFadeCtrl.h"

#include <limits>

#include "platform/ui/CanvasGroup.h"

namespace Common::UI {

REGISTER_COMPONENT(CanvasFadeCtrl);

Handle<CanvasGroup> CanvasFadeCtrl::CanvasGroup() {
    if (!_canvasGroup) _canvasGroup = Owner()->GetOrAddComponent<Platform::CanvasGroup>();
    return _canvasGroup;
}

void CanvasFadeCtrl::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    CanvasGroup()->alpha = _alpha;
}

void CanvasFadeCtrl::FadeOut(float seconds, Callback<> endAction) { _Start(seconds, 1, std::move(endAction)); }

void CanvasFadeCtrl::FadeIn(float seconds, Callback<> endAction) { _Start(seconds, 0, std::move(endAction)); }

void CanvasFadeCtrl::_InitFade() {
    Owner()->SetActive(true);
    StopAndClear(_disposable);
}

void CanvasFadeCtrl::_Start(float seconds, float to, Callback<> endAction) {
    _InitFade();
    const int fade = ++_fadeCount;
    const Ref<Job> job = StartRoutine(this, _Fade(seconds, _alpha, to, std::move(endAction)));
    // The routine may finish inside StartRoutine, and its end action may start another fade;
    // _disposable then already holds the newer job and must not be overwritten.
    if (fade == _fadeCount) _disposable = job;
}

Routine CanvasFadeCtrl::_Fade(float seconds, float from, float to, Callback<> endAction) {
    constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    const int fade = _fadeCount;
    if (seconds > Epsilon && std::abs(to - from) > Epsilon) {
        for (float elapsed = 0; elapsed <= seconds;) {
            SetAlpha(Lerp(from, to, elapsed / seconds));
            elapsed += Time::Delta();
            co_await EndOfFrame();
        }
    }
    SetAlpha(to);
    endAction.CallIfSet();
    // An end action that began a new fade has raised _fadeCount, and hiding the object would undo
    // that.
    if (to == 0 && fade == _fadeCount) Owner()->SetActive(false);
}

}  // namespace Common::UI
