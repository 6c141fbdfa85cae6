/*
 * Fades the farm back in and then calls actionHome with true, if one is set.
 */
#include "shops/shop/SceneShop.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Shop {

void SceneShop::Create(const Callback<void(bool)>& actionHome) {
    NotYet("SceneShop");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
}

}  // namespace MrlApp::Scenes::Shop
