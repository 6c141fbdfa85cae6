#pragma once

#include "common/Prelude.h"

// What the tutorial does to the farm.
namespace MrlApp::Parts::Tutorial::TutorialFarm {

// ---- Targets: placed items and areas

bool IsTarget(const SceneObject& object);
// Moves the farm's camera to it, and gives its rectangle on the screen.
Rect CentreOn(const SceneObject& target);
// Until it is tapped, the farm acts on no tap on anything else.
void WaitForTap(const SceneObject& target, const Callback<>& action);
void StopWaitingForTap(const SceneObject& target);
// The item or area waited for, if any. Only taps within its frame reach the farm meanwhile.
Handle<Object> FramedTarget();
// A tap on the item or area waited for, as one within its frame.
void TapTarget();

// ---- These do nothing outside the farm.

// The mode bar refuses every other button, with the message unless that is empty.
void AllowOnlyModeButton(const std::string& buttonName, const std::string& refusal);
void AllowAllModeButtons();
void RefreshMenuLocks();
void ReportHome();
// On the screen: the player's avatar (empty while no farm shows her), and the frame's buttons.
Rect AvatarOnScreen();
// The farm is still at what the player tapped, so a step that speaks of its outcome waits.
bool IsWorking();
// The farm item that the tour works on, the field it sows and waters, stays its field through the steps that follow.
void SetWorkedField(const Handle<SceneObject>& field);
// On the screen, with its marks; empty while there is none or no farm shows it.
Rect WorkedFieldOnScreen();
// What the farm pops up over where a gain came from, the harvest's icon and count, while it stands there.
std::vector<Rect> PopUpsOnScreen();
std::vector<Rect> FrameOnScreen();

}  // namespace MrlApp::Parts::Tutorial::TutorialFarm
