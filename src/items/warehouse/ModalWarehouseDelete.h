#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/IItemDataData.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::Warehouse {

// Asks how many of an item to throw away, and throws them away.
class ModalWarehouseDelete {
public:
    // `actionSelect` hears whether any were thrown away, and how many are left.
    static void Create(bool isFarm, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(bool, int)>& actionSelect, int sortOrder,
                       const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Warehouse
