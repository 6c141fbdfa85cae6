/*
 * Passes the action's name to NotYet and sets no result.
 */
#include "actions/ActionLogin.h"

#include "common/NotYet.h"

namespace MrlApp::Parts {

Routine ActionLogin::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    NotYet("ActionLogin");
    co_return;
}

}  // namespace MrlApp::Parts
