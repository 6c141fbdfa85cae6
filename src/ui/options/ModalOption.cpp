/*
 * Answers actionEnd at once with a new SceneArgument, so a waiting caller goes on.
 */
#include "ui/options/ModalOption.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalOption::Create(const SceneArgument::Handler& actionEnd, int) {
    NotYet("ModalOption");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Parts::UI
