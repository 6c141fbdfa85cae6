/*
 * Calls NotYet with the action's name, then ends without touching the operation.
 */
#include "actions/ActionApplicationPause.h"

#include "common/NotYet.h"

namespace MrlApp::Parts {

Routine ActionApplicationPause::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    NotYet("ActionApplicationPause");
    co_return;
}

}  // namespace MrlApp::Parts
