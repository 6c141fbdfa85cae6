#pragma once

#include "common/Prelude.h"

// The farm's face: what the other folders ask of the farm on screen, the player's own or a visited one. A folder
// that needs no more than this includes this alone of the farm.
namespace MrlApp::Parts {
class HObjectAvatar;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// ---- The fades between the farm and a screen over it. A later call replaces an action that is still pending.

void FarmFadeOut(const Callback<>& endAction = {});
void FarmFadeIn(const Callback<>& endAction = {});
bool IsFarmFadeOutEnd();

// ---- The farm on screen. Each is false, or does nothing, while no farm is up.

bool IsMyFarmShown();
// Shows or hides the whole farm, as a screen over it asks.
void SetFarmShown(bool isShown);
bool IsMySubFarmShown();
// The player's main farm is up, and its parts are made.
bool IsMyMainFarmLoaded();

// ---- The player's avatar

// Its figure on the farm; null without one.
Handle<Parts::HObjectAvatar> GetMyAvatar();

// ---- Items on the farm

// Without isUpdate, only when the player has just gained or lost the means for the next extension.
void UpdateFarmExtendAreaObjs(bool isUpdate);

// ---- The frame

// The hub menu's object of that name, for a tutorial step to point at; null while there is no menu.
Handle<SceneObject> FindFarmMenuUI(const std::string& objName);

// The screens of other folders that hide the farm, as the hub menu marks them open.
enum class FarmScreen { Quest, Alchemy, Explore };
// Fades the farm out and hides it behind that screen, once a running operation is through. What it gives back shows
// that farm and its frame again, without a fade; it is null without a farm.
Callback<> StartFarmScene(FarmScreen screen);

}  // namespace MrlApp::Scenes::Farm
