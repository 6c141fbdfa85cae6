/*
 * Keeps the look and the closet in GameManager's volatile data, each under its own key. The getter
 * and setter of a key name the same stored type, and must go on doing so if either changes.
 */
#include "myhome/avatar/TutorialAvatar.h"

#include "core/GameManager.h"

namespace MrlApp::Parts::Tutorial::TutorialAvatar {

namespace {

using Look = Ref<HObjectAvatar::LoadConfig>;

constexpr auto VolatileAvatarKey = "avatar";
constexpr auto VolatileCostumeKey = "costumes";

}  // namespace

Look GetTutorialAvatarSetting() { return GameManager::GetVolatilityData<Look>(VolatileAvatarKey); }

void SetAvatarSetting(const Look& config) { GameManager::SetVolatilityData<Look>(VolatileAvatarKey, config); }

// The closet has its own key and stays.
void ResetTutorialAvatarData() { GameManager::RemoveVolatilityData(VolatileAvatarKey); }

MyHome::Closet GetTutorialCostumes() { return GameManager::GetVolatilityData<MyHome::Closet>(VolatileCostumeKey); }

void SetTutorialCostumes(const MyHome::Closet& costumes) {
    GameManager::SetVolatilityData<MyHome::Closet>(VolatileCostumeKey, costumes);
}

}  // namespace MrlApp::Parts::Tutorial::TutorialAvatar
