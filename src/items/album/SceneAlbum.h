#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Album {

// The picture book and the collections.
class SceneAlbum {
public:
    static void Create(const Callback<>& actionEnd, int sortOrder);
};

}  // namespace MrlApp::Scenes::Album
