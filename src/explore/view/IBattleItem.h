#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// A drawn battle unit or effect that follows the scene's time scale.
class IBattleItem : public Object {
public:
    virtual void SetTimeScale(float scale) = 0;
    // Its drawing; the item leaves the scene's list when this is destroyed.
    virtual Handle<SceneObject> GetObject() = 0;
};

}  // namespace MrlApp::Scenes::Explore
