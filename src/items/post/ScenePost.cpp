#include "items/post/ScenePost.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Post {

void ScenePost::Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd) {
    NotYet("ScenePost");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
    actionEnd.CallIfSet(Make<ScenePostArgument>());
}

}  // namespace MrlApp::Scenes::Post
