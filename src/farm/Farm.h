#pragma once

#include "common/Prelude.h"

// The farm's face: what the other folders ask of the farm on screen, the player's own or a visited one. A folder
// that needs no more than this includes this alone of the farm.
namespace MrlApp::Scenes::Farm {

// ---- The fades between the farm and a screen over it. A later call replaces an action that is still pending.

void FarmFadeOut(const Callback<>& endAction = {});
void FarmFadeIn(const Callback<>& endAction = {});
bool IsFarmFadeOutEnd();

// ---- The farm on screen. Each is false, or does nothing, while no farm is up.

bool IsMyFarmShown();
// Shows or hides the whole farm, as a screen over it asks.
void SetFarmShown(bool isShown);

}  // namespace MrlApp::Scenes::Farm
