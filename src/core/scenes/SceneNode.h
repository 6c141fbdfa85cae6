#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes {
class SceneRoot;
struct SceneArgument;
}  // namespace MrlApp::Scenes

namespace MrlApp::Scenes::Global {

// The scene changer's record of a scene that it has loaded or is loading.
struct SceneNode : Object {
    explicit SceneNode(std::string name) : Name(std::move(name)) {}

    // Records the loaded scene, and hands the argument to its root if it has one.
    void Attach(const Handle<Platform::Scene>& scene, const Ref<SceneArgument>& argument);

    std::string Name;
    // Null until it is loaded.
    Handle<Platform::Scene> Scene;
    Handle<Scenes::SceneRoot> SceneRoot;
};

}  // namespace MrlApp::Scenes::Global
