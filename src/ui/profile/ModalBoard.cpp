/*
 * Calls NotYet, then ends at once by handing the opener null, since no messages were shown.
 */
#include "ui/profile/ModalBoard.h"

#include "actions/BoardActions.h"
#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalBoard::Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int, const std::string&) {
    NotYet("ModalBoard");
    actionEnd.CallIfSet(nullptr);
}

}  // namespace MrlApp::Parts::UI
