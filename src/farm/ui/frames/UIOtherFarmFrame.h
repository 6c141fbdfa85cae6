#pragma once

#include "farm/ui/frames/UIFrameBase.h"

namespace MrlApp::Scenes::Farm {

// The head-up frame on another player's farm.
class UIOtherFarmFrame : public UIFrameBase {
public:
    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                       const FlagAction& actionSelect, const FlagAction& actionHome);
};

}  // namespace MrlApp::Scenes::Farm
