#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"

namespace MrlApp::Parts::UI {

struct UICommonMessageArgument : SceneArgument {
    UICommonMessageArgument(std::string message, int sortOrder) : Message(std::move(message)), SortOrder(sortOrder) {}

    std::string Message;
    int SortOrder;
};

// A short message that removes itself. It blocks no touches.
class UICommonMessage : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/message_ui_00.ab";
    static constexpr auto SceneName = "message_ui_00";
    static constexpr auto CanvasName = "cv_message_ui00";
    // A text of this many lines stays that much longer.
    static constexpr int AddWaitCount = 3;
    static constexpr float AddWaitSecond = 1;

    // While another message is up this one is dropped, and its `actionEnd` runs on the next frame.
    static void Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _AnimWaitCoroutine();
};

}  // namespace MrlApp::Parts::UI
