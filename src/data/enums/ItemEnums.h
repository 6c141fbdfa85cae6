#pragma once

#include "common/Prelude.h"

// What the item screens are opened as and hand back, for the farm that opens them through the registry.

namespace MrlApp::Parts::UI {

NAMED_ENUM(ItemDetailDispType, int, Common, Farm, FarmMode, Warehouse, SaleCheck, Explore, ItemFunction, PiyoHouse,
           Craft);
NAMED_ENUM(ItemDetailResultType, int, Close, Use, Move, Put, Receive, Attach, Sell, Delete);

}  // namespace MrlApp::Parts::UI

namespace MrlApp::Scenes::Warehouse {

NAMED_ENUM(WarehouseResultType, int, Close, Put, Use, Delete, Attach);

}  // namespace MrlApp::Scenes::Warehouse
