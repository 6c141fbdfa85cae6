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

    // While another message is up this one takes its place, and the one it replaces is ended (its `actionEnd`
    // runs then); while another is loading or closing, this one waits for it.
    static void Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    static void _Show(const Ref<UICommonMessageArgument>& argument);
    Routine OnStart(Ref<SceneArgument> args) override;
    // False while this message cannot take another: not yet shown, or closing.
    bool _Take(const Ref<UICommonMessageArgument>& argument);
    void _Present(const UICommonMessageArgument& argument);
    Routine _AnimWaitCoroutine(int shown);

    bool _isShown = false;
    bool _isClosing = false;
    // Counts the messages shown here, so that the wait of one replaced leaves the scene to the next.
    int _shownCount = 0;
};

}  // namespace MrlApp::Parts::UI
