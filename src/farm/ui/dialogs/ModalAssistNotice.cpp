/*
 * Shows a notice that has no data to fill in: either button plays the OK sound and deletes the
 * scene, and the canvas is activated once both handlers are attached.
 */
#include "farm/ui/dialogs/ModalAssistNotice.h"

#include "data/UISortOrder.h"
#include "platform/ui/Button.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalAssistNotice);

void ModalAssistNotice::Create(const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneArgumentNone>();
    // The end handler travels in the argument, which is otherwise empty.
    argument->CallbackEnd = actionEnd;
    AddScene<ModalAssistNotice>(argument);
}

Routine ModalAssistNotice::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    for (const auto* name : {"BTN_OK", "BTN_Close"})
        Require<Button>(name)->onClick.Add(Bind(this, &ModalAssistNotice::_OnClose));
    SetUICanvas(CanvasName, UISortOrder::MainMenuOnModal)->SetActive(true);
}

void ModalAssistNotice::_OnClose() {
    GameManager::PlaySE_OK();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
