#include "myhome/SceneMyHome.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::MyHome {

void SceneMyHome::Create(Mode, TabType, const Handle<Farm::FarmManager>&, const Callback<>& endAction,
                         const Handle<HObjectAvatar>&) {
    NotYet("SceneMyHome");
    Farm::FarmManager::FarmFadeIn();
    endAction.CallIfSet();
}

}  // namespace MrlApp::Scenes::MyHome
