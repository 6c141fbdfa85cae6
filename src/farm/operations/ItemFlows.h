#pragma once

#include "farm/operations/FarmFlow.h"

namespace MrlApp::Scenes::Farm {

// What is done to one thing on the farm without a mode.
class ItemFlows : public FarmFlow {
public:
    using FarmFlow::FarmFlow;

    // The detail dialog, and then whatever was chosen there.
    Routine ShowDetail(Handle<PartsItem> item);
    Routine ShowName(Handle<PartsAvatar> avatar);

    Routine AskAndUse(Handle<PartsItem> item);
    // The server works out what the use does.
    Routine Use(Handle<PartsItem> item);

    // The extension dialog, and the clearing of the land if it is bought.
    Routine ExtendArea(Handle<PartsFarmObj> farmObjItem);

private:
    Routine _SelectRecieveTarget(Handle<PartsItem> item);
    Routine _ClearLand(Handle<PartsFarmObj> farmObjItem);
};

}  // namespace MrlApp::Scenes::Farm
