#pragma once

#include "common/Prelude.h"
#include "data/GameText.h"

namespace MrlApp::Scenes::Warehouse {

// Copies the "warehouse" texts into the list. The file does not stay loaded.
Routine LoadWarehouseTexts(Ref<TextList> into);

}  // namespace MrlApp::Scenes::Warehouse
