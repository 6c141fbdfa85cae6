#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "items/warehouse/WarehouseDialog.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::Warehouse {

struct ModalWarehouseDeleteArgment : SceneArgument {
    int SortOrder = 0;
    // Null when the opener has none.
    Ref<ThumbnailManager> ThumbMgr;
    bool IsFarm = false;
    Callback<void(bool isOk, int haveNum)> ActionSelect;
    Ref<IItemDataData> Data;
};

// Asks how many of an item to throw away, and throws them away.
class ModalWarehouseDelete : public WarehouseDialog {
public:
    static constexpr auto AssetBundleName = "downloads/warehouse/scenes/modal_warehouse_ui_02.ab";
    static constexpr auto SceneName = "modal_warehouse_ui_02";
    static constexpr auto CanvasName = "CV_modal_warehouse_ui_00";

    // `actionSelect` hears whether any were thrown away, and how many are left.
    static void Create(bool isFarm, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(bool, int)>& actionSelect, int sortOrder,
                       const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _ActionItemDelete();
    void _Close(bool isOk);

    Ref<ModalWarehouseDeleteArgment> _sceneArg;
    int _haveNum = 1;
};

}  // namespace MrlApp::Scenes::Warehouse
