#pragma once

#include "common/Prelude.h"
#include "myhome/ISceneMyHome.h"

namespace MrlApp::Scenes::MyHome {

// The player's own room: outfits, accessories and running effects.
class SceneMyHome {
public:
    static void Create(Mode mode, TabType startTab, const Handle<Farm::FarmManager>& farmManager,
                       const Callback<>& endAction, const Handle<HObjectAvatar>& avatar);
};

}  // namespace MrlApp::Scenes::MyHome
