#pragma once

#include <any>

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"

namespace MrlApp::Parts {
class ActionMessage;
class ClickEvents;
struct Message;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

struct ModalMessageArgument;

// The latest messages of the farm's and the guild's boards, a tile each. A writer's picture leads to their farm, and
// coming home from there opens the dialog again at that message.
class ModalMessage : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_message_00.ab";
    static constexpr auto SceneName = "modal_message_00";

    Handle<Canvas> canvasTop;
    Handle<SceneObject> scrollRect;
    // In the order shown; as many as it shows at most.
    std::vector<Handle<SceneObject>> itemButtons;
    FIELDS(canvasTop, scrollRect, itemButtons);

    static Ref<ModalMessageArgument> Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
        return Create(nullptr, actionEnd, sortOrder);
    }
    // Scrolled to that message.
    static Ref<ModalMessageArgument> Create(const Ref<Message>& message, const SceneArgument::Handler& actionEnd,
                                            int sortOrder);
    // The normalised position that brings a tile's top to the view's top, or none when all fits.
    static std::optional<float> ScrollToShow(float contentHeight, float viewHeight, float tileTopFromTop);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _ConnectActionMessage();
    Routine _SetupContents();
    void _SetItem(const Handle<SceneObject>& tile, const Ref<Message>& message);
    void _SetButton(std::string_view name, const Handle<SceneObject>& parent,
                    Routine (ModalMessage::*routine)(std::any), MrlSE sound, std::any arg);
    void _SetButtonInteractable(std::string_view name, bool isInteractable);
    void _ScrollTo(const Handle<SceneObject>& tile);

    Routine _OnClose(std::any);
    Routine _OnFarmBoard(std::any);
    Routine _OnGuildBoard(std::any);
    void _OnNoGuild();
    Routine _OnClickThumbnail(std::any message);

    Ref<ModalMessageArgument> _sceneArg;
    Ref<ClickEvents> _clickEvents;
    // Kept only when it succeeded.
    Ref<ActionMessage> _result;
    bool _isModalWait = false;
};

struct ModalMessageArgument : SceneArgument {
    ModalMessageArgument(int sortOrder, Ref<Message> message) : Data(std::move(message)), SortOrder(sortOrder) {}

    // The message to scroll to; none for the top.
    Ref<Message> Data;
    int SortOrder;
};

}  // namespace MrlApp::Scenes::Farm
