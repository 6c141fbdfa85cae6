#include "items/album/SceneAlbum.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Album {

void SceneAlbum::Create(const Callback<>& actionEnd, int) {
    NotYet("SceneAlbum");
    actionEnd.CallIfSet();
}

}  // namespace MrlApp::Scenes::Album
