/*
 * Calls NotYet, then answers the opener at once with a default argument, whose Result is Close.
 */
#include "ui/profile/ModalProfile.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalProfile::Create(const SceneArgument::Handler& actionEnd, int) {
    NotYet("ModalProfile");
    actionEnd.CallIfSet(Make<ModalProfileArgment>());
}

}  // namespace MrlApp::Parts::UI
