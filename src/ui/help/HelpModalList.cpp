/*
 * Calls NotYet, then runs `action` one frame later, after Create has returned.
 */
#include "ui/help/HelpModalList.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Global {

void HelpModalList::Create(HelpId, const Callback<>& action, int) {
    NotYet("HelpModalList");
    AfterFrames(nullptr, 1, action);
}

}  // namespace MrlApp::Scenes::Global
