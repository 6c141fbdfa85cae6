/*
 * Records an action's outcome: Set overwrites whatever is there, while SetOk fills in Ok only when
 * nothing was recorded before.
 */
#include "api/MirrelActionResult.h"

namespace MrlApp::Parts {

void MirrelActionResult::Set(MirrelActionResultCode code, std::string message) {
    ResultCode = code;
    Message = std::move(message);
}

MirrelActionResultCode MirrelActionResult::SetOk() {
    if (ResultCode == MirrelActionResultCode::Unexecuted) Set(MirrelActionResultCode::Ok, "OK.");
    return ResultCode;
}

}  // namespace MrlApp::Parts
