#include "farm/ui/visiting/ModalUserSearch.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Farm {

void ModalUserSearch::Create(const SceneArgument::Handler& actionEnd, int) {
    NotYet("ModalUserSearch");
    actionEnd.CallIfSet(Make<ModalUserSearchArgument>());
}

}  // namespace MrlApp::Scenes::Farm
