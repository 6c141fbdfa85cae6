#include "items/warehouse/ModalWarehouseExtend.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Warehouse {

void ModalWarehouseExtend::Create(bool, const Ref<TextList>&, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalWarehouseExtend");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Scenes::Warehouse
