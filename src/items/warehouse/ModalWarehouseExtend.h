#pragma once

#include "common/Prelude.h"
#include "items/warehouse/WarehouseDialog.h"

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Warehouse {

// Offers more room in the warehouse. Without isWarehouse it first says that the warehouse is full.
class ModalWarehouseExtend : public WarehouseDialog {
public:
    struct Argument : SceneArgument {
        // Offered over the farm, whose warehouse filled, which stays in sight under the dimming as under the question
        // before it: the meadow hides the warehouse's cards, which would show cut round it.
        bool IsOverTheFarm = false;
    };

    static constexpr auto AssetBundleName = "downloads/warehouse/scenes/modal_warehouse_ui_00.ab";
    static constexpr auto SceneName = "modal_warehouse_ui_00";
    static constexpr auto CanvasName = "CV_modal_warehouse_ui_00";

    // `textList` holds the farm's texts.
    static void Create(bool isWarehouse, const Ref<TextList>& textList, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _ShowOffer();
    Routine _ConnectExtendWarehouse();
    void _ActionSCTA();

    Ref<TextList> _textList;
};

}  // namespace MrlApp::Scenes::Warehouse
