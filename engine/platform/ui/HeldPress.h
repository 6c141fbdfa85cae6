#pragma once

#include <cstdint>

#include "platform/base/Job.h"
#include "platform/scene/Component.h"

namespace Platform {

// A press that a screen turned away while the work of the one before it went on, kept until the screen takes
// presses again. Under a slow frame or a slow reply, that work outlasts what the player sees of it: the next button
// is shown and enabled, and a tap on it would be lost without a word.
//
// It keeps one press, the latest. A press on the control whose press made the screen busy is not kept, so that a
// second tap on it still acts once. The kept press goes unrun if its control is no longer live or enabled, if a
// finger came down after it, or if the screen stayed busy for longer than a player would still mean it.
class HeldPress {
public:
    // Game time, unscaled.
    static constexpr double MostSeconds = 1.5;

    HeldPress() = default;
    HeldPress(const HeldPress&) = delete;
    HeldPress& operator=(const HeldPress&) = delete;
    ~HeldPress() { Drop(); }

    // The press that the screen took, and is now busy with.
    void Took(const Handle<Component>& control);
    // Keeps `press` for when the screen is free again, in place of the one kept before.
    void Hold(const Handle<Component>& control, Callback<> press);
    // The screen takes presses again: the kept press runs on the next frame, if it still may.
    void Release();
    void Drop();

private:
    bool _MayRun() const;

    Handle<Component> _taken;
    Handle<Component> _control;
    Callback<> _press;
    double _heldAt = 0;
    std::int64_t _downsAt = 0;
    Ref<Job> _run;
    // Lets the press go with its control's object: the press may hold the screen that holds this.
    Ref<Job> _keeper;
};

}  // namespace Platform
