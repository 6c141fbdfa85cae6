/*
 * Calls NotYet, then answers the opener at once with a default argument, whose Result is Close.
 */
#include "ui/profile/ModalProfileOther.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalProfileOther::Create(const SceneArgument::Handler& actionEnd, int) {
    NotYet("ModalProfileOther");
    actionEnd.CallIfSet(Make<ModalProfileOtherArgment>());
}

}  // namespace MrlApp::Parts::UI
