/*
 * Links a loaded scene to its node; the argument goes to the first root object that has a
 * SceneRoot component.
 */
#include "core/scenes/SceneNode.h"

#include "core/scenes/SceneRoot.h"

namespace MrlApp::Scenes::Global {

void SceneNode::Attach(const Handle<Platform::Scene>& scene, const Ref<SceneArgument>& argument) {
    Scene = scene;
    for (const auto& object : scene->Roots()) {
        SceneRoot = object->GetComponent<Scenes::SceneRoot>();
        if (SceneRoot) return SceneRoot->SetArguments(argument);
    }
}

}  // namespace MrlApp::Scenes::Global
