/*
 * Keeps one refused press and runs it a frame after the screen is free. Took marks the control
 * being served, Hold stores a press with its time and touch count, and Release schedules it if
 * _MayRun still agrees when the frame comes.
 */
#include "platform/ui/HeldPress.h"

#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace Platform {

void HeldPress::Took(const Handle<Component>& control) {
    _taken = control;
    if (_control == control) Drop();
}

void HeldPress::Hold(const Handle<Component>& control, Callback<> press) {
    if (!control || control == _taken) return;
    Drop();
    _control = control;
    _press = std::move(press);
    _heldAt = Time::UnscaledNow();
    _downsAt = Input::DownCount();
    _keeper = WhenDestroyed(control->Owner(), [this] { Drop(); });
}

void HeldPress::Release() {
    _taken = nullptr;
    if (!_press) return;
    if (!_control) return Drop();
    // A second Release before the frame comes starts the wait again, so the press runs once.
    StopAndClear(_run);
    // Not at once: the screen is often freed from within the work that kept it busy.
    _run = AfterFrames(_control->Owner(), 1, [this] {
        _run = nullptr;
        if (!_MayRun()) return Drop();
        _control = nullptr;
        StopAndClear(_keeper);
        // Emptied before the call, since the press may itself cause a new Hold, which clearing
        // afterwards would wipe out.
        std::exchange(_press, nullptr)();
    });
}

void HeldPress::Drop() {
    StopAndClear(_run);
    StopAndClear(_keeper);
    _control = nullptr;
    _press = nullptr;
}

bool HeldPress::_MayRun() const {
    if (!_control || !_control->IsLive()) return false;
    if (const auto selectable = _control.As<Selectable>(); selectable && !selectable->IsInteractable()) return false;
    // An equal count means that no finger came down since the hold.
    return Input::DownCount() == _downsAt && Time::UnscaledNow() - _heldAt <= MostSeconds;
}

}  // namespace Platform
