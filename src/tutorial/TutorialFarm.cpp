/*
 * Passes the tutorial's requests on to the farm and remembers two things between calls: the target
 * whose tap is awaited and the field being worked on. Waiting for a tap also installs a filter in
 * the tutorial manager.
 */
#include "tutorial/TutorialFarm.h"

#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "farm/Farm.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Parts::Tutorial::TutorialFarm {

namespace {

Handle<Object> waitedFor;
Handle<SceneObject> workedField;

}  // namespace

bool IsTarget(const SceneObject& object) { return Scenes::Farm::IsFarmTarget(object); }

Rect CentreOn(const SceneObject& target) { return Scenes::Farm::CentreFarmCameraOn(target); }

void WaitForTap(const SceneObject& target, const Callback<>& action) {
    waitedFor = Scenes::Farm::SetFarmTargetTap(target, action);
    // The filter keeps its own copy of the target, so later changes to waitedFor don't alter it. A
    // tap without an object passes, and so does any tap when the farm gave no target to wait for.
    GameManager::TutorialMgr()->SetTutoTapObjectCheckFunction(
        [wanted = waitedFor](Handle<Object> tapped) { return !tapped || !wanted || tapped == wanted; });
}

void StopWaitingForTap(const SceneObject& target) {
    const auto item = Scenes::Farm::SetFarmTargetTap(target, nullptr);
    // Compared first, so that a late stop for an earlier target leaves a newer one framed: after
    // waiting for A and then B, stopping A keeps B.
    if (item == waitedFor) waitedFor = nullptr;
}

Handle<Object> FramedTarget() { return waitedFor; }

void TapTarget() { Scenes::Farm::TapFramedFarmTarget(); }

void AllowOnlyModeButton(const std::string& buttonName, const std::string& refusal) {
    // True means refused. The strings are captured by value because the restriction outlives this
    // call.
    Scenes::Farm::SetFarmModeRestriction([buttonName, refusal](Handle<SceneObject> button) {
        // The placement bar's buttons come without an object.
        if (!button || button->name == buttonName) return false;
        if (!refusal.empty()) UI::UICommonMessage::Create(refusal, {}, UISortOrder::MainMenuOnModal);
        return true;
    });
}

void AllowAllModeButtons() { Scenes::Farm::SetFarmModeRestriction(nullptr); }

void RefreshMenuLocks() { Scenes::Farm::RefreshFarmMenuLocks(); }

void ReportHome() { Scenes::Farm::ReportFarmHome(); }

Rect AvatarOnScreen() { return Scenes::Farm::MyAvatarScreenRect(); }

bool IsWorking() { return Scenes::Farm::IsFarmWorking(); }

void SetWorkedField(const Handle<SceneObject>& field) { workedField = field; }

Rect WorkedFieldOnScreen() { return workedField ? Scenes::Farm::FarmTargetScreenRect(*workedField) : Rect{}; }

std::vector<Rect> PopUpsOnScreen() { return Scenes::Farm::FarmPopUpsScreenRects(); }

std::vector<Rect> FrameOnScreen() { return Scenes::Farm::FarmFrameScreenRects(); }

}  // namespace MrlApp::Parts::Tutorial::TutorialFarm
