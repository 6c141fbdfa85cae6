#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// What taps on the farm mean at present.
NAMED_ENUM(FarmModeType, int, Normal, Move, Receive, Sell, Attach, Use, WhPut, WhUse, StorePut, ExtPut, ExtReceive,
           OtomoPut, OtomoReceive, AccessoryPut, HelpPreview);

}  // namespace MrlApp::Scenes::Farm
