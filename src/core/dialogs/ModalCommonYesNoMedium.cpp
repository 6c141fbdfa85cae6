/*
 * Asks a two-button question in a scene that is added by its id. The Create overloads narrow down
 * to the full one, which fills the argument and calls GameManager::SceneAdd. OnStart takes the
 * argument back a frame after it begins, opens the canvas and then sets up the buttons.
 */
#include "core/dialogs/ModalCommonYesNoMedium.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalCommonYesNoMedium);

void ModalCommonYesNoMedium::Create(const std::string& message, const Callback<>& actionRight,
                                    const Callback<>& actionLeft, bool isClose, int sortOrder,
                                    const SceneArgument::Handler& actionEnd) {
    // Goes on to the overload with captions; the empty names keep the captions of the art.
    Create(message, "", actionRight, "", actionLeft, isClose, sortOrder, actionEnd);
}

void ModalCommonYesNoMedium::Create(const std::string& message, ButtonData::Type typeRight,
                                    const std::string& nameRight, const Callback<>& actionRight,
                                    ButtonData::Type typeLeft, const std::string& nameLeft,
                                    const Callback<>& actionLeft, bool isClose, int sortOrder,
                                    const SceneArgument::Handler& actionEnd) {
    const auto argument =
        Make<ModalCommonYesNoMediumArgment>(message, actionRight, actionLeft, actionEnd, isClose, sortOrder);
    argument->SetButtons(typeRight, nameRight, typeLeft, nameLeft);
    // The other dialogs call AddScene with their own type; this one names its scene by SceneId.
    GameManager::SceneAdd(Scenes::SceneId::modal_medium_00, argument);
}

void ModalCommonYesNoMedium::Create(const std::string& message, const std::string& nameRight,
                                    const Callback<>& actionRight, const std::string& nameLeft,
                                    const Callback<>& actionLeft, bool isClose, int sortOrder,
                                    const SceneArgument::Handler& actionEnd) {
    // Fills in green for the right button and red for the left.
    Create(message, ButtonData::Type::Green, nameRight, actionRight, ButtonData::Type::Red, nameLeft, actionLeft,
           isClose, sortOrder, actionEnd);
}

Routine ModalCommonYesNoMedium::OnStart(Ref<SceneArgument> args) {
    // Waits one frame and not for GameManager::Ready, so the dialog can open while the game is not
    // ready yet.
    co_await NextFrame();
    const auto argument = args.As<ModalCommonYesNoMediumArgment>();
    if (!argument) co_return;

    Open(CanvasName, "TX_Message00", *argument);
    SetupButtons(*argument);
    // Closing stands for the left choice, with no flag to change that.
    SetupCloseButton(argument->IsClose, argument->DataL.Callback);
}

}  // namespace MrlApp::Parts::UI
