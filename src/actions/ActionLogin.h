/*
 * Declares an action that adds no data and only overrides the base's coroutine.
 */
#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

class ActionLogin : public MirrelActionBase {
protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
