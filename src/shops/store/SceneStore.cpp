/*
 * Fades the farm back in, then calls actionHome with true and actionEnd with a fresh argument,
 * whose Result is still Close.
 */
#include "shops/store/SceneStore.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Store {

void SceneStore::Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd,
                        const Ref<IReturnListData>&) {
    NotYet("SceneStore");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
    actionEnd.CallIfSet(Make<SceneStoreArgument>());
}

}  // namespace MrlApp::Scenes::Store
