#pragma once

#include "api/MirrelActionResult.h"
#include "api/UpdateFarmItem.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// The outcome of a farm action, with the changes that it made.
class ActionFarmResult : public MirrelActionResult {
public:
    // The rows came from the server: they are shown, but neither checked, applied nor logged.
    bool IsResultOnly() const { return isResultOnly; }
    void SetResultOnly() { isResultOnly = true; }

    UpdateFarmItemList updateFarmItems;

private:
    bool isResultOnly = false;
};

}  // namespace MrlApp::Parts
