#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// What every way onto the ocean map does first: load the explore tables and fetch the player's ocean area.
class OceanAreaFetch : public Object {
public:
    Routine Run();
    bool IsOk() const { return Code == MirrelActionResultCode::Ok; }
    // A refused fetch, told alike from the farm's menu and from the raids: an event that is over, or the
    // server's message, with the error sound.
    Routine ShowRefusal();

    Ref<ActionGetOceanArea::ActionResult> Result;
    MirrelActionResultCode Code = MirrelActionResultCode::Ok;
    std::string Message;
};

}  // namespace MrlApp::Parts::UI
