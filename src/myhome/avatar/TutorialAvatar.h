#pragma once

#include "common/Prelude.h"
#include "myhome/actions/MyHomeRecords.h"
#include "objects/HObjectAvatarLoadConfig.h"

// A new player's closet and first look, on their way from one of the three dialogs to the next.
namespace MrlApp::Parts::Tutorial::TutorialAvatar {

// Null until it is set.
Ref<HObjectAvatar::LoadConfig> GetTutorialAvatarSetting();
void SetAvatarSetting(const Ref<HObjectAvatar::LoadConfig>& config);
// For when the look has been saved.
void ResetTutorialAvatarData();

// Empty until it is set.
MyHome::Closet GetTutorialCostumes();
void SetTutorialCostumes(const MyHome::Closet& costumes);

}  // namespace MrlApp::Parts::Tutorial::TutorialAvatar
