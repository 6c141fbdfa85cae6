#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// What taps on the farm mean just now. "Wh" is the warehouse, "Store" the market and "Ext" the chicks' house.
NAMED_ENUM(FarmModeType, int, Normal, Move, Receive, Sell, Attach, Use, WhPut, WhUse, StorePut, ExtPut, ExtReceive,
           OtomoPut, OtomoReceive, AccessoryPut, HelpPreview);

// How a mode ended, for the screen that started it.
NAMED_ENUM(CommonModeReturnType, int, ModeExit, ModeCancel, ModeEnter);
using ModeReturnAction = Callback<void(CommonModeReturnType)>;

// The screen that an accessory put goes back to.
NAMED_ENUM(AccessoryPutFromType, int, Unknown, MyHome, Explore, RaidList);

}  // namespace MrlApp::Scenes::Farm
