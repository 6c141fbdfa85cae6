#include "farm/ui/dialogs/ModalVisitBonus.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Farm {

void ModalVisitBonus::Create(const Ref<UserNotice>&, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalVisitBonus");
    actionEnd.CallIfSet(nullptr);
}

}  // namespace MrlApp::Scenes::Farm
