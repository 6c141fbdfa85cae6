#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Warehouse {

// Offers more room in the warehouse. Without isWarehouse it first says that the warehouse is full.
class ModalWarehouseExtend {
public:
    static void Create(bool isWarehouse, const Ref<TextList>& textList, const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Warehouse
