/*
 * Declares an action whose constructor takes an elapsed time and drops it, so the value has no
 * effect.
 */
#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

class ActionApplicationPause : public MirrelActionBase {
public:
    explicit ActionApplicationPause(int /*elapsedTime*/) {}

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
