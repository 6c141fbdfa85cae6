#include "items/warehouse/ModalWarehouseDelete.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Warehouse {

void ModalWarehouseDelete::Create(bool, const Ref<IItemDataData>&, const Ref<ThumbnailManager>&,
                                  const Callback<void(bool, int)>&, int, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalWarehouseDelete");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Scenes::Warehouse
