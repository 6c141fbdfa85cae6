#pragma once

namespace Platform {

// The order of work within a frame. Drawing is not part of it, so a frame can run without a screen.
enum class FramePhase {
    Input,       // pointer and key events, finished transfers
    FixedStep,   // routines that wait for NextFixedStep
    Update,      // scene loads, then OnBegin and OnFrame of components
    Routines,    // routines, timers and watches
    Animate,     // tweens, animators, skeletons, sound
    LateUpdate,  // OnLateFrame of components
    Layout,      // user-interface layout
    EndOfFrame,  // routines that wait for EndOfFrame
    Destroy,     // deferred destruction
};

namespace FrameLoop {

// Advances the time by one step and runs every phase.
void Step();
// Real time between the starts of the last two frames, in seconds; at least a step.
double LastFrameSeconds();
// Ends all scenes and routines and resets every system: at exit, and between tests.
void Reset();

}  // namespace FrameLoop

// A module joins the frame with one of these at namespace scope:
//     const FrameSystem Tweens(FramePhase::Animate, StepTweens, DropAllTweens);
// Systems of one phase run by rising `order`.
struct FrameSystem {
    FrameSystem(FramePhase phase, void (*step)(), void (*reset)() = nullptr, int order = 0);
};

}  // namespace Platform
