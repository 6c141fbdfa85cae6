#pragma once

#include "common/Prelude.h"
#include "common/collections/TableBase.h"
#include "core/scenes/SceneId.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Debug {

// A list of buttons, one a scene of its table, and the player's id and a clock. Only the developer start opens it.
class SceneDebugLauncher : public Component {
public:
    using ScenePair = Common::Utility::KeyAndValue<SceneId, std::string>;
    struct SceneTable : Common::Utility::TableBase<SceneId, std::string, ScenePair> {};

    static constexpr double ClockSeconds = 0.9;

    Ref<Template> _prefabButton;
    SceneTable _scenes;
    FIELDS(_prefabButton, _scenes);

    void CreateButton(const Handle<SceneObject>& canvasObj, SceneId sceneId, const std::string& sceneName);

private:
    void OnBegin() override;
    Routine _Start();
};

}  // namespace MrlApp::Scenes::Debug
