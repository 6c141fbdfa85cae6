#include "explore/raid/dialogs/RaidModalPrepare.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalPrepare::Create(const Callback<void(int)>&, const Handle<SceneObject>&, int, Handle<SceneModal>, Handle<SceneModal>) { NotYet("RaidModalPrepare"); }

}  // namespace MrlApp::Scenes::Explore
