/*
 * Turns a button press into one coroutine run; a shared flag is set before the routine starts and
 * cleared as the routine's scope unwinds.
 */
#include "debug/TestHarness.h"

#include "platform/ui/Button.h"

namespace MrlApp::Tests {

void TestHarness::_SetButtonEvent(const Handle<Button>& button, StepFactory factory) {
    button->onClick.Add(button, Bind(this, [this, factory] { _wakeupCoroutine(factory); }));
}

void TestHarness::_BindButtons(const Handle<SceneObject>& group,
                               std::initializer_list<std::pair<const char*, StepFactory>> steps) {
    for (const auto& [name, factory] : steps) {
        _SetButtonEvent(group->Require<Button>(std::string("BTN_") + name), factory);
    }
}

void TestHarness::_wakeupCoroutine(StepFactory factory, Callback<> endAction) {
    if (_isBusy) return;
    _isBusy = true;
    StartRoutine(this, _RunStep(std::move(factory), std::move(endAction)));
}

Routine TestHarness::_RunStep(StepFactory factory, Callback<> endAction) {
    // Its destructor runs after endAction, so the flag is still set there and a wakeup made from
    // inside endAction is dropped.
    ScopeExit idle([this] { _isBusy = false; });
    co_await factory();
    endAction.CallIfSet();
}

}  // namespace MrlApp::Tests
