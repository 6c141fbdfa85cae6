#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes {

// What a screen or dialog is opened with. Each derives its own.
struct SceneArgument : Object {
    using Handler = Callback<void(Ref<SceneArgument>)>;

    // When the scene's start has finished.
    Handler CallbackBegin;
    // When the scene's root is destroyed.
    Handler CallbackEnd;
    // The panel that blocks touches until the scene has started.
    Handle<SceneObject> SystemTouchDisable;

    void RemoveSystemTouchDisable();
};

// The argument of a scene that was given none.
struct SceneArgumentNone : SceneArgument {};

}  // namespace MrlApp::Scenes

namespace MrlApp {
using Scenes::SceneArgument;
}  // namespace MrlApp
