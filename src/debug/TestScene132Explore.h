/*
 * Declares the explore scene: the public calls start a step or print part of the state, and the
 * private routines are the steps behind the buttons.
 */
#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionExplore;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// Steps the running explore one command a button, and prints the check point, area, event and every unit.
class TestScene132Explore : public Component {
public:
    using StepRoutine = Callback<Routine()>;

    // Does nothing while _isAdvance is false. endAction runs only after a step that finished
    // without throwing.
    void _SetCoroutine(StepRoutine step, Callback<> endAction = {});
    void _DispAll();
    void _DispCheckPointName(const std::string& name);
    void _DispAreaName(const std::string& name, int areaNo, int areaNum);
    void _DispEventName(int eventNo, int eventNum);
    void _DispUnit(const Ref<UserBattleOtomo>& unit);

private:
    void OnBegin() override;
    Routine _Start();
    void _SetAdvance(bool isAdvance);
    Routine _RunStep(StepRoutine step, Callback<> endAction);

    Routine _OnRetire();
    Routine _OnGo();
    Routine _OnApproach();
    Routine _OnAvoid();
    Routine _OnAttack();
    Routine _OnYell();
    Routine _OnExploreTool();
    Routine _OnExploreToolEnd();
    Routine _OnBattleTool();
    Routine _OnSpecial();
    Routine _OnContinue();
    Routine _Execute();

    Handle<SceneObject> _canvasGO;
    // Made in _Start once GameManager is ready; _DispAll uses it unchecked, so it must not be
    // called earlier.
    Ref<Parts::ActionExplore> _actionExplore;
    // False until _Start has bound the buttons, and again while a step runs.
    bool _isAdvance = false;
    std::vector<Handle<Button>> _buttons;
};

}  // namespace MrlApp::Tests
