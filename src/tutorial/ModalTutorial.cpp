/*
 * Shows a dialog's canvas once the derived class's setup ends, and hands over its result on
 * closing.
 */
#include "tutorial/ModalTutorial.h"

namespace MrlApp::Parts::Tutorial {

Routine ModalTutorial::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    SetUICanvas(canvasTop, args.As<Argument>()->SortOrder);
    co_await Setup();
    canvasTop->Owner()->SetActive(true);
}

void ModalTutorial::Close(int result) {
    // Called before the deletion, so the handler runs while the dialog still exists.
    GetArguments<Argument>()->ResultAction.CallIfSet(result);
    DeleteScene();
}

}  // namespace MrlApp::Parts::Tutorial
