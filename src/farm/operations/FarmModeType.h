#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"

namespace MrlApp::Scenes::Farm {

// What taps on the farm mean just now. "Wh" is the warehouse, "Store" the market and "Ext" the chicks' house.
NAMED_ENUM(FarmModeType, int, Normal, Move, Receive, Sell, Attach, Use, WhPut, WhUse, StorePut, ExtPut, ExtReceive,
           OtomoPut, OtomoReceive, AccessoryPut, HelpPreview);

}  // namespace MrlApp::Scenes::Farm
