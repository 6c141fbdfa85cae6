#include "farm/ui/dialogs/ModalMessage.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Farm {

void ModalMessage::Create(const Ref<Message>&, const SceneArgument::Handler& actionEnd, int) {
    NotYet("ModalMessage");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Scenes::Farm
