#pragma once

#include "common/Prelude.h"
#include "items/dialogs/RecoveryDialog.h"
#include "items/dialogs/RecoveryStock.h"
#include "ui/paging/MrlScrollRectPageManager.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts::UI {

// The recovery items that have no button of their own in the recovery dialog, to be chosen one by one.
class ModalItemRecoveryList : public RecoveryDialog {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_recovery_item_ui_00.ab";
    static constexpr auto SceneName = "modal_recovery_item_ui_00";

    struct SceneArgument : RecoveryArgument {
        // What the recovery dialog has planned already.
        int AddParam = 0;
        // Its own stacks: choosing lowers them, and cancelling puts them back.
        RecoveryUseItems Items;
        // A stack for each use chosen here.
        RecoveryUseItems UseItems;
        bool IsCancel = true;
    };

    Handle<MrlScrollRectPageManager> scrPageMgr;
    // By recovery type.
    std::vector<Ref<RecoveryGauge>> gauges;
    FIELDS_AFTER(RecoveryDialog, scrPageMgr, gauges);

    static void Create(UserFarmItemRecovery::Type type, const RecoveryUseItems& items, int alreadyAddParam,
                       const Ref<ThumbnailManager>& thumbMgr, const Ref<ClickEvents>& clickEvents, int sortOrder,
                       const SceneArgument::Handler& actionEnd);

private:
    struct ItemData;
    using Cell = MrlScrollRectPageManager::Item;

    static constexpr int clickLayerNo = 12;

    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void _SetupStockList();
    Routine _SetupScrollView();
    Ref<Cell> _CreateCell(int index, Handle<SceneObject> parent, float x, float y);
    void _UpdateCell(int index, Ref<Cell> cell);
    // Null for an empty cell.
    Ref<RecoveryBulkItem> _GroupAt(int index) const;
    RecoveryUseItems _UseItems() const;

    void _ResetChoices() override;
    void _UpdateAll() override;

    Routine _tapCoroutine(std::any index);
    Routine _pressCoroutine(std::any index);
    Routine _OnUse();
    Routine _OnClose();

    Ref<SceneArgument> _sceneArgument;
    std::vector<Ref<RecoveryBulkItem>> _stockItems;
    Ref<Template> _itemThumbPrefab;
};

}  // namespace MrlApp::Parts::UI
