#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// The operation that made a change.
NAMED_ENUM(LogActionPlace, int, Unknown, Farm = 1001, Watering, Harvest, Remove, RecoverHunger, RecoverWithered, Mascot,
           Product, Function, General, Piyo, Pick, Move, Delete, Sell, Store, Attach = 1020, Omakase = 1025,
           OmakaseWatering, OmakaseHarvest, OmakaseAdd, Moveday = 1030, UseItem = 1040, OtomoRecoverHP = 1050,
           OtomoRecoverCondition, MarketBuy = 1060, MarketBuyPick, MarketBuyAttach, ExteriorPick = 1070, ExteriorStore,
           Help = 2001);

}  // namespace MrlApp::Parts
