/*
 * Only calls NotYet; the co_return is what makes the function a coroutine.
 */
#include "actions/ActionUserDataLoad.h"

#include "common/NotYet.h"

namespace MrlApp::Parts {

Routine ActionUserDataLoad::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    NotYet("ActionUserDataLoad");
    co_return;
}

}  // namespace MrlApp::Parts
