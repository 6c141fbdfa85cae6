#pragma once

#include "common/Prelude.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Tests {

// The base of the developers' command scenes: named buttons, one step routine each, and one step at a time.
// A press while a step runs is dropped. The busy flag clears on every way out of a step, a failure included,
// so a step that throws or whose resource never comes does not lock the scene.
class TestHarness : public Component {
public:
    using StepFactory = Callback<Routine()>;

    bool _IsBusy() const { return _isBusy; }

protected:
    void _SetIsBusy(bool isBusy) { _isBusy = isBusy; }
    // For as long as the button lives.
    void _SetButtonEvent(const Handle<Button>& button, StepFactory factory);
    // Binds "BTN_<name>" below the group to each step.
    void _BindButtons(const Handle<SceneObject>& group,
                      std::initializer_list<std::pair<const char*, StepFactory>> steps);
    void _wakeupCoroutine(StepFactory factory, Callback<> endAction = {});

private:
    Routine _RunStep(StepFactory factory, Callback<> endAction);

    bool _isBusy = false;
};

}  // namespace MrlApp::Tests
